/*
 * Carries a new door size or a wall setting over to whatever depends on it. Two of the routines
 * write straight to the shared unit: its first left and right panel slots, its pull and its level
 * settings. The other two work through the form's controls, found by name, and tolerate missing
 * ones. The dealer is asked before panel widths change.
 */
#include "heavyglass/common/form/door_fit.h"

#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {
using SharedVariables::Unit;

bool PlainInline(const PanelSlot& s) {
    return DoorModule::IsInline(s.Kind) && !DoorModule::IsButtress(s.Kind);
}
}  // namespace

void AbsorbDoorWidthChange(double total, double newWidth, double change) {
    if (!(total > newWidth) || change == 0) return;
    PanelSlot& left = Unit().LeftSlots[0];
    PanelSlot& right = Unit().RightSlots[0];
    const char* prompt = nullptr;
    if (PlainInline(left) && PlainInline(right))
        prompt = "Adjust the left and right panels equally to accomodate current total opening of ";
    else if (PlainInline(right))
        prompt = "Adjust the right panel to accomodate current total opening of ";
    else if (PlainInline(left))
        prompt = "Adjust the left panel to accomodate current total opening of ";
    if (!prompt) return;
    const std::string title =
        "Door width changed by " + SharedControls::FormatFraction(change) + "\"";
    if (forms::MsgBox(prompt + SharedControls::FormatFraction(total) + "\"?", forms::vbYesNo,
                      title) != forms::vbYes)
        return;
    if (PlainInline(left) && PlainInline(right)) {
        // Only the right panel is rounded; the left takes what remains, so the door and both
        // panels add up to `total`. With a total of 60, a door going from 28 to 30 and a right
        // panel of 16, the right becomes 15 and the left 60 - (30 + 15) = 15.
        right.Width = SharedControls::RoundUpTo16th(right.Width - change / 2);
        left.Width = total - (newWidth + right.Width);
    } else if (PlainInline(right)) {
        right.Width -= change;
    } else {
        left.Width -= change;
    }
}

void FitStockLitePullAndLevels() {
    UnitState& u = Unit();
    // `DoorHandle` and `tbSpan` are not part of the test, so a unit whose span, edge and rise
    // already match keeps both as they are.
    if (u.cpSpan != 8 || u.cpEdge != 3 || u.cpRise != 32) {
        u.DoorHandle = 11;
        u.cpSpan = 8, u.tbSpan = 0, u.cpEdge = 3, u.cpRise = 32;
    }
    u.strDoorLev = " Level Curb ", u.drLevVal = 0;
    u.strHeadrLev = " Level Soffit ", u.drHeadVal = 0;
}

void EnterStockLiteHeight(forms::Form& form, double height, bool unitFollows) {
    auto* door = form.Find<forms::TextBox>("txtDrHeight");
    auto* unit = form.Find<forms::TextBox>("txtUnitHeight");
    if (!door || !unit) return;
    door->SetText(basic::Str(height));
    if (door->LostFocus) door->LostFocus();
    using DoorModule::ToNumber;
    // The door text is read back because its `LostFocus` handler may have changed it. Comparing
    // numbers keeps a mere difference in spelling from starting a unit height entry.
    if (unitFollows && DoorModule::HasPanels() &&
        ToNumber(door->Text()) != ToNumber(unit->Text())) {
        unit->SetText(door->Text());
        if (unit->LostFocus) unit->LostFocus();
    }
}

void StandWallsBesideHinges(forms::Form& form, bool walled) {
    auto ticked = [&form](const char* name) {
        const auto* b = form.Find<forms::OptionButton>(name);
        return b && b->Value();
    };
    const bool french = ticked("optFrench");
    const bool left = ticked("OptHngLeft") || french;
    const bool right = ticked("OptHngRight") || french;
    for (auto [name, wall] :
         {std::pair{"cmbRightOfDoor", walled && right}, {"cmbLeftOfDoor", walled && left}}) {
        auto* slot0 = form.Find<forms::ComboBox>(name, 0);
        if (!slot0) continue;
        // Freeing a slot does not bring back its earlier choice; it keeps the text it has.
        slot0->SetEnabled(!wall);
        if (wall) basic::IgnoringErrors([&] { slot0->SetText("Wall"); });
    }
}

}  // namespace heavyglass
