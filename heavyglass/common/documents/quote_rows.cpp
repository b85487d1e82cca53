/*
 * Fills quote rows from the one shared unit state and passes them to the quote store or, for
 * updates, straight to the customer database. SaveQuote hands InsertQuoteRow to the store as a
 * callback, and that callback is what puts the saved number into CurrentQuote. SaveQuote and
 * UpdateQuoteRow turn failures into message boxes, while InsertQuoteRow and DeleteQuote have no
 * handler and let exceptions reach their caller.
 */
#include "heavyglass/common/documents/quote_rows.h"

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/forms/host.h"
#include "suite/customers.h"
#include "suite/output_path.h"
#include "suite/quote_rows.h"

namespace heavyglass::UnitDBase {

namespace {

using SharedVariables::Unit;
using std::string;

string Cut(const string& text, long width) { return basic::Left(text, width); }

}  // namespace

string NewQuoteId() { return suite::NextQuoteId(); }

string SaveQuote(const string& number,
                 const std::function<bool(const string& number)>& writeUnitFile) {
    UnitState& u = Unit();
    const string before = u.CurrentQuote;
    try {
        string n = number.empty() ? NewQuoteId() : number;
        // Only a new number asks for the contact; a save under a given number uses the one already
        // in the unit state. Apostrophes are taken out, so O'Neil becomes ONeil.
        if (number.empty())
            u.Contact = basic::Replace(forms::InputBox("Enter Contact", "Quote Save"), "'", "");
        // The file under the new number comes first and touches no other
        // quote's row; the row follows only a file that was written.
        u.CurrentQuote.clear();
        if (suite::SaveQuoteFileFirst(n, writeUnitFile, InsertQuoteRow)) return n;
    } catch (const basic::RuntimeError& e) {
        forms::MsgBox(e.Description(), forms::vbOKOnly + forms::vbExclamation, "Quote Save");
    }
    // Reached after a false result and after a RuntimeError alike, so both undo the clear above.
    u.CurrentQuote = before;
    return "";
}

void InsertQuoteRow(const string& number) {
    UnitState& u = Unit();
    const string word = Start().Program ? Start().Program->Section : "";
    suite::QuoteRow row;
    row.Form = row.FormDesc = word;
    row.User = Start().UserName;
    row.Contact = u.Contact;
    row.CustomerNumber = u.customernumb;
    row.CustomerName = u.customername;
    row.FactorCode = u.ordfactor;
    row.City = u.customercity;
    row.State = u.customerstat;
    row.BuildDate = u.BuildDate;
    row.PartNumber = SharedVariables::OrderCode();
    row.OrderNumber = u.ordnumber;
    row.ShipVia = u.ordship;
    row.Comments = u.Comments;
    row.QtAddress = "Quotes\\" + number + ".xml";
    suite::InsertQuoteRow(number, row);
    // Set only once the insert has returned, so an insert that throws does not change it.
    u.CurrentQuote = number;
}

void UpdateQuoteRow(const string& number) {
    const UnitState& u = Unit();
    // The order must match the question marks of the statement, with the number last for the
    // WHERE. Apostrophes go before the cut, so they use up none of the 30 characters of the name.
    const db::Params values{
        Cut(u.customernumb, 7), Cut(basic::Replace(u.customername, "'", ""), 30),
        Cut(u.ordfactor, 15),   Cut(u.customercity, 25),
        Cut(u.customerstat, 2), Cut(u.BuildDate, 10),
        Cut(u.ordnumber, 10),   Cut(u.ordship, 10),
        Cut(u.Comments, 50),    number};
    try {
        suite::WithCustomerDb([&](db::Connection& c) {
            return c.Execute(
                "UPDATE SavedUnits SET Customer = ?, CustomerN = ?, Factor = ?, City = ?, "
                "State = ?, Due = ?, [Order] = ?, Ship = ?, StrComment = ? WHERE trim(ID) = ?",
                values);
        });
    } catch (const std::exception& e) {
        forms::MsgBox("Quote " + number + " could not be updated: " + e.what(),
                      forms::vbOKOnly + forms::vbExclamation, "Quote Save");
    }
}

void DeleteQuote(const string& number) { suite::DeleteQuote(number); }

}  // namespace heavyglass::UnitDBase
