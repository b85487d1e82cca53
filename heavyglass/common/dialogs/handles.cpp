#include "heavyglass/common/dialogs/handles.h"

#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/form/form_names.h"
#include "heavyglass/common/form/heavy_glass_form.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/forms/controls.h"

namespace heavyglass {

namespace {

using P = HandlePlacement;
using SharedVariables::Unit;

constexpr HandleItem kHandleItems[kHandleItemCount] = {
    {"No Handle / No holes in glass", 6, P::None},
    {"Customer Supplied Knob", -3, P::Customer},
    {"Customer Supplied Pull", 0, P::Customer},
    {"Customer Supplied Combo", -1, P::Customer},
    {"Customer Supplied Tbar", -2, P::Customer},
    {"Deluxe-Knob", 14, P::Knob},
    {"Ladder-Knob", 15, P::Knob},
    {"6\" C-Pull (alum)", 1, P::Pull6},
    {"6\" C-Pull", 10, P::Pull6},
    {"6\" Deluxe-Pull", 2, P::Pull6},
    {"6\" Ladder-Pull", 9, P::Pull6},
    {"6\"Cp/18\"Tb Combo", 3, P::Combo6},
    {"6\"Cp/20\"Tb Combo", 4, P::Combo6},
    {"6\"Cp/24\"Tb Combo", 5, P::Combo6},
    {"8\" C-Pull (alum)", 7, P::Pull8},
    {"8\" C-Pull", 11, P::Pull8},
    {"8\" Deluxe-Pull", 12, P::Pull8},
    {"8\" Ladder-Pull", 13, P::Pull8},
    {"8\" Crescent-Pull", 8, P::Pull8},
    {"8\" Square-Pull", 29, P::Pull8},
    {"8\" Mitered-Pull", 32, P::Pull8},
    {"8\"Cp/18\"Tb Combo", 26, P::Combo8},
    {"8\"Cp/20\"Tb Combo", 27, P::Combo8},
    {"8\"Cp/24\"Tb Combo", 28, P::Combo8},
    {"18\" Tbar", 16, P::TowelBar},
    {"20\" Tbar", 17, P::TowelBar},
    {"24\" Tbar", 18, P::TowelBar},
    {"27\" Tbar", 19, P::TowelBar},
    {"24\" Deluxe Tbar", 20, P::TowelBar},
    {"30\" Deluxe Tbar", 21, P::TowelBar},
    {"18\" Ladder Tbar", 22, P::TowelBar},
    {"24\" Ladder Tbar", 23, P::TowelBar},
    {"18\" BTB Tbar", 24, P::TowelBar},
    {"24\" BTB Tbar", 25, P::TowelBar},
    {"18\" C-Pull", 30, P::CPull18},
    {"24\" C-Pull", 31, P::CPull24}};

bool In(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}

}  // namespace

const HandleItem& HandleItemAt(int position) { return kHandleItems[position]; }

namespace Handles {

int HandleCode(int position) {
    return position >= 0 && position < kHandleItemCount ? kHandleItems[position].Code : 0;
}

int HandleListIndex(int code) {
    for (int i = 0; i < kHandleItemCount; ++i)
        if (kHandleItems[i].Code == code) return i;
    return 0;
}

HandlePlacement PlacementOf(int code) { return kHandleItems[HandleListIndex(code)].Placement; }

Family FamilyOf(int code) {
    if (In(code, {2, 12, 14, 20, 21})) return Family::Deluxe;
    if (In(code, {9, 13, 15, 22, 23})) return Family::Ladder;
    if ((code >= -3 && code <= 8) || code == 10 || code == 11 || (code >= 16 && code <= 19) ||
        (code >= 24 && code <= 28) || (code >= 30 && code <= 32))
        return Family::Plain;
    return Family::None;
}

double DefaultPullRise() {
    const double door = ActiveFormNumber(names::txtDrHeight);
    double rise = 35;
    if (door > 0 && door < 65) rise = SharedControls::RoundUpEven(door) / 2.0;
    const double span = Unit().cpSpan;
    return span <= 8 ? rise - 3 : rise - span / 2;
}

std::optional<int> TowelBarSpan() {
    UnitState& u = Unit();
    forms::Form* f = ActiveWindow();
    const forms::Control* noDoor = f ? f->Find("optNoDoor") : nullptr;
    if (u.noDoor || (noDoor && noDoor->Get("Value").value_or("0") == "1")) return std::nullopt;
    if (u.tbSpan != 0) return static_cast<int>(basic::Round(u.tbSpan));
    const int span = static_cast<int>(SharedVariables::StandardTowelBar(u.DoorHandle));
    u.tbSpan = static_cast<float>(span);
    return span;
}

double AskTowelBarEdge() {
    frmTbLocation dialog;
    dialog.Show(forms::vbModal);
    return dialog.tbEdge;
}

}  // namespace Handles

}  // namespace heavyglass
