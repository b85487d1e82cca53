// The floors of the cut-sheet benchmarks: libjpeg-turbo's own encode of a
// page picture into memory, with the settings the page pictures are saved
// with, and the saved document written to a fresh file and flushed to disk.
// Shared by the cut-sheet benchmarks of Hubara and the heavy-glass programs.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "platform/draw/picture.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/draw/testing/one_pass_jpeg.h"

namespace bench {

// One opaque BGRX page into memory; the size of the JPEG stream.
inline std::size_t EncodePageFloor(const draw::Picture& page) {
    std::size_t size = 0;
    draw::testing::OnePassJpeg(page, draw::kPageJpegQuality, 0, 0,
                               [&](const unsigned char*, unsigned long n) { size = n; });
    return size;
}

// The floor of a split encode's processor time: a page encoded by a thread
// that waited for it while its processor idled, as an encoder's worker waits
// for a page's bands, beside the same page encoded by a thread that was
// busy. A processor woken from idle starts with its caches cold, so the
// woken encode's processor time is what handing any part of a page to
// another processor costs on the machine, beyond the encode itself.
class WokenEncoder {
  public:
    WokenEncoder() : thread_([this] { Serve(); }) {}
    ~WokenEncoder() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    WokenEncoder(const WokenEncoder&) = delete;
    WokenEncoder& operator=(const WokenEncoder&) = delete;

    // The waiting thread's processor time for encoding `page`, in seconds.
    double Encode(const draw::Picture& page) {
        std::unique_lock lock(mutex_);
        page_ = &page;
        done_ = false;
        changed_.notify_all();
        changed_.wait(lock, [this] { return done_; });
        return seconds_;
    }

  private:
    static double ThreadCpuSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stop_ || page_ != nullptr; });
            if (stop_) return;
            const draw::Picture* page = std::exchange(page_, nullptr);
            lock.unlock();
            const double c0 = ThreadCpuSeconds();
            benchmark::DoNotOptimize(EncodePageFloor(*page));
            const double seconds = ThreadCpuSeconds() - c0;
            lock.lock();
            seconds_ = seconds;
            done_ = true;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    const draw::Picture* page_ = nullptr;
    double seconds_ = 0;
    bool done_ = false, stop_ = false;
    std::thread thread_;
};

// Writes `bytes` to a fresh `path` and flushes it to disk.
inline void WriteDurably(const std::string& path, const std::string& bytes) {
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool ok =
        fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = fd >= 0 && ::fsync(fd) == 0 && ok;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (!ok) throw std::runtime_error("cannot write " + path);
}

// With QUORVEX_PROFILE_WINDOWS naming a file, each first sheet's start and
// end on the monotonic clock are added to it as perf's --time ranges
// (perf record -k CLOCK_MONOTONIC), so that a profile can hold the sheets
// alone: neither the start nor the floor's decode and encode.
inline void MarkProfile(bool start) {
    const char* file = std::getenv("QUORVEX_PROFILE_WINDOWS");
    if (!file || !*file) return;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%s%lld.%06ld", start ? "" : ",",
                  static_cast<long long>(t.tv_sec), t.tv_nsec / 1000);
    std::ofstream(file, std::ios::app) << stamp << (start ? "" : "\n");
}

// `sheet()` run in a child forked for it, which hands its result back (a
// record of plain numbers, its `wall` above 0 when it made a sheet): the
// first sheet of a process, in a process of its own each time.
template <class Result, class Sheet>
Result InAFreshChild(Sheet sheet) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe[0]);
        Result took{};
        try {
            took = sheet();
        } catch (...) {
            took = {};
        }
        const bool sent = ::write(pipe[1], &took, sizeof took) == sizeof took;
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    Result took{};
    const bool got = pid > 0 && ::read(pipe[0], &took, sizeof took) == sizeof took;
    ::close(pipe[0]);
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
    if (!got || took.wall <= 0) throw std::runtime_error("the child made no first sheet");
    return took;
}

// The counters of a cut-sheet benchmark: the pages, each floor's average
// and the path's time over each, from the totals of its iterations.
inline void SheetCounters(benchmark::State& state, std::size_t pages, double pathTotal,
                          double floorTotal, double durableTotal) {
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["floor_ms"] =
        benchmark::Counter(floorTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["durable_floor_ms"] =
        benchmark::Counter(durableTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = floorTotal > 0 ? pathTotal / floorTotal : 0;
    state.counters["durable_ratio"] = durableTotal > 0 ? pathTotal / durableTotal : 0;
}

// A first sheet's processor time beside that of the same process's next
// sheet, and the next one's over the durable floor's.
inline void NextSheetCounters(benchmark::State& state, double firstCpu, double nextCpu,
                              double floorCpu) {
    state.counters["next_cpu_ms"] =
        benchmark::Counter(nextCpu * 1000, benchmark::Counter::kAvgIterations);
    state.counters["first_vs_next_cpu"] = nextCpu > 0 ? firstCpu / nextCpu : 0;
    state.counters["next_cpu_ratio"] = floorCpu > 0 ? nextCpu / floorCpu : 0;
}

}  // namespace bench
