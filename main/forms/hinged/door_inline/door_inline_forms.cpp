// The door with one inline panel: see door_inline_forms.h.
#include "main/forms/hinged/door_inline/door_inline_forms.h"

#include "main/library/entry_checks.h"
#include "main/library/glass_sizes.h"
#include "main/library/live_checks.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

namespace {

// The strike side of a level inline panel takes 1 1/8; a poly strike makes
// the glass 7/16 wider than the entry instead.
double StrikeSideDeduction() { return Unit().PolyStrike ? -0.4375 : 1.125; }

// The level inline panel of the plan, meeting the wall, with its towel bar.
PlanElement LevelInline() {
    const UnitState& u = Unit();
    PlanElement e;
    e.Kind = "Lev Inline";
    e.EndCondition = "Wall";
    e.Width = static_cast<float>(u.PlanCoordinates[0]);
    e.Height = e.FullHeight = static_cast<float>(u.PlanCoordinates[8]);
    e.Direction = SC::OtherSideIndex();
    return e;
}

std::string InlineKey(const char* layout) {
    return std::string(layout) + SideLetter(Unit().PanelSide) + SideLetter(Unit().HingeSide);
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

void Fhd035f::AddPanelElements() {
    PlanElement e = LevelInline();
    AddTowelBarDetail(e, 1, Unit().TowelBar1);
    mPanel::AddPlanElement(e);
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
    const UnitState& u = Unit();
    PlanElement e;
    e.Kind = "But Inline";
    e.Width = static_cast<float>(u.PlanCoordinates[0]);
    e.Rise1 = static_cast<float>(u.PlanCoordinates[6]);
    e.FullHeight = static_cast<float>(u.PlanCoordinates[8]);
    e.Height = e.FullHeight - e.Rise1;
    e.Direction = SC::OtherSideIndex();
    mPanel::AddPlanElement(e);
}

std::string Fhd044f::LayoutKey() const { return InlineKey("D044"); }

// --- Fhd035h ---------------------------------------------------------------

Fhd035h::Fhd035h() : HingedForm("Fhd035h", "Lumora Hybrid Fhd035") {
    AddPanel(inline1.panel, &UnitState::Inline1, 1);
    // The hybrid's panel always stands on the strike side.
    auto hinge = [this](forms::OptionButton& panel, const char* side) {
        return [this, &panel, side] {
            panel.SetValue(true);
            Unit().HingeSide = side;
            Display();
        };
    };
    inline1.hinge.optHngLeft.Click = hinge(inline1.side.optPnlRight, "Left");
    inline1.hinge.optHngRight.Click = hinge(inline1.side.optPnlLeft, "Right");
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

void Fhd035h::AddPanelElements() {
    PlanElement e = LevelInline();
    AddTowelBarDetail(e, 1, Unit().TowelBar1);
    mPanel::AddPlanElement(e);
}

std::string Fhd035h::LayoutKey() const { return InlineKey("D035"); }

void RegisterDoorInlineForms(forms::FormRegistry& registry) {
    registry.Add<Fhd035f>("Fhd035f");
    registry.Add<Fhd044f>("Fhd044f");
    registry.Add<Fhd035h>("Fhd035h");
}

}  // namespace hubara
