// Hubara's quote store of module UnitDBase: saving the unit being
// configured as a quote. The counter, the SavedUnits rows and the quote
// file paths are shared with the heavy-glass programs (suite/quote_rows.h)
// and reachable here under their names. Used by the cut-sheet and quote
// prints, the quote browser, the unit data file and its reader.
#pragma once

#include <string>

#include "suite/quote_rows.h"

namespace hubara::UnitDBase {

using suite::ArchivedQuoteFilePath;
using suite::DeleteQuote;
using suite::FirstQuoteId;
using suite::IsPlainFileName;
using suite::kFirstQuoteNumber;
using suite::kLastQuoteNumber;
using suite::NextQuoteId;
using suite::QuoteFilePath;

// Saves the unit as a quote: draws a number (even when `id` is given),
// asks the contact for a new quote, appends the row and returns the number
// used. Errors reach the caller; QuoteNumber is then left as it was.
std::string SaveQuote(const std::string& id);

// Appends the unit's SavedUnits row under `id` and sets QuoteNumber.
// RuntimeError naming the quote when the row cannot be written (the
// database is unavailable, the number is taken); QuoteNumber stays.
void InsertQuoteRow(const std::string& id);

}  // namespace hubara::UnitDBase
