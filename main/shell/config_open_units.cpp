// The main menu's commands that reopen earlier work: the quote browser, a
// quote by number (in-house) and the import of a unit data file. All end
// in OpenUnitFile, which lets the file decide what opens.
#include <string>

#include "main/library/xml_helpers.h"
#include "main/shell/config_menu.h"
#include "main/shell/quote_browser.h"
#include "main/state/quote_store.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"
#include "platform/sys/processes.h"
#include "suite/customers.h"

namespace hubara {

using std::string;

string Config::ReadUnitProduct(const string& path) {
    string text;
    if (!sys::ReadWholeFile(path, &text)) throw basic::RuntimeError(75, "Path/File access error");
    string type = basic::InStr(1, text, "<!DOCTYPE", basic::vbTextCompare) > 0
                      ? string()
                      : SharedControls::GetXmlValue(text, "FileType", "");
    if (type.empty()) throw basic::RuntimeError(100, "Invalid XML Format");
    if (type != "Quorvex") return type;
    Unit().QuotePending = true;
    return SharedControls::GetXmlValue(text, "Form", "");
}

namespace {

// The form a quote's row names, for a unit file that does not say.
string FormOfQuoteRow(const string& quoteNumber) {
    if (quoteNumber.empty()) return {};
    string form;
    basic::IgnoringErrors([&] {
        suite::WithCustomerDb([&](db::Connection& c) {
            db::RowSet row =
                c.Query("SELECT Form FROM SavedUnits WHERE ID = ?", {db::Value(quoteNumber)});
            if (!row.Eof()) form = basic::Trim(row.Fields(0).ToString());
            return 0;
        });
    });
    return form;
}

}  // namespace

void Config::OpenUnitFile(const string& path, const string& quoteNumber) {
    try {
        if (!modINI::FileExists(path)) return;
        string product = ReadUnitProduct(path);
        if (product.empty() && Unit().QuotePending) {
            // A unit file of this program that does not name its form.
            product = FormOfQuoteRow(quoteNumber);
            if (!IsConfigurationForm(product)) {
                Unit().QuotePending = false;
                forms::MsgBox("This quote's file " + path +
                                  " lacks Form, which names the configuration form the unit "
                                  "was made in, so it cannot be opened.",
                              forms::vbExclamation, "Quorvex Data");
                return;
            }
            forms::MsgBox("This quote's file " + path +
                              " lacks Form, which names the configuration form the unit was made "
                              "in. It is opened in " +
                              product + ", the form its quote row names.",
                          forms::vbExclamation, "Quorvex Data");
        }
        SharedVariables::ResetUnit();
        Unit().PendingImportPath = path;
        // A form's load works on this quote (and deletes it when the
        // browser was told not to keep it), so the number must be there
        // before the form opens. A heavy-glass program is handed the number
        // of a quote in the store, so that its changes are saved under it;
        // an archived one it gets as a file.
        const bool stored = !quoteNumber.empty() && path == UnitDBase::QuoteFilePath(quoteNumber);
        if (IsConfigurationForm(product) || stored) Unit().QuoteNumber = quoteNumber;
        DetermineProduct(product);
        if (!ProductIsLocal) Unit().QuoteNumber.clear();
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

void Config::Quotes_Click() {
    SharedVariables::ResetUnit();
    UnitDBase::BrowseQuotes();
    const string kept = Unit().QuoteNumber;
    if (kept.empty()) return;
    try {
        if (const string file = UnitDBase::QuoteFilePath(kept); modINI::FileExists(file))
            OpenUnitFile(file, kept);
        else if (const string archived = UnitDBase::ArchivedQuoteFilePath(kept);
                 modINI::FileExists(archived))
            OpenUnitFile(archived, kept);
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

void Config::cmdLoadQuote_Click() {
    const string answer = forms::InputBox("Enter quote number", "Load Quote");
    if (answer.empty()) return;
    // Only the browser's answer deletes a quote after loading it.
    Unit().DeleteAfterLoad = false;
    try {
        if (const string file = UnitDBase::QuoteFilePath(answer); modINI::FileExists(file)) {
            OpenUnitFile(file, answer);
        } else if (const string archived = UnitDBase::ArchivedQuoteFilePath(answer);
                   modINI::FileExists(archived)) {
            OpenUnitFile(archived);
        } else {
            sys::OpenWithDesktop(
                sys::ResolvePath(string(sys::kCutSheetsFolder) + "/" + answer + ".pdf"));
        }
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

void Config::mnuImport_Click() {
    const string path = basic::Trim(
        SharedVariables::AskOpenFileName("Open Quorvex Data", "Quorvex Files|*.xml", "*.xml"));
    if (path.empty()) return;
    OpenUnitFile(path);
}

}  // namespace hubara
