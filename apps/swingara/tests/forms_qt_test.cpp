// Swingara's start form and product form under the Qt host on the offscreen
// platform: both windows are grabbed as build/tests/swingara_start.png and
// build/tests/swingara_form.png, and the boxes show what was entered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <filesystem>

#include "apps/hubara/tests/offscreen_app.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/start_door.h"
#include "platform/qt/qt_host.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass {
namespace {

void Grab(qthost::QtHost& host, forms::Form& form, const char* file) {
    host.SyncAll();
    QWidget* window = host.WindowOf(form);
    ASSERT_NE(window, nullptr);
    const std::filesystem::path out = std::filesystem::path(QUORVEX_BINARY_DIR) / "tests" / file;
    ASSERT_TRUE(window->grab().save(QString::fromStdString(out.string()), "PNG"));
    EXPECT_FALSE(QImage(QString::fromStdString(out.string())).isNull());
}

TEST(SwingaraUnderQt, TheStartFormAndTheProductFormShowTheirEntries) {
    hubara::testing::UseOffscreenApplication();

    sys::testing::TempProgramFolder home(sys::testing::TempProgramFolder::Fill::FromTemplate);
    SharedVariables::Unit() = UnitState{};
    Start() = StartState{};
    Start().Program = &kSwingara;
    Start().SettingsPath = home / "Settings/Quorvex.ini";
    qthost::QtHost host;
    forms::ScopedHost scope(host);

    SwingaraStartDoor start;
    start.Show();
    start.cmbColor.SetListIndex(0);
    start.txtDoorWidth.SetText("28.4375");
    Grab(host, start, "swingara_start.png");
    auto* width = dynamic_cast<QLineEdit*>(host.WidgetOf(start.txtDoorWidth));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->text(), "28.4375");

    frmSwingara form;
    form.Show();
    Grab(host, form, "swingara_form.png");
    form.Unload();
    start.Unload();
}

}  // namespace
}  // namespace heavyglass
