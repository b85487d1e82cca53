#include "platform/sys/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/sys/program_folder.h"

namespace sys {
namespace {

constexpr char kKnock[] = "raise\n";

// A folder only this user can reach: $XDG_RUNTIME_DIR, else
// /tmp/quorvex-<uid>, else (that name taken by someone else) the program folder.
std::string RuntimeFolder() {
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) {
        struct stat st;
        if (stat(dir, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid())
            return std::string(dir) + "/";
    }
    std::string dir = "/tmp/quorvex-" + std::to_string(geteuid());
    mkdir(dir.c_str(), 0700);
    struct stat st;
    if (lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
        (st.st_mode & 077) == 0)
        return dir + "/";
    return ProgramFolder();
}

// Stable across builds, so every program of one installation finds the same files.
uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Base name of the lock and socket files of one program of one installation.
std::string BaseName(const std::string& program, const std::string& installation) {
    std::string where = installation.empty() ? ProgramFolder() : installation;
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(where, ec);
    if (!ec) where = canonical.string();
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(where)));
    std::string name;
    for (char c : program)
        name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return RuntimeFolder() + "quorvex-" + name + "-" + hash;
}

bool FillAddress(const std::string& path, sockaddr_un* addr) {
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    if (path.size() >= sizeof addr->sun_path) return false;
    std::memcpy(addr->sun_path, path.c_str(), path.size() + 1);
    return true;
}

// What a knocking start sent: read until it closes, for half a second at
// most and kMaxMessage bytes past the knock.
std::string ReadKnock(int c) {
    std::string text;
    char buffer[512];
    const size_t limit = sizeof kKnock - 1 + SingleInstance::kMaxMessage;
    while (text.size() < limit) {
        pollfd p{c, POLLIN, 0};
        if (poll(&p, 1, 500) != 1) break;
        ssize_t n = read(c, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    if (text.size() > limit) text.resize(limit);
    return text;
}

}  // namespace

SingleInstance::SingleInstance(std::string program, std::string installation)
    : program_(std::move(program)), installation_(std::move(installation)) {}

SingleInstance::~SingleInstance() {
    if (listenFd_ >= 0) {
        close(listenFd_);
        unlink(socketPath_.c_str());
    }
    // lock_ goes after the socket, removed while held: a start that opened
    // it meanwhile finds it gone and takes the one now at its place.
}

namespace {

// The lock and socket files of copies that ended without removing them
// (killed), of every installation: one for each program folder ever used
// would pile up. Each is removed under its lock, so no running copy's goes.
void RemoveLeftLocks(const std::string& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with("quorvex-") || !name.ends_with(".lock")) continue;
        const int fd = open(it->path().c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            const std::string base = it->path().string();
            unlink((base.substr(0, base.size() - 5) + ".sock").c_str());
            unlink(base.c_str());
        }
        close(fd);
    }
}

}  // namespace

bool SingleInstance::Acquire() {
    if (lock_) return true;
    const std::string base = BaseName(program_, installation_);
    RemoveLeftLocks(std::filesystem::path(base).parent_path().string());
    // Another start's sweep holds a lock file for a moment while it looks
    // whether a copy still runs: a hold past that is a running copy's.
    auto lock = std::make_unique<FileLock>(base + ".lock", FileLock::Remove::OnRelease,
                                           std::chrono::milliseconds(200));
    if (!lock->Locked()) return false;
    lock_ = std::move(lock);

    // The lock is ours, so a socket file left behind is stale.
    socketPath_ = base + ".sock";
    sockaddr_un addr;
    if (!FillAddress(socketPath_, &addr)) return true;
    unlink(socketPath_.c_str());
    int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) return true;
    if (bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(s, 8) != 0) {
        close(s);
        return true;  // still the only copy, just not reachable
    }
    listenFd_ = s;
    return true;
}

int SingleInstance::ProcessKnocks() {
    if (listenFd_ < 0) return 0;
    int handled = 0;
    for (;;) {
        int c = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) {
            if (errno == EINTR) continue;
            break;  // EAGAIN: nothing more pending
        }
        std::string text = ReadKnock(c);
        close(c);
        if (text.compare(0, sizeof kKnock - 1, kKnock) != 0) continue;  // not a knock: ignored
        ++handled;
        if (handler_) handler_();
        if (messageHandler_) messageHandler_(text.substr(sizeof kKnock - 1));
    }
    return handled;
}

bool SingleInstance::NotifyRunning(const std::string& program, const std::string& installation,
                                   const std::string& message) {
    sockaddr_un addr;
    if (!FillAddress(BaseName(program, installation) + ".sock", &addr)) return false;
    int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    const std::string text = kKnock + message.substr(0, kMaxMessage);
    bool ok = connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              send(s, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    close(s);
    return ok;
}

}  // namespace sys
