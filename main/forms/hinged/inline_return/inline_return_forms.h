// The forms of a hinged door with one inline panel and one return turned
// towards the back wall by a post: Fhd037f (level inline, return on a
// buttress, step-over and angled buttress), Fhd049f (inline and return on
// two buttresses), Fhd039f (both on one buttress), Fhd042f (both level),
// Fhd042h (its hybrid door), and Fhd056f (a level return with an inline
// panel on a buttress beyond it, or one notched lite).
#pragma once

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/hinged/posts.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

// The entries of the inline panel and the return with their glass, the
// panel glass lists, the hinge and return sides and the door's place.
struct InlineAndReturn {
    InlineAndReturn(ProductForm& form, int inlineGlass, int returnGlass);
    blocks::InlinePanel inline1;
    blocks::ReturnPanel return1;
    blocks::PanelGlassList glass;
    blocks::HingeSideOptions hinge;
    posts::ReturnSideOptions side;
    posts::DoorLocationOptions door;
};

// A wall-condition picker with its "Wall" caption label.
struct WallPlumb {
    WallPlumb(ProductForm& form, int n);
    forms::Label& lblWall;
    blocks::PickerLabel plumb;
};

// What the forms of this family share beyond the hinged line.
class InlineReturnForm : public HingedForm {
  public:
    using HingedForm::HingedForm;

  protected:
    // TotalOpening = door + inline (the return does not count); the level
    // opening as the form has it.
    void SetOpenings() override;
    virtual double LevelOpeningOf() const;

    // The far wall's caption and picker show only while its picker is
    // enabled; the poly strike is offered where the return stands on the
    // strike side of a frameless full-height door.
    static void WallAndPolyStrikeEnabling(WallPlumb& wall2, forms::CheckBox& poly);
    void TowelBarNote(int length, std::string_view label) const;

    // Cut list pieces.
    // The level inline (its side by the door's place, towel bar 2) and the
    // level return at `angle` (towel bar 1).
    void AddLevelElements(int angle);
    // The hardware after the door's: the panel fastening part, then with
    // the heavy header its part and the post's heavy-header part (and, on
    // the level forms, the second kit), else the post's kit of the family.
    void ReturnHardware(bool levelKits) const;
    bool HeavyHeader() const { return Ticked(names::optHH); }
};

// Helpers of the family's forms.
namespace inline_return {

// Plan coordinate `i` as the plan elements hold it.
float Plan(int i);

// The 1-inch step-over pieces and the return on the buttress of `rise`
// (plan index), the first piece carrying the rise.
void StepsAndReturn(int steps, int rise, bool post90);

// The notes every buttress-return form closes its option line with.
void ButtressOptionNotes(bool angled, bool heavyHeader, const std::string& steps);

// `layout` with the return side, the door's place when `doorLetter`, the
// hinge side and the 90 post's "9".
std::string ReturnKey(const char* layout, bool doorLetter);

// The post on the buttress of `rise` and the return's buttress lines: the
// door jambs, the angled buttress's parts or the second jamb, step-over
// and post, then the return's bottom channel and wall jamb.
void ReturnOnButtress(const posts::PostRow& row, bool angled, const std::string& steps, double rise,
                      double slope, bool strikeParts);

// The layout key of the level forms.
std::string LevelKey();
// The return's plan angle: 90 on the 90 post, else 45.
int Angle(const posts::PostChoice& post);

// The two 119 threshold pieces under the front and the return, mitered
// at the post (square cut 2 longer on these forms).
void LevelThresholds(const posts::PostRow& row, double front, double back);

}  // namespace inline_return

void RegisterInlineReturnForms(forms::FormRegistry& registry);

}  // namespace hubara
