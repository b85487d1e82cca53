#include "heavyglass/common/documents/quote_rows.h"

#include <optional>

#include "heavyglass/common/start.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/db/rowset.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/sys/paths.h"

namespace heavyglass::UnitDBase {

namespace {

using SharedVariables::Unit;
using std::string;

constexpr long kFirst = 10000;
constexpr long kLast = 99999;

string Cut(const string& text, long width) { return basic::Left(text, width); }
string NoApostrophes(const string& text) { return basic::Replace(text, "'", ""); }

// The customer database, opened for one piece of work.
template <class Work>
auto WithCustomerDb(Work&& work) {
    const StartState& s = Start();
    db::Connection c;
    c.Open(sys::ResolvePath("Customer.db"), db::Mode::ReadWrite,
           modINI::ReadIni(modINI::kGeneral, "DbPassword", "vusk", s.SettingsPath));
    return work(c);
}

bool InUse(db::Connection& c, long n) {
    const string id = basic::Str(n);
    if (modINI::FileExists(QuoteFilePath(id))) return true;
    return !c.Query("SELECT ID FROM SavedUnits WHERE trim(ID) = ?", {id}).Eof();
}

long After(long n) { return n >= kLast ? kFirst : n + 1; }

string FirstQuoteId() {
    return WithCustomerDb([](db::Connection& c) {
        db::RowSet rows = c.Query("SELECT ID FROM IDcontrol");
        if (rows.Eof()) throw basic::RuntimeError(3021, "Table IDcontrol holds no quote number");
        return basic::Trim(rows.Fields(0).ToString());
    });
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c < ' ' || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

string QuoteFilePath(const string& name) {
    if (!IsPlainFileName(name)) throw basic::RuntimeError(52, "Bad file name: " + name);
    return sys::ResolvePath(string(sys::kQuotesFolder) + "/" + name + ".xml");
}

string NewQuoteId() {
    std::optional<long> drawn;
    const string file = Start().SettingsPath;
    const bool written = modINI::UpdateIni(
        modINI::kGeneral, modINI::kQuoteID, "NEW", file,
        [&](const string& stored) -> std::optional<string> {
            const string text = stored == "NEW" ? FirstQuoteId() : stored;
            if (!basic::IsNumeric(text))
                throw basic::RuntimeError(
                    13, "Settings key QuoteID holds \"" + text + "\", which is not a quote number");
            long n = basic::CLng(text);
            if (n < kFirst || n > kLast) n = kFirst;
            WithCustomerDb([&](db::Connection& c) {
                for (long tries = 0; InUse(c, n); ++tries, n = After(n))
                    if (tries > kLast - kFirst)
                        throw basic::RuntimeError(67, "Every quote number is in use");
                return 0;
            });
            drawn = n;
            return basic::Str(After(n));
        });
    if (!written || !drawn)
        throw basic::RuntimeError(67, "The quote counter in " + file + " cannot be written");
    return basic::Str(*drawn);
}

string SaveQuote(const string& number) {
    try {
        const string n = number.empty() ? NewQuoteId() : number;
        if (number.empty())
            Unit().Contact = NoApostrophes(forms::InputBox("Enter Contact", "Quote Save"));
        InsertQuoteRow(n);
        return n;
    } catch (const basic::RuntimeError& e) {
        forms::MsgBox(e.Description(), forms::vbOKOnly + forms::vbExclamation, "Quote Save");
        return "";
    }
}

void InsertQuoteRow(const string& number) {
    UnitState& u = Unit();
    const string word = Start().Program ? Start().Program->Section : "";
    const db::Params values{
        number,
        word,
        Cut(Start().UserName, 10),
        Cut(u.customernumb, 7),
        word,
        Cut(NoApostrophes(u.customername), 30),
        Cut(u.ordfactor, 15),
        Cut(u.customercity, 25),
        Cut(u.customerstat, 2),
        u.BuildDate,
        basic::FormatDate(basic::Today(), "mm/dd/yyyy"),
        Cut(SharedVariables::OrderCode(), 10),
        Cut(u.ordnumber, 10),
        Cut(u.ordship, 10),
        Cut(u.Comments, 50),
        "Quotes\\" + number + ".xml",
        // Hubara's quote browser finds the file by this column.
        number + ".xml",
        Cut(u.Contact, 10),
    };
    try {
        WithCustomerDb([&](db::Connection& c) {
            return c.Execute(
                "INSERT INTO SavedUnits (ID, Form, [User], Customer, FormDesc, CustomerN, Factor, "
                "City, State, Due, Entered, Part, [Order], Ship, StrComment, QtAddress, XmlRef, "
                "Contact) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                values);
        });
    } catch (const std::exception& e) {
        throw basic::RuntimeError(3022, "Quote " + number + " could not be saved: " + e.what());
    }
    u.CurrentQuote = number;
}

void UpdateQuoteRow(const string& number) {
    const UnitState& u = Unit();
    const db::Params values{Cut(u.customernumb, 7),
                            Cut(NoApostrophes(u.customername), 30),
                            u.ordfactor,
                            Cut(u.customercity, 25),
                            Cut(u.customerstat, 2),
                            u.BuildDate,
                            Cut(u.ordnumber, 10),
                            Cut(u.ordship, 10),
                            Cut(u.Comments, 50),
                            number};
    try {
        WithCustomerDb([&](db::Connection& c) {
            return c.Execute(
                "UPDATE SavedUnits SET Customer = ?, CustomerN = ?, Factor = ?, City = ?, State = "
                "?, "
                "Due = ?, [Order] = ?, Ship = ?, StrComment = ? WHERE trim(ID) = ?",
                values);
        });
    } catch (const std::exception& e) {
        forms::MsgBox("Quote " + number + " could not be updated: " + e.what(),
                      forms::vbOKOnly + forms::vbExclamation, "Quote Save");
    }
}

void DeleteQuote(const string& number) {
    WithCustomerDb([&](db::Connection& c) {
        return c.Execute("DELETE FROM SavedUnits WHERE trim(ID) = ?", {number});
    });
    modINI::FileExists(QuoteFilePath(number), true);
}

}  // namespace heavyglass::UnitDBase
