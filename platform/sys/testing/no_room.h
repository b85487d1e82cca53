// NoRoomBeyond: while it lives, no file of this process grows past a given
// size (writes past it fail with EFBIG instead of raising SIGXFSZ), which
// stands in for a disk that fills up part-way through a write. Used by the
// tests of every writer that must leave the old file when the disk is full.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace sys::testing {

class NoRoomBeyond {
  public:
    explicit NoRoomBeyond(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~NoRoomBeyond() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldSignal_);
    }
    NoRoomBeyond(const NoRoomBeyond&) = delete;
    NoRoomBeyond& operator=(const NoRoomBeyond&) = delete;

  private:
    rlimit old_{};
    sighandler_t oldSignal_ = SIG_DFL;
};

}  // namespace sys::testing
