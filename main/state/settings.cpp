#include "main/state/settings.h"

#include <functional>
#include <set>
#include <tuple>

#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"

namespace hubara::modINI {

namespace {

// The value of the key read as `convert` reads it; a value it refuses is
// told and the default read instead.
template <class T>
T ReadAs(const Setting& setting, const std::string& file, const char* expected,
         const std::function<T(const std::string&)>& convert) {
    const std::string value = basic::Trim(Read(setting, file));
    if (value.empty()) return convert(setting.defaultValue);
    try {
        return convert(value);
    } catch (const basic::RuntimeError&) {
        static std::set<std::tuple<std::string, std::string, std::string, std::string>> told;
        if (told.emplace(file, setting.section, setting.key, value).second) {
            forms::MsgBox("The settings file " + file + " holds \"" + value + "\" for " +
                              setting.key + " in section [" + setting.section + "], which is not " +
                              expected + ". The default \"" + setting.defaultValue + "\" is used.",
                          forms::vbExclamation, "Settings");
        }
        return convert(setting.defaultValue);
    }
}

}  // namespace

std::string SettingsPathFor(const std::string& programFolder) {
    return ::modINI::SettingsFile(programFolder);
}

std::string Read(const Setting& setting, const std::string& file) {
    return ReadIni(setting.section, setting.key, setting.defaultValue, file);
}

bool ReadSwitch(const Setting& setting, const std::string& file) {
    return ReadAs<bool>(setting, file, "True, False or a number",
                        [](const std::string& v) { return ToBoolean(v); });
}

int16_t ReadInteger(const Setting& setting, const std::string& file) {
    return ReadAs<int16_t>(setting, file, "a whole number from -32768 to 32767",
                           [](const std::string& v) { return basic::CInt(v); });
}

bool Write(const Setting& setting, const std::string& value, const std::string& file) {
    return WriteSetting(setting.section, setting.key, value, file);
}

std::string QuoteKey(const std::string& user) { return user + ::modINI::kQuoteKeySuffix; }
std::string ImportKey(const std::string& user) { return user + ::modINI::kImportKeySuffix; }

}  // namespace hubara::modINI
