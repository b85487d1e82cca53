// Fhd251f: the door, a level inline and an inline on the first step of a
// buttress, and a return on its second step, with the step-over between
// the steps; at the wall the two inlines can be one notched glass.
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

// Sizes and details a layout whose buttress rises in two steps, with one-inch step-over pieces
// between them. SizePanels fills the glass sizes in the unit state, while the plan, the notes and
// the cut list work from the entered measurements. Steps() lengthens the header, adds plan pieces
// and adds snap posts, but leaves the openings alone. Notched() chooses in each stage between one
// glass and two for the inlines; the return is handled alike either way.
class Fhd251f : public NotchedForm {
  public:
    Fhd251f();
    std::string LayoutKey() const override { return DoorPlaceKey("D251"); }

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    // Just the face plumb is dealt with here. The notch offer hangs on the door choice instead,
    // through the hook set in the constructor.
    void FormEnabling() override { FaceWhileNotched(3, Unit().Plumb3); }
    // All three must hold: door at the wall, return and hinges on opposite sides, and a notched
    // glass.
    bool PolyStrikeCondition() const override {
        const UnitState& u = Unit();
        return u.DoorLocation == "Wall" && u.ReturnSide != u.HingeSide && Notched();
    }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    void PanelGlassLines();
};

// Box numbers match the glass numbers in SizePanels, where the return is glass 3. Both rises carry
// 0, having no glass of their own.
Fhd251f::Fhd251f()
    : NotchedForm("Fhd251f",
                  {.boxes = {{"txtInline", 1, "Level Inline"},
                             {"txtInline2", 2, "Buttress Inline"},
                             {"txtReturn1", 3, "Return"}},
                   .rises = {{"txtRise", 0, "1st Buttress"}, {"txtRise2", 0, "2nd Buttress"}},
                   .doorLocations = {"Center", "Wall"},
                   .locationCaption = "Buttress Location",
                   .posts = {"90", "135", "ADJ"},
                   .loadDefaults = {"optRtnLeft", "optDrWall", "optHngLeft"},
                   .No116 = true,
                   .PolyStrike = true,
                   .stepBoxFamily = true,
                   .levels = {{"lblLev1", "Seat Slope"}, {"lblLev2", "Return Slope"}},
                   .plumbs = {{"lblPlm1", {}, "Butt Wall"},
                              {"lblPlm2", {}, "Lev Wall"},
                              {"lblPlm3", {}, "Buttress Face"}},
                   .NotchCount = 1,
                   .doorWidthChains = true}) {
    // The lambda holds a pointer to this form, so the hook must not be called once the form is
    // gone.
    frame.doorThen = [this] { NotchAtTheWall(); };
    frame.buttressPost->steplabel.SetCaption("Buttress stepover");
    // No angled buttress on this layout.
    frame.buttressPost->ckAngButt.SetVisible(false);
    // The box is offered but the layout has no butt-glazed variant.
    options.ckButtGlz.Click = [] {};
}

void Fhd251f::SizePanels() {
    UnitState& u = Unit();
    const bool onButtress = SizedOnRise(u.Rise1);
    // One less than the number of separate glasses, so three glasses give 2 and the notched pair
    // plus the return gives 1.
    u.PanelUnits = 2;
    SetPanelGlass(1, u.Inline1 > 1, u.Inline1 - kInlineDeduction, LevelHeight(), false);
    SetPanelGlass(2, u.Inline2 > 1 && onButtress, u.Inline2 - kInlineDeduction,
                  ButtressHeight(u.Rise1), false);
    // The return stands on the second step, so both rises have to pass. Its height drops by the
    // second rise and the seat slope: a buttress height of 56 with a rise of 6 and a slope of 1/4
    // gives 49 3/4.
    SetPanelGlass(3, u.Return1 > 1 && onButtress && SizedOnRise(u.Rise2),
                  u.Return1 - kReturnDeduction, ButtressHeight(u.Rise1) - u.Rise2 - u.Slope1);
    // Runs last so that glasses 1 and 2 are already sized when they are joined and the unit count
    // is replaced.
    if (!Notched()) return;
    u.PanelUnits = 1;
    ShowNotched(1, 2, true);
}

void Fhd251f::SetOpenings() {
    const UnitState& u = Unit();
    const double level = u.DoorWidth + u.Inline1;
    // The second opening covers the two inlines without the step-over; CutList adds that to the
    // header length itself.
    Openings(level, level + u.Inline2);
}

void Fhd251f::AddPanelElements() {
    const UnitState& u = Unit();
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const double rise2 = plan::Value(plan::kRise2);
    const double level = plan::Value(plan::kInline), step = plan::Value(plan::kInline2);
    const int s = SC::ReturnSideIndex();
    if (Notched()) {
        // Rise and step describe the notch here, whereas a plain panel uses the rise as its lift
        // and passes 0 for the step.
        AddPlanPanel({"Nch Inline", level, h, rise, step, s});
    } else {
        // The level inline changes sides with the door: the return side for a door at the wall,
        // the reversed index for one in the center.
        AddPlanPanel({"Lev Inline", level, h, 0, 0,
                      u.DoorLocation == "Wall" ? s : SC::ReturnSideIndexReversed()});
        AddPlanPanel({"But Inline", step, h - rise, rise, 0, s});
    }
    // One-inch pieces of the step-over, the first raised by the second rise.
    double up = rise2;
    // The lift is spent once, on whichever panel comes first on the second step. With a second
    // rise of 6 and three steps the lifts are 6, 0 and 0 and the return gets 0; with no steps the
    // loop is skipped and the return itself takes the 6.
    for (int i = 0; i < Steps(); ++i) {
        AddPlanPanel({"But Inline", 1, h - rise - rise2, up, 0, s});
        up = 0;
    }
    // A 90 post turns the return square; the 135 and ADJ posts share the 45 degree drawing.
    AddPlanPanel({"But Return", plan::Value(plan::kReturn1), h - rise - rise2, up, 0, s,
                  frame.On90() ? 90 : 45});
}

void Fhd251f::LayoutNotes() {
    const UnitState& u = Unit();
    // The stepover goes in as a separate text after the list of amounts, with its own inch mark.
    NotchedNotes({{" Seat Sloped:", u.Slope1},
                  {" Rtn Sloped:", u.Slope2},
                  {" Butt Wall Out:", u.Plumb1},
                  {" Lev Wall Out:", u.Plumb2},
                  {" Butt Out:", u.Plumb3}},
                 " Buttress Stepover:" + StepText() + "\"");
}

void Fhd251f::CutList() {
    const UnitState& u = Unit();
    // The Matte Black 135 post is cut square as the ADJ post.
    const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
    const bool t119 = u.ThresholdKind == names::kThold119, n = Notched();
    const double front = u.DoorWidth + u.Inline1, seat = R(u.Rise1) - u.Slope1;
    // Height remaining above the second step. If R gives 56, with a seat slope of 1/2 and a second
    // rise of 6, seat is 55 1/2 and second is 49 1/2.
    const double second = seat - u.Rise2;
    BeginCuts();
    // The header spans the step-over too, one inch per step: an opening of 40 with three steps
    // makes 43. Both header rows pass true, since with a single corner each run has one end at a
    // wall.
    AddCuts({{t119, 1, "Threshold", "119", "T-HOLD", SC::AddThresholdExtra(front),
              "Sq Cut & Weep holes"},
             Threshold124(front),
             {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
             HeaderRow(row, u.Opening + Steps(), true),
             HeaderRow(row, u.Return1, true),
             {true, 1, "WallJamb", "", "WALL JAMB", J()}});
    HingedPrices().StrikeParts();
    // The first two rows trim the notch, along the rise and then the step. Without a notch, a
    // second full jamb, a snap post and a strip take their place. The step-over adds one snap post
    // per step, cut to the second height, and its flag keeps a row with quantity 0 off the list.
    // The text for the 90 post ends in two blanks and so differs from the plain one.
    AddCuts({{n, 1, "WallJamb", "", "WALL JAMB", u.Rise1 + 0.25 + u.ThresholdDoorAdjust,
              "miter type 'A'"},
             {n, 1, "WallJamb", "", "T-HOLD", u.Inline2 + 0.0625, "miter type 'A'"},
             {!n, 1, "WallJamb", "", "WALL JAMB", J()},
             {!n, 1, "SnapPost", "", "SNAP POST", R(u.Rise1)},
             {!n, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline2 - 0.8125},
             {true, 1, "WallJamb", "",
              std::string_view(row.key) == "90" ? "WALL JAMB  " : "WALL JAMB", seat},
             {Steps() > 0, Steps(), "SnapPost", "", "SNAP POST", second}});
    // The corner post stands on the second step, so it takes the same length as the step-over
    // posts.
    posts::AddSnapPost(row, Q(), second);
    // The wall jamb loses the return slope as well: a second height of 49 1/2 with a slope of 1/4
    // leaves 49 1/4.
    AddCuts({{true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return1 - 0.625},
             {true, 1, "WallJamb", "", "WALL JAMB", second - u.Slope2}});
    DoorSections();
    PanelGlassLines();
    cl::AddHeaderBead(Heavy(), u.Inline1 + u.Inline2 + u.Return1);
    Hardware({{true, "PanelFastening", "", 1, true}, {true, "SecondPanelFastening", "", 1, true}});
    // A single corner, hence hardware for one post.
    PostHardware(1, false, false);
    // Both items depend on the notch alone, because this layout has no butt-glazed form to change
    // the quantities.
    Items({{n, "NotchedPanel", "", 1}, {n, "ButtGlazeClip", "", 1}});
}

void Fhd251f::PanelGlassLines() {
    const UnitState& u = Unit();
    if (Notched()) {
        NotchedDrawingLine(u.Inline1, {u.Inline2}, u.PolyStrike ? 2 : 4);
        // The step is the bare inline width, with no butt-glazing allowance and no polishing pass.
        // Plumb3 matters to the glass just in this branch.
        AddNotchedLite({.wallSide = u.ReturnSide,
                        .height = LevelHeight(),
                        .width = u.Inline1 - LmoDoorPrint::StrikeSideDeduction(),
                        .rise = NotchRise(u.Rise1),
                        .step = u.Inline2,
                        .seatLevel = -u.Slope1,
                        .buttressPlumb = u.Plumb3});
    } else {
        // The level glass gets a drawing only when its wall is out of plumb; at 0 the flag is
        // false.
        cl::AddGlassLine({.glass = 1,
                          .drawn = u.Plumb2 != 0,
                          .side = SC::OppositeReturnSide(),
                          .plumb = u.Plumb2});
        cl::AddGlassLine(cl::SeatGlass(2, u.ReturnSide, u.Slope1, 0));
    }
    // Common to both branches, as the notch never reaches the return. This glass ends at the butt
    // wall and therefore carries Plumb1.
    cl::AddGlassLine(cl::SeatGlass(3, u.ReturnSide, u.Slope2, u.Plumb1));
}

QUORVEX_FORM(Fhd251f)

}  // namespace hubara
