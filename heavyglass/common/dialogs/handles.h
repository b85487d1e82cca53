// The door handle of the options dialog: the items of the handle list
// with their codes and default placements, the handle families that decide
// the towel-bar sizes of the panels, the default pull rise, the towel-bar
// span of the unit, and where a towel bar alone goes (frmTbLocation,
// door_dialogs.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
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
// The running program's handle list (DialogRules::Handles; Swingara's 36
// items where the row names none).
std::span<const HandleItem> HandleItems();

namespace Handles {

// The runs every program's handle list is made of, joined in its order
// (Join): Swingara's list here, each other program's in its rows.
template <size_t... N>
constexpr auto Join(const HandleItem (&... runs)[N]) {
    std::array<HandleItem, (N + ...)> all{};
    size_t k = 0;
    ((std::copy(std::begin(runs), std::end(runs), all.begin() + k), k += N), ...);
    return all;
}
namespace Runs {
using P = HandlePlacement;
// The runs every list shares.
inline constexpr HandleItem kCustomerAndKnobs[] = {{"No Handle / No holes in glass", 6, P::None},
                                                   {"Customer Supplied Knob", -3, P::Customer},
                                                   {"Customer Supplied Pull", 0, P::Customer},
                                                   {"Customer Supplied Combo", -1, P::Customer},
                                                   {"Customer Supplied Tbar", -2, P::Customer},
                                                   {"Deluxe-Knob", 14, P::Knob},
                                                   {"Ladder-Knob", 15, P::Knob}};
inline constexpr HandleItem kShortPulls[] = {
    {"6\" C-Pull (alum)", 1, P::Pull6},   {"6\" C-Pull", 10, P::Pull6},
    {"6\" Deluxe-Pull", 2, P::Pull6},     {"6\" Ladder-Pull", 9, P::Pull6},
    {"6\"Cp/18\"Tb Combo", 3, P::Combo6}, {"6\"Cp/20\"Tb Combo", 4, P::Combo6},
    {"6\"Cp/24\"Tb Combo", 5, P::Combo6}, {"8\" C-Pull (alum)", 7, P::Pull8},
    {"8\" C-Pull", 11, P::Pull8},         {"8\" Deluxe-Pull", 12, P::Pull8},
    {"8\" Ladder-Pull", 13, P::Pull8}};
inline constexpr HandleItem kCombosAndBars[] = {
    {"8\"Cp/18\"Tb Combo", 26, P::Combo8}, {"8\"Cp/20\"Tb Combo", 27, P::Combo8},
    {"8\"Cp/24\"Tb Combo", 28, P::Combo8}, {"18\" Tbar", 16, P::TowelBar},
    {"20\" Tbar", 17, P::TowelBar},        {"24\" Tbar", 18, P::TowelBar},
    {"27\" Tbar", 19, P::TowelBar},        {"24\" Deluxe Tbar", 20, P::TowelBar},
    {"30\" Deluxe Tbar", 21, P::TowelBar}, {"18\" Ladder Tbar", 22, P::TowelBar},
    {"24\" Ladder Tbar", 23, P::TowelBar}};
}  // namespace Runs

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
