#include "suite/loaded_unit_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/forms/host.h"
#include "platform/sys/file_lock.h"
#include "suite/quote_rows.h"

namespace suite {

namespace {

struct LoadedFile {
    std::string path;
    UnitFileBytes bytes;
    std::function<void(const std::string&)> reload;
};

LoadedFile& Loaded() {
    static LoadedFile loaded;
    return loaded;
}

// The file this program wrote last, as it stood under the save's lock.
struct SavedFile {
    std::string path;
    UnitFileBytes bytes;
};

SavedFile& LastSaved() {
    static SavedFile saved;
    return saved;
}

UnitFileBytes AsItStands(const std::string& path) {
    UnitFileBytes bytes;
    ReadUnitFile(path, &bytes);
    return bytes;
}

bool StandsAsLoaded(const std::optional<db::FileStamp>& now, const UnitFileBytes& loaded) {
    return now && loaded.stamp && *now == *loaded.stamp;
}

}  // namespace

bool ReadUnitFile(const std::string& path, UnitFileBytes* bytes) {
    *bytes = {};
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const std::optional<db::FileStamp> before = db::FileStamp::OfOpen(fd);
    struct stat st {};
    bool ok = before && fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char chunk[16384];
    while (ok) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes->text.append(chunk, static_cast<size_t>(n));
    }
    const std::optional<db::FileStamp> after = ok ? db::FileStamp::OfOpen(fd) : std::nullopt;
    close(fd);
    if (!ok) {
        *bytes = {};
        return false;
    }
    // A stamp stands for the bytes only once its tick has passed: a change
    // in the same tick could leave it as it was. Without one the next check
    // compares the text.
    if (after == before && before->Settled()) bytes->stamp = before;
    return true;
}

std::string UnitFileLockPath(const std::string& path) {
    const std::filesystem::path p(path);
    return (p.parent_path() / ("." + p.filename().string() + ".lock")).string();
}

void NoteLoadedUnitFile(const std::string& path, UnitFileBytes bytes,
                        std::function<void(const std::string& path)> reload) {
    LoadedFile& f = Loaded();
    f.path = path;
    f.bytes = std::move(bytes);
    f.reload = std::move(reload);
}

void NoteSavedUnitFile(const std::string& path) {
    // Read back under the save's lock: no other program's save can be
    // taken for this one's.
    LastSaved() = {path, AsItStands(path)};
    LoadedFile& f = Loaded();
    if (!f.path.empty() && path == f.path) f.bytes = LastSaved().bytes;
}

void NoteSavedAsNew(const std::string& path) {
    LoadedFile& f = Loaded();
    f.path = path;
    f.bytes = LastSaved().path == path ? LastSaved().bytes : AsItStands(path);
}

void NoteRemovedUnitFile(const std::string& path) {
    LoadedFile& f = Loaded();
    if (path == f.path) f.path.clear();
}

ReplaceCheck::ReplaceCheck(ChangedFileChoice choice, std::unique_ptr<sys::FileLock> lock)
    : choice_(choice), lock_(std::move(lock)) {}
ReplaceCheck::ReplaceCheck(ReplaceCheck&&) noexcept = default;
ReplaceCheck::~ReplaceCheck() = default;
void ReplaceCheck::Release() { lock_.reset(); }

ReplaceCheck BeforeReplacing(const std::string& path, const std::string& quote) {
    // Only a quote's own file is locked: another program may save the same
    // quote. An exported unit file or the program's data file leaves no lock
    // file behind; a quote's goes as its save lets it go.
    std::unique_ptr<sys::FileLock> lock;
    if (!quote.empty() && IsPlainFileName(quote) && path == QuoteFilePath(quote)) {
        lock = std::make_unique<sys::FileLock>(UnitFileLockPath(path),
                                               sys::FileLock::Remove::OnRelease);
        // Held past the wait, or something at the lock's place that is no
        // lock file of ours: the dealer is told and may try again. A folder
        // the lock file cannot be made in leaves the save unlocked, as
        // before, for the write to refuse.
        if (lock->Busy() || lock->Refused()) {
            const std::string why = lock->Why();
            const bool busy = lock->Busy();
            lock.reset();
            forms::MsgBox(busy ? "Quote " + quote +
                                     " is being saved by another user or program, which holds "
                                     "its lock file " +
                                     UnitFileLockPath(path) +
                                     ": your unit was not saved. Try again in a moment."
                               : "Quote " + quote + " cannot be saved: " + why + ".",
                          forms::vbOKOnly + forms::vbExclamation, "Quote: " + quote);
            return {ChangedFileChoice::SaveNothing, nullptr};
        }
    }
    auto save = [&lock] { return ReplaceCheck(ChangedFileChoice::Save, std::move(lock)); };
    LoadedFile& f = Loaded();
    if (f.path.empty() || path != f.path) return save();
    const std::optional<db::FileStamp> now = db::FileStamp::Of(path);
    if (StandsAsLoaded(now, f.bytes)) return save();
    UnitFileBytes bytes;
    const bool read = ReadUnitFile(path, &bytes);
    struct stat st {};
    const bool gone = !read && lstat(path.c_str(), &st) != 0 && errno == ENOENT;
    // Written again with the same content: nothing of anyone's is lost.
    if (read && bytes.text == f.bytes.text) {
        f.bytes = std::move(bytes);
        return save();
    }
    // One that cannot be read is the write's to refuse; a unit file that is
    // no quote has no row to lose and is written again.
    if (!read && (!gone || quote.empty())) return save();
    // The dealer's answer may take long: other saves go on meanwhile.
    lock.reset();
    const std::string what = quote.empty() ? "The unit file " + path : "Quote " + quote;
    const std::string title = quote.empty() ? std::string("Unit file") : "Quote: " + quote;
    if (gone) {
        const auto answer = forms::MsgBox(
            what +
                " was deleted by another user or program after you opened it: saving now would "
                "write it again as " +
                path +
                ", which the quote list no longer shows.\r\nYes: save your unit as a new "
                "quote.\r\nNo: save nothing.",
            forms::vbYesNo + forms::vbExclamation, title);
        return {
            answer == forms::vbYes ? ChangedFileChoice::SaveAsNew : ChangedFileChoice::SaveNothing,
            nullptr};
    }
    const auto answer = forms::MsgBox(
        what +
            " was changed by another user or program after you opened it: saving now would "
            "replace that change in " +
            path +
            ".\r\nYes: save your unit as a new quote.\r\nNo: open the quote again as it was "
            "saved, without your changes.\r\nCancel: save nothing.",
        forms::vbYesNoCancel + forms::vbExclamation, title);
    if (answer == forms::vbYes) return {ChangedFileChoice::SaveAsNew, nullptr};
    // The reload notes the file as it reads it.
    if (answer == forms::vbNo && f.reload) {
        const auto reload = f.reload;
        reload(path);
    }
    return {ChangedFileChoice::SaveNothing, nullptr};
}

void TellSavedAsNew(const std::string& number) {
    forms::MsgBox("Saved as quote " + number + ".", forms::vbInformation, "Quote: " + number);
}

}  // namespace suite
