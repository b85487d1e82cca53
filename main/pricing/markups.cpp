// Markups and price adders: see markups.h.
#include "main/pricing/markups.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/glass_sizes.h"
#include "main/library/price_lookup.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/saved_value.h"
#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/forms/host.h"

namespace hubara::GetMarkUp {

namespace {

// Both the column list and the query take the table name from here, so a column that passes the
// check is one the query can select.
constexpr const char* kMarkupTable = "Markups";
constexpr const char* kNoPriceData = "Price data not available for this configuration";

bool IsKD(std::string_view control) { return ControlText(control) == "KD"; }

// An item without a price counts as 0 dollars, so an adder built on it shrinks or vanishes instead
// of stopping the price run.
double FabPrice(const std::string& item) {
    return SharedVariables::GlassPricePerSqFt(item).value_or(0);
}

// A caption that yields no dimension gives 0, which the tests for more than 33 inches treat as
// narrow.
double DoorGlassWidth() { return SharedControls::ParseDimensionOrZero(ControlCaption(names::DGW)); }

std::string Line() { return ProductLineOf(ActiveFormName()); }

// A glass names a column only when it is one of the table's glass columns
// (never Model or Bead); the column's own spelling is returned.
std::optional<std::string> GlassColumn(db::Connection& stock, const std::string& glass) {
    // Both sides are lowered, so the glass matches a column whatever its case. Because the result
    // comes from the table's own column list, the glass text itself never enters the SQL.
    const std::string wanted = basic::LCase(glass);
    for (const std::string& column : stock.TableColumns(kMarkupTable)) {
        const std::string lower = basic::LCase(column);
        if (lower == "model" || lower == "bead") continue;
        if (lower == wanted) return column;
    }
    return std::nullopt;
}

// The markup of the glass for model and bead when exactly one row has it.
std::optional<double> MarkupCell(int model, const std::string& bead, const std::string& glass) {
    db::Connection& stock = Unit().StockConnection;
    try {
        auto column = GlassColumn(stock, glass);
        if (!column) return std::nullopt;
        // A column name cannot be bound as a parameter, so it is quoted into the text, while model
        // and bead are bound.
        db::RowSet rs = stock.Query("SELECT " + db::QuoteName(*column) + " FROM " + kMarkupTable +
                                        " WHERE Model = ? AND Bead = ?",
                                    {model, bead});
        // No row, several rows or a Null cell all give no value rather than 0, so callers can tell
        // a missing markup from a markup of 0.
        if (rs.RecordCount() != 1 || rs.Fields(0L).IsNull()) return std::nullopt;
        return rs.Fields(0L).ToDouble();
    } catch (const PriceDataError&) {
        // PriceDataError is itself a RuntimeError. Without this clause the next one would catch it
        // and wrap its message a second time.
        throw;
    } catch (const basic::RuntimeError& e) {
        throw PriceDataError(e.Number(), "The glass markups could not be read: " + e.Description());
    }
}

// Both markup readers call this before they look at the glass, so the adders are reset even for KD
// or when no row is found. SteamOptionAdder tests PanelGlassAdder, so a value meant for it must be
// set after the last markup read.
void ClearGlassAdders() {
    UnitState& u = Unit();
    u.PanelGlassAdder = 0;
    u.EdgeAdder = 0;
    u.HoleAdder = 0;
}

// Only the Fhd line uses the key; Hvp and Hvh have one model each. A line or key that is not
// listed gives no model, and ReadHingeMarkup then leaves GlassMarkup as it was.
std::optional<int> HingeMarkupModel(int key) {
    const std::string line = Line();
    if (line == "Hvp") return 2;
    if (line == "Hvh") return 47;
    if (line != "Fhd") return std::nullopt;
    switch (key) {
        case 1:
            return 6;
        case 4:
            return 10;
        case 3:
            return 12;
        case 0:
            return 18;
        case -1:
            return 19;
        case -2:
            return 20;
        default:
            return std::nullopt;
    }
}

std::optional<int> BypassMarkupModel() {
    const std::string line = Line();
    if (line == "Hvb") return LayoutDigitsOf(ActiveFormName()) == "010" ? 1 : 24;
    if (line == "Oxb") return 4;
    if (line == "Lmb") return 5;
    if (line == "Lqb") return 43;
    if (line == "Tvb") return 21;
    return std::nullopt;
}

std::string MarkupTitle(const std::string& glass) { return "Read Markup -- Glass: " + glass; }

// One door price of a handle comparison: the door lookup, the markup when
// the door is no stock size, rounded with the extra markup.
double ComparedDoorPrice(int model, const std::string& lookupGlass, double extra,
                         const std::function<void()>& readMarkup) {
    // The result travels through the unit state: the lookup comes first, then the reader sets
    // GlassMarkup, which a stock door uses as it stands. With a BasePrice of 500, a markup of 0.1
    // and an extra of 0.05 the price is 500 * 1.15 = 575.
    UnitState& u = Unit();
    SharedControls::LookupDoorBasePrice(model, lookupGlass);
    if (u.IsStockSize == 0) readMarkup();
    return basic::Round(u.BasePrice * (1 + u.GlassMarkup + extra), 0);
}

// The second door of a comparison stays in the width class of the first.
double PriceInSameWidthClass(int model, const std::string& lookupGlass, double extra,
                             const std::function<void()>& readMarkup) {
    UnitState& u = Unit();
    // DoorWidth is replaced only until this function returns. PriceRowMaxWidth has to come from
    // the first door's lookup, so ComparedDoorPrice must run before this.
    basic::SavedValue<double> width(u.DoorWidth, u.PriceRowMaxWidth);
    return ComparedDoorPrice(model, lookupGlass, extra, readMarkup);
}

// Counts the passes of the handle loops, which set the counter to 0 beforehand. Calls one and two
// return false, and the third shows the message and returns true, so a loop prices at most twice.
bool GiveUpAfterRetries() {
    UnitState& u = Unit();
    ++u.PriceLookupFailures;
    if (u.PriceLookupFailures <= 2) return false;
    forms::MsgBox(kNoPriceData);
    return true;
}

int StepboxValue() {
    return static_cast<int>(SharedControls::ToNumber(ControlText(names::Stepbox)));
}

}  // namespace

void ReadHingeMarkup(const std::string& glass, int key) {
    UnitState& u = Unit();
    ClearGlassAdders();
    if (glass == "KD") {
        const bool wide = DoorGlassWidth() > 33;
        // At 34 inches style 2 gets 0.1 and other styles 0.15; at exactly 33 the other styles get
        // 0.1. Style 2 at 33 or less keeps the markup already in the unit.
        if (u.DoorStyle != 2)
            u.GlassMarkup = wide ? 0.15 : 0.1;
        else if (wide)
            u.GlassMarkup = 0.1;
        return;
    }
    auto model = HingeMarkupModel(key);
    if (!model) return;
    // A 1/4 bead on either the door or the panel selects the 1/4 row; every other combination,
    // blank included, reads the 3/16 row.
    const bool quarter = ControlText(names::DrBead) == "1/4" || ControlText(names::PnBead) == "1/4";
    auto markup = MarkupCell(*model, quarter ? "1/4" : "3/16", glass);
    if (!markup) return;
    u.GlassMarkup = *markup;
    if (u.ShowModel) {
        forms::MsgBox("Current Model: " + std::to_string(*model) + "-- Bead: " +
                          ControlText(names::DrBead) + "-- Markup: " + basic::Str(*markup),
                      forms::vbOKOnly, MarkupTitle(glass));
    }
}

void ReadBypassMarkup(const std::string& glass) {
    UnitState& u = Unit();
    ClearGlassAdders();
    const bool wide = DoorGlassWidth() > 33;
    if (glass != "KD") {
        auto model = BypassMarkupModel();
        const std::string bead = ControlText(names::DrBead);
        auto markup = model ? MarkupCell(*model, bead, glass) : std::nullopt;
        const std::string shown = model ? std::to_string(*model) : std::string();
        if (markup) {
            // A stock door takes no glass markup, though the row is still looked up and the width
            // surcharge below still applies.
            u.GlassMarkup = u.IsStockSize == 1 ? 0 : *markup;
            if (u.ShowModel) {
                forms::MsgBox("Current Model: " + shown + " Bprice: " + basic::Str(u.BasePrice) +
                                  " -- Bead: " + bead + "-- Markup: " + basic::Str(*markup),
                              forms::vbOKOnly, MarkupTitle(glass));
            }
        } else {
            forms::MsgBox("Current Model: " + shown + " -- Bead: " + bead +
                              "-- Markup: Not Found In Database",
                          forms::vbOKOnly, MarkupTitle(glass));
        }
        // The surcharge is added on top of the glass markup: a custom door at 0.2 and 34 inches
        // ends at 0.3, a stock door of that width at 0.1.
        if (wide) u.GlassMarkup += 0.1;
    } else if (u.DoorStyle == 4) {
        // For style 4 the 010 layout counts like a wide door. Other layouts at 33 inches or less
        // keep the current markup.
        if (wide || LayoutDigitsOf(ActiveFormName()) == "010") u.GlassMarkup = 0.1;
    } else {
        u.GlassMarkup = wide ? 0.15 : 0.1;
    }
}

// Prices the model 20 door and then the model 19 door in the same width class, and takes the
// difference as the handle's cost. Other handle kinds pay for two holes instead, and the C-pull
// kit is added to either result. GlassMarkup is not among the saved values, so it keeps what the
// last markup read left there.
double HingeHandleAdder() {
    UnitState& u = Unit();
    if (u.HandleKind == "Standard") return 0;
    const double h = u.UnitHeight;
    // The lookups see one of two heights: 68 becomes 70.9375 and 72 becomes 74.9375. The local h
    // keeps the real height for the tall-door test below.
    basic::SavedValue<double> height(u.UnitHeight, h <= 70.9375 ? 70.9375 : 74.9375);
    // A retry prices the door as a stock door; that holds for this adder only.
    basic::SavedValue<int16_t> stock(u.IsStockSize);
    std::string g = ControlText(names::DrGlass1);
    double t = 0;
    double amount = 0;
    u.PriceLookupFailures = 0;
    while (true) {
        // Giving up returns 0 at once, so the kit adder is skipped as well.
        if (GiveUpAfterRetries()) return 0;
        if (u.HandleKind != "C-Pull" && u.HandleKind != "Cp/Tb Combo") {
            amount = g != "KD" ? 2 * FabPrice("Hole") : 0;
            break;
        }
        // Worked out anew in each pass, because a retry changes IsStockSize.
        const bool tallCustom = u.IsStockSize == 0 && h > 71;
        const double a = tallCustom ? 0.05 : t;
        const double p1 = ComparedDoorPrice(20, {}, a, [&] { ReadHingeMarkup(g, -2); });
        t = tallCustom ? 0.05 : 0;
        const double p2 = PriceInSameWidthClass(19, {}, t, [&] { ReadHingeMarkup(g, -1); });
        amount = p1 - p2;
        // Equal prices with a markup below 0.15 trigger a retry as a stock KD door. At 0.15 or
        // more a difference of 0 is accepted.
        if (amount == 0 && u.GlassMarkup < 0.15) {
            g = "KD";
            u.IsStockSize = 1;
            continue;
        }
        break;
    }
    return amount + CPullKitAdder();
}

double BypassHandleAdder() {
    UnitState& u = Unit();
    const int style = u.HandleStyle;
    if (style == 0 || style == 5) return 0;
    basic::SavedValue<int16_t> stock(u.IsStockSize);
    // Any glass other than KD is compared as Clear, so the difference reflects the handle and not
    // the price of a patterned glass.
    std::string g = ControlText(names::DrGlass1) == "KD" ? "KD" : "Clear";
    double t = 0;
    double amount = 0;
    u.PriceLookupFailures = 0;
    while (true) {
        if (GiveUpAfterRetries()) return 0;
        if (style == 6 || style == 8) {
            // Styles 6 and 8 need no comparison: 6 costs nothing and 8 is a credit of 33 or 42
            // dollars. Neither has a case in the switch below, so this amount is final.
            amount = style == 8 ? (g == "KD" ? -33 : -42) : 0;
            break;
        }
        const bool tallCustom = u.IsStockSize == 0 && u.UnitHeight > 71;
        auto read = [&] { ReadBypassMarkup(g); };
        const double p1 = ComparedDoorPrice(5, g, tallCustom ? 0.05 : t, read);
        // Style 13 names no door of its own: the comparison finds no row.
        const int model = style == 4 ? 51 : (style == 13 ? 0 : 50);
        t = tallCustom ? 0.05 : 0;
        const double p2 = PriceInSameWidthClass(model, g, t, read);
        // The model 5 door is priced first here, so the subtraction runs the other way round than
        // in HingeHandleAdder. Prices of 540 for the handle's door and 500 for model 5 give 40.
        amount = p2 - p1;
        if (amount == 0 && u.GlassMarkup < 0.15) {
            g = "Clear";
            // The retry goes on as a custom door, so the markup is read again; HingeHandleAdder
            // retries as a stock door instead.
            u.IsStockSize = 0;
            continue;
        }
        break;
    }
    const int bar = basic::CInt(u.TowelBarSize);
    // Fixed dollars on top of the comparison, where a bar size not listed adds nothing. Style 17
    // is twice style 15 (346 = 2 * 173, 422 = 2 * 211), so the two belong together when prices
    // change.
    switch (style) {
        case 14:
            if (bar == 24) amount += 236;
            break;
        case 15:
            amount += bar == 18 ? 173 : (bar == 24 ? 211 : 0);
            break;
        case 16:
            if (bar == 24) amount += 473;
            break;
        case 17:
            amount += bar == 18 ? 346 : (bar == 24 ? 422 : 0);
            break;
        case 10:
            amount += 122;
            break;
        case 13:
            amount += 244;
            break;
        case 1:
            amount += 5;
            break;
        case 9:
            amount += 20;
            break;
        case 3:
            amount += 10;
            break;
        case 11:
            amount -= 20;
            break;
        case 18:
            amount += 20;
            break;
        default:
            break;
    }
    return amount;
}

// Changes OptionAdder in place, so a second call for the same unit would apply the correction
// twice.
void TvbHandleAdjust() {
    UnitState& u = Unit();
    const int bar = basic::CInt(u.TowelBarSize);
    // Exchanges one bar model for another: prices of 300 and 250 add 50. The numbers match
    // TowelBarPrice, where 124 is the 24 inch bar of letter D, 126 and 127 are the 18 and 24 inch
    // bars of L, and 120 and 122 those of the other letters.
    auto diff = [](int a, int b) { return ModelPrice(a) - ModelPrice(b); };
    double& o = u.OptionAdder;
    switch (u.HandleStyle) {
        case 4:
            o -= 109;
            break;
        case 1:
            o -= 54;
            break;
        case 3:
            o -= 81;
            break;
        case 11:
            o -= 92;
            break;
        case 9:
            o += 6;
            break;
        case 10:
            if (Line() == "Lmb") o += 122;
            break;
        case 13:
            o += 122;
            break;
        case 14:
            if (bar == 24) o += diff(124, 122);
            break;
        case 15:
            if (bar == 18) o += diff(126, 120);
            if (bar == 24) o += diff(127, 122);
            break;
        case 16:
            if (bar == 24) o += 2 * diff(124, 122);
            break;
        case 17:
            if (bar == 18) o += 2 * diff(126, 120);
            if (bar == 24) o += 2 * diff(127, 122);
            break;
        case 18:
            o += 6;
            break;
        default:
            break;
    }
}

double ModelPrice(int model) {
    const db::LoadedTable& rows = Unit().PriceRows;
    // Searching from the end lets the last of several rows for a model win. Rows with a Null model
    // are skipped before the number is read, and an empty table falls through to 0.
    for (long r = rows.RecordCount() - 1; r >= 0; --r) {
        if (rows(0, r).IsNull() || rows(0, r).Number() != model) continue;
        double price = 0;
        return SharedControls::GetFinishPrice(r, price);
    }
    return 0;
}

double CPullKitAdder() {
    const std::string letter = SharedControls::CPullStyleLetter();
    int model = 0;
    if (letter == "8")
        model = 101;
    else if (letter == "D")
        model = 102;
    else if (letter == "C")
        model = 103;
    else if (letter == "L")
        model = 104;
    else if (letter == "S")
        model = 134;
    else if (letter == "M")
        model = 135;
    // Charges only the difference to kit 100: a kit at 90 against 60 adds 30. A letter without a
    // kit of its own adds nothing.
    return model ? ModelPrice(model) - ModelPrice(100) : 0;
}

double CpTbComboAdder() {
    const UnitState& u = Unit();
    // Returns 0 for every other handle kind, so callers may add it without testing the kind first.
    if (u.HandleKind != "Cp/Tb Combo") return 0;
    double amount = IsKD(names::DrGlass1) ? 0 : FabPrice("Hole");
    const int bar = basic::CInt(u.TowelBarSize);
    const int model = bar == 18 ? 110 : bar == 20 ? 111 : bar == 24 ? 112 : 0;
    if (model) amount += ModelPrice(model) - ModelPrice(100);
    return amount;
}

// The style letter decides which lengths have a model, matching the lengths frmTB offers. A length
// of 0 or one the letter lacks costs 0, which lets TowelBarAdder sum both bars without checking
// them.
double TowelBarPrice(int length) {
    const std::string letter = SharedControls::CPullStyleLetter();
    int model = 0;
    if (letter == "D") {
        model = length == 24 ? 124 : length == 30 ? 125 : 0;
    } else if (letter == "L") {
        model = length == 18 ? 126 : length == 24 ? 127 : 0;
    } else {
        model = length == 18   ? 120
                : length == 20 ? 121
                : length == 24 ? 122
                : length == 27 ? 123
                               : 0;
    }
    double price = model ? ModelPrice(model) : 0;
    // The two holes are charged only with a priced bar, so an absent bar does not leave hole
    // charges behind.
    if (price > 0 && !IsKD(names::PnGlass1)) price += 2 * FabPrice("Hole");
    return price;
}

double TowelBarAdder() { return TowelBarPrice(Unit().TowelBar1) + TowelBarPrice(Unit().TowelBar2); }

double ExtraHardwareAdder() {
    // Quantities come from entries 0 and 1 of the list that frmHardware fills; entries above these
    // have no price here.
    const UnitState& u = Unit();
    return ModelPrice(140) * u.ExtraHardware[0] + ModelPrice(141) * u.ExtraHardware[1];
}

double SteamOptionAdder() {
    const UnitState& u = Unit();
    // A PanelGlassAdder above 0 selects the lower KD amounts too, for example 169 instead of 256
    // for option 2.
    const bool kd = IsKD(names::DrGlass1) || u.PanelGlassAdder > 0;
    double amount = 0;
    switch (u.TransomOption) {
        case 1:
            amount = 6;
            break;
        case 2:
            amount = kd ? 169 : 256;
            break;
        case 3:
            amount = kd ? 432 : 619;
            break;
        default:
            break;
    }
    return basic::Round(amount, 2);
}

double HeavyHeaderAdder() {
    const UnitState& u = Unit();
    if (!IsTicked(names::optHH)) return 0;
    double rate = 0;
    switch (u.FinishIndex) {
        case 0:
            rate = 25.8;
            break;
        case 2:
            rate = 26.3;
            break;
        case 8:
        case 9:
            rate = 30.4;
            break;
        default:
            break;
    }
    // The widths are summed in inches and turned into feet before the rounding, since the rate is
    // per foot: 96 inches are 8 feet, or 206.40 at 25.8.
    double feet =
        (u.DoorWidth + u.Inline1 + u.Inline2 + u.Inline3 + u.Inline4 + u.Return1 + u.Return2) / 12;
    double amount = rate * SharedControls::RoundUpToInch(feet);
    const double post = u.PostAngle == "ADJ" ? 45.9 : 35.4;
    // Each return above 0 needs its own post, so two returns with ADJ add 91.80.
    for (double r : {u.Return1, u.Return2})
        if (r > 0) amount += post;
    return amount;
}

double StepBoxPrice() {
    const UnitState& u = Unit();
    // The product decides the price: 2 buttresses with a value of 3 give 6 and one charge, with a
    // value of 4 they give 8 and two charges. A product of 2 or less is free.
    const int x = u.ButtressCount * StepboxValue();
    if (x <= 2) return 0;
    double amount = 0;
    switch (u.FinishIndex) {
        case 0:
            amount = 65.40;
            break;
        case 1:
        case 2:
            amount = 67.58;
            break;
        case 8:
        case 9:
            amount = 99.19;
            break;
        case 6:
            amount = 114.00;
            break;
        default:
            break;
    }
    return x >= 8 ? 2 * amount : amount;
}

double NotchAdder() {
    const UnitState& u = Unit();
    double amount = 0;
    if (IsTicked(names::NOTCHED)) {
        // KD panels pay for the fabrication alone. With Notch at 20 and NotchFab at 15, two
        // notches cost 30 in KD and 70 in other glass.
        const double each =
            IsKD(names::PnGlass1) ? FabPrice("NotchFab") : FabPrice("Notch") + FabPrice("NotchFab");
        amount = u.NotchCount * each;
    }
    // Out-of-square glass is included even when no notch is ticked, so a caller must not add
    // PanelOutOfSquareAdder again.
    return amount + PanelOutOfSquareAdder();
}

double PanelOutOfSquareAdder() {
    if (IsKD(names::PnGlass1)) return 0;
    return SharedControls::CountOutOfSquare() * FabPrice("OutSq");
}

double DoorOutOfPlumbAdder() {
    if (IsKD(names::DrGlass1)) return 0;
    return SharedControls::CountWallPlumbs() * FabPrice("OutSq");
}

double TallDoorMarkup() {
    const UnitState& u = Unit();
    // UnitHeight counts only below option 2, where no transom takes up part of it; the steam
    // picker sets DoorHeight to 0 for a full door. Exactly 70.9375 is not tall.
    const bool tall = u.DoorHeight > 70.9375 || (u.UnitHeight > 70.9375 && u.TransomOption < 2);
    return tall ? 0.05 : 0;
}

void NoDoorCredit() {
    UnitState& u = Unit();
    // Cleared before the test, so a credit from an earlier run does not survive once the unit has
    // a door.
    u.NoDoorCredit = 0;
    if (!u.NoDoor) return;
    // These two stay changed after the call. Code that runs later sees a custom door of style 1,
    // and FramelessDoorGlassAdder then adds nothing.
    u.IsStockSize = 0;
    u.DoorStyle = 1;
    const bool kd = IsKD(names::PnGlass1);
    double amount = 0;
    switch (u.FinishIndex) {
        case 0:
        case 6:
            amount = kd ? 223.45 : 281.22;
            break;
        case 1:
        case 2:
            amount = kd ? 245.25 : 316.10;
            break;
        case 8:
        case 9:
            amount = kd ? 276.86 : 350.98;
            break;
        default:
            break;
    }
    u.NoDoorCredit = -amount;
}

void FramelessDoorGlassAdder() {
    UnitState& u = Unit();
    if (u.DoorStyle != 2 || IsKD(names::DrGlass1)) return;
    const std::string g = ControlText(names::DrGlass1);
    const bool patterned = g == "Rain" || g == "Pattern 62" || g == "Aquatex";
    // The condition covers both tests: 101 needs a stock door and a listed pattern, and every
    // other case adds 47.96. BasePrice is changed in place, so this belongs after the door lookup
    // and runs once per price.
    u.BasePrice += u.IsStockSize == 1 && patterned ? 101 : 47.96;
}

void HingePanelCredit() {
    UnitState& u = Unit();
    if (IsKD(names::PnGlass1)) return;
    // The credit stops at two panel units: 1 gives 81, 2 and 3 both give 162.
    u.BasePrice -= 81 * std::min(u.PanelUnits, 2.0);
}

void HybridPanelCredit() {
    UnitState& u = Unit();
    if (IsKD(names::PnGlass1)) return;
    u.BasePrice -= 163 * std::min(u.PanelUnits, 2.0);
}

}  // namespace hubara::GetMarkUp
