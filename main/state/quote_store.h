// The quote store of module UnitDBase: quote numbers from the shared
// counter, saving the unit as a SavedUnits row, deleting a quote, and the
// paths of a quote's unit data file. Used by the cut-sheet and quote
// prints, the quote browser, the unit data file and its reader, and the
// heavy-glass programs, which save into the same table.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hubara::UnitDBase {

inline constexpr long kFirstQuoteNumber = 10000;
inline constexpr long kLastQuoteNumber = 99999;

// A name that may stand as a file name in the quote folder: not empty, no
// path separator, no "." or "..", nothing below a blank.
bool IsPlainFileName(std::string_view name);

// "Quotes/<name>.xml" and "Quotes/Archive/<name>.xml" below the program
// folder, resolved without case. RuntimeError 52 "Bad file name" for a name
// that is not a plain file name, so no file outside the folder is touched.
std::string QuoteFilePath(const std::string& name);
std::string ArchivedQuoteFilePath(const std::string& name);

// The ID of the first IDcontrol row (the seed of a fresh counter).
// RuntimeError 3021 when the table has no row.
std::string FirstQuoteId();

// The quote number to use now, advanced under the settings lock so two
// programs never draw one number. A number still held by a SavedUnits row
// or a Quotes file (the counter wrapped) is passed over. RuntimeError 13
// for a counter that is no number, 67 when every number is in use or the
// settings file cannot be locked.
std::string NextQuoteId();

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

// Deletes the quote's row and Quotes/<id>.xml; the archive copy stays.
void DeleteQuote(const std::string& id);

}  // namespace hubara::UnitDBase
