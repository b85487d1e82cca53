/*
 * Lets a test run a built program as another user, who may have no access to the build folder. The
 * ReachableProgram constructor copies the program, its libraries and shared data into a temporary
 * folder, opens that to everyone and notes the environment the copy needs. Exec applies this
 * environment and hands over to ExecAs, which replaces the calling process, so it belongs in a
 * child process. A failure there ends the child with a status that NotStartedCause puts into
 * words. The object must outlive the child's use of the folder, since its destructor removes it.
 */
#include "platform/sys/testing/other_user.h"

#include <grp.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;

namespace sys::testing {

namespace {

// As in the kernel, the first class that matches decides alone: the owner of a folder at 0077 is
// refused, although group and others may enter.
bool MayPass(const struct stat& st, uid_t uid, gid_t gid) {
    if (uid == 0) return true;
    if (st.st_uid == uid) return (st.st_mode & S_IXUSR) != 0;
    if (st.st_gid == gid) return (st.st_mode & S_IXGRP) != 0;
    return (st.st_mode & S_IXOTH) != 0;
}

// A folder every user may enter, to make the copy in: the temporary folder
// first, unless it lies below one closed to others.
std::string OpenTemporaryFolder() {
    std::string tried;
    std::error_code ec;
    for (const fs::path& candidate :
         {fs::temp_directory_path(ec), fs::path("/tmp"), fs::path("/var/tmp")}) {
        // temp_directory_path gives an empty path on an error, which is passed over here like a
        // missing folder.
        if (candidate.empty() || !fs::is_directory(candidate, ec)) continue;
        const std::string barred = BarredFolder(candidate.string());
        if (barred.empty()) return candidate.string();
        tried += " " + candidate.string() + " (" + barred + " is closed to uid " +
                 std::to_string(kOrdinaryUid) + ")";
    }
    throw std::runtime_error("no temporary folder every user may enter:" + tried);
}

// Every user may read what the copy holds and run what its owner may run,
// whatever umask the checkout was built under.
void OpenToAll(const fs::path& root) {
    // mkdtemp makes the folder 0700, and the iteration below does not include the root itself, so
    // it is opened separately.
    fs::permissions(root, fs::perms(0755));
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // Setting permissions follows a link and would change the file it points to, perhaps
        // outside the copy.
        if (e.is_symlink()) continue;
        const fs::perms mode = e.status().permissions();
        const bool runnable = e.is_directory() || (mode & fs::perms::owner_exec) != fs::perms::none;
        fs::permissions(e.path(), fs::perms(runnable ? 0755 : 0644));
    }
}

// A linked copy where the file system allows, else a copy.
void CopyFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// The shared libraries `file` loads from the build folder, as the loader
// finds them now.
std::set<std::string> BuildLibraries(const std::string& file) {
    std::set<std::string> found;
    const std::string build = QUORVEX_BINARY_DIR;
    const std::string command = "ldd '" + file + "' 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return found;
    char line[4096];
    while (fgets(line, sizeof line, out)) {
        // From "libx.so => /build/lib/libx.so (0x7f00)" this takes "/build/lib/libx.so"; lines
        // without an arrow name no file found by search.
        const char* arrow = std::strstr(line, "=> ");
        if (!arrow) continue;
        std::string path(arrow + 3);
        path = path.substr(0, path.find(" ("));
        // The added "/" keeps a neighbour such as "/build2" from matching "/build".
        if (path.rfind(build + "/", 0) == 0) found.insert(path);
    }
    pclose(out);
    return found;
}

}  // namespace

ReachableProgram::ReachableProgram(const std::string& name) {
    std::string pattern = OpenTemporaryFolder() + "/qvx-other-user-XXXXXX";
    // mkdtemp writes the chosen name into the pattern itself, which is the folder's path from here
    // on.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no folder for the program's copy: " + pattern + ": " +
                                 std::strerror(errno));
    folder_ = pattern + "/";
    const fs::path root = pattern, build = QUORVEX_BINARY_DIR;
    fs::create_directories(root / "bin");
    program_ = (root / "bin" / name).string();
    CopyFile(build / "bin" / name, program_);
    if (fs::is_directory(build / "lib"))
        fs::copy(build / "lib", root / "lib", fs::copy_options::recursive);
    fs::create_directories(root / "share");
    fs::copy(QUORVEX_SHARE_DIR, root / "share/quorvex", fs::copy_options::recursive);

    // Shared floors (a sanitizer build's) are found through the build's
    // run paths, which the user may not reach: the copies come first.
    std::set<std::string> libraries = BuildLibraries(program_);
    // With an error code given, a missing "lib" yields an empty iteration instead of an exception.
    std::error_code none;
    for (const auto& e : fs::recursive_directory_iterator(root / "lib", none))
        if (e.path().extension() == ".so")
            for (const std::string& l : BuildLibraries(e.path().string())) libraries.insert(l);
    if (!libraries.empty()) {
        fs::create_directories(root / "floors");
        for (const std::string& l : libraries)
            CopyFile(l, root / "floors" / fs::path(l).filename());
        // The copies go in front of the folders already listed. An empty old value is left out,
        // because a trailing ":" would add the current folder to the search.
        const char* old = getenv("LD_LIBRARY_PATH");
        environment_.emplace_back(
            "LD_LIBRARY_PATH",
            (root / "floors").string() + (old && *old ? ":" + std::string(old) : ""));
    }
    // A sanitizer that cannot read its suppression file ends the program.
    for (const char* variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const char* value = getenv(variable);
        if (!value) continue;
        std::string options = value;
        const size_t at = options.find("suppressions=");
        if (at == std::string::npos) continue;
        // The file name runs to the next ":" or the end: in "suppressions=/b/a.supp:x=1" it spans
        // 13 to 22, nine characters. Only that part is replaced, so the other options stay.
        const size_t from = at + std::strlen("suppressions="), to = options.find(':', from);
        const std::string file = options.substr(from, to == std::string::npos ? to : to - from);
        const fs::path copy = root / (std::string(variable) + ".supp");
        std::error_code ec;
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
        if (ec) continue;
        options.replace(from, file.size(), copy.string());
        environment_.emplace_back(variable, options);
    }
    // Comes last, so that everything copied above gets its mode.
    OpenToAll(root);
}

ReachableProgram::~ReachableProgram() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

void ReachableProgram::Exec(const std::vector<std::string>& args, uid_t uid, gid_t gid) const {
    for (const auto& [name, value] : environment_) setenv(name.c_str(), value.c_str(), 1);
    ExecAs(uid, gid, folder_, program_, args);
}

void ExecAs(uid_t uid, gid_t gid, const std::string& workFolder, const std::string& program,
            const std::vector<std::string>& args) {
    // Skipped when the process already has both ids, so no privilege is needed then.
    if (uid != geteuid() || gid != getegid()) {
        // The groups go first: after setuid the process may no longer have the right to change
        // them. Only root may clear the supplementary groups, hence the test.
        if ((geteuid() == 0 && setgroups(0, nullptr) != 0) || setgid(gid) != 0 ||
            setuid(uid) != 0) {
            dprintf(2, "cannot become uid %u gid %u: %s\n", static_cast<unsigned>(uid),
                    static_cast<unsigned>(gid), std::strerror(errno));
            // _exit runs no exit handlers and flushes no stdio buffers, which a forked child would
            // share in copy with its parent.
            _exit(kCouldNotChangeUser);
        }
    }
    if (!workFolder.empty() && chdir(workFolder.c_str()) != 0) {
        dprintf(2, "uid %u cannot enter %s: %s\n", static_cast<unsigned>(uid), workFolder.c_str(),
                std::strerror(errno));
        _exit(kCouldNotStart);
    }
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of `all`, which must not change between here and execv.
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Saved before BarredFolder, whose own system calls may overwrite errno.
    const int error = errno;
    const std::string barred = BarredFolder(program, uid, gid);
    dprintf(2, "uid %u cannot run %s: %s%s%s\n", static_cast<unsigned>(uid), program.c_str(),
            std::strerror(error), barred.empty() ? "" : "; it cannot enter ", barred.c_str());
    _exit(kCouldNotStart);
}

std::string NotStartedCause(int exitStatus) {
    switch (exitStatus) {
        case kCouldNotChangeUser:
            return "the child could not take the other user (status 121)";
        case kCouldNotStart:
            return "the child could not run the program (status 127): the user cannot reach it, "
                   "or it is missing";
        // Any other status is taken as the program's own; a program that itself ends with 121 or
        // 127 cannot be told apart here.
        default:
            return "";
    }
}

std::string BarredFolder(const std::string& path, uid_t uid, gid_t gid) {
    fs::path reached;
    // Walks down from the root, so the topmost obstacle is named: for "/home/u/build" with
    // "/home/u" at 0700 and owned by someone else, an ordinary user gets "/home/u". A part that
    // stat cannot reach counts as barred too, while a plain file's own mode is not examined.
    for (const fs::path& part : fs::absolute(path)) {
        reached /= part;
        struct stat st {};
        if (stat(reached.c_str(), &st) != 0) return reached.string();
        if (S_ISDIR(st.st_mode) && !MayPass(st, uid, gid)) return reached.string();
    }
    return "";
}

}  // namespace sys::testing
