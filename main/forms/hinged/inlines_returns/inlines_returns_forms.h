// The forms of a hinged door with several inline panels and returns, some
// of them on buttresses: Fhd150f (four inlines and a return), Fhd142f and
// Fhd144f (three inlines and a return), Fhd145f, Fhd135f, Fhd051f and
// Fhd133f (two inlines and two returns). A level panel and the panel on the
// buttress beside it may be made as one notched glass.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/frame_controls.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/hinged/posts.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

// What the seven forms share: the glass of level, buttress and
// butt-glazed panels, the notched glass, the condition pickers a notch
// enables, and the pieces of their cut lists.
class InlinesReturnsForm : public HingedForm {
  public:
    // What each form's layout says: its key and its notes.
    struct Layout {
        const char* code;  // the key's start, "D142"
        // The sides the key names in order, and whether it marks the 90 post.
        std::vector<std::string UnitState::*> keySides;
        bool post90 = false;
        // The value notes in order, each shown when not 0.
        std::vector<std::pair<const char*, double UnitState::*>> notes;
        // The notch's option note; none where a notch changes nothing on
        // the layout.
        const char* notchedNote = " Notched Panel-   ";
        // The towel bar's line before the option notes, and the poly
        // strike's note first among them.
        bool towelBarAndPolyStrike = false;
    };
    InlinesReturnsForm(std::string name, std::string caption, FrameRow row, Layout layout);
    std::string LayoutKey() const override;
    // The controls: the door unit, those of the row, the door options and
    // the results; the forms add none of their own.
    blocks::DoorUnit unit{*this};
    FrameControls frame{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    bool Notched() const { return Ticked(names::NOTCHED); }
    int Q() const { return Unit().Qty; }
    const posts::PostRow& Cut() const { return posts::CutRow(Unit().PostAngle); }
    bool IsAdj() const { return !Cut().mitered; }
    bool Is90() const { return Cut().key == std::string_view("90"); }

    // Panel glass n of an inline or return of `width`, grown at a
    // butt-glazed post and tagged "*" when `butt`, else with an empty tag.
    void InlineGlass(int n, bool present, double width, double height, bool butt = false);
    void ReturnGlass(int n, bool present, double width, double height, bool butt = false);

    // A buttress face's plumb picker, shown only while a notch needs it; a
    // hidden one is cleared.
    void EnableFace(std::string_view picker, bool enabled, double UnitState::*plumb);
    // Inches of butt-glazed edge: to the customer glass's polished length,
    // else the panel's polished edge.
    void ButtGlazedEdge(double inches);
    // The notched glasses the glass calculator counts with KD panel glass.
    void KdNotches(int count);

    // The layout's value notes, then its option notes on one line and the
    // non-standard threshold line.
    void LayoutNotes() override;

    // --- cut list ---
    // The full-height jamb, H - 1.25 + J.
    double FullJamb() const;
    // The extrusion header, the heavy header's insert and the header part.
    std::string BeginExtrusions();
    // Q headers over each run, cut for the post, 5 longer at a wall.
    void Headers(const std::string& part, std::initializer_list<double> runs);
    // The threshold under the level run: "119" or "124" over `run`, then,
    // except under "119", a bottom channel under each level panel.
    void LevelThreshold(double run, std::initializer_list<double> levelWidths,
                        const char* weepHoles = "Sq Cut & Weep holes");
    // Q pieces (`per` to a unit) of a role's part.
    void Part(std::string_view role, std::string_view variant, const char* description,
              double length, const std::string& note = "", int per = 1);
    void WallJamb(double length, const std::string& note = "") {
        Part("WallJamb", "", "WALL JAMB", length, note);
    }
    // A T-hold piece cut from the wall jamb.
    void WallJambTHold(double length, const std::string& note = "") {
        Part("WallJamb", "", "T-HOLD", length, note);
    }
    void BottomChannel(double length) { Part("Threshold", "Butt", "BUTT T-HOLD", length); }
    void SnapPost(double length) { Part("SnapPost", "", "SNAP POST", length); }
    void HPost(double length, int per = 1) { Part("HPost", "", "H POST   ", length, "", per); }
    // The post at the return's corner, of Q (the adjustable pair too).
    void CornerPost(double length);
    // The corner of a return on a buttress with a post: the bottom channel
    // under the buttress inline (none at 0), the post and the return's
    // bottom channel, each of its length.
    void PostCorner(double inlineChannel, double post, double returnChannel);
    // Butt glazed, glass to glass at the return: the wall-jamb T-holds
    // under the inline and the return, cut to meet (none with No116).
    // A form that cuts them `evenWithNo116` keeps them with No116 too.
    void ButtGlazedCorner(double inlineWidth, double returnWidth, bool evenWithNo116 = false);
    // The seat piece of a notched glass's step over, to a post.
    void NotchSeat(double step) { WallJambTHold(step + 0.0625, "miter type 'A'"); }
    // Butt glazed at a notched glass: its seat piece and the return's piece,
    // mitred on the return's side; the return's first when `returnFirst`.
    void NotchedButtCorner(double step, double returnWidth, bool returnFirst = false);
    // The run's end at the return on a buttress of `rise` with an inline of
    // `step` on it: notched there, the jamb under the step, the seat and the
    // corner; else the full jamb, the snap post and the corner. `kp` is the
    // corner post, `jr` the return's wall jamb.
    void ReturnEnd(bool notchedHere, double rise, double step, double kp, double jr);
    // A threshold piece over `run` with `miterEnds` ends at posts, `extra`
    // longer.
    struct Threshold {
        double run;
        int miterEnds;
        std::string comment;
        double extra = 0;
    };
    // Under "119" each piece of the 119 threshold, cut for `row`; under
    // "124" the same of the 124 threshold, then, as without a threshold,
    // the bottom channels of `channels` lengths.
    void ThresholdPieces(const posts::PostRow& row, std::initializer_list<Threshold> pieces,
                         std::initializer_list<double> channels);
    // The return's bottom channel at its post: 5/8 shorter at the 90 post,
    // 1/2 at the others.
    double ReturnChannel() const { return Is90() ? 0.625 : 0.5; }

    // A notched glass: its detail-drawing line and its lite.
    struct Notch {
        std::string side;   // the lite's side
        double levelEntry;  // the level part's entry (the drawing's feet)
        double glassWidth;  // the level part's glass
        double stepEntry;   // the step's entry
        double rise, slope, wallPlumb, facePlumb;
        double stepExtra = 0;
        // The polished edge's side; none: swiped edges.
        std::string polishSide = {};
        int heightEdges = 4;
        // The drawing's vertical feet count the rise too.
        bool withRise = false;
        // Polished over the whole glass height, not only above the step.
        bool polishFullHeight = false;
    };
    void NotchedGlass(const Notch& notch);

    // An empty line, the door's hardware and finish item A, `fastenings`
    // to a unit.
    void HardwareStart(int fastenings);
    // The post kit of a series, `count` to a unit.
    struct Kit {
        bool second;
        int count;
    };
    // With a heavy header its item, the post's heavy-header part
    // (`heavyPost`) and the kits `withHeavy`; else the kits `without`.
    void PostHardware(int heavyPost, std::initializer_list<Kit> withHeavy,
                      std::initializer_list<Kit> without);
    // Glazing items A and B of a notched glass, butt glazed or not, and B
    // of a butt-glazed one without; butt glazed, the post's glazing item.
    struct Glazing {
        int notchedButtA, notchedButtB, notchedA, notchedB, butt;
    };
    void GlazingHardware(const Glazing& g);
    void AddGlazing(int a, int b);

  private:
    Layout layout_;
};

void RegisterInlinesReturnsForms(forms::FormRegistry& registry);

}  // namespace hubara
