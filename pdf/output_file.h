// The file a myPDF writes: created when the output path is set (one retry
// after a short wait when permission is denied, as while another program
// still holds the file), then written object by object with a running byte
// count. Used by myPDF and its tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pdf {

// Opens the path for writing, replacing an existing file; a descriptor, or
// -1 with errno set.
int CreateForWriting(const std::string& path);

// Runs `create`; when it fails with permission denied, waits `wait` and runs
// it once more. The descriptor, or -1 (errno from the last try).
int CreateWithRetry(const std::string& path, const std::function<int(const std::string&)>& create,
                    std::chrono::milliseconds wait = std::chrono::milliseconds(17));

class OutputFile {
  public:
    explicit OutputFile(int fd) : fd_(fd) {}
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes the pieces in order; RuntimeError 61 "Disk full" or 57
    // "Device I/O error" when the system refuses.
    void Write(std::string_view a, std::string_view b = {}, std::string_view c = {});
    // Bytes written so far.
    int64_t Bytes() const { return bytes_; }
    // Closes the file; RuntimeError 57 when that fails.
    void Close();

  private:
    int fd_;
    int64_t bytes_ = 0;
};

}  // namespace pdf
