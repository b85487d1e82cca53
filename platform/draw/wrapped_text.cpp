/*
 * Breaks text into lines that fit a width by the canvas's own measure, and prints them downward.
 * Words come from stream extraction, so a run of blanks or line breaks in the text counts as one
 * blank.
 */
#include "platform/draw/wrapped_text.h"

#include <sstream>

namespace draw {

std::vector<std::string> WrappedLines(Canvas& canvas, const std::string& text, double width) {
    std::vector<std::string> lines;
    auto fits = [&](const std::string& s) { return canvas.TextWidth(s) <= width; };
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        std::string wider = line;
        if (!wider.empty()) wider += ' ';
        wider += word;
        if (fits(wider)) {
            line = std::move(wider);
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line = word;
        // Cuts an over-wide word piece by piece; n stays at least 1, so each pass shortens the
        // line and the loop ends.
        while (line.size() > 1 && !fits(line)) {
            size_t n = line.size() - 1;
            // Never inside a character's bytes.
            while (n > 1 && (!fits(line.substr(0, n)) ||
                             (static_cast<unsigned char>(line[n]) & 0xC0) == 0x80))
                --n;
            lines.push_back(line.substr(0, n));
            // The leftover piece stays the current line, so the next word can still join it.
            line.erase(0, n);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

double PrintWrapped(Canvas& canvas, const std::string& text, double left, double top,
                    double width) {
    double y = top;
    for (const std::string& line : WrappedLines(canvas, text, width)) {
        canvas.SetCurrentX(left);
        canvas.SetCurrentY(y);
        canvas.Print(line);
        y += canvas.TextHeight(line);
    }
    return y;
}

}  // namespace draw
