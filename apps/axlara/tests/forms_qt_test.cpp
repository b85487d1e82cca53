// Axlara's product form under the Qt host on the offscreen platform,
// grabbed as build/tests/axlara_form.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/swingara/tests/qt_run.h"
#include "heavyglass/pivothinge/frm_axlara.h"
#include "heavyglass/pivothinge/start_door.h"

namespace heavyglass {
namespace {

std::filesystem::path Picture(const char* file) {
    return std::filesystem::path(QUORVEX_BINARY_DIR) / "tests" / file;
}

TEST(AxlaraUnderQt, TheProductFormShowsTheStartFormsDoor) {
    testing::SwingaraQtRun run{kAxlara};
    AxlaraStartDoor start;
    start.Show();
    start.DoorStyle.SetText("Curb to Wall Block");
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
    EXPECT_TRUE(run.host.SavePng(form, Picture("axlara_form.png").string()));
    EXPECT_EQ(form.Caption(), "Axlara 3/8\" glass - Curb to Wall Block");
    EXPECT_EQ(form.glassFrame.cmbColor.Text(), "Matte Black");
    EXPECT_EQ(form.txtUnitHeight.Text(), "86");
    form.Unload();
    start.Unload();
}

}  // namespace
}  // namespace heavyglass
