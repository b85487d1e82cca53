// The unit's glass price table (GlassPriceTable): one row per lite of
// GlassPieces with its priced quantities, their prices and its total, and
// row 0 with the unit's glass price (column 1 with the maker's glass,
// column 2 with customer glass). Each lite is priced right after it is
// built; the price summary, the parts view and the cut sheet read the rows.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace heavyglass {

class GlassPiece;

using GlassPriceRow = std::array<std::string, 19>;

namespace mGlass {

// The price of one measure of a lite: square feet, polished inch, hole,
// mitered inch, out-of-square lite, hinge cut-out, clamp cut-out, notch.
enum class Measure { SquareFoot, Edge, Hole, Miter, OutOfSquare, Hinge, Clip, Notch };

// The unit price of a part number; none when it has no row. Without one
// installed, the loaded parts table's price (SharedControls::PartPrice).
using PartPriceLookup = std::function<std::optional<double>(const std::string& part)>;
void SetPartPriceLookup(PartPriceLookup lookup);

// The rate of a measure for a lite: the chosen customer glass's price when
// one is chosen (the panel glass for 1/2 inch), else the parts table's
// row of the measure's key ("-2" appended for 1/2 inch). None when there is
// no such price.
std::optional<double> GlassRate(const GlassPiece& lite, Measure measure);

// Adds the lite's row (the next index) and, unless `priced` is false or
// the lite has no area or no square-foot rate, fills its quantities and
// prices; adds its total to row 0. A glass without a price gives a warning
// line naming it and leaves the unit without a glass amount.
void PriceGlassPieces(GlassPiece& lite, bool priced, std::vector<std::string>& warnings);

// Row 0 alone, every column empty.
void ResetPriceTable();
std::vector<GlassPriceRow>& GlassPriceTable();

}  // namespace mGlass

}  // namespace heavyglass
