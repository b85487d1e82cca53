// Fhd231f: the door in the center between two returns, each on its own
// buttress, with step-over pieces at both corners.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Makes a centered door with a return on a buttress at each side, in effect the corner of Fhd225f
// twice over. Panel 1 with Rise1, Slope1 and Plumb1 is the left return, and panel 2 with the
// second set is the right one. The two sides share their allowances but keep their own rises, so
// seat heights and glass heights are worked out separately. CutList lists the pieces below the
// headers from the left wall to the right wall.
class Fhd231f : public SquarePanelRowForm {
  public:
    Fhd231f();
    std::string LayoutKey() const override;

  protected:
    // An angled buttress at each corner narrows the door twice.
    double DoorNarrowing() const override { return Angled() ? 0.625 : 0; }
    void SizePanels() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

// The door location has the single choice Center, which is also the loaded default. That is why
// the layout key carries the hinge side and no return side.
Fhd231f::Fhd231f()
    : SquarePanelRowForm("Fhd231f",
                         {.boxes = {{"txtReturn1", 1, "Return"}, {"txtReturn2", 2, "Return"}},
                          .rises = {{"txtRise", 0, "Buttress"}, {"txtRise2", 0, "Buttress"}},
                          // Each rise is checked after the width of the return on it.
                          .entryOrder = {"txtReturn1", "txtRise", "txtReturn2", "txtRise2"},
                          .doorLocations = {"Center"},
                          .posts = {"90", "135", "ADJ"},
                          .loadDefaults = {"optDrCenter", "optHngLeft"},
                          .No116 = true,
                          .stepBoxFamily = true,
                          .levels = {{"lblLev1", "Return Slope"}, {"lblLev2", "Return Slope"}},
                          .plumbs = {{"lblPlm1", "Wall Condition"}, {"lblPlm2", "Wall Condition"}},
                          .opening = FrameRow::Opening::None,
                          .ButtressCount = 2}) {}

void Fhd231f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    // Both values hold for the two returns alike: the extra width of an angled corner and the
    // fixed part of the height deduction.
    const double wider = Angled() ? 0.1875 : 0, b = SC::ButtressPanelHeightDeduction();
    // The height is what remains above the buttress: a unit of 76 on a rise of 24 leaves 52 before
    // b comes off.
    SetPanelGlass(1, u.Return1 != 0 && u.Rise1 != 0, u.Return1 - kReturnDeduction + wider,
                  u.UnitHeight - u.Rise1 - b);
    SetPanelGlass(2, u.Return2 != 0 && u.Rise2 != 0, u.Return2 - kReturnDeduction + wider,
                  u.UnitHeight - u.Rise2 - b);
}

void Fhd231f::AddPanelElements() {
    // Sides 1 and 2 here are the "Left" and "Right" of the glass lines in CutList.
    AddStepOverReturn(plan::Value(plan::kReturn1), plan::Value(plan::kRise1), 1);
    AddStepOverReturn(plan::Value(plan::kReturn2), plan::Value(plan::kRise2), 2);
}

void Fhd231f::LayoutNotes() { ReturnsOnButtressesNotes(Stepover::Named); }

std::string Fhd231f::LayoutKey() const { return LayoutKeyOf("D231", {Unit().HingeSide}, true); }

void Fhd231f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
    const bool angled = Angled();
    // Kept apart because the buttresses may differ in height; each seat height is used for the
    // corner post and the wall jamb on its own side.
    const double seat1 = R(u.Rise1), seat2 = R(u.Rise2);
    // Both returns' butt strips as on the one-buttress forms.
    const double butt = angled ? 0.5 : 0.625;
    // The corners' miters, or 3 more at each square cut; the center header
    // spans the door and the step-over at both corners.
    const double end = row.mitered ? 2 * row.headerEnd : 3;
    // The same text serves the three headers, as each is cut alike at both ends.
    const std::string cut = row.mitered ? row.headerCut : "SQ CUT";
    const std::string_view h = HeaderVariant();
    BeginCuts();
    // Square, a return of 30 gives a header of 33, and a door of 28 with Steps() of 4 gives 28 + 8
    // + 3 = 39. Mitered, the return headers take 1 more beyond the two end allowances and the
    // center header 0.5 more.
    AddCuts({
        {u.ThresholdKind == names::kThold119, 1, "Threshold", "119", "T-HOLD",
         SC::AddThresholdExtra(u.DoorWidth), "SQ CUT"},
        Threshold124(u.DoorWidth),
        {true, 1, "Header", h, "L HEADER", u.Return1 + end + (row.mitered ? 1 : 0), cut},
        {true, 1, "Header", h, "C HEADER",
         u.DoorWidth + 2 * Steps() + end + (row.mitered ? 0.5 : 0), cut},
        {true, 1, "Header", h, "R HEADER", u.Return2 + end + (row.mitered ? 1 : 0), cut},
        {true, 1, "WallJamb", "", "WALL JAMB", seat1 - u.Slope1},
        {true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return1 - butt},
    });
    // The square branch mirrors its order around the two wall jambs: corner post and step-over on
    // the left, step-over and corner post on the right. The angled branch needs only the rise of
    // each side.
    if (angled) {
        SC::AddAdjustableParts(u.Rise1);
        SC::AddAdjustableParts(u.Rise2);
    } else {
        posts::AddSnapPost(row, Q(), seat1);
        SC::AddSnapPost(StepText(), u.Rise1);
        AddCuts({{true, 2, "WallJamb", "", "WALL JAMB", J()}});
        SC::AddSnapPost(StepText(), u.Rise2);
        posts::AddSnapPost(row, Q(), seat2);
    }
    // The left side's strip and jamb were listed before the corners, so the right side's follow
    // them in reverse order. Slope2 belongs to this jamb and Slope1 to the left one.
    AddCuts({
        {true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - butt},
        {true, 1, "WallJamb", "", "WALL JAMB", seat2 - u.Slope2},
    });
    DoorSections();
    cut_list::AddGlassLine(cut_list::SeatGlass(1, "Left", u.Slope1, u.Plumb1));
    cut_list::AddGlassLine(cut_list::SeatGlass(2, "Right", u.Slope2, u.Plumb2));
    // One bead line covers both returns: 30 and 24 give 54.
    cut_list::AddHeaderBead(Heavy(), u.Return1 + u.Return2);
    Hardware({{true, "FinishItemC", "", 1, true}, {Heavy(), "HeavyHeaderHardware"}});
    // The heavy header's post part is counted for both corners, hence the 2.
    if (Heavy()) {
        posts::AddHeavyHeaderPostPart(u.PostAngle, 2);
    } else {
        posts::AddSecondPostKit(u.PostAngle);
    }
}

QUORVEX_FORM(Fhd231f)

}  // namespace hubara
