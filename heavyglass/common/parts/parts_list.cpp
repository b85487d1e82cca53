/*
 * Keeps the unit's part rows and turns a part code and a quantity into a priced row of text cells.
 * AddPart rounds the quantity, looks up the price for the unit's finish and appends the row to the
 * list in the shared unit state. BuildPartsList runs a whole pass: old price lines out, the
 * product's rows in, then the summary over them. The lock here is only a flag and a reason;
 * AddPart does not test it.
 */
#include "heavyglass/common/parts/parts_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/stock_tables.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass::mParts {

namespace {

using SharedVariables::Unit;

// The grid field of the unit finish's price; none for a finish without a column.
std::optional<long> FinishPriceField() {
    // Prices sit in every second field from field 2, in the order of the program's finish columns:
    // the third finish (i = 2) reads field 6.
    const auto& columns = RunningProgram().FinishColumns;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == Unit().ColorCode) return 2 + 2 * static_cast<long>(i);
    return std::nullopt;
}

// The customer-glass keys and the chosen door glass's rates they stand for.
std::optional<double> CustomerGlassKey(const std::string& code) {
    // An optional keeps a rate of 0 apart from an unknown key, so a free item is priced 0 and not
    // looked up in the parts table.
    const CustomerGlassRecord& g = Unit().DoorGlass;
    const std::pair<const char*, float> keys[] = {
        {"vGLASS", g.Price},       {"vHOLES", g.Hole},     {"vEDGE", g.Polish},
        {"vMITER", g.Miter},       {"vNOTCH", g.Notch},    {"vOUTSQ", g.OutOfSquare},
        {"vHINGE", g.HingeCutOut}, {"vCLIP", g.ClipCutOut}};
    for (auto [key, rate] : keys)
        if (code == key) return rate;
    return std::nullopt;
}

}  // namespace

std::vector<PartsListRow>& PartsList() { return Unit().Parts; }
void ClearPartsList() { PartsList().clear(); }

double RoundStockFraction(double quantity) {
    if (!(quantity > 0)) return 0;
    double whole = 0;
    double f = quantity;
    if (quantity > 1) {
        // The whole part as four decimals show it: 12.99999 is 13 and nothing more.
        const std::string text = basic::Format(quantity, "0.0000");
        whole = basic::Val(text.substr(0, text.find('.')));
        f = quantity - whole;
    }
    for (double step : {0.2, 0.25, 0.334, 0.5, 0.65, 1.0})
        if (f > 0 && f <= step) return whole + step;
    return whole;
}

// The choice is made on the rounded text, so 12.001 reads "12.00" first and comes out as "12".
std::string FormatPrice(double amount) {
    std::string cents = basic::Format(amount, "#.00");
    if (cents.size() >= 2 && basic::Val(cents.substr(cents.size() - 2)) > 0) return cents;
    return basic::Format(amount, "##");
}

std::string FormatCents(double amount) { return basic::Format(amount, "##.00"); }

double ToNumber(const std::string& text) { return basic::IsNumeric(text) ? basic::CDbl(text) : 0; }

// Withheld prices are tested first, so they hide the customer-glass rates too.
double ItemPrice(const std::string& code) {
    if (SharedControls::PricesWithheld()) return 0;
    if (auto rate = CustomerGlassKey(code)) return *rate;
    const auto field = FinishPriceField();
    const long r = SharedControls::PartRow(code);
    const db::Grid& parts = Unit().PartsRows;
    // Guards the grid access below: no column for the finish, a part not found, or a table with
    // too few fields.
    if (!field || r < 0 || parts.FieldCount() <= *field) return 0;
    const db::GridValue& v = parts(*field, r);
    return v.IsNumber() ? v.Number() : 0;
}

std::string PartNumberForFinish(const std::string& code) {
    return SharedControls::PartFinishSuffix(code);
}

std::string PartDescription(const std::string& code) {
    return SharedControls::PartDescription(code);
}

// Only the shown text loses its "*"; the suffix is looked up with the full code.
std::string ShownPartNumber(const std::string& code) {
    std::string part = code;
    part.erase(std::remove(part.begin(), part.end(), '*'), part.end());
    return part + SharedControls::PartFinishSuffix(code);
}

// The line price uses the rounded quantity, while the piece count stays as given: 0.3 of a bar at
// 10.00 is charged as 0.334, "3.34".
void AddPart(const std::string& code, double priceQuantity, double pieceCount,
             const std::string& lengthText) {
    const double quantity = RoundStockFraction(priceQuantity);
    const double price = ItemPrice(code);
    PartsList().push_back({code, basic::Str(quantity), basic::Str(pieceCount), lengthText,
                           FormatCents(quantity * price), FormatCents(price)});
}

bool Locked() { return Unit().partsLocked; }

// A refusal changes nothing, so a flag the caller has already set stays set until Unlock.
bool Lock(const std::string& reason) {
    if (basic::TrimmedView(reason).empty()) return false;
    Unit().partsLocked = true;
    Unit().LockReason = reason + " by " + Start().UserName;
    return true;
}

void Unlock() {
    Unit().partsLocked = false;
    Unit().LockReason.clear();
}

// The summary comes last because it totals the rows that AddUnitParts leaves.
void BuildPartsList(HeavyGlassForm& form) {
    ClearPriceLines();
    form.AddUnitParts();
    PriceSummary();
}

}  // namespace heavyglass::mParts
