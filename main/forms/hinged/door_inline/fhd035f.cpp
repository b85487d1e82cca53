// Fhd035f: see fhd035f.h.
#include "main/forms/hinged/door_inline/fhd035f.h"

#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/door_inline/door_inline_forms.h"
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
#include "main/pricing/hardware.h"

namespace hubara {

namespace SC = SharedControls;
using door_inline::ButtThresholdLine;
using door_inline::InlineKey;
using door_inline::LevelInline;
using door_inline::PanelKitHardware;
using door_inline::PanelKitTaken;
using door_inline::WallJambLine;

namespace {

// The strike side of a level inline panel takes 1 1/8; a poly strike makes
// the glass 7/16 wider than the entry instead.
double StrikeSideDeduction() { return Unit().PolyStrike ? -0.4375 : 1.125; }

}  // namespace

// Ties the first panel's entry to Inline1, the width that SizePanels, the header bead and the butt
// threshold all read. The form opens with hinge and panel both on the left, so poly strike starts
// out disabled.
Fhd035f::Fhd035f()
    : HingedForm("Fhd035f", "Lumora Hinge Fhd035",
                 {.loadDefaults = {"optHngLeft", "optPnlLeft"}, .doorWidthChains = true}) {
    AddPanel(inline1.panel, &UnitState::Inline1, 1);
}

// An inline of 20 gives glass 18 7/8 wide, or 20 7/16 with a poly strike, whose negative deduction
// adds to the entry. Without an inline width the panel is not sized, which keeps a negative width
// off the empty form.
void Fhd035f::SizePanels() {
    const UnitState& u = Unit();
    SetPanelGlass(1, u.Inline1 > 0, u.Inline1 - StrikeSideDeduction(), LevelHeight());
}

// Poly strike needs the panel opposite the hinge and a frameless full-height door. The box is
// unticked as well as disabled, since a tick left behind would go on widening the glass in
// SizePanels.
void Fhd035f::FormEnabling() {
    const UnitState& u = Unit();
    const bool poly = u.PanelSide != u.HingeSide && SC::IsFramelessFullHeight();
    ckPolyStrike.SetEnabled(poly);
    if (!poly) ckPolyStrike.SetValue(forms::vbUnchecked);
}

void Fhd035f::AddPanelElements() { AddPlanPanel(LevelInline(), 1, Unit().TowelBar1); }

void Fhd035f::CutList() {
    const UnitState& u = Unit();
    HingedPricing& door = HingedPrices();
    const bool kit = PanelKitTaken(door.AskStockPanelKit);
    if (!kit) {
        cut_list::AddHeader(Ticked(names::optHH), Ticked(names::xHeader) ? 6 : 0);
        // The whole opening is passed here, panel included, so the 119 needs no piece of its own
        // under the panel; with the other thresholds the butt threshold is added.
        cut_list::AddThreshold(u.Opening);
        if (u.ThresholdKind != names::kThold119) ButtThresholdLine("T-HOLD");
        WallJambLine();
        door.StrikeParts();
    }
    // From here on the lines are written with or without a kit, because it replaces only the
    // panel's extrusions and not the door or the glass.
    SC::AddCutSheetLine("");
    cut_list::AddTowelBarLine(u.TowelBar1);
    door.FramedDoorSection();
    SC::AddMullionParts();
    door.GlassSection();
    // A kit turns the bead off, and the panel is marked as drawn only when it has a plumb or a
    // towel bar to show.
    cut_list::AddGlassLine({.glass = 1,
                            .up = u.PolyStrike ? 2 : 4,
                            .bead = !kit,
                            .drawn = u.Plumb1 != 0 || u.TowelBar1 != 0,
                            .side = u.PanelSide,
                            .plumb = u.Plumb1,
                            .towelBar = u.TowelBar1});
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1);
    DoorHardware();
    // Stands after DoorHardware so that the panel's hardware follows the door's.
    PanelKitHardware(kit, Ticked(names::optHH));
}

std::string Fhd035f::LayoutKey() const { return InlineKey("D035"); }

QUORVEX_FORM(Fhd035f)

}  // namespace hubara
