// Creating and writing the output file of the PDF writer.
#include "pdf/output_file.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "platform/basic/error.h"
#include "platform/sys/helper_thread.h"
#include "platform/sys/temp_files.h"

namespace pdf {

namespace {

[[noreturn]] void RaiseWriteError(int err) {
    if (err == ENOSPC || err == EDQUOT || err == EFBIG) throw basic::RuntimeError(61, "Disk full");
    throw basic::RuntimeError(57, "Device I/O error");
}

// Closes `fd` on the helper thread; where it cannot be started, here.
void ReleaseLater(int fd) {
    try {
        sys::RunOnHelper([fd] { ::close(fd); });
    } catch (const std::system_error&) {
        ::close(fd);
    }
}

}  // namespace

int CreateForWriting(const std::string& path, std::string* tempPath) {
    return sys::CreateTempBeside(path, tempPath, false);
}

int CreateWithRetry(const std::string& path, const std::function<int(const std::string&)>& create,
                    std::chrono::milliseconds wait) {
    int fd = create(path);
    if (fd < 0 && (errno == EACCES || errno == EPERM)) {
        std::this_thread::sleep_for(wait);
        fd = create(path);
    }
    return fd;
}

OutputFile::~OutputFile() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temp_.c_str());
}

void OutputFile::Write(std::string_view a, std::string_view b, std::string_view c) {
    if (fd_ < 0) RaiseWriteError(EBADF);
    const size_t size = a.size() + b.size() + c.size();
    bytes_ += static_cast<int64_t>(size);
    // A document is hundreds of small pieces: they go out together.
    if (pending_.size() + size <= kPending) {
        pending_.append(a).append(b).append(c);
        return;
    }
    const int err = WriteAll(pending_, a, b, c);
    pending_.clear();
    if (err != 0) RaiseWriteError(err);
}

int OutputFile::WriteAll(std::string_view a, std::string_view b, std::string_view c,
                         std::string_view d) {
    iovec parts[4] = {{const_cast<char*>(a.data()), a.size()},
                      {const_cast<char*>(b.data()), b.size()},
                      {const_cast<char*>(c.data()), c.size()},
                      {const_cast<char*>(d.data()), d.size()}};
    int first = 0;
    while (first < 4) {
        if (parts[first].iov_len == 0) {
            ++first;
            continue;
        }
        ssize_t n = ::writev(fd_, parts + first, 4 - first);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        size_t left = static_cast<size_t>(n);
        while (first < 4 && left >= parts[first].iov_len) {
            left -= parts[first].iov_len;
            parts[first].iov_len = 0;
            ++first;
        }
        if (first < 4) {
            parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + left;
            parts[first].iov_len -= left;
        }
    }
    return 0;
}

void OutputFile::Close() {
    if (fd_ < 0) return;
    int err = WriteAll(pending_);
    pending_.clear();
    bool ok = err == 0;
    int fd = fd_;
    fd_ = -1;
    if (ok) {
        ok = ::fsync(fd) == 0;
        err = errno;
    }
    ok = ::close(fd) == 0 && ok;
    // A reference to the file being replaced (its path only: nothing is
    // opened), so that the system gives back its pages and blocks when a
    // helper thread lets it go, not inside the rename the user waits for.
    const int replaced = ok ? ::open(target_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC) : -1;
    if (ok && ::rename(temp_.c_str(), target_.c_str()) == 0) {
        if (replaced >= 0) ReleaseLater(replaced);
        return;
    }
    if (ok) err = errno;
    if (replaced >= 0) ::close(replaced);
    ::unlink(temp_.c_str());
    RaiseWriteError(err);
}

}  // namespace pdf
