// Fhd035f under the Qt host on the offscreen platform, as a new user meets
// it: a unit is entered, the window is grabbed as build/tests/hubara_fhd035f.png,
// and the picture holds the entries, the glass sizes and the plan sketch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <filesystem>
#include <set>

#include "apps/hubara/tests/offscreen_app.h"
#include "main/forms/hinged/door_inline/fhd035f.h"
#include "main/library/entry_checks.h"
#include "main/shell/hubara_program.h"
#include "main/shell/tests/startup_fixtures.h"
#include "main/state/shared_variables.h"
#include "platform/qt/qt_host.h"

namespace hubara {
namespace {

TEST(Fhd035fUnderQt, AnEnteredUnitShowsItsEntriesGlassSizesAndPlan) {
    testing::UseOffscreenApplication();

    testing::ProgramFolderFixture home;
    Unit() = UnitState{};
    Unit().ProgramFolder = home.Path("");
    Unit().SettingsPath = home.SettingsFile();
    InstallProgramSteps();
    qthost::QtHost host;
    forms::ScopedHost scope(host);
    Fhd035f form;
    form.Show();
    // The inline first, so the door width asks for no level opening.
    form.inline1.panel.Entry.SetText("20");
    form.inline1.panel.Entry.LostFocus();
    form.unit.door.txtDoorWidth.SetText("30");
    form.unit.door.txtDoorWidth.LostFocus();
    form.unit.door.cmbUnitHeight.SetText("70");
    SharedControls::CheckHeightEntry();
    host.SyncAll();

    QWidget* window = host.WindowOf(form);
    ASSERT_NE(window, nullptr);
    std::filesystem::path out =
        std::filesystem::path(QUORVEX_BINARY_DIR) / "tests" / "hubara_fhd035f.png";
    ASSERT_TRUE(window->grab().save(QString::fromStdString(out.string()), "PNG"));
    QImage shot(QString::fromStdString(out.string()));
    ASSERT_FALSE(shot.isNull());

    auto* width = dynamic_cast<QLineEdit*>(host.WidgetOf(form.unit.door.txtDoorWidth));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->text(), "30");
    auto* glass = dynamic_cast<QLabel*>(host.WidgetOf(form.inline1.panel.Glass.Width));
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->text(), "18 7/8");
    // The sketch is drawn: the plan picture's part of the window is not blank.
    QWidget* plan = host.WidgetOf(form.results.plan.pic1s);
    ASSERT_NE(plan, nullptr);
    QImage sketch = plan->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < sketch.height(); y += 2)
        for (int x = 0; x < sketch.width(); x += 2) colours.insert(sketch.pixel(x, y));
    EXPECT_GT(colours.size(), 2u);
    form.Unload();
}

}  // namespace
}  // namespace hubara
