/*
 * Fills the recipient box and carries out the changes, the mail switch and the sending around it,
 * working on the state a program passes in an AddressBook. The saved rows are only read here:
 * saving or deleting an address runs one database statement and then calls Reload, which has to
 * refresh the rows that Saved refers to. Deleting also refills the box, so the reload must come
 * first. Settings are read from the settings file at each use and not kept.
 */
#include "suite/address_book.h"

#include <exception>
#include <initializer_list>

#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "suite/customers.h"
#include "suite/setting_values.h"

namespace suite {

namespace {

void ShowError(const std::exception& e) { forms::MsgBox(e.what(), forms::vbOKOnly); }

std::vector<std::string> Offered(const AddressBook& book) {
    const std::string value = ReadSetting(book.Offered, book.SettingsPath);
    // Without OfferedIsList the value is one address, taken whole even if it contains a comma.
    if (!book.OfferedIsList) return value.empty() ? std::vector<std::string>{} : std::vector{value};
    std::vector<std::string> boxes;
    // Blank entries are dropped and the others trimmed, so "a, ,b" offers a and b.
    for (const std::string& box : basic::Split(value, ","))
        if (!basic::TrimmedView(box).empty()) boxes.push_back(basic::Trim(box));
    return boxes;
}

// One statement on the saved addresses, the address its one parameter; the
// tables are loaded again only when it ran.
void ChangeSaved(const AddressBook& book, const char* sql, const std::string& address) {
    {
        // The inner block destroys the connection before Reload runs, so the reload does not
        // overlap with it.
        db::Connection c = OpenCustomerDb(book.ProgramFolder, DatabasePassword(book.ProgramFolder));
        c.Execute(sql, {db::Value(address)});
    }
    book.Reload();
}

bool IsSaved(const AddressBook& book, const std::string& address) {
    // Compares in upper case on both sides, so a different spelling of case is not offered for
    // saving again.
    for (long r = 0; r < book.Saved.RecordCount(); ++r)
        if (basic::UCase(book.Saved(0, r).ToString()) == basic::UCase(address)) return true;
    return false;
}

bool IsOwnMailbox(const AddressBook& book, const std::string& address) {
    // An address shorter than four characters is taken whole. The comparison respects case.
    const std::string head = address.substr(0, 4);
    for (const std::string& prefix :
         basic::Split(ReadSetting(kOwnMailboxPrefixes, book.SettingsPath), ","))
        if (!basic::TrimmedView(prefix).empty() && basic::TrimmedView(prefix) == head) return true;
    return false;
}

}  // namespace

void FillRecipients(const AddressBook& book, const MailControls& controls) {
    try {
        // Visibility is set before the early return, so turning mail off hides the controls while
        // the list keeps its contents.
        for (forms::Control* c : std::initializer_list<forms::Control*>{
                 &controls.Send, &controls.Address, &controls.Delete})
            c->SetVisible(book.MailOn);
        if (!book.MailOn) return;
        forms::ComboBox& list = controls.Address;
        list.Clear();
        for (const std::string& box : Offered(book)) list.AddItem(box);
        for (long r = 0; r < book.Saved.RecordCount(); ++r)
            list.AddItem(book.Saved(0, r).ToString());
        if (!book.InHouse)
            list.SetText(modINI::ReadIni(kSentToLast.section, kSentToLast.key,
                                         kSentToLast.defaultValue, book.SettingsPath));
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void RememberAddress(const AddressBook& book, const std::string& address) {
    try {
        // Both checks come before the question, so the user is asked only about an address that is
        // new.
        if (IsSaved(book, address) || IsOwnMailbox(book, address)) return;
        if (forms::MsgBox("Do you want to save this E-Mail address?", forms::vbYesNo, "Save ?") !=
            forms::vbYes)
            return;
        ChangeSaved(book, "INSERT INTO [E-Mail] ([email addresses]) VALUES (?)", address);
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void DeleteAddress(const AddressBook& book, const MailControls& controls) {
    const std::string address = basic::Trim(controls.Address.Text());
    // An empty setting protects no address.
    if (const std::string kept = ReadSetting(kMaintainerMailbox, book.SettingsPath);
        !kept.empty() && address == kept) {
        forms::MsgBox("Not allowed to delete this address", forms::vbOKOnly);
        return;
    }
    try {
        ChangeSaved(book, "DELETE FROM [E-Mail] WHERE [email addresses] = ?", address);
    } catch (const std::exception& e) {
        ShowError(e);
    }
    // Runs after a failed delete too, once the error has been told.
    FillRecipients(book, controls);
}

void SwitchMail(bool& mailOn, forms::Menu& tick, const std::string& settingsPath) {
    mailOn = !mailOn;
    tick.SetChecked(mailOn);
    if (!TellUnlessStored(
            modINI::WriteSetting("GENERAL", "Outlook", forms::BoolText(mailOn), settingsPath),
            "GENERAL", "Outlook", settingsPath)) {
        // After a failed write mail ends up off whichever way it was being switched, and the flag
        // and the menu tick agree.
        modINI::WriteSetting("GENERAL", "Outlook", "False", settingsPath);
        mailOn = false;
        tick.SetChecked(false);
    }
}

int SendMail(const AddressBook& book, const CutSheetMail& message) {
    try {
        SendCutSheetMail(message, book.SettingsPath);
    } catch (const std::exception& e) {
        forms::MsgBox(e.what(), forms::vbCritical, "E-Mail");
        return 0;
    }
    // Reached only once sending raised no error, so a failed message does not change the last
    // recipient. If storing it fails the result is still 1, because the message has gone.
    if (!book.InHouse)
        TellUnlessStored(modINI::WriteSetting(kSentToLast.section, kSentToLast.key,
                                              message.Recipient, book.SettingsPath),
                         kSentToLast.section, kSentToLast.key, book.SettingsPath);
    return 1;
}

}  // namespace suite
