// Fhd055f: a level inline, and a return at the post that runs level and
// steps onto a buttress at its far end (the buttress panel in line with
// it); the return and the buttress panel can be one notched glass.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/glass_sizes.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Sizes, draws and lists the parts of a door with a level inline on one side of the post and, on
// the other, a return that ends on a buttress. Glass 1 is Inline1, glass 2 is Return1 and glass 3
// is Inline2, the buttress panel beyond the return. When Notched() holds, glasses 2 and 3 become
// one, and the sizes, plan, buttress lines and glass lines each branch on it, so a change to one
// branch usually needs its counterpart in the others. The methods work on the shared unit, and the
// panels must be sized before ButtGlazedEdges reads their heights.
class Fhd055f : public StandardTwoInlineReturnForm {
  public:
    Fhd055f();
    std::string LayoutKey() const override { return FamilyKey("D055"); }

  protected:
    // The joint at the post lies between glass 1 and glass 2: two heights of 76 give 152.
    double ButtGlazedEdges() const override {
        return Unit().PanelGlass1Height + Unit().PanelGlass2Height;
    }
    void SizePanels() override;
    void SetOpenings() override;
    bool PolyStrikeCondition() const override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    void PanelGlassLines();
};

Fhd055f::Fhd055f()
    : StandardTwoInlineReturnForm(
          "Fhd055f",
          {.boxes = {{"txtInline", 1, "Level Inline"},
                     {"txtReturn1", 2},
                     {"txtInline2", 3, "Buttress Panel"}},
           .rises = {{"txtRise"}},
           .doorLocations = {"Center", "Wall"},
           .locationCaption = "Return Location",
           .posts = {"90", "135", "ADJ"},
           .loadDefaults = {"optRtnLeft", "optDrCenter", "optHngLeft"},
           .No116 = true,
           .PolyStrike = true,
           .levels = {{"lblLev1", "Seat Slope"}},
           .plumbs = {{"lblPlm1", {}, "Seat Wall"}, {"lblPlm2"}, {"lblPlm3", {}, "Buttress Face"}},
           .NotchCount = 1,
           .doorWidthChains = true,
           .KeepsAdjustablePost = true}) {
    // Butt glazing needs the door at the wall, whose wall is then the door's.
    frame.doorThen = [this] {
        const bool wall = Unit().DoorLocation == "Wall";
        // Unticking comes before disabling, so that a center door cannot keep a butt glazing
        // choice the user can no longer change.
        if (!wall) options.ckButtGlz.SetValue(forms::vbUnchecked);
        options.ckButtGlz.SetEnabled(wall);
        if (auto* plumb = Find<forms::Label>(names::lblPlm2)) plumb->SetEnabled(!wall);
        // A plumb entered while the door was in the center would otherwise still reach the notes
        // and the line of glass 1.
        if (wall) Unit().Plumb2 = 0;
    };
}

void Fhd055f::SizePanels() {
    UnitState& u = Unit();
    const bool w = u.ButtGlazed;
    const double level = LevelHeight();
    u.PanelUnits = 1;
    // This glass takes the strike side deduction in place of the inline one used for glass 3. The
    // allowance for the post angle is added only when butt glazed.
    SetPanelGlass(1, u.Inline1 > 1,
                  u.Inline1 - LmoDoorPrint::StrikeSideDeduction() +
                      (w ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  level, w);
    SetPanelGlass(2, u.Return1 > 1,
                  u.Return1 - kReturnDeduction + (w ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  level, w);
    // Glass 3 is passed as not butt glazed whatever the tick, because the butt joint is at the
    // other end of the return. It is the only one of the three that also depends on the rise.
    SetPanelGlass(3, u.Inline2 > 1 && SizedOnRise(u.Rise1), u.Inline2 - kInlineDeduction,
                  ButtressHeight(u.Rise1), false);
    // The single glasses are sized first in either case; the notch then replaces glasses 2 and 3
    // and drops the panel units from 1 to 0.
    if (!Notched()) return;
    u.PanelUnits = 0;
    ShowNotched(2, 3, true);
}

void Fhd055f::SetOpenings() {
    UnitState& u = Unit();
    // Both openings are the same because everything in the front run is level: a door of 28 and an
    // inline of 20 give 48. The return and the buttress panel lie round the post.
    u.Opening = u.LevelOpening = u.DoorWidth + u.Inline1;
    ShowOpening();
}

// The door strikes against the return.
bool Fhd055f::PolyStrikeCondition() const {
    // With the door at the wall, a left hinge and a right return qualify; in the center, hinge and
    // return must be on the same side. Another location does not qualify.
    const UnitState& u = Unit();
    return (u.DoorLocation == "Wall" && u.HingeSide != u.ReturnSide) ||
           (u.DoorLocation == "Center" && u.HingeSide == u.ReturnSide);
}

void Fhd055f::AddPanelElements() {
    const UnitState& u = Unit();
    const double height = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const int side = SC::ReturnSideIndex(), angle = frame.On90() ? 90 : 45;
    // A wall door has the inline on the return's side, a center door has it on the opposite side.
    plan::Add({.kind = "Lev Inline",
               .width = plan::Value(plan::kInline),
               .height = height,
               .direction = u.DoorLocation == "Wall" ? side : SC::ReturnSideIndexReversed()});
    if (Notched()) {
        // One element stands for both panels: the return gives the width and the buttress panel
        // the step, so the separate elements below must not be added too.
        plan::Add({.kind = "Nch Return",
                   .width = plan::Value(plan::kReturn1),
                   .height = height,
                   .rise = rise,
                   .step = plan::Value(plan::kInline2),
                   .direction = side,
                   .angle = angle});
        return;
    }
    plan::Add({.kind = "Lev Inline",
               .width = plan::Value(plan::kReturn1),
               .height = height,
               .direction = side,
               .angle = angle});
    // The buttress panel continues the line of the return, so it takes the same side and angle.
    plan::Add({.kind = "But Inline",
               .width = plan::Value(plan::kInline2),
               .rise = rise,
               .direction = side,
               .angle = angle});
}

void Fhd055f::LayoutNotes() {
    const UnitState& u = Unit();
    FamilyNotes({{" Seat Sloped:", u.Slope1},
                 {" Seat Wall Out:", u.Plumb1},
                 {" Wall Out:", u.Plumb2},
                 {" Butt Out:", u.Plumb3}});
}

void Fhd055f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const double jamb = u.UnitHeight - 1.25 + u.ThresholdDoorAdjust;
    SC::AddExtrusionHeader();
    // The second header covers the return and the buttress panel together: 20 and 12 give 32.
    PostHeaders(row, {u.Opening, u.Return1 + u.Inline2});
    FrontAndReturnThresholds(row, u.Opening, true, true);
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", jamb}});
    HingedPrices().StrikeParts();
    // Butt glazed glass meets without a post, so the post line is left out.
    if (!u.ButtGlazed) PostLine(row, jamb);
    ButtressLines({.rise = u.Rise1, .slope = u.Slope1, .width = u.Inline2, .snap = "SNAP JAMB"},
                  Notched());
    cl::AddDoorSections();
    PanelGlassLines();
    cl::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Inline2 + u.Return1);
    DoorHardware();
    FinishItems();
    PostHardware(2, true);
    if (Notched()) cl::AddPanelHardware({{"NotchedPanel", 2}});
}

void Fhd055f::PanelGlassLines() {
    const UnitState& u = Unit();
    const bool w = u.ButtGlazed;
    cl::GlassLine inline1 = cl::ButtGlazedGlass(
        {.glass = 1, .side = SC::OppositeReturnSide(), .plumb = u.Plumb2}, w, 3);
    // The upright edges depend on the poly strike as well as the butt glazing, so this count is
    // set apart from the rest of the line.
    inline1.up = cl::HeightEdges(u.PolyStrike, w);
    cl::AddGlassLine(inline1);
    if (!Notched()) {
        cl::AddGlassLine(cl::ButtGlazedGlass(2, w, u.ReturnSide, 2));
        cl::AddGlassLine(cl::SeatGlass(3, u.ReturnSide, u.Slope1, u.Plumb1));
        return;
    }
    cl::AddNotchedDrawingLine(u.Return1, u.Inline2, u.UnitHeight);
    const double height = LevelHeight();
    double polish = height;
    // The width repeats the formula for glass 2 in SizePanels, and the two must change together. A
    // rise of 30 with no threshold adjustment becomes 29.75, or 29.4375 with No 116. When butt
    // glazed, the polished edge is the one at the post, away from the buttress, so it has the full
    // level height.
    AddNotchedLite(
        {.wallSide = u.ReturnSide,
         .height = height,
         .width = u.Return1 - kReturnDeduction + (w ? posts::ReturnButtAllowance(u.PostAngle) : 0),
         .rise = u.Rise1 - 0.25 + u.ThresholdPanelAdjust - (u.No116 ? 0.3125 : 0),
         .step = u.Inline2,
         .seatLevel = -u.Slope1,
         .wallPlumb = u.Plumb1,
         .buttressPlumb = u.Plumb3,
         .edgeWork = w ? 1.0f : 0.0f,
         .polishText = w ? "Polish " + SC::OppositeReturnSide() + " edge" : "Swiped Edges",
         .polishAmount = w ? SC::RoundUpToEvenInch(polish) : 0.0});
}

QUORVEX_FORM(Fhd055f)

}  // namespace hubara
