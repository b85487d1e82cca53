/*
 * Runs Swingara's start form: it captions five stock doors from size tables plus allowances,
 * stores the hinge type of the door that is clicked, and rebuilds the unit at each activation. The
 * captions depend on the top condition, a settings value and the threshold, so they are recomputed
 * when the top choice or the threshold changes.
 */
#include "heavyglass/hinge/start_door.h"

#include <array>

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/finishes.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/unit_file.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "platform/ini/ini.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

constexpr const char* kSection = "Swingara";

// Widths and heights of the five stock doors for an open top; a header adds
// 1 7/16 to the height, a soffit 3/16.
constexpr std::array<double, 5> kWidths = {28, 28, 26, 28, 28};
constexpr std::array<double, 5> kHeights = {72, 72, 76, 78, 80};
constexpr std::array<double, 3> kTopAllowance = {0, 1.4375, 0.1875};

}  // namespace

// Static because optCalc's member initializer calls it while the form is still being built. Frame3
// is passed in and so must stay declared ahead of optCalc. Buttons 2 to 5 join the row of the
// first.
forms::ControlArray<forms::OptionButton>& SwingaraStartDoor::AddStockDoors(forms::Form& form,
                                                                           forms::Frame& frame) {
    for (int i = 1; i <= 5; ++i)
        form.Add<forms::OptionButton>("optCalc",
                                      {.in = &frame, .index = i, .sameRow = i > 1, .width = 1500});
    return form.ArrayOf<forms::OptionButton>("optCalc");
}

SwingaraStartDoor::SwingaraStartDoor() : StartFormFrame("Swingara") {
    for (const char* top : {"Open Top", "To Header", "To Soffit"}) cmbDoor.AddItem(top);
    cmbDoor.SetStyle(forms::ComboStyle::DropdownList);
    cmbDoor.Click = [this] { StockDoorCaptions(); };
    WireFinishAndGlass(modSwingara::kColorNames, modSwingara::kColorCodes);
    // The index is captured by value, since each handler outlives the loop variable.
    for (int i = 1; i <= 5; ++i) optCalc(i).Click = [this, i] { StockDoorClicked(i); };
    WireHeights(
        "Unit Height applies to panels/transoms. Transoms will be allowed between 5 and 25 inches "
        "tall");
    txtColor.SetVisible(false);
    lblColor.SetVisible(false);
    Label10.SetWordWrap(true);
    if (!Start().InHouse)
        Label10.SetCaption(
            "Ask for our square hinge series\r\nZo-Zorozu at a lower cost\r\n5% less than beveled "
            "hinges");
    cmbDoor.SetListIndex(0);
}

void SwingaraStartDoor::StockDoorCaptions() {
    const int top = cmbDoor.ListIndex();
    // No choice gives a negative index, which would read outside kTopAllowance.
    if (top < 0 || top > 2) return;
    // With drDeductInline at 0 each width gains 7/16. Door 1 to a header, without a threshold
    // offset, then reads 28.4375 by 72 + 1.4375 = 73.4375.
    const double a = Settings::Number(kSection, "drDeductInline", "0") == 0 ? 0.4375 : 0;
    const double t = SharedVariables::ThresholdOffset();
    for (int i = 1; i <= 5; ++i)
        optCalc(i).SetCaption(
            SharedControls::FormatFraction(kWidths[i - 1] + a) + " x " +
            SharedControls::FormatFraction(kHeights[i - 1] + kTopAllowance[top] + t));
}

void SwingaraStartDoor::StockDoorClicked(int i) {
    UnitState& u = Unit();
    u.StartTopChoice = cmbDoor.ListIndex();
    // Only the first stock door takes the standard hinge; the other four are heavy duty.
    u.HngType = i == 1 ? 1 : 3;
    TakeStockDoor(optCalc(i), i);
}

void SwingaraStartDoor::ValidateEntries() { ShowEntryErrors(""); }

void SwingaraStartDoor::ApplyDefaults() {
    ApplyStartDefaults();
    ApplyDoorDefaults();
    (Unit().TvnHalf ? opt12 : opt38).SetValue(true);
}

void SwingaraStartDoor::Form_Activate() {
    ShowUsersCommands();
    // The order matters: the reset clears the old unit, the defaults fill the new one, and a
    // handed-over unit is imported last so that its values stand over the defaults.
    modSwingara::ResetUnit();
    ApplyDefaults();
    if (TakeStartHandOver()) Import();
}

void SwingaraStartDoor::ShowProductForm() { forms::OpenForm("frmSwingara"); }

UnitImport SwingaraStartDoor::ProductImport() const { return modSwingara::Importing(); }

}  // namespace heavyglass
