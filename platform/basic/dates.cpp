/*
 * Turns calendar dates, times and text into day numbers counted from 1899-12-30 and back, and does
 * arithmetic on them. Calendar work goes through DaysFromCivil and CivilFromDays, which count from
 * 1970, so kEpoch is subtracted or added at each crossing. Values before the epoch do not form a
 * plain number line, since their time is added away from zero; adding days or hours and counting
 * days therefore go through ToLinear. The current time comes from one replaceable clock shared by
 * Now, Today and Timer.
 */
#include "platform/basic/dates.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace basic {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (month 1-12).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count as months 10 and 11 of the year before, so the leap day falls at
    // the end of the counted year and needs no special case below.
    y -= m <= 2;
    // Shifting by 399 rounds down for negative years, which keeps yoe within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, 719468 the days from 0000-03-01 to 1970-01-01.
    // For 1899-12-30 the result is -25569, the value of kEpoch.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year within the
    // era; its last day, 146096, must still fall in year 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

const long long kEpoch = DaysFromCivil(1899, 12, 30);

// A date's day and second of the day. Dates before the epoch keep their
// time as a positive fraction after the minus sign (-1.25 is the day
// before the epoch at 6 AM).
struct Parts {
    long long day;
    long second;
};

Parts Split(Date d) {
    double whole = std::trunc(d);
    long long day = static_cast<long long>(whole);
    // Rounded because many times have no exact binary fraction; cutting off could show a second
    // too few.
    long second = std::lround(std::fabs(d - whole) * 86400.0);
    if (second >= 86400) {
        second -= 86400;
        day += d < 0 ? -1 : 1;
    }
    return {day, second};
}

// Dates as a straight time line (days, fraction always forward) and back.
double ToLinear(Date d) {
    double whole = std::trunc(d);
    return whole + std::fabs(d - whole);
}

// The floor makes the fraction run forward, and before the epoch it is then put back after the
// minus sign: -0.75 is day -1 plus 0.25 and becomes -1.25.
Date FromLinear(double t) {
    double day = std::floor(t);
    double frac = t - day;
    return day < 0 ? day - frac : day + frac;
}

Date Combine(long long day, double frac) {
    return day < 0 ? static_cast<double>(day) - frac : static_cast<double>(day) + frac;
}

int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

Date SystemNow() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

std::function<Date()>& Clock() {
    static std::function<Date()> clock = SystemNow;
    return clock;
}

// Reads an unsigned number of 1 to maxDigits digits at s[i].
bool ReadNumber(std::string_view s, size_t& i, int maxDigits, int& out, int* digits = nullptr) {
    int n = 0, v = 0;
    while (i < s.size() && n < maxDigits && s[i] >= '0' && s[i] <= '9') {
        v = v * 10 + (s[i] - '0');
        ++i;
        ++n;
    }
    if (digits) *digits = n;
    out = v;
    return n > 0;
}

bool ParseTime(std::string_view s, double& out) {
    size_t i = 0;
    int h = 0, m = 0, sec = 0;
    if (!ReadNumber(s, i, 2, h) || i >= s.size() || s[i] != ':') return false;
    ++i;
    if (!ReadNumber(s, i, 2, m)) return false;
    if (i < s.size() && s[i] == ':') {
        ++i;
        if (!ReadNumber(s, i, 2, sec)) return false;
    }
    std::string rest = UCase(Trim(s.substr(i)));
    if (rest == "AM" || rest == "PM") {
        if (h < 1 || h > 12) return false;
        // 12 AM is hour 0 and 12 PM hour 12, so 12 is cleared before PM adds its half day.
        if (h == 12) h = 0;
        if (rest == "PM") h += 12;
    } else if (!rest.empty()) {
        return false;
    }
    if (h > 23 || m > 59 || sec > 59) return false;
    out = (h * 3600 + m * 60 + sec) / 86400.0;
    return true;
}

bool ParseDate(std::string_view s, int& y, int& m, int& d) {
    size_t i = 0;
    int a = 0, b = 0, c = 0, aDigits = 0, cDigits = 0;
    if (!ReadNumber(s, i, 4, a, &aDigits) || i >= s.size()) return false;
    char sep = s[i];
    if (sep != '/' && sep != '-') return false;
    ++i;
    if (!ReadNumber(s, i, 2, b) || i >= s.size() || s[i] != sep) return false;
    ++i;
    if (!ReadNumber(s, i, 4, c, &cDigits) || i != s.size()) return false;
    // The digit count of the first number chooses the order; either separator is accepted with
    // both orders, as long as it is the same twice.
    if (aDigits == 4) {  // yyyy-mm-dd
        if (cDigits > 2) return false;
        y = a;
        m = b;
        d = c;
    } else {  // mm/dd/yyyy or mm/dd/yy
        if (aDigits > 2 || cDigits == 3) return false;
        m = a;
        d = b;
        y = cDigits <= 2 ? (c < 30 ? 2000 + c : 1900 + c) : c;
    }
    return y >= 100 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

bool TryCDate(std::string_view text, Date& out) {
    std::string s = Trim(text);
    if (s.empty()) return false;
    size_t blank = s.find(' ');
    std::string_view view(s);
    std::string_view datePart = view.substr(0, blank);
    int y, m, d;
    // A text whose first word is no date is tried whole as a time, so 7:05 PM gives a plain
    // fraction on day 0.
    if (ParseDate(datePart, y, m, d)) {
        double time = 0;
        if (blank != std::string::npos && !ParseTime(Trim(view.substr(blank)), time)) return false;
        out = Combine(DaysFromCivil(y, m, d) - kEpoch, time);
        return true;
    }
    double time = 0;
    if (!ParseTime(view, time)) return false;
    out = time;
    return true;
}

}  // namespace

Date DateSerial(int year, int month, int day) {
    if (year >= 0 && year < 30) {
        year += 2000;
    } else if (year >= 30 && year < 100) {
        year += 1900;
    }
    long long m0 = static_cast<long long>(month) - 1;
    // Rounds down for negative months too: month 0 makes m0 -1, which gives the year before and
    // month 12.
    long long y = year + (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12);
    long long m = ((m0 % 12) + 12) % 12 + 1;
    if (y < 100 || y > 9999) RaiseError(kInvalidCall);
    long long serial = DaysFromCivil(y, static_cast<unsigned>(m), 1) - kEpoch + day - 1;
    long long last = DaysFromCivil(9999, 12, 31) - kEpoch;
    long long first = DaysFromCivil(100, 1, 1) - kEpoch;
    // Checked again because the day may carry a valid year and month over either end of the range.
    if (serial < first || serial > last) RaiseError(kInvalidCall);
    return static_cast<double>(serial);
}

Date TimeSerial(int hour, int minute, int second) {
    // Parts outside their range carry over in the sum: hour 10, minute -15 is 35100 seconds, or
    // 0.40625.
    long long total = static_cast<long long>(hour) * 3600 + minute * 60LL + second;
    return FromLinear(total / 86400.0);
}

int Year(Date d) { return CivilFromDays(Split(d).day + kEpoch).year; }
int Month(Date d) { return CivilFromDays(Split(d).day + kEpoch).month; }
int Day(Date d) { return CivilFromDays(Split(d).day + kEpoch).day; }
int Hour(Date d) { return static_cast<int>(Split(d).second / 3600); }
int Minute(Date d) { return static_cast<int>(Split(d).second / 60 % 60); }
int Second(Date d) { return static_cast<int>(Split(d).second % 60); }

int Weekday(Date d) {
    // Adding 7 keeps the remainder positive before the epoch: day -1 gives 6, a Friday.
    long long w = ((Split(d).day % 7) + 7) % 7;  // day 0 was a Saturday
    return w == 0 ? 7 : static_cast<int>(w);
}

Date Now() { return Clock()(); }
// Cutting toward zero keeps the day number on both sides of the epoch; -1.25 becomes -1, where a
// floor would give -2.
Date Today() { return std::trunc(Now()); }
double Timer() {
    Date now = Now();
    return std::fabs(now - std::trunc(now)) * 86400.0;
}
void SetClock(std::function<Date()> clock) { Clock() = std::move(clock); }
void ResetClock() { Clock() = SystemNow; }

Date DateAdd(std::string_view interval, double number, Date d) {
    std::string kind = LCase(interval);
    long n = CLng(number);
    double step;
    if (kind == "yyyy" || kind == "q" || kind == "m") {
        long months = kind == "yyyy" ? n * 12L : kind == "q" ? n * 3L : n;
        Parts p = Split(d);
        Civil c = CivilFromDays(p.day + kEpoch);
        long long total = static_cast<long long>(c.year) * 12 + (c.month - 1) + months;
        long long y = total / 12;
        int m = static_cast<int>(total % 12) + 1;
        // Must come before DaysInMonth: a total below zero can leave m outside 1 to 12, which
        // would index outside the table there.
        if (y < 100 || y > 9999) RaiseError(kInvalidCall);
        int day = std::min(c.day, DaysInMonth(static_cast<int>(y), m));
        double frac = std::fabs(d - std::trunc(d));
        return Combine(DaysFromCivil(y, m, day) - kEpoch, frac);
    }
    // The names d, y and w all step by one day; only ww steps by a week.
    if (kind == "d" || kind == "y" || kind == "w") {
        step = 1;
    } else if (kind == "ww") {
        step = 7;
    } else if (kind == "h") {
        step = 1.0 / 24;
    } else if (kind == "n") {
        step = 1.0 / 1440;
    } else if (kind == "s") {
        step = 1.0 / 86400;
    } else {
        RaiseError(kInvalidCall);
    }
    return FromLinear(ToLinear(d) + n * step);
}

long DateDiffDays(Date a, Date b) {
    // Compares day numbers, not elapsed time, so 23:59 to 00:01 the next day counts as 1.
    return static_cast<long>(std::floor(ToLinear(b)) - std::floor(ToLinear(a)));
}

Date CDate(std::string_view text) {
    Date out = 0;
    if (!TryCDate(text, out)) RaiseError(kTypeMismatch);
    return out;
}

bool IsDate(std::string_view text) {
    Date ignored = 0;
    return TryCDate(text, ignored);
}

Date DateValue(std::string_view text) { return std::trunc(CDate(text)); }

}  // namespace basic
