// Cost of one cut-sheet text page: 60 lines of Courier New 10 word-wrapped
// into a page picture, and that picture saved as JPEG at quality 100.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/draw/picture.h"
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

}  // namespace
