#include "platform/sys/program_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/basic/error.h"
#include "platform/sys/temp_files.h"

namespace fs = std::filesystem;

namespace sys {
namespace {

// Absolute, normalised, with exactly one trailing "/". Every path the
// programs resolve asks for the program folder: an absolute one is
// normalised once a thread while it stays the same.
std::string AsFolder(const std::string& path) {
    thread_local std::string lastPath, lastFolder;
    const bool absolute = !path.empty() && path.front() == '/';
    if (absolute && path == lastPath) return lastFolder;
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec) p = fs::path(path);
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    if (s.empty() || s.back() != '/') s += '/';
    if (absolute) {
        lastPath = path;
        lastFolder = s;
    }
    return s;
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

bool IsEmptyFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec) && fs::directory_iterator(p, ec) == fs::directory_iterator();
}

[[noreturn]] void Fail(const std::string& what, const std::error_code& ec) {
    throw basic::RuntimeError(75, "Path/File access error: " + what + " (" + ec.message() + ")");
}

// Copies the template below `to`, what is made taking the rights a later
// write gives (the folder's group's in a shared folder), not the installed
// files' modes. Two programs may fill the folder at the same moment: what
// is there is skipped.
void Fill(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path target = to / it->path().lexically_relative(from);
        bool made = false;
        if (it->is_directory(ec)) {
            made = fs::create_directory(target, ec);
        } else if (it->is_regular_file(ec)) {
            made = fs::copy_file(it->path(), target, fs::copy_options::skip_existing, ec);
        }
        if (ec) Fail(target.string(), ec);
        if (made && !ShareWithFolderGroup(target.string()))
            Fail(target.string(), std::error_code(errno, std::generic_category()));
    }
    if (ec) Fail(to.string(), ec);
}

}  // namespace

std::string ProgramFolder() {
    if (const char* home = std::getenv("QUORVEX_HOME"); home && *home) return AsFolder(home);
    return AsFolder(HomeFolder() + "/.local/share/quorvex");
}

std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return AsFolder(".");
    return AsFolder(exe.parent_path().string());
}

std::string TemplateFolder() {
    if (const char* share = std::getenv("QUORVEX_SHARE"); share && *share) return AsFolder(share);
    return AsFolder(ExecutableFolder() + "../share/quorvex");
}

void EnsureProgramFolder() {
    const fs::path folder = ProgramFolder();
    std::error_code ec;
    if (fs::exists(folder, ec) && !IsEmptyFolder(folder)) return;
    std::string why;
    if (!MakeFolders(folder.string(), &why))
        throw basic::RuntimeError(75,
                                  "Path/File access error: " + folder.string() + " (" + why + ")");
    const fs::path source = TemplateFolder();
    if (!fs::is_directory(source, ec)) return;
    Fill(source, folder);
}

}  // namespace sys
