// Swingara's dialogs under the Qt host on the offscreen platform, over the
// product form: each window is grabbed as build/tests/swingara_<dialog>.png
// so that a person can read every caption.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "apps/swingara/tests/qt_run.h"
#include "heavyglass/common/dialogs/clamps.h"
#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/dialogs/options.h"
#include "heavyglass/common/dialogs/panel_entry.h"
#include "heavyglass/common/dialogs/robe_hooks.h"
#include "heavyglass/common/dialogs/towel_bars.h"
#include "heavyglass/common/parts/frm_parts_show.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/swingara_program.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/testing/window_input.h"

namespace heavyglass {
namespace {

// Opens Swingara's dialogs over a shown product form and saves a picture of each window, checking
// that the picture reads back as an image. The fixture keeps the Qt host and the product form
// alive for the whole test. A test first writes the shared unit state its dialog needs, then makes
// the dialog and passes it to Grab, which shows, saves and unloads it. The Escape test at the end
// uses a host of its own instead of the fixture.
class SwingaraDialogsUnderQt : public ::testing::Test {
  protected:
    SwingaraDialogsUnderQt() {
        // Swingara's own notch picture, as its program installs it.
        SwingaraProgram();
        product = std::make_unique<frmSwingara>();
        product->Show();
        product->txtUnitHeight.SetText("80");
    }
    // The form is unloaded here, while run and its host still exist, and the notch step is emptied
    // so that it does not carry over into the next test.
    ~SwingaraDialogsUnderQt() override {
        product->Unload();
        NotchPictureStep() = {};
    }
    // A failed ASSERT leaves only this function, so the form then stays loaded and the calling
    // test goes on.
    void Grab(forms::Form& form, const char* file) {
        form.Show();
        host.SyncAll();
        QWidget* window = host.WindowOf(form);
        ASSERT_NE(window, nullptr);
        const auto out = std::filesystem::path(QUORVEX_BINARY_DIR) / "tests" / file;
        ASSERT_TRUE(window->grab().save(QString::fromStdString(out.string()), "PNG"));
        EXPECT_FALSE(QImage(QString::fromStdString(out.string())).isNull());
        form.Unload();
    }

    // The order matters: host refers into run, and product, declared last, is destroyed first.
    testing::SwingaraQtRun run;
    qthost::QtHost& host = run.host;
    std::unique_ptr<frmSwingara> product;
};

TEST_F(SwingaraDialogsUnderQt, PanelEntry) {
    SharedVariables::Unit().LeftSlots[0].Kind = "Dbl Nch Return";
    frmPanelEntry left(kLeftPanelEntry);
    Grab(left, "swingara_panel_entry.png");
}

TEST_F(SwingaraDialogsUnderQt, Options) {
    frmOptions options;
    Grab(options, "swingara_options.png");
    // Set between the two grabs, so the deducts dialog is made with these values in place.
    UnitState& u = SharedVariables::Unit();
    u.HngType = 3;
    u.nchHole = 0.625, u.nchSpan = 2.75, u.nchEdge = 1.5625;
    frmDeducts deducts;
    Grab(deducts, "swingara_deducts.png");
}

TEST_F(SwingaraDialogsUnderQt, TowelBarsAndRobeHooks) {
    PanelSlot& s = SharedVariables::Unit().LeftSlots[0];
    s.Kind = "Nch Return";
    s.Width = 30;
    s.ButtressWidth = 10;
    s.HeightR = 80;
    SharedVariables::Unit().DoorHandle = 11;
    frmTbars bars;
    bars.Show();
    // StripClick takes no position, so the move to 30, 40 has to come before it.
    bars.StripMouseMove(30, 40);
    bars.StripClick();
    Grab(bars, "swingara_towel_bars.png");
    frmRobeHook hooks;
    hooks.Show();
    hooks.StripMouseMove(30, 40);
    hooks.StripClick();
    Grab(hooks, "swingara_robe_hooks.png");
    SharedVariables::Unit().AtBtm = 3;
    frmClamps clamps;
    clamps.Show();
    clamps.StripMouseMove(30, 40);
    clamps.StripClick();
    clamps.cmbClampType.SetListIndex(1);
    Grab(clamps, "swingara_clamps.png");
}

TEST_F(SwingaraDialogsUnderQt, DefaultsOnEachTab) {
    const char* files[] = {"swingara_defaults_general.png", "swingara_defaults_product.png",
                           "swingara_defaults_door.png"};
    // Tabs are selected by 1 to 3 but the file names count from 0, so tab 3 is saved under
    // files[2]. Grab unloads the dialog, and each pass makes a new one.
    for (int tab = 1; tab <= 3; ++tab) {
        HeavyGlassDefaults dialog;
        dialog.Show();
        dialog.myTab.SetSelectedIndex(tab);
        Grab(dialog, files[tab - 1]);
    }
}

// Escape closes a dialog over the product form as its close button would,
// whatever has the focus in it; a message on the way is a failure.
TEST(SwingaraKeysUnderQt, EscapeClosesTheDialogs) {
    testing::SwingaraQtRun run;
    qthost::testing::UnaskedHost host;
    // Declared after host and before the forms, so it ends after the forms are destroyed and
    // before host is.
    forms::ScopedHost scope(host);
    SwingaraProgram();
    frmSwingara product;
    product.Show();
    frmLevelDetail level;
    frmPartsShow parts;
    for (forms::Form* dialog :
         {static_cast<forms::Form*>(&level), static_cast<forms::Form*>(&parts)}) {
        SCOPED_TRACE(dialog->Name());
        dialog->Show();
        // Without input in the dialog there might be no focus widget to take the key, so a failure
        // here ends the test.
        ASSERT_TRUE(qthost::testing::GiveInput(host, *dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->IsLoaded());
    }
    // Leaving by Escape must not count as confirming the level.
    EXPECT_FALSE(level.confirmed);
    product.Unload();
    NotchPictureStep() = {};
}

}  // namespace
}  // namespace heavyglass
