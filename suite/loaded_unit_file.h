// The unit file a program opened a quote from, as it stood then. Two users
// of one program folder may open one quote; the later save must never
// replace the earlier one's change without a word. Each program notes the
// bytes it loaded and asks here before it writes over them; every save holds
// the file's lock (a lock file beside it) from that check to its rename, so
// no other program's save lands in between. Used by Hubara's unit file
// reader and writer and by the heavy-glass import and save.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/db/file_stamp.h"

namespace sys {
class FileLock;
}

namespace suite {

// A unit file's bytes as one read took them. `stamp` is the file's as it
// stood through the whole read (fstat of the same descriptor before and
// after agreed); none when it changed meanwhile.
struct UnitFileBytes {
    std::string text;
    std::optional<db::FileStamp> stamp;
};
// False (bytes emptied) when `path` is no regular file that can be read.
bool ReadUnitFile(const std::string& path, UnitFileBytes* bytes);

// The lock file every program's save of `path` holds.
std::string UnitFileLockPath(const std::string& path);

// `path` was just loaded from `bytes`; `reload` opens it again into the
// program.
void NoteLoadedUnitFile(const std::string& path, UnitFileBytes bytes,
                        std::function<void(const std::string& path)> reload);
// This program just wrote `path` (with the check's lock still held): when it
// is the loaded file, it stands as loaded again.
void NoteSavedUnitFile(const std::string& path);
// The unit was saved under a new quote instead: its file at `path` is the
// one loaded from now on.
void NoteSavedAsNew(const std::string& path);
// This program removed `path` itself: a later save writes it afresh.
void NoteRemovedUnitFile(const std::string& path);

enum class ChangedFileChoice { Save, SaveAsNew, SaveNothing };

// The answer of the check before a save, and the lock of the file, held
// while a Save is written and noted.
class ReplaceCheck {
  public:
    ReplaceCheck(ChangedFileChoice choice, std::unique_ptr<sys::FileLock> lock);
    ReplaceCheck(ReplaceCheck&&) noexcept;
    ~ReplaceCheck();
    ChangedFileChoice Choice() const { return choice_; }
    // Lets the lock go before the save is told to have failed: other
    // programs' saves need not wait for the dealer to read it.
    void Release();

  private:
    ChangedFileChoice choice_;
    std::unique_ptr<sys::FileLock> lock_;
};

// Before this program writes `path`: Save when it is not the loaded file or
// stands as it was loaded, with the lock held. Otherwise, without the lock,
// the dealer is told that quote `quote` was changed or deleted by someone
// else since, and chooses to save his unit as a new quote (SaveAsNew), to
// open a changed quote again as it was saved (done here; SaveNothing), or to
// save nothing.
ReplaceCheck BeforeReplacing(const std::string& path, const std::string& quote);

// "Saved as quote <number>.", after a save as a new quote.
void TellSavedAsNew(const std::string& number);

}  // namespace suite
