// Hinged-unit pricing: see hinge_price.h.
#include "main/pricing/hinge_price.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/glass_sizes.h"
#include "main/library/price_display.h"
#include "main/library/price_lookup.h"
#include "main/pricing/markups.h"
#include "main/pricing/price_run.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/saved_value.h"
#include "platform/basic/text.h"

namespace hubara::LmoHingePrice {

namespace {

// Slots 1..4 of the inline and return lists (index 0 unused).
struct Panels {
    std::array<double, 5> inlines{};
    // Slots 3 and 4 stay zero here, because the unit state holds two returns; the equal length
    // lets loops over slots 1..4 and the range checks serve both lists.
    std::array<double, 5> returns{};
    // The counts hold how many panels are present, and PriceUnit picks the procedure from them;
    // the slots hold the widths.
    int inlineCount = 0;
    int returnCount = 0;
};

// One set of lists shared by the whole module. It outlives a pricing run and is empty, with both
// counts at 0, until CollectPanels first fills it.
Panels& State() {
    static Panels panels;
    return panels;
}

// Clears slots downward from inlineCount and lowers the count by n, but not below 0. With a count
// of 3 and n of 2, slots 3 and 2 become 0 and the count becomes 1. The slot test keeps the index
// in range when n is larger than the count.
void DropLastInlines(int n) {
    Panels& p = State();
    for (int k = 0; k < n; ++k) {
        const int slot = p.inlineCount - k;
        if (slot >= 1 && slot <= 4) p.inlines[static_cast<size_t>(slot)] = 0;
    }
    p.inlineCount = std::max(0, p.inlineCount - n);
}

// A notched glass spans two panels and is priced as one panel of their
// combined width; the layout digits say which.
void MergeNotchedPanels() {
    // Each branch drops slots first and writes the merged widths after, since the other order
    // could clear a width just written. The sums read the widths from the unit state, so a cleared
    // slot loses nothing they need. A layout that no branch lists keeps its panels as collected.
    const UnitState& u = Unit();
    Panels& p = State();
    auto& I = p.inlines;
    auto& R = p.returns;
    const std::string layout = LayoutDigitsOf(ActiveFormName());
    auto is = [&layout](std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            if (layout == c) return true;
        return false;
    };
    // The 060 merge, chosen by a side.
    auto merge060 = [&](const std::string& side) {
        // With inlines of 10, 20 and 30, side "Left" gives slots of 40 and 20, and other side text
        // gives 50 and 10. The count falls from 3 to 2 either way.
        DropLastInlines(1);
        I[1] = side == "Left" ? u.Inline1 + u.Inline3 : u.Inline2 + u.Inline3;
        I[2] = side == "Left" ? u.Inline2 : u.Inline1;
    };
    if (is({"046", "057", "145", "146", "149", "250", "251", "256"})) {
        DropLastInlines(1);
        I[1] = u.Inline1 + u.Inline2;
    } else if (is({"047"})) {
        DropLastInlines(1);
        const bool left = u.PanelSide == "Left";
        I[1] = left ? u.Inline1 + u.Inline2 : u.Inline2 + u.Inline3;
        I[2] = left ? u.Inline3 : u.Inline1;
    } else if (is({"060"})) {
        merge060(u.PanelSide);
    } else if (is({"144"})) {
        // Same merge as 060, but the side comes from ReturnSide instead of PanelSide.
        merge060(u.ReturnSide);
    } else if (is({"058", "255"})) {
        // Two notched pairs: inlines of 10, 20, 30 and 40 become 30 and 70, and the count goes
        // from 4 to 2.
        DropLastInlines(2);
        I[1] = u.Inline1 + u.Inline2;
        I[2] = u.Inline3 + u.Inline4;
    } else if (is({"252"})) {
        DropLastInlines(2);
        I[1] = u.Inline1 + u.Inline2 + u.Inline3;
    } else if (is({"055", "130", "253"})) {
        // From here on the merged width lands in a return slot. The inline count falls while the
        // return count stays, so a unit with one inline and one return ends up with no inline and
        // is priced as WithReturn.
        DropLastInlines(1);
        R[1] = u.Return1 + u.Inline2;
    } else if (is({"056", "132", "248"})) {
        DropLastInlines(1);
        R[1] = u.Return1 + u.Inline1;
    } else if (is({"257"})) {
        DropLastInlines(1);
        R[1] = u.Return1 + u.Inline3;
    } else if (is({"131"})) {
        DropLastInlines(1);
        R[2] = u.Return2 + u.Inline1;
    } else if (is({"135"})) {
        DropLastInlines(1);
        R[2] = u.Return2 + u.Inline2;
    } else if (is({"133"})) {
        // Both inlines go into the two returns, one each, which leaves a unit with two inlines to
        // be priced as WithReturns with no extra panel.
        DropLastInlines(2);
        R[1] = u.Return1 + u.Inline1;
        R[2] = u.Return2 + u.Inline2;
    }
}

// Widest first, with empty slots moved to the end: 12, 0, 30, 0 becomes 30, 12, 0, 0. PricingWidth
// takes the leading slots and the extra-panel markup takes the rest, so both depend on this order.
// Afterwards a slot number no longer tells where the panel stands in the unit.
void SortPanels() {
    Panels& p = State();
    std::sort(p.inlines.begin() + 1, p.inlines.end(), std::greater<>());
    std::sort(p.returns.begin() + 1, p.returns.end(), std::greater<>());
}

bool PanelGlassIsKD() { return ControlText(names::PnGlass1) == "KD"; }

// The finish price of the last price row of the model that passes `fits`.
double LastRowPrice(int model, const std::function<bool(long)>& fits) {
    // Column 0 holds the model number, and rows without one are skipped. The scan runs from the
    // end, so of several fitting rows the last in the table decides. No fitting row gives 0.
    const db::LoadedTable& rows = Unit().PriceRows;
    for (long r = rows.RecordCount() - 1; r >= 0; --r) {
        if (rows(0, r).IsNull() || rows(0, r).Number() != model || !fits(r)) continue;
        double price = 0;
        return SharedControls::GetFinishPrice(r, price);
    }
    return 0;
}

// The lower limit is excluded and the upper one, in the next column, is included. With rows for 60
// to 72 and 72 to 78, a value of 72 therefore matches the first row and not the second.
bool InOpenRange(long row, long low, double value) {
    const db::LoadedTable& rows = Unit().PriceRows;
    return rows(low, row).Number() < value && value <= rows(low + 1, row).Number();
}

// Handle and combo dollars of the door (none without a door).
double DoorHandleDollars() {
    // The handle adder's lookups also write BasePrice and GlassMarkup, so callers must call this
    // before they set either one.
    if (Unit().NoDoor) return 0;
    return GetMarkUp::HingeHandleAdder() + GetMarkUp::CpTbComboAdder();
}

void DoorOnly() {
    UnitState& u = Unit();
    PriceRun::ResetPriceState();
    const std::string name = ActiveFormName();
    // The adaptor price is the model 28 row whose height range, in columns 3 and 4, holds the unit
    // height. That height may be the raised one PriceDoorOnly sets.
    if (name == "Fhd011f" || name == "Fhd011Ff" || (name == "Fhd011Sf" && u.TransomOption == 1)) {
        u.AdaptorAdder = LastRowPrice(28, [&u](long r) { return InOpenRange(r, 3, u.UnitHeight); });
    }
    u.TransomAdder = u.NoDoor ? 0 : GetMarkUp::SteamOptionAdder();
    u.HeaderAdder = u.NoDoor ? 0 : GetMarkUp::HeavyHeaderAdder();
    u.OptionAdder = DoorHandleDollars() + GetMarkUp::ExtraHardwareAdder();
    // The handle adder's door lookups leave their price behind; a door
    // without a row of its own has no price.
    u.BasePrice = 0;
    // Style 1 is looked up as model 18 and style 2 as model 19; another style keeps the base price
    // of 0 set above.
    if (u.DoorStyle == 1 || u.DoorStyle == 2)
        SharedControls::LookupDoorBasePrice(u.DoorStyle == 1 ? 18 : 19, {});
    if (u.IsStockSize == 0) {
        GetMarkUp::ReadHingeMarkup(ControlText(names::DrGlass1), u.DoorStyle == 1 ? 0 : -1);
        u.GlassMarkup += GetMarkUp::TallDoorMarkup();
    }
    // This form doubles the adaptor and option dollars, but not the base price, transom or header.
    // It has to happen before DisplayPrice, which adds the amounts up.
    if (name == "Fhd011Ff") {
        u.AdaptorAdder *= 2;
        u.OptionAdder *= 2;
    }
    DisplayPrice();
    PriceRun::FinishRun();
}

// The columns of the unit price table.
enum class Procedure { WithInline, WithInlines, WithReturn, WithReturns, WithInlineAndReturn };

// What differs between the five procedures, so that PriceWithPanels can run the same steps for
// each of them.
struct UnitRule {
    int model;
    int firstMarkupSlot;  // extra-panel markup from this inline slot; 0 none
    bool stepBox;
    // False does not rule the adder out: UnitAdders also charges it when the open form is a
    // notched panel form.
    bool notch;
    int markupKey;
    // Share of the glass markup that a stock-size unit keeps: a markup of 0.3 with a factor of 0.5
    // becomes 0.15.
    double stockFactor;
    // Chooses which glasses UnitGlassMarkup treats specially on stock sizes, and whether they get
    // no markup or a markup read under another key.
    bool stockGlassRuleB;
};

// firstMarkupSlot is the first inline slot that PricingWidth leaves out: 3 where the width takes
// slots 1 and 2, 2 where it takes slot 1, and 1 where it takes none. Change the two together, or a
// panel is charged twice or not at all.
UnitRule RuleOf(Procedure p) {
    switch (p) {
        case Procedure::WithInline:
            return {6, 0, false, true, 1, 0.5, false};
        case Procedure::WithInlines:
            return {8, 3, false, true, 1, 0.5, false};
        case Procedure::WithReturn:
            return {10, 1, true, true, 4, 0.5, false};
        case Procedure::WithReturns:
            return {16, 1, true, true, 4, 0.66, false};
        case Procedure::WithInlineAndReturn:
        default:
            return {12, 2, true, false, 3, 0.66, true};
    }
}

// Mean of the two returns, less 1: returns of 30 and 40 give 34.
double ReturnsMean() {
    const Panels& p = State();
    return (p.returns[1] + p.returns[2]) / 2 - 1;
}

// Width used for the base price row. A door of 28 with inlines of 24 and 12 gives 63. Returns are
// left out, as they reach the lookup through ReturnArgument. The slots must be sorted already, so
// that the widest inlines are the ones counted.
double PricingWidth(Procedure p) {
    const UnitState& u = Unit();
    const Panels& s = State();
    switch (p) {
        case Procedure::WithInline:
        case Procedure::WithInlineAndReturn:
            return u.DoorWidth + s.inlines[1] - 1;
        case Procedure::WithInlines:
            return u.DoorWidth + s.inlines[1] + s.inlines[2] - 1;
        default:
            return u.DoorWidth - 1;
    }
}

double ReturnArgument(Procedure p) {
    switch (p) {
        case Procedure::WithReturn:
        case Procedure::WithInlineAndReturn:
            return State().returns[1] - 1;
        case Procedure::WithReturns:
            return ReturnsMean();
        default:
            return 0;
    }
}

double ExtraPanelMarkup(Procedure p, double w) {
    const bool kd = PanelGlassIsKD();
    double m = 0;
    // Beside a door with several inlines the panel glass does not matter and there is no step
    // above 19, so a panel of 20 gets 0.25.
    if (p == Procedure::WithInlines) {
        if (w > 1) m += 0.1;
        if (w > 9) m += 0.15;
        return m;
    }
    if (w > 1) m += kd ? 0.05 : 0.1;
    if (w > 9) m += kd ? 0.05 : 0.1;
    if (w > 19) m += kd ? 0.1 : 0.2;
    return m;
}

double SizeMarkups(Procedure p, double w) {
    const bool kd = PanelGlassIsKD();
    const Panels& s = State();
    double m = 0;
    switch (p) {
        case Procedure::WithInline:
        case Procedure::WithInlines:
            // Cumulative: a width of 75 passes both limits and gets 0.4, and a width of exactly 60
            // gets nothing.
            if (w > 60) m += 0.2;
            if (w > 72) m += 0.2;
            break;
        case Procedure::WithReturn:
            // Each return is judged alone. One of 56 counts as 55, passes both limits and adds
            // 0.3, or 0.2 in KD glass; an empty slot passes neither.
            for (int i = 1; i <= 4; ++i) {
                const double r = s.returns[static_cast<size_t>(i)];
                if (r - 1 > 36) m += kd ? 0.1 : 0.15;
                if (r - 1 > 54) m += kd ? 0.1 : 0.15;
            }
            break;
        case Procedure::WithReturns: {
            // The two returns are judged by their mean. A mean of 40 passes 30 and 36 but not 42,
            // which gives 0.3, or 0.2 in KD glass.
            const double a = ReturnsMean();
            for (double limit : {30.0, 36.0, 42.0})
                if (a > limit) m += kd ? 0.1 : 0.15;
            break;
        }
        case Procedure::WithInlineAndReturn: {
            const double r1 = s.returns[1] - 1;
            if (w - 1 > 60) m += kd ? 0.1 : 0.2;
            // KD glass reaches its limit earlier but pays less: at 50 it adds 0.1 while other
            // glass adds nothing.
            if (r1 > (kd ? 48 : 60)) m += kd ? 0.1 : 0.2;
            break;
        }
    }
    return m;
}

void UnitAdders(Procedure p, const UnitRule& rule) {
    UnitState& u = Unit();
    if (rule.stepBox) u.StepboxAdder = GetMarkUp::StepBoxPrice();
    // A buttress form's notched glass carries its fabrication whichever
    // procedure its merged panels land on.
    if (rule.notch || IsNotchedPanelForm(ActiveFormName())) u.FabAdder = GetMarkUp::NotchAdder();
    u.TransomAdder = GetMarkUp::SteamOptionAdder();
    u.HeaderAdder = GetMarkUp::HeavyHeaderAdder();
    // The flat 15 applies to the single-inline procedure alone, and just when there is extra
    // header width.
    if (p == Procedure::WithInline && SharedControls::ExtraHeaderWidth() > 0) u.HeaderAdder += 15;
    u.OptionAdder =
        DoorHandleDollars() + GetMarkUp::TowelBarAdder() + GetMarkUp::ExtraHardwareAdder();
}

// Must run after UnitAdders, whose handle lookups overwrite GlassMarkup. Custom sizes take the
// full markup. Stock sizes take a reduced one, and KD, Aquatex and Clear are not read at all in
// that step.
void UnitGlassMarkup(const UnitRule& rule) {
    UnitState& u = Unit();
    const std::string glass = ControlText(names::DrGlass1);
    if (u.IsStockSize == 0) {
        GetMarkUp::ReadHingeMarkup(glass, rule.markupKey);
    } else if (u.IsStockSize == 1 && glass != "KD" && glass != "Aquatex" && glass != "Clear") {
        GetMarkUp::ReadHingeMarkup(glass, 1);
        u.GlassMarkup = basic::Round(u.GlassMarkup * rule.stockFactor, 2);
    }
    if (u.IsStockSize == 1) {
        if (!rule.stockGlassRuleB) {
            const bool rain316 = glass == "Rain" && ControlText(names::PnBead) == "3/16";
            if (glass == "Pattern 62" || rain316) u.GlassMarkup = 0;
        } else if (glass == "Rain" || glass == "Pattern 62" || glass == "Aquatex") {
            // Replaces the reduced markup with one read under key 3. Clearing it first keeps the
            // earlier amount from remaining in the result.
            u.GlassMarkup = 0;
            GetMarkUp::ReadHingeMarkup(glass, 3);
        }
    }
    // Added last, so that the tall-door markup is neither cut by the stock factor nor wiped by the
    // glass rules above.
    u.GlassMarkup += GetMarkUp::TallDoorMarkup();
}

// Common path of the units with panels. The reset must come first, because PanelMarkup and
// SizeMarkup are added to here and would otherwise build up from one pricing to the next.
// DisplayPrice comes after all markups and adders, since it turns them into the list price.
void PriceWithPanels(Procedure p) {
    UnitState& u = Unit();
    const UnitRule rule = RuleOf(p);
    PriceRun::ResetPriceState();
    const double w = PricingWidth(p);
    GetMarkUp::NoDoorCredit();
    if (rule.firstMarkupSlot > 0) {
        for (int slot = rule.firstMarkupSlot; slot <= 4; ++slot)
            u.PanelMarkup += ExtraPanelMarkup(p, State().inlines[static_cast<size_t>(slot)]);
    }
    u.SizeMarkup += SizeMarkups(p, w);
    // The adders run before the base lookup: the handle adder's door
    // lookups overwrite BasePrice and GlassMarkup.
    UnitAdders(p, rule);
    u.BasePrice = 0;
    int model = rule.model;
    SharedControls::LookupUnitBasePrice(model, w, u.UnitHeight, ReturnArgument(p));
    // Credits and glass adders belong to a price found; none stays none.
    if (u.BasePrice != 0) {
        GetMarkUp::FramelessDoorGlassAdder();
        GetMarkUp::HingePanelCredit();
    }
    UnitGlassMarkup(rule);
    DisplayPrice();
    PriceRun::FinishRun();
}

void PriceDoorOnly() {
    UnitState& u = Unit();
    if (u.TransomOption != 1) return DoorOnly();
    // A full-height steam door is priced at the height its threshold adds.
    const double extra = u.ThresholdKind == 6 ? 1.0625 : u.ThresholdKind == 7 ? 1.1875 : 0;
    // The raised height must be in UnitHeight while DoorOnly runs, because the adaptor row is
    // chosen by it. With ThresholdKind 6 a height of 80 is priced as 81.0625; a kind other than 6
    // or 7 adds nothing.
    basic::SavedValue<double> height(u.UnitHeight, u.UnitHeight + extra);
    DoorOnly();
}

void ApplyContractPrice() {
    UnitState& u = Unit();
    // Cleared before the early return, so that a flag from an earlier unit cannot make this one a
    // contract sale.
    u.ContractPriceUsed = false;
    if (u.SizeClass != "Stock Door") return;
    const db::Grid& rows = u.ContractPriceRows;
    // Columns are customer number, stock code and price. The loop does not stop at a match, so the
    // last matching row with a price wins: 410 followed by 395 gives 395. A blank price is passed
    // over and leaves an earlier match in force.
    for (long r = 0; r < rows.RecordCount(); ++r) {
        const std::string price = basic::Trim(rows(2, r).Text());
        if (rows(0, r).Text() != u.CustomerNumber || rows(1, r).Text() != u.StockCode) continue;
        if (price.empty()) continue;
        u.BasePrice = basic::Val(price);
        u.ContractPriceUsed = true;
    }
}

}  // namespace

// Widths keep their position, and a width of 0 or less counts as no panel: inlines of 30, 0 and 20
// fill slots 1 and 3 with a count of 2. The merge comes last because it works from the finished
// counts.
void CollectPanels() {
    const UnitState& u = Unit();
    Panels& p = State();
    p = Panels();
    const std::array<double, 4> inlines{u.Inline1, u.Inline2, u.Inline3, u.Inline4};
    for (size_t i = 0; i < inlines.size(); ++i) {
        if (inlines[i] <= 0) continue;
        p.inlines[i + 1] = inlines[i];
        ++p.inlineCount;
    }
    const std::array<double, 2> returns{u.Return1, u.Return2};
    for (size_t i = 0; i < returns.size(); ++i) {
        if (returns[i] <= 0) continue;
        p.returns[i + 1] = returns[i];
        ++p.returnCount;
    }
    if (IsTicked(names::NOTCHED)) MergeNotchedPanels();
}

int InlineCount() { return State().inlineCount; }
int ReturnCount() { return State().returnCount; }
// The order depends on the last caller: unit order after CollectPanels alone, widest first once
// PriceUnit has sorted the lists. A slot outside 1..4 gives 0.
double InlineSlot(int slot) {
    return slot >= 1 && slot <= 4 ? State().inlines[static_cast<size_t>(slot)] : 0;
}
double ReturnSlot(int slot) {
    return slot >= 1 && slot <= 4 ? State().returns[static_cast<size_t>(slot)] : 0;
}

void PriceUnit() {
    PriceRun::Guarded([] {
        CollectPanels();
        SortPanels();
        const int inlines = InlineCount();
        // The counts are those after the notch merge. Inlines beside two returns do not change the
        // procedure; they are charged through the extra-panel markup, which starts at slot 1
        // there.
        switch (ReturnCount()) {
            case 0:
                if (inlines == 0) return PriceDoorOnly();
                return PriceWithPanels(inlines == 1 ? Procedure::WithInline
                                                    : Procedure::WithInlines);
            case 1:
                return PriceWithPanels(inlines == 0 ? Procedure::WithReturn
                                                    : Procedure::WithInlineAndReturn);
            default:
                return PriceWithPanels(Procedure::WithReturns);
        }
    });
}

void PanelOnly(int panels) {
    PriceRun::Guarded([panels] {
        UnitState& u = Unit();
        PriceRun::ResetPriceState();
        const std::string panelGlass = ControlText(names::PnGlass1);
        SharedControls::PriceModelCode(29, panelGlass);
        // Average panel area in square inches: 30 square feet over 2 panels gives 2160. Zero
        // panels gives 0 instead of a division by zero.
        const double w = panels > 0 ? 144 * u.PanelSqFt / panels : 0;
        u.BasePrice = LastRowPrice(29, [w](long r) { return InOpenRange(r, 5, w); });
        // A flat amount for two or more panels, not an amount for each panel.
        if (panels > 1) u.BasePrice += 35;
        u.FabAdder = GetMarkUp::NotchAdder();
        u.OptionAdder += GetMarkUp::ExtraHardwareAdder();
        u.PanelGlassAdder = 0;
        if (panelGlass != "KD") {
            // Glass without a listed price counts as 0. At 4.25 a square foot, 30 square feet come
            // to 127.50.
            const double perSqFt = SharedVariables::GlassPricePerSqFt(panelGlass).value_or(0);
            u.PanelGlassAdder = basic::Round(perSqFt * u.PanelSqFt, 2);
        }
        DisplayPrice();
        PriceRun::FinishRun();
    });
}

// The contract lookup must come before the sums, as it can replace BasePrice and decides which
// formula applies. Pricing runs call this after setting every markup and adder.
void DisplayPrice() {
    UnitState& u = Unit();
    SharedControls::ShowListPriceCaption();
    ApplyContractPrice();
    const double dollars =
        u.StepboxAdder + u.TransomAdder + u.HeaderAdder + u.EdgeAdder + u.FabAdder;
    // A contract price takes no options, panel markup, adaptor or no-door credit, and its net
    // equals its list price. A base of 500 with markups of 0.1 and 0.2 and 40 in dollar adders
    // gives 690.
    if (u.ContractPriceUsed) {
        u.OptionAdder = 0;
        u.PanelMarkup = 0;
        u.ListPrice = u.BasePrice * (1 + u.GlassMarkup + u.SizeMarkup) + dollars;
        u.NetPrice = u.ListPrice;
    } else {
        // Markups multiply the base, adaptor and credit, but not the options or other dollars. A
        // base of 500, an adaptor of 50 and markups of 0.3 give 715; options of 30 and dollars of
        // 40 make the list price 785, and a factor of 0.5 makes the net 392.50.
        const double markups = 1 + u.GlassMarkup + u.SizeMarkup + u.PanelMarkup;
        u.ListPrice =
            (u.BasePrice + u.AdaptorAdder + u.NoDoorCredit) * markups + u.OptionAdder + dollars;
        u.NetPrice = u.ListPrice * u.LmFactor;
    }
    PriceRun::ShowBreakdown(u.AdaptorAdder + u.NoDoorCredit + u.StepboxAdder);
}

}  // namespace hubara::LmoHingePrice
