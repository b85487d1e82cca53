// The door kits: see door_kit_forms.h.
#include "main/forms/hinged/door_kit/door_kit_forms.h"

#include "main/library/cut_sheet_text.h"
#include "main/library/hardware_lines.h"
#include "main/library/price_display.h"

namespace hubara {

namespace SC = SharedControls;

std::string DoorKitForm::LayoutKey() const { return LayoutKeyOf("D010", {Unit().HingeSide}); }

void DoorKitForm::Price_Click() {
    UnitState& u = Unit();
    SC::ClearPriceState();
    CheckErrors();
    if (u.HeightInvalid == 1) return;
    StockTest();
    PriceProcedure();
    SC::ShowListPriceCaption();
    if (OffersGlassCost()) SC::OfferGlassCostCalculation();
}

// The door and its hardware only: no extrusion heading, no panel parts.
void DoorKitForm::CutList() {
    HingedPricing& door = HingedPrices();
    SC::AddMullionParts();
    if (IsHybrid()) {
        door.HybridDoorSection();
    } else {
        door.FramedDoorSection();
    }
    door.GlassSection();
    DoorHardware();
}

void DoorKitForm::LayoutNotes() { SC::AddCutSheetLine(""); }

Fhd010f::Fhd010f() : DoorKitForm("Fhd010f", "Lumora Hinge Door Kit Fhd010") {
    StmOptions.Click = [] {};
    StmOptions.SetVisible(false);
}

Fhd010h::Fhd010h() : DoorKitForm("Fhd010h", "Lumora Hybrid Door Kit Fhd010") {
    // The style stays frameless.
    unit.style.optFramed.Click = [] {};
}

void RegisterDoorKitForms(forms::FormRegistry& registry) {
    registry.Add<Fhd010f>("Fhd010f");
    registry.Add<Fhd010h>("Fhd010h");
}

}  // namespace hubara
