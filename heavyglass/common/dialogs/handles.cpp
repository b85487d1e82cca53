/*
 * Answers what a handle code means for the door: its place in the list, whether it has a pull span
 * or a towel bar, and the default rise of its pull. Code lookups go through HandleItems, so the
 * running program's list decides the result. The rise functions work on plain numbers, and
 * DefaultPullRise feeds them the door height from the active form and the span from the unit.
 */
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

using namespace Handles::Runs;
using Handles::Join;

constexpr HandleItem kHingedEightInch[] = {{"8\" Crescent-Pull", 8, P::Pull8},
                                           {"8\" Square-Pull", 29, P::Pull8},
                                           {"8\" Mitered-Pull", 32, P::Pull8}};
constexpr HandleItem kHingedLast[] = {{"18\" BTB Tbar", 24, P::TowelBar},
                                      {"24\" BTB Tbar", 25, P::TowelBar},
                                      {"18\" C-Pull", 30, P::CPull18},
                                      {"24\" C-Pull", 31, P::CPull24}};
constexpr auto kHingedHandleItems =
    Join(kCustomerAndKnobs, kShortPulls, kHingedEightInch, kCombosAndBars, kHingedLast);

}  // namespace

std::span<const HandleItem> HandleItems() {
    const std::span<const HandleItem> own = RunningDialogs().Handles;
    // A program without its own list gets the hinged one, so the result is never empty and
    // PlacementOf can index it unchecked.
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
    // A code not in the list falls back to the first position, so PlacementOf then gives the first
    // item's placement.
    return 0;
}

HandlePlacement PlacementOf(int code) { return HandleItems()[HandleListIndex(code)].Placement; }

bool HasPullSpan(int code) {
    const P p = PlacementOf(code);
    // Codes 0 and -1 count as having a span whatever their placement; -1 passes HasTowelBar as
    // well.
    return code == 0 || code == -1 ||
           (p != P::None && p != P::Customer && p != P::Knob && p != P::TowelBar);
}

bool HasTowelBar(int code) {
    const P p = PlacementOf(code);
    return code == -2 || code == -1 || p == P::Combo6 || p == P::Combo8 || p == P::TowelBar;
}

namespace {

// Up to a span of 8 the drop is a fixed 3, beyond it half the span: from 35, a span of 8 gives 32
// and one of 18 gives 26.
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
    // Show returns once the modal window is gone from view, and the object still holds tbEdge,
    // which stays 3 if OK was never pressed.
    return dialog.tbEdge;
}

}  // namespace Handles

}  // namespace heavyglass
