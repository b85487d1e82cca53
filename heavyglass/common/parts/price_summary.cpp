/*
 * Adds up what one unit costs and turns the sums into finished text lines. PriceSummary reads the
 * customer's settings, empties the shared lines and refills them from the parts rows and the first
 * row of the glass price table. Labour is figured on parts plus the maker's glass; powder coat,
 * coating and wash join the net after the price factor, which therefore leaves them alone. Amounts
 * go through their text form between steps, so later sums start from the cents that are shown.
 */
#include "heavyglass/common/parts/price_summary.h"

#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/customer_settings.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/dates.h"
#include "platform/basic/format.h"
#include "platform/ini/ini.h"
#include "suite/catalogue.h"

namespace heavyglass::mParts {

namespace {

using SharedVariables::Unit;

// An amount as its text shows it: every step works on cents.
double Cents(double amount) { return ToNumber(FormatPrice(amount)); }

// A factor of 0 would wipe parts and glass out of the net, so it counts as 1 here.
double Factor() { return Unit().PriceFactor == 0 ? 1 : Unit().PriceFactor; }

// The maker's glass total the labour and the net count. Unknown ("?")
// when a lite had no price.
std::optional<double> MakersGlass() {
    const std::string& total = mGlass::GlassPriceTable().front()[1];
    if (total == "?") return std::nullopt;
    return Cents(ToNumber(total));
}

// The glass of the list price: none while its price is on request (Rain).
double ListGlass(double glass) {
    // The list factor applies to the list price alone; UnitPrice takes the maker's glass without
    // it.
    return Unit().PriceOnRequest ? 0 : Cents(glass * RunningProgram().ListGlassFactor);
}

double PowderCoat() {
    return RunningProgram().PowderCoatFinish >= 0 &&
                   Unit().ColorCode == RunningProgram().PowderCoatFinish
               ? RunningProgram().PowderCoatCharge
               : 0;
}

}  // namespace

PriceLineTexts& PriceLines() {
    static PriceLineTexts lines;
    return lines;
}

void ClearPriceLines() { PriceLines() = {}; }

double PartsTotal() {
    double total = 0;
    for (const PartsListRow& row : PartsList())
        total = ToNumber(
            FormatCents(total + ToNumber(row[UnitPriceCell]) * ToNumber(row[PriceQuantity])));
    return total;
}

// The percentage takes the factor as it stands: a factor of 0 leaves the
// fixed amount alone.
double LaborAmount(double amount) {
    return Unit().PriceFactor * amount * Settings::Number("CUSTOMER", "LaborPer", "0") / 100 +
           Settings::Number("CUSTOMER", "LaborDol", "0");
}

double CoatingCharge() {
    if (!Unit().Pellor) return 0;
    const int lites = SharedVariables::CountGlazedLites();
    if (lites <= 0) return 0;
    const auto& charges = RunningProgram().CoatingCharges;
    // Charges are ordered by lite count from one upwards, and a count past the end takes the last:
    // with three charges, five lites use index 2. There must be at least one charge.
    const double charge = charges[std::min<size_t>(static_cast<size_t>(lites), charges.size()) - 1];
    const char* halvedBefore = RunningProgram().CoatingHalvedBefore;
    // Dates written as yyyymmdd sort as text in date order, so 20130228 comes before 20130301; the
    // named day itself is charged in full.
    if (halvedBefore && Settings::Text(modINI::kGeneral, "Warehouse", "07") == "07" &&
        basic::FormatDate(basic::Today(), "yyyymmdd") < halvedBefore)
        return charge / 2;
    return charge;
}

double WashCharge() {
    return Unit().PellorWash && CoatingCharge() > 0 ? RunningProgram().WashCharge : 0;
}

std::string CoatingItemCode() {
    if (!Unit().Pellor) return "";
    const int lites = SharedVariables::CountGlazedLites();
    if (lites <= 0) return "";
    return lites == 1 ? "PLR-1" : lites == 2 ? "PLR-2" : "PLR-3";
}

// A glass total of "?" counts as 0 here and withheld prices are not tested, so a caller needs both
// checks first, as in PriceSummary. With parts 1000, glass 500, factor 0.5, labour 10 % plus 25
// and coating with wash 80, the result is 750 + 100 + 80 = 930.
std::string UnitPrice() {
    const double glass = MakersGlass().value_or(0);
    const double s = Cents(Cents(PartsTotal()) + glass);
    return FormatPrice(Factor() * s + Cents(LaborAmount(s)) + PowderCoat() + CoatingCharge() +
                       WashCharge());
}

void PriceSummary() {
    // The settings come first because labour and net depend on them. Clearing before the test
    // below makes an early return leave blanks, not the previous prices.
    SharedControls::ReadCustomerSettings();
    ClearPriceLines();
    PriceLineTexts& lines = PriceLines();
    const std::optional<double> glass = MakersGlass();
    // No amount rather than a wrong one: the prices ran out, or a lite has none.
    if (SharedControls::PricesWithheld() || !glass) return;
    const std::string kd = SharedVariables::UsesCustomerGlass() ? "(KD)" : "";
    const double parts = Cents(PartsTotal());
    lines.PartsTotal = FormatCents(parts);
    lines.List = FormatPrice(parts + ListGlass(*glass)) + " Unit List Price ea." + kd;
    const double labor = Cents(LaborAmount(Cents(parts + *glass)));
    if (labor > 0) lines.Labor = FormatPrice(labor) + " Labor (applied net)";
    if (PowderCoat() > 0)
        lines.PowderCoat = FormatPrice(PowderCoat()) + " Powder coat (applied net)";
    if (CoatingCharge() > 0)
        lines.Coating = FormatPrice(CoatingCharge() + WashCharge()) + " QXT coating (applied net)";
    const std::string net = UnitPrice();
    lines.Net = net + " Unit Net Price ea." + kd;
    // FormatPrice gives an empty text for 0, so a unit without a customer's glass price skips both
    // lines.
    const std::string customer = FormatPrice(ToNumber(mGlass::GlassPriceTable().front()[2]));
    if (!customer.empty()) {
        lines.CustomerGlass = customer + " Customer's Glass Price";
        lines.KdGlass = FormatPrice(ToNumber(net) + ToNumber(customer)) + " Kd + Glass";
    }
}

std::vector<std::string> PriceWarnings() {
    if (!SharedControls::PricesWithheld()) return {};
    return {"! Prices are withheld: the price tables were valid through " +
            basic::FormatDate(suite::MustUpdateByDate(Unit().ControlRows), "mm/dd/yyyy") +
            ". Update the program to price this unit."};
}

}  // namespace heavyglass::mParts
