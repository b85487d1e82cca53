// Exclusive file locks and whole-file writes that readers never see half
// done. Used by the settings files, which six programs share, and by the
// registry of started programs.
#pragma once

#include <string>
#include <string_view>

namespace sys {

// Holds an exclusive lock (flock) on a lock file, creating the file when
// missing (with its folder's group rights, so every user of a shared folder
// can lock it); waits while another process holds it. Released on
// destruction.
class FileLock {
  public:
    explicit FileLock(const std::string& lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the lock file could not be opened or locked (its folder is
    // missing, no rights).
    bool Locked() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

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
