// Hybrid-door pricing: see hybrid_price.h.
#include "main/pricing/hybrid_price.h"

#include <string>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/price_display.h"
#include "main/library/price_lookup.h"
#include "main/pricing/markups.h"
#include "main/pricing/price_run.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"

namespace hubara::LmoHybridPrice {

namespace {

// Shared by WithInline and WithReturn, which differ in model, size steps, height steps and edge
// charge. Both inlines count in the width: a door of 28 with inlines of 24 and 12 gives 63.
void PriceWithPanels(bool withReturn) {
    UnitState& u = Unit();
    PriceRun::ResetPriceState(false);
    const double w = u.DoorWidth + u.Inline1 + u.Inline2 - 1;
    const bool kd = ControlText(names::PnGlass1) == "KD";
    GetMarkUp::NoDoorCredit();
    if (!withReturn) {
        // The steps add up, so a width of 75 gets 0.4. With a return there is one width step, and
        // the return brings its own.
        if (w > 60) u.SizeMarkup += 0.2;
        if (w > 72) u.SizeMarkup += 0.2;
    } else {
        if (w > 60) u.SizeMarkup += kd ? 0.1 : 0.2;
        if (u.Return1 - 1 > (kd ? 48 : 60)) u.SizeMarkup += kd ? 0.1 : 0.2;
    }
    u.FabAdder = GetMarkUp::NotchAdder();
    u.OptionAdder = u.NoDoor ? 0 : GetMarkUp::CPullKitAdder() + GetMarkUp::CpTbComboAdder();
    u.OptionAdder += GetMarkUp::TowelBarAdder() + GetMarkUp::ExtraHardwareAdder();

    int model = withReturn ? 62 : 61;
    SharedControls::LookupUnitBasePrice(model, w, u.UnitHeight, withReturn ? u.Return1 - 1 : 0);
    // A unit without a price row keeps no credit: it is a call for quote.
    if (u.BasePrice != 0) GetMarkUp::HybridPanelCredit();

    const std::string glass = ControlText(names::DrGlass1);
    // A custom size takes the full markup. Every other value of IsStockSize is treated as stock
    // and takes half, so 0.3 becomes 0.15.
    if (u.IsStockSize == 0) {
        GetMarkUp::ReadHingeMarkup(glass, 1);
    } else if (glass != "KD" && glass != "Aquatex" && glass != "Clear") {
        GetMarkUp::ReadHingeMarkup(glass, 1);
        u.GlassMarkup = basic::Round(u.GlassMarkup * 0.5, 2);
    }
    // Added after the halving, so stock sizes pay it in full. With a return the steps replace each
    // other: a height of 74 adds 0.1, not 0.15.
    if (!withReturn) {
        if (u.UnitHeight > 78.3125) u.GlassMarkup += 0.05;
    } else if (u.UnitHeight > 73.3125) {
        u.GlassMarkup += 0.1;
    } else if (u.UnitHeight > 69.3125) {
        u.GlassMarkup += 0.05;
    }
    if (withReturn && !kd) {
        // Charged by the length of mitered edge; without a listed "Miter" price it is 0.
        const double miter = SharedVariables::GlassPricePerSqFt("Miter").value_or(0);
        u.EdgeAdder = basic::Round(miter * u.PanelMiterEdge, 2);
    }
    DisplayPrice();
    PriceRun::FinishRun();
}

}  // namespace

void DoorOnly() {
    PriceRun::Guarded([] {
        UnitState& u = Unit();
        PriceRun::ResetPriceState(false);
        u.OptionAdder = GetMarkUp::HingeHandleAdder() + GetMarkUp::CpTbComboAdder() +
                        GetMarkUp::ExtraHardwareAdder();
        // The handle adder's door lookups leave their price behind.
        u.BasePrice = 0;
        // Style 2 is the one style looked up here, so another keeps a base price of 0.
        if (u.DoorStyle == 2) SharedControls::LookupDoorBasePrice(19, {});
        if (u.IsStockSize == 0) {
            GetMarkUp::ReadHingeMarkup(ControlText(names::DrGlass1), -1);
            u.GlassMarkup += GetMarkUp::TallDoorMarkup();
        }
        DisplayPrice();
        PriceRun::FinishRun(false);
    });
}

void WithInline() {
    PriceRun::Guarded([] { PriceWithPanels(false); });
}

void WithReturn() {
    PriceRun::Guarded([] { PriceWithPanels(true); });
}

void DisplayPrice() {
    UnitState& u = Unit();
    SharedControls::ShowListPriceCaption();
    // The flag lives in the shared unit state, so one left by a hinged unit must be cleared here.
    u.ContractPriceUsed = false;
    // Markups apply to the base, adaptor and credit but not to the dollar adders: 500 with markups
    // of 0.3 and 40 in adders gives 690.
    const double markups = 1 + u.GlassMarkup + u.SizeMarkup + u.PanelMarkup;
    u.ListPrice = (u.BasePrice + u.AdaptorAdder + u.NoDoorCredit) * markups + u.OptionAdder +
                  u.TransomAdder + u.HeaderAdder + u.EdgeAdder + u.FabAdder;
    u.NetPrice = u.ListPrice * u.LmFactor;
    PriceRun::ShowBreakdown(u.AdaptorAdder + u.NoDoorCredit);
}

}  // namespace hubara::LmoHybridPrice
