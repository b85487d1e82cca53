// Quote rows of the heavy-glass programs (module UnitDBase): a saved quote
// is a SavedUnits row of the customer database and the unit data file
// Quotes/<number>.xml, shared with Hubara's quote browser. Numbers come from
// the settings counter all six programs share, drawn under its lock.
#pragma once

#include <string>
#include <string_view>

namespace heavyglass::UnitDBase {

// A name that may stand as a file name in the quote folder.
bool IsPlainFileName(std::string_view name);
// Quotes/<name>.xml below the program folder; RuntimeError 52 for a name
// that is not a plain file name.
std::string QuoteFilePath(const std::string& name);

// The next quote number, drawn under the settings lock and passing over a
// number a row or a quote file still holds.
std::string NewQuoteId();
// Saves the unit as a quote: a new number (asking for the contact) when
// `number` is empty, else that number; returns the number used. A row that
// cannot be written is told in a message naming the quote; the unit's
// quote number then stays as it was and the result is empty.
std::string SaveQuote(const std::string& number);
// Appends the unit's row; RuntimeError naming the quote when it fails.
void InsertQuoteRow(const std::string& number);
// The order-header columns of the quote's row; a failure is told in a
// message naming the quote. A number without a row changes nothing.
void UpdateQuoteRow(const std::string& number);
// Deletes the quote's row and Quotes/<number>.xml.
void DeleteQuote(const std::string& number);

}  // namespace heavyglass::UnitDBase
