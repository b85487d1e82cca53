// The forms of a hinged door with two inline panels and one return, built
// on the frame row: Fhd057f (a level inline, a buttress inline and the
// return on one buttress), Fhd057h (its hybrid door), Fhd057af (the
// notched inline with a butt-glazed return), Fhd055f (a level inline, and
// a return stepping onto a buttress), Fhd149f (level inline and return on
// two buttresses), Fhd146f (a level and a buttress inline with a level
// return), Fhd050f (the door between two buttress inlines with a buttress
// return) and Fhd130f (a buttress inline, a level return and a second rise
// beyond it).
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/frame_controls.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/hinged/posts.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

// What the family's forms share beyond the frame.
class TwoInlineReturnForm : public HingedForm {
  public:
    using HingedForm::HingedForm;

  protected:
    bool HeavyHeader() const { return Ticked(names::optHH); }
    bool Notched() const { return Ticked(names::NOTCHED); }

    // The layout notes: the values (each where it is not 0), the poly
    // strike, the post, the option notes, the line's end and the
    // non-standard threshold.
    void FamilyNotes(std::initializer_list<std::pair<const char*, double>> values);
    // `code` ("D057"), the return side, with `doorLetter` "W" or "C" for the
    // door's place, the hinge side and the 90 post's "9".
    std::string FamilyKey(const char* code, bool doorLetter = true) const;

    // After the frame's areas: the notch of KD notched glass, and the
    // polished edges of butt-glazed glass (with KD glass on the customer's
    // polish length).
    void CountNotchAndButtGlazing(double buttGlazedEdges);

    // The heavy header's insert, then a header over each run with the
    // post's allowance and end cut.
    void PostHeaders(const posts::PostRow& row, std::initializer_list<double> runs) const;
    // The full-height post (or the adjustable pair) of `length`, per unit.
    static void PostLine(const posts::PostRow& row, double length);
    // The butt threshold strip beside the post: 5/8 off at the 90 post,
    // else 1/2.
    static void ReturnButtThreshold(const posts::PostRow& row, double width);
    // Finish items A and B, then the post's hardware: with the heavy header
    // its item and the post's heavy-header part (and `withSecond`, the
    // post's first-series part), else the post's part of `series` (1 or 2).
    void PostHardware(int series, bool withSecond) const;
    // The glazing hardware of the notched glass and the butt glazing.
    void GlazingHardware(bool notched) const;
};

void RegisterTwoInlineReturnForms(forms::FormRegistry& registry);

}  // namespace hubara
