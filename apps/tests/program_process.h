// A program run as it is built, in a process of its own below a test's
// folder: a fresh program folder, home and runtime folder there, its output
// kept in files, waited for with a bound.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/testing/temp_folder.h"

namespace apps_testing {

inline std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// This process's environment for a program run below `folder`: its program
// folder `folder`/home, its user's home `folder`/user and its runtime
// folder `folder`/run, the entries of `set`, and the rest of this process's
// but DISPLAY, what `drop` names and what `set` replaces.
inline std::vector<std::string> ProgramEnvironment(const sys::testing::TempFolder& folder,
                                                   const std::vector<std::string>& set = {},
                                                   const std::vector<std::string>& drop = {}) {
    namespace fs = std::filesystem;
    fs::create_directories(folder / "work");
    fs::create_directories(folder / "user");
    fs::create_directories(folder / "run");
    fs::permissions(folder / "run", fs::perms::owner_all);
    std::vector<std::string> environment = {"QUORVEX_HOME=" + (folder / "home"),
                                            "HOME=" + (folder / "user"),
                                            "XDG_RUNTIME_DIR=" + (folder / "run")};
    environment.insert(environment.end(), set.begin(), set.end());
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e), name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && std::find(drop.begin(), drop.end(), name) == drop.end() &&
            std::none_of(environment.begin(), environment.end(),
                         [&](const std::string& given) { return given.rfind(name + "=", 0) == 0; }))
            environment.push_back(entry);
    }
    return environment;
}

// A program started, not yet waited for; `failed` names the step of
// `before` that failed, when the program never started for it.
struct Started {
    pid_t child = -1;
    std::chrono::steady_clock::time_point start;
    std::string failed;
};

// Starts `args` with `environment` in `folder`/work, its output in
// `folder`/out.txt and err.txt. `before` runs in the child first and
// returns the step that failed or null; the child of a process with
// threads may do there only what is safe after a fork.
inline Started StartProcess(const sys::testing::TempFolder& folder, std::vector<std::string> args,
                            std::vector<std::string> environment,
                            const std::function<const char*()>& before = nullptr) {
    const std::string out = folder / "out.txt", err = folder / "err.txt", work = folder / "work";
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    int report[2];
    Started s{-1, std::chrono::steady_clock::now(), {}};
    if (::pipe2(report, O_CLOEXEC) != 0) {
        s.failed = "pipe";
        return s;
    }
    s.child = ::fork();
    if (s.child == 0) {
        ::close(report[0]);
        const char* failed = before ? before() : nullptr;
        const int o = failed ? -1 : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = failed ? -1 : ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!failed &&
            (o < 0 || e < 0 || ::chdir(work.c_str()) != 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0))
            failed = "output";
        if (!failed) ::execve(argv[0], argv.data(), envp.data());
        if (!failed) failed = "execve";
        (void)!::write(report[1], failed, std::strlen(failed));
        ::_exit(127);
    }
    ::close(report[1]);
    // Read until the program's start closes the pipe, or the step that failed.
    char failed[64] = {};
    if (s.child > 0 && ::read(report[0], failed, sizeof failed - 1) > 0) s.failed = failed;
    ::close(report[0]);
    return s;
}

struct ProgramRun {
    bool ended = false;  // by itself, before it was killed
    int status = -1;
    double seconds = 0;
    std::string out, err;
};

// The started program's end; killed after `limit`.
inline ProgramRun Finish(const sys::testing::TempFolder& folder, const Started& s,
                         std::chrono::seconds limit = std::chrono::seconds(30)) {
    ProgramRun r;
    int status = 0;
    r.ended = true;
    while (::waitpid(s.child, &status, WNOHANG) != s.child) {
        if (std::chrono::steady_clock::now() - s.start > limit) {
            r.ended = false;
            ::kill(s.child, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (WIFSIGNALED(status)) r.status = 128 + WTERMSIG(status);
    r.out = ReadWhole(folder / "out.txt");
    r.err = ReadWhole(folder / "err.txt");
    return r;
}

}  // namespace apps_testing
