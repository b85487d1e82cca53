/*
 * Reads settings from the file that Start().SettingsPath names at the time of each call, so
 * nothing is cached here and a changed path takes effect at once. The test for non-standard values
 * builds on these reads.
 */
#include "heavyglass/common/state/settings_values.h"

#include "heavyglass/common/profile/program.h"
#include "platform/forms/host.h"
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

bool TellNonStandard(bool standard, const char* text, bool quiet) {
    const Program& program = RunningProgram();
    // Dealers get no box in such a program, yet the caller still receives the true result.
    if (program.NonStandardInHouseOnly && !Start().InHouse) return standard;
    // The setting is read last, so a standard or quiet check never touches the file.
    if (!standard && !quiet && WholeNumber(program.Section, "NS_Warning", "0") == 0)
        forms::MsgBox(text, forms::vbOKOnly + forms::vbExclamation);
    return standard;
}

}  // namespace heavyglass::Settings
