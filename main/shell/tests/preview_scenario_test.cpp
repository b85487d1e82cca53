// The preview end to end through the script host: a six-page cut sheet with
// one drawn glass lite is opened, saved as PDF and Word and printed; the
// files are checked with qpdf and pdftoppm.
#include "main/shell/tests/preview_fixture.h"
#include "platform/forms/program.h"
#include "platform/sys/testing/text_pattern.h"

namespace hubara::preview_test {
namespace {

struct ImagePlacement {
    double width, height, x, y;
};

// The "w 0 0 h x y cm /ImgJPEGn Do" operators of a page content stream.
std::vector<ImagePlacement> ImagePlacements(const std::string& stream) {
    std::vector<ImagePlacement> found;
    for (const auto& m :
         sys::testing::FindAllPatterns(stream, "{n} 0 0 {n} {n} {n} cm /ImgJPEG{n} Do"))
        found.push_back({m.Number(0), m.Number(1), m.Number(2), m.Number(3)});
    return found;
}

// A binary PGM (P5) file: width, height and the grey bytes.
struct Pgm {
    int width = 0, height = 0;
    std::string pixels;
    unsigned char At(int x, int y) const {
        return static_cast<unsigned char>(pixels[static_cast<size_t>(y) * width + x]);
    }
};

Pgm ReadPgm(const fs::path& path) {
    std::istringstream in(ReadFile(path));
    std::string magic;
    int maxval = 0;
    Pgm pgm;
    in >> magic >> pgm.width >> pgm.height >> maxval;
    in.get();
    pgm.pixels.assign(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(magic, "P5");
    EXPECT_EQ(pgm.pixels.size(), static_cast<size_t>(pgm.width) * pgm.height);
    return pgm;
}

TEST_F(PreviewTest, ScenarioSavesPdfAndWordAndPrintsEveryPage) {
    auto door = std::make_shared<FakeLite>("Door", false, true);
    Unit().GlassPieces = {door, std::make_shared<FakeLite>("Panel", true, false)};
    Unit().GlassPieceCount = 2;

    forms::FormRegistry registry;
    RegisterPreviewForms(registry);
    // The text writers compose the cut sheet before the preview shows.
    registry.Add("frmRTF", [] {
        auto f = std::make_unique<frmRTF>();
        f->Box.SetText(SampleCutSheet());
        return std::unique_ptr<forms::Form>(std::move(f));
    });
    forms::ProgramSpec spec{.name = "Quorvex",
                            .forms = &registry,
                            .start = {},
                            .printState = {},
                            .writeSetting = {},
                            .command = {},
                            .summary = {},
                            .arguments = {}};

    const fs::path pdf = home_ / "out" / "cut.pdf";
    const fs::path doc = home_ / "out" / "cut.doc";
    fs::create_directories(home_ / "out");
    std::istringstream scenario(
        "open frmRTF\n"
        "print Label3\n"
        "file " +
        pdf.string() +
        "\n"
        "click mnuPDFSave\n"
        "file " +
        doc.string() +
        "\n"
        "click SaveCSw\n"
        "click Command1\n");
    std::ostringstream err;
    ASSERT_EQ(host_.Run(scenario, "preview.scenario", spec, {}, err), 0) << err.str();
    EXPECT_NE(out_.str().find("Label3=of 7"), std::string::npos) << out_.str();
    EXPECT_EQ(door->drawn, 1);

    // PDF: sound, seven pages, one picture a page, 562 points wide at 25, 25
    // of a US Letter page.
    int status = -1;
    std::string check = Shell("qpdf --check '" + pdf.string() + "'", &status);
    EXPECT_EQ(status, 0) << check;
    EXPECT_NE(check.find("No syntax or stream encoding errors"), std::string::npos) << check;
    EXPECT_EQ(Shell("qpdf --show-npages '" + pdf.string() + "'"), "7\n");
    const std::string info = Shell("pdfinfo -f 1 -l 7 '" + pdf.string() + "'");
    EXPECT_EQ(Count(info, " 612 x 792 pts (letter)"), 7) << info;
    // Each page's content draws one picture.
    const std::string pages = Shell("qpdf --show-pages '" + pdf.string() + "'");
    int pageCount = 0;
    for (const auto& m : sys::testing::FindAllPatterns(pages, "content:{s}{n} 0 R")) {
        ++pageCount;
        const std::string stream = Shell("qpdf --show-object=" + m.numbers[0] +
                                         " --filtered-stream-data '" + pdf.string() + "'");
        const std::vector<ImagePlacement> placed = ImagePlacements(stream);
        ASSERT_EQ(placed.size(), 1u) << "page " << pageCount + 1 << ": " << stream;
        EXPECT_EQ(Count(stream, " Do"), 1);
        EXPECT_NEAR(placed[0].width, 562, 0.01);
        EXPECT_NEAR(placed[0].x, 25, 0.01);
        EXPECT_NEAR(792 - (placed[0].y + placed[0].height), 25, 0.02);  // top 25 points down
    }
    EXPECT_EQ(pageCount, 7) << pages;

    // Page 1 rendered: Courier text in the text area (the left two thirds,
    // below the logo band).
    ASSERT_EQ(Shell("pdftoppm -r 72 -gray -f 1 -l 1 '" + pdf.string() + "' '" +
                    (home_ / "out" / "page").string() + "'"),
              "");
    fs::path rendered;
    for (const auto& e : fs::directory_iterator(home_ / "out"))
        if (e.path().extension() == ".pgm") rendered = e.path();
    ASSERT_FALSE(rendered.empty());
    const Pgm page1 = ReadPgm(rendered);
    EXPECT_EQ(page1.width, 612);
    EXPECT_EQ(page1.height, 792);
    int dark = 0;
    for (int y = 120; y < 700; ++y)
        for (int x = 32; x < 400; ++x) dark += page1.At(x, y) < 128;
    EXPECT_GT(dark, 2000);

    // Word: RTF with one picture a page and a break between pages.
    const std::string rtf = ReadFile(doc);
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(Count(rtf, "{\\pict"), 7);
    EXPECT_EQ(Count(rtf, "\\page\n"), 6);

    // "Cutsheet" printed every page as one job and closed the preview,
    // which deleted its pictures without a pause.
    const std::vector<fs::path> jobs = PrintedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(Shell("qpdf --show-npages '" + jobs[0].string() + "'"), "7\n");
    EXPECT_TRUE(PagePictureFiles().empty());
    EXPECT_TRUE(waits.empty());
}

}  // namespace
}  // namespace hubara::preview_test
