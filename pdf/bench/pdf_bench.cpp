// Speed of the cut-sheet PDF: five Letter pages, each one 768 x 1024 JPEG
// page picture, written the way the print previews save them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pdf/my_pdf.h"
#include "pdf/tests/test_jpeg.h"
#include "platform/sys/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The folder is declared before the list, so it exists by the time the constructor writes the
// pictures into it.
struct Pictures {
    sys::testing::TempFolder folder;
    std::vector<std::string> files;
    Pictures() {
        for (int i = 1; i <= 5; ++i) {
            std::string path = folder / ("page" + std::to_string(i) + ".jpg");
            pdftest::WriteJpeg(path, {768, 1024, 3, 100, false});
            files.push_back(path);
        }
    }
};

// The pictures are written at the first call and reused by later runs of the benchmark.
const Pictures& PagePictures() {
    static const Pictures pictures;
    return pictures;
}

void BM_FivePagePictureDocument(benchmark::State& state) {
    // Fetched before the loop, so that writing the JPEGs is not timed.
    const Pictures& pictures = PagePictures();
    const std::string out = pictures.folder / "Quorvex.pdf";
    int64_t bytes = 0;
    for (auto _ : state) {
        // A new writer for each pass, so no pages or fonts carry over; the output path stays the
        // same.
        myPDF pdf;
        pdf.PDFTitle("Quorvex PDF : Quorvex");
        pdf.PDFAuthor("dealer");
        pdf.PDFCreator("Quorvex");
        pdf.PDFSubject("LmoHinge");
        pdf.PDFFileName(out);
        pdf.PDFSetLayoutMode(3);
        pdf.PDFFormatPage(3);
        pdf.PDFOrientation(1);
        pdf.PDFSetUnit(0);
        pdf.PDFBeginDoc();
        for (size_t i = 0; i < pictures.files.size(); ++i) {
            pdf.PDFImage(pictures.files[i], 25, 25, pdf.PDFGetPageWidth() - 50, 0, "");
            pdf.PDFEndPage();
            // A page is begun just between pictures. After the fifth, i + 1 is 5 and no empty
            // sixth page follows.
            if (i + 1 < pictures.files.size()) pdf.PDFNewPage();
        }
        pdf.PDFEndDoc();
        bytes += static_cast<int64_t>(fs::file_size(out));
    }
    // The library divides this total by the measured time, so it must cover all passes.
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_FivePagePictureDocument)->Unit(benchmark::kMillisecond);

}  // namespace
