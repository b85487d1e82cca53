// Reads of one settings key as the kind of value it holds, for all six
// programs: a number, a whole number, a switch. An empty or missing value is
// the default; a value of the wrong kind is told once a run in a message
// naming the file, the section, the key and the value, and the default
// applies.
#pragma once

#include <cstdint>
#include <string>

namespace suite {

double SettingNumber(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& fallback);
// A 32-bit whole number (halves to even).
int32_t SettingWholeNumber(const std::string& file, const std::string& section,
                           const std::string& key, const std::string& fallback);
// A 16-bit whole number.
int16_t SettingInteger(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& fallback);
// "True", "False" or a number (true when it is not zero).
bool SettingSwitch(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& fallback);

// Stores a value in the settings file of the program folder, which a first
// use fills from the template as a start would (a scenario sets values
// before the program starts); false when the file cannot be written.
bool WriteProgramSetting(const std::string& section, const std::string& key,
                         const std::string& value);

// What a write of `key` in `section` of the settings file `file` (an empty
// key: a change of the whole section) that gave false is told as: the
// setting, the file and modINI::WriteFailure()'s reason. TellUnlessStored shows it in a message,
// RaiseUnlessStored raises it (error 75); both do nothing when `stored`, and give it back.
std::string SettingNotStored(const std::string& section, const std::string& key,
                             const std::string& file);
bool TellUnlessStored(bool stored, const std::string& section, const std::string& key,
                      const std::string& file);
void RaiseUnlessStored(bool stored, const std::string& section, const std::string& key,
                       const std::string& file);

}  // namespace suite
