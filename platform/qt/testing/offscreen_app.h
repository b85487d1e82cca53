// The offscreen Qt application of a test or benchmark program, made once,
// on one screen of 1366 x 768 (a dealer's laptop). Its screen's description
// goes into a file of the process's own in `folder` (of the build), read as
// the application starts and removed then: test programs run side by side
// never read each other's half-written file.
#pragma once

#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>

namespace qthost::testing {

inline void UseLaptopScreen(const std::string& folder, const char* programName) {
    if (qApp) return;
    const std::string screens =
        folder + "/offscreen_screens." + programName + "." + std::to_string(getpid()) + ".json";
    std::ofstream(screens) << R"({"screens": [{"name": "laptop", "x": 0, "y": 0, )"
                           << R"("width": 1366, "height": 768, "logicalDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str());
    static int argc = 1;
    static std::string name;
    name = programName;
    static char* argv[] = {name.data(), nullptr};
    new QApplication(argc, argv);
    std::error_code ignored;
    std::filesystem::remove(screens, ignored);
}

}  // namespace qthost::testing
