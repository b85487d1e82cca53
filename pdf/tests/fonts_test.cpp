// Fonts of myPDF: font selection, metric files and folders, text widths and
// the font objects.
#include <chrono>
#include <thread>

#include "pdf/metric_file.h"
#include "pdf/tests/pdf_test_support.h"
#include "pdf/win_ansi.h"
#include "platform/basic/error.h"

namespace pdftest {
namespace {

// A metric file giving `width` to the codes from..to.
std::string MetricFile(int from, int to, int width) {
    std::string text = "StartFontMetrics 4.1\nFontName X\nStartCharMetrics\n";
    for (int c = from; c <= to; ++c) {
        text += "C " + std::to_string(c) + " ; WX " + std::to_string(width) + " ; N g ;\n";
    }
    return text + "EndCharMetrics\nEndFontMetrics\n";
}

// The "/F<n> <size> Tf" font operator of the page's first text.
std::string FontOperator(const std::string& content) {
    const auto m = FindPattern(content, "/F{n} {n} Tf");
    return m ? m.Text(content) : "";
}

TEST(Fonts, FontCodeAndStyleGiveTheBaseFont) {
    struct Case {
        int code, style;
        const char* font;
    };
    const Case cases[] = {
        {0, 12, "Helvetica-BoldOblique"},
        {0, 2, "Helvetica-Bold"},
        {0, 11, "Helvetica-Oblique"},
        {0, 0, "Helvetica"},
        {0, 3, "Helvetica"},
        {1, 1, "Courier-Oblique"},
        {2, 12, "Times-BoldItalic"},
        {2, 1, "Times-Italic"},
        {2, 2, "Times-Bold"},
        {2, 0, "Times-Roman"},
        {3, 0, "Symbol"},
        {4, 0, "ZapfDingbats"},
    };
    TempFolder dir;
    const std::string path = dir / "font.pdf";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        DrawPage(path, [&](myPDF& p) {
            p.PDFSetFont(c.code, 12, c.style);
            p.PDFTextOut("x", 10, 10);
        });
        PdfFile f(path);
        const std::string op = FontOperator(f.Stream(2));
        ASSERT_FALSE(op.empty());
        const int number = std::stoi(op.substr(2));
        EXPECT_EQ(op, "/F" + std::to_string(number) + " 12.00 Tf");
        // One page: font i is object 3 + i.
        const std::string object = f.Object(3 + number);
        EXPECT_NE(object.find(std::string("/BaseFont /") + c.font + "\r\n"), std::string::npos);
        // Symbol and ZapfDingbats are read in their own encoding.
        const bool symbolic = c.code >= 3;
        EXPECT_EQ(object.find("/Encoding /WinAnsiEncoding") == std::string::npos, symbolic);
    }
}

TEST(Fonts, UnknownFontCodeFallsBackToTimes) {
    Messages messages;
    myPDF pdf;
    pdf.PDFSetFont(9, 10, 12);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "Font name - myPDF 1.6");
    EXPECT_EQ(messages.shown[0].second,
              "Font name set incorrectly : 9.\nFont set to Times New Roman.");
    // Times-Roman at 10 points: "a" is 444.
    EXPECT_NEAR(pdf.PDFGetStringWidth("a", "", 10), 4.44, 1e-9);
}

TEST(Fonts, WidthsComeFromTheStandardMetrics) {
    myPDF pdf;
    struct Case {
        const char* text;  // one character, UTF-8
        const char* font;
        int width;
    };
    const Case cases[] = {
        {"\xC2\xAF", "Helvetica", 333},       // macron
        {"\xC2\xB1", "Helvetica", 584},       // plus-minus
        {"\xC2\xB5", "Helvetica", 556},       // micro
        {"\xC2\xB7", "Helvetica", 278},       // middle dot
        {"\xC3\xB7", "Times-Roman", 564},     // division
        {"\xE2\x82\xAC", "Times-Bold", 500},  // euro (code 128)
        {"A", "Symbol", 722},                 // Alpha
        {"\xC3\xA5", "Symbol", 713},          // code 229: summation
        {"A", "ZapfDingbats", 692},
        {"\xC3\xA5", "ZapfDingbats", 930},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(pdf.PDFGetStringWidth(c.text, c.font, 10), c.width / 100.0, 1e-9)
            << c.font << " " << c.text;
    }
    EXPECT_NEAR(pdf.PDFGetStringWidth("AB", "Helvetica", 10), 13.34, 1e-9);
    EXPECT_NEAR(pdf.PDFGetStringWidth("iiii", "Courier", 10), 24.0, 1e-9);        // fixed pitch 600
    EXPECT_NEAR(pdf.PDFGetStringWidth("\xC3\xA9", "Helvetica", 10), 5.56, 1e-9);  // é is 556
    pdf.PDFSetFont(0, 12, 2);
    EXPECT_NEAR(pdf.PDFTextHeight(), 12 * 72 / 2.54, 1e-9);
    EXPECT_NEAR(pdf.PDFGetStringWidth("W", "", 20), 20 * 0.944, 1e-9);  // Helvetica-Bold W 944
    try {
        pdf.PDFGetStringWidth("A", "NoSuchFont", 10);
        FAIL() << "no error";
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 53);
    }
}

TEST(Fonts, MetricFolderDecidesTheFontsAndTheirNumbers) {
    TempFolder dir;
    const std::string folder = dir / "metrics";
    fs::create_directory(folder);
    // Listed in folder order: Courier, Helvetica, Times-Roman.
    WriteFile(folder + "/Times-Roman.afm", MetricFile(32, 126, 500));
    WriteFile(folder + "/Helvetica.afm", MetricFile(32, 126, 250));
    WriteFile(folder + "/Courier.afm", MetricFile(32, 126, 600));
    WriteFile(folder + "/notes.txt", "not a metric file");

    myPDF pdf;
    pdf.PDFLoadAfm(folder);
    EXPECT_NEAR(pdf.PDFGetStringWidth("ab", "Helvetica", 10), 5.0, 1e-9);
    // A code outside the file's codes (here 200) has no width.
    EXPECT_EQ(pdf.PDFGetStringWidth("\xC3\x88", "Helvetica", 10), 0);

    const std::string path = dir / "fonts.pdf";
    pdf.PDFFileName(path);
    pdf.PDFSetUnit(0);
    pdf.PDFBeginDoc();
    pdf.PDFSetFont(0, 10, 0);
    pdf.PDFTextOut("Hello", 10, 20);
    EXPECT_EQ(pdf.PDFGetX(), 22);  // 5 letters of 250 at 10 points: 22.5, halved to even
    pdf.PDFEndPage();
    pdf.PDFEndDoc();

    PdfFile f(path);
    ExpectSoundStructure(f);
    EXPECT_EQ(FontOperator(f.Stream(2)), "/F2 10.00 Tf");
    // One page: fonts are objects 4 to 6, then the page tree root.
    EXPECT_NE(f.Object(4).find("/Name /F1\r\n/BaseFont /Courier\r\n"), std::string::npos);
    EXPECT_NE(f.Object(5).find("/Name /F2\r\n/BaseFont /Helvetica\r\n/Encoding /WinAnsiEncoding"),
              std::string::npos);
    EXPECT_NE(f.Object(6).find("/BaseFont /Times-Roman\r\n"), std::string::npos);
    EXPECT_NE(f.Object(7).find("/Type /Pages"), std::string::npos);
    EXPECT_NE(f.Object(8).find("/Font << \r\n/F1 4 0 R \r\n/F2 5 0 R \r\n/F3 6 0 R \r\n>>"),
              std::string::npos);
}

// The folder's list is kept between documents only while the folder stands
// as it was: a metric file added or taken away is in the next document.
TEST(Fonts, MetricFileAddedOrRemovedIsInTheNextDocument) {
    TempFolder dir;
    const std::string folder = dir / "metrics";
    fs::create_directory(folder);
    WriteFile(folder + "/Courier.afm", MetricFile(32, 126, 600));
    WriteFile(folder + "/Times-Roman.afm", MetricFile(32, 126, 500));
    // Only a folder unchanged for a while is kept as listed.
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
    auto timesFont = [&] {
        myPDF pdf;
        pdf.PDFLoadAfm(folder);
        const std::string path = dir / "fonts.pdf";
        pdf.PDFFileName(path);
        pdf.PDFSetUnit(0);
        pdf.PDFBeginDoc();
        pdf.PDFSetFont(2, 10, 0);
        pdf.PDFTextOut("Hello", 10, 20);
        pdf.PDFEndPage();
        pdf.PDFEndDoc();
        return FontOperator(PdfFile(path).Stream(2));
    };
    EXPECT_EQ(timesFont(), "/F2 10.00 Tf");
    EXPECT_EQ(timesFont(), "/F2 10.00 Tf");
    WriteFile(folder + "/Helvetica.afm", MetricFile(32, 126, 250));
    EXPECT_EQ(timesFont(), "/F3 10.00 Tf");
    fs::remove(folder + "/Courier.afm");
    EXPECT_EQ(timesFont(), "/F2 10.00 Tf");
}

TEST(Fonts, MetricFoldersWithoutFilesOrThatCannotBeOpened) {
    TempFolder dir;
    const std::string empty = dir / "empty";
    fs::create_directory(empty);
    {
        // A folder without metric files leaves the list as it was.
        myPDF pdf;
        pdf.PDFLoadAfm(empty);
        EXPECT_NEAR(pdf.PDFGetStringWidth("AB", "Helvetica", 10), 13.34, 1e-9);
        try {
            pdf.PDFLoadAfm(dir / "missing");
            FAIL() << "no error";
        } catch (const basic::RuntimeError& e) {
            EXPECT_EQ(e.Number(), 76);
        }
    }
    {
        // A program metrics folder without files: no fonts at all, so no text.
        MetricsFolder none(empty);
        myPDF pdf;
        pdf.PDFSetFont(0, 10, 0);
        EXPECT_THROW(pdf.PDFTextOut("x", 1, 1), basic::RuntimeError);
    }
    {
        // A program metrics folder that does not exist: the compiled-in metrics.
        MetricsFolder missing(dir / "missing");
        myPDF pdf;
        EXPECT_NEAR(pdf.PDFGetStringWidth("AB", "Helvetica", 10), 13.34, 1e-9);
    }
    {
        // The delivered folder holds the same metrics as the compiled-in ones.
        MetricsFolder delivered(std::string(QUORVEX_SOURCE_DIR) + "/data/files/Fonts");
        myPDF pdf;
        EXPECT_NEAR(pdf.PDFGetStringWidth("AB", "Helvetica", 10), 13.34, 1e-9);
        EXPECT_NEAR(pdf.PDFGetStringWidth("a", "Times-Roman", 10), 4.44, 1e-9);
    }
}

// The right end of the rightmost word starting in [x, x + span) whose box
// holds the baseline y; -1 when there is none.
double RightEnd(const std::vector<WordBox>& words, double x, double y, double span) {
    double right = -1;
    for (const WordBox& b : words) {
        if (b.yMin < y && y < b.yMax && b.xMin > x - 0.01 && b.xMin < x + span)
            right = std::max(right, b.xMax);
    }
    return right;
}

std::string Utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// Every code of every base font, each between two H on a row of its own,
// one page a font: the viewer's text extraction ends each row where the
// writer measured it. Poppler's own tables differ from the standard metrics
// at a few codes: it has no glyph (and so no advance) for the euro and the
// apple of Symbol and for the ornaments 128 to 141 of ZapfDingbats, and its
// Courier table gives the plus-minus 603 in a font of fixed pitch 600.
TEST(Fonts, EveryCodeOfEveryFontEndsWhereTheViewerPlacesIt) {
    PDF_REQUIRE_TOOLS();
    struct Font {
        int code, style;
        const char* name;
    };
    const Font fonts[] = {
        {0, 0, "Helvetica"},
        {0, 2, "Helvetica-Bold"},
        {0, 1, "Helvetica-Oblique"},
        {0, 12, "Helvetica-BoldOblique"},
        {2, 0, "Times-Roman"},
        {2, 2, "Times-Bold"},
        {2, 1, "Times-Italic"},
        {2, 12, "Times-BoldItalic"},
        {1, 0, "Courier"},
        {1, 2, "Courier-Bold"},
        {1, 1, "Courier-Oblique"},
        {1, 12, "Courier-BoldOblique"},
        {3, 0, "Symbol"},
        {4, 0, "ZapfDingbats"},
    };
    auto popplerAdvance = [](const std::string& font, int code) {
        if (font == "Symbol" && (code == 160 || code == 240)) return 0;
        if (font == "ZapfDingbats" && code >= 128 && code <= 141) return 0;
        if (font == "Courier" && code == 177) return 603;
        return -1;
    };
    struct Row {
        std::string font;
        int code;
        double x, y, end, popplerEnd;
    };
    std::vector<Row> rows;
    TempFolder dir;
    const std::string path = dir / "codes.pdf";
    {
        myPDF pdf;
        pdf.PDFFileName(path);
        pdf.PDFFormatPage(3);
        pdf.PDFSetUnit(0);
        pdf.PDFSetMargins(0, 0, 0, 0);
        pdf.PDFBeginDoc();
        for (size_t f = 0; f < std::size(fonts); ++f) {
            if (f > 0) pdf.PDFNewPage();
            pdf.PDFSetFont(fonts[f].code, 10, fonts[f].style);
            int n = 0;
            for (int code = 32; code <= 255; ++code) {
                const char32_t cp = pdf::WinAnsiToUnicode(static_cast<unsigned char>(code));
                if (cp == 0) continue;  // unused in Windows-1252: no text gives that code
                const std::string text = "H" + Utf8(cp) + "H";
                const double x = 20 + (n / 45) * 115, y = 30 + (n % 45) * 16;
                ++n;
                pdf.PDFTextOut(text, x, y);
                const double end = x + pdf.PDFGetStringWidth(text, "", 10);
                const int other = popplerAdvance(fonts[f].name, code);
                const double popplerEnd =
                    other < 0 ? end : x + pdf.PDFGetStringWidth("HH", "", 10) + other / 100.0;
                rows.push_back({fonts[f].name, code, x, y, end, popplerEnd});
            }
            pdf.PDFEndPage();
        }
        pdf.PDFEndDoc();
    }
    ASSERT_EQ(rows.size(), 14u * 219u);

    std::string out;
    ASSERT_EQ(RunTool({"qpdf", "--check", path}, &out), 0) << out;
    const std::vector<std::vector<WordBox>> words = WordBoxes(path);
    ASSERT_EQ(words.size(), std::size(fonts));
    size_t page = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (i > 0 && r.font != rows[i - 1].font) ++page;
        const double right = RightEnd(words[page], r.x, r.y, 100);
        EXPECT_TRUE(std::abs(right - r.end) < 0.006 || std::abs(right - r.popplerEnd) < 0.006)
            << r.font << " code " << r.code << ": measured " << r.end << ", placed " << right;
    }
}

TEST(MetricFile, ReadsCodesAndWidthsUpToTheEnd) {
    const std::string text =
        "StartFontMetrics 4.1\nComment C 10 ; WX 999 ;\nStartCharMetrics 4\r\n"
        "C 32 ; WX 278 ; N space ; B 0 0 0 0 ;\r\n"
        "C 65 ; WX 667.4 ; N A ;\r\n"
        "C 66 ; WX 667.5 ; N B ;\r\n"
        "C -1 ; WX 500 ; N unencoded ;\r\n"
        "C 90 ; WX 611 ; N Z ;\r\n";
    std::vector<int> w = pdf::ParseMetricWidths(text);
    ASSERT_EQ(w.size(), 256u);
    EXPECT_EQ(w[10], 0);  // before the metrics
    EXPECT_EQ(w[32], 278);
    EXPECT_EQ(w[65], 667);
    EXPECT_EQ(w[66], 668);
    EXPECT_EQ(w[90], 0);  // after "-1 ;"
    // Codes outside the first and last code read have no width.
    std::vector<int> narrow = pdf::ParseMetricWidths(
        "StartCharMetrics\nC 100 ; WX 5 ;\nC 40 ; WX 7 ;\nC 120 ; WX 9 ;\nEndCharMetrics\n");
    EXPECT_EQ(narrow[40], 0);
    EXPECT_EQ(narrow[100], 5);
    EXPECT_EQ(narrow[120], 9);
}

}  // namespace
}  // namespace pdftest
