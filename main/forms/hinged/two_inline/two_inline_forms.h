// The forms of a hinged door with two inline panels in one straight run:
// Fhd036f (between two level panels), Fhd046f (a level panel and a panel on
// a buttress, or both made as one notched glass), Fhd048f (two panels on
// buttresses) and Fhd046h (the hybrid door beside a notched glass).
#pragma once

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/hinged/posts.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

namespace blocks {

// The two inline panels (glasses 1 and 2, each under its caption), the
// panel glass lists, the two wall plumb pickers, the total opening and the
// hinge side.
struct TwoInline {
    TwoInline(ProductForm& form, const char* firstGlass, const char* secondGlass);
    forms::Label& lblGlass1;
    InlinePanel panel1;
    forms::Label& lblGlass2;
    InlinePanel panel2;
    PanelGlassList glass;
    PickerLabel lblPlm1;
    PickerLabel lblPlm2;
    OpeningLabels opening;
    HingeSideOptions hinge;
};

// A level panel beside a panel on a buttress: the rise, the buttress side,
// the door's place, the seat and buttress-face pickers.
struct ButtressBeside {
    explicit ButtressBeside(ProductForm& form);
    RiseEntry rise;
    PanelSideOptions side;
    posts::DoorLocationOptions location;
    PickerLabel lblLev1;
    PickerLabel lblPlm3;
    forms::Label& lblWall2;
};

}  // namespace blocks

// The cut sheet the three standard forms share: header and threshold, the
// form's jambs and posts, the door, the form's panel glass, the header bead
// and the hardware.
class TwoInlineForm : public HingedForm {
  public:
    using HingedForm::HingedForm;
    void Cutsheet() override;

  protected:
    void SetUpForm() override;
    // The threshold's length before its extra, and the level panels'
    // widths that get a "116" without the 119 threshold.
    virtual double ThresholdBase() const;
    virtual std::vector<double> LevelWidths() const = 0;
    virtual void JambsAndPosts() = 0;
    virtual void PanelGlassLines() = 0;
    virtual bool NotchedGlass() const { return false; }
};

// Helpers of the family's forms.
namespace two_inline {

// The door stands at the wall (not in the center).
bool IsWall();

// Adds a panel to the plan after the door, at the full planned height less
// its rise (a notched glass, with its step, stands full height).
void AddInline(const char* kind, double width, int side, double rise = 0, double step = 0);

// The notched glass over the buttress, on the side away from the door.
void AddNotchedElement();

// "D046" with the door's place, the buttress side and the hinge side.
std::string Key046();

// The buttress's seat and wall notes.
void ButtressNotes();

}  // namespace two_inline

void RegisterTwoInlineForms(forms::FormRegistry& registry);

}  // namespace hubara
