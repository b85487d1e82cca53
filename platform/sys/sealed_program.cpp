/*
 * Copies a program file into an anonymous memory file, seals that against change, hashes it and
 * starts it through its descriptor. Copy hands out an object only once sealing and hashing have
 * succeeded, so Sha256 and Start concern the same bytes. The object owns the descriptor, which
 * must stay open until Start has returned.
 */
#include "platform/sys/sealed_program.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/sys/checksum.h"
#include "platform/sys/processes.h"

namespace sys {

namespace {

// Opening this path gives a new file offset at 0, although CopyAll leaves the descriptor's own at
// the end. "self" is whichever process resolves it, so a child needs the same descriptor number.
std::string FdPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Every byte of `from` into `to`.
bool CopyAll(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(from, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take less than asked: with 65536 bytes read and 40000 written, the next one
        // sends the remaining 25536.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = write(to, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            done += w;
        }
    }
}

}  // namespace

std::optional<SealedProgram> SealedProgram::Copy(const std::string& path, std::string* why) {
    auto fail = [&](const std::string& what) -> std::optional<SealedProgram> {
        if (why) *why = what + ": " + std::strerror(errno);
        return std::nullopt;
    };
    const int in = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) return fail("cannot open " + path);
    struct stat st {};
    // Checked on the open descriptor, so the file examined is the one read.
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(in);
        errno = EINVAL;
        return fail(path + " is not a plain file");
    }
    const int copy = memfd_create("update", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (copy < 0) {
        close(in);
        return fail("cannot copy " + path);
    }
    const bool copied = CopyAll(in, copy);
    close(in);
    // Sealing comes after the copying, as F_SEAL_WRITE refuses further writes; F_SEAL_SEAL fixes
    // the set of seals.
    constexpr int kSeals = F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL;
    if (!copied || fchmod(copy, 0500) != 0 || fcntl(copy, F_ADD_SEALS, kSeals) != 0) {
        // close may change errno, which fail reports.
        const int error = errno;
        close(copy);
        errno = error;
        return fail("cannot copy " + path);
    }
    // Read back through the sealed copy itself: what is hashed is what runs.
    std::optional<std::string> digest = FileSha256(FdPath(copy));
    if (!digest) {
        close(copy);
        return fail("cannot read the copy of " + path);
    }
    return SealedProgram(copy, std::move(*digest));
}

// The source is left with -1, so only one destructor closes the descriptor.
SealedProgram::SealedProgram(SealedProgram&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), sha256_(std::move(other.sha256_)) {}

SealedProgram::~SealedProgram() {
    if (fd_ >= 0) close(fd_);
}

int SealedProgram::Start(const std::vector<std::string>& args) const {
    // The child reaches the copy through the descriptor it inherits: only for
    // the start, so other programs started meanwhile get it seldom (and only
    // to read).
    static std::mutex starting;
    std::lock_guard<std::mutex> guard(starting);
    if (fcntl(fd_, F_SETFD, 0) != 0) return -1;
    std::vector<std::string> argv{FdPath(fd_)};
    argv.insert(argv.end(), args.begin(), args.end());
    const int pid = StartProgram(argv);
    // The child has its own descriptor table by now and keeps its access.
    fcntl(fd_, F_SETFD, FD_CLOEXEC);
    return pid;
}

}  // namespace sys
