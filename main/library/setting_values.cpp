// Settings read as numbers or switches: see setting_values.h.
#include "main/library/setting_values.h"

#include <string>

#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/forms/host.h"

namespace hubara::SharedControls {

namespace {

// Names the refused value; the caller applies the default.
void RefuseSetting(const char* section, const char* key, const std::string& value,
                   const char* fallback) {
    // This only tells the user and returns; the settings file is not changed, so the message comes
    // again at the next read.
    forms::MsgBox("The settings file " + Unit().SettingsPath + " holds \"" + value +
                      "\" under key " + key + " of section [" + section + "]; " + fallback +
                      " is used instead.",
                  forms::vbExclamation, "Settings");
}

}  // namespace

double NumberSetting(const char* section, const char* key, const char* fallback) {
    const std::string value = modINI::ReadIni(section, key, fallback, Unit().SettingsPath);
    if (basic::IsNumeric(value)) return basic::CDbl(value);
    RefuseSetting(section, key, value, fallback);
    // The fallback is converted without a test, so callers must pass text that reads as a number.
    return basic::CDbl(fallback);
}

bool SwitchSetting(const char* section, const char* key, const char* fallback) {
    const std::string value = modINI::ReadIni(section, key, fallback, Unit().SettingsPath);
    // The conversion itself is the test here: a RuntimeError from ToBoolean marks the value as no
    // switch.
    try {
        return modINI::ToBoolean(value);
    } catch (const basic::RuntimeError&) {
        RefuseSetting(section, key, value, fallback);
        // This call is in the handler, outside the try block, so a fallback that is no switch text
        // throws to the caller.
        return modINI::ToBoolean(fallback);
    }
}

}  // namespace hubara::SharedControls
