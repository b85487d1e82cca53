// Running a built program as another user, as root's tests do to see what
// an ordinary user is refused. That user may not reach the checkout at all
// (a clone in a 0700 home, a folder made by mktemp -d), so the program runs
// from a copy every user can reach, and a child that never reached the
// program says why instead of leaving an empty output to be misread.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace sys::testing {

// The unprivileged user (nobody) root's tests run as.
inline constexpr uid_t kOrdinaryUid = 65534;
inline constexpr gid_t kOrdinaryGid = 65534;

// Exit statuses of a child that never reached the program.
inline constexpr int kCouldNotChangeUser = 121;
inline constexpr int kCouldNotStart = 127;

// A copy of the build's program bin/<name>, with what it loads from the
// build (the desktop host module, shared floors, a sanitizer's suppression
// file) and the delivered template, laid out as installed (bin/, lib/,
// share/quorvex/) in a fresh folder that every user may enter and read;
// removed with the object. Throws std::runtime_error naming the cause when
// no such folder can be made.
class ReachableProgram {
  public:
    explicit ReachableProgram(const std::string& name);
    ~ReachableProgram();
    ReachableProgram(const ReachableProgram&) = delete;
    ReachableProgram& operator=(const ReachableProgram&) = delete;

    // The copy's executable.
    const std::string& path() const { return program_; }
    // The folder holding bin/, lib/ and share/, ending in "/".
    const std::string& folder() const { return folder_; }

    // In a forked child: sets what the copy needs in the environment, takes
    // the user when `uid` is not this process's, and runs the copy with
    // `args` (after the program's name) from its folder. Never returns; see
    // ExecAs.
    [[noreturn]] void Exec(const std::vector<std::string>& args, uid_t uid = kOrdinaryUid,
                           gid_t gid = kOrdinaryGid) const;

  private:
    std::string folder_, program_;
    std::vector<std::pair<std::string, std::string>> environment_;
};

// In a forked child: takes the user `uid`/`gid` when it is not this
// process's (other groups dropped), enters `workFolder` (unless empty) and
// runs `program` with `args` (after its name). Ends the child with kCouldNotChangeUser or
// kCouldNotStart, the cause on standard error, when it cannot.
[[noreturn]] void ExecAs(uid_t uid, gid_t gid, const std::string& workFolder,
                         const std::string& program, const std::vector<std::string>& args);

// Why a child ended with `exitStatus` before reaching its program; "" for
// any other status.
std::string NotStartedCause(int exitStatus);

// The first folder on the way to `path` (itself included when a folder)
// that `uid` may not pass through, or missing; "" when it reaches `path`.
std::string BarredFolder(const std::string& path, uid_t uid = kOrdinaryUid,
                         gid_t gid = kOrdinaryGid);

}  // namespace sys::testing
