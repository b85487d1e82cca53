// Fhd252f: the door, a level inline, an inline on a first buttress and one
// on a second buttress a step higher, and a return on the second; the
// three inlines can be one glass with two notches.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched/notched_forms.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Works out a layout that climbs two buttresses, with a corner post or a butt-glazed corner at the
// return. SizePanels stores the sizes of four glasses, and ButtGlazedEdge later reads two of those
// heights. Heights step down along the run: each slope and the second rise are subtracted for what
// follows. When Notched() holds, the three inlines become one glass, and CutList sends the metal
// to NotchedJambs instead of Jambs.
class Fhd252f : public NotchedForm {
  public:
    Fhd252f();
    // The door's place is not part of the key.
    std::string LayoutKey() const override {
        const UnitState& u = Unit();
        return LayoutKeyOf("D252", {u.ReturnSide, u.HingeSide}, true);
    }

  protected:
    // Goes with the NotchCount of 2 in the constructor and the two ShowNotched calls in
    // SizePanels; keep the three in step.
    int NotchedGlasses() const override { return 2; }
    void SizePanels() override;
    void SetOpenings() override;
    // Depends on the notch as well as the door and hinge choice, so an unnotched unit does not
    // meet it.
    bool PolyStrikeCondition() const override {
        const UnitState& u = Unit();
        return u.DoorLocation == "Wall" && u.ReturnSide != u.HingeSide && Notched();
    }
    // Just one corner can be butt glazed, between the second buttress inline and the return, so
    // each of those glasses counts once: 50 and 49 3/4 give 99 3/4.
    double ButtGlazedEdge() const override {
        return Unit().PanelGlass3Height + Unit().PanelGlass4Height;
    }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    void Jambs(const posts::PostRow& row);
    void NotchedJambs(const posts::PostRow& row);
    void PanelGlassLines();
};

// The third inline takes glass number 3 here, which makes the return glass 4; SizePanels relies on
// the same numbering.
Fhd252f::Fhd252f()
    : NotchedForm("Fhd252f",
                  {.boxes = {{"txtInline", 1, "Lel Inline"},
                             {"txtInline2", 2, "1st Butt Inline"},
                             {"txtInline3", 3, "2nd Butt Inline"},
                             {"txtReturn1", 4, "Return"}},
                   .rises = {{"txtRise", 0, "1st Buttress"}, {"txtRise2", 0, "2nd Buttress"}},
                   .doorLocations = {"Center", "Wall"},
                   .locationCaption = "Buttress Location",
                   .posts = {"90", "135", "ADJ"},
                   .loadDefaults = {"optRtnLeft", "optDrWall", "optHngLeft"},
                   .No116 = true,
                   .PolyStrike = true,
                   .levels = {{"lblLev1", "Seat Slope", "1st Seat Slope"},
                              {"lblLev2", "Seat Slope", "2nd Seat Slope"},
                              {"lblLev3", "Return Slope"}},
                   .plumbs = {{"lblPlm1", "Wall Condition"}},
                   .NotchCount = 2,
                   .doorWidthChains = true,
                   .KeepsAdjustablePost = true}) {
    // A change of door place decides whether the notch is offered, and it is offered for a door at
    // the wall alone. The lambda points at this form, so it must not be run after the form is
    // gone.
    frame.doorThen = [this] { OfferNotch(Unit().DoorLocation == "Wall"); };
}

void Fhd252f::SizePanels() {
    UnitState& u = Unit();
    // The second test includes the first, so a first rise that fails also holds back the glasses
    // on the second buttress.
    const bool bg = u.ButtGlazed, first = SizedOnRise(u.Rise1),
               second = first && SizedOnRise(u.Rise2);
    // Glass height above the second buttress. A buttress height of 56, less a second rise of 6 and
    // a first seat slope of 1/4, gives 49 3/4.
    const double upper = ButtressHeight(u.Rise1) - u.Rise2 - u.Slope1;
    u.PanelUnits = 3;
    SetPanelGlass(1, u.Inline1 > 1, u.Inline1 - kInlineDeduction, LevelHeight(), false);
    // Passes false even on a butt-glazed unit, because this glass does not touch the return
    // corner.
    SetPanelGlass(2, u.Inline2 > 1 && first, u.Inline2 - kInlineDeduction, ButtressHeight(u.Rise1),
                  false);
    // The butt-glazing allowance depends on the post angle, with separate lookups for the inline
    // and the return side of the corner. Without butt glazing nothing is added.
    SetPanelGlass(3, u.Inline3 > 1 && second,
                  u.Inline3 - kInlineDeduction + (bg ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  upper, bg);
    SetPanelGlass(4, u.Return1 > 1 && second,
                  u.Return1 - kReturnDeduction + (bg ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  upper - u.Slope2, bg);
    // Both merges name glass 1, so glasses 2 and 3 join the level inline. Two separate glasses
    // remain, and the unit count, one less than that, falls from 3 to 1.
    if (!Notched()) return;
    u.PanelUnits = 1;
    ShowNotched(1, 2, true);
    ShowNotched(1, 3, true);
}

void Fhd252f::SetOpenings() {
    const UnitState& u = Unit();
    const double level = u.DoorWidth + u.Inline1;
    // Both buttress inlines lie beyond the level opening. A door of 28 with inlines of 12, 6 and 5
    // gives 40 and 51.
    Openings(level, level + u.Inline2 + u.Inline3);
}

void Fhd252f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const double rise2 = plan::Value(plan::kRise2), step2 = plan::Value(plan::kInline3);
    const int s = SC::ReturnSideIndex();
    if (Notched()) {
        // The panel list carries one rise and one step, so the second pair is set on the element
        // before it is added. Both values are narrowed to float there.
        PlanElement e = plan::Element(
            {"Dbl Notch", plan::Value(plan::kInline), h, rise, plan::Value(plan::kInline2), s});
        e.Rise2 = static_cast<float>(rise2);
        e.Step2 = static_cast<float>(step2);
        mPanel::AddPlanElement(e);
    } else {
        AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, s});
        AddPlanPanel({"But Inline", plan::Value(plan::kInline2), h - rise, rise, 0, s});
        // The lift is the second rise alone, since the panel before already stands on the first
        // buttress. With a height of 76 and rises of 20 and 6 the panel is 50 high and lifted by
        // 6, and the return after it stays level with 0.
        AddPlanPanel({"But Inline", step2, h - rise - rise2, rise2, 0, s});
    }
    AddPlanPanel({"But Return", plan::Value(plan::kReturn1), h - rise - rise2, 0, 0, s,
                  frame.On90() ? 90 : 45});
}

void Fhd252f::LayoutNotes() {
    const UnitState& u = Unit();
    // Slope1 and Slope2 are the two seats and Slope3 the return. The wall at the return is the one
    // plumb this layout takes.
    NotchedNotes({{" Seat1 Sloped:", u.Slope1},
                  {" Seat2 Sloped:", u.Slope2},
                  {" Return Sloped:", u.Slope3},
                  {" Rtn Wall Out:", u.Plumb1}});
}

void Fhd252f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const bool t119 = u.ThresholdKind == names::kThold119;
    const double front = u.DoorWidth + u.Inline1;
    BeginCuts();
    // The threshold rows stop at the first buttress. The full-height jamb is needed with or
    // without the notch, so it is listed here, before the metal splits into two sets.
    AddCuts({{t119, 1, "Threshold", "119", "T-HOLD", SC::AddThresholdExtra(front),
              "Sq Cut & Weep holes"},
             Threshold124(front),
             {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
             HeaderRow(row, u.Opening, true),
             HeaderRow(row, u.Return1, true),
             {true, 1, "WallJamb", "", "WALL JAMB", J()}});
    HingedPrices().StrikeParts();
    // The two helpers are alternatives: each covers all the buttress metal, and calling both would
    // list it twice.
    if (Notched()) {
        NotchedJambs(row);
    } else {
        Jambs(row);
    }
    DoorSections();
    PanelGlassLines();
    cl::AddHeaderBead(Heavy(), u.Inline1 + u.Inline2 + u.Inline3 + u.Return1);
    Hardware({{true, "PanelFastening", "", 1, true}, {true, "SecondPanelFastening", "", 1, true}});
    PostHardware(1, false, false);
    const bool bg = u.ButtGlazed, n = Notched();
    // A butt-glazed notched unit doubles the notched panel count from 2 to 4. Clips are listed
    // when exactly one of the two options is on, and the quantity is 2 either way.
    Items({{n, "NotchedPanel", "", bg ? 4 : 2}, {n != bg, "ButtGlazeClip", "", 2}, Corner(bg)});
}

void Fhd252f::Jambs(const posts::PostRow& row) {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed, miter = row.mitered;
    // If R gives 56, a slope of 1/4 makes seat 55 3/4, and a second rise of 6 makes upper 49 3/4.
    const double seat = R(u.Rise1) - u.Slope1, upper = seat - u.Rise2;
    const bool is90 = std::string_view(row.key) == "90";
    // Jamb, snap post and strip serve the first buttress, and a jamb and snap post start the
    // second. From there butt glazing takes a holding strip on each side of the corner, with the
    // end cuts given opposite sides so that they meet. Otherwise the inline gets a threshold strip
    // 13/16 short.
    AddCuts({{true, 1, "WallJamb", "", "WALL JAMB", J()},
             {true, 1, "SnapPost", "", "SNAP POST", R(u.Rise1)},
             {true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline2 - 0.8125},
             {true, 1, "WallJamb", "", "WALL JAMB", seat},
             {true, 1, "SnapPost", "", "SNAP POST", upper},
             {bg, 1, "WallJamb", "", "T-HOLD", u.Inline3 + (miter ? row.inlineButtTHold : 2),
              miter ? posts::EndCut(row, u.ReturnSide) : ""},
             {bg, 1, "WallJamb", "", "T-HOLD", u.Return1 + (miter ? row.returnButtTHold : 2),
              miter ? posts::EndCut(row, SC::OppositeReturnSide()) : ""},
             {!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline3 - 0.8125}});
    // The corner post stands past the second seat, so that slope comes off too. Butt glazed there
    // is no post.
    if (!bg) PostLine(row, upper - u.Slope2);
    // A 90 post takes 5/8 from the return strip and the others 1/2, so a return of 20 gives 19 3/8
    // or 19 1/2. The wall jamb comes last and loses all the slopes.
    AddCuts({{!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return1 - (is90 ? 0.625 : 0.5)},
             {true, 1, "WallJamb", "", "WALL JAMB", upper - u.Slope2 - u.Slope3}});
}

void Fhd252f::NotchedJambs(const posts::PostRow& row) {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed;
    // Three pieces trace the notches: up the first rise, along the first step and up the second
    // rise. With a step of 8 and a second rise of 6 they measure 8 1/16 and 6 15/16, or 8 7/8 and
    // 6 7/8 butt glazed, where the miter type changes as well.
    AddCuts({{true, 1, "WallJamb", "", "WALL JAMB", u.Rise1 + 0.25 + u.ThresholdDoorAdjust,
              "miter type 'A'"},
             {true, 1, "WallJamb", "", "T-HOLD", u.Inline2 + (bg ? 0.875 : 0.0625),
              bg ? "miter type 'B'" : "miter type 'A'"},
             {true, 1, "WallJamb", "", "WALL JAMB", u.Rise2 + (bg ? 0.875 : 0.9375),
              bg ? "miter type 'B'" : "miter type 'A'"}});
    // The height passed is the one Jambs calls upper, before the second slope; the slopes go in
    // separately.
    SecondStepRows(row, u.Inline3, u.Return1, R(u.Rise1) - u.Slope1 - u.Rise2, u.Slope2, u.Slope3);
}

void Fhd252f::PanelGlassLines() {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed;
    if (Notched()) {
        NotchedDrawingLine(u.Inline1, {u.Inline2, u.Inline3}, u.PolyStrike ? 2 : 4);
        // The allowance of 5/8 goes on the second step alone, as that is the end which meets the
        // return. Both seat slopes are passed negated.
        NotchedLite lite{.wallSide = u.ReturnSide,
                         .height = LevelHeight(),
                         .width = u.Inline1 - LmoDoorPrint::StrikeSideDeduction(),
                         .rise = NotchRise(u.Rise1),
                         .step = u.Inline2,
                         .seatLevel = -u.Slope1,
                         .rise2 = u.Rise2,
                         .step2 = u.Inline3 + (bg ? 0.625 : 0),
                         .seat2Level = -u.Slope2};
        // Polished over the second buttress, where the glass is shortest.
        ButtPolish(lite, u.ReturnSide,
                   Sixteenths(lite.height) - Sixteenths(lite.rise) - Sixteenths(lite.rise2) -
                       u.Slope1 - u.Slope2);
        // Comes after the polishing call, which works on this same lite. For a height of 76, rises
        // of 20 and 6 and two slopes of 1/4, the polished length is 49 1/2.
        AddNotchedLite(lite);
    } else {
        // Glass 1 has no plumb entry on this layout, so no amount or side is given.
        cl::AddGlassLine({.glass = 1, .side = {}});
        cl::AddGlassLine(cl::SeatGlass(2, u.ReturnSide, u.Slope1, 0));
        cl::AddGlassLine(cl::ButtressGlass(3, u.ReturnSide, u.Slope2, 0, bg, 3));
    }
    // The return is separate glass in both forms and ends at the wall, so it takes the wall plumb
    // while the inline glasses pass 0.
    cl::AddGlassLine(cl::ButtressGlass(4, u.ReturnSide, u.Slope3, u.Plumb1, bg, 2));
}

QUORVEX_FORM(Fhd252f)

}  // namespace hubara
