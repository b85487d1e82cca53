// Text wrapped into a box reads whole: every character kept, in order, and
// no line wider than the box, whatever words it holds.
#include <gtest/gtest.h>

#include "platform/draw/picture.h"
#include "platform/draw/wrapped_text.h"

namespace draw {
namespace {

TEST(WrappedText, EveryLineFitsAndTheTextStaysWhole) {
    Picture p(120, 120);
    p.SetScaleMode(ScaleMode::Pixels);
    struct Case {
        const char* text;
        size_t lines;
    };
    const Case cases[] = {
        {"", 0},
        {"Tape", 1},
        {"Mullion Tape 1/16\"x3/4\"x25'", 2},
        // A word wider than the box breaks at its characters, never inside one.
        {"90º90º90º90º90º90º90º90º90º90º90º90º90º90º", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<std::string> lines = WrappedLines(p, c.text, 80);
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_LE(p.TextWidth(line), 80) << line;
            joined += line;
        }
        std::string letters = c.text;
        std::erase(letters, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, letters);
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(PrintWrapped(p, c.text, 4, 10, 80),
                  10 + static_cast<double>(lines.size()) * p.TextHeight("M"));
    }
}

}  // namespace
}  // namespace draw
