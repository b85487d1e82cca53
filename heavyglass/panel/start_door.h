// Fixara's start form: the shared start frame without the door entries,
// with the panels' install style, the six finishes and the unit height;
// the dealer's defaults at every activation, and the import of a
// handed-over unit.
#pragma once

#include "heavyglass/common/form/start_form.h"

namespace heavyglass {

class PanelOnlyStartDoor : public StartFormFrame {
  public:
    PanelOnlyStartDoor();

    void ValidateEntries() override;
    void ShowProductForm() override;
    void Form_Activate() override;
    UnitImport ProductImport() const override;

    forms::Label& lblInstallStyle = Add<forms::Label>(
        "lblInstallStyle", {.in = &Frame1, .caption = "Installation Style", .width = 1600});
    forms::ComboBox& cmbPanelInstallStyle = Add<forms::ComboBox>(
        "cmbPanelInstallStyle", {.in = &Frame1, .sameRow = true, .width = 5200});

  private:
    void ApplyDefaults();
};

}  // namespace heavyglass
