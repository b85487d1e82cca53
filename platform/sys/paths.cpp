#include "platform/sys/paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/sys/program_folder.h"

namespace fs = std::filesystem;

namespace sys {
namespace {

std::vector<std::string> Components(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// The spelling of `name` inside `folder`: exact when it exists, else the
// first case-free match in name order; empty when nothing matches. With
// `exactMissing` the caller has just seen that the exact spelling is not
// there, and the folder is only listed.
std::string MatchEntry(const std::string& folder, const std::string& name,
                       bool exactMissing = false) {
    if (!exactMissing && PathExists(folder + name)) return name;
    std::error_code ec;
    std::string best;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (entry == name) return entry;  // made since the look-up above
        if (basic::EqualsNoCase(entry, name) && (best.empty() || entry < best)) best = entry;
    }
    return best;
}

std::string WithSlash(std::string_view base) {
    std::string s = ToSlashes(base);
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

}  // namespace

std::string ToSlashes(std::string_view path) {
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string ResolveUnder(std::string_view base, std::string_view relative) {
    const std::string root = WithSlash(base);
    const std::string rel = ToSlashes(relative);
    const bool trailing = !rel.empty() && rel.back() == '/';
    std::vector<std::string> parts;
    bool upward = false;
    for (std::string& part : Components(rel)) {
        if (part.empty() || part == ".") continue;
        upward = upward || part == "..";
        parts.push_back(std::move(part));
    }
    // A path that exists as spelled has every component in its exact
    // spelling: one look-up in place of one for each component. Not with
    // "..", which goes up lexically here and through links in the system.
    bool exactMissing = false;
    if (!upward && !parts.empty()) {
        std::string whole = root;
        for (size_t i = 0; i < parts.size(); ++i) whole += (i ? "/" : "") + parts[i];
        if (PathExists(whole)) return trailing ? whole + "/" : whole;
        exactMissing = true;
    }
    std::vector<std::string> resolved;
    bool matching = true;  // false once a component matched nothing
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == "..") {
            if (!resolved.empty()) resolved.pop_back();
            matching = true;
            continue;
        }
        std::string spelled = part;
        if (matching) {
            std::string folder = root;
            bool asGiven = true;
            for (size_t j = 0; j < resolved.size(); ++j) {
                folder += resolved[j] + "/";
                asGiven = asGiven && resolved[j] == parts[j];
            }
            // The whole path as given was just looked up: its last
            // component, below folders spelled as given, is not there.
            std::string match =
                MatchEntry(folder, part, exactMissing && asGiven && i + 1 == parts.size());
            if (match.empty())
                matching = false;
            else
                spelled = match;
        }
        resolved.push_back(spelled);
    }
    std::string out = root;
    for (size_t i = 0; i < resolved.size(); ++i) {
        if (i) out += '/';
        out += resolved[i];
    }
    if (trailing && !resolved.empty()) out += '/';
    return out;
}

std::string ResolvePath(std::string_view path) {
    std::string folder = ProgramFolder();
    std::string p = ToSlashes(path);
    if (p.empty() || p.front() != '/') return ResolveUnder(folder, p);
    if (p.compare(0, folder.size(), folder) == 0)
        return ResolveUnder(folder, p.substr(folder.size()));
    if (p + "/" == folder) return folder;
    return p;
}

std::string FileToWrite(std::string_view folder, std::string_view name) {
    if (folder.empty())
        throw basic::RuntimeError(
            76, "No folder is known for " + std::string(name) + ", so it cannot be written.");
    return ResolveUnder(folder, name);
}

std::string FolderPath(std::string_view relative) {
    std::string p = ResolvePath(relative);
    if (p.back() != '/') p += '/';
    return p;
}

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PathExists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

}  // namespace sys
