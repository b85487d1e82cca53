// One helper thread of the process for short jobs the user should not wait
// for (letting a replaced file go, preparing page memory). It starts at
// the first job and stays, so a job costs no thread start; jobs run one at
// a time, in the order they were given.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace sys {

// Queues `job`, which must not throw. std::system_error when the helper
// thread cannot be started (a later job tries again).
void RunOnHelper(std::function<void()> job);

// `job` on the helper thread; its result or exception comes in the future.
template <class Job>
auto OnHelper(Job job) -> std::future<decltype(job())> {
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = task->get_future();
    RunOnHelper([task] { (*task)(); });
    return result;
}

}  // namespace sys
