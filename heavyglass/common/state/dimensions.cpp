#include "heavyglass/common/state/dimensions.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/control.h"
#include "platform/forms/host.h"

namespace heavyglass::SharedControls {

namespace {

using basic::CDbl;
using basic::InStr;
using basic::Left;
using basic::Mid;

FractionRules Rules() {
    const Program* program = Start().Program;
    return program ? program->Fractions : FractionRules::Standard;
}

const Program& Profile() {
    const Program* program = Start().Program;
    return program ? *program : kSwingara;
}

// Fifteen sixteenths in lowest terms, each with its blank in front.
constexpr std::array<const char*, 15> kFractions = {" 1/16",  " 1/8",  " 3/16",  " 1/4",  " 5/16",
                                                    " 3/8",   " 7/16", " 1/2",   " 9/16", " 5/8",
                                                    " 11/16", " 3/4",  " 13/16", " 7/8",  " 15/16"};

bool Metric() { return SharedVariables::Unit().MetricOutput; }

double FractionEnding(std::string_view text) {
    for (size_t i = 0; i < kFractions.size(); ++i) {
        std::string_view f = kFractions[i];
        if (text.size() >= f.size() && text.substr(text.size() - f.size()) == f)
            return static_cast<double>(i + 1) / 16;
    }
    return 0;
}

// The vocabulary text of a four-decimal fraction; the four decimals for a
// fraction off the sixteenth grid.
std::string FractionText(int tenThousandths) {
    if (tenThousandths == 0) return "";
    if (tenThousandths % 625 == 0) return kFractions[tenThousandths / 625 - 1];
    return basic::Format(tenThousandths / 10000.0, ".0000");
}

std::string FormatNumber(double value) {
    const bool grid = Rules() == FractionRules::SixteenthGrid;
    if (grid && value == 0) return "0";
    if (Metric()) {
        const bool sign = value < 0 && Profile().MetricNegatives;
        double mm = basic::Round(sign ? -value : value, 2) * 25.4;
        return mm > 0 ? (sign ? "-" : "") + basic::Str(basic::Round(mm)) + "mm" : "";
    }
    // The grid brings a value with more than four decimals onto it first.
    if (grid && basic::Round(value, 4) != value) value = RoundUpTo16th(value);
    const bool negative = value < 0;
    std::string four = basic::Format(std::fabs(value), "0.0000");
    int fraction = std::atoi(basic::Right(four, 4).c_str());
    double whole = std::fabs(value) - fraction / 10000.0;
    std::string text = FractionText(fraction);
    if (whole >= 1) text = basic::Str(std::round(whole)) + text;
    return (negative ? "-" : "") + basic::Trim(text);
}

// Whole + numerator / denominator, each part read as a 16-bit integer.
double Quotient(const std::string& numerator, const std::string& denominator) {
    int16_t d = basic::CInt(denominator);
    if (d == 0) throw basic::RuntimeError(11, "Division by zero");
    return static_cast<double>(basic::CInt(numerator)) / d;
}

// The next sixteenth at or above the value taken to four decimals; none past
// what a Long holds.
std::optional<double> UpTo16th(double value) {
    std::optional<double> result;
    basic::IgnoringErrors<basic::RuntimeError>([&] {
        long n = basic::CLng(basic::Round(value, 4) * 10000);
        while (n % 625 != 0) ++n;
        result = n / 10000.0;
    });
    return result;
}

// The entry's value as CheckFraction reads it; nothing for a plain number,
// which stays as it was typed (on the grid: rounded up to the sixteenth).
std::optional<double> ReadEntry(const std::string& entry, bool grid) {
    const long dash = InStr(entry, "-");
    const long slash = InStr(entry, "/");
    const long blank = InStr(entry, " ");
    const long mm = InStr(entry, "mm");
    if (slash > 0) {
        if (blank == 0) return Quotient(Left(entry, slash - 1), Mid(entry, slash + 1));
        const double whole = basic::CInt(Left(entry, blank - 1));
        const double fraction =
            Quotient(Mid(entry, blank + 1, slash - blank - 1), Mid(entry, slash + 1));
        // "12 17/16" is no mixed number: it stays as typed, for the entry to refuse.
        if (fraction < 0 || fraction >= 1) return std::nullopt;
        return whole + fraction;
    }
    if (dash > 0)
        return basic::CInt(Left(entry, dash - 1)) + basic::CInt(Mid(entry, dash + 1)) / 16.0;
    if (mm > 0) return CDbl(Left(entry, mm - 1)) / 25.4;
    if (grid) {
        // A word reads as 0; a number past the sixteenths stays as typed, for
        // the entry to refuse.
        std::optional<double> v;
        basic::IgnoringErrors<basic::RuntimeError>(
            [&] { v = basic::IsNumeric(entry) ? UpTo16th(CDbl(entry)) : 0.0; });
        // "&H1E" stays as typed too: it is no number a dealer means.
        if (basic::IsNumeric(entry) && !basic::DecimalValue(entry)) return std::nullopt;
        return v;
    }
    if (!basic::IsNumeric(entry)) throw basic::RuntimeError(100, "Invalid number format");
    return std::nullopt;
}

}  // namespace

double ParseFraction(std::string_view text) {
    if (text.empty()) return 0;
    std::string t = basic::Trim(text);
    if (Metric() && InStr(t, "mm") > 0)
        return basic::Round(CDbl(Left(t, basic::Len(t) - 2)) / 25.4);
    if (InStr(t, ".") > 0) return CDbl(t);
    std::string whole = t;
    if (basic::Len(t) > 3 || InStr(t, "/") > 0) {
        whole = "0";
        t = " " + t;
    }
    for (long at = 2; at <= 5; ++at)
        if (Mid(t, at, 1) == " ") whole = Left(t, at - 1);
    return CDbl(whole) + FractionEnding(t);
}

std::string FormatFraction(double value) { return FormatNumber(value); }

std::string FormatFraction(std::string_view value) {
    if (!basic::IsNumeric(value)) return std::string(value);
    return FormatNumber(CDbl(value));
}

namespace {

// CheckFraction; a failure's message only when `tell` is set.
void ReadFraction(std::string& entry, bool tell) {
    const bool grid = Rules() == FractionRules::SixteenthGrid;
    UnitState& unit = SharedVariables::Unit();
    if (!grid) unit.EntryError = false;
    entry = basic::Trim(entry);
    const long w = grid || !Profile().EntryHasWidthMark ? 0 : InStr(entry, "w");
    if (w > 0) entry = Left(entry, w - 1);
    try {
        std::optional<double> value = ReadEntry(entry, grid);
        const double mark = Profile().EntryWidthMark;
        if (w > 0) value = value.value_or(CDbl(entry)) + (mark > 0 ? mark : unit.drDeduct);
        if (value) entry = basic::Str(*value);
    } catch (const basic::RuntimeError& e) {
        if (!grid) unit.EntryError = true;
        if (tell) forms::MsgBox(std::to_string(e.Number()) + "  " + e.Description());
    }
}

}  // namespace

void CheckFraction(std::string& entry) { ReadFraction(entry, true); }

void CheckFraction(forms::Control& box) {
    std::string text = box.Get("Text").value_or("");
    CheckFraction(text);
    box.Set("Text", text);
}

bool AcceptSixteenth(forms::Control& box, const std::string& message,
                     const std::string& resetText) {
    // What cannot be read is refused below with the entry's own message alone.
    std::string text = box.Get("Text").value_or("");
    ReadFraction(text, false);
    box.Set("Text", text);
    const std::optional<double> size = SizeOnSixteenth(box.Get("Text").value_or(""));
    if (!size) {
        forms::MsgBox(message, forms::Buttons::OK, forms::Icon::Critical, "Error");
        box.Set("Text", resetText);
        box.SetFocus();
        return false;
    }
    box.Set("Text", basic::Str(*size));
    return true;
}

std::optional<double> SizeOnSixteenth(const std::string& text) {
    std::optional<double> size;
    basic::IgnoringErrors<basic::RuntimeError>([&] {
        // "&H1E" is no size, whatever number it spells.
        const std::optional<double> typed = basic::DecimalValue(text);
        if (typed && *typed >= 0) size = UpTo16th(*typed);
    });
    return size;
}

double RoundUpTo16th(double value, bool showMessage) {
    const std::optional<double> up = UpTo16th(value);
    if (!up) return 0;
    const double result = *up, old = basic::Round(value, 4);
    if (showMessage && result != old)
        forms::MsgBox(basic::Str(old) + " is being rounded to the nearest 16th - " +
                      basic::Str(result));
    return result;
}

double RoundUpTo16th(std::string_view value, bool showMessage) {
    if (!basic::IsNumeric(value)) return 0;
    return RoundUpTo16th(CDbl(value), showMessage);
}

int RoundUpToInch(double value) {
    int result = 0;
    basic::IgnoringErrors<basic::RuntimeError>([&] {
        double v = RoundUpTo16th(value);
        while (v != std::floor(v)) v += 0.0625;
        result = basic::CInt(v);
    });
    return result;
}

int RoundUpEven(double value) {
    int result = 0;
    basic::IgnoringErrors<basic::RuntimeError>([&] {
        std::string text = basic::Str(value);
        long point = InStr(text, ".");
        long n = point > 0 ? basic::CLng(CDbl(Left(text, point - 1)) + 1) : basic::CLng(value);
        while (n % 2 != 0) ++n;
        result = basic::ToInteger(n);
    });
    return result;
}

std::string ParseDashSixteenths(std::string& text) {
    text = basic::Trim(text);
    long dash = InStr(text, "-");
    return basic::Str(CDbl(Left(text, dash - 1)) + CDbl(Mid(text, dash + 1)) / 16);
}

}  // namespace heavyglass::SharedControls
