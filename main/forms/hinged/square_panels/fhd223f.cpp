// Fhd223f: the door in the center between two level inlines, a return on
// a buttress at each end, with the same step-over pieces at both corners
// or an angled buttress at each.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Builds a symmetric unit whose door stands between two inlines, each followed by a return on its
// own rise. The constructor gives the base class a table of boxes, rises, posts and captions.
// SizePanels turns the entered widths into glass, AddPanelElements passes the plan values on for
// drawing, and CutList writes the cut sheet. The panel numbers 1 to 4 (left inline, left return,
// right inline, right return) link the box table, the sizing calls and the glass lines, so they
// must change together.
class Fhd223f : public SquarePanelRowForm {
  public:
    Fhd223f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

// Entry runs inline, return, rise on the left and then the same on the right, so a rise comes
// after the width of the return on it. The two opening boxes are the inlines that SizePanels adds
// to the door width.
Fhd223f::Fhd223f()
    : SquarePanelRowForm(
          "Fhd223f", {.boxes = {{"txtInline", 1, "L Lev Inline "},
                                {"txtReturn1", 2, "Left Return"},
                                {"txtInline2", 3, "R Lev Inline "},
                                {"txtReturn2", 4, "Right Return"}},
                      .rises = {{"txtRise", 0, "Left Buttress"}, {"txtRise2", 0, "Right Buttress"}},
                      .entryOrder = {"txtInline", "txtReturn1", "txtRise", "txtInline2",
                                     "txtReturn2", "txtRise2"},
                      .posts = {"90", "135", "ADJ"},
                      .loadDefaults = {"optHngLeft"},
                      .No116 = true,
                      .stepBoxFamily = true,
                      .levels = {{"lblLev1", "Return Slope", "L Rtn Slope"},
                                 {"lblLev2", "Return Slope", "R Rtn Slope"}},
                      .plumbs = {{"lblPlm1", "", "L Wall"}, {"lblPlm2", "", "R Wall"}},
                      .opening = FrameRow::Opening::Split,
                      .openingBoxes = {"txtInline", "txtInline2"},
                      .ButtressCount = 2,
                      .doorWidthChains = true}) {
    // The glasses here are sized with the butt-glazed argument false, so this option has nothing
    // to act on.
    Inert(options.ckButtGlz);
}

void Fhd223f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    const double lean = Angled() ? 0.1875 : 0;
    // Angled buttresses pass -0.1875 for an inline and +0.1875 for a return. Keep the signs
    // opposite when touching these four calls.
    InlineGlass(1, true, u.Inline1, LevelHeight(), false, -lean);
    ReturnGlass(2, SizedOnRise(u.Rise1), u.Return1, ButtressHeight(u.Rise1), false, lean);
    InlineGlass(3, true, u.Inline2, LevelHeight(), false, -lean);
    ReturnGlass(4, SizedOnRise(u.Rise2), u.Return2, ButtressHeight(u.Rise2), false, lean);
    // A door of 28 with inlines of 12 and 10 gives 50. The returns are left out because they do
    // not stand in the front.
    const double front = u.DoorWidth + u.Inline1 + u.Inline2;
    Openings(front, front);
}

void Fhd223f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, 1});
    AddStepOverReturn(plan::Value(plan::kReturn1), plan::Value(plan::kRise1), 1);
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline2), h, 0, 0, 2});
    AddStepOverReturn(plan::Value(plan::kReturn2), plan::Value(plan::kRise2), 2);
}

void Fhd223f::LayoutNotes() { ReturnsOnButtressesNotes(Stepover::Named); }

// The sketch shows the hinge side, as on the other forms.
std::string Fhd223f::LayoutKey() const { return LayoutKeyOf("D223", {Unit().HingeSide}, true); }

void Fhd223f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
    // Gates the two butt strips, each cut 0.875 short of its inline: 12 gives 11.125.
    const bool t119 = u.ThresholdKind == names::kThold119;
    BeginCuts();
    // With the 124 or none, only the strips: no threshold across the opening.
    AddCuts({
        DoorThreshold119(u.Opening),
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline2 - 0.875},
    });
    HeadersBetweenButtresses(row);
    // Both branches cut two H posts, but only the square one adds two wall jambs here, listed
    // between the left and right corner pieces.
    if (Angled()) {
        AddCuts({{true, 2, "HPost", "", "H POST   ", J()}});
        SC::AddAdjustableParts(u.Rise1);
        SC::AddAdjustableParts(u.Rise2);
    } else {
        ButtressCorner(row, u.Rise1, true);
        AddCuts({{true, 2, "WallJamb", "", "WALL JAMB", J()},
                 {true, 2, "HPost", "", "H POST   ", J()}});
        ButtressCorner(row, u.Rise2);
    }
    RightButtressEnd();
    DoorSections();
    cut_list::AddGlassLine({.glass = 1, .side = {}});
    cut_list::AddGlassLine(cut_list::SeatGlass(2, "Left", u.Slope1, u.Plumb1));
    cut_list::AddGlassLine({.glass = 3, .side = {}});
    cut_list::AddGlassLine(cut_list::SeatGlass(4, "Right", u.Slope2, u.Plumb2));
    // The sum covers the four panel widths without the door: 12 + 10 + 30 + 30 gives 82.
    FinishAndPostHardware(u.Inline1 + u.Inline2 + u.Return1 + u.Return2, 2, 0,
                          {.heavyPost = 2, .heavyFirst = 1, .second = 1, .first = 1});
}

QUORVEX_FORM(Fhd223f)

}  // namespace hubara
