// The file a myPDF writes: a temporary file beside the target, created when
// the output path is set (one retry after a short wait when permission is
// denied), written object by object with a running byte count and renamed
// over the target when the document is complete. A document that fails
// half-way leaves the target as it was, and a link at the target is replaced,
// never followed. Used by myPDF and its tests.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace pdf {

// Creates the temporary file for `path`; a descriptor (its name in
// *tempPath), or -1 with errno set.
int CreateForWriting(const std::string& path, std::string* tempPath);

// Runs `create`; when it fails with permission denied, waits `wait` and runs
// it once more. The descriptor, or -1 (errno from the last try).
int CreateWithRetry(const std::string& path, const std::function<int(const std::string&)>& create,
                    std::chrono::milliseconds wait = std::chrono::milliseconds(17));

class OutputFile {
  public:
    // Takes the descriptor of `tempPath`, which becomes `target` on Close.
    OutputFile(int fd, std::string tempPath, std::string target)
        : fd_(fd), temp_(std::move(tempPath)), target_(std::move(target)) {}
    // Unless closed: the temporary file goes, the target stays as it was.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes the pieces in order; RuntimeError 61 "Disk full" or 57
    // "Device I/O error" when the system refuses, here or at Close (small
    // pieces are handed over together).
    void Write(std::string_view a, std::string_view b = {}, std::string_view c = {});
    // Bytes written so far.
    int64_t Bytes() const { return bytes_; }
    // Flushes and closes the file and renames it over the target;
    // RuntimeError 61 or 57 when that fails (the target stays as it was).
    void Close();

  private:
    static constexpr size_t kPending = 64 * 1024;
    // Writes the pieces in order, all of them: 0, or the error number.
    int WriteAll(std::string_view a, std::string_view b = {}, std::string_view c = {},
                 std::string_view d = {});

    int fd_;
    std::string temp_, target_;
    int64_t bytes_ = 0;
    std::string pending_;  // written, not yet handed to the system
};

}  // namespace pdf
