// Fixtures of the start-up and main-menu tests: an HTTP server on 127.0.0.1
// that a test starts and stops (it serves one text at one path, answers 404
// elsewhere and records the requests), a fresh program folder filled from
// the delivered template with the settings the tests change, and a
// scenario run of Hubara on the script host.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main/shell/hubara_program.h"
#include "main/shell/settings.h"
#include "platform/forms/script_host.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/testing/local_http_server.h"

namespace hubara::testing {

using sys::testing::LocalHttpServer;

// A program folder of its own for one test (QUORVEX_HOME), filled from the
// build's template on first use as a start fills it.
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

struct ScenarioRun {
    int code = 0;
    std::string out, err;
    std::vector<std::string> messages;  // "TITLE: TEXT"
};

inline ScenarioRun RunScenario(const std::string& scenario) {
    std::ostringstream out, err;
    forms::ScriptHost host(out);
    forms::ScopedHost scope(host);
    std::istringstream in(scenario);
    forms::ProgramSpec spec = Program();
    ScenarioRun r;
    r.code = host.Run(in, "scenario", spec, {}, err);
    r.out = out.str();
    r.err = err.str();
    r.messages = host.AllMessages();
    return r;
}

}  // namespace hubara::testing
