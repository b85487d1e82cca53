#include "platform/sys/parallel.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace sys {

namespace {

using Clock = std::chrono::steady_clock;

// One call's parts. It lives on the caller's stack and is touched only under
// the pool's lock, or by a part the caller still waits for.
struct Split {
    const std::function<void(int)>* part;
    int count;
    int next = 0;  // the first part nobody has taken
    int done = 0;
};

// Every wait blocks in the kernel: a worker that waits for work leaves its
// processor free to idle, and costs no processor time until work comes.
class Workers {
  public:
    static Workers& Instance() {
        // Never destroyed: a worker may still wait on it as the program ends.
        static Workers* workers = new Workers;
        return *workers;
    }

    void Run(int count, const std::function<void(int)>& part) {
        Split split{&part, count};
        std::unique_lock lock(mutex_);
        // More parts than processors are shared by a worker a processor.
        const int helpers = Helpers(count);
        Start(helpers);
        open_.push_back(&split);
        expectedUntil_ = Clock::time_point{};  // the work expected has come
        const int wake = std::min(helpers, waiting_);
        lock.unlock();
        for (int i = 0; i < wake; ++i) ready_.notify_one();
        lock.lock();
        // The caller takes parts too: a worker slow to get a processor
        // leaves its part to it.
        for (int i = Take(split); i >= 0; i = Take(split)) RunPart(lock, split, i);
        finished_.wait(lock, [&] { return split.done == count; });
    }

    void Expect(int count) {
        std::unique_lock lock(mutex_);
        const int wanted = Helpers(count);
        Start(wanted);
        expectedUntil_ = Clock::now() + kExpectFor;
        ++expected_;
        const int wake = std::min(wanted, waiting_ - expecting_);
        lock.unlock();
        for (int i = 0; i < wake; ++i) ready_.notify_one();
    }

  private:
    static constexpr int kMaxWorkers = 7;
    // How long work announced is waited for on a short timeout before the
    // workers go back to their long sleep.
    static constexpr std::chrono::milliseconds kExpectFor{3};

    // The workers `count` parts keep busy beside the caller.
    static int Helpers(int count) {
        return std::min({count - 1, kMaxWorkers, UsableProcessors() - 1});
    }

    // Starts workers up to `wanted`, under the lock; as many as can start.
    void Start(int wanted) {
        try {
            while (started_ < wanted) {
                std::thread([this] { Serve(); }).detach();
                ++started_;
            }
        } catch (const std::system_error&) {
            // With none started the callers run every part.
        }
    }

    // The next part of `split` for the caller holding the lock, -1 when all
    // are taken; the split leaves the open list with its last part.
    int Take(Split& split) {
        if (split.next >= split.count) return -1;
        const int i = split.next++;
        if (split.next == split.count) open_.erase(std::find(open_.begin(), open_.end(), &split));
        return i;
    }

    // Runs part `i`, taken under `lock`, with the lock let go.
    void RunPart(std::unique_lock<std::mutex>& lock, Split& split, int i) {
        lock.unlock();
        (*split.part)(i);
        lock.lock();
        // Once the count is whole the caller may return: `split` is not
        // touched after it.
        if (++split.done == split.count) finished_.notify_all();
    }

    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!open_.empty()) {
                Split& split = *open_.front();
                RunPart(lock, split, Take(split));
                continue;
            }
            ++waiting_;
            if (Clock::now() < expectedUntil_) {
                // Work was announced: woken for it, the worker is on its
                // processor when it comes, and waits no longer than it is due.
                ++expecting_;
                ready_.wait_until(lock, expectedUntil_, [this] { return !open_.empty(); });
                --expecting_;
            } else {
                const long seen = expected_;
                ready_.wait(lock, [&] { return !open_.empty() || expected_ != seen; });
            }
            --waiting_;
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_, finished_;
    std::deque<Split*> open_;
    Clock::time_point expectedUntil_{};
    long expected_ = 0;  // announcements ever made, for the workers asleep
    int started_ = 0;
    int waiting_ = 0;    // workers waiting for work
    int expecting_ = 0;  // of them, those waiting on the short timeout
};

}  // namespace

int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

void RunInParts(int count, const std::function<void(int)>& part) {
    if (count <= 0) return;
    if (count == 1) {
        part(0);
        return;
    }
    Workers::Instance().Run(count, part);
}

void ExpectParts(int count) {
    if (count > 1 && UsableProcessors() > 1) Workers::Instance().Expect(count);
}

}  // namespace sys
