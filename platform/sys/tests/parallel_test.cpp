#include "platform/sys/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace sys {
namespace {

// Several callers at once, some announcing their work first: each part of
// each split runs exactly once and the call returns only after all its
// parts. Which threads ran them is the scheduler's business (on busy cores
// the callers may run every part themselves), so it is not asserted.
TEST(RunInParts, EveryPartRunsOnceBeforeTheCallReturns) {
    constexpr int kCallers = 3, kSplits = 200, kParts = 5;
    std::mutex idsLock;
    std::set<std::thread::id> ids;
    std::vector<std::thread> callers;
    std::atomic<int> faults{0};
    for (int c = 0; c < kCallers; ++c) {
        callers.emplace_back([&] {
            for (int s = 0; s < kSplits; ++s) {
                if (s % 3 == 0) ExpectParts(kParts);
                std::atomic<int> runs[kParts] = {};
                RunInParts(kParts, [&](int i) {
                    runs[i].fetch_add(1);
                    std::lock_guard lock(idsLock);
                    ids.insert(std::this_thread::get_id());
                });
                for (const auto& r : runs)
                    if (r.load() != 1) faults.fetch_add(1);
            }
        });
    }
    for (auto& t : callers) t.join();
    EXPECT_EQ(faults.load(), 0);
    EXPECT_GE(ids.size(), 1u);

    // Work announced that never came: the workers sleep again and still
    // take the next split.
    ExpectParts(kParts);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::atomic<int> late{0};
    RunInParts(kParts, [&](int) { late.fetch_add(1); });
    EXPECT_EQ(late.load(), kParts);

    int single = -1;
    RunInParts(1, [&](int i) { single = i; });
    EXPECT_EQ(single, 0);
    RunInParts(0, [&](int) { single = 7; });
    EXPECT_EQ(single, 0);
}

}  // namespace
}  // namespace sys
