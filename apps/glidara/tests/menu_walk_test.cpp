// Every command of Glidara's start form, product form and the dialogs they
// open, clicked on the program its spec builds (the one apps/glidara runs:
// Glidara's profile and the steps it installs), each showing what its row
// says; a command without a row fails. What the dialogs write is pinned by
// the scenarios (roller_door, double_doors, menus).
#include <gtest/gtest.h>

#include <filesystem>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/testing/program_walk.h"
#include "heavyglass/roller/glidara_program.h"

namespace heavyglass {
namespace {

using testing::ProgramWalk;
using Shown = std::vector<std::string>;

TEST(GlidaraWalk, EveryCommandOpensWhatItSays) {
    ProgramWalk walk(GlidaraProgram(), {{"General", "MailOpener", "true"}});
    testing::WalkSharedDialogs(walk, kGlidara.ExportTitle);
    // Glidara's options dialog names its button Continue.
    walk.inside["frmOptions"] = [&walk](forms::Form&) {
        walk.Walk({{"mnuDeducts", {"form frmDeducts"}}, {"mnuUnlock", {}}, {"Continue", {}}});
    };
    // The rail's cut instructions stand beside the parts and the glass.
    for (const char* view : {"frmPartsShow", "frmGlassShow"})
        walk.inside[view] = [&walk, view](forms::Form&) {
            std::vector<testing::Reach> rows = {{"Command1", {"box "}, {{"", "OK"}}}};
            if (std::string(view) == "frmPartsShow")
                rows.push_back(
                    {"cmdLock", {"input Locking the parts list"}, {{"Locking", "Cancel"}}});
            walk.Walk(rows);
        };
    testing::WalkDealersStartForm(walk);
    walk.Type("txtOpening", "60");
    walk.Pick("cmbColor", "Brushed Stainless");
    walk.Pick("cmbDrGlass", "Clear");
    walk.Type("txtDrHeight", "78");
    walk.Click("cmdContinue");
    ASSERT_EQ(walk.Top().Name(), "frmDereVevo");
    // An extra panel beside the door, so that its notch button shows.
    walk.Type("txtPanel", "6");
    const std::string file = (std::filesystem::path(Start().ProgramFolder) / "walk.xml").string();
    walk.host.QueueFile(file);
    walk.Walk(testing::Rows({{
                                 {"cmdLevel", {"form frmLevelDetail"}},
                                 {"cmdLevel", {"form frmLevelDetail"}},
                                 {"cmdNotch", {"form frmNotch"}},
                                 {"cmdNotch2", {"form frmNotch"}},
                                 {"cmdCenterDoor", {}},
                             },
                             testing::NewUnitFileRows("Save DereVevo Data"),
                             testing::BarDialogRows(),
                             {
                                 // The stock door help hidden again.
                                 {"mnuHelp", {}},
                                 {"cmdClamps>mnuIncludeGTG", {"popup mnuClamp"}},
                                 {"cmdClamps>mnuOffsetClamps", {"popup mnuClamp"}},
                                 {"cmdClamps>mnuFseal", {"popup mnuClamp"}},
                                 {"cmdClamps>mnuManualClamp", {"popup mnuClamp"}},
                                 {"cmdClamps>mnuAddClamp", {"popup mnuClamp", "form frmClamps"}},
                                 {"cmdClamps>mnuThumb", {"popup mnuClamp"}},
                                 {"cmdClamps>mnuAddTbar", {"popup mnuClamp", "form frmTbars"}},
                                 {"cmdClamps", {"popup mnuClamp"}},
                             },
                             // No Copy Image.
                             testing::ProductFormButtonRows(false)}));
    testing::ReopenAndSave(walk, file, "Open DereVevo Data", "frmDereVevo");
}

TEST(GlidaraWalk, TheStartFormsExitsCloseIt) {
    testing::ExpectStartFormExitsCloseIt(GlidaraProgram);
}

}  // namespace
}  // namespace heavyglass
