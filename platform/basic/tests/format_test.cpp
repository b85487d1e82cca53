/*
 * Checks how numbers and dates are turned into text by pattern. Tables pin the placeholder rules,
 * rounding and date codes, and date texts are read back with CDate. The last test compares the
 * number writers with printf over chosen edge values and a large pseudo-random sweep.
 */
#include "platform/basic/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <random>
#include <string>
#include <vector>

#include "platform/basic/numbers.h"

using namespace basic;

// A "0" forces a digit and a "#" shows one only when needed, so 0.5 gives ".50" with "##.00" but
// "0.50" would need "0.00". The point stays even with nothing after it: 2 as "0.##" is "2.".
// Digits beyond the pattern are kept, as in 123456 with "00".
TEST(Format, DigitPlaceholderPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    // Rounding comes before grouping: 999.995 carries to 1000.00 and only then needs its comma.
    // Sections split by ";" serve positive, negative and zero values, and the negative section
    // supplies its own sign, here the brackets.
    const Case cases[] = {
        // Prices: no thousands separator, ".00" for zero, no leading zero below 1.
        {12.5, "##.00", "12.50"},
        {0, "##.00", ".00"},
        {0.5, "##.00", ".50"},
        {1234.567, "##.00", "1234.57"},
        {-3.456, "##.00", "-3.46"},
        {0.5, "#.00", ".50"},
        {19.999, "#.00", "20.00"},
        {0, "##", ""},
        {45, "##", "45"},
        {12.5, "##", "13"},  // Format rounds a half away from zero
        {1234.5, "###.00", "1234.50"},
        {0, "###.00", ".00"},
        {123.4, "$##.00", "$123.40"},
        {0, "$##.00", "$.00"},
        {2.5, "##.0000", "2.5000"},
        {0.75, "##.0000", ".7500"},
        {3.5, ".00", "3.50"},
        // Width digits: 29 1/2 ends in "5000".
        {29.5, "00.0000", "29.5000"},
        {30, "00.0000", "30.0000"},
        {29.25, "00.0000", "29.2500"},
        {5.5, "00.0000", "05.5000"},
        // PDF numbers and factors.
        {595.28, "###0.00", "595.28"},
        {0, "###0.00", "0.00"},
        {612, "###0.00", "612.00"},
        {1, "0.000", "1.000"},
        {0, "0.000", "0.000"},
        {128.0 / 255, "0.000", "0.502"},
        {0.5, "0.000", "0.500"},
        {2.5, "0", "3"},
        {0, "0", "0"},
        {-2.5, "0", "-3"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {999.995, "#,##0.00", "1,000.00"},
        {0, "#,##0.00", "0.00"},
        {1234.5, "$#,##0.00", "$1,234.50"},
        {-5, "$#,##0.00", "-$5.00"},
        {2.5, "0.##", "2.5"},
        {2, "0.##", "2."},
        {0.256, "0%", "26%"},
        {-5, "0.00;(0.00)", "(5.00)"},
        {0, "0.00;(0.00);\"none\"", "none"},
        {7, "0\" in\"", "7 in"},
        {5551234, "000-0000", "555-1234"},
        {12, "000", "012"},
        {123456, "00", "123456"},
    };
    for (const Case& c : cases) {
        // The message names value and pattern, since many rows share one or the other.
        SCOPED_TRACE(testing::Message() << c.value << " as " << c.pattern);
        EXPECT_EQ(Format(c.value, c.pattern), c.expected);
    }
}

TEST(Format, RoundsFromTheDecimalText) {
    // The 15-digit decimal text is rounded, not the binary value.
    EXPECT_EQ(Format(2.675, "0.00"), "2.68");
    // The double nearest 1.005 lies just below it, so rounding the binary value would give 1.00.
    // Its 15-digit text is "1.005", which rounds up.
    EXPECT_EQ(Format(1.005, "0.00"), "1.01");
    // 0.125 is an exact half and goes away from zero, while Round to two decimals gives 0.12.
    EXPECT_EQ(Format(0.125, "0.00"), "0.13");
    // The sum is cut to 15 digits, "0.3", and the other places are filled with zeros, so the
    // binary tail does not show.
    EXPECT_EQ(Format(0.1 + 0.2, "0.0000000000000000"), "0.3000000000000000");
    // A negative value that rounds to zero shows no minus sign.
    EXPECT_EQ(Format(-0.001, "0.00"), "0.00");
    EXPECT_EQ(Format(-0.001, "#.00"), ".00");
    // An empty pattern gives the plain number text.
    EXPECT_EQ(Format(36.5, ""), "36.5");
    EXPECT_EQ(Format(1e20, "0"), "100000000000000000000");
}

TEST(Format, DatePatterns) {
    Date d = DateSerial(2024, 1, 5) + TimeSerial(18, 5, 9);
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // "mm" means minutes after an hour code or before seconds, as in "hh:mm" and "mm:ss", and the
    // month elsewhere. An AM/PM mark switches the hour to the 12-hour clock, and a backslash makes
    // the next letter literal.
    const Case cases[] = {
        {"mm/dd/yyyy", "01/05/2024"}, {"mm/dd/yy", "01/05/24"},  {"yyyymmdd", "20240105"},
        {"hh:nn:ss", "18:05:09"},     {"hh:mm", "18:05"},        {"m/d/yyyy", "1/5/2024"},
        {"h:nn AM/PM", "6:05 PM"},    {"h:nn am/pm", "6:05 pm"}, {"mmm d, yyyy", "Jan 5, 2024"},
        {"dddd", "Friday"},           {"mmmm", "January"},       {"MM/DD/YY", "01/05/24"},
        {"yyyy-mm-dd", "2024-01-05"}, {"mm:ss", "05:09"},        {"\\d", "d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDate(d, c.pattern), c.expected) << c.pattern;
    }
    // "yyyymmdd" texts sort as dates.
    EXPECT_LT(FormatDate(DateSerial(2013, 2, 28), "yyyymmdd"), "20130301");
    // The hour after midnight is written as 12, not 0, on the 12-hour clock.
    EXPECT_EQ(FormatDate(DateSerial(2024, 1, 5) + TimeSerial(0, 30, 0), "h:nn AM/PM"), "12:30 AM");
}

// The time is left out at midnight, and the date is left out on day 0, so 0.5 is just "12:00:00
// PM".
TEST(Format, DateStrIsTheLanguagesDateText) {
    EXPECT_EQ(DateStr(DateSerial(2024, 1, 15)), "1/15/2024");
    EXPECT_EQ(DateStr(DateSerial(2024, 1, 15) + 0.75), "1/15/2024 6:00:00 PM");
    EXPECT_EQ(DateStr(0.5), "12:00:00 PM");
    for (Date d : {DateSerial(2024, 12, 31), DateSerial(1999, 2, 28) + TimeSerial(9, 30, 15)}) {
        EXPECT_DOUBLE_EQ(CDate(DateStr(d)), d) << DateStr(d);
    }
}

// Number texts are written without printf; they must read as printf's
// "%.15G" (Str), "%.7G" (StrSingle) and "%.14e" (the 15 digits Format rounds
// from) would: halves, negatives, large and tiny values, and a sweep.
TEST(Format, NumberTextsAreThoseOfPrintf) {
    auto printed = [](const char* format, double v) {
        // The formats used here give at most some twenty characters, so nothing is cut off.
        char buf[64];
        std::snprintf(buf, sizeof buf, format, v);
        return std::string(buf);
    };
    std::vector<double> values = {0.5,        2.5,
                                  -2.5,       0.125,
                                  2.675,      1.005,
                                  29.5,       72.0625,
                                  -0.0625,    1e15,
                                  1e20,       1.5e300,
                                  1e-5,       1.25e-300,
                                  5e-324,     0.1 + 0.2,
                                  1.0 / 3,    999999999999999.5,
                                  -1e-10,     1.7976931348623157e308,
                                  123456.789, 4503599627370497.0};
    // A fixed seed draws the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> inches(-5000, 5000);
    for (int i = 0; i < 20000; ++i) {
        const double v = inches(random);
        // Each draw adds five values: itself, its nearest sixteenth, a hundredth plus a half one
        // to probe ties, and a very small and a very large multiple.
        values.insert(values.end(), {v, std::round(v * 16) / 16, std::round(v * 100) / 100 + 0.005,
                                     v * 1e-9, v * 1e12});
    }
    for (double v : values) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << v);
        ASSERT_EQ(Str(v), printed("%.15G", v));
        const auto f = static_cast<float>(v);
        // A value such as 5e-324 becomes 0 as a float and has no digits left to compare; infinite
        // results are left out too.
        if (std::isfinite(f) && f != 0) {
            ASSERT_EQ(StrSingle(f), printed("%.7G", f));
        }
        // A mantissa in [1, 10) shows the 15 rounded digits at 14 decimals.
        if (v == 0) continue;
        // The value is scaled to one digit before the point: 72.0625 is divided by 10 and gives
        // 7.20625.
        const double m = std::fabs(v) / std::pow(10.0, std::floor(std::log10(std::fabs(v))));
        // log10 and pow are inexact near powers of ten, and for 5e-324 the divisor itself becomes
        // 0, so a result outside the range is passed over.
        if (m < 1 || m >= 10) continue;
        ASSERT_EQ(Format(m, "0.00000000000000"), printed("%.14f", m));
        ASSERT_EQ(Format(-m, "0.00000000000000"), printed("%.14f", -m));
    }
}
