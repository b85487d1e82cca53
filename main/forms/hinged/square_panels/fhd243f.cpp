// Fhd243f: the door between two level inlines, the return at one end on a
// buttress, with step-over pieces or an angled buttress at its corner.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Sizes, draws and lists the cuts for two level inlines, panels 1 and 2, and a return on a
// buttress, panel 3. ReturnSide decides which inline stands at the buttress corner and which one
// ends at the far wall. That choice is made separately in the sizing and in the glass lines, so
// both must agree on it. Plumb1 belongs to the return's wall and Plumb2 to the far inline's wall.
class Fhd243f : public SquarePanelRowForm {
  public:
    Fhd243f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd243f::Fhd243f()
    : SquarePanelRowForm("Fhd243f", {.boxes = {{"txtInline", 1, "Left Inline "},
                                               {"txtInline2", 2, "Right Inline "},
                                               {"txtReturn1", 3, "Return"}},
                                     .rises = {{"txtRise", 0, "Buttress"}},
                                     .locationCaption = "Return Location",
                                     .posts = {"90", "135", "ADJ"},
                                     .loadDefaults = {"optRtnLeft", "optHngLeft"},
                                     .No116 = true,
                                     .stepBoxFamily = true,
                                     .adjAngledAnyFinish = true,
                                     .levels = {{"lblLev1", "Return Slope"}},
                                     .plumbs = {{"lblPlm1", "", "Rtn Wall"}, {"lblPlm2"}},
                                     .opening = FrameRow::Opening::Split,
                                     .openingBoxes = {"txtInline", "txtInline2"},
                                     .ButtressCount = 1,
                                     .doorWidthChains = true}) {
    Inert(options.NOTCHED);
}

void Fhd243f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    // The angled buttress meets the inline beside the return, which gives
    // the return what it loses.
    const double lean = Angled() ? 0.1875 : 0;
    // With a left return on an angled buttress, inline 1 loses 0.1875 and inline 2 keeps its size;
    // with a right return they swap. The return gains the same 0.1875. On a stepped corner lean is
    // 0 and nothing moves.
    const bool left = u.ReturnSide == "Left";
    InlineGlass(1, true, u.Inline1, LevelHeight(), false, left ? -lean : 0);
    InlineGlass(2, true, u.Inline2, LevelHeight(), false, left ? 0 : -lean);
    ReturnGlass(3, SizedOnRise(u.Rise1), u.Return1, ButtressHeight(u.Rise1), false, lean);
    // Both inlines count toward the front, so a door of 28 with inlines of 10 and 12 gives 50.
    const double front = u.DoorWidth + u.Inline1 + u.Inline2;
    Openings(front, front);
}

void Fhd243f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    // The inlines keep fixed sides, 1 for the left and 2 for the right, and only the return moves
    // with ReturnSide.
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, 1});
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline2), h, 0, 0, 2});
    AddStepOverReturn(plan::Value(plan::kReturn1), plan::Value(plan::kRise1),
                      SC::ReturnSideIndex());
}

void Fhd243f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes(
        {{" Rtn Sloped:", u.Slope1}, {" Rtn Wall Out:", u.Plumb1}, {" Wall Out:", u.Plumb2}});
    ButtressNotes(false, Stepover::Named);
    ClosingNotes();
}

std::string Fhd243f::LayoutKey() const {
    return LayoutKeyOf("D243", {Unit().ReturnSide, Unit().HingeSide}, true);
}

void Fhd243f::CutList() {
    const UnitState& u = Unit();
    // The row is picked by finish as well as by post angle, so a new finish can change the header
    // lengths and their cut.
    const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
    const bool t119 = u.ThresholdKind == names::kThold119, angled = Angled();
    // One cut text serves both headers, so the two ends that meet at the corner are described
    // alike.
    const std::string cut = posts::HeaderCut(row, true);
    BeginCuts();
    const std::string_view h = HeaderVariant();
    DoorThresholds(u.Opening, u.Opening);
    // Only the front header is lengthened by the step-overs; the return's header is worked out
    // from its bare width. Without the 119 threshold each inline gets a strip 0.875 short, so 10
    // is cut to 9.125. An angled buttress needs one full-height wall jamb fewer.
    AddCuts({
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline2 - 0.875},
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Opening + Steps(), true), cut},
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return1, true), cut},
        {true, angled ? 1 : 2, "WallJamb", "", "WALL JAMB", J()},
        {true, 2, "HPost", "", "H POST   ", J()},
    });
    // The same call lists the corner whether the buttress is stepped or angled, so there is no
    // branch on Angled() here.
    ButtressCorner(row, u.Rise1);
    // A return of 30 gets a strip of 29.5 on an angled buttress and 29.375 on a stepped one. The
    // jamb behind it is shortened by the seat's slope.
    AddCuts({
        // The angled buttress's strip is 1/2 short whatever its post.
        {true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return1 - (angled ? 0.5 : 0.625)},
        {true, 1, "WallJamb", "", "WALL JAMB", R(u.Rise1) - u.Slope1},
    });
    DoorSections();
    // The inline at the far wall is drawn for that wall.
    const bool left = u.ReturnSide == "Left";
    // At most one inline is drawn. With a left return and a Plumb2 of 0.25, glass 1 is not drawn
    // and glass 2 is; with Plumb2 at 0 neither is. Plumb2 is handed to both lines, so the drawn
    // flag alone tells them apart.
    cut_list::AddGlassLine(
        {.glass = 1, .drawn = u.Plumb2 != 0 && !left, .side = "Left", .plumb = u.Plumb2});
    cut_list::AddGlassLine(
        {.glass = 2, .drawn = u.Plumb2 != 0 && left, .side = "Right", .plumb = u.Plumb2});
    // The return takes its own wall condition, Plumb1, together with the slope of its seat.
    cut_list::AddGlassLine(cut_list::SeatGlass(3, u.ReturnSide, u.Slope1, u.Plumb1));
    FinishAndPostHardware(u.Inline1 + u.Inline2 + u.Return1, 1, 1, {.heavyPost = 1, .first = 1});
}

QUORVEX_FORM(Fhd243f)

}  // namespace hubara
