// Price display: see price_display.h.
#include "main/library/price_display.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/price_tables.h"
#include "main/library/web_update.h"
#include "main/pricing/hinge_price.h"
#include "main/state/shared_variables.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"

namespace hubara::SharedControls {

namespace {

const char* const kCrLf = "\r\n";

void SetLabel(std::string_view name, const std::string& caption) {
    if (auto* label = CurrentControl<forms::Label>(name)) label->SetCaption(caption);
}

void SetBoxText(std::string_view name, const std::string& text) {
    if (auto* box = CurrentControl<forms::TextBox>(name)) box->SetText(text);
}

// Empty text and 0 are treated alike: neither gets a line in the breakdown.
bool IsShown(const Addendum& value) { return value.has_value() && *value != 0; }

PanelCount HingedPanelCount() {
    // Collecting comes first, since the two counts are read from the hinge price module's result.
    LmoHingePrice::CollectPanels();
    return PanelCount{LmoHingePrice::InlineCount(), LmoHingePrice::ReturnCount()};
}

// Returned by reference so that SetPanelCounter can replace the counter in place; until then it is
// HingedPanelCount.
basic::Step<PanelCount()>& PanelCounter() {
    static basic::Step<PanelCount()> counter("SharedControls.PanelCounter", HingedPanelCount);
    return counter;
}

PanelCount CountPanels() { return PanelCounter()(); }

// Today is after the date up to which the price tables are valid.
bool PriceTablesOutOfDate() { return basic::Today() > MustUpdateByDate(Unit().ControlRows); }

}  // namespace

// The second section of the format puts negative amounts in parentheses: -12.5 becomes ($12.50).
std::string FormatCurrency(double value) { return basic::Format(value, "$#,##0.00;($#,##0.00)"); }

// Gaps do not matter: widths of 12, 0, 8 and 0 count as two inlines.
PanelCount PanelsOfUnit() {
    const UnitState& u = Unit();
    PanelCount count;
    for (double w : {u.Inline1, u.Inline2, u.Inline3, u.Inline4})
        if (w > 0) ++count.Inlines;
    for (double w : {u.Return1, u.Return2})
        if (w > 0) ++count.Returns;
    return count;
}

void SetPanelCounter(std::function<PanelCount()> counter) { PanelCounter() = std::move(counter); }

GlassCostSteps& GlassCost() {
    static GlassCostSteps steps;
    return steps;
}

void OpenFormGlassAreas() {
    if (ProductForm* form = CurrentProductForm()) form->SqFtGlass();
}

void ClearPriceState() {
    if (forms::Form* form = Unit().ActiveForm) form->Refresh();
    UnitState& u = Unit();
    u.ListPrice = 0;
    u.NetPrice = 0;
    u.NoDoorCredit = 0;
    // A base price still 0 after the pricing is what ShowListPriceCaption turns into "Call for
    // Quote".
    u.BasePrice = 0;
    u.GlassMarkup = 0;
    u.OptionAdder = 0;
    u.SizeMarkup = 0;
    u.TransomAdder = 0;
    u.QtAdder = 0;
    u.PanelGlassAdder = 0;
    u.EdgeAdder = 0;
    u.HoleAdder = 0;
    UpdateCoatingPrice();
}

void UpdateCoatingPrice() {
    UnitState& u = Unit();
    // Zeroed first, so a form without the check box, or with it unticked, ends with no coating
    // price.
    u.CoatingPrice = 0;
    auto* coating = CurrentControl<forms::CheckBox>(names::ckQXT);
    if (!coating || coating->Value() != forms::vbChecked) return;
    const int lites = CoatedLiteCount();
    // Three lites or more share one price: five cost 109 like three. With no lite the price stays
    // 0 even when the box is ticked.
    if (lites >= 3)
        u.CoatingPrice = kCoatingPrice3;
    else if (lites == 2)
        u.CoatingPrice = kCoatingPrice2;
    else if (lites == 1)
        u.CoatingPrice = kCoatingPrice1;
}

// A missing door or "KD" glass gives 0 before the form is looked at. After that a panel-only form
// gives 0, a form with two door lites 2, and any other 1.
int CoatedDoorLiteCount() {
    const UnitState& u = Unit();
    if (u.NoDoor || ControlText(names::DrGlass1) == "KD") return 0;
    const std::string name = ActiveFormName();
    if (IsPanelOnlyForm(name)) return 0;
    return HasTwoDoorLites(name) ? 2 : 1;
}

int CoatedLiteCount() {
    int lites = CoatedDoorLiteCount();
    forms::Control* panelGlass = CurrentControl(names::PnGlass1);
    // A control without a Text property is taken as "KD" and adds no panels. Two door lites with
    // one inline and one return make 4, which is priced as three or more.
    if (panelGlass && panelGlass->Get("Text").value_or("KD") != "KD") {
        PanelCount panels = CountPanels();
        lites += panels.Inlines + panels.Returns;
    }
    return lites;
}

std::string CoatingCode() {
    // The code is derived from the price, so the three prices must stay different from each other;
    // any other value, 0 included, gives empty text.
    switch (Unit().CoatingPrice) {
        case kCoatingPrice1:
            return "QXT-1";
        case kCoatingPrice2:
            return "QXT-2";
        case kCoatingPrice3:
            return "QXT-3";
        default:
            return {};
    }
}

void ShowListPriceCaption() {
    const UnitState& u = Unit();
    if (auto* frame = CurrentControl<forms::Frame>(names::Frame8))
        frame->SetCaption(u.BasePrice != 0 ? "Suggested List Price" : "Call for Quote");
    // Both buttons are enabled whichever caption is shown.
    for (std::string_view button : {names::Command1, names::Command4})
        if (auto* b = CurrentControl<forms::Control>(button)) b->SetEnabled(true);
}

void ShowPrice(const PriceBreakdown& b) {
    forms::Form* form = Unit().ActiveForm;
    if (!form) return;
    UnitState& u = Unit();

    const double factor = ShowsHingeFactor(form->Name()) ? u.LmFactor : u.HvnFactor;
    SetLabel(names::Factor, basic::Str(factor));
    SetLabel(names::lList, FormatCurrency(u.ListPrice));

    // A contract price is taken without the factor, and the coating is added after the factor, so
    // it is not discounted. List 1000, factor 0.5, coating 76 and wash 10 give 500 + 86 = 586; as
    // a contract price the same list gives 1086.
    u.NetPrice = u.ContractPriceUsed ? u.ListPrice : u.ListPrice * factor;
    u.NetPrice = u.NetPrice + u.CoatingPrice + u.CoatingWashPrice;
    SetLabel(names::Dis, FormatCurrency(u.NetPrice));

    SetLabel(names::lBPrice, basic::Str(u.BasePrice));
    if (auto* base = form->Find(names::lBPrice))
        base->Parent().NotifyChanged(base, forms::What::Refresh);

    std::string text = std::string("Base times Percent Addendums") + kCrLf;
    // Appends straight to `text`, so the order of the calls below is the order of the lines on the
    // form.
    auto line = [&text](const char* label, const Addendum& value) {
        if (IsShown(value)) text += label + basic::Str(*value) + kCrLf;
    };
    line("OH/NS ", b.OhNs);
    line("OS  ", b.Os);
    line("XP  ", b.Xp);
    text += std::string("Plus Dollar Addendums") + kCrLf;
    line("CP/TB  ", b.CpTb);
    line("St/Hh  ", b.StHh);
    line("Qt  ", b.Qt);
    line("Gl  ", b.Gl);
    line("Ed/Mt  ", b.EdMt);
    line("Hl  ", b.Hl);
    line("Nc  ", b.Nc);
    line("Adp/Stp ", b.AdpStp);
    if (u.FinishIndex == 6) text += "NET ADDON  " + std::to_string(kCustomColorAddOn) + kCrLf;
    if (u.CoatingPrice > 0)
        text += "NET ADDON  " + std::to_string(u.CoatingPrice + u.CoatingWashPrice) + kCrLf;
    SetBoxText(names::frame, text);
}

// Changes the controls only; the prices in the unit state stay as they are.
void ClearPriceDisplay() {
    SetLabel(names::lList, "0");
    SetLabel(names::Dis, "0");
    SetBoxText(names::frame, "");
    SetLabel(names::lBPrice, "0");
    SetLabel(names::Factor, "");
}

void OfferGlassCostCalculation() {
    UnitState& u = Unit();
    // The offer is a convenience: its errors never stop the pricing.
    basic::IgnoringErrors([&] {
        // The first pricing after start (and the one before the order
        // header dialog) asks nothing.
        if (!u.GlassCostOfferArmed) {
            u.GlassCostOfferArmed = true;
            return;
        }
        // Keeps the question from interrupting a quote that is being printed.
        if (u.PrintingQuote) return;
        forms::MsgBoxResult answer =
            forms::MsgBox(std::string("Do you want to calculate KD plus ") + "your own glass cost?",
                          forms::vbYesNo, "KD + Glass?");
        if (answer != forms::vbYes) return;
        // Even after a yes, nothing is calculated with outdated tables. This test does not look at
        // InHouse, so it holds for in-house users too.
        if (basic::Today() > MustUpdateByDate(u.ControlRows)) return;

        GlassCostSteps& steps = GlassCost();
        // Runs before the calculator is shown, so that the open form's glass areas are worked out
        // by then.
        steps.SqFtGlass();
        const std::string name = ActiveFormName();
        std::string calculator = "VGLASS";
        // The hybrid door is tested first: such a form gets VGLASS4 even when its bead is 3/8.
        if (IsHybridDoorForm(name))
            calculator = "VGLASS4";
        else if (ControlText(names::DrBead) == "3/8")
            calculator = "VGLASS3";
        // Read back from the label, so the calculator gets the factor ShowPrice last put on the
        // form.
        const double factor = basic::Val(ControlCaption(names::Factor));
        steps.ShowCalculator(calculator, factor);
    });
}

void CheckPriceTableDate() {
    UnitState& u = Unit();
    if (u.InHouse) return;
    const bool outOfDate = PriceTablesOutOfDate();
    // Two failed lookups are tolerated and the third withholds the prices. The date test is
    // strict, so on the must-update-by date itself the tables still count as valid.
    if (!(u.PriceLookupFailures > 2 || outOfDate)) return;

    // Cleared before the ShowPrice call below, which works out the net price from the list price.
    u.ListPrice = 0;
    u.NetPrice = 0;
    u.KdSqFt = 0;
    u.DoorHoleCount = 0;
    u.DoorEdgeLength = 0;
    u.GlassNotchCount = 0;
    ShowPrice(PriceBreakdown{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    // Prices withheld only because of failed lookups bring up no message.
    if (outOfDate) {
        forms::MsgBoxResult answer = forms::MsgBox(
            std::string("PRICE TABLES ARE OUT OF DATE,") + kCrLf + "RUN WEB UPDATE !!! !!! ",
            forms::vbExclamation + forms::vbYesNo, "Date Sensitive Material");
        // The answer is stored whether it is yes or no; only yes starts the update.
        u.UpdateAnswer = static_cast<int16_t>(answer);
        if (answer == forms::vbYes) RunWebUpdate();
    }
}

}  // namespace hubara::SharedControls
