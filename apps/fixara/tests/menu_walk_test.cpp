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
        walk.Walk({{"mnuUnlock", {}}, {"Continue", {}}});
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
    testing::WalkDealersStartForm(walk);
    walk.Pick("cmbColor", "Silver");
    walk.Pick("cmbDrGlass", "Clear");
    walk.Type("txtUnitHeight", "80");
    EXPECT_EQ(walk.Click("cmdContinue"),
              (Shown{"form frmPanelOpt", "form frmLeftPanelEntry", "window frmPanelOnly"}));
    ASSERT_EQ(walk.Top().Name(), "frmPanelOnly");
    const std::string file = (std::filesystem::path(Start().ProgramFolder) / "walk.xml").string();
    walk.host.QueueFile(file);
    walk.Walk(testing::Rows({
        testing::NewUnitFileRows("Save PanelOnly Data"),
        // The options once, until the dealer confirms them.
        {{"mnuHeader", {"form frmOptions", "form frmHeader"}},
         {"mnuDiscount", {"form frmDefault"}},
         {"mnuParts", {"form frmPartsShow"}},
         {"mnuGlass", {"form frmGlassShow"}},
         {"ckItemizePrice", {}},
         {"mnuSDasSQFT", {}},
         {"gp", {"form frmGlassPrice"}},
         {"options", {"form frmOptions"}},
         {"mnuXHardware", {"form frmHardware"}}},
        testing::DoorClampPopupRows(false),
        // No Copy Image.
        testing::ProductFormButtonRows(false),
    }));
    testing::ReopenAndSave(walk, file, "Open PanelOnly Data", "frmPanelOnly");
}

TEST(FixaraWalk, TheStartFormsExitsCloseIt) { testing::ExpectStartFormExitsCloseIt(FixaraProgram); }

}  // namespace
}  // namespace heavyglass
