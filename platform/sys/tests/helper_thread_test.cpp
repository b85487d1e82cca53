#include "platform/sys/helper_thread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace sys {
namespace {

// Every job runs on one thread that is not the caller's, in the order given,
// and a job's result or exception reaches its future.
TEST(HelperThread, JobsRunInOrderOnOneThreadOfTheirOwn) {
    std::vector<int> order;
    std::vector<std::future<std::thread::id>> ids;
    for (int i = 0; i < 20; ++i) {
        RunOnHelper([&order, i] { order.push_back(i); });
        ids.push_back(OnHelper([] { return std::this_thread::get_id(); }));
    }
    const std::thread::id helper = ids.back().get();
    EXPECT_NE(helper, std::this_thread::get_id());
    for (size_t i = 0; i + 1 < ids.size(); ++i) EXPECT_EQ(ids[i].get(), helper);
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(i);
    EXPECT_EQ(order, expected);

    auto failed = OnHelper([]() -> std::string { throw std::runtime_error("no server"); });
    EXPECT_THROW(failed.get(), std::runtime_error);
    EXPECT_EQ(OnHelper([] { return std::string("after"); }).get(), "after");
}

}  // namespace
}  // namespace sys
