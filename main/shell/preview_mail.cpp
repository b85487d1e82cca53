#include "main/shell/preview_mail.h"

#include <exception>

#include "main/library/price_tables.h"
#include "main/shell/config_menu.h"
#include "main/shell/pdf_word_output.h"
#include "main/shell/print_preview.h"
#include "main/state/outside_settings.h"
#include "main/state/return_email.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "suite/outside_programs.h"

namespace hubara::modOutlook {

namespace {

std::string Setting(const modINI::Setting& s) {
    return basic::Trim(modINI::Read(s, Unit().SettingsPath));
}

void ShowError(const std::exception& e) { forms::MsgBox(e.what(), forms::vbOKOnly); }

// Runs one statement on the customer database, then reloads the tables so
// the address list holds the change.
void ChangeAddressTable(const std::string& sql, const std::string& address) {
    UnitState& u = Unit();
    UnitDBase::OpenCustomerDb(u, UnitDBase::DatabasePassword(u.ProgramFolder), u.ProgramFolder);
    try {
        u.CustomerConnection.Execute(sql, {db::Value(address)});
    } catch (...) {
        UnitDBase::CloseCustomerDb(u);
        throw;
    }
    UnitDBase::CloseCustomerDb(u);
    SharedControls::LoadPriceTables();
}

bool IsSavedAddress(const std::string& address) {
    const db::Grid& rows = Unit().EmailRows;
    for (long r = 0; r < rows.RecordCount(); ++r)
        if (basic::UCase(rows(0, r).ToString()) == basic::UCase(address)) return true;
    return false;
}

bool IsOwnMailbox(const std::string& address) {
    const std::string head = address.substr(0, 4);
    for (const std::string& prefix : basic::Split(Setting(modINI::kOwnMailboxPrefixes), ","))
        if (!basic::Trim(prefix).empty() && basic::Trim(prefix) == head) return true;
    return false;
}

std::string Body() {
    const char* lines[] = {
        "",
        "Quorvex E-mail Express",
        "",
        "You can now import this into Quorvex.",
        "Save the QuorvexData attachment somewhere on your pc (MyDocuments is always good. "
        "Rename it if you like).",
        "Open Quorvex. From the main menu, Click File - Import and navigate to the QuorvexData "
        "file just saved.",
        "All the options will be imported and ready to modify, print or save",
        "",
        "",
        "",
    };
    std::string body;
    for (const char* l : lines) body += std::string(l) + "\r\n";
    return body;
}

}  // namespace

void FillAddressList() {
    frmRTF* preview = LoadedPreview();
    if (!preview) return;
    try {
        const UnitState& u = Unit();
        for (forms::Control* c : std::initializer_list<forms::Control*>{
                 &preview->SendE, &preview->cmbAddress, &preview->cmdDelete})
            c->SetVisible(u.UseOutlook);
        if (!u.UseOutlook) return;
        forms::ComboBox& list = preview->cmbAddress;
        list.Clear();
        if (const std::string orders = Setting(modINI::kOrdersMailbox); !orders.empty())
            list.AddItem(orders);
        for (long r = 0; r < u.EmailRows.RecordCount(); ++r)
            list.AddItem(u.EmailRows(0, r).ToString());
        if (!u.InHouse) list.SetText(modINI::Read(modINI::kSentToLast, u.SettingsPath));
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void RememberAddress(const std::string& address) {
    try {
        if (IsSavedAddress(address) || IsOwnMailbox(address)) return;
        if (forms::MsgBox("Do you want to save this E-Mail address?", forms::vbYesNo, "Save ?") !=
            forms::vbYes)
            return;
        ChangeAddressTable("INSERT INTO [E-Mail] ([email addresses]) VALUES (?)", address);
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

int SendMail(const std::string& subject, const std::string& recipient, const std::string& body,
             const std::vector<std::string>& attachments) {
    UnitState& u = Unit();
    try {
        suite::SendCutSheetMail({.Subject = subject,
                                 .Recipient = recipient,
                                 .Body = body,
                                 .Attachments = attachments,
                                 .ReturnEmail = SharedVariables::ReturnEmail(),
                                 .DraftPath = PreviewOutput::CutSheetsPath("Quorvex.eml")},
                                u.SettingsPath);
    } catch (const std::exception& e) {
        forms::MsgBox(e.what(), forms::vbCritical, "E-Mail");
        return 0;
    }
    if (!u.InHouse) modINI::Write(modINI::kSentToLast, recipient, u.SettingsPath);
    return 1;
}

void SendE_Click(frmRTF& preview) {
    UnitState& u = Unit();
    if (u.AllocationNumber != 0) preview.SavePdf(basic::Str(u.AllocationNumber));
    const std::string address = basic::Trim(preview.cmbAddress.Text());
    if (address.empty()) {
        forms::MsgBox("Select/Enter e-mail address", forms::vbOKOnly);
        preview.cmbAddress.SetFocus();
        return;
    }
    RememberAddress(address);
    u.QuoteNumber.clear();
    if (!SharedVariables::RequireReturnEmail()) return;
    if (!PreviewOrders::SaveSubmitFiles(preview)) return;
    const std::string caption = u.ActiveForm ? u.ActiveForm->Caption() : std::string();
    const std::string subject = caption + "; " + u.CustomerName + "; " + u.Comments;
    if (SendMail(subject, address, Body(),
                 {PreviewOrders::SubmitPdfPath(), PreviewOrders::SubmitXmlPath()}) == 1)
        preview.Unload();
}

void cmdDelete_Click(frmRTF& preview) {
    const std::string address = basic::Trim(preview.cmbAddress.Text());
    if (const std::string kept = Setting(modINI::kMaintainerMailbox);
        !kept.empty() && address == kept) {
        forms::MsgBox("Not allowed to delete this address", forms::vbOKOnly);
        return;
    }
    try {
        ChangeAddressTable("DELETE FROM [E-Mail] WHERE [email addresses] = ?", address);
    } catch (const std::exception& e) {
        ShowError(e);
    }
    FillAddressList();
}

void mnuOutlook_Click(frmRTF& preview) {
    UnitState& u = Unit();
    u.UseOutlook = !u.UseOutlook;
    preview.mnuOutlook.SetChecked(u.UseOutlook);
    if (!modINI::WriteSetting("GENERAL", modINI::kOutlook.key, forms::BoolText(u.UseOutlook),
                              u.SettingsPath)) {
        forms::MsgBox("Microsoft Office Outlook is not installed or configured", forms::vbOKOnly);
        u.UseOutlook = false;
        preview.mnuOutlook.SetChecked(false);
    }
    FillAddressList();
}

void mnuReturnAddress_Click(frmRTF&) { SharedVariables::AskReturnEmail(); }

}  // namespace hubara::modOutlook
