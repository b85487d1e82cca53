// The unit's price lines (module mParts): the parts list and the glass
// price table turned into the texts the product form, the parts view and
// the cut sheet's price block show as they stand. One summary serves every
// heavy-glass program; what differs (finish columns, the powder-coat
// finish, coating and wash charges, the list glass factor) is the running
// program's profile.
#pragma once

#include <string>
#include <vector>

namespace heavyglass::mParts {

// Each line is its amount text (FormatPrice) followed by its label.
struct PriceLineTexts {
    std::string PartsTotal;     // "##.00"
    std::string List;           // " Unit List Price ea." and the KD marker
    std::string Labor;          // " Labor (applied net)", only with labour
    std::string PowderCoat;     // " Powder coat (applied net)"
    std::string Coating;        // " QXT coating (applied net)"
    std::string Net;            // " Unit Net Price ea." and the KD marker
    std::string CustomerGlass;  // " Customer's Glass Price"
    std::string KdGlass;        // " Kd + Glass"
};
PriceLineTexts& PriceLines();
void ClearPriceLines();

// The sum of unit price x price quantity over the rows, rounded to cents
// after each row.
double PartsTotal();
// Labour on an amount: factor x amount x LaborPer / 100 + LaborDol
// ([CUSTOMER]); a factor of 0 counts as 1, as it does for the price.
double LaborAmount(double amount);
// The coating charge by glazed lites (0 without the coating option), and the
// wash charge (0 unless chosen or without a coating charge).
double CoatingCharge();
double WashCharge();
// The coating service's item code the order line carries, by glazed lites
// ("PLR-1", "PLR-2", "PLR-3" for three or more); empty without the coating
// option or a lite.
std::string CoatingItemCode();
// The net price of one unit as an amount text.
std::string UnitPrice();

// Fills the price lines from the parts list and the glass price table.
// While prices are withheld, or a glass has no price, the lines carry no
// amount: a low price is never shown as the unit's.
void PriceSummary();

// The warning lines of the price: prices withheld after the price tables'
// date. Empty while the unit can be priced.
std::vector<std::string> PriceWarnings();

}  // namespace heavyglass::mParts
