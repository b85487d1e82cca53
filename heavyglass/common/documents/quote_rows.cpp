#include "heavyglass/common/documents/quote_rows.h"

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
#include "suite/customers.h"
#include "suite/quote_rows.h"

namespace heavyglass::UnitDBase {

namespace {

using SharedVariables::Unit;
using std::string;

string Cut(const string& text, long width) { return basic::Left(text, width); }
string NoApostrophes(const string& text) { return basic::Replace(text, "'", ""); }

using suite::WithCustomerDb;

}  // namespace

bool IsPlainFileName(std::string_view name) { return suite::IsPlainFileName(name); }

string QuoteFilePath(const string& name) { return suite::QuoteFilePath(name); }

string NewQuoteId() { return suite::NextQuoteId(); }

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
