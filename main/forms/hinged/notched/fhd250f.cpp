// Fhd250f: the door and a level inline, an inline on a buttress, and two
// returns on it turning 45 degrees each (135 or ADJ posts); away from the
// door's side the two inlines can be one notched glass.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched/notched_forms.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Turns the measurements held in the unit state into glass sizes, openings, plan panels, notes, a
// cut list and glass drawing lines. SizePanels writes the glass sizes back to that state, and
// ButtGlazedEdge reads the heights from there, so sizing has to come first. Two switches steer the
// branches: Notched() merges glasses 1 and 2, and ButtGlazed trades posts and strips for wider
// glass. CutList drives the private helpers, Jambs for the buttress metal and PanelGlassLines for
// the glass.
class Fhd250f : public NotchedForm {
  public:
    Fhd250f();
    // Return side, door location and hinge side go in, in that order. Notching and butt glazing
    // are not passed here.
    std::string LayoutKey() const override {
        const UnitState& u = Unit();
        return LayoutKeyOf("D250", {u.ReturnSide, u.DoorLocation, u.HingeSide});
    }

  protected:
    // The buttress away from the door: the level inline runs into it.
    bool AwayFromDoor() const { return Unit().ReturnSide != Unit().DoorLocation; }
    void SizePanels() override;
    void SetOpenings() override;
    void FormEnabling() override;
    // Needs the hinges on the door's side as well as a notched glass, so clearing the notch also
    // ends the condition.
    bool PolyStrikeCondition() const override {
        return Unit().HingeSide == Unit().DoorLocation && Notched();
    }
    // Adds up the butt-glazed edges at the two corners. Glass 3 meets a neighbour on both sides
    // and counts twice; glasses 2 and 4 count once. Heights of 60, 59 and 58 give 60 + 118 + 58 =
    // 236.
    double ButtGlazedEdge() const override {
        const UnitState& u = Unit();
        return u.PanelGlass2Height + 2 * u.PanelGlass3Height + u.PanelGlass4Height;
    }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    void Jambs(const posts::PostRow& row);
    void PanelGlassLines();
};

// The number beside each text box is the glass number SizePanels uses for that width, and the rise
// carries 0 because it has no glass of its own. Designated initializers must follow the order in
// which the struct declares its fields, so a new option has to go in at its place.
Fhd250f::Fhd250f()
    : NotchedForm("Fhd250f", {.boxes = {{"txtInline", 1, "Lev Inline"},
                                        {"txtInline2", 2, "Buttress Inline"},
                                        {"txtReturn1", 3, "1st Return"},
                                        {"txtReturn2", 4, "2nd Return"}},
                              .rises = {{"txtRise", 0, "Buttress"}},
                              .doorLocations = {"Left", "Right"},
                              .locationCaption = "Buttress Location",
                              .doorSetsPanel = true,
                              .posts = {"135", "ADJ"},
                              .loadDefaults = {"optRtnLeft", "optDrRight", "optHngLeft"},
                              .No116 = true,
                              .PolyStrike = true,
                              .levels = {{"lblLev1", "Seat Slope"},
                                         {"lblLev2", "1st Return Slope"},
                                         {"lblLev3", "2nd Return Slope"}},
                              .plumbs = {{"lblPlm1", {}, "Butt Wall"},
                                         {"lblPlm2", {}, "Lev Wall"},
                                         {"lblPlm3", {}, "Buttress Face"}},
                              .NotchCount = 1,
                              .doorWidthChains = true,
                              .KeepsAdjustablePost = true}) {}

void Fhd250f::SizePanels() {
    UnitState& u = Unit();
    // Glasses 2 to 4 stand on the buttress, so they need this test on the rise as well as a width
    // over 1.
    const bool bg = u.ButtGlazed, onButtress = SizedOnRise(u.Rise1);
    const double seat = ButtressHeight(u.Rise1);
    // One less than the number of separate glasses: four here, and three once the notch joins two
    // of them.
    u.PanelUnits = 3;
    // Ending at the wall, the level inline is 5/8 wider.
    SetPanelGlass(1, u.Inline1 > 1, u.Inline1 - kInlineDeduction + (AwayFromDoor() ? 0 : 0.625),
                  LevelHeight(), false);
    // Butt glazed, this glass grows by 5/8 towards the first return, since no post takes up the
    // corner.
    SetPanelGlass(2, u.Inline2 > 1 && onButtress, u.Inline2 - kInlineDeduction + (bg ? 0.625 : 0),
                  seat, bg);
    // The first return has a corner at both ends. With posts it loses 15/16, so a 12 inch return
    // gives 11 1/16; butt glazed it keeps the full 12.
    SetPanelGlass(3, u.Return1 > 1 && onButtress, u.Return1 - (bg ? 0 : 0.9375), seat - u.Slope1,
                  bg);
    // Slopes add up along the buttress. With a seat height of 60 and slopes of 1/4 and 1/8, glass
    // 3 is 59 3/4 high and glass 4 is 59 5/8.
    SetPanelGlass(4, u.Return2 > 1 && onButtress, u.Return2 - kReturnDeduction + (bg ? 0.5 : 0),
                  seat - u.Slope1 - u.Slope2, bg);
    // The merge comes after the separate sizes because it replaces the unit count set above and
    // joins glasses 1 and 2, which are sized by then.
    if (!Notched()) return;
    u.PanelUnits = 2;
    ShowNotched(1, 2, true);
}

void Fhd250f::SetOpenings() {
    const UnitState& u = Unit();
    // The first opening stops at the buttress and the second runs on over it. A door of 28 with
    // inlines of 12 and 6 gives 40 and 46; the returns are not counted.
    const double level = u.DoorWidth + u.Inline1;
    Openings(level, level + u.Inline2);
}

void Fhd250f::FormEnabling() {
    // The notch is offered just when the level inline runs into the buttress, that is, when return
    // side and door location differ.
    OfferNotch(AwayFromDoor());
    FaceWhileNotched(3, Unit().Plumb3);
    auto* plumb = Find<forms::Label>(names::lblPlm2);
    plumb->SetEnabled(!AwayFromDoor());
    // A disabled entry could still hold an old value. Zero keeps it out of the notes' figures and
    // leaves glass 1 undrawn in PanelGlassLines, which tests Plumb2 against 0.
    if (AwayFromDoor()) Unit().Plumb2 = 0;
}

void Fhd250f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const double level = plan::Value(plan::kInline), step = plan::Value(plan::kInline2);
    const int s = SC::ReturnSideIndex();
    // One panel carrying the rise and step of the notch stands in for the two inlines, so drawing
    // both forms would double the glass.
    if (Notched()) {
        AddPlanPanel({"Nch Inline", level, h, rise, step, SC::OtherSideIndex()});
    } else {
        AddPlanPanel({"Lev Inline", level, h, 0, 0, SC::OtherSideIndex()});
        // With a height of 76 and a rise of 20, this panel is 56 high and lifted by 20.
        AddPlanPanel({"But Inline", step, h - rise, rise, 0, s});
    }
    // The returns pass no lift, as they follow a panel already on the buttress. The angles are
    // measured from the inline, not from the previous panel: 45 for the first turn, 90 after the
    // second.
    AddPlanPanel({"But Return", plan::Value(plan::kReturn1), h - rise, 0, 0, s, 45});
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise, 0, 0, s, 90});
}

void Fhd250f::LayoutNotes() {
    const UnitState& u = Unit();
    // Slope1 belongs to the seat under the buttress inline, Slope2 to the first return and Slope3
    // to the second, the same order in which Jambs subtracts them.
    NotchedNotes({{" Seat Sloped:", u.Slope1},
                  {" 1st Rtn Sloped:", u.Slope2},
                  {" 2nd Rtn Sloped:", u.Slope3},
                  {" Butt Wall Out:", u.Plumb1},
                  {" Lev Wall Out:", u.Plumb2},
                  {" Butt Out:", u.Plumb3}});
}

void Fhd250f::CutList() {
    const UnitState& u = Unit();
    // Every post but the adjustable one cuts at 22 1/2 degrees.
    const posts::PostRow& row = posts::CutRow(u.PostAngle == "ADJ" ? "ADJ" : "135");
    const bool t119 = u.ThresholdKind == names::kThold119;
    // The threshold runs under the door and the level inline; the buttress carries its own strips,
    // added in Jambs.
    const double front = u.DoorWidth + u.Inline1;
    BeginCuts();
    // The leading flag of a row says whether it applies, so the 119 row and the butt threshold row
    // exclude each other. The headers over the opening and the second return pass true, as both
    // end at a wall; the first return lies between two corners and passes false.
    AddCuts({{t119, 1, "Threshold", "119", "T-HOLD", SC::AddThresholdExtra(front),
              "SQ Cut & Weep holes"},
             Threshold124(front),
             {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
             HeaderRow(row, u.Opening, true),
             HeaderRow(row, u.Return1, false),
             HeaderRow(row, u.Return2, true)});
    Jambs(row);
    HingedPrices().StrikeParts();
    // A notched glass passes the buttress edge in one piece, so one of the two full-height jambs
    // falls away; Jambs adds a short one for the rise instead.
    AddCuts({{true, Notched() ? 1 : 2, "WallJamb", "", "WALL JAMB", J()}});
    DoorSections();
    PanelGlassLines();
    cl::AddHeaderBead(Heavy(), u.Inline1 + u.Inline2 + u.Return1 + u.Return2);
    Hardware({{true, "FinishItemA", "", 2, true}});
    // Two corners, so two posts' worth of hardware.
    PostHardware(2, false, false);
    const bool bg = u.ButtGlazed, n = Notched();
    // The clip row applies when exactly one of notched and butt glazed holds: two clips for butt
    // glazing alone, one for a notch alone, none for both together. The notched panel counts
    // double when butt glazed.
    Items({{n, "NotchedPanel", "", bg ? 2 : 1},
           {n != bg, "ButtGlazeClip", "", bg ? 2 : 1},
           Corner(bg && u.PostAngle != "90", 2)});
}

// From the wall at the second return to the buttress face.
void Fhd250f::Jambs(const posts::PostRow& row) {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed, n = Notched(), miter = row.mitered;
    // Plain butt glazing gets its holding strips from these rows, unless No116 is set; a notched
    // butt-glazed unit uses the separate rows below.
    const bool cut = bg && !n && !u.No116;
    const double seat = R(u.Rise1) - u.Slope1, strip = miter ? 0.4375 : 0.5;
    // The jamb at the far wall loses all three slopes. In the notched butt-glazed rows the first
    // return gets twice the second's allowance, 1/4 against 1/8 mitered or 4 against 2 otherwise,
    // having a corner at each end.
    AddCuts({{true, 1, "WallJamb", "", "WALL JAMB", seat - u.Slope2 - u.Slope3,
              n && bg ? "miter type 'C'" : ""},
             {n && bg, 1, "WallJamb", "", "T-HOLD", u.Return2 + (miter ? 0.125 : 2),
              miter ? Miter('E', row) : "miter type 'C'"},
             {n && bg, 1, "WallJamb", "", "T-HOLD", u.Return1 + (miter ? 0.25 : 4),
              miter ? row.headerCut : "SQ CUT"},
             {n && bg, 1, "WallJamb", "", "T-HOLD", u.Inline2 + (miter ? 1 : 2),
              miter ? Miter('D', row) : "miter type 'A'"},
             {!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - strip}});
    // Posts are cut at the height of their own corner. If R gives 60 and the slopes are 1/4, 1/8
    // and 1/8, the wall jamb is 59 1/2, this post 59 5/8 and the next one 59 3/4.
    if (!bg) PostLine(row, seat - u.Slope2);
    AddCuts({{!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return1 - strip}});
    if (!bg) PostLine(row, seat);
    // The last stretch, under the buttress inline. With posts, an inline of 10 takes a strip of 9
    // 3/16, or 10 1/16 when notched. The final pair swaps the snap post for a jamb along the rise:
    // a rise of 20 gives 20 1/4 plus the door threshold adjustment.
    AddCuts({{!bg && !n, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline2 - 0.8125},
             {!bg && n, 1, "WallJamb", "", "T-HOLD", u.Inline2 + 0.0625, "miter type 'A'"},
             {cut, 1, "WallJamb", "", "T-HOLD", u.Return2 + (miter ? row.returnButtTHold : 2),
              miter ? posts::EndCut(row, SC::OppositeReturnSide()) : ""},
             {cut, 1, "WallJamb", "", "T-HOLD", u.Return1 + (miter ? 0.25 : 2),
              miter ? row.headerCut : ""},
             {cut, 1, "WallJamb", "", "T-HOLD", u.Inline2 + (miter ? row.inlineButtTHold : 2),
              miter ? posts::EndCut(row, u.ReturnSide) : ""},
             {!n, 1, "SnapPost", "", "SNAP POST", R(u.Rise1)},
             {n, 1, "WallJamb", "", "WALL JAMB", u.Rise1 + 0.25 + u.ThresholdDoorAdjust,
              "miter type 'A'"}});
}

void Fhd250f::PanelGlassLines() {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed;
    if (Notched()) {
        NotchedDrawingLine(u.Inline1, {u.Inline2}, u.PolyStrike ? 2 : 4);
        // The step gains the same 5/8 as glass 2 in SizePanels when butt glazed, so both must
        // change together. The seat slope goes in negated.
        NotchedLite lite{.wallSide = u.ReturnSide,
                         .height = LevelHeight(),
                         .width = u.Inline1 - LmoDoorPrint::StrikeSideDeduction(),
                         .rise = NotchRise(u.Rise1),
                         .step = u.Inline2 + (bg ? 0.625 : 0),
                         .seatLevel = -u.Slope1,
                         .buttressPlumb = u.Plumb3};
        // The polished length is what stands above the seat: height 76, rise 20 and slope 1/4
        // leave 55 3/4. This has to run before the lite is handed to AddNotchedLite.
        ButtPolish(lite, u.ReturnSide, Sixteenths(lite.height) - Sixteenths(lite.rise) - u.Slope1);
        AddNotchedLite(lite);
    } else {
        cl::AddGlassLine({.glass = 1,
                          .drawn = u.Plumb2 != 0,
                          .side = SC::OppositeReturnSide(),
                          .plumb = u.Plumb2});
        cl::AddGlassLine(cl::ButtressGlass(2, u.ReturnSide, u.Slope1, 0, bg, 3));
    }
    // The first return is polished on both sides butt glazed.
    cl::GlassLine first = cl::ButtressGlass(3, u.ReturnSide, u.Slope2, 0, bg, 4);
    // Replaces the value ButtressGlass set, because this glass has a corner on both edges while
    // its neighbours have one.
    first.up = bg ? 0 : 4;
    cl::AddGlassLine(first);
    // Drawn with or without the notch. The second return ends at the butt wall, so Plumb1 is
    // passed here and 0 for the other buttress glasses.
    cl::AddGlassLine(cl::ButtressGlass(4, u.ReturnSide, u.Slope3, u.Plumb1, bg, 2));
}

QUORVEX_FORM(Fhd250f)

}  // namespace hubara
