// What the forms of the family share: see door_kit_forms.h.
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

void RegisterDoorKitForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd010f);
    QUORVEX_REGISTER(registry, Fhd010h);
}

}  // namespace hubara
