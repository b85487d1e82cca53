// Glidara's written unit description on the cut sheet's recap page: the
// walls and slot panels as every program prints them, the door line in
// between (opening, door or double doors, the extra panel, heights, the
// seats and rises of the fixed and extra panels), dams, guide, handle and
// seals, the door, roller and bar-clamp settings that are not standard,
// the clamp and channel options and the fittings placed by hand.
#pragma once

#include <string>

#include "heavyglass/roller/unit_parts.h"

namespace draw {
class Canvas;
}

namespace heavyglass::modDereVevo {

// "With F-Seal" or "Without F-Seal" by the menu.
std::string FSealText(bool fSeal);

// Prints the description from the page's current line down; the KD boxes,
// the second door height and the level caption are read from the open
// product form.
void PrintUnitDescription(draw::Canvas& page, const DoorLineValues& v);

}  // namespace heavyglass::modDereVevo
