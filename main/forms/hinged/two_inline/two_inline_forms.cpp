// What the forms of the family share: see two_inline_forms.h.
#include "main/forms/hinged/two_inline/two_inline_forms.h"

#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;
using namespace two_inline;
namespace cl = cut_list;
namespace blocks {

// Gives the two-inline forms their common controls, plan and note helpers, and a cut sheet with
// gaps for each form to fill. Cutsheet fixes the order of the sections and calls the hooks
// ThresholdBase, LevelWidths, JambsAndPosts, PanelGlassLines and NotchedGlass where the forms
// differ. The helpers and the cut sheet read the current unit through Unit(), so its widths, rises
// and options must be set before they run.
TwoInline::TwoInline(ProductForm& f, const char* firstGlass, const char* secondGlass)
    : lblGlass1(f.Add<forms::Label>("lblGlass1", {.caption = firstGlass})),
      panel1(f, 1, 1),
      lblGlass2(f.Add<forms::Label>("lblGlass2", {.caption = secondGlass})),
      panel2(f, 2, 2),
      glass(f),
      lblPlm1(f, names::lblPlm1, "Plumb"),
      lblPlm2(f, names::lblPlm2, "Plumb"),
      opening(f),
      hinge(f) {}

ButtressBeside::ButtressBeside(ProductForm& f)
    : rise(f, 1),
      side(f),
      location(f),
      lblLev1(f, names::lblLev1, "Level"),
      lblPlm3(f, names::lblPlm3, "Plumb"),
      lblWall2(f.Add<forms::Label>(std::string(names::lblWall2), {.caption = "Inline Wall"})) {
    side.Frame.SetCaption("Buttress Location");
}

}  // namespace blocks

namespace two_inline {

bool IsWall() { return Unit().DoorLocation != "Center"; }

// Only a positive step fills in the height: a step of 12 sets it to the planned height, while a
// step of 0 leaves it empty for plan::Add.
void AddInline(const char* kind, double width, int side, double rise, double step) {
    plan::Panel panel{kind, width, std::nullopt, rise, step, side};
    if (step > 0) panel.height = plan::Value(plan::kHeight);
    plan::Add(panel);
}

// Coordinate 0 is the width, 6 the rise and 1 the step, so the element gets an explicit height
// only while coordinate 1 is above zero.
void AddNotchedElement() {
    const auto& p = Unit().PlanCoordinates;
    AddInline("Nch Inline", p[0], SC::OtherSideIndex(), p[6], p[1]);
}

// A center door gives "D046C" and any other location "D046W"; the panel side goes before the hinge
// side.
std::string Key046() {
    const UnitState& u = Unit();
    return LayoutKeyOf(std::string("D046") + (IsWall() ? "W" : "C"), {u.PanelSide, u.HingeSide});
}

void ButtressNotes() {
    const UnitState& u = Unit();
    cl::AddValueNotes({{" Seat Sloped:", u.Slope1},
                       {" Seat Wall Out:", u.Plumb1},
                       {" Inline Wall Out:", u.Plumb2},
                       {" Butt Out:", u.Plumb3}});
}

}  // namespace two_inline

void TwoInlineForm::SetUpForm() {
    HingedForm::SetUpForm();
    StandardThresholdUnlessChosen();
}

double TwoInlineForm::ThresholdBase() const { return Unit().Opening; }

// Lines appear in the order of these calls. The heavy header tick is read once and decides the
// header, the bead and the extra hardware together.
void TwoInlineForm::Cutsheet() {
    const UnitState& u = Unit();
    const bool heavy = Ticked(names::optHH);
    HingedPricing& door = HingedPrices();
    SC::AddExtrusionHeader();
    cl::AddHeaderAndThreshold(heavy, ThresholdBase(), LevelWidths());
    JambsAndPosts();
    SC::AddCutSheetLine("");
    SC::AddMullionParts();
    door.FramedDoorSection();
    door.GlassSection();
    PanelGlassLines();
    // The bead runs over both inlines but not the door: inlines of 20 and 14 give 34.
    if (heavy) cl::AddHeaderBead(true, u.Inline1 + u.Inline2);
    DoorHardware();
    cl::AddPanelHardware({{"TwoPanelKit", 1, true, true}});
    if (NotchedGlass()) cl::AddPanelHardware({{"NotchedPanel", 2}});
    if (heavy) cl::AddPanelHardware({{"HeavyHeaderHardware", 1}});
    SC::AddCutSheetLine("");
}

void RegisterTwoInlineForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd036f);
    QUORVEX_REGISTER(registry, Fhd046f);
    QUORVEX_REGISTER(registry, Fhd048f);
    QUORVEX_REGISTER(registry, Fhd046h);
}

}  // namespace hubara
