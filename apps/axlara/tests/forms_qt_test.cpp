// Axlara's product form and its door deducts under the Qt host on the
// offscreen platform, grabbed as build/tests/axlara_*.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/swingara/tests/qt_run.h"
#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/form/edge_choices.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivothinge/axlara_program.h"
#include "heavyglass/pivothinge/frm_axlara.h"
#include "heavyglass/pivothinge/start_door.h"

namespace heavyglass {
namespace {

// Works through shared state: what is entered on the start form reaches the product form without
// being passed to it, so the start form is filled before frmAxlara is loaded and stays open until
// the end.
TEST(AxlaraUnderQt, TheProductFormShowsTheStartFormsDoor) {
    testing::SwingaraQtRun run{kAxlara};
    AxlaraStartDoor start;
    start.Show();
    start.DoorStyle.SetText("Curb to Wall Block");
    // Entry 4, counted from zero, is the colour the product form must later show as "Matte Black".
    start.cmbColor.SetListIndex(4);
    start.cmbDrGlass.SetText("Clear");
    start.txtDoorWidth.SetText("30");
    start.txtDrHeight.SetText("80");
    start.txtUnitHeight.SetText("86");
    frmAxlara form;
    form.Load();
    form.Show();
    form.Form_Activate();
    form.cmbHingeType.SetListIndex(1);
    run.host.SyncAll();
    // Only the saving is checked here; the picture's contents are for a person to look at.
    EXPECT_TRUE(run.host.SavePng(form, testing::PicturePath("axlara_form.png").string()));
    EXPECT_EQ(form.Caption(), "Axlara 3/8\" glass - Curb to Wall Block");
    EXPECT_EQ(form.glassFrame.cmbColor.Text(), "Matte Black");
    EXPECT_EQ(form.txtUnitHeight.Text(), "86");
    // A panel beside the door, put in by lifting and dropping.
    SharedVariables::Unit().RightSlots[0].Kind = "Lev Inline";
    // The slot was written straight into the shared unit, with no control touched, so the style
    // list is refreshed by hand before an entry is looked up in it.
    form.ShowInstallStyles();
    auto& styles = form.glassFrame.cmbPanelInstallStyle;
    styles.UserPick(styles.FindEntry("To Soffit with U-Channels Lift-Drop Method"));
    run.host.SyncAll();
    EXPECT_TRUE(run.host.SavePng(form, testing::PicturePath("axlara_form_lift_drop.png").string()));
    // The pick must reach the shared unit as well as the form: a high profile at the top leaves
    // the high bottom choice enabled and the extra-high one disabled.
    EXPECT_EQ(SharedVariables::Unit().AtTop, kHiProfile);
    EXPECT_TRUE(form.edges.optBtm(kHiProfile).Enabled());
    EXPECT_FALSE(form.edges.optBtm(kXHiProfile).Enabled());
    form.Unload();
    start.Unload();
}

TEST(AxlaraUnderQt, TheDoorDeductsShowThePivotNotch) {
    testing::SwingaraQtRun run{kAxlara};
    // Axlara's own notch picture, as its program installs it.
    AxlaraProgram();
    UnitState& u = SharedVariables::Unit();
    // Set before either dialog is shown; HngEdge = 2 is the value the mHngEdge box must show as
    // "2" below.
    u.HngType = 4, u.nchHole = .5, u.nchSpan = 2, u.nchEdge = 1.625, u.HngEdge = 2;
    HeavyGlassDefaults defaults;
    defaults.Show();
    // Tabs count from zero, so this is the fourth.
    defaults.myTab.SetSelectedIndex(3);
    run.host.SyncAll();
    EXPECT_TRUE(
        run.host.SavePng(defaults, testing::PicturePath("axlara_defaults_door.png").string()));
    defaults.Unload();
    frmDeducts deducts;
    deducts.Show();
    run.host.SyncAll();
    EXPECT_TRUE(run.host.SavePng(deducts, testing::PicturePath("axlara_deducts.png").string()));
    EXPECT_EQ(deducts.Door.Box("mHngEdge").Text(), "2");
    deducts.Unload();
    // The installed step outlives this test's objects, so it is emptied for the tests that follow.
    // A failed EXPECT does not return early, so this line is still reached.
    NotchPictureStep() = {};
}

}  // namespace
}  // namespace heavyglass
