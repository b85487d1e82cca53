// Fhd144f: the door between two level inlines, and at one end a buttress
// carrying an inline and the return; the level inline of that end and the
// buttress inline may be one notched glass.
#include "main/forms/hinged/inlines_returns/inlines_returns_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;
using cut_list::GlassLine;

// Handles a door with a level inline on each side and a single buttress, carrying an inline and
// the return, at the end the return side names. The level inlines are stored as left and right, so
// sizing, drawing and the cut list each ask for the return side to learn which one stands beside
// the buttress and may join its notch. The other level inline stays a glass of its own and ends at
// the far wall. Both buttress glasses share rise 1.
class Fhd144f : public InlinesReturnsForm {
  public:
    Fhd144f();

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    void SqFtGlass() override;
    void AddPanelElements() override;
    void CutList() override;

  private:
    bool ReturnLeft() const { return Unit().ReturnSide == "Left"; }
};

// Boxes 1 and 2 are fixed as left and right and do not swap when the return changes sides. Whether
// a level inline borders the buttress or the far wall therefore has to be worked out from
// ReturnSide at each use.
Fhd144f::Fhd144f()
    : InlinesReturnsForm("Fhd144f", "Lumora Hinge Fhd144",
                         {.boxes = {{"txtInline", 1, "L Level Inline"},
                                    {"txtInline2", 2, "R Level Inline"},
                                    {"txtInline3", 3, "Buttress Inline"},
                                    {"txtReturn1", 4, "Return"}},
                          .rises = {{"txtRise", 0, "Rise"}},
                          .doorLocations = {"Center", "Wall"},
                          .locationCaption = "Buttress Location",
                          .posts = {"90", "135", "ADJ"},
                          .loadDefaults = {"optRtnLeft", "optDrCenter", "optHngLeft"},
                          .No116 = true,
                          .levels = {{"lblLev1", "Seat Slope"}, {"lblLev2", "Return Slope"}},
                          .plumbs = {{"lblPlm1"}, {"lblPlm2"}, {"lblPlm3"}},
                          .toolTips = {{"lblOpen", "Enter Door Size then Click here!"}},
                          .opening = FrameRow::Opening::Split,
                          .openingBoxes = {"txtInline", "txtInline2"},
                          .NotchCount = 1,
                          .doorWidthChains = true},
                         {.code = "D144",
                          .keySides = {&UnitState::ReturnSide, &UnitState::HingeSide},
                          .post90 = true,
                          .notes = {{" Seat Sloped:", &UnitState::Slope1},
                                    {" Rtn Sloped:", &UnitState::Slope2},
                                    {" Seat Wall Out:", &UnitState::Plumb1},
                                    {" Rtn Wall Out:", &UnitState::Plumb2},
                                    {" Butt Out:", &UnitState::Plumb3}}}) {}

void Fhd144f::SizePanels() {
    UnitState& u = Unit();
    const bool butt = u.ButtGlazed;
    // One test serves glasses 3 and 4, since both stand on the same buttress.
    const bool onButtress = SizedOnRise(u.Rise1);
    u.PanelUnits = 2;
    InlineGlass(1, u.Inline1 > 1, u.Inline1, LevelHeight());
    InlineGlass(2, u.Inline2 > 1, u.Inline2, LevelHeight());
    InlineGlass(3, u.Inline3 > 1 && onButtress, u.Inline3, ButtressHeight(u.Rise1), butt);
    // The return sits past the sloped seat, so slope 1 comes off its height as well; the cut list
    // lengths do the same.
    ReturnGlass(4, u.Return1 > 1 && onButtress, u.Return1, ButtressHeight(u.Rise1) - u.Slope1,
                butt);
    if (Notched()) {
        u.PanelUnits = 1;
        // The pair is 1 and 3 with the return on the left, and 2 and 3 with it on the right.
        ShowNotched(ReturnLeft() ? 1 : 2, 3, false);
        // The buttress inline takes the level height once it is part of the notched glass; both
        // level inlines are sized from LevelHeight. SqFtGlass reads this field for the butt glazed
        // edge, so the change reaches that sum too.
        u.PanelGlass3Height = u.PanelGlass1Height;
    }
    EnableFace(names::lblPlm3, Notched(), &UnitState::Plumb3);
    // The far wall is the one beside the level inline away from the return;
    // its marks keep their place in the stacked rows and say which it is.
    if (auto* wall = Find<forms::Label>(names::lblWall2))
        wall->SetCaption(ReturnLeft() ? "R Wall" : "L Wall");
}

void Fhd144f::SetOpenings() {
    UnitState& u = Unit();
    // Both level inlines count towards the level opening and only the buttress inline is added for
    // the full one: a door of 28 with inlines of 10, 12 and 6 gives 50 and 56. CutList repeats the
    // first sum for the threshold, so the two must stay alike.
    u.LevelOpening = u.DoorWidth + u.Inline1 + u.Inline2;
    u.Opening = u.LevelOpening + u.Inline3;
    ShowOpening();
}

void Fhd144f::SqFtGlass() {
    InlinesReturnsForm::SqFtGlass();
    KdNotches(1);
    // The two heights are those of the glasses meeting at the return's corner. The notch is
    // counted once, in step with the form's NotchCount.
    ButtGlazedEdge(Unit().PanelGlass3Height + Unit().PanelGlass4Height);
}

void Fhd144f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const int side = SC::ReturnSideIndex(), other = side == 1 ? 2 : 1;
    const double i1 = plan::Value(plan::kInline), i2 = plan::Value(plan::kInline + 1);
    const double i3 = plan::Value(plan::kInline + 2);
    if (Notched()) {
        // The notched panel takes its width from the level inline on the return's side, and the
        // next line draws the other one at the opposite end. With the return on the right, i2
        // carries the step and i1 stays plain on the left.
        AddPlanPanel({"Nch Inline", side == 1 ? i1 : i2, h, rise, i3, side});
        AddPlanPanel({"Lev Inline", side == 1 ? i2 : i1, h, 0, 0, other});
    } else {
        AddPlanPanel({"Lev Inline", i1, h, 0, 0, 1});
        AddPlanPanel({"Lev Inline", i2, h, 0, 0, 2});
        // The buttress inline is drawn shorter by the rise and lifted by it: height 72 on a rise
        // of 20 is a 52 panel starting at 20.
        AddPlanPanel({"But Inline", i3, h - rise, rise, 0, side});
    }
    AddPlanPanel({"But Return", plan::Value(plan::kReturn1), h - rise, 0, 0, side,
                  Unit().PostAngle == "90" ? 90 : 45});
}

void Fhd144f::CutList() {
    const UnitState& u = Unit();
    const std::string header = BeginExtrusions();
    Headers(header, {u.Opening, u.Return1});
    // The threshold runs under the door and both level inlines but stops at the buttress, so
    // inline 3 is not in it.
    LevelThreshold(u.DoorWidth + u.Inline1 + u.Inline2, {u.Inline1, u.Inline2},
                   IsAdj() ? "Sq Cut & WEEP HOLES" : "Sq Cut & Weep holes");
    WallJamb(FullJamb());
    HPost(FullJamb(), 2);
    // The length at the return's corner, with the seat slope already off; the wall end of the
    // return loses slope 2 as well. Height 72, rise 20 and slopes of 0.5 and 0.25 give 50.875 and
    // 50.625.
    const double kp = u.UnitHeight - u.Rise1 - 0.625 - u.Slope1;
    ReturnEnd(Notched(), u.Rise1, u.Inline3, kp, kp - u.Slope2);
    cut_list::AddDoorSections();

    const bool butt = u.ButtGlazed, notched = Notched();
    // Glass 1 is skipped when the notched glass already contains it. Otherwise its drawn flag
    // needs an out of plumb far wall, and that wall is on the left only when the return is on the
    // right. Glass 2 below mirrors both tests.
    if (!(notched && ReturnLeft()))
        cut_list::AddGlassLine({.glass = 1,
                                .drawn = u.Plumb2 != 0 && !ReturnLeft(),
                                .side = "Left",
                                .plumb = u.Plumb2});
    if (notched) {
        // Must pick the same inline as ShowNotched does in SizePanels, or the listed glass would
        // differ from the one sized.
        const double level = ReturnLeft() ? u.Inline1 : u.Inline2;
        NotchedGlass({.side = u.ReturnSide,
                      .levelEntry = level,
                      .glassWidth = level - kInlineDeduction,
                      .stepEntry = u.Inline3,
                      .rise = u.Rise1,
                      .slope = u.Slope1,
                      .wallPlumb = 0,
                      .facePlumb = u.Plumb3,
                      .stepExtra = butt ? 0.625 : 0,
                      .polishSide = butt ? u.ReturnSide : ""});
    } else {
        // Glass 3 has its own line only without a notch, since the notched glass carries it as the
        // step.
        cut_list::AddGlassLine(cut_list::ButtressGlass(3, u.ReturnSide, u.Slope1, 0, butt, 3));
    }
    if (!(notched && !ReturnLeft()))
        cut_list::AddGlassLine({.glass = 2,
                                .drawn = u.Plumb2 != 0 && ReturnLeft(),
                                .side = "Right",
                                .plumb = u.Plumb2});
    // The return is listed with or without a notch, because the notch never takes it in.
    cut_list::AddGlassLine(cut_list::ButtressGlass(4, u.ReturnSide, u.Slope2, u.Plumb1, butt, 2));
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1 + u.Inline2 + u.Inline3 + u.Return1);
    HardwareStart(2);
    PostHardware(1, {{false, 1}}, {{false, 1}});
    GlazingHardware({2, 0, 1, 1, 2});
}

QUORVEX_FORM(Fhd144f)

}  // namespace hubara
