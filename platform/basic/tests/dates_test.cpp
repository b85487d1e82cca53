/*
 * Checks the date functions of the basic library against fixed serial numbers, where whole days
 * count from 1899-12-30 and the fraction is the time of day. Tables drive building, shifting and
 * parsing dates, and loops then send dates out and back to show that the conversions undo each
 * other. The clock test replaces the process-wide clock and puts it back before it ends.
 */
#include "platform/basic/dates.h"

#include <gtest/gtest.h>

#include "platform/basic/format.h"
#include "platform/basic/testing/raised_error.h"

using namespace basic;
using basic::test_support::ErrorOf;

TEST(Dates, SerialDaysSince18991230) {
    struct Case {
        int y, m, d;
        double serial;
    };
    const Case cases[] = {
        {1899, 12, 30, 0},    {1900, 1, 1, 2},      {2000, 1, 1, 36526},
        {2024, 1, 15, 45306}, {24, 1, 15, 45306},    // two-digit years 00-29 are 20xx
        {29, 12, 31, 47483},  {30, 1, 1, 10959},     // and 30-99 are 19xx
        {99, 12, 31, 36525},  {2024, 13, 1, 45658},  // 2025-01-01
        {2024, 3, 0, 45351},                         // 2024-02-29
        {1899, 12, 29, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(DateSerial(c.y, c.m, c.d), c.serial);
    }
    // 9999 is the last year accepted, so 10000 raises an error instead of giving a serial.
    EXPECT_EQ(ErrorOf([] { DateSerial(10000, 1, 1); }), kInvalidCall);

    // Every day of a long range comes back through Year/Month/Day.
    for (int serial = -657434; serial <= 2958465; serial += 97) {
        // The range runs from 0100-01-01 to 9999-12-31. It starts at year 100 because DateSerial
        // would read a smaller year as 19xx or 20xx and the round trip would not hold.
        Date d = serial;
        ASSERT_EQ(DateSerial(Year(d), Month(d), Day(d)), d) << serial;
    }
    // 0.75 of a day is 18 hours, a minute is 1/1440 and a second 1/86400. The sum has no exact
    // binary form, so the parts must come out right even when it lies slightly off 18:05:09.
    Date t = 45306.75 + 5.0 / 1440 + 9.0 / 86400;
    EXPECT_EQ(Hour(t), 18);
    EXPECT_EQ(Minute(t), 5);
    EXPECT_EQ(Second(t), 9);
    // Sunday counts as 1, so Monday is 2 and day 0, a Saturday, is 7.
    EXPECT_EQ(Weekday(45306), 2);  // a Monday
    EXPECT_EQ(Weekday(0), 7);
    // Before the epoch the time is a positive fraction after the minus sign.
    EXPECT_EQ(Day(-1.25), 29);
    // -1.25 is day -1 plus a quarter day, so 6 o'clock. Rounding down to -2 would leave 0.75 and
    // give 18.
    EXPECT_EQ(Hour(-1.25), 6);
    EXPECT_DOUBLE_EQ(TimeSerial(18, 0, 0), 0.75);
}

TEST(Dates, ClockIsInjectable) {
    // The clock stands at noon, so Timer must give 0.5 * 86400 = 43200 seconds.
    SetClock([] { return DateSerial(2024, 1, 15) + 0.5; });
    EXPECT_EQ(Now(), 45306.5);
    EXPECT_EQ(Today(), 45306);
    EXPECT_DOUBLE_EQ(Timer(), 43200);
    EXPECT_EQ(FormatDate(Today(), "mm/dd/yyyy"), "01/15/2024");
    // The fixed clock would otherwise stay in place for later tests and for the real-time checks
    // below.
    ResetClock();
    EXPECT_GE(Year(Now()), 2024);
    Date today = Today();
    EXPECT_EQ(today, static_cast<double>(static_cast<long>(today)));
    // The limit is a little over 1 because midnight may pass between the calls to Today and Now.
    EXPECT_LT(Now() - today, 1.01);
}

TEST(Dates, DateAddAndDateDiff) {
    Date jan31 = DateSerial(2024, 1, 31);
    struct Case {
        const char* interval;
        double n;
        Date from;
        Date expected;
    };
    const Case cases[] = {
        {"d", 45, jan31, DateSerial(2024, 3, 16)},
        {"d", -45, DateSerial(2024, 3, 16), jan31},
        {"ww", 1, jan31, DateSerial(2024, 2, 7)},
        {"m", 1, jan31, DateSerial(2024, 2, 29)},  // cut to the month's last day
        {"m", -2, jan31, DateSerial(2023, 11, 30)},
        {"yyyy", 1, DateSerial(2024, 2, 29), DateSerial(2025, 2, 28)},
        {"q", 1, jan31, DateSerial(2024, 4, 30)},
        {"h", 6, jan31 + 0.75, DateSerial(2024, 2, 1)},
        {"D", 1, jan31 + 0.25, DateSerial(2024, 2, 1) + 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        // Time fractions pick up rounding errors when added; 1e-9 of a day is less than a tenth of
        // a millisecond.
        EXPECT_NEAR(DateAdd(c.interval, c.n, c.from), c.expected, 1e-9);
    }
    EXPECT_EQ(ErrorOf([] { DateAdd("x", 1, 0); }), kInvalidCall);
    // Calendar days are counted, not elapsed time: these moments are only 0.2 of a day apart but
    // lie on two dates.
    EXPECT_EQ(DateDiffDays(jan31 + 0.9, DateSerial(2024, 2, 1) + 0.1), 1);
    EXPECT_EQ(DateDiffDays(DateSerial(2024, 3, 16), jan31), -45);
}

TEST(Dates, CDateParsesDateTexts) {
    struct Case {
        const char* text;
        double expected;  // -1 = type mismatch
    };
    const Case cases[] = {
        {"01/15/2024", 45306},
        {"1/15/2024", 45306},
        {"01/15/24", 45306},  // the first eight characters of an update text
        {"12/31/29", 47483},
        {"01/01/30", 10959},
        {"2024-01-15", 45306},
        {" 01/15/2024 ", 45306},
        {"01/15/2024 6:00 PM", 45306.75},
        {"01/15/2024 18:00:00", 45306.75},
        {"1/15/2024 12:00:00 AM", 45306},
        {"6:00 PM", 0.75},
        {"02/29/2024", 45351},
        {"13/01/2024", -1},
        {"02/30/2024", -1},
        {"02/29/2023", -1},
        {"1/15", -1},
        {"abc", -1},
        {"", -1},
        {"01/15/2024 25:00", -1},
        {"01/15/2024x", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // IsDate and CDate must agree on each text: a refused one raises a type mismatch, an
        // accepted one converts.
        if (c.expected < 0) {
            EXPECT_FALSE(IsDate(c.text));
            EXPECT_EQ(ErrorOf([&] { CDate(c.text); }), kTypeMismatch);
        } else {
            EXPECT_TRUE(IsDate(c.text));
            EXPECT_DOUBLE_EQ(CDate(c.text), c.expected);
        }
    }
    EXPECT_EQ(DateValue("01/15/2024 6:00 PM"), 45306);
    // Round trip through the texts the programs write, a year below 1000
    // written with four digits.
    for (const int year : {100, 999, 1000, 2031, 9999}) {
        // 100 is the smallest year that is not taken for a two-digit one.
        SCOPED_TRACE(year);
        const Date d = DateSerial(year, 7, 4);
        for (const char* pattern : {"mm/dd/yyyy", "yyyy-mm-dd", "m/d/yyyy"})
            EXPECT_EQ(CDate(FormatDate(d, pattern)), d) << FormatDate(d, pattern);
        EXPECT_EQ(CDate(DateStr(d)), d) << DateStr(d);
    }
    EXPECT_EQ(FormatDate(DateSerial(999, 7, 4), "yyyymmdd"), "09990704");
}
