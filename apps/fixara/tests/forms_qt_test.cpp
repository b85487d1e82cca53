// Fixara's start form, product form and options dialog under the Qt host on
// the offscreen platform, grabbed as build/tests/fixara_start.png,
// fixara_form.png and fixara_options.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/swingara/tests/qt_run.h"
#include "heavyglass/common/dialogs/options.h"
#include "heavyglass/panel/frm_panel_only.h"
#include "heavyglass/panel/start_door.h"

namespace heavyglass {
namespace {

TEST(FixaraUnderQt, TheStartFormAndTheProductFormShowTheirEntries) {
    testing::SwingaraQtRun run{kFixara};
    PanelOnlyStartDoor start;
    start.Show();
    start.cmbColor.SetListIndex(5);
    start.txtUnitHeight.SetText("96");
    run.host.SyncAll();
    EXPECT_TRUE(run.host.SavePng(start, testing::PicturePath("fixara_start.png").string()));
    // Shown as after the first-layout dialog: the dialog would wait for the dealer.
    frmPanelOnly form;
    form.Load();
    form.loading = false;
    form.Show();
    run.host.SyncAll();
    EXPECT_TRUE(run.host.SavePng(form, testing::PicturePath("fixara_form.png").string()));
    EXPECT_EQ(form.txtUnitHeight.Text(), "96");
    EXPECT_EQ(form.cmbColor.Text(), "Matte Black");
    {
        frmOptions options;
        options.Show();
        run.host.SyncAll();
        EXPECT_TRUE(run.host.SavePng(options, testing::PicturePath("fixara_options.png").string()));
        options.Unload();
    }
    form.Unload();
    start.Unload();
}

}  // namespace
}  // namespace heavyglass
