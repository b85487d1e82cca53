// Axlara's start form: the shared start frame with the door installation
// style in place of Swingara's top condition. The style sets the one stock
// door's height and the note on the door height, and adds the checks of
// the transom and of equal door and unit heights; the dealer's defaults of
// section Axlara apply at every activation.
#pragma once

#include "heavyglass/common/form/start_form.h"

namespace heavyglass {

class AxlaraStartDoor : public StartFormFrame, public DoorStyleStart {
  public:
    AxlaraStartDoor();

    void ValidateEntries() override;
    void ThresholdChanged() override { DoorStyleClicked(); }
    void ShowProductForm() override;
    void Form_Activate() override;
    UnitImport ProductImport() const override;

    // The style chosen: options confirmed for another style are dropped,
    // the note and the stock door's caption follow it, then the checks.
    void DoorStyleClicked();
    void StockDoorClicked(int i);

    forms::Label& lblHeavySeries = Add<forms::Label>(
        "lblHeavySeries", {.in = &Frame3, .caption = "P40 Heavy Duty Pivot Series", .width = 2600});
    forms::Label& lblStandardSeries = Add<forms::Label>(
        "lblStandardSeries",
        {.in = &Frame3, .caption = "P10 Standard Pivot Series", .sameRow = true, .width = 2600});
    forms::ControlArray<forms::OptionButton>& optCalc = AddStockDoors(*this, Frame3);

  private:
    static forms::ControlArray<forms::OptionButton>& AddStockDoors(forms::Form& form,
                                                                   forms::Frame& frame);
    void ApplyDefaults();
};

}  // namespace heavyglass
