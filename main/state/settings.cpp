/*
 * Unpacks a Setting into section, key and default and passes them on with the file path to the
 * shared settings routines. Read gives the text as stored, ReadSwitch and ReadInteger convert it,
 * and Store adds a message to a failed Write.
 */
#include "main/state/settings.h"

#include "suite/setting_values.h"

namespace hubara::modINI {

std::string SettingsPathFor(const std::string& programFolder) {
    return ::modINI::SettingsFile(programFolder);
}

std::string Read(const Setting& setting, const std::string& file) {
    return ReadIni(setting.section, setting.key, setting.defaultValue, file);
}

bool ReadSwitch(const Setting& setting, const std::string& file) {
    return suite::SettingSwitch(file, setting.section, setting.key, setting.defaultValue);
}

int16_t ReadInteger(const Setting& setting, const std::string& file) {
    return suite::SettingInteger(file, setting.section, setting.key, setting.defaultValue);
}

bool Write(const Setting& setting, const std::string& value, const std::string& file) {
    return WriteSetting(setting.section, setting.key, value, file);
}

bool Store(const Setting& setting, const std::string& value, const std::string& file) {
    return suite::TellUnlessStored(Write(setting, value, file), setting.section, setting.key, file);
}

// The leading :: is needed: inside hubara a plain modINI means this namespace, which does not
// bring in the suffixes. User "BOB" gives "BOB_Quote".
std::string QuoteKey(const std::string& user) { return user + ::modINI::kQuoteKeySuffix; }
std::string ImportKey(const std::string& user) { return user + ::modINI::kImportKeySuffix; }

}  // namespace hubara::modINI
