/*
 * Checks a small pattern matcher for text: literal characters must match exactly, {n} captures a
 * number as text and {s} takes white space. A match may start anywhere in the text.
 */
#include "platform/sys/testing/text_pattern.h"

#include <gtest/gtest.h>

namespace sys::testing {
namespace {

TEST(TextPattern, FindsShapesAndCapturesTheNumbers) {
    struct Case {
        const char* text;
        const char* pattern;
        bool found;
        std::vector<std::string> numbers;
    } cases[] = {
        {"q 562.00 0 0 727.29 25.00 39.71 cm /ImgJPEG1 Do Q",
         "{n} 0 0 {n} {n} {n} cm /ImgJPEG{n} Do",
         true,
         {"562.00", "727.29", "25.00", "39.71", "1"}},
        {"BT /F5 10.00 Tf", "/F{n} {n} Tf", true, {"5", "10.00"}},
        {"ET\r\n11.00 770.5 26.67 -0.5 re f",
         "{n} {n} {n} -{n} re f",
         true,
         {"11.00", "770.5", "26.67", "0.5"}},
        {"content:\n    4 0 R", "content:{s}{n} 0 R", true, {"4"}},
        {"content: 4 0 R", "content:{s}{s}{n} 0 R", false, {}},  // a hole needs one character
        {"/Size  9", "/Size {n}", false, {}},
        {"/Size x", "/Size {n}", false, {}},
        {"", "", true, {}},
    };
    for (const Case& c : cases) {
        PatternMatch m = FindPattern(c.text, c.pattern);
        EXPECT_EQ(static_cast<bool>(m), c.found) << c.pattern;
        // Numbers are compared as written, so 10.00 keeps its zeros. A minus sign in the pattern
        // stays outside the hole: -{n} on -0.5 captures 0.5.
        EXPECT_EQ(m.numbers, c.numbers) << c.pattern;
    }
}

TEST(TextPattern, FindAllGoesOnAfterEachMatch) {
    const std::string text = "(a) Tj (bc) Tj /Rect [1 2 3 4] /Rect [5 6 7 8]";
    const std::vector<PatternMatch> all = FindAllPatterns(text, "/Rect [{n} {n} {n} {n}]");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].numbers, (std::vector<std::string>{"5", "6", "7", "8"}));
    EXPECT_EQ(all[0].Text(text), "/Rect [1 2 3 4]");
    // Number counts holes from 0, so 3 is the fourth one, the 8 of the second rectangle.
    EXPECT_DOUBLE_EQ(all[1].Number(3), 8);
}

}  // namespace
}  // namespace sys::testing
