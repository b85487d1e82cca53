// The offscreen Qt application the program's window tests share, made once
// for the test program, on one screen of 1366 x 768 (a dealer's laptop).
#pragma once

#include <string>

#include "platform/qt/testing/offscreen_app.h"

namespace hubara::testing {

inline void UseOffscreenApplication() {
    qthost::testing::UseLaptopScreen(std::string(QUORVEX_BINARY_DIR) + "/tests",
                                     "hubara_app_tests");
}

}  // namespace hubara::testing
