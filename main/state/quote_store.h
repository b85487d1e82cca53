// Hubara's quote store of module UnitDBase: saving the unit being
// configured as a quote. The counter, the SavedUnits rows and the quote
// file paths are shared with the heavy-glass programs (suite/quote_rows.h)
// and reachable here under their names. Used by the cut-sheet and quote
// prints, the quote browser, the unit data file and its reader.
#pragma once

#include <functional>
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
// asks the contact for a new quote, writes the unit data file with
// `writeUnitFile` (the number; false when it could not be written, which
// the writer has told) and only then appends the row, so a quote row never
// stands without its file. The number used, or "" when the file could not
// be written. A row that cannot be written takes the new file with it; the
// error reaches the caller and QuoteNumber is left as it was.
std::string SaveQuote(const std::string& id,
                      const std::function<bool(const std::string& id)>& writeUnitFile);

// Appends the unit's SavedUnits row under `id` and sets QuoteNumber.
// RuntimeError naming the quote when the row cannot be written (the
// database is unavailable, the number is taken); QuoteNumber stays.
void InsertQuoteRow(const std::string& id);

}  // namespace hubara::UnitDBase
