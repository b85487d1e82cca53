// Fhd145f: two inlines and two returns, the buttress inline and the return
// beside it on a buttress at one end, the level inline and level return at
// the other; away from the door the level and buttress inlines may be one
// notched glass.
#include "main/forms/hinged/inlines_returns/inlines_returns_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;

// Covers a run with a return at both ends, one level and one on a buttress, and two inlines
// between them. Whether the door stands on the buttress's side decides the rest: there the level
// corner can be butt glazed and no notch is offered, while away from it the two inlines may become
// one notched glass. The click handlers store the side and then call OfferNotch, which keeps the
// notch tick in line with the layout that sizing, pricing and the cut list read. CutList works out
// the buttress lengths once and hands the level and buttress ends to separate helpers.
class Fhd145f : public InlinesReturnsForm {
  public:
    Fhd145f();

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    void SqFtGlass() override;
    bool PolyStrikeCondition() const override;
    void AddPanelElements() override;
    void CutList() override;

  private:
    // The buttress stands on the door's side: the level inline and return
    // meet glass to glass when butt glazed, and no notch can join them.
    bool ButtressBesideDoor() const { return Unit().ReturnSide == Unit().DoorLocation; }
    void OfferNotch();
    void LevelPart(const posts::PostRow& row);
    void ButtressPart(double hb1, double hb2);
    void GlassLines();
};

// Glass numbers do not follow the field names here: glass 2 is Return1, glass 3 is Inline2 and
// glass 4 is Return2. Check the box table before using a PanelGlass field or a glass number.
Fhd145f::Fhd145f()
    : InlinesReturnsForm(
          "Fhd145f", "Lumora Hinge Fhd145",
          {.boxes = {{"txtInline", 1, "Lev Inline"},
                     {"txtReturn1", 2, "Lev Return"},
                     {"txtInline2", 3, "Buttress Inline"},
                     {"txtReturn2", 4, "Buttress Return"}},
           .rises = {{"txtRise", 0, "Buttress"}},
           .doorLocations = {"Left", "Right"},
           .locationCaption = "Buttress Location",
           .doorSetsPanel = true,
           .posts = {"90", "135", "ADJ"},
           .loadDefaults = {"optRtnLeft", "optDrRight", "optHngLeft"},
           .No116 = true,
           .PolyStrike = true,
           .levels = {{"lblLev1", "Seat Slope"}, {"lblLev2", "Return Slope"}},
           .plumbs = {{"lblPlm1"}, {"lblPlm2"}, {"lblPlm3"}},
           .towelBars = {{"lblTB1", 2}},
           .toolTips = {{"lblOpen", "Enter Door Size then Click here!"}},
           .NotchCount = 1,
           .doorWidthChains = true},
          {.code = "D145",
           .keySides = {&UnitState::ReturnSide, &UnitState::DoorLocation, &UnitState::HingeSide},
           .post90 = true,
           .notes = {{" Seat Sloped:", &UnitState::Slope1},
                     {" Rtn Sloped:", &UnitState::Slope2},
                     {" Butt Wall Out:", &UnitState::Plumb1},
                     {" Wall Out:", &UnitState::Plumb2},
                     {" Butt Out:", &UnitState::Plumb3}},
           .towelBarAndPolyStrike = true}) {
    // A notch depends on both the door's side and the return's, so a change of either must run
    // OfferNotch.
    frame.doorThen = [this] { OfferNotch(); };
    for (forms::OptionButton* side : {&frame.side->optRtnLeft, &frame.side->optRtnRight}) {
        const char* where = side == &frame.side->optRtnLeft ? "Left" : "Right";
        // The side is stored first because OfferNotch compares it with the door's, and Display
        // comes last so that it works from the settled notch choice. In another order the notch
        // would be judged by the old side.
        side->Click = [this, where] {
            Unit().ReturnSide = where;
            OfferNotch();
            Display();
        };
    }
}

// The notch joins the level inline and the buttress inline only where they
// meet, with the buttress away from the door.
void Fhd145f::OfferNotch() {
    // With return and door both on the left the box is disabled and its tick cleared, so a notch
    // chosen earlier cannot linger in a layout without one. Moving the door to the right enables
    // the box again but does not bring the tick back.
    forms::CheckBox& notched = options.NOTCHED;
    const bool offered = !ButtressBesideDoor();
    notched.SetEnabled(offered);
    if (!offered) notched.SetValue(forms::vbUnchecked);
}

void Fhd145f::SizePanels() {
    UnitState& u = Unit();
    // The level corner is butt glazed only when the buttress is beside the door; glasses 3 and 4
    // follow the butt glazed choice alone. GlassLines builds the same flag, and LevelPart uses the
    // same two tests to leave out the post.
    const bool butt = u.ButtGlazed, level = butt && ButtressBesideDoor();
    const bool onButtress = SizedOnRise(u.Rise1);
    u.PanelUnits = 2;
    InlineGlass(1, u.Inline1 > 1, u.Inline1, LevelHeight(), level);
    ReturnGlass(2, u.Return1 > 1, u.Return1, LevelHeight(), level);
    InlineGlass(3, u.Inline2 > 1 && onButtress, u.Inline2, ButtressHeight(u.Rise1), butt);
    ReturnGlass(4, u.Return2 > 1 && onButtress, u.Return2, ButtressHeight(u.Rise1) - u.Slope1,
                butt);
    // The pair is fixed at 1 and 3, since the inlines meet in only one layout and OfferNotch
    // clears the tick in the other.
    if (Notched()) {
        u.PanelUnits = 1;
        ShowNotched(1, 3, true);
    }
    EnableFace(names::lblPlm3, Notched(), &UnitState::Plumb3);
}

void Fhd145f::SetOpenings() {
    UnitState& u = Unit();
    // Neither return counts towards an opening. A door of 28 with inlines of 12 and 6 gives 40
    // level and 46 in full.
    u.LevelOpening = u.DoorWidth + u.Inline1;
    u.Opening = u.LevelOpening + u.Inline2;
    ShowOpening();
}

void Fhd145f::SqFtGlass() {
    InlinesReturnsForm::SqFtGlass();
    const UnitState& u = Unit();
    KdNotches(1);
    // The level corner adds its two heights only where it can be glass to glass. With level
    // heights of 72 and buttress heights of 50 and 49.5 the edge is 243.5 beside the door and 99.5
    // away from it.
    const double level = ButtressBesideDoor() ? u.PanelGlass1Height + u.PanelGlass2Height : 0;
    ButtGlazedEdge(u.PanelGlass3Height + u.PanelGlass4Height + level);
}

bool Fhd145f::PolyStrikeCondition() const {
    // A notch means the door is away from the buttress; if it is also hinged on its own end, its
    // strike side faces the notched glass.
    return Unit().HingeSide == Unit().DoorLocation && Notched();
}

void Fhd145f::AddPanelElements() {
    const UnitState& u = Unit();
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const double i1 = plan::Value(plan::kInline), i2 = plan::Value(plan::kInline + 1);
    // Both returns share this angle, because the form has one post choice; anything but "90" draws
    // at 45.
    const int side = SC::ReturnSideIndex(), angle = u.PostAngle == "90" ? 90 : 45;
    if (Notched()) {
        AddPlanPanel({"Nch Inline", i1, h, rise, i2, SC::OtherSideIndex()});
    } else {
        AddPlanPanel({"Lev Inline", i1, h, 0, 0, SC::OtherSideIndex()});
        AddPlanPanel({"But Inline", i2, h - rise, rise, 0, side});
    }
    // The level return keeps the full height and is added as glass 2 with its towel bar, the same
    // number the form's towel bar table uses. The buttress return below is shortened by the rise.
    AddPlanPanel(
        {"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, SC::ReturnSideIndexReversed(), angle},
        2, u.TowelBar1);
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise, 0, 0, side, angle});
}

void Fhd145f::LevelPart(const posts::PostRow& row) {
    const UnitState& u = Unit();
    const std::string opp = SC::OppositeReturnSide();
    // Two threshold pieces meet at the level corner, one under the door and inline and one under
    // the return, each with its own end cut. The last pair is the shorter lengths along the glass:
    // an inline of 12 gives 11.125 and a return of 30 gives 29.5.
    ThresholdPieces(row,
                    {{u.DoorWidth + u.Inline1, 1, posts::EndCut(row, opp)},
                     {u.Return1, 1, posts::EndCut(row, u.ReturnSide)}},
                    {u.Inline1 - 0.875, u.Return1 - 0.5});
    WallJamb(FullJamb());
    // The post is dropped only when both conditions hold. Butt glazing with the buttress away from
    // the door still needs it, as the level corner is not glass to glass there.
    if (!ButtressBesideDoor() || !u.ButtGlazed) CornerPost(FullJamb());
    HingedPrices().StrikeParts();
}

// The post at the buttress return's corner stands on the seat; its
// return's bottom channel runs to it as on the level corner.
void Fhd145f::ButtressPart(double hb1, double hb2) {
    const UnitState& u = Unit();
    const bool butt = u.ButtGlazed;
    // The notched glass has no joint between the inlines, so this branch returns before the full
    // jamb and snap post are listed. A short jamb up the buttress face takes their place.
    if (Notched()) {
        WallJamb(u.Rise1 + 0.25 + u.ThresholdDoorAdjust, "miter type 'A'");
        if (butt) {
            NotchedButtCorner(u.Inline2, u.Return2);
        } else {
            // NotchSeat already lists the seat piece under the inline, so PostCorner gets 0 for
            // that length. In the plain layout below PostCorner receives the inline less 0.8125
            // instead, 5.1875 for an inline of 6.
            NotchSeat(u.Inline2);
            PostCorner(0, hb1, u.Return2 - 0.5);
        }
        WallJamb(hb2, butt ? "miter type 'C'" : "");
        return;
    }
    WallJamb(FullJamb());
    // The snap post stands at the front of the seat and does not lose slope 1, unlike hb1 at the
    // corner.
    SnapPost(u.UnitHeight - u.Rise1 - 0.625);
    if (butt) {
        ButtGlazedCorner(u.Inline2, u.Return2, true);
    } else {
        PostCorner(u.Inline2 - 0.8125, hb1, u.Return2 - 0.5);
    }
    WallJamb(hb2);
}

void Fhd145f::GlassLines() {
    const UnitState& u = Unit();
    const bool butt = u.ButtGlazed, level = butt && ButtressBesideDoor();
    const std::string opp = SC::OppositeReturnSide();
    cut_list::AddGlassLine(cut_list::ButtGlazedGlass({.glass = 2,
                                                      .side = opp,
                                                      .plumb = u.Plumb2,
                                                      .towelBar = u.TowelBar1,
                                                      .plainPolish = ButtressBesideDoor() ? 1 : 0},
                                                     level, 2));
    if (Notched()) {
        // The glass loses the strike side deduction, where the other notched forms here take a
        // fixed inline deduction. A poly strike also lowers heightEdges from 4 to 2. The step
        // gains 0.625 and a polished side only when it meets the return glass to glass.
        NotchedGlass({.side = u.ReturnSide,
                      .levelEntry = u.Inline1,
                      .glassWidth = u.Inline1 - LmoDoorPrint::StrikeSideDeduction(),
                      .stepEntry = u.Inline2,
                      .rise = u.Rise1,
                      .slope = u.Slope1,
                      .wallPlumb = 0,
                      .facePlumb = u.Plumb3,
                      .stepExtra = butt ? 0.625 : 0,
                      .polishSide = butt ? u.ReturnSide : "",
                      .heightEdges = u.PolyStrike ? 2 : 4});
    } else {
        // Without a notch the inlines are listed separately; glass 1 is butt glazed only at a
        // level corner beside the door, glass 3 whenever the unit is.
        cut_list::AddGlassLine(cut_list::ButtGlazedGlass(1, level, opp));
        cut_list::AddGlassLine(cut_list::ButtressGlass(3, u.ReturnSide, u.Slope1, 0, butt, 3));
    }
    cut_list::AddGlassLine(cut_list::ButtressGlass(4, u.ReturnSide, u.Slope2, u.Plumb1, butt, 2));
}

void Fhd145f::CutList() {
    const UnitState& u = Unit();
    const std::string header = BeginExtrusions();
    Headers(header, {u.Opening, u.Return1, u.Return2});
    LevelPart(Cut());
    // Length at the buttress corner: 72 - 20 - 0.625 - 0.5 = 50.875 for height 72, rise 20 and
    // seat slope 0.5. The wall end also loses the return's slope, so 0.25 there makes it 50.625.
    const double hb1 = u.UnitHeight - u.Rise1 - 0.625 - u.Slope1;
    ButtressPart(hb1, hb1 - u.Slope2);
    cut_list::AddTowelBarLine(u.TowelBar1);
    cut_list::AddDoorSections();
    GlassLines();
    // Both inlines and both returns count, and the door does not.
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1 + u.Inline2 + u.Return1 + u.Return2);
    HardwareStart(2);
    PostHardware(2, {{false, 1}}, {{true, 1}, {false, 1}});
    GlazingHardware({2, 0, 1, 1, 2});
}

QUORVEX_FORM(Fhd145f)

}  // namespace hubara
