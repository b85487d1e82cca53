// The processor time the process has had, every thread's, for benchmarks
// to set beside the wall clock: on a busy machine the wall clock counts the
// waits for a processor as well, and work split over threads counts once.
#pragma once

#include <time.h>

namespace sys::testing {

inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace sys::testing
