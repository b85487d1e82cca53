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
using Shown = std::vector<std::string>;

TEST(TurnaraWalk, EveryCommandOpensWhatItSays) {
    ProgramWalk walk(TurnaraProgram(), {{"General", "MailOpener", "true"}});
    testing::WalkSharedDialogs(walk, kTurnara.ExportTitle);
    walk.inside["frmFrench"] = [&walk](forms::Form&) { walk.Walk({{"cmdOK", {}}}); };
    walk.Walk(
        {{"mnuDefaults", {"form frmDefault"}},
         {"mnuOpen", {"apart"}},
         {"cmdExit(0)", {"apart"}},
         {"cmdExit(1)", {"apart"}},
         {"mnuExit", {"apart"}},
         {"cmdContinue", {"box Correct errors before continuing"}, {{"Correct errors", "OK"}}}});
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
    walk.Walk({
        {"cmdLevel", {"form frmLevelDetail"}},
        {"cmdLevel", {"form frmLevelDetail"}},
        {"cmdFrench", {"form frmFrench"}},
        // A new unit maintains no quote, until a save: the export's, which
        // names no quote, so that "Save changes" has nowhere to save.
        {"mnuSave", {"disabled"}},
        {"mnuNew", {"disabled"}},
        {"mnuExport", {"save Save Turnara Data"}},
        {"mnuSave", {"box Unable to save"}, {{"Unable to save", "OK"}}},
        {"mnuNew", {}},
        {"mnuSave", {"disabled"}},
        // The options once, until the dealer confirms them.
        {"mnuHeader", {"form frmOptions", "form frmHeader"}},
        {"mnuDiscount", {"form frmDefault"}},
        {"mnuParts", {"form frmPartsShow"}},
        {"mnuGlass", {"form frmGlassShow"}},
        {"ckItemizePrice", {}},
        {"gp", {"form frmGlassPrice"}},
        {"mnuHelp", {}},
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
    EXPECT_EQ(walk.Click("mnuOpen"), (Shown{"open Open Turnara Data", "window frmTurnara"}));
    ASSERT_EQ(walk.Top().Name(), "frmTurnara");
    std::filesystem::remove(file);
    EXPECT_EQ(walk.Click("mnuSave"), Shown{});
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(walk.Click("mnuNew"), Shown{});
    EXPECT_FALSE(walk.Find("mnuSave").Enabled());
}

// Each way off the start form but Continue and Import ends the program's
// start form, in a run of its own.
TEST(TurnaraWalk, TheStartFormsExitsCloseIt) {
    for (const char* exit : {"cmdExit(0)", "cmdExit(1)", "mnuExit"}) {
        SCOPED_TRACE(exit);
        ProgramWalk walk(TurnaraProgram());
        EXPECT_EQ(walk.Click(exit), Shown{});
        EXPECT_EQ(walk.host.ActiveForm(), nullptr);
    }
}

}  // namespace
}  // namespace heavyglass
