// Fhd135f: the door and a level inline with a level return at each end,
// and beyond the second return, in line with it, an inline on a buttress;
// that return and the buttress inline may be one notched glass.
#include "main/forms/hinged/inlines_returns/inlines_returns_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;

// Prepares sizes, drawing and cut sheet for a unit whose two sides differ, so much of the code
// first settles which side a part is on. The buttress follows ReturnSide, the first return stands
// opposite it, and DoorLocation decides which return meets the level inline. FirstReturnAtInline
// turns that into one answer, which SizePanels and GlassLines both use to place the butt glazed
// corner. Notched() then merges glass 3 and 4 in sizing, plan, glass lines and extrusions alike,
// so those branches have to stay in step.
class Fhd135f : public InlinesReturnsForm {
  public:
    Fhd135f();

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    void SqFtGlass() override;
    // With the hinges on the door's own side, the strike edge faces the level inline. A door at
    // the left hinged left meets the condition; hinged right, it does not.
    bool PolyStrikeCondition() const override { return Unit().HingeSide == Unit().DoorLocation; }
    void AddPanelElements() override;
    void CutList() override;

  private:
    // The level inline meets the first return when the buttress stands on
    // the door's side, else the second: only that corner is butt glazed.
    bool FirstReturnAtInline() const { return Unit().ReturnSide == Unit().DoorLocation; }
    // Every post value but "ADJ" cuts as the 135 post.
    const posts::PostRow& Row135() const { return posts::CutRow(IsAdj() ? "ADJ" : "135"); }
    void GlassLines();
};

// There is a single buttress, so its rise and seat slope are Rise1 and Slope1 although the inline
// standing on it is Inline2. Plumb1 is the wall at the seat, Plumb2 the wall at the first return
// and Plumb3 the buttress face.
Fhd135f::Fhd135f()
    : InlinesReturnsForm(
          "Fhd135f", "Lumora Hinge Fhd135",
          {.boxes = {{"txtInline", 1, "Lev Inline"},
                     {"txtReturn1", 2, "1st Lev Return"},
                     {"txtReturn2", 3, "2nd Lev Return"},
                     {"txtInline2", 4, "Buttress Inline"}},
           .rises = {{"txtRise", 0, "Buttress"}},
           .doorLocations = {"Left", "Right"},
           .locationCaption = "Buttress Location",
           .doorSetsPanel = true,
           .posts = {"135", "ADJ"},
           .loadDefaults = {"optRtnLeft", "optDrLeft", "optHngLeft"},
           .No116 = true,
           .PolyStrike = true,
           .levels = {{"lblLev1", "Seat Slope"}},
           .plumbs = {{"lblPlm1"}, {"lblPlm2"}, {"lblPlm3"}},
           .towelBars = {{"lblTB1", 2}},
           .toolTips = {{"lblOpen", "Enter Door Size then Click here!"}},
           .NotchCount = 1,
           .doorWidthChains = true},
          {.code = "D135",
           .keySides = {&UnitState::ReturnSide, &UnitState::DoorLocation, &UnitState::HingeSide},
           .notes = {{" Seat Sloped:", &UnitState::Slope1},
                     {" Seat Wall Out:", &UnitState::Plumb1},
                     {" Wall Out:", &UnitState::Plumb2},
                     {" Butt Out:", &UnitState::Plumb3}},
           .towelBarAndPolyStrike = true}) {}

void Fhd135f::SizePanels() {
    UnitState& u = Unit();
    const bool butt = u.ButtGlazed, first = FirstReturnAtInline();
    u.PanelUnits = 1;
    // The allowance depends on the post angle and is added back to the inline's width, since butt
    // glazing takes the post away from that corner.
    const double grown = butt ? posts::InlineButtAllowance(u.PostAngle) : 0;
    SetPanelGlass(1, u.Inline1 > 1, u.Inline1 - LmoDoorPrint::StrikeSideDeduction() + grown,
                  LevelHeight(), butt);
    // At most one of these two calls gets a true butt flag. With the door and the buttress both at
    // the left, the inline is at the right and meets the first return, so glass 2 has it.
    ReturnGlass(2, u.Return1 > 1, u.Return1, LevelHeight(), butt && first);
    ReturnGlass(3, u.Return2 > 1, u.Return2, LevelHeight(), butt && !first);
    InlineGlass(4, u.Inline2 > 1 && SizedOnRise(u.Rise1), u.Inline2, ButtressHeight(u.Rise1));
    // Glass 3 and 4 are sized separately first and then shown as one. The count of separate
    // buttress panels drops from 1 to 0.
    if (Notched()) {
        u.PanelUnits = 0;
        ShowNotched(3, 4, true);
    }
    EnableFace(names::lblPlm3, Notched(), &UnitState::Plumb3);
}

void Fhd135f::SetOpenings() {
    UnitState& u = Unit();
    // The buttress inline lies beyond the second return and adds nothing to the opening. A 28 door
    // and a level inline of 12 give 40 for both values.
    u.LevelOpening = u.Opening = u.DoorWidth + u.Inline1;
    ShowOpening();
}

void Fhd135f::SqFtGlass() {
    InlinesReturnsForm::SqFtGlass();
    KdNotches(1);
    // One corner has two meeting edges, and glasses 1, 2 and 3 are all sized with LevelHeight(),
    // so twice the height of glass 1 covers it: 72 gives 144.
    ButtGlazedEdge(2 * Unit().PanelGlass1Height);
}

void Fhd135f::AddPanelElements() {
    const UnitState& u = Unit();
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const int side = SC::ReturnSideIndex();
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, SC::OtherSideIndex()});
    AddPlanPanel(
        {"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, SC::ReturnSideIndexReversed(), 45}, 2,
        u.TowelBar1);
    const double r2 = plan::Value(plan::kReturn2), i2 = plan::Value(plan::kInline + 1);
    // The notched panel stands for both the return and the buttress inline, so the method ends
    // here; going on would draw them a second time.
    if (Notched()) {
        AddPlanPanel({"Nch Return", r2, h, rise, i2, side, 45});
        return;
    }
    AddPlanPanel({"Lev Return", r2, h, 0, 0, side, 45});
    AddPlanPanel({"But Inline", i2, h - rise, rise, 0, side, 45});
}

void Fhd135f::GlassLines() {
    const UnitState& u = Unit();
    // Both flags are false without butt glazing, and with it exactly one is true.
    const bool butt = u.ButtGlazed, first = butt && FirstReturnAtInline();
    const bool second = butt && !FirstReturnAtInline();
    const std::string opp = SC::OppositeReturnSide();
    cut_list::AddGlassLine({.glass = 1,
                            .up = cut_list::HeightEdges(u.PolyStrike, butt),
                            .drawn = butt,
                            .side = u.DoorLocation,
                            .polish = 2});
    cut_list::AddGlassLine(cut_list::ButtGlazedGlass(
        {.glass = 2, .side = opp, .plumb = u.Plumb2, .towelBar = u.TowelBar1}, first, 2));
    if (Notched()) {
        NotchedGlass({.side = u.ReturnSide,
                      .levelEntry = u.Return2,
                      .glassWidth = u.Return2 - kReturnDeduction + (second ? 0.5 : 0),
                      .stepEntry = u.Inline2,
                      .rise = u.Rise1,
                      .slope = u.Slope1,
                      .wallPlumb = u.Plumb1,
                      .facePlumb = u.Plumb3,
                      .polishSide = second ? opp : "",
                      .heightEdges = butt ? 2 : 4,
                      .withRise = true,
                      .polishFullHeight = true});
        return;
    }
    cut_list::AddGlassLine(cut_list::ButtGlazedGlass(3, second, opp));
    cut_list::AddGlassLine(cut_list::SeatGlass(4, u.ReturnSide, u.Slope1, u.Plumb1));
}

void Fhd135f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = Row135();
    // The extra 1/8 applies to mitered posts only. It is added to the front header here and passed
    // on with the front threshold piece, so the two stay matched.
    const bool square = !row.mitered;
    // Between two posts the door's run takes 1/8 more.
    const double between = square ? 0 : 0.125;
    const std::string header = BeginExtrusions();
    const double front = u.DoorWidth + u.Inline1;
    const std::string both = posts::HeaderCut(row);
    for (double length :
         {posts::Header(row, u.Return1, true), posts::Header(row, front, false) + between,
          posts::Header(row, u.Return2 + u.Inline2, true)})
        SC::AddPartLine(Q(), header, "HEADER", length, both);
    // The first return stands opposite the buttress, so its corner is at its ReturnSide end; the
    // second return's corner is at the other end. The buttress inline has no threshold piece. A
    // level inline of 12 gives 11.125 in the last list.
    ThresholdPieces(row,
                    {{u.Return1, 1, posts::EndCut(row, u.ReturnSide)},
                     {front, 2, both, between},
                     {u.Return2, 1, posts::EndCut(row, SC::OppositeReturnSide())}},
                    {u.Return1 - 0.5, u.Inline1 - 0.875, u.Return2 - 0.5});
    const double full = FullJamb();
    WallJamb(full);
    // Butt glazing replaces the post at the inline's corner alone, so the corner beside the door
    // keeps its post and the count falls from 2 to 1.
    posts::AddPost(row, (u.ButtGlazed ? 1 : 2) * Q(), full);
    HingedPrices().StrikeParts();
    // A height of 72 over a rise of 20 gives 51.375; with a seat slope of 0.25 the jamb at the
    // wall is 51.125.
    const double hb = u.UnitHeight - u.Rise1 - 0.625;
    if (Notched()) {
        WallJamb(u.Rise1 + 0.25 + u.ThresholdDoorAdjust, "miter type 'A'");
        WallJambTHold(u.Inline2 + 0.875, "miter type 'B'");
        WallJamb(hb - u.Slope1, "miter type 'C'");
    } else {
        // This full jamb belongs to the separate panels; the notched form has the 'A' piece, sized
        // from the rise, in its list instead.
        WallJamb(full);
        SnapPost(hb);
        BottomChannel(u.Inline2 - 0.875);
        WallJamb(hb - u.Slope1);
    }
    cut_list::AddTowelBarLine(u.TowelBar1);
    cut_list::AddDoorSections();
    GlassLines();
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1 + u.Inline2 + u.Return1 + u.Return2);
    HardwareStart(2);
    PostHardware(2, {{true, 1}}, {{true, 2}});
    // Two for the single notched glass; separate panels add none here.
    if (Notched()) AddGlazing(2, 0);
}

QUORVEX_FORM(Fhd135f)

}  // namespace hubara
