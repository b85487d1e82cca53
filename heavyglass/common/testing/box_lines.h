// The "!" lines a product form's warning or error box shows.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/basic/text.h"
#include "platform/forms/controls.h"

namespace heavyglass::testing {

// Searching backwards from position 0 can match only at the start, so lines with a "!" further in,
// and empty lines, are dropped.
inline std::vector<std::string> BoxLines(const forms::TextBox& box) {
    std::vector<std::string> lines = basic::Split(box.Text(), "\r\n");
    std::erase_if(lines, [](const std::string& l) { return l.rfind("!", 0) != 0; });
    return lines;
}

// The whole line must be equal, its "!" included; part of a line does not count.
inline bool BoxHas(const forms::TextBox& box, const std::string& line) {
    const std::vector<std::string> lines = BoxLines(box);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace heavyglass::testing
