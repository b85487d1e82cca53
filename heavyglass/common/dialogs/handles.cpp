#include "heavyglass/common/dialogs/handles.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/forms/controls.h"

namespace heavyglass {

namespace {

using P = HandlePlacement;
using SharedVariables::Unit;

}  // namespace

namespace {

template <size_t... N>
constexpr auto Join(const HandleItem (&... runs)[N]) {
    std::array<HandleItem, (N + ...)> all{};
    size_t k = 0;
    ((std::copy(std::begin(runs), std::end(runs), all.begin() + k), k += N), ...);
    return all;
}

// The runs both lists share.
constexpr HandleItem kCustomerAndKnobs[] = {{"No Handle / No holes in glass", 6, P::None},
                                            {"Customer Supplied Knob", -3, P::Customer},
                                            {"Customer Supplied Pull", 0, P::Customer},
                                            {"Customer Supplied Combo", -1, P::Customer},
                                            {"Customer Supplied Tbar", -2, P::Customer},
                                            {"Deluxe-Knob", 14, P::Knob},
                                            {"Ladder-Knob", 15, P::Knob}};
constexpr HandleItem kShortPulls[] = {
    {"6\" C-Pull (alum)", 1, P::Pull6},   {"6\" C-Pull", 10, P::Pull6},
    {"6\" Deluxe-Pull", 2, P::Pull6},     {"6\" Ladder-Pull", 9, P::Pull6},
    {"6\"Cp/18\"Tb Combo", 3, P::Combo6}, {"6\"Cp/20\"Tb Combo", 4, P::Combo6},
    {"6\"Cp/24\"Tb Combo", 5, P::Combo6}, {"8\" C-Pull (alum)", 7, P::Pull8},
    {"8\" C-Pull", 11, P::Pull8},         {"8\" Deluxe-Pull", 12, P::Pull8},
    {"8\" Ladder-Pull", 13, P::Pull8}};
constexpr HandleItem kCombosAndBars[] = {
    {"8\"Cp/18\"Tb Combo", 26, P::Combo8}, {"8\"Cp/20\"Tb Combo", 27, P::Combo8},
    {"8\"Cp/24\"Tb Combo", 28, P::Combo8}, {"18\" Tbar", 16, P::TowelBar},
    {"20\" Tbar", 17, P::TowelBar},        {"24\" Tbar", 18, P::TowelBar},
    {"27\" Tbar", 19, P::TowelBar},        {"24\" Deluxe Tbar", 20, P::TowelBar},
    {"30\" Deluxe Tbar", 21, P::TowelBar}, {"18\" Ladder Tbar", 22, P::TowelBar},
    {"24\" Ladder Tbar", 23, P::TowelBar}};

constexpr HandleItem kHingedEightInch[] = {{"8\" Crescent-Pull", 8, P::Pull8},
                                           {"8\" Square-Pull", 29, P::Pull8},
                                           {"8\" Mitered-Pull", 32, P::Pull8}};
constexpr HandleItem kHingedLast[] = {{"18\" BTB Tbar", 24, P::TowelBar},
                                      {"24\" BTB Tbar", 25, P::TowelBar},
                                      {"18\" C-Pull", 30, P::CPull18},
                                      {"24\" C-Pull", 31, P::CPull24}};
constexpr auto kHingedHandleItems =
    Join(kCustomerAndKnobs, kShortPulls, kHingedEightInch, kCombosAndBars, kHingedLast);

// Glidara's: no back-to-back bars; its 29 to 31 are long pulls, its 32 the
// finger pull, and single-sided pulls follow.
constexpr HandleItem kFingerPull[] = {{"Finger Pull", 32, P::Knob}};
constexpr HandleItem kRollerEightInch[] = {{"8\" Crescent Pull", 8, P::Pull8},
                                           {"8\" Mitered Pull", 39, P::Pull8}};
constexpr HandleItem kRollerLast[] = {
    {"18\" C-Pull", 29, P::CPull18},           {"24\" C-Pull", 30, P::CPull24},
    {"18\" Ladder-Pull", 31, P::CPull18},      {"6\" SingleSided-Pull", 33, P::Pull6},
    {"8\" SingleSided-Pull", 34, P::Pull8},    {"18\" SingleSided-Pull", 35, P::CPull18},
    {"20\" SingleSided-Pull", 36, P::CPull20}, {"24\" SingleSided-Pull", 37, P::CPull24},
    {"27\" SingleSided-Pull", 38, P::CPull27}};

}  // namespace

const std::array<HandleItem, 41> kRollerHandleItems = Join(
    kCustomerAndKnobs, kFingerPull, kShortPulls, kRollerEightInch, kCombosAndBars, kRollerLast);

std::span<const HandleItem> HandleItems() {
    const std::span<const HandleItem> own = RunningDialogs().Handles;
    return own.empty() ? std::span<const HandleItem>(kHingedHandleItems) : own;
}

namespace Handles {

int HandleCode(int position) {
    const auto items = HandleItems();
    return position >= 0 && position < static_cast<int>(items.size()) ? items[position].Code : 0;
}

int HandleListIndex(int code) {
    const auto items = HandleItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Code == code) return static_cast<int>(i);
    return 0;
}

HandlePlacement PlacementOf(int code) { return HandleItems()[HandleListIndex(code)].Placement; }

bool HasPullSpan(int code) {
    const P p = PlacementOf(code);
    return code == 0 || code == -1 ||
           (p != P::None && p != P::Customer && p != P::Knob && p != P::TowelBar);
}

bool HasTowelBar(int code) {
    const P p = PlacementOf(code);
    return code == -2 || code == -1 || p == P::Combo6 || p == P::Combo8 || p == P::TowelBar;
}

namespace {

double LessSpan(double rise, double span) { return span <= 8 ? rise - 3 : rise - span / 2; }

}  // namespace

double HingedPullRise(double door, double span) {
    return LessSpan(door > 0 && door < 65 ? SharedControls::RoundUpEven(door) / 2.0 : 35, span);
}

double RollerPullRise(double door, double span) {
    // A door not sized yet rises as a tall one (never below the floor).
    return LessSpan(door >= 65 || door <= 0 ? 37 : SharedControls::RoundUpEven(door / 2), span);
}

double DefaultPullRise() {
    const auto rise = RunningDialogs().PullRiseOf;
    return (rise ? rise : HingedPullRise)(ActiveFormNumber(names::txtDrHeight), Unit().cpSpan);
}

std::optional<int> TowelBarSpan() { return DoorModule::TowelBarSpan(); }

double AskTowelBarEdge() {
    frmTbLocation dialog;
    dialog.Show(forms::vbModal);
    return dialog.tbEdge;
}

}  // namespace Handles

}  // namespace heavyglass
