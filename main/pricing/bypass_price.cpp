// Bypass and framed-door pricing: see bypass_price.h.
#include "main/pricing/bypass_price.h"

#include <algorithm>
#include <optional>
#include <string>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/glass_sizes.h"
#include "main/library/price_display.h"
#include "main/library/price_lookup.h"
#include "main/pricing/markups.h"
#include "main/pricing/price_run.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"

namespace hubara {

namespace {

// A replacement panel is priced at this share of a door.
constexpr double kReplacementPanelShare = 0.4;
// A custom door taller than this takes 5 % more glass markup.
constexpr double kTallDoor = 71;

std::string DoorGlass() {
    auto* c = CurrentControl<forms::ComboBox>(names::DrGlass1);
    return c ? c->Text() : std::string();
}

// Empty without the control, in which case ByBead takes its first number.
std::string DoorBead() {
    auto* c = CurrentControl<forms::ComboBox>(names::DrBead);
    return c ? c->Text() : std::string();
}

// The bypass glass markup of a custom door, tall doors 5 % more.
void CustomDoorMarkup() {
    UnitState& u = Unit();
    // A stock door skips both steps. The surcharge is added after the glass has been read, and a
    // height of exactly 71 does not take it.
    if (u.IsStockSize == 0) {
        GetMarkUp::ReadBypassMarkup(DoorGlass());
        if (u.UnitHeight > kTallDoor) u.GlassMarkup += 0.05;
    }
}

// The panel unit's markup: a custom unit's glass, and any tall unit.
void PanelUnitMarkup() {
    UnitState& u = Unit();
    if (u.IsStockSize == 0) GetMarkUp::ReadBypassMarkup(DoorGlass());
    // Stands outside the stock test, unlike in CustomDoorMarkup: a stock unit 72 high takes the
    // 0.05 too.
    if (u.UnitHeight > kTallDoor) u.GlassMarkup += 0.05;
}

// OptionAdder is added to, so a handle amount the caller set before survives, while FabAdder is
// replaced outright.
void PanelUnitAdders(int model) {
    UnitState& u = Unit();
    u.OptionAdder += GetMarkUp::TowelBarAdder() + GetMarkUp::ExtraHardwareAdder();
    BypassPrice::TJambAdder(model);
    u.FabAdder = GetMarkUp::DoorOutOfPlumbAdder() + GetMarkUp::PanelOutOfSquareAdder();
}

// The bounds are exclusive and the larger is tested first: 37 gives 0, 38 and 55 give 0.1, and 56
// gives 0.2.
double ReturnSizeMarkup(double width) { return width > 55 ? 0.2 : width > 37 ? 0.1 : 0; }

// The last contract row of the customer and the stock code with a price.
std::optional<double> ContractPrice() {
    const UnitState& u = Unit();
    const db::Grid& rows = u.ContractPriceRows;
    std::optional<double> last;
    // Runs to the end without an early exit, so of two matching rows priced 200 and 210 the later
    // 210 counts. A matching row with a blank price is passed over and does not clear an earlier
    // one, whereas "0" is taken as a price.
    for (long r = 0; r < rows.RecordCount(); ++r) {
        const bool ours = rows(0, r).Text() == u.CustomerNumber && rows(1, r).Text() == u.StockCode;
        const std::string price = basic::Trim(rows(2, r).Text());
        if (ours && !price.empty()) last = basic::Val(price);
    }
    return last;
}

void FinishBypassRun() {
    BypassPrice::DisplayPrice();
    PriceRun::FinishRun();
}

}  // namespace

namespace BypassPrice {

void DoorOnly(int model) {
    UnitState& u = Unit();
    // This assigns OptionAdder, so it must come before TJambAdder and the other amounts below,
    // which add to it.
    if (model == 5 || model == 48 || model == 43) u.OptionAdder = GetMarkUp::BypassHandleAdder();
    if (model == 50) GetMarkUp::TvbHandleAdjust();
    TJambAdder(model);
    SharedControls::LookupDoorBasePrice(model, "");
    CustomDoorMarkup();
    // Stock doors pay for glass only when it is not clear, and without the tall-door surcharge of
    // CustomDoorMarkup.
    if (u.IsStockSize == 1 && basic::UCase(DoorGlass()) != "CLEAR")
        GetMarkUp::ReadBypassMarkup(DoorGlass());
    if (SharedControls::ExtraHeaderWidth() > 0) u.OptionAdder += 15;
    u.OptionAdder += GetMarkUp::ExtraHardwareAdder();
    u.FabAdder = GetMarkUp::DoorOutOfPlumbAdder();
    // Must follow the lookup that sets the base price: 500 becomes 200. The adders are not
    // reduced.
    if (u.OnePanel) u.BasePrice *= kReplacementPanelShare;
    FinishBypassRun();
}

void WithInline(int model) {
    UnitState& u = Unit();
    // The wider of the two inline panels sets the looked-up size, less one inch: 24 and 30 give
    // 29. The size markup below tests Inline1 alone, at its full width.
    const double panel = std::max(u.Inline1, u.Inline2) - 1;
    if (model == 14 || model == 44) u.OptionAdder = GetMarkUp::BypassHandleAdder();
    // The lookup gets a copy, so PanelUnitAdders still sees the model as it was passed in.
    int priced = model;
    SharedControls::LookupUnitBasePrice(priced, u.DoorWidth, u.UnitHeight, panel);
    // An Inline1 of 20 takes the 0.2 for model 14 but not for model 24.
    const double wideInline = (model == 24 || model == 44) ? 37 : 19;
    u.SizeMarkup = u.Inline1 > wideInline ? 0.2 : 0;
    PanelUnitMarkup();
    PanelUnitAdders(model);
    PriceRun::FinishRun();
}

void WithReturn(int model) {
    UnitState& u = Unit();
    // The return is priced one inch narrower for this run only.
    const double entered = u.Return1;
    u.Return1 = entered - 1;
    // Return1 lives in the shared unit state, so an exception must not leave the narrowed width
    // behind; it is restored and the exception passed on.
    try {
        if (model == 15 || model == 45) u.OptionAdder = GetMarkUp::BypassHandleAdder();
        int priced = model;
        SharedControls::LookupUnitBasePrice(priced, u.DoorWidth, u.UnitHeight, u.Return1);
        // Uses the narrowed width: an entered 38 counts as 37 and takes no markup.
        u.SizeMarkup = ReturnSizeMarkup(u.Return1);
        PanelUnitMarkup();
        PanelUnitAdders(model);
    } catch (...) {
        u.Return1 = entered;
        throw;
    }
    // Restored before FinishRun, so the end of the run works with the width as entered.
    u.Return1 = entered;
    PriceRun::FinishRun();
}

// Adds to OptionAdder, so callers must make any plain assignment to it first. The first matching
// model group sets the price per jamb: two jambs with finish 2 add 98 in the first branch and 88
// in the second. Any other finish or model adds nothing.
void TJambAdder(int model) {
    UnitState& u = Unit();
    if (u.TJambs == 0) return;
    double each = 0;
    const int f = u.FinishIndex;
    if (SharedControls::IsModelGroup1(model) || SharedControls::IsTvbModel(model)) {
        each = f == 0 ? 44 : f == 2 ? 49 : (f == 8 || f == 9) ? 54 : 0;
    } else if (SharedControls::IsModelGroup4(model) || SharedControls::IsModelGroup2(model)) {
        each = f == 0 ? 42 : f == 2 ? 44 : (f == 8 || f == 9) ? 54 : 0;
    }
    u.OptionAdder += u.TJambs * each;
}

bool ApplyContractPrice() {
    UnitState& u = Unit();
    // Cleared before the early returns, so a contract price used in an earlier run does not carry
    // over into this one.
    u.ContractPriceUsed = false;
    if (u.SizeClass != "Stock Door") return false;
    std::optional<double> contract = ContractPrice();
    if (!contract) return false;
    u.BasePrice = *contract;
    u.ContractPriceUsed = true;
    return true;
}

void DisplayPrice() {
    UnitState& u = Unit();
    SharedControls::ShowListPriceCaption();
    ApplyContractPrice();
    // Comes after ApplyContractPrice, which may have replaced BasePrice. The glass markup applies
    // to a contract price as well: 300 with a markup of 0.1 gives 330.
    const double glass = u.BasePrice * (1 + u.GlassMarkup);
    if (u.ContractPriceUsed) {
        // A contract price leaves out the options, and zeroing them here also keeps them out of
        // the breakdown below. Net then equals list, without HvnFactor.
        u.OptionAdder = 0;
        u.ListPrice = glass + u.EdgeAdder + u.FabAdder;
        u.NetPrice = u.ListPrice;
    } else {
        u.ListPrice = glass + u.OptionAdder + u.EdgeAdder + u.FabAdder;
        // With glass at 330, adders of 20 in total and a factor of 0.5, list is 350 and net 175.
        u.NetPrice = u.ListPrice * u.HvnFactor;
    }
    SharedControls::PriceBreakdown b;
    b.OhNs = u.GlassMarkup;
    b.Os = u.SizeMarkup;
    b.CpTb = u.OptionAdder;
    b.Gl = u.PanelGlassAdder;
    b.EdMt = u.EdgeAdder;
    b.Nc = u.FabAdder;
    SharedControls::ShowPrice(b);
}

}  // namespace BypassPrice

namespace TvxBypassPrice {

namespace {

// The panel units' common part after the base price.
void PanelUnit() {
    // Callers set SizeMarkup and look up the base price first. The jamb adder gets the fixed
    // number 1, so it does not vary with the bead.
    UnitState& u = Unit();
    GetMarkUp::TvbHandleAdjust();
    u.OptionAdder += GetMarkUp::TowelBarAdder() + GetMarkUp::ExtraHardwareAdder();
    BypassPrice::TJambAdder(1);
    PanelUnitMarkup();
    u.FabAdder = GetMarkUp::DoorOutOfPlumbAdder() + GetMarkUp::PanelOutOfSquareAdder();
    PriceRun::FinishRun();
}

// Only the exact text "3/8" selects the second number; anything else, including an empty box,
// selects the first.
int ByBead(int quarter, int threeEighths) { return DoorBead() == "3/8" ? threeEighths : quarter; }

}  // namespace

void DoorOnly() {
    UnitState& u = Unit();
    // Stock doors skip the handle adjustment, which the panel units in this namespace make in
    // every case.
    if (u.SizeClass != "Stock Door") GetMarkUp::TvbHandleAdjust();
    int model = SharedControls::TvbModelNumber();
    SharedControls::LookupTvbBasePrice(model);
    CustomDoorMarkup();
    BypassPrice::TJambAdder(1);
    u.OptionAdder += GetMarkUp::ExtraHardwareAdder();
    u.FabAdder = GetMarkUp::DoorOutOfPlumbAdder();
    // As in BypassPrice::DoorOnly, the share is taken after the lookup and touches the base price
    // only.
    if (u.OnePanel) u.BasePrice *= kReplacementPanelShare;
    PriceRun::FinishRun();
}

void WithInline() {
    UnitState& u = Unit();
    u.SizeMarkup = u.Inline1 > 19 ? 0.2 : 0;
    int model = ByBead(22, 35);
    // The wider inline goes in at full width here: 24 and 30 give 30, where
    // BypassPrice::WithInline would give 29.
    SharedControls::LookupUnitBasePrice(model, u.DoorWidth, u.UnitHeight,
                                        std::max(u.Inline1, u.Inline2));
    PanelUnit();
}

void WithReturn() {
    UnitState& u = Unit();
    u.SizeMarkup = ReturnSizeMarkup(u.Return1);
    int model = ByBead(23, 36);
    // Both the lookup and the size markup use Return1 as entered, so 38 takes the 0.1 markup here.
    SharedControls::LookupUnitBasePrice(model, u.DoorWidth, u.UnitHeight, u.Return1);
    PanelUnit();
}

}  // namespace TvxBypassPrice

namespace HvnDoorPrice {

namespace {

// Hinge and pivot doors differ only in the model number used for the base price. The glass markup,
// with the same surcharge above 71, is for custom sizes only; extra hardware is added for stock
// sizes too.
void FramedDoor(int model) {
    UnitState& u = Unit();
    SharedControls::LookupDoorBasePrice(model, "");
    if (u.IsStockSize == 0) {
        GetMarkUp::ReadHingeMarkup(DoorGlass(), 0);
        if (u.UnitHeight > kTallDoor) u.GlassMarkup += 0.05;
    }
    u.OptionAdder += GetMarkUp::ExtraHardwareAdder();
    PriceRun::FinishRun();
}

}  // namespace

void HingeDoor() { FramedDoor(47); }
void PivotDoor() { FramedDoor(2); }

}  // namespace HvnDoorPrice

}  // namespace hubara
