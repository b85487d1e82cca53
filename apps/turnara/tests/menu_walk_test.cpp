// Every command of Turnara's start form, product form and the dialogs they
// open, clicked on the program its spec builds (the one apps/turnara runs:
// Turnara's profile and the steps it installs), each showing what its row
// says; a command without a row fails. What the dialogs write is pinned by
// the scenarios (menus, buttons, dialogs, in_house, pivot_door).
#include <gtest/gtest.h>

#include <filesystem>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/testing/program_walk.h"
#include "heavyglass/pivot/turnara_program.h"

namespace heavyglass {
namespace {

using testing::ProgramWalk;

TEST(TurnaraWalk, EveryCommandOpensWhatItSays) {
    ProgramWalk walk(TurnaraProgram(), {{"General", "MailOpener", "true"}});
    testing::WalkSharedDialogs(walk, kTurnara.ExportTitle);
    walk.inside["frmFrench"] = [&walk](forms::Form&) { walk.Walk({{"cmdOK", {}}}); };
    testing::WalkDealersStartForm(walk);
    walk.Pick("DoorStyle", "Curb to Soffit");
    walk.Pick("cmbColor", "Silver");
    walk.Pick("cmbDrGlass", "Clear");
    walk.Type("txtDoorWidth", "60");
    walk.Type("txtDrHeight", "78");
    walk.Click("cmdContinue");
    ASSERT_EQ(walk.Top().Name(), "frmTurnara");
    // French leaves, so that their sizes button shows.
    walk.Click("optFrench");
    const std::string file = (std::filesystem::path(Start().ProgramFolder) / "walk.xml").string();
    walk.host.QueueFile(file);
    walk.Walk(testing::Rows({
        {{"cmdLevel", {"form frmLevelDetail"}},
         {"cmdLevel", {"form frmLevelDetail"}},
         {"cmdFrench", {"form frmFrench"}}},
        testing::NewUnitFileRows("Save Turnara Data"),
        // The options once, until the dealer confirms them.
        {{"mnuHeader", {"form frmOptions", "form frmHeader"}},
         {"mnuDiscount", {"form frmDefault"}},
         {"mnuParts", {"form frmPartsShow"}},
         {"mnuGlass", {"form frmGlassShow"}},
         {"ckItemizePrice", {}},
         {"gp", {"form frmGlassPrice"}},
         {"mnuHelp", {}},
         {"mnuHelp", {}},
         {"options", {"form frmOptions"}},
         {"mnuXHardware", {"form frmHardware"}}},
        testing::DoorClampPopupRows(),
        testing::ProductFormButtonRows(),
    }));
    testing::ReopenAndSave(walk, file, "Open Turnara Data", "frmTurnara");
}

TEST(TurnaraWalk, TheStartFormsExitsCloseIt) {
    testing::ExpectStartFormExitsCloseIt(TurnaraProgram);
}

}  // namespace
}  // namespace heavyglass
