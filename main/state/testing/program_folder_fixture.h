// A program folder of its own for one test (QUORVEX_HOME), filled from the
// build's template, with readers and writers of its settings file. Used by
// the tests of the unit state, the library and the shell.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "main/state/settings.h"
#include "platform/sys/program_folder.h"

namespace hubara::testing {

class ProgramFolderFixture {
  public:
    ProgramFolderFixture() {
        namespace fs = std::filesystem;
        char name[] = "/tmp/quorvex_startup_XXXXXX";
        dir_ = mkdtemp(name);
        home_ = (fs::path(dir_) / "home").string();
        for (const char* name : {"QUORVEX_HOME", "QUORVEX_SHARE"})
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
        setenv("QUORVEX_HOME", home_.c_str(), 1);
        setenv("QUORVEX_SHARE", (std::string(QUORVEX_BINARY_DIR) + "/share/quorvex").c_str(), 1);
        sys::EnsureProgramFolder();
    }
    ~ProgramFolderFixture() {
        unsetenv("QUORVEX_HOME");
        unsetenv("QUORVEX_SHARE");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ProgramFolderFixture(const ProgramFolderFixture&) = delete;
    ProgramFolderFixture& operator=(const ProgramFolderFixture&) = delete;

    std::string Path(const std::string& relative) const { return home_ + "/" + relative; }
    std::string SettingsFile() const { return Path("Settings/Quorvex.ini"); }
    void Set(const char* section, const char* key, const std::string& value) const {
        modINI::WriteSetting(section, key, value, SettingsFile());
    }
    std::string Get(const char* section, const char* key, const char* def = "<missing>") const {
        return modINI::ReadIni(section, key, def, SettingsFile());
    }
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(Path(relative), std::ios::binary) << text;
    }
    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(Path(relative));
    }

  private:
    std::string dir_, home_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace hubara::testing
