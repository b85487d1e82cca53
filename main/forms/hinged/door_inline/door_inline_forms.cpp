// The door with one inline panel: see door_inline_forms.h.
#include "main/forms/hinged/door_inline/door_inline_forms.h"

#include "main/forms/hinged/cut_list.h"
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

namespace {

// The strike side of a level inline panel takes 1 1/8; a poly strike makes
// the glass 7/16 wider than the entry instead.
double StrikeSideDeduction() { return Unit().PolyStrike ? -0.4375 : 1.125; }

// The level inline panel of the plan, meeting the wall.
plan::Panel LevelInline() {
    return {.kind = "Lev Inline",
            .width = plan::Value(plan::kInline),
            .height = plan::Value(plan::kHeight),
            .direction = SC::OtherSideIndex(),
            .endCondition = "Wall"};
}

// The extrusion heading, then the stock panel kit's only line when the
// dealer takes the kit `ask` offers; true then.
bool PanelKitTaken(basic::Step<bool()>& ask) {
    SC::AddExtrusionHeader();
    const bool kit = ask();
    if (kit) SC::AddPartLine(Unit().Qty, Unit().PanelKitCode, "Panel Kit", 0, "");
    return kit;
}

void WallJambLine() {
    const UnitState& u = Unit();
    SC::AddPartLine(2 * u.Qty, SC::PartCode("WallJamb"), "WALL JAMB",
                    u.UnitHeight - 1.25 + u.ThresholdDoorAdjust, "");
}

void ButtThresholdLine(const char* description) {
    SC::AddPartLine(Unit().Qty, SC::PartCode("Threshold", "Butt"), description,
                    Unit().Inline1 - 0.875, "");
}

// After the door's hardware: the single-panel kit (unless a stock panel kit
// brings its own) and the heavy header's part.
void PanelKitHardware(bool kit, bool heavy) {
    if (kit) return;
    cut_list::AddPanelHardware({{"SinglePanelKit", 1, true}});
    if (heavy) SC::AddHardwareLine(SC::PartCode("HeavyHeaderHardware"));
}

std::string InlineKey(const char* layout) {
    return LayoutKeyOf(layout, {Unit().PanelSide, Unit().HingeSide});
}

}  // namespace

// --- Fhd035f ---------------------------------------------------------------

Fhd035f::Fhd035f() : HingedForm("Fhd035f", "Lumora Hinge Fhd035") {
    AddPanel(inline1.panel, &UnitState::Inline1, 1);
}

void Fhd035f::SetDefaults() {
    inline1.hinge.optHngLeft.SetValue(true);
    inline1.side.optPnlLeft.SetValue(true);
}

void Fhd035f::SizePanels() {
    const UnitState& u = Unit();
    SetPanelGlass(1, u.Inline1 > 0, u.Inline1 - StrikeSideDeduction(),
                  u.UnitHeight - 1.3125 + u.ThresholdPanelAdjust);
}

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
        cut_list::AddThreshold(u.Opening);
        if (u.ThresholdKind != names::kThold119) ButtThresholdLine("T-HOLD");
        WallJambLine();
        door.StrikeParts();
    }
    SC::AddCutSheetLine("");
    cut_list::AddTowelBarLine(u.TowelBar1);
    door.FramedDoorSection();
    SC::AddMullionParts();
    door.GlassSection();
    cut_list::AddGlassLine({.glass = 1,
                            .up = u.PolyStrike ? 2 : 4,
                            .bead = !kit,
                            .drawn = u.Plumb1 != 0 || u.TowelBar1 != 0,
                            .side = u.PanelSide,
                            .plumb = u.Plumb1,
                            .towelBar = u.TowelBar1});
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1);
    DoorHardware();
    PanelKitHardware(kit, Ticked(names::optHH));
}

std::string Fhd035f::LayoutKey() const { return InlineKey("D035"); }

// --- Fhd044f ---------------------------------------------------------------

Fhd044f::Fhd044f() : HingedForm("Fhd044f", "Lumora Hinge Fhd044") {
    AddPanel(inline1.panel, &UnitState::Inline1, 1);
    AddRise(rise, &UnitState::Rise1);
}

void Fhd044f::SetDefaults() {
    inline1.hinge.optHngLeft.SetValue(true);
    inline1.side.optPnlLeft.SetValue(true);
}

void Fhd044f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    SetPanelGlass(1, u.Inline1 > 0 && u.Rise1 > 0.125, u.Inline1 - 1.125,
                  u.UnitHeight - u.Rise1 - SC::ButtressPanelHeightDeduction());
}

void Fhd044f::PanelFindings() { SC::CheckRise(&rise.Entry, Unit().Rise1); }

void Fhd044f::AddPanelElements() {
    AddPlanPanel({.kind = "But Inline",
                  .width = plan::Value(plan::kInline),
                  .rise = plan::Value(plan::kRise1),
                  .direction = SC::OtherSideIndex()});
}

void Fhd044f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1}, {" Wall Out:", u.Plumb1}});
    OptionNotes({{Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

void Fhd044f::CutList() {
    const UnitState& u = Unit();
    HingedPricing& door = HingedPrices();
    const int q = u.Qty;
    const bool kit = PanelKitTaken(door.AskStockButtressPanelKit);
    if (!kit) {
        cut_list::AddHeader(Ticked(names::optHH), 0);
        // The threshold runs under the door only.
        cut_list::AddThreshold(u.DoorWidth);
        WallJambLine();
        const double panel = u.UnitHeight - u.Rise1 - 0.625;
        SC::AddPartLine(q, SC::PartCode("SnapPost"), "SNAP POST", panel, "");
        ButtThresholdLine("BUTT T-HOLD");
        SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB", panel - u.Slope1, "");
    }
    SC::AddCutSheetLine("");
    SC::AddMullionParts();
    door.FramedDoorSection();
    door.GlassSection();
    cut_list::GlassLine glass = cut_list::SeatGlass(1, u.PanelSide, u.Slope1, u.Plumb1);
    glass.bead = !kit;
    cut_list::AddGlassLine(glass);
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1);
    DoorHardware();
    PanelKitHardware(kit, Ticked(names::optHH));
}

std::string Fhd044f::LayoutKey() const { return InlineKey("D044"); }

// --- Fhd035h ---------------------------------------------------------------

Fhd035h::Fhd035h() : HingedForm("Fhd035h", "Lumora Hybrid Fhd035") {
    AddPanel(inline1.panel, &UnitState::Inline1, 1);
    PanelAwayFromHinge(inline1.hinge, inline1.side);
}

void Fhd035h::SetDefaults() {
    inline1.hinge.optHngLeft.SetValue(true);
    inline1.side.optPnlRight.SetValue(true);
}

void Fhd035h::SizePanels() {
    const UnitState& u = Unit();
    SetPanelGlass(1, u.Inline1 > 0, u.Inline1 - 1.5 - (Ticked(names::ck164) ? 0.125 : 0),
                  u.UnitHeight - 0.625);
}

void Fhd035h::PriceProcedure() { HingedPrices().HybridWithInline(); }

void Fhd035h::AddPanelElements() { AddPlanPanel(LevelInline(), 1, Unit().TowelBar1); }

void Fhd035h::LayoutNotes() {
    const UnitState& u = Unit();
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
        SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD",
                        SC::AddThresholdExtra(u.Opening), "WEEP HOLES");
        HybridWallJambsAndStrike();
    }
    SC::AddCutSheetLine("");
    cut_list::AddTowelBarLine(u.TowelBar1);
    SC::AddMullionParts();
    door.HybridDoorSection();
    door.GlassSection();
    const std::string w = CaptionOf(names::PG1W), h = CaptionOf(names::PG1H);
    SC::AddPanelDrawing(u.PanelSide, w, h, 0, static_cast<float>(u.Plumb1), 0,
                        kit ? 0 : cut_list::Feet(w, 2) + 1, 5,
                        SC::TowelBarHoleLayout(w, h, u.TowelBar1));
    DoorHardware();
    if (!kit) cut_list::AddPanelHardware({{"SinglePanelKit", 1, true}});
}

std::string Fhd035h::LayoutKey() const { return InlineKey("D035"); }

void RegisterDoorInlineForms(forms::FormRegistry& registry) {
    registry.Add<Fhd035f>("Fhd035f");
    registry.Add<Fhd044f>("Fhd044f");
    registry.Add<Fhd035h>("Fhd035h");
}

}  // namespace hubara
