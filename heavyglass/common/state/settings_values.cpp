#include "heavyglass/common/state/settings_values.h"

#include <set>
#include <tuple>

#include "heavyglass/common/start.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"

namespace heavyglass::Settings {

namespace {

template <class Convert>
auto Typed(const std::string& section, const std::string& key, const std::string& fallback,
           const char* kind, Convert convert) -> decltype(convert(fallback)) {
    const std::string file = Start().SettingsPath;
    const std::string value = basic::Trim(modINI::ReadIni(section, key, fallback, file));
    if (value.empty()) return convert(fallback);
    try {
        return convert(value);
    } catch (const basic::RuntimeError&) {
        static std::set<std::tuple<std::string, std::string, std::string, std::string>> told;
        if (told.emplace(file, section, key, value).second)
            forms::MsgBox("The settings file " + file + " holds \"" + value + "\" for " + key +
                              " in section [" + section + "], which is not " + kind +
                              ". The default \"" + fallback + "\" is used.",
                          forms::vbExclamation, "Settings");
        return convert(fallback);
    }
}

}  // namespace

double Number(const std::string& section, const std::string& key, const std::string& fallback) {
    return Typed(section, key, fallback, "a number",
                 [](const std::string& v) { return basic::CDbl(v); });
}

int32_t WholeNumber(const std::string& section, const std::string& key,
                    const std::string& fallback) {
    return Typed(section, key, fallback, "a whole number",
                 [](const std::string& v) { return basic::CLng(v); });
}

bool Switch(const std::string& section, const std::string& key, const std::string& fallback) {
    return Typed(section, key, fallback, "True, False or a number",
                 [](const std::string& v) { return modINI::ToBoolean(v); });
}

std::string Text(const std::string& section, const std::string& key, const std::string& fallback) {
    return modINI::ReadIni(section, key, fallback, Start().SettingsPath);
}

}  // namespace heavyglass::Settings
