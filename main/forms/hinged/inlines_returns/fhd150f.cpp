// Fhd150f: the door between two level inlines, beyond each a buttress
// inline, and the return on the buttress at one end; each level inline and
// the buttress inline beyond it may be one notched glass.
#include "main/forms/hinged/inlines_returns/inlines_returns_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Works out a door between two level inlines with a buttress inline beyond each, and a return on
// whichever buttress ReturnSide names. The two sides are handled alike, by a loop in the drawing
// and a left or right flag in the glass lines, each with its own rise, seat slope and face plumb.
// What belongs to the return, such as butt glazing, its slope and the wall plumb, is applied by
// comparing a side with ReturnLeft. A single notch choice covers both sides, so each level inline
// joins its buttress inline or neither does. The uprights are listed from the left wall to the
// right.
class Fhd150f : public InlinesReturnsForm {
  public:
    Fhd150f();

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    void SqFtGlass() override;
    void AddPanelElements() override;
    void CutList() override;

  private:
    bool ReturnLeft() const { return Unit().ReturnSide == "Left"; }
    // The rise and seat slope at the return's end.
    double ReturnRise() const { return ReturnLeft() ? Unit().Rise1 : Unit().Rise2; }
    // Goes with ReturnRise and must pick the same end. With the return on the left both come from
    // the left buttress, rise 1 and slope 1, otherwise from rise 2 and slope 2.
    double ReturnSeat() const { return ReturnLeft() ? Unit().Slope1 : Unit().Slope2; }
    // Lists the pieces between the two outer jambs when nothing is notched; NotchedExtrusions is
    // the alternative. CutList calls just one of them and writes the outer jambs itself.
    void PanelExtrusions();
    void NotchedExtrusions();
    // The seat piece of one side's notched glass with butt glazing.
    void NotchedSeat(double step, bool returnHere, bool returnFirst);
    void SideGlass(bool left);
};

// Numbers run in pairs from left to right: level then buttress inline as 1 and 2, then 3 and 4,
// with the return as 5. SideGlass and AddPanelElements count on the buttress inline being one
// above its level inline.
Fhd150f::Fhd150f()
    : InlinesReturnsForm("Fhd150f", "Lumora Hinge Fhd150",
                         {.boxes = {{"txtInline", 1, "L Level Inline"},
                                    {"txtInline2", 2, "L Buttress Inline"},
                                    {"txtInline3", 3, "R Level Inline"},
                                    {"txtInline4", 4, "R Buttress Inline"},
                                    {"txtReturn1", 5, "Return"}},
                          .rises = {{"txtRise", 0, "L Rise"}, {"txtRise2", 0, "R Rise"}},
                          .locationCaption = "Return Location",
                          .posts = {"90", "135", "ADJ"},
                          .loadDefaults = {"optRtnLeft", "optHngLeft"},
                          .No116 = true,
                          .levels = {{"lblLev1", "Seat Slope"},
                                     {"lblLev2", "Seat Slope"},
                                     {"lblLev3", "Return Slope"}},
                          .plumbs = {{"lblPlm1"}, {"lblPlm2"}, {"lblPlm3"}, {"lblPlm4"}},
                          .toolTips = {{"lblOpen", "Enter Door Size then Click here!"}},
                          .opening = FrameRow::Opening::Split,
                          .openingBoxes = {"txtInline3", "txtInline"},
                          .NotchCount = 2,
                          .doorWidthChains = true},
                         {.code = "D150",
                          .keySides = {&UnitState::ReturnSide, &UnitState::HingeSide},
                          .post90 = true,
                          .notes = {{" L Seat Sloped:", &UnitState::Slope1},
                                    {" R Seat Sloped:", &UnitState::Slope2},
                                    {" Rtn Sloped:", &UnitState::Slope3},
                                    {" Rtn Wall Out:", &UnitState::Plumb1},
                                    {" Seat Wall Out:", &UnitState::Plumb2},
                                    {" L Butt Out:", &UnitState::Plumb3},
                                    {" R Butt Out:", &UnitState::Plumb4}}}) {}

void Fhd150f::SizePanels() {
    UnitState& u = Unit();
    const bool butt = u.ButtGlazed;
    u.PanelUnits = 3;
    InlineGlass(1, u.Inline1 > 1, u.Inline1, LevelHeight());
    // Only the buttress inline next to the return can be butt glazed, so glasses 2 and 4 test
    // opposite sides and at most one is flagged.
    InlineGlass(2, u.Inline2 > 1 && SizedOnRise(u.Rise1), u.Inline2, ButtressHeight(u.Rise1),
                butt && ReturnLeft());
    InlineGlass(3, u.Inline3 > 1, u.Inline3, LevelHeight());
    InlineGlass(4, u.Inline4 > 1 && SizedOnRise(u.Rise2), u.Inline4, ButtressHeight(u.Rise2),
                butt && !ReturnLeft());
    // Rise and slope both come from the return's end. With the return on the left, a rise 1 of 20
    // and a rise 2 of 24, the return is sized on 20.
    ReturnGlass(5, u.Return1 > 1 && SizedOnRise(ReturnRise()), u.Return1,
                ButtressHeight(ReturnRise()) - ReturnSeat(), butt);
    const bool notched = Notched();
    // Both pairs are joined together, and the unit count falls from 3 to 1. It is set to 3 at the
    // top of each pass, so clearing the notch restores it.
    if (notched) {
        u.PanelUnits = 1;
        ShowNotched(1, 2, true);
        ShowNotched(3, 4, true);
    }
    // Both faces share one condition, as a notch here puts a step at each end.
    EnableFace(names::lblPlm3, notched, &UnitState::Plumb3);
    EnableFace(names::lblPlm4, notched, &UnitState::Plumb4);
}

void Fhd150f::SetOpenings() {
    UnitState& u = Unit();
    // A door of 28 with level inlines of 10 and 12 gives a level opening of 50; buttress inlines
    // of 6 and 8 bring the full one to 64. CutList uses the same level sum for the threshold.
    u.LevelOpening = u.DoorWidth + u.Inline1 + u.Inline3;
    u.Opening = u.LevelOpening + u.Inline2 + u.Inline4;
    ShowOpening();
}

void Fhd150f::SqFtGlass() {
    InlinesReturnsForm::SqFtGlass();
    const UnitState& u = Unit();
    // Two notches are counted, one for each side, matching the form's NotchCount.
    KdNotches(2);
    // The edge pairs the return with the buttress inline it meets, glass 2 on the left or glass 4
    // on the right.
    ButtGlazedEdge((ReturnLeft() ? u.PanelGlass2Height : u.PanelGlass4Height) +
                   u.PanelGlass5Height);
}

void Fhd150f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    for (int side : {1, 2}) {
        // The plan slots follow the box order, so the left side reads the first two inlines and
        // the right side the next two, level first and buttress second.
        const int k = side == 1 ? plan::kInline : plan::kInline + 2;
        const double level = plan::Value(k), step = plan::Value(k + 1);
        const double rise = plan::Value(side == 1 ? plan::kRise1 : plan::kRise2);
        if (Notched()) {
            AddPlanPanel({"Nch Inline", level, h, rise, step, side});
        } else {
            AddPlanPanel({"Lev Inline", level, h, 0, 0, side});
            AddPlanPanel({"But Inline", step, h - rise, rise, 0, side});
        }
    }
    // Chosen again from the plan values, because ReturnRise reads the unit instead.
    const double rise = plan::Value(ReturnLeft() ? plan::kRise1 : plan::kRise2);
    AddPlanPanel({"But Return", plan::Value(plan::kReturn1), h - rise, 0, 0, SC::ReturnSideIndex(),
                  Unit().PostAngle == "90" ? 90 : 45});
}

void Fhd150f::PanelExtrusions() {
    const UnitState& u = Unit();
    const bool butt = u.ButtGlazed;
    const double full = FullJamb();
    // Each buttress inline's seat must be listed once. With butt glazing the corner piece below
    // takes the inline at the return, so this channel takes the other one. Without it this is
    // inline 2, and the post corner takes inline 4.
    BottomChannel((butt ? (ReturnLeft() ? u.Inline4 : u.Inline2) : u.Inline2) - 0.8125);
    SnapPost(u.UnitHeight - u.Rise1 - 0.625);
    Part("WallJamb", "", "WALL JAMB", full, "", 2);
    HPost(full, 2);
    SnapPost(u.UnitHeight - u.Rise2 - 0.625);
    if (butt) {
        ButtGlazedCorner(ReturnLeft() ? u.Inline2 : u.Inline4, u.Return1);
    } else {
        // The corner post's length uses the rise and seat slope at the return's end: height 72,
        // rise 20 and slope 0.5 give 50.875.
        PostCorner(u.Inline4 - 0.8125, u.UnitHeight - ReturnRise() - 0.625 - ReturnSeat(),
                   u.Return1 - ReturnChannel());
    }
}

void Fhd150f::NotchedSeat(double step, bool returnHere, bool returnFirst) {
    // Three cases: a plain notched seat without butt glazing, a seat made up with the return where
    // the return stands, and a mitred hold at the other end. In the last a step of 6 gives 6.875.
    // The returnFirst flag matters only in the second case.
    if (!Unit().ButtGlazed) {
        NotchSeat(step);
    } else if (returnHere) {
        NotchedButtCorner(step, Unit().Return1, returnFirst);
    } else {
        WallJambTHold(step + 0.875, "miter type 'B'");
    }
}

void Fhd150f::NotchedExtrusions() {
    const UnitState& u = Unit();
    const double j = u.ThresholdDoorAdjust;
    // Pieces follow the run from left to right: left seat, left step jamb, posts, right step jamb,
    // right seat. The return flag is opposite for the two seats, so exactly one of them can take
    // in the return.
    NotchedSeat(u.Inline2, ReturnLeft(), true);
    WallJamb(u.Rise1 + 0.25 + j, "miter type 'A'");
    HPost(FullJamb(), 2);
    WallJamb(u.Rise2 + 0.25 + j, "miter type 'A'");
    NotchedSeat(u.Inline4, !ReturnLeft(), false);
    // The butt glazed seat already includes the return, so a post corner is listed only without
    // butt glazing. Its seat length is 0 because NotchedSeat has listed both seats.
    if (!u.ButtGlazed)
        PostCorner(0, u.UnitHeight - ReturnRise() - 0.625 - ReturnSeat(),
                   u.Return1 - ReturnChannel());
}

void Fhd150f::SideGlass(bool left) {
    const UnitState& u = Unit();
    // True on the return's side alone, so the extra 0.625 on the step and the polished edge never
    // reach the far end.
    const bool butt = u.ButtGlazed && ReturnLeft() == left;
    const std::string side = left ? "Left" : "Right";
    const int level = left ? 1 : 3;
    if (Notched()) {
        const double entry = left ? u.Inline1 : u.Inline3;
        // The wall plumb is passed only at the end away from the return, where the step ends at
        // the seat wall; at the return's end it is 0. The face plumb is separate for each side, as
        // enabled in SizePanels.
        NotchedGlass({.side = side,
                      .levelEntry = entry,
                      .glassWidth = entry - kInlineDeduction,
                      .stepEntry = left ? u.Inline2 : u.Inline4,
                      .rise = left ? u.Rise1 : u.Rise2,
                      .slope = left ? u.Slope1 : u.Slope2,
                      .wallPlumb = ReturnLeft() != left ? u.Plumb2 : 0,
                      .facePlumb = left ? u.Plumb3 : u.Plumb4,
                      .stepExtra = butt ? 0.625 : 0,
                      .polishSide = butt ? u.ReturnSide : ""});
        return;
    }
    cut_list::AddGlassLine({.glass = level, .side = {}});
    const double slope = left ? u.Slope1 : u.Slope2;
    const double plumb = ReturnLeft() != left ? u.Plumb2 : 0;
    // The buttress inline is glass 2 on the left and 4 on the right, one above its level inline.
    cut_list::AddGlassLine(cut_list::ButtressGlass(level + 1, side, slope, plumb, butt, 3));
}

void Fhd150f::CutList() {
    const UnitState& u = Unit();
    const bool butt = u.ButtGlazed;
    const std::string header = BeginExtrusions();
    LevelThreshold(u.DoorWidth + u.Inline1 + u.Inline3, {u.Inline1, u.Inline3});
    Headers(header, {u.Opening, u.Return1});
    const double s3 = u.Slope3;
    // The outer jamb on the return's side stands at the end of the return, so it loses the
    // return's slope as well as the seat's. With height 72, rises of 20 and 24, slopes of 0.5,
    // 0.25 and 0.125 and the return on the left, the left jamb is 50.75 and the right 47.125.
    const double jl = u.UnitHeight - u.Rise1 - 0.625 - u.Slope1 - (ReturnLeft() ? s3 : 0);
    const double jr = u.UnitHeight - u.Rise2 - 0.625 - u.Slope2 - (ReturnLeft() ? 0 : s3);
    // Both outer jambs are mitred only when the unit is notched and butt glazed together; any
    // other layout leaves the note empty.
    const std::string corner = Notched() && butt ? "miter type 'C'" : "";
    // Listed before the middle pieces, with the right jamb after them, to keep the left to right
    // order of the list.
    WallJamb(jl, corner);
    if (Notched()) {
        NotchedExtrusions();
    } else {
        PanelExtrusions();
    }
    WallJamb(jr, corner);
    cut_list::AddDoorSections();
    // The left side goes first, so glasses 1 and 2, or the notched glass made of them, come before
    // 3 and 4, and the return follows as glass 5.
    SideGlass(true);
    SideGlass(false);
    // The return's vertical bead takes its width along one edge only.
    cut_list::GlassLine ret = cut_list::ButtressGlass(5, u.ReturnSide, s3, u.Plumb1, butt, 2);
    ret.widthUp = 1;
    cut_list::AddGlassLine(ret);
    cut_list::AddHeaderBead(Ticked(names::optHH),
                            u.Inline1 + u.Inline2 + u.Inline3 + u.Inline4 + u.Return1 + u.Return2);
    HardwareStart(3);
    PostHardware(2, {}, {{false, 1}});
    GlazingHardware({4, 0, 2, 2, 4});
}

QUORVEX_FORM(Fhd150f)

}  // namespace hubara
