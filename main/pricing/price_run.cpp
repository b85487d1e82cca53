// What the price procedures share: see price_run.h.
#include "main/pricing/price_run.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/price_display.h"
#include "main/pricing/markups.h"
#include "main/state/shared_variables.h"
#include "platform/forms/host.h"

namespace hubara::PriceRun {

// Carries the unit state through a price run: the markups and adders are zeroed so that nothing
// from an earlier run is counted again, and what the procedure then fills in is gathered into a
// breakdown for display. Guarded wraps the pricing itself and FinishRun closes the run.
void ResetPriceState(bool stepbox) {
    UnitState& u = Unit();
    u.AdaptorAdder = 0;
    u.NoDoorCredit = 0;
    u.BasePrice = 0;
    u.GlassMarkup = 0;
    u.PanelMarkup = 0;
    u.SizeMarkup = 0;
    u.HeaderAdder = 0;
    if (stepbox) u.StepboxAdder = 0;
    u.OptionAdder = 0;
    u.EdgeAdder = 0;
    u.TransomAdder = 0;
    u.FabAdder = 0;
}

SharedControls::PriceBreakdown Breakdown(double adaptorAndStep) {
    const UnitState& u = Unit();
    SharedControls::PriceBreakdown b;
    b.OhNs = u.GlassMarkup;
    b.Os = u.SizeMarkup;
    b.Xp = u.PanelMarkup;
    b.CpTb = u.OptionAdder;
    // Two adders share this figure: a transom adder of 40 and a header adder of 15 show as 55.
    b.StHh = u.TransomAdder + u.HeaderAdder;
    b.EdMt = u.EdgeAdder;
    b.Nc = u.FabAdder;
    b.AdpStp = adaptorAndStep;
    return b;
}

void ShowBreakdown(double adaptorAndStep) { SharedControls::ShowPrice(Breakdown(adaptorAndStep)); }

// Catches PriceDataError only; other exceptions pass on to the caller. The markups and adders keep
// what the failed run had put in them.
void Guarded(const std::function<void()>& price) {
    try {
        price();
    } catch (const GetMarkUp::PriceDataError& e) {
        UnitState& u = Unit();
        u.ListPrice = 0;
        u.NetPrice = 0;
        u.BasePrice = 0;
        SharedControls::ClearPriceDisplay();
        SetControlCaption(names::Frame8, "Call for Quote");
        forms::MsgBox(e.Description() + "\r\nNo price can be shown.", forms::vbCritical,
                      "Price Not Available");
    }
}

void FinishRun(bool display) {
    if (display) {
        if (ProductForm* form = CurrentProductForm()) form->Display();
    }
    SharedControls::CheckPriceTableDate();
}

}  // namespace hubara::PriceRun
