// The calling thread held to the first processor of those it may use, for
// as long as the object lives: work it splits with sys::RunInParts then
// takes the one-thread path, for a benchmark to set beside the split one.
#pragma once

#include <sched.h>

#include <stdexcept>

namespace sys::testing {

class OneProcessor {
  public:
    OneProcessor() {
        if (sched_getaffinity(0, sizeof all_, &all_) != 0)
            throw std::runtime_error("cannot read the processors");
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int c = 0; c < CPU_SETSIZE; ++c) {
            if (CPU_ISSET(c, &all_)) {
                CPU_SET(c, &one);
                processor_ = c;
                break;
            }
        }
        if (sched_setaffinity(0, sizeof one, &one) != 0)
            throw std::runtime_error("cannot hold the thread to one processor");
    }
    ~OneProcessor() { sched_setaffinity(0, sizeof all_, &all_); }
    // The processor the thread is held to.
    int Processor() const { return processor_; }
    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;

  private:
    cpu_set_t all_{};
    int processor_ = 0;
};

}  // namespace sys::testing
