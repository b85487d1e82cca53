#include "platform/sys/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace sys {

namespace {

using Clock = std::chrono::steady_clock;

// One call's parts. It lives on the caller's stack: workers touch it only
// under the pool's lock or while running a part the caller still waits for.
struct Split {
    const std::function<void(int)>* part;
    int count;
    int next = 0;               // the first part nobody has taken
    std::atomic<int> done = 0;  // counted under the lock, read without it too
    bool sleeping = false;      // the caller waits on `finished_`
};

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
        Start(std::min(count - 1, kMaxWorkers));
        open_.push_back(&split);
        opened_.fetch_add(1);
        // The work expected has come: once it is done the workers sleep.
        awakeUntil_.store(0);
        const bool wake = sleepers_ > 0;
        for (int i = Take(split); i >= 0; i = Take(split)) {
            if (wake && split.next == 1) {
                lock.unlock();
                ready_.notify_all();
                lock.lock();
            }
            RunPart(lock, split, i);
        }
        lock.unlock();
        // The last parts end soon after the caller's: waiting awake spares
        // the worker the wake-up.
        const auto until = Clock::now() + kFinishAwake;
        while (split.done.load() < count && Clock::now() < until) std::this_thread::yield();
        if (split.done.load() == count) return;
        lock.lock();
        split.sleeping = true;
        finished_.wait(lock, [&] { return split.done.load() == count; });
    }

    void Expect(int count) {
        std::unique_lock lock(mutex_);
        awake_ = std::min(count - 1, kMaxWorkers);
        Start(awake_);
        awakeUntil_.store((Clock::now() + kExpectAwake).time_since_epoch().count());
        const int wake = std::min(awake_ - spinners_, sleepers_);
        lock.unlock();
        for (int i = 0; i < wake; ++i) ready_.notify_one();
    }

  private:
    static constexpr int kMaxWorkers = 7;
    static constexpr std::chrono::microseconds kFinishAwake{200};
    static constexpr std::chrono::milliseconds kExpectAwake{3};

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
        // Read before the count: once it is whole the caller may be gone.
        const bool wake = split.sleeping;
        if (split.done.fetch_add(1) + 1 == split.count && wake) finished_.notify_all();
    }

    bool Awake() const { return Clock::now().time_since_epoch().count() < awakeUntil_.load(); }
    // Whether one more worker should wait awake, under the lock.
    bool SpinWanted() const { return spinners_ < awake_ && Awake(); }

    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!open_.empty()) {
                Split& split = *open_.front();
                RunPart(lock, split, Take(split));
                continue;
            }
            if (SpinWanted()) {
                // Looks for work without the lock until the time expected.
                ++spinners_;
                const long seen = opened_.load();
                lock.unlock();
                while (opened_.load() == seen && Awake()) std::this_thread::yield();
                lock.lock();
                --spinners_;
                continue;
            }
            ++sleepers_;
            ready_.wait(lock, [this] { return !open_.empty() || SpinWanted(); });
            --sleepers_;
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_, finished_;
    std::deque<Split*> open_;
    std::atomic<long> opened_ = 0;  // splits ever opened, for the awake workers
    std::atomic<Clock::rep> awakeUntil_ = 0;
    int started_ = 0;
    int sleepers_ = 0;
    int spinners_ = 0;
    int awake_ = 0;  // how many workers the work expected wants awake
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
