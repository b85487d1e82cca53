// The quote store: see quote_store.h.
#include "main/state/quote_store.h"

#include <optional>

#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/sys/paths.h"
#include "platform/sys/program_folder.h"

namespace hubara::UnitDBase {

using std::string;

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c < ' ' || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

namespace {

string QuoteFileIn(const char* folder, const string& name) {
    if (!IsPlainFileName(name)) throw basic::RuntimeError(52, "Bad file name: " + name);
    return sys::ResolvePath(string(folder) + "/" + name + ".xml");
}

// Runs `work` on a customer connection opened for it, closed again after.
template <class Work>
auto WithCustomerDb(Work&& work) {
    UnitState& u = Unit();
    struct Closer {
        UnitState& u;
        ~Closer() { CloseCustomerDb(u); }
    } closer{u};
    OpenCustomerDb(u, DatabasePassword());
    return work(u.CustomerConnection);
}

bool QuoteInUse(db::Connection& c, long number) {
    const string id = basic::Str(number);
    if (sys::IsRegularFile(QuoteFilePath(id))) return true;
    db::RowSet rows = c.Query("SELECT ID FROM SavedUnits WHERE trim(ID) = ?", {id});
    return !rows.Eof();
}

long NextAfter(long n) { return n >= kLastQuoteNumber ? kFirstQuoteNumber : n + 1; }

long CounterValue(const string& stored) {
    const string text = stored == "NEW" ? FirstQuoteId() : stored;
    if (!basic::IsNumeric(text))
        throw basic::RuntimeError(
            13, "Settings key QuoteID holds \"" + text + "\", which is not a quote number");
    long n = basic::CLng(text);
    // A counter outside the five-digit range starts over rather than
    // writing a number the table cannot hold.
    if (n < kFirstQuoteNumber || n > kLastQuoteNumber) n = kFirstQuoteNumber;
    return n;
}

// Cuts a text to its column's width.
string Cut(const string& text, long width) { return basic::Left(text, width); }
string NoApostrophes(const string& text) { return basic::Replace(text, "'", ""); }

}  // namespace

string QuoteFilePath(const string& name) { return QuoteFileIn(sys::kQuotesFolder, name); }
string ArchivedQuoteFilePath(const string& name) {
    return QuoteFileIn(sys::kQuotesArchiveFolder, name);
}

string FirstQuoteId() {
    return WithCustomerDb([](db::Connection& c) {
        db::RowSet rows = c.Query("SELECT ID FROM IDcontrol");
        if (rows.Eof()) throw basic::RuntimeError(3021, "Table IDcontrol holds no quote number");
        return basic::Trim(rows.Fields(0).ToString());
    });
}

string NextQuoteId() {
    std::optional<long> drawn;
    const string file = modINI::SettingsPathFor(sys::ProgramFolder());
    const bool written = modINI::UpdateIni(
        modINI::kQuoteID.section, modINI::kQuoteID.key, modINI::kQuoteID.defaultValue, file,
        [&](const string& stored) -> std::optional<string> {
            long n = CounterValue(stored);
            WithCustomerDb([&](db::Connection& c) {
                for (long tries = 0; QuoteInUse(c, n); ++tries) {
                    if (tries > kLastQuoteNumber - kFirstQuoteNumber)
                        throw basic::RuntimeError(67, "Every quote number is in use");
                    n = NextAfter(n);
                }
                return 0;
            });
            drawn = n;
            return basic::Str(NextAfter(n));
        });
    if (!written || !drawn)
        throw basic::RuntimeError(67, "The quote counter in " + file + " cannot be written");
    return basic::Str(*drawn);
}

string SaveQuote(const string& id, const std::function<bool(const string& id)>& writeUnitFile) {
    const string n = NextQuoteId();
    const string q = id.empty() ? n : id;
    if (id.empty()) Unit().ContactName = forms::InputBox("Enter Contact Name", "Contact Name");
    if (!writeUnitFile(q)) return {};
    try {
        InsertQuoteRow(q);
    } catch (const basic::RuntimeError&) {
        modINI::FileExists(QuoteFilePath(q), true);
        throw;
    }
    return q;
}

void InsertQuoteRow(const string& id) {
    UnitState& u = Unit();
    const forms::Form* form = u.ActiveForm;
    const db::Params values{
        id,
        form ? form->Name() : string(),
        Cut(NoApostrophes(u.UserName), 10),
        Cut(NoApostrophes(u.ContactName), 10),
        Cut(u.CustomerNumber, 7),
        Cut(form ? form->Caption() : string(), 80),
        Cut(NoApostrophes(u.CustomerName), 30),
        Cut(u.FactorCode, 15),
        Cut(u.City, 25),
        Cut(u.State, 2),
        Cut(u.BuildDate, 10),
        basic::FormatDate(basic::Today(), "mm/dd/yyyy"),
        Cut(u.PartNumber, 10),
        Cut(u.OrderNumber, 10),
        Cut(u.ShipVia, 10),
        Cut(u.Comments, 50),
        id + ".xml",
    };
    try {
        WithCustomerDb([&](db::Connection& c) {
            return c.Execute(
                "INSERT INTO SavedUnits (ID, Form, [User], Contact, Customer, FormDesc, "
                "CustomerN, Factor, City, State, Due, Entered, Part, [Order], Ship, StrComment, "
                "XmlRef) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                values);
        });
    } catch (const std::exception& e) {
        throw basic::RuntimeError(3022, "Quote " + id + " could not be saved: " + e.what());
    }
    u.QuoteNumber = id;
}

void DeleteQuote(const string& id) {
    WithCustomerDb([&](db::Connection& c) {
        return c.Execute("DELETE FROM SavedUnits WHERE trim(ID) = ?", {id});
    });
    modINI::FileExists(QuoteFilePath(id), true);
}

}  // namespace hubara::UnitDBase
