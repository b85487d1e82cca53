// Hardware part numbers of the cut sheets (module Hardware): the finish
// character that ends most part numbers, the hardware columns of a hinged
// door under "HARDWARE (QTY):", the per-line hardware of the bypass lines,
// and the towel-bar, knob and pull parts the handle writers use. Every
// column is written (and recorded) through AddHardwareLine; the form ends
// the line.
#pragma once

#include <string>

namespace hubara::Hardware {

// The finish character of a finish index; a `silverFallback` of -1 gives
// "0" for the finishes a part does not come in (Satin Silver, Brushed
// Nickel). Custom Painted counts as Silver; an unknown index gives "".
std::string FinishDigit(int finishIndex, int silverFallback = 0);

void AddHingedDoorHardware();
void AddCPullKitParts();
// The towel bar of a length in the family of the C-pull kit or bar style;
// empty when the family has no bar of that length.
std::string TowelBarPart(double length);
std::string KnobPart();
std::string TbarPullPart();
std::string PullPart();

void AddOxbHardware();
void AddHvbHardware();
void AddLqbHardware();
void AddTvbHardware();
void AddLmbHardware();

}  // namespace hubara::Hardware
