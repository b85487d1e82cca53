// Glidara's start form: the shared start frame with the opening, the three
// ways to size the door from it (split, maximum, the dealer's fixed width),
// the two stock doors, single or double doors, and the dealer's defaults of
// section DereVevo at every activation.
#pragma once

#include "heavyglass/common/form/start_form.h"
#include "heavyglass/roller/door_sizing.h"

namespace heavyglass {

class GlidaraStartDoor : public StartFormFrame {
  public:
    GlidaraStartDoor();

    void ValidateEntries() override;
    void ShowProductForm() override;
    void Form_Activate() override;
    UnitImport ProductImport() const override;

    // optCalc(i): 1 split, 2 maximum, 3 fixed, 4 and 5 the stock doors.
    void SizingClicked(int i);
    // The opening box left: on the sixteenth, the door resized by the
    // option chosen; or the message, "0" and the focus back.
    void OpeningLeft();

    forms::Label& lblOpening =
        Add<forms::Label>("lblOpening", {.in = &Frame1, .caption = "Opening"});
    forms::TextBox& txtOpening =
        Add<forms::TextBox>("txtOpening", {.in = &Frame1, .sameRow = true});
    forms::Frame& fraDoors = Add<forms::Frame>("fraDoors", {.caption = "Doors"});
    forms::OptionButton& Option1 = Add<forms::OptionButton>(
        "Option1", {.in = &fraDoors, .caption = "Single Door", .width = 1800});
    forms::OptionButton& Option2 = Add<forms::OptionButton>(
        "Option2", {.in = &fraDoors, .caption = "Double Doors", .sameRow = true, .width = 1800});
    forms::Frame& fraSizing = Add<forms::Frame>("fraSizing", {.caption = "Door Size"});
    forms::Frame& Frame3 = Add<forms::Frame>("Frame3", {.caption = ""});
    forms::Label& Label3 = Add<forms::Label>(
        "Label3", {.in = &Frame3, .caption = "3/8 CLEAR STOCK DOOR", .width = 2600});
    forms::ControlArray<forms::OptionButton>& optCalc = AddSizingOptions(*this, fraSizing, Frame3);

  private:
    static forms::ControlArray<forms::OptionButton>& AddSizingOptions(forms::Form& form,
                                                                      forms::Frame& sizes,
                                                                      forms::Frame& stock);
    roller::DoorLine Line() const;
    void ApplyDefaults();
};

}  // namespace heavyglass
