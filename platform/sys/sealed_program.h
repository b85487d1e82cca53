// A downloaded program run from a copy that cannot change: the file's bytes
// are copied into sealed memory, the copy is what the caller checks (its
// digest) and what is started. A check of the file on disk would not do: in
// a program folder that others can write, the file can be swapped, or
// written through a descriptor opened earlier, between the check and the
// start. Used by the web update.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sys {

class SealedProgram {
  public:
    // A sealed copy of the regular file at `path` (a link there is not
    // followed); nothing when it cannot be made, and `why` says why.
    static std::optional<SealedProgram> Copy(const std::string& path, std::string* why);

    SealedProgram(SealedProgram&& other) noexcept;
    SealedProgram& operator=(SealedProgram&&) = delete;
    ~SealedProgram();

    // Lower-case hex SHA-256 of the copy.
    const std::string& Sha256() const { return sha256_; }

    // Starts the copy with `args`, does not wait; the process id, or -1.
    int Start(const std::vector<std::string>& args) const;

  private:
    SealedProgram(int fd, std::string sha256) : fd_(fd), sha256_(std::move(sha256)) {}
    int fd_;
    std::string sha256_;
};

}  // namespace sys
