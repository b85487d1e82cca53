/*
 * Checks the update site for a newer release, fetches and starts the update program, and shows the
 * About dialog. Form_Load settles the folders, the stored options and the installed date; each
 * Form_Activate then fetches the update text, and CompareVersions takes from it the release date,
 * program name, checksum and signature that the download handlers work with. Both handlers go
 * through PrepareDownload first. Errors thrown on the way reach Failed, which ends the program,
 * while an update program that fails a check goes to Refuse, which leaves the dialog open.
 */
#include "main/shell/web_update_form.h"

#include <chrono>
#include <exception>
#include <thread>

#include "main/library/help_web.h"
#include "main/library/price_tables.h"
#include "main/shell/splash.h"
#include "main/state/outside_settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/db/signing_key.h"
#include "platform/db/update_signature.h"
#include "platform/forms/host.h"
#include "platform/print/printer.h"
#include "platform/sys/checksum.h"
#include "platform/sys/download.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"
#include "platform/sys/processes.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/sealed_program.h"

namespace hubara {

namespace {

constexpr const char* kCrLf = "\r\n";
// The downloaded update text, in the update folder.
constexpr const char* kUpdateTextName = "update.txt";

const std::string& UnitSettingsFile() { return Unit().SettingsPath; }

// The first item of a file: up to the first comma or line end.
std::string FirstItem(const std::string& path) {
    std::string text;
    if (!sys::ReadWholeFile(path, &text)) throw basic::RuntimeError(53, "File not found: " + path);
    // With neither a comma nor a line end, find_first_of gives npos and the whole text is
    // returned; "05/01/24,abc" gives "05/01/24", and an empty file gives an empty string.
    return text.substr(0, text.find_first_of(",\r\n"));
}

bool IsLoopbackHost(const std::string& host) {
    const std::string name =
        host.substr(0, host.rfind(':') == std::string::npos ? host.size() : host.rfind(':'));
    return name == "localhost" || name.rfind("127.", 0) == 0;
}

// An update program name must name a file of the updates folder, nothing more.
bool IsPlainFileName(const std::string& name) {
    // "setup.exe" passes; "../setup.exe" and "sub\setup.exe" fail on the separator, since either
    // kind of slash could lead out of the update folder.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

std::string frmUpdate::SiteAddress() {
    const std::string host = SharedControls::SiteHost(SharedControls::kUpdateSite);
    return (IsLoopbackHost(host) ? "http://" : "https://") + host;
}

frmUpdate::frmUpdate() : Form("frmUpdate", "Quorvex Checkup") {
    txtMain.SetMultiLine(true);
    txtMain.SetText(std::string("Checking for available updates.") + kCrLf);
    // Both buttons stay off until Form_Activate has read an update text, because before that there
    // is no program name, checksum or signature to work with.
    download.SetEnabled(false);
    Download1.SetEnabled(false);
    Label1.SetCaption(SharedControls::SiteHost(SharedControls::kOrderSite));
    // The choice is stored before the check is run again. The rerun ticks the box itself, so
    // unticking it does not last: the box comes back ticked and the nested click stores that
    // value.
    ckssl.Click = [this] {
        modINI::Store(modINI::kUseSSL, basic::Str(ckssl.Value()), UnitSettingsFile());
        Form_Activate();
    };
    ckftp.Click = [this] {
        modINI::Store(modINI::kUseFtp, basic::Str(ckftp.Value()), UnitSettingsFile());
        ShowDownloadButton();
    };
    download.Click = [this] { download_Click(); };
    Download1.Click = [this] { Download1_Click(); };
    cmdCancel.Click = [] { forms::host().End(); };
    mnuPrint.Click = [this] { mnuPrint_Click(); };
    Label1.Click = [this] {
        // A page that cannot be opened must not keep the dialog from unloading and the program
        // from ending.
        basic::IgnoringErrors([] {
            SharedControls::OpenAddress(
                SharedControls::OrderPageAddress(SharedControls::kOrderPageLinkPath));
        });
        Unload();
        forms::host().End();
    };
}

void frmUpdate::Form_Load() {
    // The folders first: ticking "Use SSL" below reruns the activation,
    // which downloads into the update folder.
    folder_ = Unit().ProgramFolder;
    if (!folder_.empty()) updateFolder_ = sys::ResolveUnder(folder_, "Update");
    // An error at one step skips the steps after it. A missing date file therefore leaves
    // installed_ as it was, empty on a first load, and the dialog still opens.
    basic::IgnoringErrors([&] {
        ckftp.SetValue(basic::CInt(basic::Val(modINI::Read(modINI::kUseFtp, UnitSettingsFile()))));
        ckssl.SetValue(basic::CInt(basic::Val(modINI::Read(modINI::kUseSSL, UnitSettingsFile()))));
        ShowDownloadButton();
        installed_ = FirstItem(sys::ResolveUnder(folder_, kInstalledDateFile));
    });
    lblNote.SetCaption(
        std::string("If this feature fails to work as expected, Uncheck the 'use FTP' option at "
                    "the lower left ") +
        kCrLf +
        "OR Click the blue link below and apply the update manually from the Dealer Login.");
}

void frmUpdate::Form_Activate() {
    if (activating_) return;  // ticking "Use SSL" below reruns it
    activating_ = true;
    // Setting the value runs the Click handler, which calls this method again; activating_ makes
    // that inner call return at once, so the box cannot set off endless activations.
    ckssl.SetValue(forms::vbChecked);
    activating_ = false;
    // CompareVersions appends the two dates to the caption, so it is set back here; otherwise each
    // activation would add them once more.
    SetCaption("Quorvex checkup ");
    std::string local;
    try {
        local = sys::FileToWrite(updateFolder_, kUpdateTextName);
    } catch (const std::exception& e) {
        forms::MsgBox(e.what(), forms::vbExclamation, "Update");
        SetDownloadsEnabled(false);
        return;
    }
    // The text of an earlier check goes first, so that CompareVersions does not read its [WebExe]
    // values from an old file.
    SharedControls::DeleteFile(local);
    forms::host().SetMousePointer(forms::vbHourglass);
    forms::host().DoEvents();
    const sys::DownloadLimits limits{std::chrono::seconds(20), 1024 * 1024};
    std::string why;
    const bool fetched =
        sys::DownloadFile(SiteAddress() + SharedControls::kUpdateTextPath, local, limits, &why);
    forms::host().SetMousePointer(forms::vbDefault);
    if (!fetched || !sys::ReadWholeFile(local, &updateText_)) {
        txtMain.SetText(std::string("Update information can not be downloaded.") + kCrLf + kCrLf +
                        "An anti-virus programs may be preventing this action. " +
                        "Temporarily disable your AV program and try again. " + kCrLf +
                        "If this is a shared network installation other users may be " +
                        "using the program. Have them close Quorvex and try again.");
        SetDownloadsEnabled(false);
        return;
    }
    // The comparison comes before the buttons are enabled because it fills remote_, file_, sha256_
    // and signature_, which the click handlers use. The buttons come on even when no newer release
    // was found.
    CompareVersions();
    SetDownloadsEnabled(true);
}

// One of the two buttons shows at a time. With FTP ticked it is Download1, which fetches, checks
// and starts the program from here; otherwise it is download, which hands the program's address to
// OpenAddress.
void frmUpdate::ShowDownloadButton() {
    Download1.SetVisible(ckftp.Value() == forms::vbChecked);
    download.SetVisible(ckftp.Value() != forms::vbChecked);
}

void frmUpdate::SetDownloadsEnabled(bool on) {
    download.SetEnabled(on);
    Download1.SetEnabled(on);
}

void frmUpdate::CompareVersions() {
    basic::IgnoringErrors([&] {
        const std::string local = sys::FileToWrite(updateFolder_, kUpdateTextName);
        // The update text must begin with its release date in exactly eight characters, such as
        // "05/01/24"; a longer form would be cut short before CDate sees it.
        remote_ = basic::Left(updateText_, 8);
        file_ = modINI::ReadIni(kWebExeSection, "File", "", local);
        sha256_ = modINI::ReadIni(kWebExeSection, kWebExeSha256, "", local);
        signature_ = modINI::ReadIni(kWebExeSection, kWebExeSignature, "", local);
        if (basic::CDate(remote_) > basic::CDate(installed_)) {
            // Shows only what stands before the installed date, which relies on the newest changes
            // coming first and on the date being spelt alike in both places. If "03/01/24" is
            // found at offset 340, the first 340 characters are shown; if it is not found, the
            // whole text is.
            const size_t at = basic::UCase(updateText_).find(basic::UCase(installed_));
            txtMain.SetText(installed_.empty() || at == std::string::npos
                                ? updateText_
                                : updateText_.substr(0, at));
            lblUpdate.SetCaption("Update Available");
        } else {
            txtMain.SetText("Your version is current");
            lblUpdate.SetCaption("NO Update Available");
            download.SetCaption("&Download");
            Download1.SetCaption("&Download");
        }
        SetCaption(Caption() + " - your version: " + installed_ + " - update version: " + remote_);
    });
}

// The buttons go off before the test, so no second click can start another download while DoEvents
// handles waiting input. Close goes off too, and Refuse turns it on again when the dialog stays
// open.
void frmUpdate::RefuseWhileInUse() {
    SetDownloadsEnabled(false);
    cmdCancel.SetEnabled(false);
    if (sys::IsRegularFile(sys::ResolveUnder(folder_, "stock.ldb")))
        throw basic::RuntimeError(500,
                                  "Updates cannot be performed while program is in use. Have all "
                                  "users close Quorvex and try again.");
    forms::host().DoEvents();
}

void frmUpdate::Failed(const std::string& description) {
    forms::MsgBox(description + " Update Failed, Shutting Down.", forms::vbOKOnly, "Update Failed");
    Unload();
    forms::host().End();
}

namespace {

// Steps 1 to 3 of both downloads: the in-use refusal, the install folder
// for the update program, and the note on a folder of its own.
void PrepareDownload(frmUpdate& dialog, const std::string& folder) {
    // The refusal comes first, so a download stopped because the program is in use leaves the
    // stored install folder untouched.
    dialog.RefuseWhileInUse();
    modINI::Write(kInstallDir, folder, UnitSettingsFile());
    std::string standard =
        basic::Trim(modINI::Read(modINI::kDefaultInstallFolder, UnitSettingsFile()));
    if (standard.empty()) standard = sys::ProgramFolder();
    // Compared without regard to case, so "C:\Quorvex" and "c:\quorvex" count as the same place.
    // With no default folder stored, the program's own folder is the standard.
    if (basic::LCase(folder) != basic::LCase(standard)) {
        forms::MsgBox(
            "Program is installed in a Non-Default location" + std::string(kCrLf) + folder,
            forms::vbInformation, "Destination Folder");
        forms::host().ClipboardClear();
        forms::host().ClipboardSetText(folder);
    }
}

}  // namespace

void frmUpdate::mnuPrint_Click() {
    print::Printer& printer = print::CurrentPrinter();
    printer.SetDocumentName("Quorvex change details");
    printer.Print("");
    printer.SetFontSize(16);
    printer.PrintTab(25);
    printer.Print("Quorvex change details");
    printer.SetFontSize(10);
    const std::string details = "\r\n\r\n\r\n" + txtMain.Text() + "\r\n";
    // Run before a line is printed, so the line moves to a new page as a whole. With a page height
    // of 15000, a position of 14900 and a line height of 240, 15140 is too much and a page is
    // begun.
    auto makeRoom = [&printer] {
        if (printer.CurrentY() + printer.TextHeight("A") > printer.ScaleHeight()) printer.NewPage();
    };
    // Line ends are reduced to a single character before splitting, so no stray carriage return is
    // printed. The leading "\r\n\r\n\r\n" becomes three blank lines under the title.
    for (const std::string& line : basic::Split(basic::Replace(details, kCrLf, "\n"), "\n")) {
        makeRoom();
        printer.Print(line);
    }
    printer.SetFontSize(6);
    makeRoom();
    printer.PrintTab(150);
    printer.Print("Programming by Korvane IT Department");
    if (!printer.EndDoc())
        forms::MsgBox("The change details were not printed: " + printer.LastError(),
                      forms::vbExclamation, "Print");
}

void frmUpdate::download_Click() {
    try {
        PrepareDownload(*this, folder_);
        SharedControls::OpenAddress(SiteAddress() + SharedControls::kUpdatesPath + file_);
    } catch (const std::exception& e) {
        Failed(e.what());
    }
    Unload();
    forms::host().End();
}

void frmUpdate::Download1_Click() {
    try {
        PrepareDownload(*this, folder_);
        // Checked before FileToWrite joins the name to the update folder, because the name comes
        // from the downloaded text and decides which file is deleted and written.
        if (!IsPlainFileName(file_))
            throw basic::RuntimeError(5, "The update text names no update program.");
        GetUpdateProgram(sys::FileToWrite(updateFolder_, file_));
    } catch (const std::exception& e) {
        Failed(e.what());
    }
}

// Fetches the program to local, then tests checksum, signature and release date in that order
// before starting it. A failed download, copy or start throws to Download1_Click, which ends the
// program; a failed test calls Refuse and returns.
void frmUpdate::GetUpdateProgram(const std::string& local) {
    SharedControls::DeleteFile(local);
    txtMain.SetText("Getting Update File");
    forms::host().DoEvents();
    const sys::DownloadLimits limits{std::chrono::minutes(10), 1024LL * 1024 * 1024};
    std::string why;
    if (!sys::DownloadFile(SiteAddress() + SharedControls::kUpdatesPath + file_, local, limits,
                           &why))
        throw basic::RuntimeError(5, "The update program could not be downloaded: " + why);
    // Checked and started from one copy that cannot change, so what runs is
    // what was checked.
    std::optional<sys::SealedProgram> program = sys::SealedProgram::Copy(local, &why);
    if (!program) {
        SharedControls::DeleteFile(local);
        throw basic::RuntimeError(5, "The update program could not be read: " + why);
    }
    // The digest is taken from the sealed copy and not from the file at local, which could still
    // change on disk after the test.
    if (!sys::SameSha256(sha256_, program->Sha256())) {
        Refuse(local, " does not match the checksum published with the update");
        return;
    }
    // The signature is checked over the release date, the file name and the digest together. This
    // must come before the date test below, which relies on remote_ being the date that was
    // signed.
    switch (db::CheckUpdateSignature(db::DeliveredCatalogueKey(), remote_, file_, program->Sha256(),
                                     signature_)) {
        case db::UpdateSignature::Holds:
            break;
        case db::UpdateSignature::Missing:
            Refuse(local, " is not signed by the maker");
            return;
        case db::UpdateSignature::Wrong:
            Refuse(local, " carries a signature that is not the maker's");
            return;
    }
    // The signature holds for the release it names: an older one offered
    // again (the Download button stays even with no update) would take the
    // dealer back.
    bool later = installed_.empty();
    // If either date cannot be read, later keeps its starting value: true when no installed date
    // is known, false otherwise. Equal dates do not count as later, so the running release is
    // refused as well.
    basic::IgnoringErrors([&] { later = basic::CDate(remote_) > basic::CDate(installed_); });
    if (!later) {
        Refuse(local, " is of the release of " + remote_ +
                          ", which is not later than the running release of " + installed_);
        return;
    }
    // A result of zero or less means that nothing was started; the throw then skips the unloading
    // below and Failed reports the reason.
    if (program->Start({}) <= 0) throw basic::RuntimeError(5, "Could not start " + local);
    Unload();
    forms::host().End();
}

void frmUpdate::Refuse(const std::string& local, const std::string& why) {
    // A program that is not the one the maker published is never run.
    SharedControls::DeleteFile(local);
    forms::MsgBox("The downloaded update program " + file_ + why +
                      ", so it was not started and was deleted. Please try again later or apply "
                      "the update from the Dealer Login.",
                  forms::vbCritical, "Update Refused");
    // Puts the full update text back in place of "Getting Update File". The download buttons
    // remain off until the form is activated again.
    txtMain.SetText(updateText_);
    cmdCancel.SetEnabled(true);
}

// ---- frmAbout ----------------------------------------------------------------

frmAbout::frmAbout() : Form("frmAbout", "About Quorvex ") {
    cmdOK.Click = [this] { Unload(); };
    mnuChanges.Click = [] {
        basic::IgnoringErrors([] {
            SharedControls::OpenAddress(sys::ResolveUnder(Unit().ProgramFolder, kUpdateTextFile));
        });
    };
    // The caption copied here is the program folder that ShowProgramInfo puts into sb1.
    sb1.DblClick = [this] {
        forms::host().ClipboardClear();
        forms::host().ClipboardSetText(sb1.Caption());
        forms::MsgBox("Install path copied");
    };
}

void frmAbout::Form_Load() {
    lblTitle.SetCaption("Quorvex");
    lblVersion.SetCaption("Version 1.0.0");
    lblDescription.SetCaption("Cut Sheet and Pricing Program");
    ShowProgramInfo();
}

void frmAbout::ShowProgramInfo() {
    const UnitState& u = Unit();
    sb1.SetCaption(u.ProgramFolder);
    std::string info = "Program Info:";
    // Each line is added only after its date has been formatted, so an error leaves info with the
    // lines finished so far. An unreadable installed date also drops the "Must Update By" line,
    // since the rest of the block is skipped.
    basic::IgnoringErrors([&] {
        const std::string installed =
            basic::Left(FirstItem(sys::ResolveUnder(u.ProgramFolder, kInstalledDateFile)), 10);
        info += std::string(kCrLf) + kCrLf +
                "Current Version Date: " + basic::FormatDate(basic::CDate(installed), "mm/dd/yyyy");
        info += std::string(kCrLf) + kCrLf + "Must Update By: " +
                basic::FormatDate(SharedControls::MustUpdateByDate(u.ControlRows), "mm/dd/yyyy");
    });
    Info.SetCaption(info);
}

}  // namespace hubara
