// The forms of a hinged door whose returns and inline panels are plain
// rectangles: Fhd224f (one level return), Fhd225f (one return on a
// buttress), Fhd217f (two level returns), Fhd241f (a level return and a
// buttress return), Fhd231f (two returns on buttresses); and a door and
// inline panel between or beside returns on a buttress: Fhd246f, Fhd247f,
// Fhd245f, Fhd254f and Fhd249f; two inlines beside the door with one
// return (Fhd244f, Fhd243f); a door and inline between returns on
// buttresses (Fhd240f, Fhd242f, Fhd223f); two inlines and two returns, all
// level (Fhd239f, Fhd238f) or on buttresses (Fhd222f, Fhd221f). Each is
// built from its frame row (SquarePanelRowForm).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/frame_controls.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/hinged/posts.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

// One extrusion line of a cut list where `when` holds: `per` pieces a unit
// of the part of `role` and `variant`.
struct Cut {
    bool when;
    int per;
    std::string_view role;
    std::string_view variant;
    std::string description;
    double length;
    std::string note = {};
};

// One hardware cell where `when` holds: the part of `role` (and `variant`),
// `count` a unit; `finished` appends the finish digit.
struct Item {
    bool when;
    std::string_view role;
    std::string_view variant = {};
    int count = 1;
    bool finished = false;
};

class SquarePanelForm : public HingedForm {
  public:
    using HingedForm::HingedForm;
    void SqFtGlass() override;
    // On a form without "No 116" the butt threshold strip stays, whatever
    // the unit holds.
    void Cutsheet() override;

  protected:
    // No post is chosen until the dealer picks one.
    void SetUpForm() override;
    // A glass standing on the seat on the buttress side, drawn also when
    // butt glazed (then `up` runs of bead and edge code `polish`).
    static cut_list::GlassLine SeatedGlass(int glass, double level, double plumb, int up,
                                           int polish);
    // Poly strike where the strike meets the inline panel: the hinges on
    // the door's side.
    bool PolyStrikeCondition() const override;
    // Writes no opening unless the form does.
    void SetOpenings() override {}
    // Opening and the level opening of the forms with an inline panel.
    void FrontOpening(double level);
    // Inches of butt-glazed edge the glass areas count.
    virtual double ButtGlazedEdge() const { return 0; }

    // The caption of the label beside entry box `entry`.
    void SetEntryCaption(std::string_view entry, const std::string& caption);

    int Q() const { return Unit().Qty; }
    // J: the full-height jamb; R: a jamb standing on a buttress of `rise`.
    static double J();
    static double R(double rise);
    bool Heavy() const { return Ticked(names::optHH); }
    bool Angled() const { return Ticked(names::ckAngButt); }
    // The step-box count and its text.
    int Steps() const;
    std::string StepText() const;
    bool On90() const { return Ticked(names::optPost90) || Unit().PostAngle == "90"; }
    int Angle() const;

    // The extrusion header and the heavy header's insert.
    void BeginCuts() const;
    std::string_view HeaderVariant() const { return Heavy() ? "Heavy" : "Standard"; }
    // The rows of a cut list; a comment too long for its column goes on
    // under it, so the shop reads all of it.
    void AddCuts(std::initializer_list<Cut> cuts) const;
    // The door's raised threshold under `run` with option "124", cut as
    // `post` is (the unit's post by default).
    static Cut Threshold124(double run);
    static Cut Threshold124(double run, std::string_view post);
    // The header over `run` at the post: mitered as the post cuts, or cut
    // square `square` longer; its comment.
    static double HeaderOver(const posts::PostRow& row, double run, double square);
    static std::string HeaderComment(const posts::PostRow& row);
    // Steps() one-inch step-over pieces on `side` at `angle`, the first
    // carrying `rise`, in the height over the buttress; the rise still to
    // place after them.
    double AddStepOver(double rise, int side, int angle = 0) const;
    // The step-over pieces on `side`, then the return of plan width `width`
    // on the buttress of plan rise `rise`, turned at the post's angle.
    void AddStepOverReturn(double width, double rise, int side) const;
    // The mullions, the door as it is built (narrowed for an angled
    // buttress) and the glass section.
    void DoorSections() const;
    // An empty line, "HARDWARE (QTY):", the door's hardware, then `items`.
    void Hardware(std::initializer_list<Item> items);

    // The butt-glazing box offered only where `offered`; elsewhere it is
    // unticked (which clears ButtGlazed) and disabled.
    void OfferButtGlazing(bool offered);
    // The inline glass's vertical bead edges by poly strike and butt
    // glazing (cut_list::HeightEdges).
    int InlineRuns() const;
    // The post hardware after the finish items: with the heavy header its
    // item and the post's heavy-header item `heavyPer` a unit, else the
    // post's second-series item; then the first-series item where
    // `firstSeries`.
    void PostHardware(int heavyPer, bool firstSeries);

    // How the step-over ends a buttress form's notes: " Buttress
    // Stepover:1\"", " - 1\" Buttress Stepover" or "1\" Buttress Stepover",
    // each ending the line.
    enum class Stepover { Named, Dashed, Bare };
    // The notes of a buttress form after its conditions: " Post:", the
    // angled buttress, butt glazing where `buttGlazed`, heavy header,
    // thresholds and No 116, then the step-over.
    void ButtressNotes(bool buttGlazed, Stepover steps) const;
    // The notes of the forms with a return on a buttress at each end: the
    // slopes and walls left and right, the poly strike where it is set,
    // the buttress notes and the closing lines.
    void ReturnsOnButtressesNotes(Stepover steps);
    // The non-standard threshold line and the reversed buttress's lines.
    void ClosingNotes();
    // The notes of the forms without a step-over: " Post:", butt glazing,
    // heavy header, the thresholds and No 116, the line closed, the
    // non-standard threshold line.
    void LevelNotes();
    void TowelBarNotes() const;
};

// The post hardware after the finish items, pieces a unit for each (none
// at 0): with the heavy header its item, the post's heavy-header part and
// the kits of the two series; without it the kits of the two series.
struct PostKits {
    int heavyPost = 1, heavySecond = 0, heavyFirst = 0;
    int second = 0, first = 0;
    // A form whose heavy header takes no hardware of its own lists the
    // kits it has without the heavy header.
    bool heavyHardware = true;
};

// The forms whose controls their frame row builds: the door unit, the
// row's entries, options and labels, the door options and the results.
class SquarePanelRowForm : public SquarePanelForm {
  public:
    SquarePanelRowForm(std::string name, FrameRow row);
    blocks::DoorUnit unit{*this};
    FrameControls frame{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    // The row of the forms whose door and inline stand level beside a
    // buttress step-over, the inline and two returns after the door:
    // `levels`, `towelBars` and the posts as the form has them.
    static FrameRow StepOverFront(std::vector<FrameRow::Tipped> levels,
                                  std::vector<FrameRow::TowelBar> towelBars,
                                  std::vector<std::string_view> posts = {"90", "135", "ADJ"},
                                  bool adjAngledAnyFinish = false);
    // The butt-glazing box follows the door and buttress sides: offered
    // while `offered` holds after either is clicked.
    void ButtGlazingFollows(std::function<bool()> offered);
    // The second wall's picker offered only where `offered`; elsewhere its
    // plumb is cleared (the frame hides it).
    static void OfferSecondWall(forms::Form& form, bool offered);
    // Panel glass n of an inline or return of `width` (none at 1 or less),
    // `wider` more, grown at a butt-glazed post and tagged "*" when `butt`.
    void InlineGlass(int n, bool present, double width, double height, bool butt, double wider = 0);
    void ReturnGlass(int n, bool present, double width, double height, bool butt, double wider = 0);
    // Opening, the level opening and OPEN1.
    void Openings(double opening, double level);
    // A box the layout never reads: its click does nothing.
    static void Inert(forms::CheckBox& box) {
        box.Click = [] {};
    }

    // The header over `run` with `stepEnds` of its ends at a buttress
    // corner: each takes the step-over pieces and a little more at a miter.
    double StepHeader(const posts::PostRow& row, double run, int stepEnds) const;
    // A buttress corner of `rise` in the cut list: the angled buttress's
    // adjustable parts, or the step-over pieces and the corner post.
    void ButtressCorner(const posts::PostRow& row, double rise, bool postFirst = false) const;
    // The door's threshold, square cut with weep holes: the 119 over
    // `run119` or the 124 over `run124`.
    void DoorThresholds(double run119, double run124) const;
    // The 119 of those alone, for a layout with no 124 across its opening.
    static Cut DoorThreshold119(double run119);
    // Between two returns on buttresses, each with its step-over: the
    // headers over the left return, the front and the right return, and the
    // left return's wall jamb and strip; then, after the corners, the right
    // return's strip and wall jamb.
    void HeadersBetweenButtresses(const posts::PostRow& row) const;
    void RightButtressEnd() const;
    // The two forms of two inlines and two level returns: their row, with the
    // return location's frame where `located`.
    static FrameRow LevelReturnsRow(bool located);
    // Their wall jambs, H posts and the two corner posts of `row` (none
    // butt glazed), the towel bars and the door sections.
    void LevelJambsAndPosts(const posts::PostRow& row, bool buttGlazed) const;
    // Their return glass n on `side`, drawn for a plumb, a towel bar or the
    // butt-glazed edge.
    static cut_list::GlassLine LevelReturnGlass(int n, const std::string& side, double plumb,
                                                int towelBar);
    // Their header bead and hardware: two corner posts of PostAngle.
    void LevelReturnsHardware();
    // The heavy header's bead over `panels`, then the hardware: finish
    // items A and B (`a`, `b` a unit) and the post kits.
    void FinishAndPostHardware(double panels, int a, int b, const PostKits& kits);
};

// The extra length of the front threshold on the 135 post: none where an
// angled buttress meets it, else 2.
double FrontTholdExtra(bool angled);

// "Left" / "Right" for a side letter's opposite.
std::string OtherSide(const std::string& side);

void RegisterSquarePanelForms(forms::FormRegistry& registry);

}  // namespace hubara
