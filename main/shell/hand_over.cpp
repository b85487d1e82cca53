// The main menu's hand-over to the heavy-glass programs: the pending quote
// number or unit data file, and whether to delete the quote after loading,
// go into the program's settings section; a running copy is told to take
// them and comes to the front, otherwise the program starts with "SA".
#include <exception>

#include "main/library/xml_helpers.h"
#include "main/shell/config_menu.h"
#include "main/state/outside_settings.h"
#include "main/state/quote_store.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/sys/paths.h"
#include "platform/sys/processes.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/single_instance.h"
#include "suite/setting_values.h"

namespace hubara {

namespace {

// The knock a heavy-glass program's running copy takes as new work.
constexpr const char* kHandOverMessage = "handover";
// The delete-after-load flag the heavy-glass programs read.
constexpr const char* kKillQuote = "KillQuote";

// Whether `path` may be handed to `program`: no unit file of another kind
// (a Hubara quote left pending, another program's unit), which it would
// refuse as invalid. A file that cannot be read is for the program to name.
bool IsHandedWork(const std::string& path, const suite::HeavyGlassProgram& program) {
    std::string text;
    if (path.empty() || !sys::ReadWholeFile(path, &text)) return !path.empty();
    return SharedControls::GetXmlValue(text, "FileType", "") == program.FileType;
}

// Steps 1 to 3 of the hand-over: the keys of this user in the program's
// section, holding only work of the program's own kind.
void WriteHandOverKeys(const suite::HeavyGlassProgram& program) {
    const char* section = program.Section;
    const UnitState& u = Unit();
    const std::string& file = u.SettingsPath;
    // The program would start without the work, or with another's: the
    // hand-over ends at the first key that is not stored.
    const std::string importKey = modINI::ImportKey(u.UserName);
    const std::string quoteKey = modINI::QuoteKey(u.UserName);
    suite::RaiseUnlessStored(modINI::DeleteKey(section, importKey, file), section, importKey, file);
    suite::RaiseUnlessStored(modINI::DeleteKey(section, quoteKey, file), section, quoteKey, file);
    if (!u.QuoteNumber.empty()) {
        if (IsHandedWork(UnitDBase::QuoteFilePath(u.QuoteNumber), program))
            suite::RaiseUnlessStored(modINI::WriteSetting(section, quoteKey, u.QuoteNumber, file),
                                     section, quoteKey, file);
    } else {
        const std::string work =
            IsHandedWork(u.PendingImportPath, program) ? u.PendingImportPath : "";
        suite::RaiseUnlessStored(modINI::WriteSetting(section, importKey, work, file), section,
                                 importKey, file);
    }
    suite::RaiseUnlessStored(
        modINI::WriteSetting(section, kKillQuote, forms::BoolText(u.DeleteAfterLoad), file),
        section, kKillQuote, file);
}

// The work has left: the next quote Hubara loads starts from a clean slate.
void HandedOver() {
    UnitState& u = Unit();
    u.DeleteAfterLoad = true;
    u.PendingImportPath.clear();
    u.QuoteNumber.clear();
}

std::string ProgramFile(const std::string& binary) {
    std::string folder = basic::Trim(modINI::Read(modINI::kHeavyGlassFolder, Unit().SettingsPath));
    if (folder.empty()) folder = sys::ExecutableFolder();
    if (folder.back() != '/') folder += '/';
    return folder + binary;
}

}  // namespace

void Config::ActivateOrStart(const suite::HeavyGlassProgram& program) {
    try {
        UnitState& u = Unit();
        WriteHandOverKeys(program);
        if (sys::SingleInstance::NotifyRunning(program.Binary, u.ProgramFolder, kHandOverMessage)) {
            u.QuotePending = false;
            HandedOver();
            return;
        }
        HandOverAndStart(program);
    } catch (const std::exception& e) {
        forms::MsgBox(e.what(), forms::vbOKOnly);
    }
}

void Config::HandOverAndStart(const suite::HeavyGlassProgram& program) {
    WriteHandOverKeys(program);
    const std::string path = ProgramFile(program.Binary);
    if (!sys::IsRegularFile(path)) throw basic::RuntimeError(53, "File not found: " + path);
    const std::string why =
        suite::WhyNotOwnChoice(modINI::kHeavyGlassFolder, Unit().SettingsPath, path);
    if (!why.empty()) throw basic::RuntimeError(70, why);
    int pid = sys::StartProgram({path, "SA"});
    if (pid <= 0) throw basic::RuntimeError(5, "Could not start " + path);
    // Ended with the main menu unless the installation is shared.
    sys::RegisterStarted(pid);
    HandedOver();
}

}  // namespace hubara
