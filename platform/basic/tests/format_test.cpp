#include "platform/basic/format.h"

#include <gtest/gtest.h>

using namespace basic;

TEST(Format, DigitPlaceholderPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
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
        SCOPED_TRACE(testing::Message() << c.value << " as " << c.pattern);
        EXPECT_EQ(Format(c.value, c.pattern), c.expected);
    }
}

TEST(Format, RoundsFromTheDecimalText) {
    // The 15-digit decimal text is rounded, not the binary value.
    EXPECT_EQ(Format(2.675, "0.00"), "2.68");
    EXPECT_EQ(Format(1.005, "0.00"), "1.01");
    EXPECT_EQ(Format(0.125, "0.00"), "0.13");
    EXPECT_EQ(Format(0.1 + 0.2, "0.0000000000000000"), "0.3000000000000000");
    // A negative value that rounds to zero shows no minus sign.
    EXPECT_EQ(Format(-0.001, "0.00"), "0.00");
    EXPECT_EQ(Format(-0.001, "#.00"), ".00");
    EXPECT_EQ(Format(36.5, ""), "36.5");
    EXPECT_EQ(Format(1e20, "0"), "100000000000000000000");
}

TEST(Format, DatePatterns) {
    Date d = DateSerial(2024, 1, 5) + TimeSerial(18, 5, 9);
    struct Case {
        const char* pattern;
        const char* expected;
    };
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
    EXPECT_EQ(FormatDate(DateSerial(2024, 1, 5) + TimeSerial(0, 30, 0), "h:nn AM/PM"), "12:30 AM");
}

TEST(Format, DateStrIsTheLanguagesDateText) {
    EXPECT_EQ(DateStr(DateSerial(2024, 1, 15)), "1/15/2024");
    EXPECT_EQ(DateStr(DateSerial(2024, 1, 15) + 0.75), "1/15/2024 6:00:00 PM");
    EXPECT_EQ(DateStr(0.5), "12:00:00 PM");
    for (Date d : {DateSerial(2024, 12, 31), DateSerial(1999, 2, 28) + TimeSerial(9, 30, 15)}) {
        EXPECT_DOUBLE_EQ(CDate(DateStr(d)), d) << DateStr(d);
    }
}
