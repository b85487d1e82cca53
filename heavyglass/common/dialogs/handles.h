// The door handle of the options dialog: the items of the handle list
// with their codes and default placements, the handle families that decide
// the towel-bar sizes of the panels, the default pull rise, the towel-bar
// span of the unit, and where a towel bar alone goes (frmTbLocation,
// door_dialogs.h).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

namespace heavyglass {

enum class HandlePlacement {
    None,
    Customer,
    Knob,
    Pull6,
    Pull8,
    CPull18,
    CPull20,
    CPull24,
    CPull27,
    Combo6,
    Combo8,
    TowelBar
};

struct HandleItem {
    const char* Text;
    int Code;
    HandlePlacement Placement;
};
// The handle lists: Swingara's 36 items (the other programs' too) and
// Glidara's 41; the running program's.
extern const std::array<HandleItem, 41> kRollerHandleItems;
std::span<const HandleItem> HandleItems();

namespace Handles {

// The code of a list position (0 outside the list); the position of a code
// (0 for a code without one).
int HandleCode(int position);
int HandleListIndex(int code);
HandlePlacement PlacementOf(int code);

// The handle's lower hole above the bottom edge for the door height and
// the pull span: 35, or half the door height rounded up to an even inch
// under 65 (Glidara's: 37 from 65 up and before the door has a height,
// else half the door height rounded up to an even inch); less 3 for a span
// of 8 or less, else less half the span.
double HingedPullRise(double doorHeight, double pullSpan);
double RollerPullRise(double doorHeight, double pullSpan);
// The running program's, for the product form's door height and the
// unit's pull span.
double DefaultPullRise();
// The handle has a pull span, a towel bar (the customer's combo both).
bool HasPullSpan(int code);
bool HasTowelBar(int code);
// Nothing without a door; the unit's tbSpan when set, else the handle's
// standard bar, which it stores.
std::optional<int> TowelBarSpan();

// Asks frmTbLocation: 3 in the pull's place, else centred on the door.
double AskTowelBarEdge();

}  // namespace Handles

}  // namespace heavyglass
