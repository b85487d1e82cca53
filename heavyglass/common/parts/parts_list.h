// The unit's parts list (module mParts): the hardware that ships with the
// glass, one row per catalogue part with six text cells, rebuilt by every
// recompute unless the dealer locked it. The product's own rules fill it
// (HeavyGlassForm::AddUnitParts) through AddPart; the price summary totals
// it (price_summary.h). The cut sheet, the parts view and the unit data file
// read the rows as they stand.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "heavyglass/common/state/unit_state.h"

namespace heavyglass {
class HeavyGlassForm;
}

namespace heavyglass::mParts {

// Cells 0..5: base part code, price quantity, piece count, length text (cut
// lengths each followed by "~") or a comment, line price "##.00", unit price
// "##.00".
using PartsListRow = std::array<std::string, kPartsColumns>;
enum Cell { Code = 0, PriceQuantity, PieceCount, LengthText, LinePrice, UnitPriceCell };

// The unit's rows (UnitState::Parts).
std::vector<PartsListRow>& PartsList();
void ClearPartsList();

// The fraction of a stock bar rounded up to what is sold: 0.2, 0.25, 0.334,
// 0.5, 0.65 or a whole bar, the whole bars kept; 0 or less gives 0.
double RoundStockFraction(double quantity);

// An amount with two decimals when it has cents ("12.50", ".50"), else the
// whole number ("12"); 0 gives the empty text.
std::string FormatPrice(double amount);
// An amount as "##.00": ".00" for 0, no thousands separator.
std::string FormatCents(double amount);
// A cell or price text as a number; a text that is no number reads as 0.
double ToNumber(const std::string& text);

// The price of one piece of `code` in the unit's finish (the profile's
// finish columns of the parts table). The customer-glass keys ("vGLASS",
// "vEDGE", ...) give the chosen door glass's rates. 0 for a part the table
// lacks, a finish without a column, and every part while prices are
// withheld (SharedControls::PricesWithheld).
double ItemPrice(const std::string& code);

// The parts table's text of `code` for the unit's finish (printed after
// the code, every "~" removed) and its description; empty for a part the
// table lacks.
std::string PartNumberForFinish(const std::string& code);
std::string PartDescription(const std::string& code);
// The part number as the cut sheet and the parts view show it: the code
// without "*", followed by the part's suffix for the unit's finish.
std::string ShownPartNumber(const std::string& code);

// Appends a row: the code, the price quantity rounded to a stock fraction,
// the piece count, the length text, and the line and unit prices.
void AddPart(const std::string& code, double priceQuantity, double pieceCount,
             const std::string& lengthText = {});

// True while the dealer's lock keeps the rows as they stand.
bool Locked();
// Locks the rows with the reason (" by " and the user appended); an empty
// reason is refused (false).
bool Lock(const std::string& reason);
// Lifts the lock and empties the reason; the next build refills the rows.
void Unlock();

// The rebuild: the price lines cleared, the product's AddUnitParts, the
// price summary.
void BuildPartsList(HeavyGlassForm& form);

}  // namespace heavyglass::mParts
