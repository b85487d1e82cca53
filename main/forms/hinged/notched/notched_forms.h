// The forms of a hinged door whose enclosure steps over a buttress, where
// a level panel and the panel on the buttress beside it can be one notched
// glass ("N&otched Panel"): Fhd248f (an inline and a return on a
// buttress), Fhd250f (an inline run onto a buttress with two returns on
// it), Fhd251f (a return on a second step), Fhd252f (the double notch over
// two buttresses), Fhd253f (a notched return), Fhd256f (always notched,
// from one buttress over the next), Fhd255f (notched panels on both
// sides) and Fhd257f (two inlines and a notched return).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/frame_controls.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/square_panels/square_panel_forms.h"

namespace hubara {

class NotchedForm : public SquarePanelForm {
  public:
    using SquarePanelForm::SquarePanelForm;
    void SqFtGlass() override;

    // The controls of every form of the family, those of its row among them.
    blocks::DoorUnit unit{*this};
    FrameControls frame{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    // `code` and the letters of the buttress side, the door's place ("C"
    // for the center, else "W") and the hinge side, "9" on the 90 post.
    static std::string DoorPlaceKey(const char* code);
    bool Notched() const { return Ticked(names::NOTCHED); }
    // Notched glasses of a notched unit, for the glass calculator.
    virtual int NotchedGlasses() const { return 1; }

    // The level opening and the total opening, shown in the opening label.
    void Openings(double level, double total);
    // The notch of a glass over a buttress of `rise`: 1/4 off, the panel's
    // threshold allowance on, and 5/16 less with No 116.
    static double NotchRise(double rise);
    // A measure held as the cut sheet prints it, to the sixteenth.
    static double Sixteenths(double inches);
    // "Polish Left edge" and its inches (the glass above the notch, to the
    // even inch) while butt glazed, else swiped edges.
    static void ButtPolish(NotchedLite& lite, const std::string& side, double inches);

    // The detail-drawing line of a notched glass: bead feet across its
    // level part (4 edges) and each step (2), and up the unit height over
    // `heightEdges`, the rise under the notch where given (2) and each step.
    static void NotchedDrawingLine(double level, std::initializer_list<double> steps,
                                   int heightEdges, double rise = 0);

    // The notch offered only where `offered`; elsewhere unticked and
    // disabled.
    void OfferNotch(bool offered);
    // The door at the wall offers the notch and takes the level wall's
    // plumb away; at the center the reverse.
    void NotchAtTheWall();
    // A buttress face's plumb picker lblPlm<n> (and its caption) works only
    // on the notched glass; otherwise its plumb is cleared.
    void FaceWhileNotched(int n, double& plumb);

    // The layout notes: the values (each where it is not 0), `between`
    // (the towel bar's line), the poly strike, the post, the option notes
    // with `last` at their end, the line's end and the non-standard
    // threshold.
    void NotchedNotes(std::initializer_list<std::pair<const char*, double>> values,
                      const std::string& last = {});

    // "miter type 'DL45'": the mitre mark of the post after the letter `D`
    // or `E` and the letter of `side` (the return's where empty), which the
    // unit keeps as its mitre side.
    static std::string Miter(char end, const posts::PostRow& row, const std::string& side = {});
    // A 119 threshold over `run` with its weep holes, mitered at one post
    // end (`extra` more; "45 deg Left end & Weep holes") or cut square
    // (commented `square`).
    static Cut Threshold119(const posts::PostRow& row, double run, const std::string& side,
                            double extra = 0, const char* square = "Sq Cut");
    // The header over `run` at the post, ending at a wall where `wallEnd`.
    Cut HeaderRow(const posts::PostRow& row, double run, bool wallEnd) const;
    // The full-height or buttress post of the row's kind (the adjustable
    // pair for the ADJ post), `Q()` pieces.
    void PostLine(const posts::PostRow& row, double length) const;
    // The rows of a notched glass's second step (`step` wide) and the return
    // beyond it (`back`), standing `seat` high: the T-holds under the step
    // and the return (mitered at the post, butt glazed), or the step's
    // T-hold, the post and the return's strip; then the wall jamb less the
    // return's slope and the wall's.
    void SecondStepRows(const posts::PostRow& row, double step, double back, double seat,
                        double returnSlope, double wallSlope);
    // The post's hardware after the finish items: with the heavy header its
    // item and the heavy-header post part `heavyPer` a unit, then the
    // first-series part where `heavyFirst`; else the first-series part and,
    // where `second`, the second-series part.
    void PostHardware(int heavyPer, bool heavyFirst, bool second) const;
    // Hardware cells where `when` holds, after the door's.
    static void Items(std::initializer_list<Item> items);
    // The butt-glaze corner of the post, `count` a unit.
    static Item Corner(bool when, int count = 1);
};

void RegisterNotchedForms(forms::FormRegistry& registry);

}  // namespace hubara
