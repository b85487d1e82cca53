// A laptop's screen for the window tests: an X server of 1366 x 768 on a
// free display with a window manager that keeps a 40 px panel's room free
// at the bottom, both ending with the test. Used by the window frames test
// and the tests that run a program on it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sys/file_lock.h"
#include "platform/sys/testing/temp_folder.h"

namespace window_testing {

using namespace std::chrono_literals;

// What a command prints on its standard output.
inline std::string Run(const std::string& command) {
    std::string out;
    if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
        pclose(p);
    }
    return out;
}

inline std::string Read(const std::string& path) {
    std::string text;
    sys::ReadWholeFile(path, &text);
    return text;
}

// A helper process that ends with the test, however the test ends, its
// output in `log`.
inline pid_t Start(const std::vector<std::string>& args, const std::string& log, int keepFd = -1) {
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(out, 2);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepFd) close(fd);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

inline bool Running(pid_t p) { return p > 0 && waitpid(p, nullptr, WNOHANG) == 0; }

// An X server of the laptop's size on a free display, and the window manager
// on it with a panel's room kept free at the bottom; neither leaves a file
// outside the test's folder (no lock file, no socket file). A start that
// fails (a server or window manager that ends or never gets ready on a
// loaded machine) is tried again on a fresh pair.
class LaptopDisplay {
  public:
    LaptopDisplay() {
        const std::string run = dir_ / "run";
        dir_.MakeFolder("run");
        chmod(run.c_str(), 0700);
        // Qt's and the window manager's own files stay in the test's folder.
        setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
        setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        for (int attempt = 1; attempt <= 3 && !ready_; ++attempt) {
            Stop();
            ready_ = TryStart(std::to_string(attempt));
        }
    }
    ~LaptopDisplay() { Stop(); }
    // Both still running: a test on a display that went away says so.
    bool Ready() {
        if (ready_ && !(Running(server_) && Running(manager_))) {
            why_ += "the X server or the window manager ended\nserver: " + Read(serverLog_) +
                    "\nwindow manager: " + Read(managerLog_);
            ready_ = false;
        }
        return ready_;
    }
    // What the server and the window manager said when they never got ready.
    const std::string& Why() const { return why_; }

  private:
    bool TryStart(const std::string& attempt) {
        serverLog_ = dir_ / ("server." + attempt + ".log");
        managerLog_ = dir_ / ("manager." + attempt + ".log");
        int fds[2];
        if (pipe(fds) != 0) return false;
        // No reset when the last client leaves (the readiness check below
        // is one): a reset wipes the root window's properties and may meet
        // the window manager's own connection.
        server_ = Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolock", "-noreset",
                         "-nolisten", "tcp", "-nolisten", "unix", "-screen", "0", "1366x768x24"},
                        serverLog_, fds[1]);
        close(fds[1]);
        char number[16] = {};
        pollfd ready = {fds[0], POLLIN, 0};
        const ssize_t n = poll(&ready, 1, 60000) == 1 ? read(fds[0], number, sizeof number - 1) : 0;
        close(fds[0]);
        if (n <= 0) {
            why_ += "attempt " + attempt +
                    ": the X server gave no display\nserver: " + Read(serverLog_) + "\n";
            return false;
        }
        display_ = ":" + std::string(number, std::strcspn(number, "\n"));
        setenv("DISPLAY", display_.c_str(), 1);
        const std::string rc = dir_.Write(
            "rc.xml",
            "<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
            "<margins><top>0</top><bottom>40</bottom><left>0</left><right>0</right></margins>\n"
            // A title bar as tall as a laptop's desktop draws it: 35 px of
            // frame with the borders.
            "<theme><name>Clearlooks</name>\n"
            "<font place=\"ActiveWindow\"><name>DejaVu Sans</name><size>14</size></font>\n"
            "<font place=\"InactiveWindow\"><name>DejaVu Sans</name><size>14</size></font>\n"
            "</theme>\n</openbox_config>\n");
        manager_ = Start({"openbox", "--config-file", rc}, managerLog_);
        // A loaded machine (both test passes side by side) can take long to
        // start the two.
        std::string area;
        for (auto end = std::chrono::steady_clock::now() + 60s;
             std::chrono::steady_clock::now() < end && Running(server_) && Running(manager_);
             std::this_thread::sleep_for(50ms)) {
            area = Run("xprop -root _NET_WORKAREA");
            if (area.find("0, 0, 1366, 728") != std::string::npos) return true;
        }
        why_ += "attempt " + attempt + ": display " + display_ + ", work area \"" + area +
                "\"\nserver" + (Running(server_) ? "" : " (ended)") + ": " + Read(serverLog_) +
                "\nwindow manager" + (Running(manager_) ? "" : " (ended)") + ": " +
                Read(managerLog_) + "\n";
        return false;
    }
    void Stop() {
        for (pid_t* p : {&manager_, &server_})
            if (const pid_t pid = std::exchange(*p, -1); Running(pid)) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
    }

    sys::testing::TempFolder dir_;
    pid_t server_ = -1, manager_ = -1;
    std::string display_, why_, serverLog_, managerLog_;
    bool ready_ = false;
};

}  // namespace window_testing
