// What the Qt tests that press keys in a program's windows share: a host on
// which any message box is a test failure, and a form's window given the
// dealer's input.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/qt/qt_host.h"

namespace qthost::testing {

struct UnaskedHost : QtHost {
    forms::MsgBoxResult MsgBox(const forms::MessageBox& box) override {
        ADD_FAILURE() << "a message box: " << box.text;
        return box.DefaultResult();
    }
};

// The form's window has the input and a widget of it the focus.
inline ::testing::AssertionResult GiveInput(const QtHost& host, const forms::Form& f) {
    QWidget* window = host.WindowOf(f);
    if (!window) return ::testing::AssertionFailure() << f.Name() << " has no window";
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return ::testing::AssertionFailure() << f.Name() << "'s window does not take the input";
    if (!QApplication::focusWidget())
        return ::testing::AssertionFailure() << "no widget of " << f.Name() << " has the focus";
    return ::testing::AssertionSuccess();
}

}  // namespace qthost::testing
