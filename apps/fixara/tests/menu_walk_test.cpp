// Every command of Fixara's start form, product form and the dialogs they
// open, clicked on the program its spec builds (the one apps/fixara runs:
// Fixara's profile and the steps it installs), each showing what its row
// says; a command without a row fails. What the dialogs write is pinned by
// the scenarios (menus, buttons, in_house, header, panels).
#include <gtest/gtest.h>

#include <filesystem>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/testing/program_walk.h"
#include "heavyglass/panel/fixara_program.h"

namespace heavyglass {
namespace {

using testing::ProgramWalk;
using Shown = std::vector<std::string>;

TEST(FixaraWalk, EveryCommandOpensWhatItSays) {
    ProgramWalk walk(FixaraProgram(), {{"General", "MailOpener", "true"}});
    testing::WalkSharedDialogs(walk, kFixara.ExportTitle);
    // Fixara's options have no door deducts.
    walk.inside["frmOptions"] = [&walk](forms::Form&) {
        walk.Walk({{"mnuDeducts", {"hidden"}}, {"mnuUnlock", {}}, {"cmdContinue", {}}});
    };
    // A new unit's first layout: the inline panel between walls.
    walk.inside["frmPanelOpt"] = [&walk](forms::Form&) {
        walk.Click("Option1(0)");
        walk.Walk({{"Command1", {}}});
    };
    walk.inside["frmLeftPanelEntry"] = [&walk](forms::Form&) {
        walk.Type("txtPanelWidth", "60");
        walk.Walk({{"mnuSplitPanels", {}}, {"cmdSave", {}}, {"cmdCancel", {"apart"}}});
    };
    walk.Walk(
        {{"mnuDefaults", {"form frmDefault"}},
         {"mnuOpen", {"apart"}},
         {"cmdExit(0)", {"apart"}},
         {"cmdExit(1)", {"apart"}},
         {"mnuExit", {"apart"}},
         {"cmdContinue", {"box Correct errors before continuing"}, {{"Correct errors", "OK"}}}});
    walk.Pick("cmbColor", "Silver");
    walk.Pick("cmbDrGlass", "Clear");
    walk.Type("txtUnitHeight", "80");
    EXPECT_EQ(walk.Click("cmdContinue"),
              (Shown{"form frmPanelOpt", "form frmLeftPanelEntry", "window frmPanelOnly"}));
    ASSERT_EQ(walk.Top().Name(), "frmPanelOnly");
    const std::string file = (std::filesystem::path(Start().ProgramFolder) / "walk.xml").string();
    walk.host.QueueFile(file);
    walk.Walk({
        // A new unit maintains no quote, until a save: the export's, which
        // names no quote, so that "Save changes" has nowhere to save.
        {"mnuSave", {"disabled"}},
        {"mnuNew", {"disabled"}},
        {"mnuExport", {"save Save PanelOnly Data"}},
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
        {"mnuOptions", {"form frmOptions"}},
        {"mnuXHardware", {"form frmHardware"}},
        {"cmdClamps>mnuOffsetClamps", {"popup mnuClamp"}},
        {"cmdClamps>mnuIncludeGTG", {"popup mnuClamp"}},
        {"cmdClamps>mnuManualClamp", {"popup mnuClamp"}},
        {"cmdClamps>mnuThumb", {"popup mnuClamp"}},
        {"cmdClamps>mnuAddClamp", {"popup mnuClamp", "form frmClamps"}},
        {"cmdClamps>mnuAddTbar", {"popup mnuClamp", "form frmTbars"}},
        {"cmdClamps>mnuRobeHook", {"popup mnuClamp", "form frmRobeHook"}},
        {"cmdClamps", {"popup mnuClamp"}},
        {"cmdLargeView", {"form frm3DViewer"}},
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
    EXPECT_EQ(walk.Click("mnuOpen"), (Shown{"open Open PanelOnly Data", "window frmPanelOnly"}));
    ASSERT_EQ(walk.Top().Name(), "frmPanelOnly");
    std::filesystem::remove(file);
    EXPECT_EQ(walk.Click("mnuSave"), Shown{});
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(walk.Click("mnuNew"), Shown{});
    EXPECT_FALSE(walk.Find("mnuSave").Enabled());
}

// Each way off the start form but Continue and Import ends the program's
// start form, in a run of its own.
TEST(FixaraWalk, TheStartFormsExitsCloseIt) {
    for (const char* exit : {"cmdExit(0)", "cmdExit(1)", "mnuExit"}) {
        SCOPED_TRACE(exit);
        ProgramWalk walk(FixaraProgram());
        EXPECT_EQ(walk.Click(exit), Shown{});
        EXPECT_EQ(walk.host.ActiveForm(), nullptr);
    }
}

}  // namespace
}  // namespace heavyglass
