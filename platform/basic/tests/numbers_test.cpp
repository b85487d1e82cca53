/*
 * Checks the conversions between numbers and text and the limits of the numeric types. Most tests
 * walk a table that pairs an input with its result, and use ErrorOf to tell an overflow from a
 * type mismatch or an invalid call. Together they set the rounding functions apart from each
 * other, and the lenient Val from the strict CDbl.
 */
#include "platform/basic/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/basic/testing/raised_error.h"

using namespace basic;
using basic::test_support::ErrorOf;

TEST(Numbers, CIntAndCLngRoundHalfToEvenAndOverflow) {
    struct Case {
        double in;
        // 99999 lies outside the range of CInt, so it cannot be mistaken for a real result.
        int expected;  // 99999 = overflow
    };
    // Rounding comes before the range check. -32768.5 goes to the even -32768 and fits, while
    // 32767.5 goes to the even 32768 and overflows.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {2.4999, 2},
        {2.5001, 3},
        {32767.4, 32767},
        {-32768.5, -32768},
        {32767.5, 99999},
        {32768, 99999},
        {-32768.6, 99999},
        {40.5 / 3 + 1, 14},  // glazing-vinyl count 14.5: a half to the even number
        {std::numeric_limits<double>::quiet_NaN(), 99999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        if (c.expected == 99999) {
            EXPECT_EQ(ErrorOf([&] { CInt(c.in); }), kOverflow);
        } else {
            EXPECT_EQ(CInt(c.in), c.expected);
        }
    }
    EXPECT_EQ(CLng(2.5), 2);
    EXPECT_EQ(CLng(-1.5), -2);
    EXPECT_EQ(CLng(40000.5), 40000);
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    // The half goes to the even 2147483648, one above the largest value, whereas .4 in the line
    // above rounds down and fits.
    EXPECT_EQ(ErrorOf([] { CLng(2147483647.5); }), kOverflow);
    // A text is first read as a number and then rounded by the same rule, so "2.5" gives 2.
    EXPECT_EQ(CInt("2.5"), 2);
    EXPECT_EQ(ErrorOf([] { CInt("abc"); }), kTypeMismatch);
    try {
        CInt(40000.0);
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Description(), "Overflow");
    }
}

// The value is scaled, rounded half to even and scaled back, so the product as a double decides.
// 36.53125 * 10000 is exactly 365312.5 and goes to the even 365312.
TEST(Numbers, RoundToDecimalsHalfToEven) {
    struct Case {
        double in;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {2.6, 0, 3},
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {2.665, 2, 2.66},
        {2.675, 2, 2.68},  // 2.675 * 100 is exactly 267.5 as a double
        {1.005, 2, 1.0},   // 1.005 * 100 is just below 100.5
        {36.53125, 4, 36.5312},
        {-1.25, 1, -1.2},
        {7, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in << " to " << c.decimals);
        EXPECT_DOUBLE_EQ(Round(c.in, c.decimals), c.expected);
    }
    EXPECT_EQ(ErrorOf([] { Round(1.5, -1); }), kInvalidCall);
}

TEST(Numbers, IntegerAndLongRanges) {
    EXPECT_EQ(ToInteger(32767), 32767);
    EXPECT_EQ(ToInteger(-32768), -32768);
    EXPECT_EQ(ErrorOf([] { ToInteger(32768); }), kOverflow);
    EXPECT_EQ(ErrorOf([] { ToInteger(-32769); }), kOverflow);
    // The LL suffix keeps the arguments wider than 32 bits even where long has only 32.
    EXPECT_EQ(ToLong(2147483647LL), 2147483647);
    EXPECT_EQ(ErrorOf([] { ToLong(2147483648LL); }), kOverflow);
    // Int rounds down, Fix towards zero.
    EXPECT_EQ(Int(-2.5), -3);
    // The two differ only below zero: for -2.5 Int gives -3 and Fix gives -2.
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(36.9375), 36);
    EXPECT_FLOAT_EQ(CSng(0.1), 0.1f);
    // The largest float is about 3.4e38, so 1e39 does not fit although it is a valid double.
    EXPECT_EQ(ErrorOf([] { CSng(1e39); }), kOverflow);
}

// Val reads as far as the text makes sense and gives 0 when no number leads, without a type
// mismatch. "1,000" stops at the comma and gives 1, and the unfinished exponent in "1e" is
// ignored.
TEST(Numbers, ValReadsTheLeadingNumber) {
    struct Case {
        const char* in;
        double expected;
    };
    // Blanks and tabs are skipped, so "36 1/2" reads as 361 up to the slash. Four hex digits are
    // taken as a signed 16-bit value, which makes &HFFFF -1, while &h10000 is 65536. "d" marks an
    // exponent just as "e" does.
    const Case cases[] = {
        {"12abc", 12},
        {" 3.5 in", 3.5},
        {"", 0},
        {"abc", 0},
        {"-.5", -0.5},
        {"+5", 5},
        {"--5", 0},
        {"1,000", 1},
        {"1.2.3", 1.2},
        {".0625", 0.0625},
        {"36 1/2", 361},  // blanks are skipped inside the number
                          // too
        {"3/4", 3},
        {"1e3", 1000},
        {"1e", 1},
        {"2d2", 200},
        {"  -  7", -7},
        {"&HFF", 255},
        {"&HFFFF", -1},
        {"&h10000", 65536},
        {"&O17", 15},
        {"&Hxyz", 0},
        {"12\t34", 1234},
        {"1.5E-3x", 0.0015},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_DOUBLE_EQ(Val(c.in), c.expected);
    }
    EXPECT_EQ(ErrorOf([] { Val("1e999"); }), kOverflow);
}

// Here the whole text must be a number, so "12abc" is refused where Val gives 12. Outer blanks, a
// currency sign and thousands commas are accepted: "1,000" is 1000.
TEST(Numbers, IsNumericAndCDbl) {
    struct Case {
        const char* in;
        bool numeric;
        double value;
    };
    const Case cases[] = {
        {"5", true, 5},        {" 5 ", true, 5},       {"-3.5", true, -3.5}, {"+.5", true, 0.5},
        {"1,000", true, 1000}, {"$12.50", true, 12.5}, {"-$3", true, -3},    {"1e5", true, 1e5},
        {"&H1F", true, 31},    {"5.", true, 5},        {"", false, 0},       {" ", false, 0},
        {".", false, 0},       {"-", false, 0},        {"12abc", false, 0},  {"36 1/2", false, 0},
        {"1/2", false, 0},     {"1.2.3", false, 0},    {"e5", false, 0},     {"1e", false, 0},
        {",5", false, 0},      {"&H", false, 0},       {"5 -", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(IsNumeric(c.in), c.numeric);
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(CDbl(c.in), c.value);
        } else {
            EXPECT_EQ(ErrorOf([&] { CDbl(c.in); }), kTypeMismatch);
        }
    }
    // IsNumeric judges the form only, so a true answer does not rule out an overflow in CDbl.
    EXPECT_TRUE(IsNumeric("1e999"));
    EXPECT_EQ(ErrorOf([] { CDbl("1e999"); }), kOverflow);
}

TEST(Numbers, StrGivesTheShortestText) {
    struct Case {
        double in;
        const char* expected;
    };
    // At most 15 significant digits are written, which turns 0.1 + 0.2 into "0.3". 1e15 needs 16
    // digits and switches to an exponent, as does 0.00001, while 0.0001 stays plain. Negative zero
    // loses its sign.
    const Case cases[] = {
        {36.5, "36.5"},
        {0.25, "0.25"},
        {36, "36"},
        {-0.5, "-0.5"},
        {0.1 + 0.2, "0.3"},
        {72.0625, "72.0625"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.0, "0"},
        {0, "0"},
        {-1234.75, "-1234.75"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Str(c.in), c.expected);
    }
    EXPECT_EQ(CStr(36.5), "36.5");
    // A float gets seven digits; as a double 1.1f would show its binary tail, 1.10000002384186.
    EXPECT_EQ(StrSingle(1.1f), "1.1");
    EXPECT_EQ(StrSingle(static_cast<float>(1.0 / 3)), "0.3333333");
}
