// The offscreen Qt application the program's window tests share, made once
// for the test program.
#pragma once

#include <QApplication>

namespace hubara::testing {

inline void UseOffscreenApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "hubara_app_tests";
    static char* argv[] = {name, nullptr};
    if (!qApp) new QApplication(argc, argv);
}

}  // namespace hubara::testing
