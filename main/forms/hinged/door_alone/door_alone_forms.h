// The hinged doors without panels, hung between walls: Fhd011f (one door),
// Fhd011Ff (French doors, two frameless leaves with C-pulls) and Fhd011Sf
// (steam door, full height or with a transom). Their height box holds the
// door's own height; each adds the threshold's height back around the
// stock test, the price run and the door's cut-sheet section.
#pragma once

#include <array>

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

// What the three door forms share: the threshold options always shown,
// the heavy header, the stock test on the door grown by the threshold, and
// (French and steam) the panel glass and bead lists that mirror the door's
// for shared code that asks for a panel glass.
class DoorAloneForm : public HingedForm {
  public:
    using HingedForm::HingedForm;

    blocks::DoorUnit unit{*this};
    forms::CheckBox& optHH = blocks::Check(*this, names::optHH, "Heavy Header");
    blocks::ThresholdOptions threshold{*this};

  protected:
    // The stock test on the door grown by ThresholdAmount (the door height
    // too on the steam form) and at the width PricedWidth gives.
    void DisplayStockCheck() override;
    // The height the stock test adds to the door.
    virtual double ThresholdAmount() const = 0;
    virtual bool GrowsDoorHeight() const { return false; }
    // The door width the stock test and the price run see, and back.
    virtual double PricedWidth(double width) const { return width; }
    virtual double RestoredWidth(double width) const { return width; }
    // The door glass and bead copied into PnGlass1 and PnBead.
    void MirrorPanelGlass();
    // Exit only unloads the form.
    void ExitUnloadsOnly(forms::Menu& exit);
    // An empty line, the mullion parts, the door section on the door grown
    // by `addedHeight` and `width` wide, then the glass section.
    void DoorSections(double addedHeight, double width);
    // The door adaptor's hardware, `count` pieces.
    void AdaptorHardware(int count);
    // The threshold line, an empty line and the non-standard threshold note.
    void LayoutNotes() override;
    virtual std::string ThresholdNote() const;
};

// Fhd011f and Fhd011Sf: the stock heights by threshold and the question
// that keeps a stock height when the threshold changes.
class DoorWithHeightsForm : public DoorAloneForm {
  public:
    DoorWithHeightsForm(std::string name, std::string caption, FrameRow row);

  protected:
    using Heights = std::array<double, 5>;
    // The heights offered with the 119, 124 and no threshold.
    virtual const Heights& HeightsFor(int threshold) const = 0;
    // What a NONE click leaves in the height box.
    virtual void AfterNoThreshold() = 0;
    void ThresholdClick(int index);
    void ThresholdLine();
    // These doors open on the 124 threshold: the 119 is their non-standard
    // choice, and only it is noted.
    void LayoutNotes() override;
    // The threshold height added last: 0 (119), 1 1/16 (124), 1 3/16 (none).
    double addedThreshold_ = 0;
};

// Helpers of the family's forms.
namespace door_alone {

// Heights 124 and none add to a door, beside the 119 threshold's.
constexpr double k124Height = 1.0625;

// The standard header, 5 longer than the door.
void StandardHeaderLine();
// The two wall jambs of `length`.
void WallJambLine(double length);

}  // namespace door_alone

void RegisterDoorAloneForms(forms::FormRegistry& registry);

}  // namespace hubara
