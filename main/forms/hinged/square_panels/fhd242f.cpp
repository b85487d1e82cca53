// Fhd242f: the door and a level inline between two returns, each on its
// own buttress, with the same step-over pieces at both corners or an
// angled buttress at each.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;

// Sizes, draws and lists the cuts for one level inline, panel 1, and two returns raised on
// buttresses, panels 2 and 3. Rise1, Slope1 and Plumb1 belong to the left return and Rise2, Slope2
// and Plumb2 to the right one, so a panel number runs one ahead of its fields. A single Angled()
// test switches both corners at once, which is why the sizing and the cut list treat them as a
// pair.
class Fhd242f : public SquarePanelRowForm {
  public:
    Fhd242f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

// The number in each box entry is the glass panel it belongs to, and the same numbers are used in
// SizePanels and CutList. Renumbering one place means renumbering all three.
Fhd242f::Fhd242f()
    : SquarePanelRowForm(
          "Fhd242f", {.boxes = {{"txtInline", 1, "Inline "},
                                {"txtReturn1", 2, "Left Return"},
                                {"txtReturn2", 3, "Right Return"}},
                      .rises = {{"txtRise", 0, "Left Buttress"}, {"txtRise2", 0, "Right Buttress"}},
                      .doorLocations = {"Left", "Right"},
                      .doorSetsPanel = true,
                      .posts = {"90", "135", "ADJ"},
                      .loadDefaults = {"optDrLeft", "optHngLeft"},
                      .No116 = true,
                      .PolyStrike = true,
                      .stepBoxFamily = true,
                      .levels = {{"lblLev1", "Return Slope", "L Rtn Slope"},
                                 {"lblLev2", "Return Slope", "R Rtn Slope"}},
                      .plumbs = {{"lblPlm1", "", "L Wall"}, {"lblPlm2", "", "R Wall"}},
                      .toolTips = {{"lblOpen", "Enter Door Size then Click here!"}},
                      .ButtressCount = 2,
                      .doorWidthChains = true}) {
    // With butt glazing inert as well as notching, SizePanels can pass a plain false for it to
    // both returns.
    Inert(options.NOTCHED);
    Inert(options.ckButtGlz);
}

void Fhd242f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    // An angled buttress at each corner: the inline gives both what the
    // returns gain.
    const bool angled = Angled();
    const double lean = angled ? 0.1875 : 0;
    // The level inline needs only a width above 1, while each return below also depends on its own
    // rise. At an angled buttress the inline loses 0.625 in all and each return gains 0.1875.
    SetPanelGlass(1, u.Inline1 > 1,
                  u.Inline1 - LmoDoorPrint::StrikeSideDeduction() - (angled ? 0.625 : 0),
                  LevelHeight());
    ReturnGlass(2, SizedOnRise(u.Rise1), u.Return1, ButtressHeight(u.Rise1), false, lean);
    ReturnGlass(3, SizedOnRise(u.Rise2), u.Return2, ButtressHeight(u.Rise2), false, lean);
    // The front is the raw door and inline widths with no deductions, so a door of 28 and an
    // inline of 14 give 42.
    const double front = u.DoorWidth + u.Inline1;
    Openings(front, front);
}

void Fhd242f::AddPanelElements() {
    // The inline changes side with the door, but the returns keep fixed sides, 1 for the left and
    // 2 for the right.
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), plan::Value(plan::kHeight), 0, 0,
                  SC::OtherSideIndex()});
    AddStepOverReturn(plan::Value(plan::kReturn1), plan::Value(plan::kRise1), 1);
    AddStepOverReturn(plan::Value(plan::kReturn2), plan::Value(plan::kRise2), 2);
}

void Fhd242f::LayoutNotes() { ReturnsOnButtressesNotes(Stepover::Bare); }

std::string Fhd242f::LayoutKey() const {
    return LayoutKeyOf("D242", {Unit().DoorLocation, Unit().HingeSide}, true);
}

void Fhd242f::CutList() {
    const UnitState& u = Unit();
    // The row depends on the post angle alone; the finish plays no part in it here.
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const bool t119 = u.ThresholdKind == names::kThold119;
    BeginCuts();
    // Each corner post stands on its buttress to full height; the seat's
    // slope shortens the wall jamb behind the return, as on the right.
    DoorThresholds(u.Opening, u.Opening);
    // Without the 119 threshold the inline gets a strip of its own, 0.875 short, so 14 is cut to
    // 13.125.
    AddCuts({
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
    });
    HeadersBetweenButtresses(row);
    // The strike parts are listed in both branches because in the stepped one they fall between
    // the left and right corners. Moving the call below the branches would change its place among
    // the cuts.
    if (Angled()) {
        SC::AddAdjustableParts(u.Rise1);
        SC::AddAdjustableParts(u.Rise2);
        HingedPrices().StrikeParts();
    } else {
        ButtressCorner(row, u.Rise1, true);
        AddCuts({{true, 2, "WallJamb", "", "WALL JAMB", J()}});
        HingedPrices().StrikeParts();
        ButtressCorner(row, u.Rise2);
    }
    RightButtressEnd();
    DoorSections();
    // The inline gets no side and no plumb, since both wall conditions belong to the returns.
    cut_list::AddGlassLine({.glass = 1, .up = u.PolyStrike ? 2 : 4, .side = {}});
    cut_list::AddGlassLine(cut_list::SeatGlass(2, "Left", u.Slope1, u.Plumb1));
    cut_list::AddGlassLine(cut_list::SeatGlass(3, "Right", u.Slope2, u.Plumb2));
    // The length passed on is that of the three panels without the door.
    FinishAndPostHardware(u.Inline1 + u.Return1 + u.Return2, 1, 1, {.heavyPost = 2, .second = 1});
}

QUORVEX_FORM(Fhd242f)

}  // namespace hubara
