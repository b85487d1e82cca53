// The order header: see order_header.h.
#include "main/library/order_header.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/cut_sheet_documents.h"
#include "main/library/door_options.h"
#include "main/library/form_setup.h"
#include "main/library/price_tables.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/sys/program_folder.h"

namespace hubara {

using std::string;

// Runs the code through a temporary Header and copies back the two factors. When FCode throws,
// neither assignment is reached, so the unit keeps the factors it had and the message box shows
// the error.
void ApplyFactorCode() {
    try {
        UnitState& u = Unit();
        if (u.FactorCode.empty()) return;
        Header h;
        h.FactorCode = u.FactorCode;
        h.FCode();
        u.HvnFactor = h.HvnFactor;
        u.LmFactor = h.LmFactor;
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

// Reprices the unit, lets the user edit the header and takes over the resulting factors.
// HeightInvalid is read after Price_Click, so the value that counts is the one standing once
// pricing has run; a 1 ends the method before the dialog opens.
void EditOrderHeader() {
    try {
        UnitState& u = Unit();
        ProductForm* form = CurrentProductForm();
        u.GlassCostOfferArmed = false;
        if (form) form->Price_Click();
        if (u.HeightInvalid == 1) return;
        // The header's Init names the program folder the unit state keeps.
        u.ProgramFolder = sys::ProgramFolder();
        // Derived from the folder assigned just before, so these two assignments must keep their
        // order.
        u.SettingsPath = modINI::SettingsPathFor(u.ProgramFolder);
        const Header h =
            suite::EditHeader({u.CustomerName, u.CustomerNumber, u.City, u.State, u.Entered,
                               u.PartNumber, u.OrderNumber, u.BuildDate, u.ShipDate, u.ShipVia,
                               u.Comments, u.Complaint, u.FactorCode},
                              u.ProgramFolder, HeaderUnitOfUnit(), false);
        u.HvnFactor = h.HvnFactor;
        u.LmFactor = h.LmFactor;
        SharedControls::InitFormHeader();
        // An order with an allocation number has its cut sheet printed at once.
        if (!u.OrderNumber.empty() && u.AllocationNumber != 0)
            SharedControls::PrintCutSheet(u.QuoteNumber);
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

namespace {

// The control is tested first, so a form without panel glass gives false and its text is not read.
bool PanelGlassFactory() {
    return CurrentControl(names::PnGlass1) && ControlText(names::PnGlass1) != "KD";
}

// Panel glass becomes special through a single non-zero towel bar, slope or plumb value, or a
// checked notch box: a Slope3 of 0.25 is enough.
bool PanelGlassSpecial() {
    const UnitState& u = Unit();
    if (!PanelGlassFactory()) return false;
    auto* notched = CurrentControl<forms::CheckBox>(names::NOTCHED);
    for (double v : {double(u.TowelBar1), double(u.TowelBar2), u.Slope1, u.Slope2, u.Slope3,
                     u.Slope4, u.Plumb1, u.Plumb2})
        if (v != 0) return true;
    return notched && notched->Value() == forms::vbChecked;
}

bool DoorGlassMade() {
    return CurrentControl(names::DrGlass1) && ControlText(names::DrGlass1) != "KD" &&
           Unit().IsStockSize == 0;
}

bool DoorGlassSpecial() {
    const UnitState& u = Unit();
    if (!DoorGlassMade()) return false;
    const bool tvb = u.ActiveForm && ProductLineOf(u.ActiveForm->Name()) == "Tvb";
    return u.PullSpan != 0 || u.TowelBarSize != 0 ||
           (tvb && !SharedControls::IsNonKnockOnHandle()) || ControlText(names::DrBead) == "3/8";
}

}  // namespace

// The special tests come first because each also requires its factory or made condition; the other
// way round, special glass would return 1 and never 2.
int GlassLeadClass() {
    if (PanelGlassSpecial() || DoorGlassSpecial()) return 2;
    if (PanelGlassFactory() || (DoorGlassMade() && !Unit().NoDoor)) return 1;
    return 0;
}

HeaderUnit HeaderUnitOfUnit() {
    UnitState& u = Unit();
    HeaderUnit unit;
    unit.InHouse = u.InHouse;
    // An error in the classification leaves the field as HeaderUnit initialises it, and the rest
    // of the unit is still filled in.
    basic::IgnoringErrors([&] { unit.GlassLeadClass = GlassLeadClass(); });
    // A pointer into the unit state, not a copy, so the unit state has to outlive the use of this
    // HeaderUnit.
    unit.ConfirmationSent = &u.ConfirmationSent;
    unit.DropAllocation = [] { Unit().AllocationNumber = 0; };
    return unit;
}

void RegisterHeaderForms(forms::FormRegistry& registry) {
    // Hands over the function itself, not a finished HeaderUnit, so the unit is read when the
    // callback runs and not at registration.
    suite::RegisterHeaderForms(registry, HeaderUnitOfUnit);
}

}  // namespace hubara
