#include "heavyglass/common/state/settings_values.h"

#include "heavyglass/common/start.h"
#include "platform/ini/ini.h"
#include "suite/setting_values.h"

namespace heavyglass::Settings {

double Number(const std::string& section, const std::string& key, const std::string& fallback) {
    return suite::SettingNumber(Start().SettingsPath, section, key, fallback);
}

int32_t WholeNumber(const std::string& section, const std::string& key,
                    const std::string& fallback) {
    return suite::SettingWholeNumber(Start().SettingsPath, section, key, fallback);
}

bool Switch(const std::string& section, const std::string& key, const std::string& fallback) {
    return suite::SettingSwitch(Start().SettingsPath, section, key, fallback);
}

std::string Text(const std::string& section, const std::string& key, const std::string& fallback) {
    return modINI::ReadIni(section, key, fallback, Start().SettingsPath);
}

}  // namespace heavyglass::Settings
