#include "platform/sys/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/sys/temp_files.h"

namespace sys {

namespace {

// Every user of a shared folder must be able to take the lock: a new lock
// file gets the folder's group rights, and one this user may not write is
// locked through a read-only descriptor (flock needs no write access).
int OpenLockFile(const std::string& lockPath) {
    int fd = open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) {
        return fd >= 0 || errno != EACCES ? fd : open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    }
    // Nothing is made in another user's tree behind his link.
    if (!ForeignFolderLink(lockPath).empty()) {
        errno = EACCES;
        return -1;
    }
    std::string folder = std::filesystem::path(lockPath).parent_path().string();
    mode_t mode = NewFileMode(folder.empty() ? "." : folder);
    fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
        fchmod(fd, mode);  // past the umask
        return fd;
    }
    // Another process made it first.
    return errno == EEXIST ? OpenLockFile(lockPath) : -1;
}

}  // namespace

FileLock::FileLock(const std::string& lockPath) {
    int fd = OpenLockFile(lockPath);
    if (fd < 0) return;
    while (flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            close(fd);
            return;
        }
    }
    fd_ = fd;
}

FileLock::~FileLock() {
    if (fd_ >= 0) close(fd_);  // closing releases the lock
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
