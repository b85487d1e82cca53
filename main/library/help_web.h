// Small procedures of module SharedControls that the shell and the library
// share: the help viewer, the maker's web addresses and their scheme, file
// downloads, a quiet file delete, the empty-array and live-object tests, the
// towel-bar hole count and the rise deduction of a panel glass. Used by
// start-up, the main menu, the table loader, the web update and the
// customer-glass calculator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "main/state/settings.h"
#include "platform/sys/download.h"

namespace hubara::SharedControls {

// Installation settings of section "General": the hosts of the maker's web
// sites (the update site and the order site are one host as delivered) and
// the program that shows the help page (started as {viewer, help file}).
inline constexpr modINI::Setting kUpdateSite{"General", "UpdateSite", "www.korvane.example"};
inline constexpr modINI::Setting kOrderSite{"General", "OrderSite", "www.korvane.example"};
inline constexpr modINI::Setting kQuoteSite{"General", "QuoteSite", "kovp.korvane.example"};
inline constexpr modINI::Setting kHelpViewer{"General", "HelpViewer", "xdg-open"};

// The help page below the program folder (delivered from data/files/).
inline constexpr const char* kHelpFile = "Help/REZAVA.html";

// Paths on the maker's sites.
inline constexpr const char* kUpdateTextPath = "/updates/Update.txt";
inline constexpr const char* kUpdatesPath = "/updates/";
inline constexpr const char* kOrderPagePath = "/KOVOrder/Default.aspx";
inline constexpr const char* kOrderPageLinkPath = "/KovOrder/Default.aspx";
inline constexpr const char* kOrderIndexPath = "/KovOrder/index.html";
inline constexpr const char* kQuoteSitePath = "/";

// "https://" when key UseSSL reads as the number 1, else "http://". Read
// from the settings file at every call.
std::string UrlScheme();

// A host setting read from the settings file (its default when missing).
std::string SiteHost(const modINI::Setting& site);

// Scheme + host + path of the maker's pages.
std::string UpdateTextAddress();
std::string UpdateProgramAddress(const std::string& programFile);
// "ftp://" + update site + "/" + file.
std::string UpdateProgramFtpAddress(const std::string& programFile);
std::string OrderPageAddress(std::string_view path = kOrderPagePath);
std::string QuoteSiteAddress();

// Starts an outside program with its arguments and returns at once. One
// that cannot be started raises RuntimeError 5 naming the command tried.
void StartOutsideProgram(const std::vector<std::string>& argv);

// The shell's "Open" verb on a web address or a local file: the desktop's
// opener (xdg-open) shows it. Raises as StartOutsideProgram when the opener
// cannot be started.
void OpenAddress(const std::string& addressOrPath);

// The update site's texts are a few bytes, and both are fetched while the
// program starts: a few seconds of waiting at most.
inline constexpr sys::DownloadLimits kUpdateTextLimits{std::chrono::milliseconds(2000), 64 * 1024};

// Downloads a text of the update site at `address` to `localPath`, always
// fetching a fresh copy; True when the download succeeded. Gives up at
// kUpdateTextLimits. Never raises: on failure the local path keeps what it
// held before.
bool DownloadFile(const std::string& address, const std::string& localPath);

// Deletes the file; every error (no such file, no rights) is ignored.
void DeleteFile(const std::string& path);

// Starts the help viewer on the help page and returns at once. Raises
// RuntimeError 53 naming the help page when it is missing and 5 naming the
// viewer when it cannot be started; the table loader's failure path
// ignores that, the main menu's Help item shows it.
void ShowHelp();

// True when the array was never filled in that dimension (0 and 1 are the
// first; 2 the second, for arrays of rows).
template <class T>
bool IsArrayEmpty(const std::vector<T>& array, int dimension = 0) {
    return array.empty() || dimension >= 2;
}
template <class T>
bool IsArrayEmpty(const std::vector<std::vector<T>>& array, int dimension = 0) {
    if (array.empty()) return true;
    if (dimension < 2) return false;
    return dimension > 2 || array.front().empty();
}

// True when the slot holds an object.
template <class T>
bool IsLiveObject(const T* object) {
    return object != nullptr;
}
template <class T>
bool IsLiveObject(const std::shared_ptr<T>& object) {
    return object != nullptr;
}

// 2 for each of the unit's panel towel bars (TowelBar1, TowelBar2) that is
// set: 0, 2 or 4.
int16_t TowelBarHoleCount();

// Bottom deduction of a panel glass standing on a buttress rise, inches.
double RiseGlassDeduction();

}  // namespace hubara::SharedControls
