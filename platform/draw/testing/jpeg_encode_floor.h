// The floors of the cut-sheet benchmarks: libjpeg-turbo's own encode of a
// page picture into memory, with the settings the page pictures are saved
// with, and the saved document written to a fresh file and flushed to disk.
// Shared by the cut-sheet benchmarks of Hubara and the heavy-glass programs.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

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

}  // namespace bench
