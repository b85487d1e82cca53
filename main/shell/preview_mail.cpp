/*
 * Connects the print preview's mail controls to the suite's mail layer. Each call builds a fresh
 * address book from the unit state and hands it over with the preview's controls or the message.
 * SendE_Click runs the whole send: address, return address, files, message, and closes the preview
 * only on success.
 */
#include "main/shell/preview_mail.h"

#include "main/library/price_tables.h"
#include "main/shell/config_menu.h"
#include "main/shell/pdf_word_output.h"
#include "main/shell/print_preview.h"
#include "main/state/outside_settings.h"
#include "main/state/return_email.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "suite/address_book.h"
#include "suite/outside_programs.h"

namespace hubara::modOutlook {

namespace {

// Hubara offers the one orders mailbox first.
suite::AddressBook Book() {
    // Built anew for each call, so a refill after SwitchMail works with the mail setting as it
    // stands then.
    UnitState& u = Unit();
    return {.Offered = modINI::kOrdersMailbox,
            .OfferedIsList = false,
            .SettingsPath = u.SettingsPath,
            .ProgramFolder = u.ProgramFolder,
            .InHouse = u.InHouse,
            .MailOn = u.UseOutlook,
            .Saved = u.EmailRows,
            .Reload = SharedControls::LoadPriceTables};
}

// NOLINTBEGIN(bugprone-suspicious-missing-comma): the long lines are split for width.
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
    // NOLINTEND(bugprone-suspicious-missing-comma)
    std::string body;
    // Each array entry becomes one line ending in CRLF, and an empty entry a blank line. Literals
    // without a comma between them join into a single line.
    for (const char* l : lines) body += std::string(l) + "\r\n";
    return body;
}

}  // namespace

void FillAddressList() {
    // Without a loaded preview there is no list to fill, and the call does nothing.
    if (frmRTF* preview = LoadedPreview())
        suite::FillRecipients(Book(), suite::MailControlsOf(*preview));
}

void RememberAddress(const std::string& address) { suite::RememberAddress(Book(), address); }

int SendMail(const std::string& subject, const std::string& recipient, const std::string& body,
             const std::vector<std::string>& attachments) {
    return suite::SendMail(Book(), {.Subject = subject,
                                    .Recipient = recipient,
                                    .Body = "\r\n" + body,
                                    .Attachments = attachments,
                                    .ReturnEmail = SharedVariables::ReturnEmail(),
                                    .DraftPath = PreviewOutput::CutSheetsPath("Quorvex.eml")});
}

void SendE_Click(frmRTF& preview) {
    UnitState& u = Unit();
    // This copy, named by the allocation number, is written before the address is checked, and its
    // result does not stop the send.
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
    // SaveSubmitFiles has already told the user about a failure, so the preview just stays open.
    if (!PreviewOrders::SaveSubmitFiles(preview)) return;
    const std::string caption = u.ActiveForm ? u.ActiveForm->Caption() : std::string();
    // Caption "A", customer "B" and comments "C" give "A; B; C"; without an active form the
    // subject starts with "; ".
    const std::string subject = caption + "; " + u.CustomerName + "; " + u.Comments;
    // Any result but 1 keeps the preview open for another try. Unload comes last because nothing
    // may use the preview after it.
    if (SendMail(subject, address, Body(),
                 {PreviewOrders::SubmitPdfPath(), PreviewOrders::SubmitXmlPath()}) == 1)
        preview.Unload();
}

void cmdDelete_Click(frmRTF& preview) {
    suite::DeleteAddress(Book(), suite::MailControlsOf(preview));
}

void mnuOutlook_Click(frmRTF& preview) {
    UnitState& u = Unit();
    suite::SwitchMail(u.UseOutlook, preview.mnuOutlook, u.SettingsPath);
    FillAddressList();
}

void mnuReturnAddress_Click(frmRTF&) { SharedVariables::AskReturnEmail(); }

}  // namespace hubara::modOutlook
