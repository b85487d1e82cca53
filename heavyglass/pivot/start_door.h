// Turnara's start form: the shared start frame with the door installation
// style (its note, which unit height it takes) and the two clear stock
// doors whose captions follow the style and the threshold; the dealer's
// defaults at every activation.
#pragma once

#include "heavyglass/common/form/start_form.h"

namespace heavyglass {

class TurnaraStartDoor : public StartFormFrame, public DoorStyleStart {
  public:
    TurnaraStartDoor();

    void ValidateEntries() override;
    void ThresholdChanged() override { DoorStyleClicked(); }
    void ShowProductForm() override;
    UnitImport ProductImport() const override;
    void Form_Activate() override;

    // The style chosen: the options are asked again, the note and the
    // stock-door captions follow it.
    void DoorStyleClicked();
    void StockDoorCaptions();
    void StockDoorClicked(int i);

    forms::ControlArray<forms::OptionButton>& optCalc = AddStockDoors(*this, Frame3);

  private:
    static forms::ControlArray<forms::OptionButton>& AddStockDoors(forms::Form& form,
                                                                   forms::Frame& frame);
    bool WallBlock() const;
    // The unit height is entered for a wall-block door alone; its note says so.
    void UnitHeightForStyle();
    void ApplyDefaults();
};

}  // namespace heavyglass
