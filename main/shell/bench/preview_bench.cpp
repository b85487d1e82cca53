// The print preview's output path for a five-page cut sheet: the text drawn
// into five JPEG page pictures, then the PDF of them. Its floor, measured in
// the same iterations, is libjpeg-turbo encoding the same five pages with the
// same settings into memory; "ratio" is path time over floor time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main/shell/pdf_word_output.h"
#include "main/shell/print_preview.h"
#include "main/state/shared_variables.h"
#include "platform/draw/picture.h"
#include "platform/draw/testing/jpeg_encode_floor.h"
#include "platform/sys/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Five pages of 60 lines of part rows, paged as the text writers page them.
std::string FivePageCutSheet() {
    const char* rows[] = {
        "     2    KVJ-1108-9      U-Channel     72        wall jambs, cut square",
        "     1    KVJ-1110-9      Header        59 1/2    miter both ends 45 deg",
        "     4    KVJ-2201        Setting block           3/8 glass",
        "HNG-37 (2)    CP-6 (1)      CLP-90 (4)    SWP-27 (1)    MAG-1 (1)     STP-2 (1)",
    };
    std::string text = "\r\n";
    for (int page = 1; page <= 5; ++page) {
        text += "Frameless Door & Inline Panel - Fhd035f\r\n\r\n";
        for (int line = 3; line < 60; ++line) text += std::string(rows[line % 4]) + "\r\n";
        text += "Page " + std::to_string(page) + (page < 5 ? "~\r\n" : "");
    }
    return text;
}

struct BenchHome {
    sys::testing::TempFolder folder;
    fs::path home = fs::path(folder.path()).parent_path();
    sys::testing::ScopedEnv env{"QUORVEX_HOME", home.string()};
    std::string pdf;
    BenchHome() {
        fs::create_directories(home / "CutSheets");
        hubara::UnitState& u = hubara::Unit();
        u.ProgramFolder = home.string() + "/";
        u.SettingsPath = (home / "Settings" / "Quorvex.ini").string();
        u.UserName = "bench";
        pdf = (home / "CutSheets" / "Quorvex.pdf").string();
    }
};

// The preview's path: pages drawn and saved as JPEG, then the PDF written.
void CutSheetToPdf(const std::string& text, const std::string& pdf) {
    hubara::frmRTF preview;
    preview.Box.SetText(text);
    preview.BuildTextPages();
    hubara::PreviewOutput::WritePagesPdf(preview.PagePictures(), pdf, "Quorvex");
    for (const std::string& page : preview.PagePictures()) fs::remove(page);
}

// The five pages as the path draws them: each page's text on a page-sized
// picture in the preview's font.
std::vector<std::shared_ptr<draw::Picture>> FloorPages(const std::string& text) {
    std::vector<std::shared_ptr<draw::Picture>> pages;
    for (const std::string& body : hubara::frmRTF::SplitTextPages(text)) {
        auto page = std::make_shared<draw::Picture>();
        page->ResizeTwips(hubara::frmRTF::kPageWidth, hubara::frmRTF::kTextPageHeight);
        page->SetFontName("Courier New");
        page->SetFontSize(10);
        page->DrawText(body, 10, 10, 10 + page->PixelWidth(), 10 + page->PixelHeight(),
                       draw::DT_WORDBREAK | draw::DT_NOPREFIX);
        pages.push_back(page);
    }
    return pages;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Each iteration runs the path and then the floor; the iteration's time is
// the path's.
void BM_FivePageCutSheetToPdf(benchmark::State& state) {
    BenchHome home;
    const std::string text = FivePageCutSheet();
    const auto floorPages = FloorPages(text);
    double pathTotal = 0, floorTotal = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        CutSheetToPdf(text, home.pdf);
        const auto t1 = std::chrono::steady_clock::now();
        for (const auto& page : floorPages) benchmark::DoNotOptimize(bench::EncodePageFloor(*page));
        const auto t2 = std::chrono::steady_clock::now();
        pathTotal += Seconds(t1 - t0);
        floorTotal += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = pathTotal / floorTotal;
}
// A warm-up first: the first cut sheet of a process loads fonts and settings
// once, which is no part of what each one costs.
BENCHMARK(BM_FivePageCutSheetToPdf)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinWarmUpTime(0.5);

}  // namespace
