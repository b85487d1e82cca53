// modINI: the settings-file routines all six programs share. A settings file
// is a private-profile file ("[section]" lines, "key=value" lines). Section
// and key names match without regard to case; a missing file, section or key
// reads as the caller's default, a key with an empty value as empty text;
// values are trimmed and cut to 127 characters on reading. Every write is
// one locked operation (an exclusive lock on "<file>.lock", read, change,
// write a temporary file, rename), so the programs can share one file; the
// shared counters are read, advanced and written under one lock.
// Paths below the program folder are resolved without regard to case.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace modINI {

// Sections and keys every program uses.
inline constexpr const char* kGeneral = "general";
inline constexpr const char* kCustomer = "CUSTOMER";
inline constexpr const char* kInHouse = "InHouse";
inline constexpr const char* kQuoteID = "QuoteID";
inline constexpr const char* kAllocN = "AllocN";
inline constexpr const char* kWarehouse = "Warehouse";
// Hand-over keys of a heavy-glass program's section: <user>_Quote,
// <user>_Import, and the delete-after-load flag.
inline constexpr const char* kQuoteKeySuffix = "_Quote";
inline constexpr const char* kImportKeySuffix = "_Import";
inline constexpr const char* kKillQuote = "KillQuote";

// "Settings/Quorvex.ini" below the program folder (default: sys::ProgramFolder()).
inline constexpr const char* kSettingsFileName = "Settings/Quorvex.ini";
std::string SettingsFile();
std::string SettingsFile(const std::string& programFolder);

// The stored value, at most 127 characters; Default when the file, section
// or key is missing. Never fails.
std::string ReadIni(const std::string& Section, const std::string& Key, const std::string& Default,
                    const std::string& File);

// While one lives on a thread, each settings file that thread reads is
// checked on disk once: the many reads of one computation (a form's
// recompute) see one state of the file and cost no system call after the
// first. A write of this process is still read at once.
class ReadScope {
  public:
    ReadScope();
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
};

// Stores Value under Key in Section, adding key, section or file as needed.
// False when the write fails (the file's folder is missing, a name that
// cannot stand in the file). Line breaks in Value become blanks.
bool WriteIni(const std::string& Section, const std::string& Key, const std::string& Value,
              const std::string& File);

// Why the last write of this thread that gave false failed: the file and
// the system's reason ("... cannot create a file beside ...: No space left
// on device", "... is read-only for this user"). A settings file that this
// user may not write is refused, never replaced.
std::string WriteFailure();

// WriteIni with the value trimmed of blanks.
bool WriteSetting(const std::string& Section, const std::string& Key, const std::string& Value,
                  const std::string& File);

// Removes one key / a whole section; true also when there was nothing to remove.
bool DeleteKey(const std::string& Section, const std::string& Key, const std::string& File);
bool DeleteIniSection(const std::string& Section, const std::string& File);
// Removes a section in one locked operation but the keys `keep` holds to.
bool DeleteIniSectionExcept(const std::string& Section,
                            const std::function<bool(std::string_view key)>& keep,
                            const std::string& File);

// True when an ordinary file exists at Path (a folder does not count); when
// it does and DeleteIt is True it is deleted, and the result is still True.
// A failing delete raises RuntimeError 75.
bool FileExists(const std::string& Path, bool DeleteIt = false);

// True when something of that name exists already; else creates the folder
// (one level, its parent must exist) and returns False. A failing creation
// raises RuntimeError 76 (missing parent) or 75.
bool MakeFolder(const std::string& Path);

// The login name without NUL, ".", ",", "/" and "\"; "none" when unknown.
std::string GetWindowsUser();

// The value as a switch, as the run time converts text to a Boolean:
// "True"/"False" in any case, or a number (0 is False, any other True).
// Anything else raises RuntimeError 13 "Type mismatch".
bool ToBoolean(const std::string& text);
bool ReadSwitch(const std::string& Section, const std::string& Key, const std::string& Default,
                const std::string& File);

// One locked read-change-write of a key: `change` gets the current value as
// ReadIni gives it (Default when missing) and returns the value to store, or
// nothing to leave the file unchanged. False when the file cannot be locked
// or written; an exception from `change` leaves the file unchanged and
// passes on.
bool UpdateIni(const std::string& Section, const std::string& Key, const std::string& Default,
               const std::string& File,
               const std::function<std::optional<std::string>(const std::string& current)>& change);

// Draws a number from a counter key under one lock: n is the stored value
// read as a whole number (Default when missing), `next(n)` is written back
// and n returned; nothing when the file cannot be locked or written. A value
// that is no number raises RuntimeError 13.
std::optional<long> TakeNextNumber(const std::string& File, const std::string& Section,
                                   const std::string& Key, const std::string& Default,
                                   const std::function<long(long n)>& next);

}  // namespace modINI
