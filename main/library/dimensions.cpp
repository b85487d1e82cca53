// Lengths of module SharedControls: see dimensions.h.
#include "main/library/dimensions.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/control.h"
#include "platform/forms/host.h"

namespace hubara::SharedControls {

namespace {

using basic::InStr;
using basic::Left;
using basic::Len;
using basic::Mid;
using basic::Str;
using basic::Trim;

// Every fraction text begins with a blank, so " 1/16" never matches the
// end of "36 11/16".
const std::array<std::pair<double, const char*>, 15> kSixteenths = {{
    {0.0625, " 1/16"},
    {0.125, " 1/8"},
    {0.1875, " 3/16"},
    {0.25, " 1/4"},
    {0.3125, " 5/16"},
    {0.375, " 3/8"},
    {0.4375, " 7/16"},
    {0.5, " 1/2"},
    {0.5625, " 9/16"},
    {0.625, " 5/8"},
    {0.6875, " 11/16"},
    {0.75, " 3/4"},
    {0.8125, " 13/16"},
    {0.875, " 7/8"},
    {0.9375, " 15/16"},
}};

bool Contains(std::string_view text, std::string_view part) { return InStr(text, part) > 0; }

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The sixteenths fraction of "36 1/2"-style text; 0 when none matches.
double FractionAtEnd(std::string_view text) {
    for (const auto& [value, fraction] : kSixteenths) {
        if (EndsWith(text, fraction)) return value;
    }
    return 0;
}

bool Metric() { return Unit().MetricOutput; }

// The magnitude written with four decimals, split into its whole part and
// its fraction (the last four digits / 10000).
std::pair<double, double> SplitFourDecimals(double magnitude) {
    // Whole sixteenths, as most dimensions are, have at most four decimals
    // and far fewer than the fifteen digits the formatting keeps: the
    // fraction is the exact one, written or not.
    if (magnitude >= 0 && magnitude < 1e10 && std::floor(magnitude * 16) == magnitude * 16) {
        const double whole = std::floor(magnitude);
        return {whole, magnitude - whole};
    }
    std::string four = basic::Format(magnitude, "0.0000");
    double fraction = basic::CDbl(basic::Right(four, 4)) / 10000;
    return {magnitude - fraction, fraction};
}

std::string FormatInches(double value) {
    std::string sign = value < 0 ? "-" : "";
    auto [whole, fraction] = SplitFourDecimals(std::fabs(value));
    std::string text = SixteenthsText(fraction);
    if (whole >= 1) text = Str(whole) + text;
    return sign + Trim(text);
}

std::string FormatMillimetres(double value) {
    double mm = basic::Round(basic::CDbl(basic::Format(value, "0.00")) * 25.4);
    return mm > 0 ? Str(mm) + "mm" : std::string();
}

std::string FormatNumber(double value, const std::string& ownText) {
    if (Metric()) return FormatMillimetres(value);
    if (value != 0) return FormatInches(value);
    return ownText;
}

// Decimal inches of the mixed, fraction, sixteenths and millimetre forms;
// a plain number taken up to the sixteenth. Nothing for any other text.
// Conversion failures raise.
std::optional<double> NormalizedValue(const std::string& text) {
    long slash = InStr(text, "/");
    long space = InStr(text, " ");
    if (slash > 0 && space > 0) {
        // A leading "-" belongs to the whole number: -1 1/4 is -1.25.
        double whole = basic::CInt(Left(text, space));
        double numerator = basic::CInt(Mid(text, space, slash - space));
        double denominator = basic::CInt(Mid(text, slash + 1));
        if (denominator == 0) throw basic::RuntimeError(11, "Division by zero");
        // "12 17/16" is no mixed number: the box refuses it as it stands.
        if (numerator < 0 || numerator >= denominator) return std::nullopt;
        double fraction = numerator / denominator;
        return Left(text, 1) == "-" ? whole - fraction : whole + fraction;
    }
    if (slash > 0) {
        double numerator = basic::CInt(Left(text, slash - 1));
        double denominator = basic::CInt(Mid(text, slash + 1));
        if (denominator == 0) throw basic::RuntimeError(11, "Division by zero");
        return numerator / denominator;
    }
    long hyphen = InStr(text, "-");
    if (hyphen > 0) {
        return basic::CInt(Left(text, hyphen - 1)) + basic::CInt(Mid(text, hyphen + 1)) / 16.0;
    }
    long mm = InStr(text, "mm");
    if (mm > 0) return basic::CDbl(Left(text, mm - 1)) / 25.4;
    if (basic::DecimalValue(text)) return RoundUpToSixteenth(basic::CDbl(text));
    return std::nullopt;
}

// The number of a text, nothing when it is none.
std::optional<double> NumberOf(std::string_view text) {
    if (!basic::IsNumeric(text)) return std::nullopt;
    return basic::CDbl(text);
}

// ParseDimension's reading; nothing for a text that fits none of its forms.
std::optional<double> ParsedInches(std::string_view input) {
    std::string text = Trim(input);
    if (text.empty()) return 0.0;
    double sign = 1;
    if (Left(text, 1) == "-") {
        sign = -1;
        text = Trim(Mid(text, 2));
        if (text.empty()) return 0.0;
    }
    if (Metric() && Contains(text, "mm")) {
        auto mm = NumberOf(Left(text, Len(text) - 2));
        if (!mm) return std::nullopt;
        return sign * basic::Round(*mm / 25.4);
    }
    if (Contains(text, ".")) {
        auto decimal = NumberOf(text);
        if (!decimal) return std::nullopt;
        return sign * *decimal;
    }
    // Up to three whole-inch digits in front of a fraction: the blank put in
    // front lets the scan below find where the whole inches end.
    std::string whole = text;
    if (Len(text) > 3 || Contains(text, "/")) {
        whole = "0";
        text = " " + text;
    }
    if (Len(text) <= 3) whole = text;
    for (long i = 2; i <= 5; ++i) {
        if (Mid(text, i, 1) == " ") whole = Left(text, i - 1);
    }
    auto inches = NumberOf(whole);
    if (!inches) return std::nullopt;
    return sign * (*inches + FractionAtEnd(text));
}

}  // namespace

std::string SixteenthsText(double fraction) {
    for (const auto& [value, text] : kSixteenths) {
        if (value == fraction) return text;
    }
    return {};
}

double ParseDimension(std::string_view text) {
    if (auto inches = ParsedInches(text)) return *inches;
    basic::RaiseError(basic::kTypeMismatch);
}

double ParseDimensionOrZero(std::string_view text) { return ParsedInches(text).value_or(0); }

// The number's own text only where it is shown: most values are written as
// inches, and writing the number first costs a formatting of its own.
std::string FormatDimension(double value) {
    if (!Metric() && value == 0) return Str(value);
    return FormatNumber(value, std::string());
}

std::string FormatDimension(std::string_view value) {
    if (!basic::IsNumeric(value)) return std::string(value);
    return FormatNumber(basic::CDbl(value), std::string(value));
}

namespace {

// The failure's number and description, or "" when the text converted or
// is left as it is.
std::string Normalized(std::string& value) {
    value = Trim(value);
    try {
        if (auto inches = NormalizedValue(value)) value = Str(*inches);
    } catch (const basic::RuntimeError& e) {
        return std::to_string(e.Number()) + "  " + e.Description();
    }
    return {};
}

void NormalizeBox(forms::Control& box, bool tell) {
    std::string text = box.Get("Text").value_or(std::string());
    const std::string before = text;
    const std::string failure = Normalized(text);
    if (tell && !failure.empty()) forms::MsgBox(failure);
    if (text != before) box.Set("Text", text);
}

}  // namespace

void NormalizeDimension(std::string& value) {
    if (const std::string failure = Normalized(value); !failure.empty()) forms::MsgBox(failure);
}

void NormalizeDimension(forms::Control& box) { NormalizeBox(box, true); }

void NormalizeEntry(forms::Control& box) { NormalizeBox(box, false); }

double RoundUpToSixteenth(double value, bool announce) {
    // Beyond this the ten-thousandths no longer fit the count below.
    if (!(std::fabs(value) < 1e14)) basic::RaiseError(basic::kOverflow);
    auto n = static_cast<int64_t>(basic::Round(value * 10000));
    while (n % 625 != 0) ++n;
    double result = static_cast<double>(n) / 10000;
    if (announce && result != value) {
        forms::MsgBox(Str(value) + " is being rounded to the nearest 16th - " + Str(result));
    }
    return result;
}

double RoundUpToSixteenth(std::string& value, bool announce) {
    if (Contains(value, "/")) value = Str(ParseDimension(value));
    return RoundUpToSixteenth(basic::CDbl(value), announce);
}

std::optional<double> EntryLength(const std::string& text, bool negativeAllowed) {
    // Neither "&H1E" nor more digits than a number holds is a length.
    const std::optional<double> number = basic::DecimalValue(text);
    if (!number) return std::nullopt;
    const double value = *number;
    if (!(std::fabs(value) <= kLongestEntry) || (value < 0 && !negativeAllowed))
        return std::nullopt;
    return RoundUpToSixteenth(value);
}

int RoundUpToInch(double& value, bool announce) {
    double passedIn = value;
    value = RoundUpToSixteenth(value);
    while (value != std::floor(value)) value += 0.0625;
    if (announce && value != passedIn) {
        forms::MsgBox(Str(passedIn) + " is being rounded up to - " + Str(value));
    }
    return basic::CInt(value);
}

int32_t RoundUpToEvenInch(double& value) {
    value = RoundUpToSixteenth(value);
    if (value != std::floor(value)) value = std::floor(value) + 1;
    while (std::fmod(value, 2) != 0) value += 1;
    // A Long, not an Integer: an entry as long as kLongestEntry reaches the
    // findings that name its limit rather than overflowing here.
    return basic::CLng(value);
}

std::string InchesToMm(double inches) { return Str(basic::Round(inches * 25.4)); }

std::string InchText(double inches) {
    if (Metric()) return InchesToMm(inches) + "mm";
    return Str(inches) + "\"";
}

std::string FeetText(double feet) {
    if (Metric()) return Str(basic::Round(feet * 0.3048, 1)) + "m";
    return Str(feet) + "'";
}

std::string FormatSixteenths(double inches) {
    auto [whole, fraction] = SplitFourDecimals(inches);
    std::string digits = basic::Format(fraction * 16, "00");
    return whole >= 1 ? Str(whole) + digits : digits;
}

double ScaleValue(double a, double b, double c) { return basic::Round(a / b * c, 4); }

double ToNumber(std::string_view text) { return basic::IsNumeric(text) ? basic::CDbl(text) : 0; }

double MetricLimit(double limit) { return limit; }

float SlopeRise(double a, double b, double c) {
    if (a == 0) return 0;
    float r = static_cast<float>(b / a);
    double s = 1 / std::cos(static_cast<double>(r));
    double t = std::tan(s * 3.14159265358979 / 180);
    double rise = (a - c) * t;
    return static_cast<float>(RoundUpToInch(rise));
}

}  // namespace hubara::SharedControls
