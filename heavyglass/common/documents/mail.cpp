#include "heavyglass/common/documents/mail.h"

#include <filesystem>

#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/sys/paths.h"
#include "suite/customers.h"
#include "suite/outside_programs.h"

namespace heavyglass::modOutlook {

namespace {

using SharedVariables::Unit;

std::string Setting(const suite::SettingKey& key) {
    return suite::ReadSetting(key, Start().SettingsPath);
}

}  // namespace

bool& UseOutlook() {
    static bool on = false;
    return on;
}

void ReadOutlookOption() {
    UseOutlook() = Start().InHouse || Settings::Switch("GENERAL", "Outlook", "False");
}

void FillRecipients(frmMLine& viewer) {
    try {
        const bool on = UseOutlook();
        for (forms::Control* c : std::initializer_list<forms::Control*>{
                 &viewer.SendE, &viewer.cmbAddress, &viewer.cmdDelete})
            c->SetVisible(on);
        if (!on) return;
        forms::ComboBox& list = viewer.cmbAddress;
        list.Clear();
        for (const std::string& box : basic::Split(Setting(suite::kBranchMailboxes), ","))
            if (!basic::Trim(box).empty()) list.AddItem(basic::Trim(box));
        const db::Grid& rows = Unit().EmailRows;
        for (long r = 0; r < rows.RecordCount(); ++r) list.AddItem(rows(0, r).ToString());
        if (!Start().InHouse) list.SetText(Settings::Text("General", "SentToLast", ""));
    } catch (const std::exception& e) {
        forms::MsgBox(e.what(), forms::vbOKOnly);
    }
}

int SendMail(const std::string& subject, const std::string& recipient, const std::string& body,
             const std::vector<std::string>& attachments) {
    try {
        suite::SendCutSheetMail({.Subject = subject,
                                 .Recipient = recipient,
                                 .Body = body,
                                 .Attachments = attachments,
                                 .ReturnEmail = SharedVariables::ReturnEmail(),
                                 .DraftPath = sys::ResolveUnder(
                                     Start().ProgramFolder,
                                     std::string("cutsheets/") + Start().Program->Word + ".eml")},
                                Start().SettingsPath);
    } catch (const std::exception& e) {
        forms::MsgBox(e.what(), forms::vbCritical, "E-Mail");
        return 0;
    }
    // The message holds the files now; the copies written for it go.
    for (const std::string& file : attachments) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    if (!Start().InHouse)
        modINI::WriteSetting("General", "SentToLast", recipient, Start().SettingsPath);
    return 1;
}

void DeleteAddress(frmMLine& viewer) {
    const std::string address = basic::Trim(viewer.cmbAddress.Text());
    if (const std::string kept = Setting(suite::kMaintainerMailbox);
        !kept.empty() && address == kept) {
        forms::MsgBox("Not allowed to delete this address", forms::vbOKOnly);
        return;
    }
    try {
        const std::string folder = Start().ProgramFolder;
        db::Connection c = suite::OpenCustomerDb(folder, suite::DatabasePassword(folder));
        c.Execute("DELETE FROM [E-Mail] WHERE [email addresses] = ?", {db::Value(address)});
    } catch (const std::exception& e) {
        forms::MsgBox(e.what(), forms::vbOKOnly);
    }
    SharedControls::LoadTables();
    FillRecipients(viewer);
}

void SwitchOutlook(frmMLine& viewer) {
    UseOutlook() = !UseOutlook();
    viewer.mnuOutlook.SetChecked(UseOutlook());
    if (!modINI::WriteSetting("GENERAL", "Outlook", UseOutlook() ? "True" : "False",
                              Start().SettingsPath)) {
        forms::MsgBox("Microsoft Office Outlook is not installed or configured", forms::vbOKOnly);
        UseOutlook() = false;
        viewer.mnuOutlook.SetChecked(false);
    }
    FillRecipients(viewer);
}

}  // namespace heavyglass::modOutlook
