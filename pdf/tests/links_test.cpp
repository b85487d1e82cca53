// Links, bookmarks and the outline tree, the layout setting and the
// watermark of myPDF; the variant without bookmarks.
#include "pdf/tests/pdf_test_support.h"
#include "pdf/tests/test_jpeg.h"
#include "platform/basic/error.h"

namespace pdftest {
namespace {

// With an empty address the link's text becomes its URI. With both empty an annotation is still
// written, but it has no width and no action.
TEST(Links, DirectLinkWritesItsTextUnderlinedWithAnAnnotation) {
    TempFolder dir;
    const std::string path = dir / "link.pdf";
    const std::string content = DrawPage(path, [](myPDF& p) {
        p.PDFSetFont(0, 10, 0);
        p.PDFLink(10, 20, "Home", "");
        p.PDFLink(10, 60, "Maker (site)", "http://example.com/a(b)");
        p.PDFTextOut("plain", 10, 100);
        p.PDFLink(10, 140, "", "");  // nothing to show and nowhere to go
    });
    // PDFLink adds the left margin of 1 to x, giving 11, and y becomes 792 - 20 = 772. Searching
    // backwards from position 0 can match only at the very start of the content.
    EXPECT_EQ(content.rfind("%DEBUT_LINK/%\r\nq 0 g \r\n%DEBUT_TEXT/%\r\nBT\r\n11.00 772.00 Td\r\n"
                            "/F5 10.00 Tf\r\n(Home) Tj\r\nET\r\n",
                            0),
              0u);
    // Underlined: the underline rectangle follows the text.
    EXPECT_TRUE(FindPattern(content,
                            "(Home) Tj\r\nET\r\n11.00 {n} {n} -{n} re f\r\nQ\r\n%FIN_TEXT/%\r\n"
                            "%FIN_LINK/%\r\n"));
    // The text after the links is not underlined.
    EXPECT_NE(content.find("(plain) Tj\r\nET\r\nQ\r\n"), std::string::npos);

    PdfFile f(path);
    ExpectSoundStructure(f);
    // Home at 10 points is 26.67 wide, from the left margin (1 point); the
    // area reaches from the font's lowest to its highest point (-299, 1075).
    EXPECT_NE(f.Object(20).find("/Resources 19 0 R\r\n/Annots [<</Type /Annot /Subtype /Link "
                                "/Rect [11 782.75 37.67 769.01] /Border [0 0 0] /A <</S /URI /URI "
                                "(Home)>>>>\r\n<</Type /Annot /Subtype /Link /Rect [11 742.75 "),
              std::string::npos)
        << f.Object(20);
    // Parentheses delimit strings in PDF, so those in the address get a backslash. The empty link
    // has its baseline at 792 - 140 = 652, so its area runs from 652 + 10.75 = 662.75 down to 652
    // - 2.99 = 649.01, with left and right both at 11.
    EXPECT_NE(
        f.Object(20).find("/URI (http://example.com/a\\(b\\))>>>>\r\n<</Type /Annot "
                          "/Subtype /Link /Rect [11 662.75 11 649.01] /Border [0 0 0] >>\r\n]\r\n"
                          "/Contents 2 0 R"),
        std::string::npos)
        << f.Object(20);
    if (HaveTool("qpdf") && HaveTool("pdfinfo") && HaveTool("pdftotext")) {
        const std::string text = CheckWithTools(path);
        EXPECT_NE(text.find("Maker (site)"), std::string::npos) << text;
    }
}

TEST(Links, LinksOverPicturesRectanglesAndCellsBelongToTheirPage) {
    TempFolder dir;
    const std::string picture = dir / "p.jpg";
    WriteJpeg(picture, {64, 48, 3, 90, false});
    const std::string path = dir / "objects.pdf";
    std::string textColor;
    {
        myPDF pdf;
        pdf.PDFFileName(path);
        pdf.PDFSetUnit(0);
        pdf.PDFFormatPage(3);
        pdf.PDFBeginDoc();
        pdf.PDFSetFont(0, 12, 0);
        pdf.PDFImage(picture, 100, 100, 0, 0, "http://example.com/picture");
        textColor = pdf.PDFGetTextColor();
        pdf.PDFDrawRectangle(100, 300, 80.4, 20, "http://example.com/box");
        pdf.PDFEndPage();
        // The cell is linked on a second page to show that the links of the first are not carried
        // over and that the new one is not added to the wrong page.
        pdf.PDFNewPage();
        pdf.PDFSetBorder(0);
        pdf.PDFCell("cell text", 100, 100, 200, 14, "http://example.com/cell");
        pdf.PDFEndPage();
        pdf.PDFEndDoc();
    }
    EXPECT_EQ(textColor, "0.000 0.000 1.000 rg");  // a linked picture turns the text blue
    PdfFile f(path);
    ExpectSoundStructure(f);
    // 2 pages, 14 fonts: root 20, resources 21, image 22, pages 23 and 24.
    const std::string page1 = f.Object(23), page2 = f.Object(24);
    // Sizes of 0 give the picture its 64 by 48 pixels in points. The area is exactly that box: 100
    // + 64 = 164 across, and from 792 - 100 = 692 down to 692 - 48 = 644.
    EXPECT_NE(page1.find("/Rect [100 692 164 644] /Border [0 0 0] /A <</S /URI "
                         "/URI (http://example.com/picture)>>>>"),
              std::string::npos)
        << page1;
    // The width of 80.4 shows that an area keeps its fraction, while whole numbers are written
    // without decimals.
    EXPECT_NE(page1.find("/Rect [100 492 180.4 472] /Border [0 0 0] /A <</S /URI "
                         "/URI (http://example.com/box)>>>>"),
              std::string::npos)
        << page1;
    EXPECT_EQ(page1.find("cell"), std::string::npos);
    EXPECT_NE(page2.find("/Rect [100 692 300 678] /Border [0 0 0] /A <</S /URI "
                         "/URI (http://example.com/cell)>>>>"),
              std::string::npos)
        << page2;
    if (HaveTool("qpdf") && HaveTool("pdfinfo") && HaveTool("pdftotext")) CheckWithTools(path);
}

// The link rectangles of a page object, each as left, top, right, bottom in
// points from the page's top left corner (page height `H`).
std::vector<WordBox> LinkAreas(const std::string& page, double H) {
    // The writer puts the upper edge before the lower one, so min and max sort the corners
    // whatever their order. Subtracting from H turns y to count downwards: with H = 792, [100 692
    // 164 644] becomes left 100, top 100, right 164, bottom 148.
    std::vector<WordBox> areas;
    for (const auto& m : FindAllPatterns(page, "/Rect [{n} {n} {n} {n}]")) {
        const double x0 = m.Number(0), y0 = m.Number(1);
        const double x1 = m.Number(2), y1 = m.Number(3);
        areas.push_back(
            {std::min(x0, x1), H - std::max(y0, y1), std::max(x0, x1), H - std::min(y0, y1), ""});
    }
    return areas;
}

// Checks in one direction: the area may be larger than the word but may not fall short of it by
// more than 0.01 point on any side.
void ExpectCovers(const WordBox& area, const WordBox& what) {
    EXPECT_LE(area.xMin, what.xMin + 0.01) << what.text;
    EXPECT_LE(area.yMin, what.yMin + 0.01) << what.text;
    EXPECT_GE(area.xMax, what.xMax - 0.01) << what.text;
    EXPECT_GE(area.yMax, what.yMax - 0.01) << what.text;
}

// In millimetres with a left margin: a text link covers the words the viewer
// finds, and the links over a picture, a rectangle and an ellipse cover
// exactly the object.
TEST(Links, AreasCoverWhatTheyLink) {
    PDF_REQUIRE_TOOLS();
    TempFolder dir;
    const std::string picture = dir / "p.jpg";
    WriteJpeg(picture, {64, 48, 3, 90, false});
    const std::string path = dir / "areas.pdf";
    // Points in a millimetre, about 2.835. The calls below work in millimetres, while the file and
    // the word boxes are in points.
    const double k = 72 / 25.4;
    {
        myPDF pdf;
        pdf.PDFFileName(path);
        pdf.PDFFormatPage(3);
        pdf.PDFSetUnit(1);
        pdf.PDFSetLeftMargin(10);
        pdf.PDFBeginDoc();
        pdf.PDFSetFont(2, 14, 0);
        // The left margin is added to the x of a text link, so this one starts at 10 + 20 = 30 mm.
        // The picture and shapes below are placed without it, at their own x.
        pdf.PDFLink(20, 30, "Glass prices", "http://example.com/prices");
        // Height 0 follows from the width: 40 * 48 / 64 = 30 mm, so the picture reaches from 60 to
        // 90 mm.
        pdf.PDFImage(picture, 20, 60, 40, 0, "http://example.com/picture");
        pdf.PDFDrawRectangle(20, 110, 50, 15, "http://example.com/box");
        pdf.PDFDrawEllipse(100, 110, 40, 20, "http://example.com/ellipse");
        pdf.PDFEndPage();
        pdf.PDFEndDoc();
    }
    PdfFile f(path);
    ExpectSoundStructure(f);
    // 1 page, 14 fonts: root 18, resources 19, image 20, page 21.
    const std::vector<WordBox> areas = LinkAreas(f.Object(21), 792);
    // The annotations stand in the order of the calls. The indexes below depend on it: 0 is the
    // text, 1 to 3 are the picture, rectangle and ellipse.
    ASSERT_EQ(areas.size(), 4u) << f.Object(21);
    const std::vector<WordBox> words = WordBoxes(path).at(0);
    // The text link holds the only words on the page, "Glass" and "prices", so both boxes must lie
    // inside its area.
    ASSERT_EQ(words.size(), 2u);
    ExpectCovers(areas[0], words[0]);
    ExpectCovers(areas[0], words[1]);
    EXPECT_NEAR(areas[0].xMin, 30 * k, 0.01);  // the text starts at the margin
    // PDFDrawEllipse takes the corner and full size of its box, not centre and radii: 100 to 140
    // mm across and 110 to 130 mm down.
    const WordBox objects[] = {{20 * k, 60 * k, 60 * k, 90 * k, "picture"},
                               {20 * k, 110 * k, 70 * k, 125 * k, "rectangle"},
                               {100 * k, 110 * k, 140 * k, 130 * k, "ellipse"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(areas[i + 1].xMin, objects[i].xMin, 0.01) << objects[i].text;
        EXPECT_NEAR(areas[i + 1].yMin, objects[i].yMin, 0.01) << objects[i].text;
        EXPECT_NEAR(areas[i + 1].xMax, objects[i].xMax, 0.01) << objects[i].text;
        EXPECT_NEAR(areas[i + 1].yMax, objects[i].yMax, 0.01) << objects[i].text;
    }
}

// Writes a document with bookmarks at the given levels, one page each.
PdfFile WithBookmarks(const std::string& path, const std::vector<int>& levels) {
    // Page i carries the text and the bookmark "Section i", so a bookmark's place in the list also
    // tells which page it must lead to.
    myPDF pdf;
    pdf.PDFFileName(path);
    pdf.PDFSetUnit(0);
    pdf.PDFFormatPage(3);
    pdf.PDFUseOutlines(true);
    pdf.PDFBeginDoc();
    for (size_t i = 0; i < levels.size(); ++i) {
        pdf.PDFSetFont(0, 12, 0);
        pdf.PDFTextOut("Section " + std::to_string(i), 50, 100);
        // The first bookmark names its height, 100, which gives 792 - 100 = 692 in the file. With
        // -1 the current position counts: the 12 point text written at 100 has moved it to 112,
        // which gives 680. The parentheses in the title test the escaping.
        pdf.PDFSetBookmark("Section " + std::to_string(i) + " (glass)",
                           static_cast<int16_t>(levels[i]), i == 0 ? 100 : -1);
        pdf.PDFEndPage();
        // A new page is opened only between bookmarks, so the document does not end with an empty
        // page.
        if (i + 1 < levels.size()) pdf.PDFNewPage();
    }
    pdf.PDFEndDoc();
    return PdfFile(path);
}

TEST(Bookmarks, LevelsBuildTheOutlineTree) {
    TempFolder dir;
    const std::string path = dir / "outline.pdf";
    // Sections 0 and 3 are at the top and sections 1 and 2 are children of 0. Item 30 must
    // therefore name 33 as its next, passing over its children, and 31 and 32 as its first and
    // last child.
    PdfFile f = WithBookmarks(path, {0, 1, 1, 0});
    ExpectSoundStructure(f);
    // 4 pages, 14 fonts: root 24, resources 25, pages 26-29, items 30-33, outline root 34.
    EXPECT_EQ(f.Object(30),
              "30 0 obj\r\n<</Title (Section 0 \\(glass\\))\r\n/Parent 34 0 R\r\n"
              "/Next 33 0 R\r\n/First 31 0 R\r\n/Last 32 0 R\r\n"
              "/Dest [26 0 R /XYZ 0 692.00 null]\r\n/Count 0>>\r\nendobj\r\n");
    // A first child without children of its own has neither /Prev nor /First and /Last. Its height
    // of 680 comes from the bookmark set with -1.
    EXPECT_EQ(f.Object(31),
              "31 0 obj\r\n<</Title (Section 1 \\(glass\\))\r\n/Parent 30 0 R\r\n"
              "/Next 32 0 R\r\n/Dest [27 0 R /XYZ 0 680.00 null]\r\n"
              "/Count 0>>\r\nendobj\r\n");
    // The last child has no /Next: /Dest follows /Prev directly.
    EXPECT_NE(f.Object(32).find("/Parent 30 0 R\r\n/Prev 31 0 R\r\n/Dest [28 0 R "),
              std::string::npos);
    // Siblings are linked by level, not by order of creation: the item before section 3 is 30,
    // although 32 was made just before it.
    EXPECT_NE(f.Object(33).find("/Parent 34 0 R\r\n/Prev 30 0 R\r\n/Dest [29 0 R "),
              std::string::npos);
    EXPECT_EQ(f.Object(34),
              "34 0 obj\r\n<</Type /Outlines /First 30 0 R\r\n/Last 33 0 R>>\r\nendobj\r\n");
    // The catalog comes last, after the outline root it points to, and asks the viewer to open
    // with the bookmarks showing.
    EXPECT_NE(f.Object(35).find("/Outlines 34 0 R\r\n/PageMode /UseOutlines\r\n"),
              std::string::npos);
    EXPECT_EQ(f.root, 35);

    PDF_REQUIRE_TOOLS();
    CheckWithTools(path);
    if (HaveTool("qpdf")) {
        std::string json;
        // qpdf reads the outline on its own, so the titles come back with plain parentheses if the
        // escaping and the links between items are right.
        ASSERT_EQ(RunTool({"qpdf", "--json", "--json-key=outlines", path}, &json), 0);
        EXPECT_NE(json.find("Section 0 (glass)"), std::string::npos) << json;
        EXPECT_NE(json.find("Section 3 (glass)"), std::string::npos) << json;
    }
}

// The smallest tree: the item has no siblings, so /Dest follows /Parent directly, and the outline
// root names it as both first and last.
TEST(Bookmarks, SingleBookmarkGivesOneItemAndTheRoot) {
    TempFolder dir;
    PdfFile f = WithBookmarks(dir / "single.pdf", {0});
    ExpectSoundStructure(f);
    // 1 page, 14 fonts: root 18, resources 19, page 20, item 21, outline root 22.
    EXPECT_NE(f.Object(21).find("/Parent 22 0 R\r\n/Dest [20 0 R "), std::string::npos);
    EXPECT_EQ(f.Object(22),
              "22 0 obj\r\n<</Type /Outlines /First 21 0 R\r\n/Last 21 0 R>>\r\nendobj\r\n");
    EXPECT_EQ(f.root, 23);
}

// This variant takes the outlines setting without complaint but refuses the bookmark itself. The
// refusal must leave the document usable, so it is finished and checked afterwards.
TEST(Bookmarks, HubaraWriterHasNone) {
    TempFolder dir;
    const std::string path = dir / "hubara.pdf";
    myPDF pdf(myPDF::Variant::Hubara);
    pdf.PDFFileName(path);
    pdf.PDFUseOutlines(true);
    pdf.PDFBeginDoc();
    try {
        pdf.PDFSetBookmark("x", 0, 1);
        // FAIL leaves the test at once, so the lines after the catch run only when the expected
        // error was raised.
        FAIL() << "no error";
    } catch (const basic::RuntimeError& e) {
        // 438 is the Visual Basic error for a property or method that an object does not support.
        EXPECT_EQ(e.Number(), 438);
    }
    pdf.PDFEndPage();
    pdf.PDFEndDoc();
    PdfFile f(path);
    ExpectSoundStructure(f);
    EXPECT_EQ(f.bytes.find("/Outlines"), std::string::npos);
    // The setting still reaches the catalog as its page mode, although the file holds no outline.
    EXPECT_NE(f.Object(f.root).find("/PageMode /UseOutlines"), std::string::npos);
}

// Both settings are empty until first set. Layout 3 is kept as given; 4 is refused with a message
// and replaced by 0. One message in all means that neither layout 3 nor zoom 150 caused any.
TEST(Settings, LayoutModeIsValidated) {
    Messages messages;
    myPDF pdf;
    EXPECT_FALSE(pdf.PDFGetLayoutMode().has_value());
    EXPECT_FALSE(pdf.PDFGetZoomMode().has_value());
    pdf.PDFSetLayoutMode(3);
    EXPECT_EQ(pdf.PDFGetLayoutMode(), 3);
    pdf.PDFSetLayoutMode(4);
    EXPECT_EQ(pdf.PDFGetLayoutMode(), 0);
    pdf.PDFSetZoomMode(150);
    EXPECT_EQ(pdf.PDFGetZoomMode(), 150);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "Layout Mode - myPDF 1.6");
    EXPECT_EQ(messages.shown[0].second,
              "Layout incorrect : 4.\nLayout will be set to simple single page.");
}

TEST(Watermark, DrawnTurnedInPinkOnEveryPage) {
    TempFolder dir;
    const std::string path = dir / "mark.pdf";
    {
        myPDF pdf;
        pdf.PDFFileName(path);
        pdf.PDFSetUnit(0);
        pdf.PDFFormatPage(3);
        // Set once before the document begins; no later call asks for the mark, so each page has
        // to draw it by itself.
        pdf.PDFWatermark("COPY");
        pdf.PDFBeginDoc();
        pdf.PDFEndPage();
        pdf.PDFNewPage();
        pdf.PDFEndPage();
        pdf.PDFEndDoc();
    }
    PdfFile f(path);
    ExpectSoundStructure(f);
    // COPY at 50 points bold is 141.7 wide; sine and cosine of 45 radians.
    const std::string mark =
        "q 1.000 0.753 0.796 rg \r\n%DEBUT_TEXT/%\r\nBT\r\n"
        "0.70711 0.70711 -0.70711 0.70711 195.48 367.55 Tm\r\n/F6 50.00 Tf\r\n(COPY) Tj\r\n";
    // Objects 2 and 4 are the contents of the two pages. The same text must be in both, matrix
    // included: 0.70711 is the sine and the cosine of 45 degrees, so the word rises from left to
    // right.
    const std::string page1 = f.Stream(2), page2 = f.Stream(4);
    EXPECT_NE(page1.find(mark), std::string::npos) << page1;
    EXPECT_NE(page2.find(mark), std::string::npos) << page2;
    if (HaveTool("qpdf") && HaveTool("pdfinfo") && HaveTool("pdftotext")) CheckWithTools(path);
}

}  // namespace
}  // namespace pdftest
