/*
 * Makes temporary files beside their targets, fits modes to group-shared folders and finds where
 * another user could redirect or change a path. CreateTempBeside and MakeFolders both ask
 * ForeignFolderLink first and make nothing behind such a link. CreateTempBeside hands its caller a
 * locked descriptor and a name; closing and renaming are the caller's part. RemoveStaleTempFiles
 * later judges leftovers by name, age and lock. The functions share no state beyond the file
 * system and the process's umask.
 */
#include "platform/sys/temp_files.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/sys/paths.h"

namespace sys {

namespace fs = std::filesystem;

namespace {

// Whose links are followed and whose files are trusted: this user's or root's.
bool TrustedOwner(uid_t owner) { return owner == geteuid() || owner == 0; }

// CreateTempBeside builds names from these two constants and IsTempFileName checks against them;
// after a change, leftovers under the former pattern are no longer recognised.
constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kRandomChars = 6;  // mkostemp's XXXXXX

// A bare "a.ini" has an empty parent path, on which stat would fail, so it becomes ".".
std::string FolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

}  // namespace

mode_t NewFileMode(const std::string& folder) {
    // The umask can be read only by setting it, so it is put back at once. With umask 077 a new
    // file gets 0600, or 0660 in a group-writable folder.
    mode_t mask = umask(0);
    umask(mask);
    mode_t mode = 0666 & ~mask;
    struct stat st;
    if (stat(folder.c_str(), &st) == 0 && (st.st_mode & S_IWGRP)) mode |= S_IRGRP | S_IWGRP;
    return mode;
}

bool ShareWithFolderGroup(const std::string& path) {
    struct stat folder;
    if (stat(FolderOf(path).c_str(), &folder) != 0 || !(folder.st_mode & S_IWGRP)) return true;
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer. Mode and change both go
    // through the descriptor, so they concern the same file even if the name is replaced
    // meanwhile.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool done = fstat(fd, &st) == 0;
    if (done) {
        // The mask 07777 carries the set-ID and sticky bits over. A folder at 2755 becomes 2775, a
        // file at 0600 becomes 0660.
        mode_t mode = (st.st_mode & 07777) | S_IRGRP | S_IWGRP;
        if (S_ISDIR(st.st_mode) || (st.st_mode & S_IXUSR)) mode |= S_IXGRP;
        done = mode == (st.st_mode & 07777) || fchmod(fd, mode) == 0;
    }
    close(fd);
    return done;
}

std::string ForeignFolderLink(const std::string& path) {
    std::error_code ec;
    // The last component is dropped unchecked; a caller that wants it checked as well appends a
    // name, as MakeFolders does with "x".
    const fs::path folder = fs::absolute(fs::path(path), ec).parent_path();
    if (ec) return {};
    fs::path walked;
    for (const fs::path& part : folder) {
        walked /= part;
        struct stat link {};
        if (lstat(walked.c_str(), &link) != 0) return {};  // the write itself will fail
        if (S_ISLNK(link.st_mode) && !TrustedOwner(link.st_uid)) return walked.string();
    }
    return {};
}

namespace {

// A group only root or this user belongs to: root's, or his private group
// (his name, his primary group, no one else listed).
bool OwnGroup(gid_t gid) {
    if (gid == 0) return true;
    if (gid != getegid()) return false;
    // Split in halves, because the strings of both records must stay valid together for the
    // comparisons below.
    std::vector<char> buffer(16384);
    struct passwd pw {
    }, *me = nullptr;
    struct group gr {
    }, *group = nullptr;
    if (getpwuid_r(geteuid(), &pw, buffer.data(), buffer.size() / 2, &me) != 0 || !me ||
        getgrgid_r(gid, &gr, buffer.data() + buffer.size() / 2, buffer.size() / 2, &group) != 0 ||
        !group || std::strcmp(group->gr_name, me->pw_name) != 0 || me->pw_gid != gid)
        return false;
    for (char** member = group->gr_mem; *member; ++member)
        if (std::strcmp(*member, me->pw_name) != 0) return false;
    return true;
}

}  // namespace

std::string ChangeableByOthers(const std::string& path) {
    std::string foreign = ForeignFolderLink(path);
    if (!foreign.empty()) return foreign;
    // Called only for the link it may report at the last component; the target it returns is not
    // needed.
    ReplaceTarget(path, &foreign);
    if (!foreign.empty()) return foreign;
    char* real = realpath(path.c_str(), nullptr);
    if (!real) return {};
    fs::path walked(real);
    free(real);
    for (;;) {
        struct stat st {};
        if (lstat(walked.c_str(), &st) != 0 || !TrustedOwner(st.st_uid)) return walked.string();
        // The sticky bit lets only the owner of an entry, of the folder or root replace that
        // entry, so /tmp at 1777 passes while a plain 0777 folder is reported.
        const bool sticky = S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX);
        if (!sticky && ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !OwnGroup(st.st_gid))))
            return walked.string();
        // "/" has no relative part, so the walk ends only after the root itself has been checked.
        if (!walked.has_relative_path()) return {};
        walked = walked.parent_path();
    }
}

std::string WhyNotMade(const std::string& path, int err) {
    if (err == EACCES) {
        const std::string link = ForeignFolderLink(path);
        if (!link.empty()) return link + " is a link owned by another user, which is not followed";
    }
    return std::strerror(err);
}

bool MakeFolders(const std::string& folder, std::string* why) {
    auto fail = [&](const std::string& path, int err) {
        if (why) *why = WhyNotMade(path, err);
        return false;
    };
    std::error_code ec;
    // Normalising first drops "." and "..", so "a/../b" does not make "a" on the way to "b".
    const fs::path whole = fs::absolute(fs::path(folder), ec).lexically_normal();
    if (ec) return fail(folder, ENOENT);
    // Checked once for the whole way: the folders made below are no links.
    if (!ForeignFolderLink((whole / "x").string()).empty())
        return fail((whole / "x").string(), EACCES);
    fs::path walked;
    for (const fs::path& part : whole) {
        if (part.empty()) continue;  // the trailing "/"
        walked /= part;
        if (IsFolder(walked.string())) continue;
        if (mkdir(walked.c_str(), 0777) == 0) {
            if (!ShareWithFolderGroup(walked.string())) return fail(walked.string(), errno);
        } else if (errno != EEXIST) {
            return fail(walked.string(), errno);
        }
        // EEXIST may mean that another process made the folder just now, which is fine, or that a
        // file or a dangling link has the name, which fails here.
        if (!IsFolder(walked.string())) return fail(walked.string(), ENOTDIR);
    }
    return true;
}

int CreateTempBeside(const std::string& target, std::string* tempPath, bool keepTargetMode) {
    if (!ForeignFolderLink(target).empty()) {
        errno = EACCES;
        return -1;
    }
    fs::path t(target);
    std::string folder = FolderOf(target);
    // For "conf/a.ini" the pattern is "conf/.a.ini.tmp-XXXXXX". Lying in the same folder lets the
    // caller rename it over the target without crossing file systems.
    std::string name = (fs::path(folder) / ("." + t.filename().string() + std::string(kTempMark) +
                                            std::string(kRandomChars, 'X')))
                           .string();
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    // Held while the descriptor is open: a start's clearing tells a live
    // writer's temporary from one a killed writer left.
    flock(fd, LOCK_EX | LOCK_NB);
    struct stat st;
    mode_t mode = keepTargetMode && stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777)
                                                                   : NewFileMode(folder);
    // mkostemp creates the file as 0600, so the mode is set explicitly; fchmod does not apply the
    // umask, which NewFileMode has already counted in.
    if (fchmod(fd, mode) != 0) {
        int saved = errno;
        close(fd);
        unlink(name.c_str());
        errno = saved;
        return -1;
    }
    *tempPath = name;
    return fd;
}

bool IsTempFileName(std::string_view name) {
    // The shortest name has 2 + 5 + 6 = 13 characters, as in ".a.tmp-Ab12Cd": the dot, at least
    // one character of the target's name, the mark and the random part.
    if (name.size() < 2 + kTempMark.size() + kRandomChars || name[0] != '.') return false;
    size_t mark = name.size() - kRandomChars - kTempMark.size();
    if (name.substr(mark, kTempMark.size()) != kTempMark) return false;
    for (char c : name.substr(mark + kTempMark.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

int RemoveStaleTempFiles(const std::string& folder, std::chrono::seconds idle) {
    std::error_code ec;
    int removed = 0;
    auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so that trouble with one file skips that file and does not end the
        // loop.
        std::error_code fileEc;
        if (!IsTempFileName(it->path().filename().string()) || !it->is_regular_file(fileEc))
            continue;
        auto written = fs::last_write_time(it->path(), fileEc);
        if (fileEc || now - written < idle) continue;
        // A writer at work holds its temporary's lock, however long it takes.
        const int fd = open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // The lock is tried without waiting, and the file is unlinked while it is held; closing
        // the descriptor then releases it.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && unlink(it->path().c_str()) == 0) ++removed;
        close(fd);
    }
    return removed;
}

std::string FollowLinks(const std::string& path) {
    fs::path p(path);
    std::error_code ec;
    // The hop limit ends a loop of links.
    for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
        fs::path next = fs::read_symlink(p, ec);
        if (ec) break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p.lexically_normal().string();
}

std::string ReplaceTarget(const std::string& path, std::string* foreignLink) {
    // Each link on the way is followed only when this user or root made it:
    // another user's link in a shared folder would steer this user's
    // settings into a file of his choosing.
    fs::path p(path);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link {};
        if (lstat(p.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) break;
        if (!TrustedOwner(link.st_uid)) {
            if (foreignLink) *foreignLink = p.lexically_normal().string();
            return path;
        }
        std::error_code ec;
        fs::path next = fs::read_symlink(p, ec);
        if (ec) break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    const std::string target = p.lexically_normal().string();
    std::error_code ec;
    // A file that does not exist yet comes back as `path`, whether it is plain or a dangling link;
    // a different target is returned only when it exists.
    return target == path || fs::exists(target, ec) ? target : path;
}

}  // namespace sys
