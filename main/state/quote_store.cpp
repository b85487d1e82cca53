/*
 * Saves the current unit as a quote by pairing its data file with a SavedUnits row. SaveQuote
 * settles the number and hands InsertQuoteRow to the shared routine as the step that follows the
 * file. InsertQuoteRow takes everything but the number from Unit(), so the order header must be
 * filled before a save.
 */
#include "main/state/quote_store.h"

#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "suite/output_path.h"

namespace hubara::UnitDBase {

using std::string;

string SaveQuote(const string& id, const std::function<bool(const string& id)>& writeUnitFile) {
    const string n = NextQuoteId();
    string q = id.empty() ? n : id;
    if (id.empty()) Unit().ContactName = forms::InputBox("Enter Contact Name", "Contact Name");
    if (!suite::SaveQuoteFileFirst(q, writeUnitFile, InsertQuoteRow)) return {};
    return q;
}

void InsertQuoteRow(const string& id) {
    UnitState& u = Unit();
    const forms::Form* form = u.ActiveForm;
    suite::QuoteRow row;
    row.Form = form ? form->Name() : string();
    row.FormDesc = form ? form->Caption() : string();
    row.User = u.UserName;
    row.Contact = u.ContactName;
    row.CustomerNumber = u.CustomerNumber;
    row.CustomerName = u.CustomerName;
    row.FactorCode = u.FactorCode;
    row.City = u.City;
    row.State = u.State;
    row.BuildDate = u.BuildDate;
    row.PartNumber = u.PartNumber;
    row.OrderNumber = u.OrderNumber;
    row.ShipVia = u.ShipVia;
    row.Comments = u.Comments;
    row.XmlRef = id + ".xml";
    suite::InsertQuoteRow(id, row);
    // Comes last on purpose: when the insert above throws, this line is not reached and the
    // earlier QuoteNumber stands.
    u.QuoteNumber = id;
}

}  // namespace hubara::UnitDBase
