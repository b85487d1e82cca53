// Fhd009f: one fixed panel between two walls.
#include "main/forms/hinged/fixed_panels/fixed_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/finishes.h"
#include "main/library/form_setup.h"
#include "main/library/glass_choices.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/layout_drawings.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/plan_sketch.h"
#include "main/library/price_display.h"
#include "main/library/unit_file.h"
#include "main/pricing/hardware.h"
#include "main/pricing/hinge_price.h"
#include "main/pricing/markups.h"
#include "platform/basic/numbers.h"

namespace hubara {

namespace SC = SharedControls;
using fixed_panels::Feet;
using fixed_panels::kChannelExtra;

// Handles the simplest case of the family, a single glass with straight channels and no corner, so
// it adds no post, connector set or mitre to what the base class lists. Sizing fills the glass
// labels first; the channel pieces and the glass line read them back later.
class Fhd009f : public FixedPanelForm {
  public:
    Fhd009f();
    // There is no return side or hinge side to tell apart, so one drawing key serves every unit.
    std::string LayoutKey() const override { return "D009"; }

    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    void AddPanelElements() override;
    void ChannelPieces() override;
    void GlassLines() override;
};

// The 1 is the panel count that the base class passes on to pricing.
Fhd009f::Fhd009f()
    : FixedPanelForm("Fhd009f", "Lumora Fixed Panel Fhd009", 1, {.thresholds = true}) {}

void Fhd009f::SizePanels() {
    const UnitState& u = Unit();
    // An Inline1 of 36 gives glass 35 wide.
    SetPanelGlass(1, u.Inline1 > 0 && u.UnitHeight > 0, u.Inline1 - 1,
                  u.UnitHeight - SC::BottomGlassDeduction().value_or(0) -
                      SC::TopGlassDeduction().value_or(0));
}

void Fhd009f::AddPanelElements() {
    const UnitState& u = Unit();
    PlanElement e =
        Element("Lev Inline", u.PlanCoordinates[0], u.PlanCoordinates[8], SC::OtherSideIndex());
    // The panel has no buttress under it, so it is drawn at its full height.
    e.FullHeight = e.Height;
    mPanel::AddPlanElement(e);
}

void Fhd009f::ChannelPieces() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    const double w1 = GlassWidth(1);
    // The threshold and the header are cut from the entered width, the 116 channels from the glass
    // width.
    if (u.ThresholdKind == names::kThold119)
        SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD",
                        SC::AddThresholdExtra(u.Inline1), "");
    if (u.ThresholdKind == names::kThold116)
        SC::AddPartLine(q, SC::PartCode("PanelChannel"), "ON BTM", w1 + kChannelExtra, "");
    // Both ends meet walls, so the allowance is a flat 5 without a post share: 36 gives 41.
    if (u.HeaderPiece == 1)
        SC::AddPartLine(q, SC::PartCode("Header", "Standard"), "HEADER", u.Inline1 + 5, "");
    if (u.HeaderPiece == 4)
        SC::AddPartLine(q, SC::PartCode("PanelChannel"), "ON TOP", w1 + kChannelExtra, "");
}

void Fhd009f::GlassLines() {
    const UnitState& u = Unit();
    // The first two values are the glass size as displayed, while the feet counts come from the
    // entered size.
    SC::AddPanelGlassLine(CaptionOf(names::PG1W), CaptionOf(names::PG1H), Feet(u.Inline1),
                          Feet(u.UnitHeight), 0);
}

QUORVEX_FORM(Fhd009f)

}  // namespace hubara
