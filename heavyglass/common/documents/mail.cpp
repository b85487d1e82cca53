/*
 * Connects the heavy-glass viewer to the suite's shared mail layer. The recipient list, deleting
 * and sending go through Book(), which describes the mailboxes anew on each call from the start
 * state, the mail flag and the unit's saved rows. The flag is one value for the whole run and
 * starts off, until the option is read or mail is switched.
 */
#include "heavyglass/common/documents/mail.h"

#include <filesystem>

#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/sys/paths.h"
#include "suite/address_book.h"
#include "suite/outside_programs.h"

namespace heavyglass::modOutlook {

namespace {

using SharedVariables::Unit;

// The heavy-glass viewers offer the branch mailboxes first.
suite::AddressBook Book() {
    const StartState& s = Start();
    return {.Offered = suite::kBranchMailboxes,
            .OfferedIsList = true,
            .SettingsPath = s.SettingsPath,
            .ProgramFolder = s.ProgramFolder,
            .InHouse = s.InHouse,
            .MailOn = UseOutlook(),
            .Saved = Unit().EmailRows,
            .Reload = SharedControls::LoadTables};
}

}  // namespace

bool& UseOutlook() {
    static bool on = false;
    return on;
}

void ReadOutlookOption() {
    // The in-house test comes first, so for those users the setting is not even read here.
    UseOutlook() = Start().InHouse || Settings::Switch("GENERAL", "Outlook", "False");
}

void FillRecipients(frmMLine& viewer) {
    suite::FillRecipients(Book(), suite::MailControlsOf(viewer));
}

int SendMail(const std::string& subject, const std::string& recipient, const std::string& body,
             const std::vector<std::string>& attachments) {
    const std::string draft = sys::ResolveUnder(
        Start().ProgramFolder, std::string("cutsheets/") + Start().Program->Word + ".eml");
    // Any result but 1 leaves before the clean-up, so the attachments stay on disk.
    if (suite::SendMail(Book(), {.Subject = subject,
                                 .Recipient = recipient,
                                 .Body = body + "\r\n",
                                 .Attachments = attachments,
                                 .ReturnEmail = SharedVariables::ReturnEmail(),
                                 .DraftPath = draft}) != 1)
        return 0;
    // The message holds the files now; the copies written for it go.
    for (const std::string& file : attachments) {
        // With an error code, remove does not throw, so a file already gone does not turn a sent
        // message into a failure.
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    return 1;
}

void DeleteAddress(frmMLine& viewer) {
    suite::DeleteAddress(Book(), suite::MailControlsOf(viewer));
}

void SwitchOutlook(frmMLine& viewer) {
    suite::SwitchMail(UseOutlook(), viewer.mnuOutlook, Start().SettingsPath);
    // Filled after the switch, because Book() reads the flag at the moment it is called.
    FillRecipients(viewer);
}

}  // namespace heavyglass::modOutlook
