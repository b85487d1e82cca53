#include "platform/ini/ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/ini/profile_text.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/temp_files.h"
#include "platform/sys/user.h"

namespace modINI {
namespace {

constexpr long kMaxValueChars = 127;  // what a 128-character buffer holds

// The first 127 characters (UTF-8 sequences are never split).
std::string CutValue(const std::string& value) {
    long chars = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;
        if (chars == kMaxValueChars) return value.substr(0, i);
        ++chars;
    }
    return value;
}

bool ValidSection(const std::string& s) {
    std::string t = TrimBlanks(s);
    return !t.empty() && t.find_first_of("]\r\n") == std::string::npos;
}

bool ValidKey(const std::string& k) {
    std::string t = TrimBlanks(k);
    return !t.empty() && t.find_first_of("=\r\n") == std::string::npos && t[0] != '[' &&
           t[0] != ';' && t[0] != '#';
}

// A value stays on its own line.
std::string OneLine(const std::string& value) {
    std::string v = value;
    for (char& c : v)
        if (c == '\r' || c == '\n') c = ' ';
    return v;
}

// The ReadScopes open on this thread, and the files (as given, as resolved)
// it checked since the outermost began or this process last wrote one.
thread_local int tScopes = 0;
thread_local std::unordered_map<std::string, std::string> tChecked;
thread_local unsigned tWritesSeen = 0;
std::atomic<unsigned> gWrites{0};

// Settings files as last read, so that the many reads of one command cost
// a stat each, not a read and a parse each. A snapshot is taken as it is
// while the file's identity, size and times stand; a file changed less than
// kSettle ago could be changed again within one tick of its times, so its
// bytes are read again and compared.
class ReadCache {
  public:
    static ReadCache& Get() {
        static ReadCache* cache = new ReadCache;  // read from exit handlers too
        return *cache;
    }

    std::string Read(const std::string& given, const std::string& section, const std::string& key,
                     const std::string& def) {
        if (tScopes > 0) {
            if (const unsigned writes = gWrites.load(); writes != tWritesSeen) {
                tChecked.clear();
                tWritesSeen = writes;
            }
            auto checked = tChecked.find(given);
            if (checked != tChecked.end()) {
                std::lock_guard<std::mutex> hold(mutex_);
                auto found = files_.find(checked->second);
                if (found != files_.end()) return Answer(found->second, section, key, def);
            }
        }
        // A file named as it is spelled on disk is looked at without a
        // look-up of its spelling first; that look-up would give the same path.
        const bool plain = PlainAbsolute(given);
        std::string path = plain ? given : sys::ResolvePath(given);
        struct stat st {};
        bool seen = LookAt(path, st);
        if (!seen && plain) {
            path = sys::ResolvePath(given);
            if (path != given) seen = LookAt(path, st);
        }
        const bool file = seen && S_ISREG(st.st_mode);
        if (!file) {
            Drop(path);
            return CutValue(def);
        }
        std::lock_guard<std::mutex> hold(mutex_);
        if (tScopes > 0) tChecked[given] = path;
        return Answer(Current(path, st), section, key, def);
    }

    // This process wrote the file.
    void Forget(const std::string& path) {
        ++gWrites;
        Drop(path);
    }

    void Drop(const std::string& path) {
        std::lock_guard<std::mutex> hold(mutex_);
        files_.erase(path);
    }

  private:
    static constexpr long kSettle = 2;  // seconds

    // An absolute path with no "\\", empty, "." or ".." component and no
    // trailing "/": what resolving its spelling gives when it exists.
    static bool PlainAbsolute(const std::string& p) {
        if (p.empty() || p.front() != '/' || p.back() == '/') return false;
        for (const char* part : {"\\", "//", "/./", "/../"})
            if (p.find(part) != std::string::npos) return false;
        auto endsIn = [&](std::string_view end) {
            return p.size() >= end.size() && p.compare(p.size() - end.size(), end.size(), end) == 0;
        };
        return !endsIn("/.") && !endsIn("/..");
    }

    // The file's kind, identity, size and times, as its server has them: a
    // network share may answer a plain look-up from a copy seconds old.
    // One call, where opening the file to ask cost three.
    static bool LookAt(const std::string& path, struct stat& st) {
        struct statx sx {};
        if (::statx(AT_FDCWD, path.c_str(), AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &sx) != 0)
            return false;
        st.st_mode = sx.stx_mode;
        st.st_dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
        st.st_ino = sx.stx_ino;
        st.st_size = static_cast<off_t>(sx.stx_size);
        st.st_mtim = {sx.stx_mtime.tv_sec, sx.stx_mtime.tv_nsec};
        st.st_ctim = {sx.stx_ctime.tv_sec, sx.stx_ctime.tv_nsec};
        return true;
    }

    struct Stamp {
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = -1;
        timespec mtime{}, ctime{};
        bool operator==(const Stamp& o) const {
            return dev == o.dev && ino == o.ino && size == o.size &&
                   mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
                   ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
        }
    };
    struct Snapshot {
        Stamp stamp;
        bool settled = false;
        std::string bytes;
        ProfileText text;
        std::map<std::pair<std::string, std::string>, std::optional<std::string>> answers;
    };

    static std::string Answer(Snapshot& snap, const std::string& section, const std::string& key,
                              const std::string& def) {
        auto asked = snap.answers.try_emplace({section, key});
        if (asked.second) asked.first->second = snap.text.Get(section, key);
        return CutValue(asked.first->second.value_or(def));
    }

    static Stamp StampOf(const struct stat& st) {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }

    // Times in the future (another machine's clock) never settle.
    static bool Settled(const Stamp& s) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return s.mtime.tv_sec + kSettle < now.tv_sec && s.ctime.tv_sec + kSettle < now.tv_sec;
    }

    Snapshot& Current(const std::string& path, const struct stat& st) {
        const Stamp stamp = StampOf(st);
        auto found = files_.find(path);
        if (found != files_.end() && found->second.settled && found->second.stamp == stamp)
            return found->second;
        // The stamp is taken before the bytes: a change in between shows
        // as a stamp that differs on the next read.
        std::string bytes;
        sys::ReadWholeFile(path, &bytes);
        if (found == files_.end()) {
            if (files_.size() >= kMaxFiles) files_.clear();
            found = files_.try_emplace(path).first;
        }
        Snapshot& snap = found->second;
        if (snap.bytes != bytes) {
            snap.text = ProfileText(bytes);
            snap.bytes = std::move(bytes);
            snap.answers.clear();
        }
        snap.stamp = stamp;
        snap.settled = Settled(stamp);
        return snap;
    }

    static constexpr size_t kMaxFiles = 32;
    std::mutex mutex_;
    std::unordered_map<std::string, Snapshot> files_;
};

thread_local std::string tWriteFailure;

bool Failed(std::string why) {
    tWriteFailure = std::move(why);
    return false;
}

bool FailedWithErrno(const std::string& what) { return Failed(what + std::strerror(errno)); }

// Reads the file, lets `change` edit it, writes it back; all under the lock.
template <typename Change>
bool Rewrite(const std::string& file, Change change) {
    // A link to a shared settings file is written through, and locked where
    // the shared file lies, so every program that shares it takes one lock; a
    // link that names nothing is replaced.
    const std::string resolved = sys::ResolvePath(file);
    std::string foreign;
    const std::string path = sys::ReplaceTarget(resolved, &foreign);
    if (!foreign.empty())
        return Failed(foreign + " is a link owned by another user, which is not followed");
    // What this process writes is read anew, however soon.
    struct Forget {
        const std::string& path;
        ~Forget() { ReadCache::Get().Forget(path); }
    } forgetAfter{resolved};
    sys::FileLock lock(path + ".lock");
    if (!lock.Locked())
        return Failed("its lock file " + lock.Why() +
                      (lock.Busy() ? "; try again in a moment" : ""));
    // The rename would replace a file its owner made read-only, and make
    // the new one ours. A file without any write right is locked for root
    // too, who may write everything.
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        errno = EACCES;
        if ((st.st_mode & 0222) == 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
            return errno == EACCES ? Failed(path + " is read-only for this user")
                                   : FailedWithErrno(path + ": ");
    }
    std::string before;
    if (!sys::ReadWholeFile(path, &before) && sys::PathExists(path))
        return FailedWithErrno(path + " cannot be read: ");
    ProfileText text(before);
    if (!change(text)) return true;
    std::string after = text.Text();
    if (after == before) return true;
    std::string error;
    return sys::WriteFileAtomic(path, after, &error) || Failed(error);
}

bool InvalidName(const std::string& name) {
    return Failed("\"" + name + "\" cannot stand in a settings file as a section or key name");
}

std::string ValueOrDefault(const ProfileText& text, const std::string& section,
                           const std::string& key, const std::string& def) {
    return CutValue(text.Get(section, key).value_or(def));
}

}  // namespace

std::string SettingsFile() { return SettingsFile(sys::ProgramFolder()); }

std::string SettingsFile(const std::string& programFolder) {
    return sys::ResolveUnder(programFolder, kSettingsFileName);
}

ReadScope::ReadScope() { ++tScopes; }

ReadScope::~ReadScope() {
    if (--tScopes == 0) tChecked.clear();
}

std::string ReadIni(const std::string& Section, const std::string& Key, const std::string& Default,
                    const std::string& File) {
    return ReadCache::Get().Read(File, Section, Key, Default);
}

std::string WriteFailure() { return tWriteFailure; }

bool WriteIni(const std::string& Section, const std::string& Key, const std::string& Value,
              const std::string& File) {
    if (!ValidSection(Section)) return InvalidName(Section);
    if (!ValidKey(Key)) return InvalidName(Key);
    return Rewrite(File, [&](ProfileText& text) {
        text.Set(Section, Key, OneLine(Value));
        return true;
    });
}

bool WriteSetting(const std::string& Section, const std::string& Key, const std::string& Value,
                  const std::string& File) {
    return WriteIni(Section, Key, TrimBlanks(OneLine(Value)), File);
}

bool DeleteKey(const std::string& Section, const std::string& Key, const std::string& File) {
    return Rewrite(File, [&](ProfileText& text) {
        text.RemoveKey(Section, Key);
        return true;
    });
}

bool DeleteIniSection(const std::string& Section, const std::string& File) {
    return Rewrite(File, [&](ProfileText& text) {
        text.RemoveSection(Section);
        return true;
    });
}

bool DeleteIniSectionExcept(const std::string& Section,
                            const std::function<bool(std::string_view key)>& keep,
                            const std::string& File) {
    return Rewrite(File, [&](ProfileText& text) {
        text.RemoveSectionExcept(Section, keep);
        return true;
    });
}

bool FileExists(const std::string& Path, bool DeleteIt) {
    const std::string path = sys::ResolvePath(Path);
    if (!sys::IsRegularFile(path)) return false;
    if (DeleteIt && unlink(path.c_str()) != 0)
        throw basic::RuntimeError(75, "Path/File access error");
    return true;
}

bool MakeFolder(const std::string& Path) {
    const std::string path = sys::ResolvePath(Path);
    if (sys::PathExists(path)) return true;
    // Nothing is made in another user's tree behind his link, as no file is.
    if (!sys::ForeignFolderLink(path).empty())
        throw basic::RuntimeError(75, sys::WhyNotMade(path, EACCES));
    if (mkdir(path.c_str(), 0777) != 0) {
        if (errno == ENOENT) throw basic::RuntimeError(76, "Path not found");
        throw basic::RuntimeError(75, "Path/File access error");
    }
    sys::ShareWithFolderGroup(path);
    return false;
}

std::string GetWindowsUser() { return sys::UserName(); }

bool ToBoolean(const std::string& text) {
    const std::string t = TrimBlanks(text);
    if (basic::EqualsNoCase(t, "True")) return true;
    if (basic::EqualsNoCase(t, "False")) return false;
    if (!t.empty()) {
        char* end = nullptr;
        double v = std::strtod(t.c_str(), &end);
        if (end && *end == '\0' && std::isfinite(v)) return v != 0;
    }
    throw basic::RuntimeError(13, "Type mismatch");
}

bool ReadSwitch(const std::string& Section, const std::string& Key, const std::string& Default,
                const std::string& File) {
    return ToBoolean(ReadIni(Section, Key, Default, File));
}

bool UpdateIni(
    const std::string& Section, const std::string& Key, const std::string& Default,
    const std::string& File,
    const std::function<std::optional<std::string>(const std::string& current)>& change) {
    if (!ValidSection(Section)) return InvalidName(Section);
    if (!ValidKey(Key)) return InvalidName(Key);
    return Rewrite(File, [&](ProfileText& text) {
        std::optional<std::string> value = change(ValueOrDefault(text, Section, Key, Default));
        if (!value) return false;
        text.Set(Section, Key, OneLine(*value));
        return true;
    });
}

std::optional<long> TakeNextNumber(const std::string& File, const std::string& Section,
                                   const std::string& Key, const std::string& Default,
                                   const std::function<long(long n)>& next) {
    long taken = 0;
    bool ok = UpdateIni(Section, Key, Default, File, [&](const std::string& current) {
        const std::string t = TrimBlanks(current);
        char* end = nullptr;
        double v = t.empty() ? 0 : std::strtod(t.c_str(), &end);
        if (t.empty() || !end || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 2147483647.0)
            throw basic::RuntimeError(13, "Type mismatch");
        taken = static_cast<long>(std::nearbyint(v));  // halves to even
        return std::optional<std::string>(std::to_string(next(taken)));
    });
    if (!ok) return std::nullopt;
    return taken;
}

}  // namespace modINI
