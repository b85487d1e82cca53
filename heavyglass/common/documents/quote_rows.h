// Quote rows of the heavy-glass programs (module UnitDBase): a saved quote
// is a SavedUnits row of the customer database and the unit data file
// Quotes/<number>.xml, kept in the quote store all six programs share
// (suite/quote_rows.h: numbers, paths, rows, deletion). Here: the row of a
// heavy-glass unit and its order-header update.
#pragma once

#include <functional>
#include <string>

namespace heavyglass::UnitDBase {

// The next quote number from the shared counter.
std::string NewQuoteId();
// Saves the unit as a quote: a new number (asking for the contact) when
// `number` is empty, else that number; returns the number used. The unit
// file is written first (`writeUnitFile`, which tells why it fails) and the
// row only after it, so no row stands without its file. A row that cannot
// be written is told in a message naming the quote and takes the file
// away again; the unit's quote number then stays as it was and the result
// is empty, as when the file could not be written.
std::string SaveQuote(const std::string& number,
                      const std::function<bool(const std::string& number)>& writeUnitFile);
// Appends the unit's row and makes it the current quote; RuntimeError
// naming the quote when it fails.
void InsertQuoteRow(const std::string& number);
// The order-header columns of the quote's row; a failure is told in a
// message naming the quote. A number without a row changes nothing.
void UpdateQuoteRow(const std::string& number);
// Deletes the quote's row and Quotes/<number>.xml; the archive copy stays.
void DeleteQuote(const std::string& number);

}  // namespace heavyglass::UnitDBase
