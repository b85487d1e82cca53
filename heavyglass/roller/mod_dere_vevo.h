// Glidara's product module (modDereVevo): the finishes, the reset of a new
// unit, and the helpers of the roller door the form, the start form and
// the rules share: kind tests of the door line, handle families, the
// towel bar and pull height of a handle, and the standard-value tests of
// the door, roller and bar-clamp settings.
#pragma once

#include <string>

namespace forms {
class TextBox;
}

namespace heavyglass::modDereVevo {

inline constexpr const char* kColorNames[] = {"Polished Stainless", "Brushed Stainless",
                                              "Oil-Rubbed Bronze"};
inline constexpr int kColorCodes[] = {0, 9, 8};

// The unit state of a new configuration; the thickness, the customer, the
// order factor and the dealer's defaults stay.
void ResetUnit();

// The finish list position a unit file names: a number as it stands, or a
// finish by its name or the name older files gave it; -1 for none.
int ColorIndexFromText(const std::string& text);

// A size box left: on the sixteenth; else its message, `reset` and the
// focus back. Glidara's fractions read a word as 0 without a word, so a
// size box refuses a text with no digits or with other signs too, unless
// it is written as a fraction, which CheckFraction judges first.
bool AcceptSize(forms::TextBox& box, const std::string& message, const std::string& reset);

// The value of a numeric text, else 0.
double ToNumber(const std::string& text);

// Kind texts of the slots and the door line.
bool IsReturn(const std::string& kind);
bool IsLevel(const std::string& kind);
bool IsButtress(const std::string& kind);
// "Nch", or the notched door-line panels "FixedN" and "ExtraN".
bool IsNotchedPanel(const std::string& kind);
// "Dbl", or a notched door-line panel with a second seat.
bool IsDoubleNotched(const std::string& kind, double fixedSeat2, double extraSeat2);

// Handle families by the handle code.
bool IsPlainHandle(int code);
bool IsDeluxeHandle(int code);
bool IsLadderHandle(int code);
// Handle codes 33 to 38 have their pull on one face only.
bool IsSingleSidedHandle(int code);

// The towel-bar span of the unit: tbSpan when set (to the whole inch),
// else the handle's standard bar, which becomes tbSpan. 0: no towel bar.
float TowelBarSpan();
// The handle's default height above the door's bottom: 37 on doors of 65
// and taller, else half the door up to even, less 3 for spans up to 8,
// else less half the span.
double DefaultPullRise(double doorHeight, double pullSpan);

// The handle's allowance in from the strike edge: cpEdge for a pull that
// stands in from it, 0 without a handle and for the towel bars and the
// finger and single-sided pulls.
double HandleEdgeOffset(int code, double cpEdge);

// The standard tests of the door (bottom gap and lap), the rail and
// rollers, and the bar clamps; a non-standard result is told unless quiet.
bool CheckDoorDeducts(bool quiet);
bool CheckRollerLocations(bool quiet);
bool CheckBarClampLocations(bool quiet);
bool IsNonStandardRailDrop();

// The settings against their standard values.
bool IsNonStandardDoorLap();
bool IsNonStandardBottomGap();
bool IsNonStandardClampEdge();
bool IsNonStandardClampSpan();
bool IsNonStandardNotchHole();
bool IsNonStandardNotchSpan();
bool IsNonStandardNotchEdge();

}  // namespace heavyglass::modDereVevo
