// Fhd010f: the hinged door kit, framed or frameless.
#include "main/forms/hinged/door_kit/door_kit_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/hardware_lines.h"
#include "main/library/price_display.h"

namespace hubara {

class Fhd010f : public DoorKitForm {
  public:
    Fhd010f();
    // Shown without a handler: only a unit read from a file has a transom.
    forms::CommandButton& StmOptions = Add<forms::CommandButton>(
        std::string(names::StmOptions), {.caption = "Change Steam Options", .width = 2000});
    blocks::UnitResults results{*this};

  protected:
    bool DisplaysOnActivate() const override { return false; }
};

Fhd010f::Fhd010f()
    : DoorKitForm("Fhd010f", "Lumora Hinge Door Kit Fhd010", {.loadDefaults = {"optHngLeft"}}) {
    StmOptions.Click = [] {};
    StmOptions.SetVisible(false);
}

QUORVEX_FORM(Fhd010f)

}  // namespace hubara
