// Fhd010h: the hybrid door kit.
#include "main/forms/hinged/door_kit/door_kit_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/hardware_lines.h"
#include "main/library/price_display.h"

namespace hubara {

class Fhd010h : public DoorKitForm {
  public:
    Fhd010h();
    blocks::UnitResults results{*this};

  protected:
    // The hybrid door's height limit stands after the availability check.
    void UnitFindings() override {}
    void OwnFindings() override { HingedForm::UnitFindings(); }
    void PriceProcedure() override { HingedPrices().HybridDoorOnly(); }
};

Fhd010h::Fhd010h()
    : DoorKitForm("Fhd010h", "Lumora Hybrid Door Kit Fhd010", {.loadDefaults = {"optHngLeft"}}) {
    // The style stays frameless.
    unit.style.optFramed.Click = [] {};
}

QUORVEX_FORM(Fhd010h)

}  // namespace hubara
