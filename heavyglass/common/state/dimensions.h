// Dimension texts of module SharedControls in the heavy-glass programs:
// typed lengths to inches, inches to "28 7/16" (or "711mm" with the metric
// output switch), the entry normaliser with the door-deduct marker "w", and
// the rounding up to the sixteenth, the inch and the even inch. Lites, parts,
// dialogs and cut-sheet pages use them. The running program's profile names
// its rules (FractionRules): the sixteenth grid writes zero and normalises
// entries its own way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "heavyglass/common/profile/fraction_rules.h"

namespace forms {
class Control;
}

namespace heavyglass::SharedControls {

// Inches of a dimension text: "28 7/16", "7/16", "28", "28.5", with the
// metric switch "711mm" (whole inches). A fraction that is no sixteenth adds
// nothing; a whole part of four digits or more reads as 0. A whole part that
// is no number raises RuntimeError 13.
double ParseFraction(std::string_view text);

// The text of a length: "28 7/16", "1/2", "-2 1/2", "" for 0 (on the grid "0");
// with the metric switch whole millimetres ("711mm"), empty at or below 0
// unless the profile keeps the sign ("-25mm").
// A text that is no number comes back as it stands.
std::string FormatFraction(double value);
std::string FormatFraction(std::string_view value);

// Rewrites the trimmed entry as decimal inches: "28 7/16", "3/4", "28-7"
// (sixteenths after the dash), "711mm"; "28w" adds the door deduct (or the
// profile's fixed amount). A text
// that cannot be read shows "<number>  <description>", sets the unit's
// EntryError and keeps its trimmed text. Never raises.
void CheckFraction(std::string& entry);
void CheckFraction(forms::Control& box);

// The next sixteenth at or above the value taken to four decimals; with
// `showMessage` a change is told in a message box. 0 for a text that is no
// number.
double RoundUpTo16th(double value, bool showMessage = false);
// A size text's value on the sixteenth; none for a text that is no number, a
// negative one, or one past what the sixteenths can hold.
std::optional<double> SizeOnSixteenth(const std::string& text);
// Accepts a size entry when it is left: CheckFraction, then rounded up to the
// sixteenth as a plain decimal. A text that is no size (SizeOnSixteenth) is
// refused with `message` (title "Error") alone, no failure of CheckFraction
// shown before it, set to `resetText`, and takes the focus back.
bool AcceptSixteenth(forms::Control& box, const std::string& message, const std::string& resetText);
double RoundUpTo16th(std::string_view value, bool showMessage = false);
// Whole inches at or above the sixteenth; 0 on any error.
int RoundUpToInch(double value);
// Even whole inches: 29 -> 30, 28.2 -> 30, 27.9 -> 28, 28 -> 28; 0 on any error.
int RoundUpEven(double value);

// "3-8" -> "3.5" (whole, dash, sixteenths); the text is trimmed in place.
// The caller makes sure the text holds a dash.
std::string ParseDashSixteenths(std::string& text);

}  // namespace heavyglass::SharedControls
