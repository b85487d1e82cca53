// Every command of Axlara's start form, product form and the dialogs they
// open, clicked on the program its spec builds (the one apps/axlara runs:
// Axlara's profile and the steps it installs), each showing what its row
// says; a command without a row fails. What the dialogs write is pinned by
// the scenarios (product_form, header_standard, transom_french, menus).
#include <gtest/gtest.h>

#include <filesystem>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/testing/program_walk.h"
#include "heavyglass/pivothinge/axlara_program.h"

namespace heavyglass {
namespace {

using testing::ProgramWalk;
using Shown = std::vector<std::string>;

TEST(AxlaraWalk, EveryCommandOpensWhatItSays) {
    ProgramWalk walk(AxlaraProgram(), {{"General", "MailOpener", "true"}});
    testing::WalkSharedDialogs(walk, kAxlara.ExportTitle);
    testing::WalkDealersStartForm(walk);
    walk.Pick("DoorStyle", "Curb to Wall Block");
    walk.Pick("cmbColor", "Chrome");
    walk.Pick("cmbDrGlass", "Clear");
    walk.Type("txtDoorWidth", "30");
    walk.Type("txtDrHeight", "80");
    walk.Type("txtUnitHeight", "80");
    walk.Click("cmdContinue");
    ASSERT_EQ(walk.Top().Name(), "frmAxlara");
    walk.Pick("cmbHingeType", "P40 Series - Heavy Duty Adjustable");
    const std::string file = (std::filesystem::path(Start().ProgramFolder) / "walk.xml").string();
    walk.host.QueueFile(file);
    walk.Walk(testing::Rows({{
                                 {"cmdLevel", {"form frmLevelDetail"}},
                                 {"cmdLevel", {"form frmLevelDetail"}},
                             },
                             testing::NewUnitFileRows("Save Axlara Data"),
                             testing::BarDialogRows(),
                             testing::DoorClampPopupRows(),
                             {
                                 {"mnuOffset", {}},
                                 {"mnuAdjustable", {}},
                             },
                             testing::ProductFormButtonRows()}));
    testing::ReopenAndSave(walk, file, "Open Axlara Data", "frmAxlara");
}

TEST(AxlaraWalk, TheStartFormsExitsCloseIt) { testing::ExpectStartFormExitsCloseIt(AxlaraProgram); }

}  // namespace
}  // namespace heavyglass
