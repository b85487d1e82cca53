/*
 * Reads settings keys as typed values and reports values that could not be stored. The readers
 * each hand a converter and the words for the expected kind to one template, which falls back to
 * the caller's default when the text is empty or refused. The reporting functions share one
 * sentence, shown in a message box or raised as an error. Its reason comes from
 * modINI::WriteFailure(), which is not told which write is meant, so report a failure before
 * starting another write.
 */
#include "suite/setting_values.h"

#include <set>
#include <tuple>

#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/sys/program_folder.h"

namespace suite {

namespace {

// The key's value as `convert` reads it; a value it refuses is told and the
// default read instead.
template <class Convert>
auto Typed(const std::string& file, const std::string& section, const std::string& key,
           const std::string& fallback, const char* kind, Convert convert)
    -> decltype(convert(fallback)) {
    // Trimmed first, so a value of blanks counts as empty and is not told.
    const std::string value = basic::Trim(modINI::ReadIni(section, key, fallback, file));
    // The default is converted like a stored value but outside the try, so a default of the wrong
    // kind throws to the caller.
    if (value.empty()) return convert(fallback);
    try {
        return convert(value);
    } catch (const basic::RuntimeError&) {
        // Each converter makes its own instance of this template and so its own set: a bad value
        // read both as a number and as a switch can be told once for each.
        static std::set<std::tuple<std::string, std::string, std::string, std::string>> told;
        // The value is part of the entry, so a key changed to another bad value is told again. The
        // entry is made before the box opens, so a read of the same value while it stands opens no
        // second one.
        if (told.emplace(file, section, key, value).second)
            forms::MsgBox("The settings file " + file + " holds \"" + value + "\" for " + key +
                              " in section [" + section + "], which is not " + kind +
                              ". The default \"" + fallback + "\" is used.",
                          forms::vbExclamation, "Settings");
        return convert(fallback);
    }
}

}  // namespace

double SettingNumber(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& fallback) {
    return Typed(file, section, key, fallback, "a number",
                 [](const std::string& v) { return basic::CDbl(v); });
}

int32_t SettingWholeNumber(const std::string& file, const std::string& section,
                           const std::string& key, const std::string& fallback) {
    return Typed(file, section, key, fallback, "a whole number",
                 [](const std::string& v) { return basic::CLng(v); });
}

int16_t SettingInteger(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& fallback) {
    // A value such as 40000 is a number but does not fit 16 bits, so it is told and the default
    // applies.
    return Typed(file, section, key, fallback, "a whole number from -32768 to 32767",
                 [](const std::string& v) { return basic::CInt(v); });
}

bool SettingSwitch(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& fallback) {
    return Typed(file, section, key, fallback, "True, False or a number",
                 [](const std::string& v) { return modINI::ToBoolean(v); });
}

bool WriteProgramSetting(const std::string& section, const std::string& key,
                         const std::string& value) {
    // Comes before the write, so that the value goes into a file that already holds the template's
    // settings.
    sys::EnsureProgramFolder();
    return modINI::WriteSetting(section, key, value, modINI::SettingsFile());
}

std::string SettingNotStored(const std::string& section, const std::string& key,
                             const std::string& file) {
    const std::string what = key.empty() ? "The section [" + section + "]"
                                         : "The setting " + key + " of section [" + section + "]";
    return what + " could not be saved in " + file + ": " + modINI::WriteFailure() + ".";
}

bool TellUnlessStored(bool stored, const std::string& section, const std::string& key,
                      const std::string& file) {
    // Handing `stored` back lets a caller wrap the write and return the outcome in one statement.
    if (!stored) forms::MsgBox(SettingNotStored(section, key, file), forms::vbExclamation);
    return stored;
}

void RaiseUnlessStored(bool stored, const std::string& section, const std::string& key,
                       const std::string& file) {
    if (!stored) throw basic::RuntimeError(75, SettingNotStored(section, key, file));
}

}  // namespace suite
