#include "platform/sys/processes.h"

#include <signal.h>
#include <spawn.h>
#include <sys/epoll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"
#include "platform/sys/user.h"

extern char** environ;

namespace sys {
namespace {

std::mutex childrenMutex;
// Started here and not yet reaped, each with the process descriptor that
// tells its end (-1 where there is none).
std::map<int, int> children;

// The set of the children's process descriptors, readable while one has
// ended; made with the first child.
int EndedSet() {
    static const int set = epoll_create1(EPOLL_CLOEXEC);
    return set;
}

// Watches the new child's end. Under childrenMutex.
void AddChild(int pid) {
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0 && EndedSet() >= 0) {
        epoll_event e{.events = EPOLLIN, .data = {.fd = fd}};
        epoll_ctl(EndedSet(), EPOLL_CTL_ADD, fd, &e);
    }
    children[pid] = fd;
}

// Forgets a reaped child. Under childrenMutex.
std::map<int, int>::iterator ForgetChild(std::map<int, int>::iterator it) {
    if (it->second >= 0) {
        if (EndedSet() >= 0) epoll_ctl(EndedSet(), EPOLL_CTL_DEL, it->second, nullptr);
        close(it->second);
    }
    return children.erase(it);
}

// Forgets a child waitpid has just reaped.
void ForgetReaped(int pid) {
    std::lock_guard<std::mutex> guard(childrenMutex);
    if (auto it = children.find(pid); it != children.end()) ForgetChild(it);
}

// Reaps the children that have ended, so none stays a zombie.
void ReapChildren() {
    std::lock_guard<std::mutex> guard(childrenMutex);
    for (auto it = children.begin(); it != children.end();) {
        int status;
        pid_t r = waitpid(it->first, &status, WNOHANG);
        if (r == it->first || (r < 0 && errno == ECHILD))
            it = ForgetChild(it);
        else
            ++it;
    }
}

// Start time of a process in clock ticks since boot (field 22 of
// /proc/<pid>/stat); 0 when it does not exist.
unsigned long long StartTime(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');  // the command name may hold blanks
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    // Fields after the name start with field 3 (state); 22 is the 20th of them.
    for (int i = 3; i <= 22; ++i)
        if (!(fields >> field)) return 0;
    return std::strtoull(field.c_str(), nullptr, 10);
}

struct Entry {
    int pid;
    unsigned long long start;
};

std::vector<Entry> ParseRegistry(const std::string& text) {
    std::vector<Entry> entries;
    std::istringstream in(text);
    Entry e;
    while (in >> e.pid >> e.start)
        if (e.pid > 0) entries.push_back(e);
    return entries;
}

// Still the process that was registered (a reused id has another start time).
bool SameProcessRunning(const Entry& e) { return IsRunning(e.pid) && StartTime(e.pid) == e.start; }

// The folder of the program file a process runs; empty when it cannot be
// read (another user's process, or none).
std::filesystem::path ProgramFolderOf(const std::string& pid) {
    std::error_code ec;
    std::string exe = std::filesystem::read_symlink("/proc/" + pid + "/exe", ec).string();
    if (ec) return {};
    // A program file replaced (by an update) while it runs is still ours.
    const std::string deleted = " (deleted)";
    if (exe.size() > deleted.size() && exe.ends_with(deleted))
        exe.resize(exe.size() - deleted.size());
    return std::filesystem::path(exe).parent_path();
}

}  // namespace

int StartProgram(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return -1;
    ReapChildren();
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The child starts with default signal handling and an empty mask.
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    int rc = posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return -1;
    std::lock_guard<std::mutex> guard(childrenMutex);
    AddChild(pid);
    return pid;
}

int EndedProgramsDescriptor() {
    std::lock_guard<std::mutex> guard(childrenMutex);
    return EndedSet();
}

void ReapEndedPrograms() { ReapChildren(); }

bool IsInstallationProgram(int pid, const std::vector<std::string>& programFolders) {
    if (pid <= 0) return false;
    const std::filesystem::path folder = ProgramFolderOf(std::to_string(pid));
    if (folder.empty()) return false;
    static const std::filesystem::path own = ProgramFolderOf("self");
    if (folder == own) return true;
    for (const std::string& f : programFolders) {
        if (f.empty()) continue;
        std::error_code ec;
        std::filesystem::path given = std::filesystem::weakly_canonical(f, ec);
        if (ec) continue;
        if (!given.has_filename()) given = given.parent_path();  // a trailing "/"
        if (folder == given) return true;
    }
    return false;
}

bool IsRunning(int pid) {
    if (pid <= 0) return false;
    int status;
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) {
        ForgetReaped(pid);
        return false;
    }
    if (kill(pid, 0) != 0 && errno != EPERM) return false;
    // An ended process that its parent has not reaped yet no longer runs.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() || text[close + 2] != 'Z';
}

std::string StartedProgramsFile() { return ResolvePath("Settings/" + UserName() + "_pids"); }

bool RegisterStarted(int pid) {
    unsigned long long start = StartTime(pid);
    if (pid <= 0 || start == 0) return false;
    const std::string file = StartedProgramsFile();
    FileLock lock(file + ".lock");
    if (!lock.Locked()) return false;
    std::string text;
    ReadWholeFile(file, &text);
    std::string out;
    for (const Entry& e : ParseRegistry(text))
        if (e.pid != pid && SameProcessRunning(e))
            out += std::to_string(e.pid) + " " + std::to_string(e.start) + "\n";
    out += std::to_string(pid) + " " + std::to_string(start) + "\n";
    return WriteFileAtomic(file, out);
}

int EndStartedPrograms(std::chrono::milliseconds grace,
                       const std::vector<std::string>& programFolders) {
    const std::string file = StartedProgramsFile();
    FileLock lock(file + ".lock");
    if (!lock.Locked()) return 0;
    std::string text;
    if (!ReadWholeFile(file, &text)) return 0;
    std::vector<Entry> running;
    for (const Entry& e : ParseRegistry(text))
        if (SameProcessRunning(e) && IsInstallationProgram(e.pid, programFolders))
            running.push_back(e);
    for (const Entry& e : running) kill(e.pid, SIGTERM);

    auto deadline = std::chrono::steady_clock::now() + grace;
    for (;;) {
        bool any = false;
        for (const Entry& e : running) any = any || SameProcessRunning(e);
        if (!any || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (const Entry& e : running)
        if (SameProcessRunning(e)) {
            kill(e.pid, SIGKILL);
            for (int i = 0; i < 50 && SameProcessRunning(e); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    WriteFileAtomic(file, "");
    return static_cast<int>(running.size());
}

bool OpenWithDesktop(const std::string& path, const std::string& opener) {
    return StartProgram({opener.empty() ? std::string("xdg-open") : opener, path}) > 0;
}

std::optional<int> ExitStatusWithin(int pid, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            ForgetReaped(pid);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (r < 0 || std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace sys
