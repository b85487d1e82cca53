// Fhd035h: the hybrid door with one level inline panel beside it.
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
using door_inline::InlineKey;
using door_inline::LevelInline;
using door_inline::PanelKitTaken;

// Sizes, prices, sketches and writes the cut list of a hybrid door with a level inline panel. The
// entry blocks feed the shared Unit(), which the overrides read back, while the two check boxes
// are read directly from the form. The cut list takes the panel size from the PG1 captions instead
// of working it out again, so SizePanels must have run for the current entries before CutList.
class Fhd035h : public HingedForm {
  public:
    Fhd035h();
    std::string LayoutKey() const override;

    blocks::DoorUnit unit{*this};
    blocks::OneInline inline1{*this};
    blocks::TowelBarLabel lblTB1{*this, 1, "Add Inline Towel Bar"};
    forms::CheckBox& optHH = blocks::Check(*this, names::optHH, "Heavy Header");
    forms::CheckBox& ck164 = blocks::Check(*this, names::ck164, "KVJ 164 XHI U-Channel");
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    void PriceProcedure() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd035h::Fhd035h()
    : HingedForm("Fhd035h", "Lumora Hybrid Fhd035",
                 {.loadDefaults = {"optHngLeft", "optPnlRight"}, .doorWidthChains = true}) {
    AddPanel(inline1.panel, &UnitState::Inline1, 1);
    // Given both the hinge and the side choices, in keeping with the defaults above, which open
    // the form with the hinge left and the panel right.
    PanelAwayFromHinge(inline1.hinge, inline1.side);
}

// An inline of 20 gives 18 1/2, or 18 3/8 with the 164 channel, which takes another 1/8. The
// height loses a fixed 5/8, so 70 gives 69 3/8 and no threshold choice enters into it.
void Fhd035h::SizePanels() {
    const UnitState& u = Unit();
    SetPanelGlass(1, u.Inline1 > 0, u.Inline1 - 1.5 - (Ticked(names::ck164) ? 0.125 : 0),
                  u.UnitHeight - 0.625);
}

void Fhd035h::PriceProcedure() { HingedPrices().HybridWithInline(); }

void Fhd035h::AddPanelElements() { AddPlanPanel(LevelInline(), 1, Unit().TowelBar1); }

void Fhd035h::LayoutNotes() {
    const UnitState& u = Unit();
    // A plumb is noted when it is negative too, while the towel bar needs a value above zero. The
    // towel bar's note is the label's own caption, so sheet and form use the same words.
    if (u.Plumb1 != 0)
        SC::AddCutSheetText(" Wall Out:" + SC::FormatDimension(u.Plumb1) + " ", false);
    if (u.TowelBar1 > 0) SC::AddCutSheetLine(lblTB1.Label.Caption());
    SC::AddCutSheetLine("");
}

void Fhd035h::CutList() {
    const UnitState& u = Unit();
    HingedPricing& door = HingedPrices();
    const int q = u.Qty;
    const bool kit = PanelKitTaken(door.AskStockHybridPanelKit);
    if (!kit) {
        // The 119 is named outright because this form offers no threshold choice. It is cut from
        // the whole opening plus the threshold extra.
        SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD",
                        SC::AddThresholdExtra(u.Opening), "WEEP HOLES");
        HybridWallJambsAndStrike();
    }
    SC::AddCutSheetLine("");
    cut_list::AddTowelBarLine(u.TowelBar1);
    SC::AddMullionParts();
    door.HybridDoorSection();
    door.GlassSection();
    // The captions are read as text, so the drawing carries the very sizes the form shows, and the
    // towel bar holes are laid out from the same two values.
    const std::string w = CaptionOf(names::PG1W), h = CaptionOf(names::PG1H);
    SC::AddPanelDrawing(u.PanelSide, w, h, 0, static_cast<float>(u.Plumb1), 0,
                        kit ? 0 : cut_list::Feet(w, 2) + 1, 5,
                        SC::TowelBarHoleLayout(w, h, u.TowelBar1));
    DoorHardware();
    // A stock kit leaves this line off, as it does the threshold, wall jambs and strike above.
    if (!kit) cut_list::AddPanelHardware({{"SinglePanelKit", 1, true}});
}

// Shares the D035 prefix with Fhd035f, so both forms give the same key for the same panel and
// hinge sides.
std::string Fhd035h::LayoutKey() const { return InlineKey("D035"); }

QUORVEX_FORM(Fhd035h)

}  // namespace hubara
