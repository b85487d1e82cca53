// Fhd142f: a buttress at each end of the run, the return on the buttress
// of its end, the door and one level inline between; the level inline and
// the buttress inline beside it may be one notched glass.
#include "main/forms/hinged/inlines_returns/inlines_returns_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Sizes, prices, draws and lists the cuts for a run with a buttress at each end and four glasses:
// the level inline, the far and return buttress inlines, and the return. The entries live in the
// shared unit, which the sizing, opening and cut list steps read, while the plan drawing reads its
// own plan values. One choice steers the rest: if the notch is on, NotchAtReturn picks which
// buttress inline merges with the level inline. Sizing, drawing, extrusions and glass lines each
// branch on that pair, so a change to one must be matched in the others.
class Fhd142f : public InlinesReturnsForm {
  public:
    Fhd142f();

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    void SqFtGlass() override;
    void AddPanelElements() override;
    void CutList() override;

  private:
    // The notched glass joins the level inline with the buttress inline at
    // the return's end when the door stands away from it, else with the
    // far one.
    bool NotchAtReturn() const { return Unit().DoorLocation != Unit().ReturnSide; }
    // The argument is the upright length at the return's corner, already less the rise 1 seat and
    // its slope; CutList works it out. The far end's lengths are worked out inside from rise 2 and
    // slope 3.
    void Extrusions(double kp);
    void GlassLines();
};

// The number beside each box is the glass number that SizePanels and GlassLines use, so box 3 is
// the buttress inline at the return and box 4 the return. The load defaults put the return left
// and the door right, which is the layout where a notch falls at the return's end.
Fhd142f::Fhd142f()
    : InlinesReturnsForm(
          "Fhd142f", "Lumora Hinge Fhd142",
          {.boxes = {{"txtInline", 1, "Level Inline"},
                     {"txtInline2", 2, "Far Buttress Inline"},
                     {"txtInline3", 3, "Rtn Buttress Inline"},
                     {"txtReturn1", 4, "Return"}},
           .rises = {{"txtRise", 0, "Rtn Rise"}, {"txtRise2", 0, "Far Rise"}},
           .doorLocations = {"Left", "Right"},
           .locationCaption = "Buttress Location",
           .posts = {"90", "135", "ADJ"},
           .loadDefaults = {"optRtnLeft", "optDrRight", "optHngLeft"},
           .No116 = true,
           .levels = {{"lblLev1", "Seat Slope"},
                      {"lblLev2", "Return Slope"},
                      {"lblLev3", "Return Slope"}},
           .plumbs = {{"lblPlm1"}, {"lblPlm2"}, {"lblPlm3"}, {"lblPlm4"}},
           .toolTips = {{"lblOpen", "Enter Door Size then Click here!"}},
           .NotchCount = 1,
           .doorWidthChains = true},
          {.code = "D142",
           .keySides = {&UnitState::ReturnSide, &UnitState::DoorLocation, &UnitState::HingeSide},
           .post90 = true,
           .notes = {{" Seat Sloped:", &UnitState::Slope1},
                     {" Rtn Sloped:", &UnitState::Slope2},
                     {" Seat Sloped:", &UnitState::Slope3},
                     {" Seat Wall Out:", &UnitState::Plumb2},
                     {" Rtn Wall Out:", &UnitState::Plumb1},
                     {" Butt Out:", &UnitState::Plumb3},
                     {" Butt Out:", &UnitState::Plumb4}}}) {}

void Fhd142f::SizePanels() {
    UnitState& u = Unit();
    const bool butt = u.ButtGlazed;
    u.PanelUnits = 2;
    // The size test is false for a width of 1 or less, so an empty box does not count as glass.
    // The level inline needs no rise, while the three glasses below also need SizedOnRise for the
    // buttress they stand on.
    InlineGlass(1, u.Inline1 > 1, u.Inline1, LevelHeight());
    InlineGlass(2, u.Inline2 > 1 && SizedOnRise(u.Rise2), u.Inline2, ButtressHeight(u.Rise2));
    InlineGlass(3, u.Inline3 > 1 && SizedOnRise(u.Rise1), u.Inline3, ButtressHeight(u.Rise1), butt);
    // The return starts where the sloped seat ends, so it loses slope 1 on top of the buttress
    // height: with a buttress height of 50 and a slope of 0.5 it is 49.5. CutList takes the same
    // slope off the length it hands to Extrusions.
    ReturnGlass(4, u.Return1 > 1 && SizedOnRise(u.Rise1), u.Return1,
                ButtressHeight(u.Rise1) - u.Slope1, butt);
    const bool notched = Notched();
    // Runs after the single glasses are sized. The unit count was set to 2 above and drops to 1
    // only here, so a pass without the notch goes back to 2.
    if (notched) {
        u.PanelUnits = 1;
        // Priced as one glass over both parts at the level height, as the
        // notched glass of its siblings.
        ShowNotched(1, NotchAtReturn() ? 3 : 2, true);
    }
    // The two conditions exclude each other: without a notch both are false, and with one just the
    // end holding the step gets its entry. Plumb3 belongs to the far buttress face and Plumb4 to
    // the return's, as GlassLines passes them.
    EnableFace(names::lblPlm3, notched && !NotchAtReturn(), &UnitState::Plumb3);
    EnableFace(names::lblPlm4, notched && NotchAtReturn(), &UnitState::Plumb4);
}

void Fhd142f::SetOpenings() {
    UnitState& u = Unit();
    // The level opening stops at the buttress faces and the full opening adds both buttress
    // inlines. A door of 28 with inlines of 12, 6 and 6 gives 40 level and 52 in full. The full
    // sum builds on the level one, so the order matters, and both must be set before ShowOpening.
    u.LevelOpening = u.DoorWidth + u.Inline1;
    u.Opening = u.LevelOpening + u.Inline2 + u.Inline3;
    ShowOpening();
}

void Fhd142f::SqFtGlass() {
    InlinesReturnsForm::SqFtGlass();
    KdNotches(1);
    // Glasses 3 and 4 meet at the return's corner, so the edge counts both heights, for example 50
    // + 49.5 = 99.5. The sum is passed on whether or not the unit is butt glazed.
    ButtGlazedEdge(Unit().PanelGlass3Height + Unit().PanelGlass4Height);
}

void Fhd142f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    const double rise1 = plan::Value(plan::kRise1), rise2 = plan::Value(plan::kRise2);
    const double i1 = plan::Value(plan::kInline), i2 = plan::Value(plan::kInline + 1);
    const double i3 = plan::Value(plan::kInline + 2);
    const int side = SC::ReturnSideIndex(), far = SC::ReturnSideIndexReversed();
    // A notch at the return takes in inline 3, leaving only the far buttress inline to draw by
    // itself. The else branch is the reverse: inline 3 is drawn alone there, notch or not.
    if (Notched() && NotchAtReturn()) {
        AddPlanPanel({"Nch Inline", i1, h, rise1, i3, side});
        AddPlanPanel({"But Inline", i2, h - rise2, rise2, 0, far});
    } else {
        if (Notched()) {
            AddPlanPanel({"Nch Inline", i1, h, rise2, i2, far});
        } else {
            // Index 1 is the left and 2 the right, so the level inline goes to the end away from
            // the door. The notched branches arrive at the same end through the return side.
            AddPlanPanel({"Lev Inline", i1, h, 0, 0, Unit().DoorLocation == "Left" ? 2 : 1});
            AddPlanPanel({"But Inline", i2, h - rise2, rise2, 0, far});
        }
        AddPlanPanel({"But Inline", i3, h - rise1, rise1, 0, side});
    }
    // Only a "90" post draws square; 135 and ADJ both draw at 45.
    AddPlanPanel({"But Return", plan::Value(plan::kReturn1), h - rise1, 0, 0, side,
                  Unit().PostAngle == "90" ? 90 : 45});
}

void Fhd142f::Extrusions(double kp) {
    const UnitState& u = Unit();
    // The far wall jamb stands at the low end of the seat and loses slope 3, while the snap post
    // below does not. With height 72, rise 20 and slope 0.25 they come to 51.125 and 51.375.
    const double jf = u.UnitHeight - u.Rise2 - 0.625 - u.Slope3;
    const double snap2 = u.UnitHeight - u.Rise2 - 0.625;
    const double full = FullJamb();
    if (!Notched()) {
        WallJamb(jf);
        BottomChannel(u.Inline2 - 0.8125);
        SnapPost(snap2);
        WallJamb(full);
        HPost(full);
    } else if (NotchAtReturn()) {
        WallJamb(jf, "miter type 'C'");
        WallJambTHold(u.Inline2 - 1, "miter type 'C'");
        SnapPost(snap2);
        WallJamb(full);
        HPost(full);
    } else {
        // Inlines 1 and 2 are one glass here, so there is no snap post and no full wall jamb
        // between them. A short jamb covers the buttress face instead: a rise of 20 with no
        // threshold adjustment gives 20.25.
        WallJamb(jf, "miter type 'C'");
        WallJambTHold(u.Inline2 + 0.875, "miter type 'B'");
        WallJamb(u.Rise2 + 0.25 + u.ThresholdDoorAdjust, "miter type 'A'");
        HPost(full);
    }
    // The return's end is told of a notch only when the step is on its side; a notch at the far
    // end leaves it built as a plain corner.
    ReturnEnd(Notched() && NotchAtReturn(), u.Rise1, u.Inline3, kp, kp - u.Slope2);
}

void Fhd142f::GlassLines() {
    const UnitState& u = Unit();
    const bool butt = u.ButtGlazed, notched = Notched();
    cut_list::AddGlassLine(cut_list::ButtressGlass(4, u.ReturnSide, u.Slope2, u.Plumb1, butt, 2));
    // A buttress inline that is part of the notched glass must not be listed again. This test
    // drops glass 3 when the notch is at the return, and the one near the end drops glass 2 when
    // it is at the far end.
    if (!(notched && NotchAtReturn()))
        cut_list::AddGlassLine(cut_list::ButtressGlass(3, u.ReturnSide, u.Slope1, 0, butt, 3));
    if (notched && NotchAtReturn()) {
        // The lite stands on the return's side.
        NotchedGlass({.side = u.ReturnSide,
                      .levelEntry = u.Inline1,
                      .glassWidth = u.Inline1 - kInlineDeduction,
                      .stepEntry = u.Inline3,
                      .rise = u.Rise1,
                      .slope = u.Slope1,
                      .wallPlumb = 0,
                      .facePlumb = u.Plumb4,
                      .stepExtra = butt ? 0.625 : 0,
                      .polishSide = butt ? u.ReturnSide : ""});
    } else if (notched) {
        // The step here ends at a wall, so the wall's own plumb is passed along with the buttress
        // face's. The notch at the return passes 0 for the wall, since its step ends at the
        // return, and adds 0.625 to the step when that corner is butt glazed.
        NotchedGlass({.side = SC::OppositeReturnSide(),
                      .levelEntry = u.Inline1,
                      .glassWidth = u.Inline1 - kInlineDeduction,
                      .stepEntry = u.Inline2,
                      .rise = u.Rise2,
                      .slope = u.Slope3,
                      .wallPlumb = u.Plumb2,
                      .facePlumb = u.Plumb3});
    } else {
        cut_list::AddGlassLine({.glass = 1, .side = {}});
    }
    if (!(notched && !NotchAtReturn()))
        cut_list::AddGlassLine({.glass = 2,
                                .across = 2,
                                .widthUp = 2,
                                .drawn = u.Slope3 != 0 || u.Plumb2 != 0,
                                .side = SC::OppositeReturnSide(),
                                .level = u.Slope3,
                                .plumb = u.Plumb2});
}

void Fhd142f::CutList() {
    const UnitState& u = Unit();
    // Must come before Headers, which needs the header text it returns.
    const std::string header = BeginExtrusions();
    LevelThreshold(u.DoorWidth + u.Inline1, {u.Inline1});
    Headers(header, {u.Opening, u.Return1});
    // With height 72, rise 20 and seat slope 0.5 the length is 72 - 20 - 0.625 - 0.5 = 50.875.
    // Extrusions passes it on to the return's end, together with the same length less the return's
    // slope.
    Extrusions(u.UnitHeight - u.Rise1 - 0.625 - u.Slope1);
    cut_list::AddDoorSections();
    GlassLines();
    // The total covers fixed glass only, so the door width is left out: inlines of 12, 6 and 6 and
    // a return of 30 give 54.
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1 + u.Inline2 + u.Inline3 + u.Return1);
    HardwareStart(2);
    PostHardware(1, {{false, 1}}, {{false, 1}});
    GlazingHardware({3, 1, 1, 1, 2});
}

QUORVEX_FORM(Fhd142f)

}  // namespace hubara
