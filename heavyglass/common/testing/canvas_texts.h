// What a logging canvas printed, for tests of the drawn templates and pages:
// each text with whether it was bold.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/picture.h"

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

// The printed lines, top to bottom; the pieces printed on one line joined.
inline std::vector<std::string> PrintedLines(const draw::Canvas& c) {
    std::vector<std::string> lines;
    std::string lastY;
    for (const std::string& call : c.Log()) {
        if (call.rfind("Print \"", 0) != 0) continue;
        const size_t end = call.rfind("\" at ");
        const std::string text = call.substr(7, end - 7);
        const size_t at = end + 5;
        const std::string y =
            call.substr(call.find(',', at) + 1, call.find(' ', at) - call.find(',', at) - 1);
        if (lines.empty() || y != lastY)
            lines.push_back(text);
        else
            lines.back() += text;
        lastY = y;
    }
    return lines;
}

// The lines that print step puts on a logging page of a cut sheet's size.
inline std::vector<std::string> PrintedLines(const std::function<void(draw::Picture&)>& print) {
    draw::Picture page(720, 960);
    page.EnableLog(true);
    print(page);
    return PrintedLines(page);
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline bool AnyLine(const std::vector<std::string>& lines,
                    const std::function<bool(const std::string&)>& test) {
    return std::any_of(lines.begin(), lines.end(), test);
}

}  // namespace heavyglass::testing
