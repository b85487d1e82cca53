// What the file system records of a file's identity and last change: equal
// stamps taken at two moments show that a name stood for the same file,
// unchanged, between them (any write, rename or unlink moves the change
// time, which no user can set back).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace db {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;

    // File systems keep change times by the clock tick, so a change made in
    // the tick a stamp was taken in might not show: a stamp stands for the
    // file's content only once its change time is a tenth of a second old.
    bool Settled() const;

    // None when the file cannot be looked at.
    static std::optional<FileStamp> Of(const std::string& path);
    static std::optional<FileStamp> OfOpen(int fd);
};

}  // namespace db
