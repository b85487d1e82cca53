// The keyboard as a dealer uses it under the Qt host: Tab through a product
// form, and every button, check box and option button that takes the focus
// looks other than it does once the focus has moved on; Enter and Escape
// take a dialog over it away.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>

#include "apps/hubara/tests/offscreen_app.h"
#include "main/pricing/option_pickers.h"
#include "main/shell/hubara_program.h"
#include "main/shell/tests/startup_fixtures.h"
#include "main/state/shared_variables.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/testing/window_input.h"

namespace hubara {
namespace {

// Fhd011f shown under the Qt host, its window given the input; a message
// box on the way is a failure.
class KeyboardUnderQt : public ::testing::Test {
  protected:
    KeyboardUnderQt() {
        testing::UseOffscreenApplication();
        Unit() = UnitState{};
        Unit().ProgramFolder = home.Path("");
        Unit().SettingsPath = home.SettingsFile();
        InstallProgramSteps();
        forms::SetRegistry(&Forms());
        form = forms::OpenForm("Fhd011f");
    }
    ~KeyboardUnderQt() override {
        if (form) form->Unload();
        forms::SetRegistry(nullptr);
    }
    testing::ProgramFolderFixture home;
    qthost::testing::UnaskedHost host;
    forms::ScopedHost scope{host};
    forms::Form* form = nullptr;
};

TEST_F(KeyboardUnderQt, EveryButtonTabbedToShowsTheFocus) {
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(qthost::testing::GiveInput(host, *form));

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
}

// Steam Unit Options names no default or cancel button: Enter presses its
// Continue, Escape closes it as its close button does.
TEST_F(KeyboardUnderQt, EnterAndEscapeTakeADialogAway) {
    ASSERT_NE(form, nullptr);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        Unit().TransomOption = 1;
        SharedControls::ShowSteamOptions();
        forms::Form* steam = host.ActiveForm();
        ASSERT_NE(steam, nullptr);
        ASSERT_EQ(steam->Name(), "Steamf");
        ASSERT_TRUE(qthost::testing::GiveInput(host, *steam));
        QTest::keyClick(QApplication::focusWidget(), key);
        // The dialog is gone (its form may be freed): no window of it stays.
        const forms::Form* now = host.ActiveForm();
        EXPECT_TRUE(now == nullptr || now->Name() != "Steamf");
    }
}

}  // namespace
}  // namespace hubara
