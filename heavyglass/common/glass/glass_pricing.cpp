/*
 * Prices lites into one table shared by the whole process. PriceGlassPieces appends a row, asks
 * Rate for the price of each measure, and adds the row's total to the unit total in row 0. Rate
 * answers from the chosen customer glass or, failing that, from a part number looked up through
 * the installed function or the loaded parts table. Rows and totals pile up across calls, so
 * ResetPriceTable has to run before another unit is priced.
 */
#include "heavyglass/common/glass/glass_pricing.h"

#include "heavyglass/common/glass/glass_item.h"
#include "heavyglass/common/glass/glass_piece.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass::mGlass {

namespace {

PartPriceLookup& Lookup() {
    static PartPriceLookup lookup;
    return lookup;
}

// Prices as ten significant digits: enough for any amount, without the
// tails of binary fractions.
std::string Text(double v) { return basic::GeneralText(v, 10); }

double Number(const std::string& text) { return basic::IsNumeric(text) ? basic::CDbl(text) : 0; }

const char* Key(Measure m) {
    switch (m) {
        case Measure::SquareFoot:
            // Square feet have no fixed key: Rate uses the upper-cased glass description as the
            // part number instead.
            return "";
        case Measure::Edge:
            return "EDGE";
        case Measure::Hole:
            return "HOLES";
        case Measure::Miter:
            return "MITER";
        case Measure::OutOfSquare:
            return "OUTSQ";
        case Measure::Hinge:
            return "HINGE";
        case Measure::Clip:
            return "CLIP";
        case Measure::Notch:
            return "NOTCH";
    }
    return "";
}

float RecordRate(const CustomerGlassRecord& r, Measure m) {
    switch (m) {
        case Measure::SquareFoot:
            return r.Price;
        case Measure::Edge:
            return r.Polish;
        case Measure::Hole:
            return r.Hole;
        case Measure::Miter:
            return r.Miter;
        case Measure::OutOfSquare:
            return r.OutOfSquare;
        case Measure::Hinge:
            return r.HingeCutOut;
        case Measure::Clip:
            return r.ClipCutOut;
        case Measure::Notch:
            return r.Notch;
    }
    return 0;
}

}  // namespace

void SetPartPriceLookup(PartPriceLookup lookup) { Lookup() = std::move(lookup); }

std::vector<GlassPriceRow>& GlassPriceTable() {
    // Starts with one row because PriceGlassPieces writes the unit total through front(), which
    // needs row 0 to exist.
    static std::vector<GlassPriceRow> table(1);
    return table;
}

void ResetPriceTable() { GlassPriceTable().assign(1, GlassPriceRow{}); }

namespace {

// GlassRate with the withheld prices and the customer's glass as asked once
// for all the measures of a lite.
std::optional<double> Rate(const GlassPiece& lite, Measure measure, bool withheld, bool customer) {
    // Withheld prices price nothing; the price summary says why.
    if (withheld) return 0;
    const UnitState& u = SharedVariables::Unit();
    const CustomerGlassRecord& chosen = lite.isHalf() ? u.PanelGlass : u.DoorGlass;
    // A chosen record answers for every measure, even with a price of 0, so customer glass never
    // counts as missing a rate. With an empty description the parts table is used instead.
    if (customer && !chosen.Description.empty()) return RecordRate(chosen, measure);
    std::string part =
        measure == Measure::SquareFoot ? basic::UCase(lite.GlassDesc2) : Key(measure);
    // A polished edge is looked up as "EDGE" on a 3/8 lite and as "EDGE-2" on a 1/2 lite; the
    // glass description gets the same suffix.
    if (lite.isHalf()) part += "-2";
    // Without a lookup of its own the product prices from the parts table it loaded.
    if (!Lookup()) return SharedControls::PartPrice(part);
    return Lookup()(part);
}

}  // namespace

std::optional<double> GlassRate(const GlassPiece& lite, Measure measure) {
    return Rate(lite, measure, SharedControls::PricesWithheld(),
                SharedVariables::UsesCustomerGlass());
}

void PriceGlassPieces(GlassPiece& lite, bool priced, std::vector<std::string>& warnings) {
    std::vector<GlassPriceRow>& table = GlassPriceTable();
    table.emplace_back();
    // This reference and unitTotal below point into the vector, so both are taken after
    // emplace_back, which may move the rows. Nothing may add a row while they are in use.
    GlassPriceRow& row = table.back();
    lite.ProcessData();
    const double area = lite.prcSqArea();
    const bool withheld = SharedControls::PricesWithheld();
    const bool customer = SharedVariables::UsesCustomerGlass();
    const std::optional<double> rate = Rate(lite, Measure::SquareFoot, withheld, customer);
    std::string& unitTotal = table.front()[customer ? 2 : 1];
    if (priced && area > 0 && !rate) {
        warnings.push_back("No glass price for \"" + lite.GlassDesc2 + "\" (" + lite.Name() + " " +
                           std::to_string(table.size() - 1) + "): the glass is not priced");
        // The mark lasts until the table is reset: the check at the end skips the sum for every
        // later lite of the unit.
        unitTotal = "?";  // no amount rather than a low one
    }
    // A rate of 0, as withheld prices give, leaves the quantity columns empty without a warning.
    if (priced && area > 0 && rate && *rate > 0) {
        const std::pair<Measure, double> measures[] = {
            {Measure::SquareFoot, area},
            {Measure::Edge, lite.prcPolishedInches()},
            {Measure::Hole, lite.prcFabHoles()},
            {Measure::Miter, lite.prcMiteredInches()},
            {Measure::OutOfSquare, lite.prcOutOfSqPanel()},
            {Measure::Hinge, lite.prcHingeCutouts()},
            {Measure::Clip, lite.prcClampCutouts()},
            {Measure::Notch, lite.prcNotches()},
        };
        // Measure number i, from 0, fills column 1 + 2i with its quantity and 2 + 2i with its
        // price, so the eight measures take columns 1 to 16. The order of the list above therefore
        // fixes the meaning of the columns.
        int column = 1;
        for (auto [measure, quantity] : measures) {
            const double r = measure == Measure::SquareFoot
                                 ? *rate
                                 : Rate(lite, measure, withheld, customer).value_or(0);
            // The quantity as the row shows it prices, not its float's tail.
            row[column] = glass::NumberText(quantity);
            row[column + 1] = Text(r * Number(row[column]));
            column += 2;
        }
        row[17] = glass::NumberText(lite.wgtSqArea());
        row[18] = lite.isHalf() ? "1/2" : "3/8";
    }
    double total = Number(row[0]);
    // Adds the even columns only, since the odd ones hold quantities. Prices of 100, 24 and 6 make
    // a row total of 130.
    for (int c = 2; c <= 16; c += 2) total += Number(row[c]);
    row[0] = Text(total);
    if (unitTotal != "?") unitTotal = Text(Number(unitTotal) + total);
}

}  // namespace heavyglass::mGlass
