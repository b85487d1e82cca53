#include "platform/sys/parallel.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace sys {

namespace {

// One call's parts. It lives on the caller's stack: workers touch it only
// under the pool's lock or while running a part the caller still waits for.
struct Split {
    const std::function<void(int)>* part;
    int count;
    int next = 0;  // the first part nobody has taken
    int done = 0;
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
        const int wanted = std::min(count - 1, kMaxWorkers);
        std::unique_lock lock(mutex_);
        try {
            while (started_ < wanted) {
                std::thread([this] { Serve(); }).detach();
                ++started_;
            }
        } catch (const std::system_error&) {
            // As many as could start; with none the caller runs every part.
        }
        open_.push_back(&split);
        ready_.notify_all();
        for (int i = Take(split); i >= 0; i = Take(split)) RunPart(lock, split, i);
        finished_.wait(lock, [&] { return split.done == split.count; });
    }

  private:
    static constexpr int kMaxWorkers = 7;

    // The next part of `split` for the caller holding the lock, -1 when all
    // are taken; the split leaves the open list with its last part.
    int Take(Split& split) {
        if (split.next >= split.count) return -1;
        const int i = split.next++;
        if (split.next == split.count) open_.erase(std::find(open_.begin(), open_.end(), &split));
        return i;
    }

    void RunPart(std::unique_lock<std::mutex>& lock, Split& split, int i) {
        lock.unlock();
        (*split.part)(i);
        lock.lock();
        if (++split.done == split.count) finished_.notify_all();
    }

    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ready_.wait(lock, [this] { return !open_.empty(); });
            Split& split = *open_.front();
            RunPart(lock, split, Take(split));
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_, finished_;
    std::deque<Split*> open_;
    int started_ = 0;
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

}  // namespace sys
