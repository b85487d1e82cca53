/*
 * Builds the web and FTP addresses from hosts and a scheme kept in the settings file, and starts
 * outside programs for web pages, local files and the help page. Each address is put together
 * again at every call, so a changed setting counts from the next call on. Page opening and help
 * share one starter, which raises when a program does not start, while downloading and deleting
 * keep their failures quiet. The towel-bar hole count reads the shared unit state.
 */
#include "main/library/help_web.h"

#include <chrono>
#include <cstdio>

#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/sys/download.h"
#include "platform/sys/paths.h"
#include "platform/sys/processes.h"

namespace hubara::SharedControls {

namespace {

// The path is taken from the unit state at each call, so that state must hold it before an address
// or the help viewer is asked for.
const std::string& SettingsFile() { return Unit().SettingsPath; }

}  // namespace

std::string UrlScheme() {
    return basic::Val(modINI::Read(modINI::kUseSSL, SettingsFile())) == 1 ? "https://" : "http://";
}

std::string SiteHost(const modINI::Setting& site) {
    return basic::Trim(modINI::Read(site, SettingsFile()));
}

std::string UpdateTextAddress() { return UrlScheme() + SiteHost(kUpdateSite) + kUpdateTextPath; }

std::string UpdateProgramAddress(const std::string& programFile) {
    return UrlScheme() + SiteHost(kUpdateSite) + kUpdatesPath + programFile;
}

std::string UpdateProgramFtpAddress(const std::string& programFile) {
    return "ftp://" + SiteHost(kUpdateSite) + "/" + programFile;
}

std::string OrderPageAddress(std::string_view path) {
    return UrlScheme() + SiteHost(kOrderSite) + std::string(path);
}

std::string QuoteSiteAddress() { return UrlScheme() + SiteHost(kQuoteSite) + kQuoteSitePath; }

void StartOutsideProgram(const std::vector<std::string>& argv) {
    // Only a result above 0 counts as started; otherwise the arguments are joined with blanks for
    // the error text.
    if (sys::StartProgram(argv) > 0) return;
    std::string command;
    for (const std::string& a : argv) command += (command.empty() ? "" : " ") + a;
    throw basic::RuntimeError(5, "Could not start " + command);
}

void OpenAddress(const std::string& addressOrPath) {
    StartOutsideProgram({"xdg-open", addressOrPath});
}

bool DownloadFile(const std::string& address, const std::string& localPath) {
    try {
        return sys::DownloadFile(address, localPath, kUpdateTextLimits);
    } catch (...) {
        // A thrown error becomes the same False as a failed download, so callers have one result
        // to test.
        return false;
    }
}

void DeleteFile(const std::string& path) { std::remove(sys::ResolvePath(path).c_str()); }

void ShowHelp() {
    const std::string page = sys::ResolveUnder(Unit().ProgramFolder, kHelpFile);
    // Tested before the viewer starts, because StartOutsideProgram reports only a failed start and
    // not a page the viewer cannot find.
    if (!sys::IsRegularFile(page)) throw basic::RuntimeError(53, "File not found: " + page);
    std::string viewer = basic::Trim(modINI::Read(kHelpViewer, SettingsFile()));
    // A key that is present but blank would otherwise give an empty program name.
    if (viewer.empty()) viewer = kHelpViewer.defaultValue;
    StartOutsideProgram({viewer, page});
}

int16_t TowelBarHoleCount() {
    const UnitState& u = Unit();
    // Any nonzero bar counts, whatever its length: bars of 24 and 0 give 2 holes, 24 and 18 give
    // 4.
    return static_cast<int16_t>((u.TowelBar1 != 0 ? 2 : 0) + (u.TowelBar2 != 0 ? 2 : 0));
}

double RiseGlassDeduction() { return 0.375; }

}  // namespace hubara::SharedControls
