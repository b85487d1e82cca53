/*
 * Hands out quote numbers and stores, locates and deletes the quotes kept under them. Drawing a
 * number happens inside one update of the settings file: the counter is read, numbers still held
 * by a row or a file are stepped over, and the number after the drawn one is written back. A
 * caller then inserts its row under the drawn number. The paths of live and archived unit files
 * are both built behind the same name check.
 */
#include "suite/quote_rows.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/ini/ini.h"
#include "platform/sys/paths.h"
#include "suite/customers.h"

namespace suite {

using std::string;

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The bytes are taken as unsigned, so a letter above 127 is not mistaken for a control
    // character where char is signed.
    for (unsigned char c : name)
        if (c < ' ' || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

namespace {

string QuoteFileIn(const char* folder, const string& name) {
    if (!IsPlainFileName(name)) throw basic::RuntimeError(52, "Bad file name: " + name);
    return sys::ResolvePath(string(folder) + "/" + name + ".xml");
}

bool QuoteInUse(db::Connection& c, long number) {
    const string id = basic::Str(number);
    // The file is looked for before the query. A file whose row is gone still holds its number, so
    // a new quote does not take over its path.
    if (sys::IsRegularFile(QuoteFilePath(id))) return true;
    // The trim lets an ID stored with padding match the bare digits.
    db::RowSet rows = c.Query("SELECT ID FROM SavedUnits WHERE trim(ID) = ?", {id});
    return !rows.Eof();
}

// Wraps at the end of the range: 99999 is followed by 10000.
long NextAfter(long n) { return n >= kLastQuoteNumber ? kFirstQuoteNumber : n + 1; }

long CounterValue(const string& stored) {
    // The seed from the table goes through the same checks as a stored counter.
    const string text = stored == "NEW" ? FirstQuoteId() : stored;
    if (!basic::IsNumeric(text))
        throw basic::RuntimeError(
            13, "Settings key QuoteID holds \"" + text + "\", which is not a quote number");
    // A counter outside the five-digit range starts over rather than
    // writing a number the table cannot hold, however far outside it lies
    // (past what a Long or even a Double holds).
    double v = 0;
    // A number too large to convert leaves v at 0, which the next test sends back to the start of
    // the range.
    basic::IgnoringErrors<basic::RuntimeError>([&] { v = basic::CDbl(text); });
    // Written as a negation so that a NaN fails it too. Both 123 and 100000 give 10000.
    if (!(v >= kFirstQuoteNumber && v <= kLastQuoteNumber)) return kFirstQuoteNumber;
    return basic::CLng(v);
}

// Cuts a text to its column's width.
string Cut(const string& text, long width) { return basic::Left(text, width); }
// Applied before Cut, so a dropped apostrophe leaves its place to the next character of the
// column.
string NoApostrophes(const string& text) { return basic::Replace(text, "'", ""); }

}  // namespace

string QuoteFilePath(const string& name) { return QuoteFileIn(sys::kQuotesFolder, name); }
string ArchivedQuoteFilePath(const string& name) {
    return QuoteFileIn(sys::kQuotesArchiveFolder, name);
}

string QuoteNumberOfFile(const string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const string name = file.filename().string();
    // Nine characters are five digits and the extension, so 12345.XML passes and 123456.xml does
    // not.
    if (name.size() != 9 || basic::LCase(name.substr(5)) != ".xml") return "";
    const string number = name.substr(0, 5);
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return "";
    std::error_code ec;
    // A bare file name has no parent path and is taken to lie in the current folder.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // Compares the folders on disk, not their spelling, so a relative path or a link still
    // matches. A folder that does not exist sets ec and gives the empty answer.
    return fs::equivalent(folder, sys::FolderPath(sys::kQuotesFolder), ec) ? number : "";
}

string FirstQuoteId() {
    return WithCustomerDb([](db::Connection& c) {
        db::RowSet rows = c.Query("SELECT ID FROM IDcontrol");
        if (rows.Eof()) throw basic::RuntimeError(3021, "Table IDcontrol holds no quote number");
        return basic::Trim(rows.Fields(0).ToString());
    });
}

// Only looks: the counter is not advanced, so the number is not reserved. When the read throws, n
// keeps the first quote number.
long NextQuoteNumber() {
    long n = kFirstQuoteNumber;
    // A counter that cannot be read orders the quotes by number alone.
    basic::IgnoringErrors([&] {
        n = CounterValue(modINI::ReadIni(modINI::kGeneral, modINI::kQuoteID, kNewQuoteCounter,
                                         modINI::SettingsFile()));
    });
    return n;
}

string NextQuoteId() {
    std::optional<long> drawn;
    const string file = modINI::SettingsFile();
    const bool written = modINI::UpdateIni(
        modINI::kGeneral, modINI::kQuoteID, kNewQuoteCounter, file,
        [&](const string& stored) -> std::optional<string> {
            long n = CounterValue(stored);
            WithCustomerDb([&](db::Connection& c) {
                // The range holds 90000 numbers, so the search goes round it completely before it
                // gives up.
                for (long tries = 0; QuoteInUse(c, n); ++tries) {
                    if (tries > kLastQuoteNumber - kFirstQuoteNumber)
                        throw basic::RuntimeError(67, "Every quote number is in use");
                    n = NextAfter(n);
                }
                return 0;
            });
            drawn = n;
            // With the counter at 12345 and that number still held, 12346 is drawn and 12347 is
            // stored.
            return basic::Str(NextAfter(n));
        });
    if (!written || !drawn)
        throw basic::RuntimeError(67,
                                  "The quote counter in " + file + " cannot be written" +
                                      (written ? std::string() : ": " + modINI::WriteFailure()));
    return basic::Str(*drawn);
}

void InsertQuoteRow(const string& id, const QuoteRow& row) {
    // The values stand in the order of the column list in the statement below; a new column needs
    // its value at the same position and one more mark.
    const db::Params values{
        id,
        row.Form,
        Cut(NoApostrophes(row.User), 10),
        Cut(NoApostrophes(row.Contact), 10),
        Cut(row.CustomerNumber, 7),
        Cut(row.FormDesc, 80),
        Cut(NoApostrophes(row.CustomerName), 30),
        Cut(row.FactorCode, 15),
        Cut(row.City, 25),
        Cut(row.State, 2),
        Cut(row.BuildDate, 10),
        basic::FormatDate(basic::Today(), "mm/dd/yyyy"),
        Cut(row.PartNumber, 10),
        Cut(row.OrderNumber, 10),
        Cut(row.ShipVia, 10),
        Cut(row.Comments, 50),
        Cut(row.QtAddress, 30),
        Cut(row.XmlRef, 250),
    };
    try {
        WithCustomerDb([&](db::Connection& c) {
            return c.Execute(
                "INSERT INTO SavedUnits (ID, Form, [User], Contact, Customer, FormDesc, "
                "CustomerN, Factor, City, State, Due, Entered, Part, [Order], Ship, StrComment, "
                "QtAddress, XmlRef) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                values);
        });
    } catch (const std::exception& e) {
        throw basic::RuntimeError(3022, "Quote " + id + " could not be saved: " + e.what());
    }
}

// The row goes first: when the statement throws, the unit file is still there.
void DeleteQuote(const string& id) {
    WithCustomerDb([&](db::Connection& c) {
        return c.Execute("DELETE FROM SavedUnits WHERE trim(ID) = ?", {id});
    });
    modINI::FileExists(QuoteFilePath(id), true);
}

}  // namespace suite
