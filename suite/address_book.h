// The e-mail address book of the cut-sheet previews (Hubara) and viewers
// (the heavy-glass programs): the recipient list (the maker's mailboxes,
// then the addresses saved in the customer database's [E-Mail] table),
// remembering a new address, deleting a saved one (never the maintainer's
// mailbox), the dealer's last recipient, the mail switch and the send. A
// program states what it differs in, and its state of the moment, in an
// AddressBook.
#pragma once

#include <functional>
#include <string>

#include "platform/db/grid.h"
#include "platform/forms/controls.h"
#include "suite/outside_programs.h"

namespace suite {

struct AddressBook {
    // The maker's mailboxes offered before the saved addresses: one address,
    // or, with OfferedIsList, a comma-separated list.
    SettingKey Offered;
    bool OfferedIsList;
    std::string SettingsPath;
    // Where the customer database is.
    std::string ProgramFolder;
    bool InHouse;
    // Mail on or off for the run.
    bool& MailOn;
    // The [E-Mail] rows the program loaded at its start.
    const db::Grid& Saved;
    // Loads the program's tables again, the [E-Mail] rows with them.
    std::function<void()> Reload;
};

// The recipient controls of a preview or viewer.
struct MailControls {
    forms::ComboBox& Address;
    forms::Control& Send;
    forms::Control& Delete;
};
template <class Form>
MailControls MailControlsOf(Form& f) {
    return {f.cmbAddress, f.SendE, f.cmdDelete};
}

// With mail on: the offered mailboxes, then the saved addresses, and a
// dealer's box starts with the last recipient; the three controls are shown
// only while mail is on. An error is told.
void FillRecipients(const AddressBook& book, const MailControls& controls);
// Offers to save an address that is neither saved (in any case) nor begins
// with one of the maker's own prefixes (OwnMailboxPrefixes); an error is
// told.
void RememberAddress(const AddressBook& book, const std::string& address);
// Deletes the chosen address from the saved ones, unless it is the
// maintainer's mailbox, and fills the list again.
void DeleteAddress(const AddressBook& book, const MailControls& controls);
// Turns mail on or off, in the settings and the menu's tick; when the
// setting cannot be written that is told and mail is off.
void SwitchMail(bool& mailOn, forms::Menu& tick, const std::string& settingsPath);
// SendCutSheetMail: 1 when the message left (a dealer's recipient becomes
// the last), else 0 after telling why.
int SendMail(const AddressBook& book, const CutSheetMail& message);

}  // namespace suite
