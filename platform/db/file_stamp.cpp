/*
 * Turns what stat reports into a stamp, through one conversion for paths and open descriptors, so
 * that both give equal stamps for the same unchanged file.
 */
#include "platform/db/file_stamp.h"

#include <sys/stat.h>

#include <ctime>

namespace db {

namespace {

std::int64_t Nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

FileStamp FromStat(const struct stat& st) {
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    stamp.modifiedNs = Nanoseconds(st.st_mtim);
    stamp.changedNs = Nanoseconds(st.st_ctim);
    return stamp;
}

}  // namespace

std::optional<FileStamp> FileStamp::Of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FromStat(st);
}

std::optional<FileStamp> FileStamp::OfOpen(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return FromStat(st);
}

// The age is taken on the wall clock, so a change time still ahead of it gives a negative age and
// counts as not settled.
bool FileStamp::Settled() const {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now) - changedNs >= 100'000'000;
}

}  // namespace db
