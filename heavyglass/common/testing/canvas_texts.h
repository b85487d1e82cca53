// What a logging canvas printed, for tests of the drawn templates and pages:
// each text with whether it was bold.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/draw/canvas.h"

namespace heavyglass::testing {

using Texts = std::vector<std::pair<std::string, bool>>;

inline Texts Printed(const draw::Canvas& c) {
    Texts texts;
    for (const std::string& line : c.Log()) {
        if (line.rfind("Print \"", 0) != 0) continue;
        const size_t end = line.find('"', 7);
        texts.emplace_back(line.substr(7, end - 7), line.find("/bold") != std::string::npos);
    }
    return texts;
}

}  // namespace heavyglass::testing
