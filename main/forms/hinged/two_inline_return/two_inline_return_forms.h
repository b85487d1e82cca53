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

// What a form's layout notes hold beyond the family's.
struct FamilyNoteOptions {
    bool buttGlazed = true;
    bool towelBar = false;
};

// What the family's forms share beyond the frame.
class TwoInlineReturnForm : public HingedForm {
  public:
    using HingedForm::HingedForm;
    // The frame's areas, then the notch and the butt-glazed edges.
    void SqFtGlass() override;

  protected:
    // The polished edges of the butt-glazed glasses (none by default).
    virtual double ButtGlazedEdges() const { return 0; }
    // The level opening is the door and the level inline; the buttress
    // inline completes the opening.
    void SetOpenings() override;
    // The buttress face's plumb is offered with the notched glass only.
    void FormEnabling() override;

    bool HeavyHeader() const { return Ticked(names::optHH); }
    bool Notched() const { return Ticked(names::NOTCHED); }

    // The layout notes: the values (each where it is not 0), the poly
    // strike, the post, the option notes (the butt glazing where the form
    // notes it), the line's end and the non-standard threshold. A towel
    // bar's caption, where the form has one, ends the values' line.
    void FamilyNotes(std::initializer_list<std::pair<const char*, double>> values,
                     FamilyNoteOptions notes = {});
    // `code` ("D057"), the return side, with `doorLetter` "W" or "C" for the
    // door's place, the hinge side and the 90 post's "9".
    std::string FamilyKey(const char* code, bool doorLetter = true) const;

    // After the frame's areas: the notch of KD notched glass where
    // `notched`, and the polished edges of butt-glazed glass (with KD glass
    // on the customer's polish length).
    void CountNotchAndButtGlazing(double buttGlazedEdges, bool notched);

    // The plan of a level inline beside a buttress inline (or the two as
    // one notched glass) and the return on the buttress.
    void InlineButtressPlan(bool notched) const;

    // The heavy header's insert, then a header over each run with the
    // post's allowance and end cut.
    void PostHeaders(const posts::PostRow& row, std::initializer_list<double> runs) const;
    // A header (heavy or standard) of each length, with `cut`.
    void HeaderLines(std::initializer_list<double> lengths, const std::string& cut) const;
    // The 119 threshold over `front` (the door and the level inline) with
    // square cuts and weep holes; under the 124 (over the same run) and
    // without a threshold the level inline's butt strip.
    static void FrontThreshold(double front);
    // The 119 in two pieces mitered at the post, over `front` and the
    // return (the square-cut post adds 3 to each; `weep` adds the weep
    // holes to the comments); under the 124 (ordered over `front`) and
    // without a threshold the butt strips, the level inline's where
    // `levelInline`, and the return's.
    static void FrontAndReturnThresholds(const posts::PostRow& row, double front, bool levelInline,
                                         bool weep);
    // The panel on a buttress beside a level panel: as one notched glass,
    // the jamb up the buttress, its T-hold across and the jamb above (miter
    // types A, B, C); as two, the full jamb, the snap post, the butt strip
    // and the jamb over the seat.
    struct Buttress {
        double rise;
        double slope;
        double width;
        const char* snap = "SNAP POST";
        double strip = 0.875;
        const char* tHold = "T-HOLD";
    };
    static void ButtressLines(const Buttress& b, bool notched);
    // The full-height post (or the adjustable pair) of `length`, per unit.
    static void PostLine(const posts::PostRow& row, double length);
    // The butt threshold strip beside the post: 5/8 off at the 90 post,
    // else 1/2.
    static void ReturnButtThreshold(const posts::PostRow& row, double width);
    // The notched glass of a level inline and the inline on the buttress,
    // standing away from the return: its detail line and its lite.
    void InlineNotchedGlass() const;
    // Finish items A (`count` a unit) and, with `withB`, B.
    static void FinishItems(int count = 1, bool withB = true);
    // The post's hardware: with the heavy header its item and the post's
    // heavy-header part (and `withFirst`, the post's first-series part),
    // else the post's part of `series` (1 or 2).
    void PostHardware(int series, bool withFirst) const;
    // The glazing hardware of the notched glass and the butt glazing.
    void GlazingHardware(bool notched) const;
};

// The family's forms of the standard door: the door unit, the controls of
// the row, the door's options and the results.
class StandardTwoInlineReturnForm : public TwoInlineReturnForm {
  public:
    using TwoInlineReturnForm::TwoInlineReturnForm;
    blocks::DoorUnit unit{*this};
    FrameControls frame{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this, Row().extras};
};

// Fhd057f's layout and its variants: the level inline, the buttress inline
// and the return, one rise, the door in the centre or at the wall, the
// buttress's side and the three posts, on the rest of `row`.
FrameRow Layout057(FrameRow row);

void RegisterTwoInlineReturnForms(forms::FormRegistry& registry);

}  // namespace hubara
