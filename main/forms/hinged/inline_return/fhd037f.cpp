// Fhd037f: a level inline and a return on a buttress, with a step-over and an
// angled buttress.
#include <tuple>

#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/inline_return/inline_return_forms.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/product_line.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/door_print.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/hardware.h"
#include "main/pricing/stock_kits.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace hubara {

namespace SC = SharedControls;
using inline_return::ButtressOptionNotes;
using inline_return::Plan;
using inline_return::ReturnKey;
using inline_return::ReturnOnButtress;
using inline_return::StepsAndReturn;

// Builds a hinged door form with a level inline panel and a return raised on a buttress, and turns
// its measurements into glass sizes, plan elements, notes and a cut list. The constructor ties the
// entries to fields of the shared unit, and the overrides then work from that unit, with the post
// choice adding the angled allowances and the step-over. Panel 1 is the inline and panel 2 the
// return throughout, so the numbers must agree between sizing, drawing and glass lines. In the cut
// list, a stock kit takes the place of the separately cut frame parts, while door sections and
// glass are listed either way.
class Fhd037f : public InlineReturnForm {
  public:
    Fhd037f();
    std::string LayoutKey() const override;

    // Members are built in this order, after the base class and before the constructor body, so
    // the body can already reach panels, rise, options and wall2.
    blocks::DoorUnit unit{*this};
    InlineAndReturn panels{*this, 1, 2};
    blocks::RiseEntry rise{*this, 1};
    posts::ButtressPostChoice post{*this, false};
    forms::CheckBox& ckPolyStrike = blocks::Check(*this, names::ckPolyStrike, "Poly Strike");
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    WallPlumb wall1{*this, 1};
    WallPlumb wall2{*this, 2};
    blocks::TowelBarLabel lblTB1{*this, 1};
    blocks::OpeningLabels opening{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    void FormEnabling() override;
    void PanelFindings() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd037f::Fhd037f()
    : InlineReturnForm("Fhd037f", "Lumora Hinge Fhd037",
                       {.loadDefaults = {"optHngLeft", "optDrCenter", "optRtnLeft"},
                        .ButtressCount = 1,
                        .doorWidthChains = true}) {
    // The last argument is the glass number that SizePanels and CutList use again: 1 for the
    // inline, 2 for the return.
    AddPanel(panels.inline1, &UnitState::Inline1, 1);
    AddPanel(panels.return1, &UnitState::Return1, 2);
    AddRise(rise, &UnitState::Rise1);
    // Keeps the unit in step with the door location. At the wall, the inline's out-of-plumb is set
    // to 0 as well as its label disabled; otherwise an earlier figure would still reach the notes
    // and mark the glass as drawn. Away from the wall, butt glazing is unticked as well as
    // disabled, so an earlier tick does not linger.
    panels.door.then = [this] {
        const bool wall = Unit().DoorLocation == "Wall";
        wall2.plumb.Label.SetEnabled(!wall);
        if (wall) Unit().Plumb2 = 0;
        if (!wall) {
            options.ckButtGlz.SetEnabled(false);
            options.ckButtGlz.SetValue(forms::vbUnchecked);
        }
    };
}

// The inline takes the level height, while the return takes the height left above the rise. An
// angled buttress moves both widths, 0.3125 off the inline and 0.1875 onto the return. An entry of
// 1 or less fails the size condition, and the return also needs a rise that SizedOnRise accepts.
void Fhd037f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    const bool angled = post.Angled();
    SetPanelGlass(1, u.Inline1 > 1,
                  u.Inline1 - LmoDoorPrint::StrikeSideDeduction() - (angled ? 0.3125 : 0),
                  LevelHeight());
    SetPanelGlass(2, u.Return1 > 1 && SizedOnRise(u.Rise1),
                  u.Return1 - kReturnDeduction + (angled ? 0.1875 : 0), ButtressHeight(u.Rise1));
}

void Fhd037f::FormEnabling() { WallAndPolyStrikeEnabling(wall2, ckPolyStrike); }

void Fhd037f::PanelFindings() { SC::CheckRise(&rise.Entry, Unit().Rise1); }

// With the door at the wall the inline is drawn in the direction of the return side; otherwise
// that direction is reversed. The step-over and return follow, placed from the rise.
void Fhd037f::AddPanelElements() {
    const UnitState& u = Unit();
    AddPlanPanel({.kind = "Lev Inline",
                  .width = Plan(plan::kInline),
                  .direction = u.DoorLocation == "Wall" ? SC::ReturnSideIndex()
                                                        : SC::ReturnSideIndexReversed()},
                 1, u.TowelBar1);
    StepsAndReturn(post.StepOver(), plan::kRise1, post.post.optPost90->Value());
}

// Slope1 is the slope under the return here, the one raised panel; Plumb1 belongs to the return's
// wall and Plumb2 to the inline's.
void Fhd037f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Return Sloped:", u.Slope1}});
    cut_list::AddValueNotes({{" Rtn Wall Out:", u.Plumb1}});
    cut_list::AddValueNotes({{" Inline Wall Out:", u.Plumb2}});
    TowelBarNote(u.TowelBar1, names::lblTB1);
    if (u.PolyStrike) SC::AddCutSheetText(" Poly Strike-  ", false);
    ButtressOptionNotes(post.Angled(), HeavyHeader(), post.steps.Stepbox.Text());
    NonStandardThresholdNote();
    if (u.AngledButtress) cut_list::AddReverseButtressLines(true);
}

std::string Fhd037f::LayoutKey() const { return ReturnKey("D037", true); }

void Fhd037f::CutList() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    SC::AddExtrusionHeader();
    // The answer is kept because it decides three things further down: which parts are listed,
    // whether the two glass lines carry bead, and whether return hardware is added.
    const bool kit = HingedPrices().AskStockReturnButtressKit();
    if (kit) {
        SC::AddPartLine(q, u.PanelKitCode, "Panel Kit", 0, "");
    } else {
        cut_list::AddHeavyHeaderInsert(HeavyHeader());
        const double o = u.Opening;
        // A 119 threshold is a single piece based on the whole opening. A 124 is based on the
        // opening too but is listed together with the butt piece below; other kinds get the butt
        // piece alone.
        if (u.ThresholdKind == names::kThold119)
            SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD", SC::AddThresholdExtra(o),
                            "WEEP HOLES");
        if (u.ThresholdKind == names::kThold124)
            SC::AddPartLine(q, SC::PartCode("Threshold", "124"), "T-HOLD", SC::AddThresholdExtra(o),
                            "");
        // An inline of 24 gives a butt threshold of 23.125.
        if (u.ThresholdKind != names::kThold119)
            SC::AddPartLine(q, SC::PartCode("Threshold", "Butt"), "T-HOLD", u.Inline1 - 0.875, "");
        const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
        const std::string cut = posts::HeaderCut(row, true);
        // The step-over lengthens the header over the opening but not the return's header; both
        // share one row and one end cut.
        SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                        posts::Header(row, o + post.StepOver(), true), cut);
        SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                        posts::Header(row, u.Return1, true), cut);
        ReturnOnButtress(row, post.Angled(), post.steps.Stepbox.Text(), u.Rise1, u.Slope1, true);
    }
    cut_list::AddTowelBarLine(u.TowelBar1);
    cut_list::AddDoorSections();
    // A panel kit brings its own bead.
    cut_list::AddGlassLine({.glass = 1,
                            .up = u.PolyStrike ? 2 : 4,
                            .bead = !kit,
                            .drawn = u.Plumb2 != 0 || u.TowelBar1 != 0,
                            .side = SC::OppositeReturnSide(),
                            .plumb = u.Plumb2,
                            .towelBar = u.TowelBar1});
    // The seat line comes back ready made, so its bead has to be changed before the line is added.
    cut_list::GlassLine seat = cut_list::SeatGlass(2, u.ReturnSide, u.Slope1, u.Plumb1);
    seat.bead = !kit;
    cut_list::AddGlassLine(seat);
    // One bead length covers both headers: an inline of 24 and a return of 36 give 60.
    cut_list::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Return1);
    DoorHardware();
    if (!kit) ReturnHardware(false);
}

QUORVEX_FORM(Fhd037f)

}  // namespace hubara
