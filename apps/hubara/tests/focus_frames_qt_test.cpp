// Keyboard focus as a dealer sees it under the Qt host: Tab through a
// product form, and every button, check box and option button that takes
// the focus looks other than it does once the focus has moved on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>

#include "apps/hubara/tests/offscreen_app.h"
#include "main/shell/hubara_program.h"
#include "main/shell/tests/startup_fixtures.h"
#include "main/state/shared_variables.h"
#include "platform/qt/qt_host.h"

namespace hubara {
namespace {

TEST(FocusUnderQt, EveryButtonTabbedToShowsTheFocus) {
    testing::UseOffscreenApplication();
    testing::ProgramFolderFixture home;
    Unit() = UnitState{};
    Unit().ProgramFolder = home.Path("");
    Unit().SettingsPath = home.SettingsFile();
    InstallProgramSteps();
    qthost::QtHost host;
    forms::ScopedHost scope(host);
    forms::SetRegistry(&Forms());
    forms::Form* form = forms::OpenForm("Fhd011f");
    ASSERT_NE(form, nullptr);
    QWidget* window = host.WindowOf(*form);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    int buttons = 0;
    QAbstractButton* last = nullptr;
    QImage focused;
    for (int stop = 0; stop < 60; ++stop) {
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        // The button left behind looks other than it did with the focus.
        if (last) {
            EXPECT_NE(last->grab().toImage(), focused) << last->objectName().toStdString();
            last = nullptr;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(now)) {
            last = button;
            focused = button->grab().toImage();
            ++buttons;
        }
        QTest::keyClick(now, Qt::Key_Tab);
    }
    EXPECT_GT(buttons, 10);
    form->Unload();
    forms::SetRegistry(nullptr);
}

}  // namespace
}  // namespace hubara
