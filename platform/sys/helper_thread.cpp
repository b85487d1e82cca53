/*
 * Runs queued jobs in order on one detached thread, started by the first job; a mutex guards the
 * queue and the started flag, and a condition variable wakes the thread.
 */
#include "platform/sys/helper_thread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace sys {

namespace {

class Helper {
  public:
    static Helper& Instance() {
        // Never destroyed: jobs given while the program ends still run.
        static Helper* helper = new Helper;
        return *helper;
    }

    void Run(std::function<void()> job) {
        std::lock_guard lock(mutex_);
        if (!started_) {
            std::thread([this] { Serve(); }).detach();
            // Set only after the thread exists: if starting it throws, the flag stays false and
            // the job is not queued.
            started_ = true;
        }
        jobs_.push_back(std::move(job));
        ready_.notify_one();
    }

  private:
    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ready_.wait(lock, [this] { return !jobs_.empty(); });
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            // Let go while the job runs, so other threads, or the job itself, can queue more.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    bool started_ = false;
};

}  // namespace

void RunOnHelper(std::function<void()> job) { Helper::Instance().Run(std::move(job)); }

}  // namespace sys
