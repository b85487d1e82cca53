#include "main/shell/splash.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "main/library/help_web.h"
#include "main/library/price_display.h"
#include "main/library/price_tables.h"
#include "main/library/web_update.h"
#include "main/shell/config_pictures.h"
#include "main/shell/print_preview.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "platform/sys/download.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/single_instance.h"
#include "suite/output_path.h"

namespace hubara {

namespace {

constexpr const char* kProgramName = "hubara";

std::unique_ptr<sys::SingleInstance>& RunningCopy() {
    static std::unique_ptr<sys::SingleInstance> lock;
    return lock;
}

// False when another copy of Hubara holds this installation. The copy that
// holds it comes to the front when a later start knocks.
bool TakeRunningCopy() {
    auto& lock = RunningCopy();
    if (!lock || !lock->Held()) {
        lock = std::make_unique<sys::SingleInstance>(kProgramName, Unit().ProgramFolder);
        if (!lock->Acquire()) return false;
    }
    lock->OnKnock([] { forms::host().BringToFront(); });
    forms::host().WatchDescriptor(lock->KnockDescriptor(), [] {
        if (auto& held = RunningCopy()) held->ProcessKnocks();
    });
    return true;
}

std::string Describe(const std::exception& e) { return e.what(); }

// The table loader's way out: the message, the help page, the end.
void DatabaseNotAvailable(const std::string& what) {
    forms::MsgBox("Database not available for " + what, forms::vbCritical, "Error");
    basic::IgnoringErrors([&] { SharedControls::ShowHelp(); });
    forms::host().End();
}

// Why a stock database that is there cannot be opened, when the reason is
// one the dealer can mend: a catalogue that is not as delivered, the journal
// of a change cut short beside it, or its path (SQLite takes paths of at
// most 512 characters).
std::string StockDatabaseProblem(const std::string& programFolder, const std::exception& error) {
    std::string name = UnitDBase::kStockDbFile;
    const std::string path = sys::ResolveUnder(programFolder, UnitDBase::kStockDbFile);
    // The catalogue is read without its journal: a change cut short shows as
    // a file that is not as delivered, and the journal tells why.
    if (std::string advice = db::UnfinishedChangeAdvice(path); !advice.empty())
        return name + ": " + advice;
    const auto* raised = dynamic_cast<const basic::RuntimeError*>(&error);
    if (raised && raised->Number() == UnitDBase::kErrCatalogueNotAsDelivered)
        return name + ": " + raised->Description();
    constexpr size_t kLongestPath = 512;
    if (path.size() <= kLongestPath || !sys::IsRegularFile(path)) return name;
    return name + ": its path " + path + " has " + std::to_string(path.size()) +
           " characters, more than the " + std::to_string(kLongestPath) +
           " the database accepts; install the program in a folder with a shorter path";
}

// The verdict of the catalogue check a start left to a worker, told as the
// start tells a catalogue that is not as delivered.
void SettleStartCheck() {
    UnitState& u = Unit();
    if (!u.StockCheckUnderWay) return;
    forms::host().WatchDescriptor(u.StockCheckUnderWay->Descriptor(), nullptr);
    try {
        UnitDBase::SettleStockCheck(u);
    } catch (const std::exception& e) {
        DatabaseNotAvailable(StockDatabaseProblem(u.ProgramFolder, e));
    }
}

}  // namespace

basic::Date ReleaseDate(const std::string& text) { return basic::CDate(basic::Left(text, 8)); }

namespace {

// The release date a file begins with; the errors name the file.
basic::Date ReleaseDateIn(const std::string& path) {
    std::string text;
    if (!sys::ReadWholeFile(path, &text)) throw basic::RuntimeError(53, "File not found: " + path);
    try {
        return ReleaseDate(text);
    } catch (const basic::RuntimeError&) {
        const std::string head = basic::Left(text.substr(0, text.find_first_of("\r\n")), 8);
        throw basic::RuntimeError(13, "No release date in " + path + ": \"" + head + "\"");
    }
}

}  // namespace

namespace {

// The dates once the update text was fetched to `local`, or was not.
UpdateDates DatesAfter(bool fetched, const std::string& local) {
    UpdateDates dates;
    if (fetched) dates.Remote = ReleaseDateIn(local);
    dates.Installed = ReleaseDateIn(sys::ResolveUnder(Unit().ProgramFolder, kInstalledDateFile));
    return dates;
}

// The update comparison of every start; a failure is told as the automatic
// check tells it, and only while automatic updating is on: a failed check
// has switched it off and told it already.
void CompareUpdateDates(const std::function<UpdateDates()>& read) {
    UnitState& u = Unit();
    try {
        UpdateDates dates = read();
        if (dates.Remote > dates.Installed) {
            forms::MsgBox("Software updates are available. Please Download and Run The UPDATE",
                          forms::vbExclamation + forms::vbOKOnly, "Date Sensitive Material");
            SharedControls::RunWebUpdate();
        }
    } catch (const std::exception& e) {
        if (modINI::ReadSwitch(modINI::kAutoUpdate, u.SettingsPath))
            forms::MsgBox(Describe(e), forms::vbOKOnly, "Auto Update Failed");
    }
}

// The start's fetch of the update text, under way while the start form
// shows, and where it goes.
struct UpdateTextAhead {
    std::unique_ptr<sys::DownloadAhead> fetch;
    std::string local;
};

UpdateTextAhead& PendingUpdateText() {
    static UpdateTextAhead pending;
    return pending;
}

// What the update text changes, once it came (or the fetch gave up): the
// automatic check's question and the comparison's notice, one fetch for both.
void SettleUpdateCheck() {
    UpdateTextAhead ahead = std::move(PendingUpdateText());
    PendingUpdateText() = {};
    if (!ahead.fetch) return;
    if (ahead.fetch->Descriptor() >= 0)
        forms::host().WatchDescriptor(ahead.fetch->Descriptor(), nullptr);
    const bool fetched = ahead.fetch->Result();
    auto read = [&] { return DatesAfter(fetched, ahead.local); };
    if (modINI::ReadSwitch(modINI::kAutoUpdate, Unit().SettingsPath))
        frmSplash1::AutoUpdateCheck(read);
    CompareUpdateDates(read);
}

// Starts the fetch on the helper that loads the network library; false when
// there is nowhere to put the text (the checks then fail as they would).
bool StartUpdateCheck() {
    UpdateTextAhead& pending = PendingUpdateText();
    try {
        pending.local = sys::FileToWrite(Unit().ProgramFolder, kUpdateTextFile);
    } catch (const std::exception&) {
        return false;
    }
    SharedControls::DeleteFile(pending.local);
    sys::PrepareDownloads();
    pending.fetch = std::make_unique<sys::DownloadAhead>(
        SharedControls::UpdateTextAddress(), pending.local, SharedControls::kUpdateTextLimits);
    // Without a descriptor to watch, the answer is waited for here.
    if (pending.fetch->Descriptor() < 0)
        SettleUpdateCheck();
    else
        forms::host().WatchDescriptor(pending.fetch->Descriptor(), SettleUpdateCheck);
    return true;
}

// Both checks on the main thread, each fetching the update text: a start
// with no event loop to take an answer later.
void CheckUpdatesNow() {
    if (modINI::ReadSwitch(modINI::kAutoUpdate, Unit().SettingsPath)) frmSplash1::AutoUpdateCheck();
    CompareUpdateDates(ReadUpdateDates);
}

// The update check starts a moment after the start form is painted, while
// the dealer reads it: the network library's load (some thirty libraries)
// then takes none of the processor time the form or a quick Continue needs.
constexpr long kUpdateCheckDelayMs = 300;

void StartUpdateCheckSoon() {
    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    itimerspec at{};
    at.it_value.tv_nsec = kUpdateCheckDelayMs * 1'000'000;
    if (timer < 0 || timerfd_settime(timer, 0, &at, nullptr) != 0) {
        if (timer >= 0) close(timer);
        if (!StartUpdateCheck()) CheckUpdatesNow();
        return;
    }
    forms::host().WatchDescriptor(timer, [timer] {
        forms::host().WatchDescriptor(timer, nullptr);
        close(timer);
        if (!StartUpdateCheck()) CheckUpdatesNow();
    });
}

}  // namespace

UpdateDates ReadUpdateDates() {
    const std::string local = sys::FileToWrite(Unit().ProgramFolder, kUpdateTextFile);
    SharedControls::DeleteFile(local);
    return DatesAfter(SharedControls::DownloadFile(SharedControls::UpdateTextAddress(), local),
                      local);
}

void ReleaseRunningCopy() {
    auto& lock = RunningCopy();
    if (lock) forms::host().WatchDescriptor(lock->KnockDescriptor(), nullptr);
    lock.reset();
}

frmSplash1::frmSplash1() : Form("frmSplash1", "Quorvex -") {
    lblTitle.SetFontSize(18);
    lblTitle.SetFontBold(true);
    lblProgram.SetFontSize(12);
    lblNews1.SetWordWrap(true);
    lblNews1.SetCaption(
        "New: the Lumora Hybrid door for the 035, 042, 046 and 057 layouts, from the pop-up "
        "menus of their pictures.");
    lblNews2.SetWordWrap(true);
    lblNews2.SetCaption(
        "Tevana heavy-glass units start from \"Start a Heavy Glass Unit\" on the main menu.");
    lblLegal.SetWordWrap(true);
    lblLegal.SetFontSize(7);
    lblLegal.SetCaption(
        "Copyright Korvane. All rights reserved. Prices shown are suggested list prices and "
        "may change without notice; every order is confirmed by the factory.");
    Frame1.SetToolTipText("Click here to close the program");
    for (int k = 0; k < 2; ++k) {
        const ConfigPictures::Shown& shown = ConfigPictures::kStartFormPictures[k];
        ConfigPictures::ShowLayoutPicture((k == 0 ? Picture1 : Picture2).Canvas(), shown.resource,
                                          shown.label);
    }
    Command1.SetDefault(true);
    Command1.Click = [this] { Command1_Click(); };
    Frame1.Click = [this] { Frame1_Click(); };
}

void frmSplash1::DefaultAutoUpdate() {
    const std::string& file = Unit().SettingsPath;
    if (modINI::ReadIni("GENERAL", modINI::kAutoUpdate.key, "", file).empty())
        modINI::WriteSetting("GENERAL", modINI::kAutoUpdate.key, "True", file);
}

void frmSplash1::AutoUpdateCheck(const std::function<UpdateDates()>& read) {
    try {
        UpdateDates dates = read();
        if (dates.Remote > dates.Installed &&
            forms::MsgBox("Run Web Update?", forms::vbYesNo + forms::vbQuestion,
                          "Update Available") == forms::vbYes)
            SharedControls::RunWebUpdate();
    } catch (const std::exception& e) {
        forms::MsgBox(Describe(e), forms::vbOKOnly, "Auto Update Failed");
        modINI::WriteSetting("General", modINI::kAutoUpdate.key, "False", Unit().SettingsPath);
    }
}

void frmSplash1::Form_Load() {
    UnitState& u = Unit();
    u.ProgramFolder = sys::ProgramFolder();
    u.SettingsPath = modINI::SettingsPathFor(u.ProgramFolder);
    u.UserName = modINI::GetWindowsUser();

    u.ShowModel = modINI::ReadSwitch(modINI::kShowModel, u.SettingsPath);
    if (u.ShowModel) forms::MsgBox("Debug Model Info Is Now Set", forms::vbOKOnly);
    u.InHouse = modINI::ReadSwitch(modINI::kInHouse, u.SettingsPath);
    u.NetworkInstall = modINI::ReadSwitch(modINI::kNetwork, u.SettingsPath);

    if (!u.InHouse) {
        if (!TakeRunningCopy()) {
            forms::MsgBox("PROGRAM IS ALREADY OPEN OR IS CURRENTLY OPENING", forms::vbExclamation);
            // The copy already open comes to the front.
            sys::SingleInstance::NotifyRunning(kProgramName, u.ProgramFolder);
            forms::host().End();
        }
        suite::MakeProgramFolderWhole(u.ProgramFolder, false);
        // What a killed run left: no other copy of the program runs for
        // this user now.
        suite::ClearStaleOutput(u.ProgramFolder, u.UserName, frmRTF::kPictureWord);
        DefaultAutoUpdate();
    } else {
        // In-house users may run several copies: nothing is cleared.
        suite::MakeProgramFolderWhole(u.ProgramFolder, true);
    }

    forms::host().SetMousePointer(forms::vbHourglass);
    try {
        // With an event loop to take its verdict, a full check runs on a
        // worker while the dealer reads this form: a tenfold catalogue's
        // would hold the start for most of a second.
        UnitDBase::OpenStockDb(u, UnitDBase::DatabasePassword(u.ProgramFolder), u.ProgramFolder,
                               forms::host().HasEventLoop());
    } catch (const std::exception& e) {
        forms::host().SetMousePointer(forms::vbDefault);
        DatabaseNotAvailable(StockDatabaseProblem(u.ProgramFolder, e));
        return;
    }
    SharedControls::LoadPriceTables();
    if (u.StockCheckUnderWay) {
        const int done = u.StockCheckUnderWay->Descriptor();
        forms::host().WatchDescriptor(done, SettleStartCheck);
        // A web update may close the catalogue before the verdict.
        u.StockCheckUnderWay->BeforeClose([done] { forms::host().WatchDescriptor(done, nullptr); });
    }
    forms::host().SetMousePointer(forms::vbDefault);

    // A turn after the form is shown, once it is painted: the catalogue's
    // check, and for a dealer the update check, took the processors its
    // paint needs.
    forms::RunInTurns([painted = false]() mutable {
        if (!std::exchange(painted, true)) return true;
        UnitState& unit = Unit();
        if (unit.StockCheckUnderWay) unit.StockCheckUnderWay->LetGo();
        if (!unit.InHouse && forms::host().HasEventLoop()) StartUpdateCheckSoon();
        frmRTF::PrepareFirstSheet();
        return false;
    });
    if (u.InHouse) return;

    // Without an event loop the turn above ran already and the update check
    // runs here, in the order of the load; with one the start form is painted
    // and used while the update site answers, or does not, and what the
    // answer changes follows it.
    if (!forms::host().HasEventLoop()) CheckUpdatesNow();

    SharedControls::CheckPriceTableDate();
}

void frmSplash1::Command1_Click() {
    // The main menu first: a host ends the program when its last form unloads.
    forms::OpenForm("Config");
    Unload();
    // Nothing on the main menu may price before the catalogue is found as
    // delivered.
    if (Unit().StockCheckUnderWay) forms::BeforeNextUserInput(SettleStartCheck);
}

void frmSplash1::Frame1_Click() {
    Unit().ActiveForm = nullptr;
    basic::IgnoringErrors([&] { UnitDBase::CloseStockDb(Unit()); });
    std::vector<forms::Form*> open = forms::host().OpenForms();
    for (forms::Form* f : open)
        if (f != this) f->Unload();
    Unload();
    ReleaseRunningCopy();
    forms::host().End();
}

}  // namespace hubara
