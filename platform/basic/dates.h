// Dates as the language the system was designed in keeps them: a double of
// days since 1899-12-30 with the time of day as the fraction. Now and Today
// come from a clock that tests replace. Used by quotes, headers, file names.
#pragma once

#include <functional>
#include <string_view>

namespace basic {

using Date = double;

// Serial day of the date; months and days outside their range roll over
// (DateSerial(2024, 13, 1) is 2025-01-01, day 0 is the last of the month
// before). RuntimeError 5 outside years 100 to 9999.
Date DateSerial(int year, int month, int day);
Date TimeSerial(int hour, int minute, int second);

int Year(Date d);
int Month(Date d);
int Day(Date d);
int Hour(Date d);
int Minute(Date d);
int Second(Date d);
// 1 = Sunday ... 7 = Saturday.
int Weekday(Date d);

// Local date and time now, and today at midnight (the language's Date).
Date Now();
Date Today();
// Seconds since midnight of Now().
double Timer();
// Replaces the clock behind Now/Today/Timer (tests); ResetClock restores the
// system's local time.
void SetClock(std::function<Date()> clock);
void ResetClock();

// Day arithmetic: interval "d" days, "ww" weeks, "m" months (day kept, cut
// to the month's last), "yyyy" years, "h"/"n"/"s" time. RuntimeError 5 for
// another interval.
Date DateAdd(std::string_view interval, double number, Date d);
// Whole days between the two dates' days (b - a).
long DateDiffDays(Date a, Date b);

// "mm/dd/yyyy", "m/d/yy" (two-digit years 00-29 are 20xx, 30-99 19xx) or
// "yyyy-mm-dd", optionally followed by a time "hh:nn[:ss]" with AM/PM;
// RuntimeError 13 "Type mismatch" on other text or an impossible date.
Date CDate(std::string_view text);
bool IsDate(std::string_view text);
// The date part of CDate (time dropped).
Date DateValue(std::string_view text);

}  // namespace basic
