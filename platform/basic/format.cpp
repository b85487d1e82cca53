/*
 * Writes numbers and dates as text by a pattern. A number pattern is split into sections, which
 * are parsed into tokens and cached per thread; Format picks a section by the sign of the value,
 * has the absolute value rounded to decimal digits, and lays those digits over the tokens, adding
 * any minus sign last. Date patterns are not cached: they are read left to right after a first
 * scan for a twelve-hour marker, because the marker also changes hours written before it.
 */
#include "platform/basic/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/basic/numbers.h"

namespace basic {

namespace {

// ---- number patterns ----

struct Token {
    enum Kind { Zero, Hash, Point, Literal } kind;
    std::string text;  // for Literal
};

// One parsed section. It holds at most one Point, and decimals equals the number of digit places
// after it, which FormatSection relies on when it indexes the fraction digits.
struct Section {
    std::vector<Token> tokens;
    bool grouping = false;
    bool percent = false;
    int decimals = 0;
};

// Splits a pattern at ";" outside quotes and escapes.
std::vector<std::string> Sections(std::string_view pattern) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && !quoted && i + 1 < pattern.size()) {
            // The backslash stays in the text, as the quotes do, because ParseSection interprets
            // them later. Taking the next character here keeps an escaped ";" from splitting and
            // an escaped quote from opening a quoted part.
            out.back() += c;
            c = pattern[++i];
        } else if (c == ';' && !quoted) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

Section ParseSection(std::string_view p) {
    Section s;
    bool seenPoint = false;
    auto literal = [&](std::string_view text) {
        if (!s.tokens.empty() && s.tokens.back().kind == Token::Literal) {
            s.tokens.back().text += text;
        } else {
            s.tokens.push_back({Token::Literal, std::string(text)});
        }
    };
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '0' || c == '#') {
            s.tokens.push_back({c == '0' ? Token::Zero : Token::Hash, {}});
            if (seenPoint) ++s.decimals;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            s.tokens.push_back({Token::Point, {}});
        } else if (c == ',' && !seenPoint) {
            // The comma leaves no token, so "#,##0" has just four places. After the point a comma
            // is a literal.
            s.grouping = true;
        } else if (c == '%') {
            s.percent = true;
            literal("%");
        } else if (c == '\\' && i + 1 < p.size()) {
            literal(p.substr(++i, 1));
        } else if (c == '"') {
            size_t end = p.find('"', i + 1);
            // An unclosed quote takes the rest of the section as its text.
            if (end == std::string_view::npos) end = p.size();
            literal(p.substr(i + 1, end - i - 1));
            i = end;
        } else {
            literal(p.substr(i, 1));
        }
    }
    return s;
}

// Decimal digits of |value| rounded half away from zero to `decimals`
// places, from its 15-significant-digit text: the integer digits (no
// leading zeros, empty below 1) and exactly `decimals` fraction digits.
void Digits(double value, int decimals, std::string& whole, std::string& frac) {
    whole.clear();
    frac.assign(decimals, '0');
    value = std::fabs(value);
    if (value == 0 || !std::isfinite(value)) return;
    // "d.dddddddddddddde+XX", as printf's "%.14e" writes it (correctly
    // rounded, ties to even) without its locale and stream machinery.
    char buf[40];
    // The offsets below rest on this fixed layout: first digit at 0, fourteen more from 2, signed
    // exponent at 17. to_chars writes no terminator, and atoi needs one.
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    *end.ptr = '\0';
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    int exp = std::atoi(buf + 17);
    int pointAt = exp + 1;  // digits before the decimal point
    // Lay the digits on a line with `pointAt` integer places.
    std::string line;
    // Below 1 the zeros after the point are written out: 0.05 has exponent -2, so pointAt is -1
    // and the line becomes "05000..." with no integer places.
    if (pointAt <= 0) {
        line.assign(-pointAt, '0');
        line += digits;
        pointAt = 0;
    } else {
        line = digits;
        if (static_cast<int>(line.size()) < pointAt) line.append(pointAt - line.size(), '0');
    }
    int keep = pointAt + decimals;
    if (static_cast<int>(line.size()) < keep) line.append(keep - line.size(), '0');
    // Only the first dropped digit decides. 2.675 to two places gives the line "2675000...", keep
    // is 3 and line[3] is '5', so "267" goes up to "268".
    bool up = static_cast<int>(line.size()) > keep && line[keep] >= '5';
    line.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && line[i] == '9') line[i--] = '0';
        if (i >= 0) {
            ++line[i];
        } else {
            // The carry ran through all the kept digits, so the number gains an integer place:
            // 9.995 to two places goes from "999" to "000" to "1000" and ends as "10" and "00".
            line.insert(line.begin(), '1');
            ++pointAt;
        }
    }
    whole = line.substr(0, pointAt);
    frac = line.substr(pointAt);
    size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? std::string() : whole.substr(nz);
}

// Writes the absolute value; the caller adds any minus sign. Digits are matched to places outward
// from the decimal point, so a literal between places stays between digits: 5551234 under
// "000-0000" is "555-1234".
std::string FormatSection(double value, const Section& s) {
    if (s.percent) value *= 100;
    std::string whole, frac;
    Digits(value, s.decimals, whole, frac);

    size_t point = s.tokens.size();
    for (size_t i = 0; i < s.tokens.size(); ++i) {
        if (s.tokens[i].kind == Token::Point) {
            point = i;
            break;
        }
    }
    auto isPlace = [&](size_t i) { return s.tokens[i].kind != Token::Literal; };
    // Integer places; those from the first "0" on are always shown.
    int places = 0, forced = 0;
    bool seenZero = false;
    for (size_t i = 0; i < point; ++i) {
        if (!isPlace(i)) continue;
        ++places;
        seenZero = seenZero || s.tokens[i].kind == Token::Zero;
        // A "#" to the right of a "0" is forced as well: "#,##0" has four places and one forced,
        // "0#" has two of both.
        if (seenZero) ++forced;
    }
    std::string t = whole;
    if (static_cast<int>(t.size()) < forced) t.insert(0, forced - t.size(), '0');
    const int len = static_cast<int>(t.size());

    std::string out;
    auto emit = [&](int from, int to) {  // t[from, to) with thousands commas
        for (int k = std::max(from, 0); k < to; ++k) {
            if (s.grouping && k > 0 && (len - k) % 3 == 0) out += ',';
            out += t[k];
        }
    };
    // Digits fill the integer places from the right; the leftmost place
    // takes all digits left over.
    int place = 0;
    for (size_t i = 0; i < point; ++i) {
        if (!isPlace(i)) {
            out += s.tokens[i].text;
            continue;
        }
        // Index into t for this place, counted from the right end and negative where the number
        // has fewer digits than places. For 1234567 under "#,##0" the first place gets 3 and
        // writes t[0] to t[3]; the other three write one digit each.
        int idx = len - (places - place);
        if (place == 0) {
            emit(0, idx + 1);
        } else if (idx >= 0) {
            emit(idx, idx + 1);
        }
        ++place;
    }
    if (places == 0) emit(0, len);  // ".00" still shows whole digits
    if (point == s.tokens.size()) return out;
    out += '.';

    // Fraction places left to right; trailing "#" places drop their zeros.
    std::vector<size_t> fracPlaces;
    for (size_t i = point + 1; i < s.tokens.size(); ++i) {
        if (isPlace(i)) fracPlaces.push_back(i);
    }
    // Zeros are dropped back to the last nonzero digit or the last "0" place: "0.0##" of 2.5 has
    // frac "500" and keeps one digit. The point itself stays, so "0.##" of 2 gives "2.".
    int keep = s.decimals;
    while (keep > 0 && s.tokens[fracPlaces[keep - 1]].kind == Token::Hash &&
           frac[keep - 1] == '0') {
        --keep;
    }
    int fi = 0;
    for (size_t i = point + 1; i < s.tokens.size(); ++i) {
        if (!isPlace(i)) {
            out += s.tokens[i].text;
        } else {
            if (fi < keep) out += frac[fi];
            ++fi;
        }
    }
    return out;
}

// Works on digits already rounded, so it tells whether the number shows as zero, not whether it is
// zero. An empty string counts as zeros.
bool AllZero(const std::string& whole, const std::string& frac) {
    return whole.find_first_not_of('0') == std::string::npos &&
           frac.find_first_not_of('0') == std::string::npos;
}

// ---- dates ----

const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
// FormatDate indexes this by Weekday(d) - 1, so 1 has to mean Sunday. Short names are the first
// three letters, as with the months.
const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};

std::string Two(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// A year below 1000 keeps its leading zeros: the date reader takes a year
// of two or four digits only.
std::string Four(int year) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", year);
    return buf;
}

// Folds the case of ASCII letters only. The position must not exceed s.size(), because the
// subtraction is unsigned.
bool StartsNoCase(std::string_view s, size_t at, std::string_view what) {
    if (s.size() - at < what.size()) return false;
    for (size_t i = 0; i < what.size(); ++i) {
        char a = s[at + i], b = what[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a + 32);
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b + 32);
        if (a != b) return false;
    }
    return true;
}

size_t RunLength(std::string_view s, size_t at) {
    char c = s[at] | 0x20;
    size_t n = 0;
    while (at + n < s.size() && (s[at + n] | 0x20) == c) ++n;
    return n;
}

std::string TwelveHour(Date d) {
    int h = Hour(d) % 12;
    return std::to_string(h == 0 ? 12 : h) + ":" + Two(Minute(d)) + ":" + Two(Second(d)) +
           (Hour(d) < 12 ? " AM" : " PM");
}

// A pattern's sections, parsed once a thread: prices and sizes are formatted
// many times over with a handful of patterns.
struct ParsedPattern {
    std::vector<Section> sections;
    std::vector<bool> empty;
};

// The reference holds until a later call on the same thread clears the cache, so a caller must
// finish with one pattern before asking for another. Growth of the map alone does not move its
// entries.
const ParsedPattern& Parsed(std::string_view pattern) {
    thread_local std::unordered_map<std::string, ParsedPattern> cache;
    auto found = cache.find(std::string(pattern));
    if (found != cache.end()) return found->second;
    if (cache.size() >= 256) cache.clear();  // patterns built from data stay few
    ParsedPattern parsed;
    for (const std::string& section : Sections(pattern)) {
        parsed.sections.push_back(ParseSection(section));
        parsed.empty.push_back(section.empty());
    }
    return cache.emplace(std::string(pattern), std::move(parsed)).first->second;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
    if (pattern.empty()) return Str(value);
    const ParsedPattern& sections = Parsed(pattern);
    const Section* chosen = &sections.sections[0];
    bool minus = value < 0;
    // An empty negative section falls back to the first one with a minus sign, so "0.00;;" of -2
    // gives "-2.00".
    if (value < 0 && sections.sections.size() > 1 && !sections.empty[1]) {
        chosen = &sections.sections[1];
        minus = false;  // the negative section writes its own sign
    } else if (value == 0 && sections.sections.size() > 2 && !sections.empty[2]) {
        chosen = &sections.sections[2];
    }
    const Section& s = *chosen;
    std::string out = FormatSection(value, s);
    if (minus) {
        std::string whole, frac;
        // Repeats the scaling and rounding of FormatSection so that the sign agrees with the
        // digits shown: -0.006 under "0%" is "-1%", while -0.001 under "0.00" is "0.00".
        Digits(s.percent ? value * 100 : value, s.decimals, whole, frac);
        if (!AllZero(whole, frac)) out.insert(0, "-");
    }
    return out;
}

std::string FormatDate(Date d, std::string_view p) {
    std::string out;
    bool twelve = false;
    for (size_t i = 0; i < p.size(); ++i) {
        if (StartsNoCase(p, i, "am/pm") || StartsNoCase(p, i, "a/p")) twelve = true;
    }
    bool afterHour = false;  // an "m" after an hour is minutes
    for (size_t i = 0; i < p.size();) {
        char c = p[i];
        char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        // Tested before the single letters, since the "m" of the marker would otherwise be read as
        // a month or minute.
        if (StartsNoCase(p, i, "am/pm")) {
            bool am = Hour(d) < 12;
            bool upper = p[i] == 'A' || p[i] == 'P';
            out += upper ? (am ? "AM" : "PM") : (am ? "am" : "pm");
            i += 5;
            continue;
        }
        if (StartsNoCase(p, i, "a/p")) {
            bool am = Hour(d) < 12;
            bool upper = p[i] == 'A' || p[i] == 'P';
            out += upper ? (am ? "A" : "P") : (am ? "a" : "p");
            i += 3;
            continue;
        }
        if (c == '\\' && i + 1 < p.size()) {
            out += p[i + 1];
            i += 2;
            continue;
        }
        if (c == '"') {
            size_t end = p.find('"', i + 1);
            if (end == std::string_view::npos) end = p.size();
            out.append(p.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // Literals leave afterHour alone, so the ":" in "h:mm" does not part the minutes from
        // their hour.
        if (lower != 'd' && lower != 'm' && lower != 'y' && lower != 'h' && lower != 'n' &&
            lower != 's' && lower != 'w' && lower != 'q') {
            out += c;
            ++i;
            continue;
        }
        size_t n = RunLength(p, i);
        switch (lower) {
            case 'd':
                if (n == 1) out += std::to_string(Day(d));
                if (n == 2) out += Two(Day(d));
                if (n == 3) out += std::string(kDays[Weekday(d) - 1]).substr(0, 3);
                if (n >= 4) out += kDays[Weekday(d) - 1];
                break;
            case 'm': {
                bool beforeSecond = false;
                // Looks past separators as far as the next letter: "mm:ss" means minutes, "mm/dd"
                // a month.
                for (size_t j = i + n; j < p.size(); ++j) {
                    char x = p[j] | 0x20;
                    if (x == 's') beforeSecond = true;
                    if (x >= 'a' && x <= 'z') break;
                }
                if ((afterHour || beforeSecond) && n <= 2) {
                    out += n == 1 ? std::to_string(Minute(d)) : Two(Minute(d));
                } else {
                    if (n == 1) out += std::to_string(Month(d));
                    if (n == 2) out += Two(Month(d));
                    if (n == 3) out += std::string(kMonths[Month(d) - 1]).substr(0, 3);
                    if (n >= 4) out += kMonths[Month(d) - 1];
                }
                break;
            }
            case 'y':
                if (n == 1) {
                    // 1 January is day 1, and the cast drops the time of day: noon on 1 February
                    // is 31.5 + 1 and gives 32.
                    out += std::to_string(
                        static_cast<int>(d - DateSerial(Year(d), 1, 1) + 1));  // day of the year
                } else if (n <= 3) {
                    out += Two(Year(d) % 100);
                } else {
                    out += Four(Year(d));
                }
                break;
            case 'h': {
                int h = Hour(d);
                if (twelve) h = h % 12 == 0 ? 12 : h % 12;
                out += n == 1 ? std::to_string(h) : Two(h);
                break;
            }
            case 'n':
                out += n == 1 ? std::to_string(Minute(d)) : Two(Minute(d));
                break;
            case 's':
                out += n == 1 ? std::to_string(Second(d)) : Two(Second(d));
                break;
            case 'w':
                out += std::to_string(Weekday(d));
                break;
            case 'q':
                // Integer division groups the months by three: May gives 4 / 3 + 1 = 2.
                out += std::to_string((Month(d) - 1) / 3 + 1);
                break;
        }
        // Updated after each letter code, so just the code that follows the hour is taken as
        // minutes: in "hh:mm mm" the second "mm" is a month.
        afterHour = lower == 'h';
        i += n;
    }
    return out;
}

std::string DateStr(Date d) {
    double whole = std::trunc(d);
    bool hasTime = d != whole;
    std::string date =
        std::to_string(Month(d)) + "/" + std::to_string(Day(d)) + "/" + Four(Year(d));
    // A day part of 0 counts as a time alone, so the value 0 gives "12:00:00 AM" without a date.
    if (whole == 0) return TwelveHour(d);
    return hasTime ? date + " " + TwelveHour(d) : date;
}

}  // namespace basic
