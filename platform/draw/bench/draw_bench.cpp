// Cost of one cut-sheet text page: 60 lines of Courier New 10 word-wrapped
// into a page picture, and that picture saved as JPEG at quality 100; and
// what encoding a picture in bands on the processors the run may use buys
// against the one-thread encode, by the picture's height.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/draw/picture.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/sys/testing/one_processor.h"
#include "platform/sys/testing/processor_time.h"
#include "platform/sys/testing/temp_folder.h"

namespace {

std::string PageText() {
    std::string text;
    for (int i = 0; i < 60; ++i) {
        std::string line = "  1    3/8 Clear Tempered    " + std::to_string(30 + i) +
                           " 1/16      71 7/8     BUILD DOOR << line " + std::to_string(i);
        line.resize(79, ' ');
        text += line + "\r\n";
    }
    return text;
}

void BM_TextPagePicture(benchmark::State& state) {
    std::string text = PageText();
    draw::Picture page;
    page.ResizeTwips(11520, 15264);
    page.SetFontName("Courier New");
    page.SetFontSize(10);
    for (auto _ : state) {
        page.Cls();
        page.DrawText(text, 10, 10, page.PixelWidth(), page.PixelHeight(),
                      draw::DT_WORDBREAK | draw::DT_NOPREFIX);
        benchmark::DoNotOptimize(page.Data());
    }
}
BENCHMARK(BM_TextPagePicture)->Unit(benchmark::kMillisecond);

void BM_PagePictureJpeg(benchmark::State& state) {
    draw::Picture page;
    page.ResizeTwips(11520, 15264);
    page.SetFontName("Courier New");
    page.SetFontSize(10);
    page.DrawText(PageText(), 10, 10, page.PixelWidth(), page.PixelHeight(), draw::DT_WORDBREAK);
    const sys::testing::TempFolder folder;
    const std::string path = folder / "draw_bench_page.jpg";
    for (auto _ : state) page.SaveJpeg(path, 100);
}
BENCHMARK(BM_PagePictureJpeg)->Unit(benchmark::kMillisecond);

using sys::testing::CpuSeconds;

// The text page's width and state.range(0) pixel rows of it, encoded into
// memory as a page picture is saved, announced as the preview announces a
// page; each iteration encodes it once as the run may (in bands) and once on
// one processor. "wall_gain" is the one-thread wall time over the banded,
// "cpu_vs_single" the banded processor time (every thread's) over the
// one-thread one.
void BM_PictureJpegBands(benchmark::State& state) {
    draw::Picture part;
    part.ResizeTwips(11520, 15264);
    part.Resize(part.PixelWidth(), static_cast<int>(state.range(0)));
    part.SetFontName("Courier New");
    part.SetFontSize(10);
    part.DrawText(PageText(), 10, 10, part.PixelWidth(), part.PixelHeight(), draw::DT_WORDBREAK);
    using Clock = std::chrono::steady_clock;
    double wall = 0, cpu = 0, singleWall = 0, singleCpu = 0;
    auto encode = [&](double& w, double& c) {
        draw::ExpectPageSave();
        const auto t0 = Clock::now();
        const double c0 = CpuSeconds();
        benchmark::DoNotOptimize(part.JpegBytes(draw::kPageJpegQuality));
        c += CpuSeconds() - c0;
        w += std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (auto _ : state) {
        encode(wall, cpu);
        const sys::testing::OneProcessor one;
        encode(singleWall, singleCpu);
    }
    state.counters["wall_gain"] = wall > 0 ? singleWall / wall : 0;
    state.counters["cpu_vs_single"] = singleCpu > 0 ? cpu / singleCpu : 0;
}
BENCHMARK(BM_PictureJpegBands)
    ->Unit(benchmark::kMillisecond)
    ->Arg(128)
    ->Arg(256)
    ->Arg(384)
    ->Arg(512)
    ->Arg(1017)
    ->MinTime(1);

}  // namespace
