// Fhd240f: the door beside an inline and its return on one buttress, a
// second return on its own buttress at the door's other side, with
// step-over pieces or an angled buttress at that corner.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Combines two kinds of corner around one door: an inline and its return sharing the first
// buttress, and a second return alone on the other. ReturnSide names the side of the inline and
// its return, and the second return goes on the opposite side. Rise1 serves panels 1 and 2 and
// Rise2 serves panel 3. Butt glazing concerns only the corner between panels 1 and 2, while
// Angled() concerns only the buttress of panel 3.
class Fhd240f : public SquarePanelRowForm {
  public:
    Fhd240f();
    std::string LayoutKey() const override;

  protected:
    // The angled buttress narrows the door beside it.
    double DoorNarrowing() const override { return Angled() ? 0.3125 : 0; }
    void SizePanels() override;
    // One glazed corner has two glass edges, and they differ in height once the seat slopes, so
    // the two heights are added: 52 and 51.75 give 103.75.
    double ButtGlazedEdge() const override {
        return Unit().PanelGlass1Height + Unit().PanelGlass2Height;
    }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

// The location is captioned for the inline but is loaded through the return option, since the
// inline and its return share a side.
Fhd240f::Fhd240f()
    : SquarePanelRowForm("Fhd240f",
                         {.boxes = {{"txtInline", 1, "Inline "},
                                    {"txtReturn1", 2, "Return"},
                                    {"txtReturn2", 3, "Return"}},
                          .rises = {{"txtRise", 0, "Buttress"}, {"txtRise2", 0, "Buttress"}},
                          .locationCaption = "Inline Location",
                          .posts = {"90", "135", "ADJ"},
                          .loadDefaults = {"optRtnLeft", "optHngLeft"},
                          .No116 = true,
                          .stepBoxFamily = true,
                          .adjAngledAnyFinish = true,
                          .adjKeepsSteps = true,
                          .levels = {{"lblLev1", "Seat Slope"},
                                     {"lblLev2", "Return Slope", "IL Rtn Slope"},
                                     {"lblLev3", "Return Slope", "Rtn Slope"}},
                          .plumbs = {{"lblPlm1", "", "IL Rtn Wall"}, {"lblPlm2", "", "Rtn Wall"}},
                          .opening = FrameRow::Opening::NoHandler,
                          .ButtressCount = 1}) {
    Inert(options.NOTCHED);
}

void Fhd240f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 3;
    // Panels 1 and 2 stand on the same buttress, so one test of Rise1 decides for both.
    const bool bg = u.ButtGlazed, on1 = SizedOnRise(u.Rise1);
    InlineGlass(1, on1, u.Inline1, ButtressHeight(u.Rise1), bg);
    // The seat slope shortens this glass but not the inline's: a height of 52 with a slope of 0.25
    // gives 51.75.
    ReturnGlass(2, on1, u.Return1, ButtressHeight(u.Rise1) - u.Slope1, bg);
    ReturnGlass(3, SizedOnRise(u.Rise2), u.Return2, ButtressHeight(u.Rise2), false,
                Angled() ? 0.1875 : 0);
    // The opening includes the inline, the second figure is the door alone: a door of 28 and an
    // inline of 12 give 40 and 28.
    Openings(u.DoorWidth + u.Inline1, u.DoorWidth);
}

void Fhd240f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const int side = SC::ReturnSideIndex();
    // The inline starts at the rise and takes what is left of the height: 76 over a rise of 24 is
    // 52.
    AddPlanPanel({"But Inline", plan::Value(plan::kInline), h - rise, rise, 0, side});
    AddPlanPanel({"But Return", plan::Value(plan::kReturn1), h - rise, 0, 0, side, Angle()});
    AddStepOverReturn(plan::Value(plan::kReturn2), plan::Value(plan::kRise2),
                      SC::ReturnSideIndexReversed());
}

void Fhd240f::LayoutNotes() {
    const UnitState& u = Unit();
    // Slopes and plumbs are numbered differently. Slope1 is the seat under the inline, so the
    // first return has Slope2 with Plumb1 and the second has Slope3 with Plumb2.
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1},
                             {" IL Rtn Sloped:", u.Slope2},
                             {" Rtn Sloped:", u.Slope3},
                             {" IL Rtn Wall Out:", u.Plumb1},
                             {" Rtn Wall Out:", u.Plumb2}});
    ButtressNotes(false, Stepover::Bare);
    ClosingNotes();
}

std::string Fhd240f::LayoutKey() const {
    return LayoutKeyOf("D240", {Unit().ReturnSide, Unit().HingeSide}, true);
}

void Fhd240f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
    const bool bg = u.ButtGlazed;
    // Butt glazed, the inline and its return meet glass to glass on T-holds
    // cut from the wall jamb; the square cut takes 2 more.
    const bool glazed = bg && !u.No116, sq = !row.mitered;
    const std::string other = SC::OppositeReturnSide();
    const std::string cut = posts::HeaderCut(row);
    BeginCuts();
    const std::string_view h = HeaderVariant();
    // Thresholds take the door width, not the opening, because the inline stands on its buttress.
    DoorThresholds(u.DoorWidth, u.DoorWidth);
    // The jamb at the wall loses both slopes, first along the inline and then along its return: a
    // seat height of 50 with two slopes of 0.25 leaves 49.5.
    AddCuts({
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return1, true), cut},
        {true, 1, "Header", h, "HEADER", StepHeader(row, u.Opening, 1), cut},
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return2, true), cut},
        {true, 1, "WallJamb", "", "WALL JAMB", R(u.Rise1) - u.Slope1 - u.Slope2},
        {!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return1 - 0.625},
    });
    // This post stands where the inline ends, so only the seat slope comes off: 50 leaves 49.75.
    // Butt glazed, glass meets glass and there is no post.
    if (!bg) posts::AddPost(row, Q(), R(u.Rise1) - u.Slope1);
    // The inline's strip is cut 0.8125 short, so 12 gives 11.1875. The two T-holds are cut for
    // opposite sides so that their ends meet. An angled buttress takes one full-length jamb, the
    // square corner two.
    AddCuts({
        {!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline1 - 0.8125},
        {glazed, 1, "WallJamb", "", "T-HOLD   ", u.Return1 + (sq ? 2 : row.returnButtTHold),
         sq ? "" : posts::EndCut(row, other)},
        {glazed, 1, "WallJamb", "", "T-HOLD   ", u.Inline1 + (sq ? 2 : row.inlineButtTHold),
         sq ? "" : posts::EndCut(row, u.ReturnSide)},
        {true, 1, "SnapPost", "", "SNAP POST", R(u.Rise1)},
        {true, Angled() ? 1 : 2, "WallJamb", "", "WALL JAMB", J()},
    });
    ButtressCorner(row, u.Rise2);
    // The second return has its own rise and slope, so nothing from the first buttress enters
    // these lengths.
    AddCuts({
        {true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - 0.625},
        {true, 1, "WallJamb", "", "WALL JAMB", R(u.Rise2) - u.Slope3},
    });
    DoorSections();
    // Panels 1 and 2 take the side of the inline and panel 3 the opposite one; only the first two
    // receive the butt-glazed flag.
    cut_list::AddGlassLine(cut_list::ButtressGlass(1, u.ReturnSide, u.Slope1, 0, bg, 3));
    cut_list::AddGlassLine(cut_list::ButtressGlass(2, u.ReturnSide, u.Slope2, u.Plumb1, bg, 2));
    cut_list::AddGlassLine(cut_list::SeatGlass(3, other, u.Slope3, u.Plumb2));
    // The sum leaves out the door: 12 + 30 + 24 gives 66.
    FinishAndPostHardware(u.Inline1 + u.Return1 + u.Return2, 1, 1, {.heavyPost = 2, .second = 1});
    if (bg) posts::AddButtGlazeParts(u.PostAngle);
}

QUORVEX_FORM(Fhd240f)

}  // namespace hubara
