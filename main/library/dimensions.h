// Lengths of module SharedControls: every length the configuration forms
// and the library handle is inches held as a double. These helpers read the
// texts a dealer types (36 1/2, 36-8, 73/2, 36.5, 927mm), take them up to
// the next sixteenth, show them again as whole inches and a reduced
// sixteenths fraction (or whole millimetres with the metric output switch),
// and round glass and cut sizes up to whole or even inches. They depend only
// on their arguments and the unit state's MetricOutput.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {
class Control;
}

namespace hubara::SharedControls {

// The reduced sixteenths fraction text (" 1/16" .. " 15/16", with its
// leading blank) of a fraction of an inch; empty for any other value.
std::string SixteenthsText(double fraction);

// Decimal inches of a typed length. Empty text is 0; a leading "-" makes it
// negative; with MetricOutput on, a text holding "mm" is whole inches of
// the millimetres; a text with "." is a decimal; otherwise up to three
// whole-inch digits and a sixteenths fraction ("36 1/2", "13/16"), where an
// unknown fraction counts 0. A text that fits none of these raises
// RuntimeError 13.
double ParseDimension(std::string_view text);
// The same, with 0 for a text that fits no form (a caption such as "N").
double ParseDimensionOrZero(std::string_view text);

// The text of a length: "36 1/2", "1/2", "-1 1/4"; with MetricOutput on
// whole millimetres ("927mm"), empty for zero or less. Zero with metric off
// gives "0"; a text that is no number is returned as it stands.
std::string FormatDimension(double value);
std::string FormatDimension(std::string_view value);

// Replaces the trimmed text with decimal inches where it can: "36 1/2",
// "3/4", "36-8" (sixteenths after the hyphen) and "927mm" exactly, a plain
// number taken up to the next sixteenth. A text that fails to convert
// ("-5", "36-1/2", "1/0", "1e308") shows the error's number and description
// and stays trimmed; any other text is left as it is.
void NormalizeDimension(std::string& value);
// The same on the Text of an entry box or combo box.
void NormalizeDimension(forms::Control& box);
// NormalizeDimension for an entry whose own check refuses what is no length
// with its own message: a text that fails to convert stays trimmed and
// nothing is shown, so the dealer sees that refusal alone.
void NormalizeEntry(forms::Control& box);

// The next multiple of 1/16 at or above the value (a value less than
// 1/20000 below a sixteenth counts as that sixteenth). With `announce` a
// changed value is told in a message box. The text form first replaces a
// text holding "/" with its ParseDimension; a text that is then no number
// raises RuntimeError 13; a value beyond what the rounding holds (not a
// number, or of 10^14 inches and more) raises 6 "Overflow". Neither form
// stores the result.
double RoundUpToSixteenth(double value, bool announce = false);
double RoundUpToSixteenth(std::string& value, bool announce = false);

// The longest length an entry box takes, in inches: the sixteenth rounding
// of the system's own arithmetic holds ten-thousandths of an inch in a Long.
inline constexpr double kLongestEntry = 214748;

// The length a dealer typed into an entry box, once normalised: a number
// no longer than kLongestEntry either way (not negative unless
// `negativeAllowed`), taken up to the next sixteenth. Nothing for any other
// text, 1e308 or ten thousand digits included.
std::optional<double> EntryLength(const std::string& text, bool negativeAllowed);

// Whole inches at or above the sixteenth (towards zero for negatives),
// stored in `value` too; with `announce` a change is told.
int RoundUpToInch(double& value, bool announce = false);

// Even whole inches at or above the value, stored in `value` too: the
// billing size of a glass (36 -> 36, 36.0625 -> 38, 37 -> 38).
int32_t RoundUpToEvenInch(double& value);

// Whole millimetres of inches, as text.
std::string InchesToMm(double inches);
// Inches with an inch mark, or whole millimetres with MetricOutput on.
std::string InchText(double inches);
// Feet with a foot mark, or metres to one decimal with MetricOutput on.
std::string FeetText(double feet);
// Whole inches followed by two-digit sixteenths: 36.5 -> "3608", 0.75 -> "12".
std::string FormatSixteenths(double inches);

// a / b x c rounded to four decimals.
double ScaleValue(double a, double b, double c);
// The number of a numeric text, else 0.
double ToNumber(std::string_view text);
// A check limit in inches as the live checks compare it. The values they
// compare are inches in both modes, so the limit stays in inches too.
double MetricLimit(double limit);
// The rise of an out-of-level value a for the glass lites (callers pass
// 1.5 as b): whole inches of (a - c) x tan(sec(b / a) degrees); 0 when a is 0.
float SlopeRise(double a, double b, double c);

}  // namespace hubara::SharedControls
