// The door handle of the options dialog: the 36 items of the handle list
// with their codes and default placements, the handle families that decide
// the towel-bar sizes of the panels, the default pull rise, the towel-bar
// span of the unit, and where a towel bar alone goes (frmTbLocation,
// door_dialogs.h).
#pragma once

#include <optional>
#include <string>

namespace heavyglass {

enum class HandlePlacement {
    None,
    Customer,
    Knob,
    Pull6,
    Pull8,
    CPull18,
    CPull24,
    Combo6,
    Combo8,
    TowelBar
};

struct HandleItem {
    const char* Text;
    int Code;
    HandlePlacement Placement;
};
inline constexpr int kHandleItemCount = 36;
const HandleItem& HandleItemAt(int position);

namespace Handles {

// The code of a list position (0 outside the list); the position of a code
// (0 for a code without one).
int HandleCode(int position);
int HandleListIndex(int code);
HandlePlacement PlacementOf(int code);

// Families of the matching towel bars: plain, deluxe, ladder; the square
// pull (29) is none of them.
enum class Family { None, Plain, Deluxe, Ladder };
Family FamilyOf(int code);

// 35, or half the door height rounded up to an even inch under 65; less 3
// for a pull span of 8 or less, else less half the span.
double DefaultPullRise();
// Nothing without a door; the unit's tbSpan when set, else the handle's
// standard bar, which it stores.
std::optional<int> TowelBarSpan();

// Asks frmTbLocation: 3 in the pull's place, else centred on the door.
double AskTowelBarEdge();

}  // namespace Handles

}  // namespace heavyglass
