/*
 * Checks the text functions, with most rows holding the result of a call beside the expected
 * value. Characters such as "½" and "°" take two bytes in UTF-8, so they reveal any place where
 * bytes are counted instead of characters. Bad arguments are checked separately through ErrorOf.
 */
#include "platform/basic/text.h"

#include <gtest/gtest.h>

#include "platform/basic/testing/raised_error.h"

using namespace basic;
using basic::test_support::ErrorOf;

TEST(Text, PositionsAreOneBasedCharacters) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // The calls run while the table is built, so an unexpected error in one row ends the test
    // before any row is compared. Asking beyond the end gives a shorter or empty text, not an
    // error.
    const Case cases[] = {
        {Mid("Hello", 2, 3), "ell"}, {Mid("Hello", 4), "lo"},      {Mid("Hello", 9), ""},
        {Mid("Hello", 1, 0), ""},    {Mid("Hello", 3, 99), "llo"}, {Mid("36½ in", 3, 1), "½"},
        {Mid("36½ in", 4), " in"},   {Left("36.5", 2), "36"},      {Left("He", 5), "He"},
        {Left("½x", 1), "½"},        {Right("Hello", 3), "llo"},   {Right("Hi", 0), ""},
        {Right("Hi", 7), "Hi"},      {Right("a°b", 2), "°b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
    // Four characters in six bytes, as "½" and "°" take two each.
    EXPECT_EQ(Len("36½°"), 4);
    EXPECT_EQ(Len(""), 0);
    // Position 0 and negative lengths are errors, unlike positions past the end.
    EXPECT_EQ(ErrorOf([] { Mid("Hello", 0); }), kInvalidCall);
    EXPECT_EQ(ErrorOf([] { Mid("Hello", 1, -1); }), kInvalidCall);
    EXPECT_EQ(ErrorOf([] { Left("Hello", -1); }), kInvalidCall);
    EXPECT_EQ(ErrorOf([] { Right("Hello", -1); }), kInvalidCall);
}

TEST(Text, InStrAndInStrRev) {
    struct Case {
        long got;
        long expected;
    };
    // In "36½ in" the match starts at byte offset 5 but is the fifth character, so the result must
    // be counted in characters. For InStrRev the whole match must end by the start position: with
    // 5 the second "abc" of "abcabc" ends too late and the first is found.
    const Case cases[] = {
        {InStr("abc", "c"), 3},
        {InStr("abc", "d"), 0},
        {InStr(2, "abcabc", "a"), 4},
        {InStr(5, "abcabc", "a"), 0},
        {InStr(1, "ABC", "b"), 0},
        {InStr(1, "ABC", "b", vbTextCompare), 2},
        {InStr("", "a"), 0},
        {InStr("abc", ""), 1},
        {InStr(4, "abc", ""), 0},
        {InStr("36½ in", "in"), 5},
        {InStr("Door BTB 24", "BTB"), 6},
        {InStrRev("a/b/c", "/"), 4},
        {InStrRev("abcabc", "abc", 5), 1},
        {InStrRev("abcabc", "abc", 6), 4},
        {InStrRev("abc", "x"), 0},
        {InStrRev("a½b½", "½"), 4},
        {InStrRev("ABab", "A", -1, vbTextCompare), 3},
    };
    // The rows carry no text of their own, so the index tells which one failed.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
    }
    EXPECT_EQ(ErrorOf([] { InStr(0, "abc", "a"); }), kInvalidCall);
    EXPECT_EQ(ErrorOf([] { InStrRev("abc", "a", 0); }), kInvalidCall);
}

TEST(Text, TrimCaseReplaceSplitAndBuilders) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // The rows with std::string(...) choose the overload that reuses its argument, and must agree
    // with the copying one. Replace with start 2 works on "bcabc" alone, which is why "bczbc"
    // comes out. Only the first character of "½x" is repeated by String.
    const Case cases[] = {
        {Trim("  a b  "), "a b"},
        {LTrim("  a "), "a "},
        {RTrim(" a  "), " a"},
        {Trim("\ta\t"), "\ta\t"},  // only blanks are trimmed
        {Trim("   "), ""},
        // A text handed over is trimmed in place, with the same result.
        {Trim(std::string("  a b  ")), "a b"},
        {Trim(std::string(" a")), "a"},
        {Trim(std::string("a ")), "a"},
        {Trim(std::string("   ")), ""},
        // Or seen in place, blanks counted as Trim counts them.
        {std::string(TrimmedView("  a b  ")), "a b"},
        {std::string(TrimmedView("\ta \t")), "\ta \t"},
        {std::string(TrimmedView(" \t ")), "\t"},
        {std::string(TrimmedView("   ")), ""},
        {std::string(TrimmedView("")), ""},
        {UCase("Clear glass é"), "CLEAR GLASS É"},
        {LCase("CutSheets ÀÉ ×"), "cutsheets àé ×"},
        {Replace("a-b-c", "-", "/"), "a/b/c"},
        {Replace("aXbxc", "x", "-", 1, -1, vbTextCompare), "a-b-c"},
        {Replace("a-b-c", "-", "", 1, 1), "ab-c"},
        {Replace("abcabc", "a", "z", 2), "bczbc"},  // the text before start is dropped
        {Replace("abc", "", "z"), "abc"},
        {Join({"a", "b", "c"}, ", "), "a, b, c"},
        {Join({}, ","), ""},
        {Space(3), "   "},
        {String(3, "*"), "***"},
        {String(2, "½x"), "½½"},
        {String(2, 42), "**"},
        {Chr(176), "°"},
        {Chr(128), "€"},
        {Chr(34), "\""},
        {ChrW(0x2248), "≈"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
    }
    // Two delimiters in a row leave an empty part between them.
    EXPECT_EQ(Split("a,b,,c", ","), (std::vector<std::string>{"a", "b", "", "c"}));
    // With a limit of 2 the last part keeps the rest, delimiter included.
    EXPECT_EQ(Split("a b c", " ", 2), (std::vector<std::string>{"a", "b c"}));
    // Case is ignored when looking for the delimiter, so "X" and "x" both split.
    EXPECT_EQ(Split("1X2x3", "x", -1, vbTextCompare), (std::vector<std::string>{"1", "2", "3"}));
    // An empty text gives no parts at all, not one empty part.
    EXPECT_TRUE(Split("", ",").empty());
    EXPECT_EQ(Split("abc", ""), (std::vector<std::string>{"abc"}));

    EXPECT_EQ(StrComp("a", "b"), -1);
    EXPECT_EQ(StrComp("B", "a"), -1);  // binary: upper case sorts first
    EXPECT_EQ(StrComp("B", "a", vbTextCompare), 1);
    EXPECT_EQ(StrComp("KD", "kd", vbTextCompare), 0);
    EXPECT_TRUE(EqualsNoCase("CutSheets", "cutsheets"));
    // One text being the start of the other is not enough.
    EXPECT_FALSE(EqualsNoCase("Quotes", "Quote"));

    EXPECT_EQ(Asc("A"), 65);
    EXPECT_EQ(Asc("°C"), 176);
    // The euro sign has code 128 in Windows-1252 although its code point is 0x20AC. "≈" has no
    // place in that code page and becomes a question mark, while AscW gives the code point itself.
    EXPECT_EQ(Asc("€"), 128);
    EXPECT_EQ(Asc("≈"), '?');
    EXPECT_EQ(AscW("≈"), 0x2248);
    EXPECT_EQ(ErrorOf([] { Asc(""); }), kInvalidCall);
    EXPECT_EQ(ErrorOf([] { Chr(256); }), kInvalidCall);
    EXPECT_EQ(ErrorOf([] { String(2, ""); }), kInvalidCall);
    EXPECT_EQ(ErrorOf([] { Space(-1); }), kInvalidCall);
}
