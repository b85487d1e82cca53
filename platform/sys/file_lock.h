// Exclusive file locks and whole-file writes that readers never see half
// done. Used by the settings files, which six programs share, and by the
// registry of started programs.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace sys {

// Holds an exclusive lock (flock) on a lock file, creating the file when
// missing (with its folder's group rights, so every user of a shared folder
// can lock it). Another process's hold is waited for a bounded time only
// (the desktop keeps painting meanwhile, see SetLockWaitStep); a link at the
// lock file's place and a lock file this user cannot write are refused,
// never followed or locked read-only (a user who may only read it could
// hold every writer off). Released on destruction.
class FileLock {
  public:
    // How long another process's hold is waited for.
    static constexpr std::chrono::milliseconds kWait{3000};
    enum class Remove {
        Keep,       // the lock file stays (one file that many writes share)
        OnRelease,  // removed as it is let go: a lock file of each quote would pile up
    };
    explicit FileLock(const std::string& lockPath, Remove remove = Remove::Keep,
                      std::chrono::milliseconds wait = kWait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const { return fd_ >= 0; }
    // Not locked because another process held it past the wait.
    bool Busy() const { return busy_; }
    // Not locked because what stands at the lock file's place is no lock
    // file of ours (a link, no file, one this user cannot write).
    bool Refused() const { return refused_; }
    // Why it is not locked, naming the lock file.
    const std::string& Why() const { return why_; }

  private:
    int fd_ = -1;
    bool busy_ = false, refused_ = false;
    std::string path_, why_;
    Remove remove_;
};

// What runs every few hundredths of a second while a FileLock waits (the
// Qt host repaints its windows; input waits for the lock). Nothing by
// default.
void SetLockWaitStep(std::function<void()> step);

// The whole file into *contents; false (contents emptied) when it cannot be
// read, a missing file, a folder or a pipe included.
bool ReadWholeFile(const std::string& path, std::string* contents);

// Writes `contents` to a temporary file in the same folder, flushes it to
// disk and renames it over `path`, so a reader sees the old file or the new
// one, never a part. A symbolic link at `path` is replaced by the file, never
// written through, whether it names a file or nothing: a link planted in an
// output folder cannot redirect the write or replace another user's file
// (the settings file, which may be a link to a shared one, is resolved by
// its writer first). An existing file's permissions are kept. On failure
// (a full disk included) the old file stays, nothing is left behind and
// *error (when given) says why.
// Durable files are flushed to disk before the rename; a Remade one (a
// hand-off made again on every use) is only ever seen whole, and a crash
// of the machine may leave the old one or an empty one.
enum class Sync { Durable, Remade };
bool WriteFileAtomic(const std::string& path, std::string_view contents,
                     std::string* error = nullptr, Sync sync = Sync::Durable);

}  // namespace sys
