// Hubara's settings file: its sections, the keys of section "general" with
// the defaults a read falls back on, and small readers over the shared
// settings routines. Module modINI of the main program: everything of the
// shared ::modINI is reachable here under the same names. Used by start-up,
// the main menu, the quote store, the update and the defaults dialog.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ini/ini.h"
#include "suite/customers.h"
#include "suite/outside_programs.h"
#include "suite/quote_rows.h"

namespace hubara::modINI {

using ::modINI::DeleteIniSection;
using ::modINI::DeleteKey;
using ::modINI::FileExists;
using ::modINI::GetWindowsUser;
using ::modINI::MakeFolder;
using ::modINI::ReadIni;
using ::modINI::ReadSwitch;
using ::modINI::SettingsFile;
using ::modINI::TakeNextNumber;
using ::modINI::ToBoolean;
using ::modINI::UpdateIni;
using ::modINI::WriteIni;
using ::modINI::WriteSetting;

// Sections.
inline constexpr const char* kGeneral = ::modINI::kGeneral;
inline constexpr const char* kCustomer = ::modINI::kCustomer;
// Defaults per product line.
inline constexpr const char* kLmoHinge = "LmoHinge";
inline constexpr const char* kLmzBypass = "LmzBypass";
inline constexpr const char* kLqzBypass = "LqzBypass";
inline constexpr const char* kOxBypass = "OxBypass";
inline constexpr const char* kHvnBypass = "HvnBypass";
inline constexpr const char* kTvxBypass = "TvxBypass";
// One section per heavy-glass program.
inline constexpr const char* kDereVevo = "DereVevo";
inline constexpr const char* kSwingara = "Swingara";
inline constexpr const char* kAxlara = "Axlara";
inline constexpr const char* kTurnara = "Turnara";
inline constexpr const char* kFixara = "Fixara";
// Keys of the user's own section (named by the user name).
inline constexpr const char* kEmail = "Email";
inline constexpr const char* kLastField = "LastField";
inline constexpr const char* kLastValue = "LastValue";

// A key with its section and the value a read gives when it is missing.
using Setting = suite::SettingKey;

// Section "general".
inline constexpr Setting kShowModel{kGeneral, "ShowModel", "False"};
inline constexpr Setting kInHouse{kGeneral, ::modINI::kInHouse, "False"};
inline constexpr Setting kNetwork{kGeneral, "Network", "False"};
inline constexpr Setting kAutoUpdate{kGeneral, "AutoUpdate", "False"};
inline constexpr Setting kUseSSL{kGeneral, "UseSSL", "0"};
inline constexpr Setting kUseFtp{kGeneral, "UseFtp", "1"};
inline constexpr Setting kMetricOutput{kGeneral, "MetricOutput", "0"};
inline constexpr Setting kBothOutput{kGeneral, "BothOutput", "0"};
inline constexpr Setting kOutlook{kGeneral, "Outlook", "False"};
inline constexpr Setting kOrderKD{kGeneral, "OrderKD", "0"};
using suite::kSentToLast;
inline constexpr Setting kQtRule{kGeneral, "QtRule", "45"};
inline constexpr Setting kQtLastDelete{kGeneral, "QtLastDelete", ""};
inline constexpr Setting kQuoteID{kGeneral, ::modINI::kQuoteID, suite::kNewQuoteCounter};
inline constexpr Setting kAllocN{kGeneral, ::modINI::kAllocN, "1000"};
inline constexpr Setting kWarehouse{kGeneral, ::modINI::kWarehouse, "07"};
// Folder the file printer writes its jobs to; when set, it is the default
// printer. Empty: the print server's printers, and the file printer writes
// below CutSheets only where no print server exists.
inline constexpr Setting kFilePrinter{kGeneral, "FilePrinter", ""};
// The password both databases carry; a setting so a dealer's databases can differ.
inline constexpr Setting kDbPassword{kGeneral, suite::kDbPasswordKey,
                                     suite::kDefaultDatabasePassword};
// Section "CUSTOMER".
inline constexpr Setting kOutSqCalc{kCustomer, "OutSqCalc", "0"};

// ProgramFolder followed by "Settings/Quorvex.ini", resolved without case.
std::string SettingsPathFor(const std::string& programFolder);

// ReadIni / WriteSetting of one key of the table.
std::string Read(const Setting& setting, const std::string& file);

// Reads of one key as the kind of value it holds; an empty value is the
// default. A value that is not of that kind is told in a message naming the
// file, the section, the key and the value (once a run for each), and the
// key's default applies.
bool ReadSwitch(const Setting& setting, const std::string& file);      // "True"/"False", a number
int16_t ReadInteger(const Setting& setting, const std::string& file);  // a 16-bit whole number
bool Write(const Setting& setting, const std::string& value, const std::string& file);
// Write, and a failure told with its reason (suite::TellUnlessStored).
bool Store(const Setting& setting, const std::string& value, const std::string& file);

// The key of a user's hand-over: user name followed by "_Quote" / "_Import".
std::string QuoteKey(const std::string& user);
std::string ImportKey(const std::string& user);

}  // namespace hubara::modINI
