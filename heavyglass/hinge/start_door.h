// Swingara's start form: the shared start frame with the five stock doors
// (their captions follow the top condition and the threshold), the dealer's
// defaults at every activation, and the import of a handed-over unit.
#pragma once

#include "heavyglass/common/form/start_form.h"

namespace heavyglass {

class SwingaraStartDoor : public StartFormFrame {
  public:
    SwingaraStartDoor();

    void ValidateEntries() override;
    void ThresholdChanged() override { StockDoorCaptions(); }
    void ShowProductForm() override;
    void Form_Activate() override;
    UnitImport ProductImport() const override;

    // The five stock-door captions for the chosen top condition.
    void StockDoorCaptions();
    void StockDoorClicked(int i);

    forms::Frame& Frame3 = Add<forms::Frame>("Frame3", {.caption = "3/8 CLEAR STOCK DOOR"});
    forms::Label& Label1 = Add<forms::Label>("Label1", {.in = &Frame3, .caption = "DOOR WILL BE"});
    forms::ComboBox& cmbDoor =
        Add<forms::ComboBox>("cmbDoor", {.in = &Frame3, .sameRow = true, .width = 1600});
    forms::Label& lblStandardSeries = Add<forms::Label>(
        "lblStandardSeries", {.in = &Frame3, .caption = "Standard Hinge Series", .width = 2400});
    forms::Label& lblHeavySeries = Add<forms::Label>(
        "lblHeavySeries",
        {.in = &Frame3, .caption = "Heavy Duty Hinge Series", .sameRow = true, .width = 2400});
    forms::ControlArray<forms::OptionButton>& optCalc = AddStockDoors(*this, Frame3);
    forms::Label& Label10 = Add<forms::Label>("Label10", {.width = 7200, .height = 700});
    forms::Label& lblColor = Add<forms::Label>("lblColor", {.caption = "Color Name"});
    forms::TextBox& txtColor = Add<forms::TextBox>("txtColor", {.sameRow = true});

  private:
    static forms::ControlArray<forms::OptionButton>& AddStockDoors(forms::Form& form,
                                                                   forms::Frame& frame);
    void ApplyDefaults();
};

}  // namespace heavyglass
