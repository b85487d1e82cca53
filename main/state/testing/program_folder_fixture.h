// A program folder of its own for one test, filled from the build's
// template, with readers and writers of Hubara's settings file.
#pragma once

#include <string>

#include "main/state/settings.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::testing {

class ProgramFolderFixture : public sys::testing::TempProgramFolder {
  public:
    ProgramFolderFixture() : TempProgramFolder(Fill::FromTemplate) {}

    std::string Path(const std::string& relative) const { return *this / relative; }
    std::string SettingsFile() const { return Path("Settings/Quorvex.ini"); }
    void Set(const char* section, const char* key, const std::string& value) const {
        modINI::WriteSetting(section, key, value, SettingsFile());
    }
    std::string Get(const char* section, const char* key, const char* def = "<missing>") const {
        return modINI::ReadIni(section, key, def, SettingsFile());
    }
    void Write(const std::string& relative, const std::string& text) const {
        TempFolder::Write(relative, text);
    }
};

}  // namespace hubara::testing
