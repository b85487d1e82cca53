#include "platform/sys/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "platform/sys/temp_files.h"

namespace sys {

namespace {

// The lock file's descriptor, or -1 with *why naming what stands in the
// way. A new lock file gets the folder's group rights, so every user of a
// shared folder can lock it.
int OpenLockFile(const std::string& lockPath, std::string* why, bool* refused) {
    auto fail = [&](const std::string& text) {
        *why = text;
        return -1;
    };
    auto refuse = [&](const std::string& text) {
        *refused = true;
        return fail(text);
    };
    // Two tries suffice but for a race with removals; bounded all the same.
    for (int tries = 0; tries < 20; ++tries) {
        int fd = open(lockPath.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            struct stat st {};
            if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
            close(fd);
            return refuse(lockPath + " is no file");
        }
        const int err = errno;
        struct stat st {};
        const bool there = lstat(lockPath.c_str(), &st) == 0;
        if (err == ELOOP || (there && S_ISLNK(st.st_mode)))
            return refuse(lockPath + " is a link, which is not followed");
        if (err == EACCES && there) return refuse(lockPath + " cannot be written by this user");
        if (err != ENOENT) return fail(lockPath + " cannot be made: " + WhyNotMade(lockPath, err));
        // Nothing is made in another user's tree behind his link.
        if (!ForeignFolderLink(lockPath).empty())
            return fail(lockPath + " cannot be made: " + WhyNotMade(lockPath, EACCES));
        std::string folder = std::filesystem::path(lockPath).parent_path().string();
        mode_t mode = NewFileMode(folder.empty() ? "." : folder);
        fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            fchmod(fd, mode);  // past the umask
            return fd;
        }
        // EEXIST: another process made it first, or a link stands there.
        if (errno != EEXIST)
            return fail(lockPath + " cannot be made: " + WhyNotMade(lockPath, errno));
    }
    return fail(lockPath + " keeps changing");
}

bool SameFile(int fd, const std::string& path) {
    struct stat held {
    }, there{};
    return fstat(fd, &held) == 0 && lstat(path.c_str(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

struct WaitStep {
    std::function<void()> step;
    std::thread::id thread;
};

WaitStep& TheWaitStep() {
    static WaitStep step;
    return step;
}

}  // namespace

void SetLockWaitStep(std::function<void()> step) {
    TheWaitStep() = {std::move(step), std::this_thread::get_id()};
}

FileLock::FileLock(const std::string& lockPath, Remove remove, std::chrono::milliseconds wait)
    : path_(lockPath), remove_(remove) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait;
    const WaitStep& waitStep = TheWaitStep();
    const bool step = waitStep.step && waitStep.thread == std::this_thread::get_id();
    for (;;) {
        const int fd = OpenLockFile(lockPath, &why_, &refused_);
        if (fd < 0) return;
        for (;;) {
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) break;
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK || Clock::now() >= deadline) {
                busy_ = errno == EWOULDBLOCK;
                why_ = busy_ ? lockPath + " is held by another user or program"
                             : lockPath + ": " + std::strerror(errno);
                close(fd);
                return;
            }
            if (step) waitStep.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // A holder that removed the file as it let it go leaves a lock on a
        // file nobody else finds: the one now at the place counts.
        if (SameFile(fd, lockPath)) {
            fd_ = fd;
            why_.clear();
            return;
        }
        close(fd);
        if (Clock::now() >= deadline) {
            busy_ = true;
            why_ = lockPath + " is held by another user or program";
            return;
        }
    }
}

FileLock::~FileLock() {
    if (fd_ < 0) return;
    // Removed while still held: a waiter that then takes the old file's lock
    // finds it gone and takes the place's anew.
    if (remove_ == Remove::OnRelease) unlink(path_.c_str());
    close(fd_);  // closing releases the lock
}

bool ReadWholeFile(const std::string& path, std::string* contents) {
    contents->clear();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A folder or a pipe is no file to read whole (a pipe would never end).
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    // Straight into the string, sized from the file: no regrowth copies of a
    // picture of half a megabyte. A file that grows meanwhile is read on.
    size_t have = 0;
    contents->resize(static_cast<size_t>(st.st_size) + 1);
    for (;;) {
        if (have == contents->size()) contents->resize(have * 2);
        ssize_t n = read(fd, contents->data() + have, contents->size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            contents->clear();
            return false;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    close(fd);
    contents->resize(have);
    return true;
}

namespace {

// Puts the written temporary file in place of `target`. A remade file is
// swapped with the old one and the old one then removed: renaming over an
// existing file makes ext4 push the new file's data out first, which is
// the wait of a flush the remade file does not want. A target that is not
// there yet, or a file system that cannot swap, takes the plain rename.
bool PutInPlace(const std::string& temp, const std::string& target, Sync sync) {
    struct stat st {};
    if (sync == Sync::Remade && lstat(target.c_str(), &st) == 0 &&
        (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) &&
        renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        unlink(temp.c_str());
        return true;
    }
    return rename(temp.c_str(), target.c_str()) == 0;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error,
                     Sync sync) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + WhyNotMade(path, errno);
        return false;
    };
    const std::string& target = path;
    // A link's rights are not the file's: the new file takes its folder's.
    struct stat st {};
    const bool keepMode = lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    std::string temp;
    int fd = CreateTempBeside(target, &temp, keepMode);
    if (fd < 0) return fail("cannot create a file beside " + target);
    bool ok = true;
    size_t done = 0;
    while (ok && done < contents.size()) {
        ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    ok = ok && (sync == Sync::Remade || fsync(fd) == 0);
    int saved = errno;
    ok = (close(fd) == 0) && ok;
    if (ok && PutInPlace(temp, target, sync)) return true;
    if (!ok) errno = saved;
    fail("cannot write " + target);
    unlink(temp.c_str());
    return false;
}

}  // namespace sys
