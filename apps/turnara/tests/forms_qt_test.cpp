// Turnara's start form, product form and dialogs under the Qt host on the
// offscreen platform, each grabbed as build/tests/turnara_<form>.png so that
// a person can read every caption and entry.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <utility>

#include "apps/swingara/tests/qt_run.h"
#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/dialogs/options.h"
#include "heavyglass/common/scene/scene_paint.h"
#include "heavyglass/common/testing/panel_slots.h"
#include "heavyglass/pivot/frm_turnara.h"
#include "heavyglass/pivot/start_door.h"
#include "heavyglass/pivot/turnara_program.h"
#include "suite/frm_3d_viewer.h"

namespace heavyglass {
namespace {

// The members are built before the constructor body, so the Qt run for `kTurnara` already exists
// when the program's steps are installed, and it is still there when the destructor clears one of
// them.
class TurnaraUnderQt : public ::testing::Test {
  protected:
    TurnaraUnderQt() {
        TurnaraProgram();  // the program's own steps
    }
    // The step is reached through a function and not held by the fixture, so it would otherwise
    // stay set for the next test in this process.
    ~TurnaraUnderQt() override { NotchPictureStep() = {}; }
    // A failed ASSERT here leaves only this helper, and the calling test goes on. The form stays
    // shown, so the caller unloads it.
    void Grab(forms::Form& form, const char* file) {
        form.Show();
        host.SyncAll();
        QWidget* window = host.WindowOf(form);
        ASSERT_NE(window, nullptr);
        const auto out = testing::PicturePath(file);
        ASSERT_TRUE(window->grab().save(QString::fromStdString(out.string()), "PNG"));
        // Reading the picture back shows that the written file decodes as an image.
        EXPECT_FALSE(QImage(QString::fromStdString(out.string())).isNull());
    }

    testing::SwingaraQtRun run{kTurnara};
    // Refers into `run`, so it has to be declared after it.
    qthost::QtHost& host = run.host;
};

TEST_F(TurnaraUnderQt, TheStartFormTheProductFormAndTheirDialogs) {
    TurnaraStartDoor start;
    start.Show();
    start.DoorStyle.SetListIndex(0);
    start.cmbColor.SetListIndex(2);
    start.txtDoorWidth.SetText("30");
    start.txtDrHeight.SetText("72");
    Grab(start, "turnara_start.png");
    frmTurnara form;
    form.Load();
    form.loading = false;
    Grab(form, "turnara_form.png");
    // Nothing here types a width into the product form: the 30 entered on the start form has to
    // reach it during loading.
    EXPECT_EQ(form.txtDoorWidth.Text(), "30");
    {
        frmOptions options;
        Grab(options, "turnara_options.png");
        options.Unload();
    }
    for (int tab : {2, 3}) {
        HeavyGlassDefaults dialog;
        dialog.Show();
        dialog.myTab.SetSelectedIndex(tab);
        Grab(dialog, tab == 2 ? "turnara_defaults_product.png" : "turnara_defaults_door.png");
        dialog.Unload();
    }
    form.Unload();
    start.Unload();
}

// A Curb to Header door between two inline panels: the larger view shows
// the header over all three and Turnara's labels.
TEST_F(TurnaraUnderQt, TheHeaderAndThePanelLabelsOnThePreviewAndTheLargerView) {
    frmTurnara form;
    form.Load();
    form.loading = false;
    form.Show();
    form.DoorStyle.SetListIndex(1);
    form.txtDoorWidth.SetText("30");
    form.txtDrHeight.SetText("80");
    form.txtUnitHeight.SetText("80");
    for (bool left : {true, false}) {
        // `loading` is held true while the side is filled, then gets its earlier value back, false
        // here.
        const bool was = std::exchange(form.loading, true);
        (left ? form.panels.cmbLeftOfDoor(0) : form.panels.cmbRightOfDoor(0)).SetText("Lev Inline");
        // The slot is written after the fill call, so the sizes 12 and 10 are what `display`
        // finds.
        left ? form.FillLeftOfDoorCombo(0) : form.FillRightOfDoorCombo(0);
        (left ? SharedVariables::Unit().LeftSlots : SharedVariables::Unit().RightSlots)[0] =
            testing::Slot("Lev Inline", left ? 12 : 10, 180);
        form.loading = was;
    }
    form.display();
    scene::HeavyGlassScene scene;
    // The viewer is built on `scene`, which is declared first and so outlives it.
    suite::frm3DViewer viewer(scene);
    Grab(viewer, "turnara_3d_viewer.png");
    viewer.Unload();
    form.Unload();
}

}  // namespace
}  // namespace heavyglass
