// Typed reads of the heavy-glass settings: a key's value as a number, a
// whole number or a switch. An empty or missing value is the default; a
// value of the wrong kind is told once a run in a message naming the file,
// the section, the key and the value, and the default applies.
#pragma once

#include <cstdint>
#include <string>

namespace heavyglass::Settings {

double Number(const std::string& section, const std::string& key, const std::string& fallback);
int32_t WholeNumber(const std::string& section, const std::string& key,
                    const std::string& fallback);
bool Switch(const std::string& section, const std::string& key, const std::string& fallback);
std::string Text(const std::string& section, const std::string& key, const std::string& fallback);

// A test of values against their standard: unless `quiet`, or the dealer
// turned such boxes off (NS_Warning of the running program's section), a
// non-standard result is told in a box (where the profile says so, to
// in-house users alone). The result comes back.
bool TellNonStandard(bool standard, const char* text, bool quiet = false);

}  // namespace heavyglass::Settings
