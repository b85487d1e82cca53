// Every command of Swingara's start form, product form and the dialogs they
// open, clicked on the program its spec builds (the one apps/swingara runs:
// Swingara's profile and the steps it installs), each showing what its row
// says; a command without a row fails. What the dialogs write is pinned by
// the scenarios (dialogs, dealer_path, price_view, in_house, menus).
#include <gtest/gtest.h>

#include <filesystem>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/testing/program_walk.h"
#include "heavyglass/hinge/swingara_program.h"
#include "platform/forms/controls.h"

namespace heavyglass {
namespace {

using testing::ProgramWalk;
using testing::Reach;

// The start form's entries of a door alone, 30 x 78.
void EnterDoor(ProgramWalk& walk) {
    walk.Pick("cmbColor", "Chrome");
    walk.Pick("cmbDrGlass", "Clear");
    walk.Type("txtDoorWidth", "30");
    walk.Type("txtDrHeight", "78");
    walk.Type("txtUnitHeight", "78");
}

TEST(SwingaraWalk, EveryCommandOpensWhatItSays) {
    ProgramWalk walk(SwingaraProgram(), {{"General", "MailOpener", "true"}});
    testing::WalkSharedDialogs(walk, kSwingara.ExportTitle);
    walk.Walk(
        {{"mnuDefaults", {"form frmDefault"}},
         {"mnuOpen", {"apart"}},
         {"cmdExit(0)", {"apart"}},
         {"cmdExit(1)", {"apart"}},
         {"mnuExit", {"apart"}},
         {"cmdContinue", {"box Correct errors before continuing"}, {{"Correct errors", "OK"}}}});
    EnterDoor(walk);
    walk.Click("cmdContinue");
    ASSERT_EQ(walk.Top().Name(), "frmSwingara");

    walk.Pick("cmbHingeType", "H10  Beveled-Heavy Duty");
    const std::string file = (std::filesystem::path(Start().ProgramFolder) / "walk.xml").string();
    walk.host.QueueFile(file);
    walk.Walk({
        {"cmdLevel", {"form frmLevelDetail"}},
        {"cmdLevel", {"form frmLevelDetail"}},
        // A new unit maintains no quote, until a save: the export's, which
        // names no quote, so that "Save changes" has nowhere to save.
        {"mnuSave", {"disabled"}},
        {"mnuNew", {"disabled"}},
        {"mnuExport", {"save Save Swingara Data"}},
        {"mnuSave", {"box Unable to save"}, {{"Unable to save", "OK"}}},
        {"mnuNew", {}},
        {"mnuSave", {"disabled"}},
        // The options once, until the dealer confirms them.
        {"mnuHeader", {"form frmOptions", "form frmHeader"}},
        {"mnuDiscount", {"form frmDefault"}},
        {"mnuParts", {"form frmPartsShow"}},
        {"mnuGlass", {"form frmGlassShow"}},
        {"ckItemizePrice", {}},
        {"mnuSDasSQFT", {}},
        {"gp", {"form frmGlassPrice"}},
        {"mnuHelp", {}},
        {"mnuOptions", {"form frmOptions"}},
        {"mnuXHardware", {"form frmHardware"}},
        {"cmdClamps>mnuOffsetClamps", {"popup mnuClamp"}},
        {"cmdClamps>mnuIncludeGTG", {"popup mnuClamp"}},
        {"cmdClamps>mnuManualClamp", {"popup mnuClamp"}},
        {"cmdClamps>mnuThumb", {"popup mnuClamp"}},
        {"cmdClamps>mnuAddClamp", {"popup mnuClamp", "form frmClamps"}},
        {"cmdClamps>mnuAddTbar", {"popup mnuClamp", "form frmTbars"}},
        {"cmdClamps>mnuRobeHook", {"popup mnuClamp", "form frmRobeHook"}},
        {"cmdClamps>mnuAddSupport", {"popup mnuClamp", "form frmHardware"}},
        {"cmdClamps", {"popup mnuClamp"}},
        {"cmdLargeView", {"form frm3DViewer"}},
        {"Command1(0)", {"clipboard picture"}},
        {"Command1(1)", {}},
        {"Command2", {"form frmPartsShow"}},
        {"cmdViewCutSheet",
         {"box Save to database?", "form frmMLine"},
         {{"Save to database?", "No"}}},
        {"cmdViewCutSheet",
         {"box Save to database?", "form frmMLine"},
         {{"Save to database?", "No"}}},
        {"cmdViewCutSheet",
         {"box Save to database?", "form frmMLine"},
         {{"Save to database?", "No"}}},
        {"cmdDateStamp", {}},
        {"cmdStartOver", {"window StartDoor"}},
    });
    // The exported unit opened again: its file is maintained, and saved back.
    walk.host.QueueFile(file);
    using Shown = std::vector<std::string>;
    EXPECT_EQ(walk.Click("mnuOpen"), (Shown{"open Open Swingara Data", "window frmSwingara"}));
    ASSERT_EQ(walk.Top().Name(), "frmSwingara");
    std::filesystem::remove(file);
    EXPECT_EQ(walk.Click("mnuSave"), Shown{});
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(walk.Click("mnuNew"), Shown{});
    EXPECT_FALSE(walk.Find("mnuSave").Enabled());
}

// Each way off the start form but Continue and Import ends the program's
// start form, in a run of its own.
TEST(SwingaraWalk, TheStartFormsExitsCloseIt) {
    for (const char* exit : {"cmdExit(0)", "cmdExit(1)", "mnuExit"}) {
        SCOPED_TRACE(exit);
        ProgramWalk walk(SwingaraProgram());
        EXPECT_EQ(walk.Click(exit), std::vector<std::string>{});
        EXPECT_EQ(walk.host.ActiveForm(), nullptr);
    }
}

}  // namespace
}  // namespace heavyglass
