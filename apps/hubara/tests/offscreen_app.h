// The offscreen Qt application the program's window tests share, made once
// for the test program, on one screen of 1366 x 768 (a dealer's laptop).
#pragma once

#include <QApplication>
#include <fstream>
#include <string>

namespace hubara::testing {

inline void UseOffscreenApplication() {
    if (qApp) return;
    const std::string screens = std::string(QUORVEX_BINARY_DIR) + "/tests/offscreen_screens.json";
    std::ofstream(screens) << R"({"screens": [{"name": "laptop", "x": 0, "y": 0, )"
                           << R"("width": 1366, "height": 768, "logicalDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str());
    static int argc = 1;
    static char name[] = "hubara_app_tests";
    static char* argv[] = {name, nullptr};
    if (!qApp) new QApplication(argc, argv);
}

}  // namespace hubara::testing
