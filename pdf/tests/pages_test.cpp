// Pages of myPDF: unit, formats and orientation per page slot, margins,
// cursor, the page protocol and the page counters.
#include <algorithm>

#include "pdf/tests/pdf_test_support.h"
#include "platform/basic/error.h"

namespace pdftest {
namespace {

// Each case runs on its own new writer, so no setting leaks into the next one. A format alone
// keeps its exact size, such as 841.89 by 1190.55 for A3, while PDFOrientation also rounds both
// sides to whole points, here 842 by 1191.
TEST(Pages, FormatAndOrientationGiveThePageSize) {
    struct Case {
        const char* name;
        std::function<void(myPDF&)> setup;
        double width, height;
    };
    // Within a setup the order of calls matters: the orientation works on the size that the format
    // call has just put in place. Orientation 1 is portrait and 0 is landscape.
    const std::vector<Case> cases = {
        {"A4 from creation", [](myPDF&) {}, 595.28, 841.89},
        {"Letter portrait",
         [](myPDF& p) {
             p.PDFFormatPage(3);
             p.PDFOrientation(1);
         },
         612, 792},
        {"A3", [](myPDF& p) { p.PDFFormatPage(1); }, 841.89, 1190.55},
        {"A3 portrait rounds",
         [](myPDF& p) {
             p.PDFFormatPage(1);
             p.PDFOrientation(1);
         },
         842, 1191},
        {"A5 portrait rounds",
         [](myPDF& p) {
             p.PDFFormatPage(2);
             p.PDFOrientation(1);
         },
         421, 595},
        {"Legal", [](myPDF& p) { p.PDFFormatPage(4); }, 612, 1008},
        {"A4 landscape", [](myPDF& p) { p.PDFOrientation(0); }, 842, 595},
        {"landscape twice swaps back",
         [](myPDF& p) {
             // Each landscape call swaps the sides as they stand: 595.28 by 841.89 becomes 842 by
             // 595, and the second call turns that into 595 by 842.
             p.PDFOrientation(0);
             p.PDFOrientation(0);
         },
         595, 842},
        {"explicit size",
         [](myPDF& p) {
             p.PDFFormatPage(std::vector<double>{300, 400});
             p.PDFOrientation(1);
         },
         300, 400},
        {"explicit width and height",
         [](myPDF& p) {
             // No orientation call follows, so the fractions survive.
             p.PDFPageWidth(500.5);
             p.PDFPageHeight(600.25);
         },
         500.5, 600.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        myPDF pdf;
        c.setup(pdf);
        EXPECT_DOUBLE_EQ(pdf.PDFGetPageWidth(), c.width);
        EXPECT_DOUBLE_EQ(pdf.PDFGetPageHeight(), c.height);
    }
}

// Every rejected value adds one message, and the messages are compared in the order of the calls.
// The collector has to be alive before the first rejection, or that message would go to the
// default sink.
TEST(Pages, RejectedSettingsShowTheirMessageAndFallBack) {
    Messages messages;
    myPDF pdf;
    pdf.PDFFormatPage(7);
    EXPECT_DOUBLE_EQ(pdf.PDFGetPageWidth(), 595.28);
    // Letter is chosen first so that the fallback shows: the height has to go from 792 to 841.89.
    pdf.PDFFormatPage(3);
    pdf.PDFFormatPage("Letter");
    EXPECT_DOUBLE_EQ(pdf.PDFGetPageHeight(), 841.89);
    pdf.PDFFormatPage(3);
    pdf.PDFOrientation(5);
    // Only the orientation falls back here; the Letter width of 612 stays.
    EXPECT_DOUBLE_EQ(pdf.PDFGetPageWidth(), 612);
    pdf.PDFSetUnit(7);
    EXPECT_EQ(pdf.PDFGetUnit(), "cm");

    // An assertion that ends the test, because the lines below index into the list.
    ASSERT_EQ(messages.shown.size(), 4u);
    EXPECT_EQ(messages.shown[0].first, "Format Page - myPDF 1.6");
    EXPECT_EQ(messages.shown[0].second, "Format page set incorrectly : 7.\nFormat page set to A4.");
    EXPECT_EQ(messages.shown[1].second,
              "Format page set incorrectly : Letter.\nFormat page set to A4");
    EXPECT_EQ(messages.shown[2].first, "Error in orientation - myPDF 1.6");
    EXPECT_EQ(messages.shown[2].second,
              "Orientation set incorrectly: 5.\nOrientation set to portrait.");
    EXPECT_EQ(messages.shown[3].first, "Error in measurement unit - myPDF 1.6");
    EXPECT_EQ(messages.shown[3].second, "Incorrect Unit of Measure : 7.\nUsing centimeter ");
    // Refusals, shown with the error icon.
    EXPECT_EQ(std::count(messages.kinds.begin(), messages.kinds.end(), myPDF::MessageKind::Refusal),
              4);
}

TEST(Pages, UnitsAndMargins) {
    myPDF pdf;
    EXPECT_EQ(pdf.PDFGetUnit(), "cm");
    pdf.PDFSetUnit(1);
    EXPECT_EQ(pdf.PDFGetUnit(), "mm");
    pdf.PDFSetUnit(0);
    EXPECT_EQ(pdf.PDFGetUnit(), "pt");

    // A second writer gives the values at creation, since the first one has already had its unit
    // changed.
    myPDF fresh;
    EXPECT_EQ(fresh.PDFGetLeftMargin(), 1);
    EXPECT_EQ(fresh.PDFGetBottomMargin(), 1);
    EXPECT_EQ(fresh.PDFGetCellMargin(), 3);
    EXPECT_EQ(fresh.PDFGetX(), 1);
    EXPECT_EQ(fresh.PDFGetY(), 1);

    // A right or bottom margin of -1 copies its opposite side, so right becomes 2 and bottom 3.
    pdf.PDFSetMargins(2, 3, -1, -1);
    EXPECT_EQ(pdf.PDFGetLeftMargin(), 2);
    EXPECT_EQ(pdf.PDFGetTopMargin(), 3);
    EXPECT_EQ(pdf.PDFGetRightMargin(), 2);
    EXPECT_EQ(pdf.PDFGetBottomMargin(), 3);
    pdf.PDFSetMargins(2, 3, 7, 8);
    EXPECT_EQ(pdf.PDFGetRightMargin(), 7);
    EXPECT_EQ(pdf.PDFGetBottomMargin(), 8);
    pdf.PDFSetLeftMargin(2.5);  // halves to the even number
    EXPECT_EQ(pdf.PDFGetLeftMargin(), 2);
    // Together with 2.5 above, which went down, 3.5 going up to 4 shows that ties go to the even
    // neighbour and not simply down.
    pdf.PDFSetLeftMargin(3.5);
    EXPECT_EQ(pdf.PDFGetLeftMargin(), 4);
    pdf.PDFSetTopMargin(1.4);
    EXPECT_EQ(pdf.PDFGetTopMargin(), 1);
}

TEST(Pages, EachPageKeepsTheSizeOfItsSlot) {
    TempFolder dir;
    const std::string path = dir / "sizes.pdf";
    myPDF pdf;
    pdf.PDFFileName(path);
    pdf.PDFSetUnit(0);
    pdf.PDFFormatPage(3);
    pdf.PDFBeginDoc();
    EXPECT_EQ(pdf.PDFPageNumber(), 1);
    EXPECT_EQ(pdf.PDFNbPage(), 1);
    pdf.PDFDrawLine(10, 10, 30, 40);
    pdf.PDFEndPage();
    pdf.PDFNewPage();
    EXPECT_EQ(pdf.PDFGetX(), 1);  // the cursor back at the margins
    EXPECT_EQ(pdf.PDFGetY(), 1);
    pdf.PDFOrientation(0);  // page 2 in landscape
    pdf.PDFEndPage();
    pdf.PDFNewPage();
    pdf.PDFEndPage();  // page 3 takes page 2's size
    EXPECT_EQ(pdf.PDFPageNumber(), 3);
    // The total stays at 1 while pages are being written, whereas the page number already stands
    // at 3. PDFEndDoc brings the total up to date.
    EXPECT_EQ(pdf.PDFNbPage(), 1);
    pdf.PDFEndDoc();
    EXPECT_EQ(pdf.PDFNbPage(), 3);

    PdfFile f(path);
    ExpectSoundStructure(f);
    std::string pages;
    // The map is sorted by object number, so the boxes are joined in the order of the page
    // objects, which is the page order.
    for (const auto& [n, off] : f.xref) {
        std::string obj = f.Object(n);
        size_t m = obj.find("/MediaBox");
        if (m != std::string::npos) pages += obj.substr(m, obj.find("]", m) + 1 - m) + ";";
    }
    // Letter in landscape is 792 by 612. The third page never sets a size, so it repeats the box
    // of the second.
    EXPECT_EQ(pages, "/MediaBox [ 0 0 612 792];/MediaBox [ 0 0 792 612];/MediaBox [ 0 0 792 612];");
    if (HaveTool("qpdf") && HaveTool("pdfinfo") && HaveTool("pdftotext")) CheckWithTools(path);
}

TEST(Pages, APageWithoutItsEndPageStopsTheDocumentEnd) {
    // Declared before the writer, so the folder is removed only after the writer is destroyed.
    TempFolder dir;
    myPDF pdf;
    pdf.PDFFileName(dir / "broken.pdf");
    pdf.PDFBeginDoc();
    pdf.PDFNewPage();
    pdf.PDFNewPage();  // three pages, one format slot
    try {
        pdf.PDFEndDoc();
        // Without this line a PDFEndDoc that raised nothing would let the test pass.
        FAIL() << "no error";
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 9);
    }
}

}  // namespace
}  // namespace pdftest
