// Saved quotes, which all six programs keep in the customer database: quote
// numbers from the counter in the settings file (drawn under its lock, so
// two programs never draw one number), a unit's row of table SavedUnits,
// deleting a quote, and the paths of a quote's unit data file. Each program
// hands the row its unit as a QuoteRow.
#pragma once

#include <string>
#include <string_view>

namespace suite {

inline constexpr long kFirstQuoteNumber = 10000;
inline constexpr long kLastQuoteNumber = 99999;
// [general] QuoteID before the first quote: the IDcontrol seed applies.
inline constexpr const char* kNewQuoteCounter = "NEW";

// A name that may stand as a file name in the quote folder: not empty, no
// path separator, no "." or "..", nothing below a blank.
bool IsPlainFileName(std::string_view name);

// "Quotes/<name>.xml" and "Quotes/Archive/<name>.xml" below the program
// folder, resolved without case. RuntimeError 52 "Bad file name" for a name
// that is not a plain file name, so no file outside the folder is touched.
std::string QuoteFilePath(const std::string& name);
std::string ArchivedQuoteFilePath(const std::string& name);

// The quote a unit file is when it lies in the program folder's quote
// folder under a quote's name (five digits and ".xml"), whatever path names
// it; empty for any other file.
std::string QuoteNumberOfFile(const std::string& path);

// The ID of the first IDcontrol row (the seed of a fresh counter).
// RuntimeError 3021 when the table has no row.
std::string FirstQuoteId();

// The number the counter gives next as the settings file holds it now (the
// IDcontrol seed for a fresh counter, the first quote number for one that
// cannot be read): the quotes numbered from it on are the oldest once the
// counter has wrapped.
long NextQuoteNumber();

// The quote number to use now, advanced under the settings lock. A number
// still held by a SavedUnits row or a Quotes file (the counter wrapped) is
// passed over. RuntimeError 13 for a counter that is no number, 67 when
// every number is in use or the settings file cannot be locked.
std::string NextQuoteId();

// What a quote's row holds of its unit, as the program has it (texts are
// cut to their columns on writing). Hubara names its unit file in XmlRef,
// the heavy-glass programs in QtAddress; the other stays at the column's
// default "0".
struct QuoteRow {
    std::string Form, FormDesc, User, Contact;
    std::string CustomerNumber, CustomerName, FactorCode, City, State;
    std::string BuildDate, PartNumber, OrderNumber, ShipVia, Comments;
    std::string QtAddress = "0", XmlRef = "0";
};

// Appends the row under `id`, entered today. RuntimeError 3022 naming the
// quote when it cannot be written (the database is unavailable, the number
// is taken).
void InsertQuoteRow(const std::string& id, const QuoteRow& row);

// Deletes the quote's row and Quotes/<id>.xml; the archive copy stays.
void DeleteQuote(const std::string& id);

}  // namespace suite
