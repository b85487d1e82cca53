// The print preview's output path for a five-page cut sheet: the text drawn
// into five JPEG page pictures, then the PDF of them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "main/shell/pdf_word_output.h"
#include "main/shell/print_preview.h"
#include "main/state/shared_variables.h"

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

void BM_FivePageCutSheetToPdf(benchmark::State& state) {
    const fs::path home =
        fs::temp_directory_path() / ("quorvex-preview-bench-" + std::to_string(::getpid()));
    fs::create_directories(home / "CutSheets");
    hubara::UnitState& u = hubara::Unit();
    u.ProgramFolder = home.string() + "/";
    u.SettingsPath = (home / "Settings" / "Quorvex.ini").string();
    u.UserName = "bench";
    const std::string text = FivePageCutSheet();
    const std::string pdf = (home / "CutSheets" / "Quorvex.pdf").string();

    for (auto _ : state) {
        hubara::frmRTF preview;
        preview.Box.SetText(text);
        preview.BuildTextPages();
        hubara::PreviewOutput::WritePagesPdf(preview.PagePictures(), pdf, "Quorvex");
        state.PauseTiming();
        for (const std::string& page : preview.PagePictures()) fs::remove(page);
        state.ResumeTiming();
    }
    fs::remove_all(home);
}
BENCHMARK(BM_FivePageCutSheetToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
