// Lines, shapes and colours of myPDF.
#include "pdf/tests/pdf_test_support.h"
#include "platform/basic/error.h"

namespace pdftest {
namespace {

// A colour can be given as a number with red in the lowest byte, as a "#RRGGBB" text or as three
// components. Line colours come back with the stroking operators G and RG, draw and text colours
// with the filling ones g and rg.
TEST(Colors, SettersGiveTheOperatorTexts) {
    Messages messages;
    myPDF pdf;
    EXPECT_EQ(pdf.PDFGetLineColor(), "0 G");
    EXPECT_EQ(pdf.PDFGetDrawColor(), "0 g");
    EXPECT_EQ(pdf.PDFGetTextColor(), "0 g");
    pdf.PDFSetLineColor(255);
    EXPECT_EQ(pdf.PDFGetLineColor(), "1.000 0.000 0.000 RG");
    pdf.PDFSetLineColor("#0000FF");
    EXPECT_EQ(pdf.PDFGetLineColor(), "0.000 0.000 1.000 RG");
    // 65280 is 255 times 256, so it fills the second byte, which is green.
    pdf.PDFSetLineColor(65280);
    EXPECT_EQ(pdf.PDFGetLineColor(), "0.000 1.000 0.000 RG");
    // 128 / 255 is 0.50196, written with three decimals as 0.502.
    pdf.PDFSetDrawColor(myPDF::RgbColor{0, 128, 255});
    EXPECT_EQ(pdf.PDFGetDrawColor(), "0.000 0.502 1.000 rg");
    // The fraction is dropped. Rounding up to 16711681 would put 1 into the red byte and give
    // 0.004 instead of 0.000.
    pdf.PDFSetDrawColor(16711680.7);
    EXPECT_EQ(pdf.PDFGetDrawColor(), "0.000 0.000 1.000 rg");
    pdf.PDFSetTextColor("#FF8000");
    EXPECT_EQ(pdf.PDFGetTextColor(), "1.000 0.502 0.000 rg");
    pdf.PDFSetTextColor("#80");  // padded with zeros on the left
    EXPECT_EQ(pdf.PDFGetTextColor(), "0.000 0.000 0.502 rg");
    EXPECT_TRUE(messages.shown.empty());

    // Colour names are refused with a message and replaced by black. That black is written with
    // three components, unlike the short "0 G" a new writer starts with.
    pdf.PDFSetLineColor("blue");
    EXPECT_EQ(pdf.PDFGetLineColor(), "0.000 0.000 0.000 RG");
    pdf.PDFSetDrawColor("red");
    EXPECT_EQ(pdf.PDFGetDrawColor(), "0.000 0.000 0.000 rg");
    pdf.PDFSetTextColor("green");
    EXPECT_EQ(pdf.PDFGetTextColor(), "0.000 0.000 0.000 rg");
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].first, "Line Color - myPDF 1.6");
    EXPECT_EQ(messages.shown[0].second,
              "Invalid line color set blue.\nSetting line color to black.");
    EXPECT_EQ(messages.shown[1].first, "Draw Color - myPDF 1.6");
    EXPECT_EQ(messages.shown[1].second, "Invalid Draw Color set red.\nUsing black.");
    EXPECT_EQ(messages.shown[2].first, "Text Color myPDF 1.6");
    EXPECT_EQ(messages.shown[2].second, "Invalid HTMl color setgreen.\nSet color to  black.");

    try {
        // The "#" gets this text past the check that refuses names, but its digits are not
        // hexadecimal: an error is raised and no black is set in its place.
        pdf.PDFSetTextColor("#GG0000");
        FAIL() << "no error";
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 13);
    }
}

// Unit 0 is points and unit 1 millimetres. A millimetre is about 2.835 points, so 16 and 8 would
// be 45.35 and 22.68; the pattern holds the whole numbers 45 and 22.
TEST(Shapes, DashPatternsScaleWithTheUnit) {
    struct Case {
        int unit, style;
        const char* dash;
    };
    const Case cases[] = {{0, 0, "[] 0 d"},
                          {0, 1, "[16 8 ] 0 d"},
                          {0, 2, "[8 7 2 7 ] 0 d"},
                          {0, 3, "[8 4 2 4 2 4 ] 0 d"},
                          {1, 1, "[45 22 ] 0 d"}};
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dash);
        myPDF pdf;
        pdf.PDFFileName(dir / "dash.pdf");
        pdf.PDFSetUnit(c.unit);
        pdf.PDFBeginDoc();
        pdf.PDFSetLineStyle(c.style);
        pdf.PDFDrawLine(1, 1, 2, 2);
        pdf.PDFEndPage();
        pdf.PDFEndDoc();
        // The pattern has to follow the opening marker of the line directly; a dash written
        // elsewhere in the stream would not match.
        EXPECT_NE(PdfFile(dir / "dash.pdf")
                      .Stream(2)
                      .find(std::string("%DEBUT_LN/%\r\n") + c.dash + "\r\n"),
                  std::string::npos);
    }
}

TEST(Shapes, RejectedStyleAndModeFallBack) {
    Messages messages;
    TempFolder dir;
    const std::string content = DrawPage(dir / "bad.pdf", [](myPDF& p) {
        // A valid dash and a valid fill mode are set first. The solid pattern and the stroking "re
        // s" in the content then prove a real fallback, not the previous value kept.
        p.PDFSetLineStyle(1);
        p.PDFSetLineStyle(8);
        p.PDFSetDrawMode(1);
        p.PDFSetDrawMode(5);
        p.PDFDrawRectangle(10, 10, 20, 30, "");
    });
    // Positions count down from the top of the page while PDF counts up from the bottom: 792 - 10
    // gives 782, and the height of 30 becomes negative.
    EXPECT_NE(content.find("0 G\r\n[] 0 d\r\n10.00 782.00 20.00 -30.00 re s\r\n"),
              std::string::npos);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].first, "Line Style - myPDF 1.6");
    EXPECT_EQ(messages.shown[0].second,
              "Line style set incorrectly : 8.\nLine style set to solid.");
    EXPECT_EQ(messages.shown[1].first, "Object Rectangle - myPDF 1.6");
    EXPECT_EQ(messages.shown[1].second, "Draw Mode set incorrectly : 5.\nDraw mode set to normal");
}

TEST(Shapes, LinesAndTheirCursor) {
    TempFolder dir;
    int16_t x = 0, y = 0;
    std::string drawColor;
    const std::string content = DrawPage(dir / "lines.pdf", [&](myPDF& p) {
        // Drawn from right to left, so the cursor check below tells something: it ends at x 30 and
        // y 40, the larger value of each coordinate.
        p.PDFDrawLine(30, 10, 10, 40);
        x = p.PDFGetX();
        y = p.PDFGetY();
        // Colour and width apply from here on, so the first line keeps "0 G" and 0.57 while the
        // next two show red and 2.00.
        p.PDFSetLineColor(255);
        p.PDFSetLineWidth(2);
        p.PDFDrawLineHor(10, 50, 100);
        drawColor = p.PDFGetDrawColor();
        p.PDFDrawLineVer(10, 60, 20);
    });
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(drawColor, "1.000 0.000 0.000 rg");  // the line colour in its fill form
    // The horizontal line runs from 10 to 10 + 100 = 110 at 792 - 50 = 742. The vertical one
    // starts at 792 - 60 = 732 and ends 20 lower, at 712.
    EXPECT_EQ(content,
              "%DEBUT_LN/%\r\n\r\n30.00 782.00 m\r\n10.00 752.00 l\r\n0 G\r\n"
              "0.57 w S\r\n%FIN_LN/%\r\n"
              "%DEBUT_LNH/%\r\n\r\n10.00 742.00 m\r\n110.00 742.00 l\r\n"
              "1.000 0.000 0.000 RG\r\n2.00 w S\r\n%FIN_LNH/%\r\n"
              "%DEBUT_LNV/%\r\n\r\n10.00 732.00 m\r\n10.00 712.00 l\r\n"
              "1.000 0.000 0.000 RG\r\n2.00 w S\r\n%FIN_LNV/%\r\n");
}

TEST(Shapes, RectanglesByDrawModeAndTheWhiteTextAfterThem) {
    struct Case {
        int mode;
        const char* expected;
    };
    // Mode 0 strokes with the line colour, mode 1 fills with the draw colour, and mode 2 does
    // both, ending in s, f and B. A colour that the mode does not use is not written.
    const Case cases[] = {
        {0,
         "%DEBUT_RECT/%\r\n0 G\r\n\r\n10.00 782.00 20.00 -30.00 re s\r\n0.57 w S\r\n"
         "%FIN_RECT/%\r\n"},
        {1,
         "%DEBUT_RECT/%\r\n0.000 0.502 1.000 rg\r\n\r\n10.00 782.00 20.00 -30.00 re f\r\n"
         "0.57 w S\r\n%FIN_RECT/%\r\n"},
        {2,
         "%DEBUT_RECT/%\r\n0.000 0.502 1.000 rg\r\n0 G\r\n\r\n10.00 782.00 20.00 -30.00 re B\r\n"
         "0.57 w S\r\n%FIN_RECT/%\r\n"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::string textColor;
        int16_t y = 0;
        const std::string content = DrawPage(dir / "rect.pdf", [&](myPDF& p) {
            p.PDFSetDrawColor(myPDF::RgbColor{0, 128, 255});
            p.PDFSetDrawMode(c.mode);
            p.PDFDrawRectangle(10, 10, 20, 30, "");
            textColor = p.PDFGetTextColor();
            y = p.PDFGetY();
        });
        EXPECT_EQ(content, c.expected);
        // White is left behind in every mode, even when nothing was filled, so text after a
        // rectangle needs its colour set again.
        EXPECT_EQ(textColor, "1.000 1.000 1.000 rg");
        // The cursor moves to the lower edge, 10 + 30.
        EXPECT_EQ(y, 40);
    }
}

// A height of 0 takes the width of 50 instead. The centre lies at 792 - 125 = 667 in page
// coordinates, and the control points stand 0.55 times the radius away, for instance 667 + 13.75 =
// 680.75.
TEST(Shapes, EllipseWithoutHeightIsACircle) {
    TempFolder dir;
    int16_t y = 0;
    const std::string content = DrawPage(dir / "circle.pdf", [&](myPDF& p) {
        p.PDFDrawEllipse(100, 100, 50, 0, "");
        y = p.PDFGetY();
    });
    // Centre (125, 125), radius 25, control offsets 13.75.
    EXPECT_EQ(content,
              "0 G\r\n\r\n100.00 667.00 m\r\n"
              "100.00 680.75 111.25 692.00 125.00 692.00 c\r\n"
              "138.75 692.00 150.00 680.75 150.00 667.00 c\r\n"
              "150.00 653.25 138.75 642.00 125.00 642.00 c\r\n"
              "111.25 642.00 100.00 653.25 100.00 667.00 c\r\n0.57 w s\r\n");
    // Unlike after a rectangle, the cursor stops at the centre and not at the lower edge, 150.
    EXPECT_EQ(y, 125);
}

TEST(Shapes, PolygonIsClosed) {
    TempFolder dir;
    const std::string content = DrawPage(dir / "poly.pdf", [](myPDF& p) {
        p.PDFSetDrawMode(1);
        // The numbers are pairs of x and y. These three points give three lines, the last of them
        // back to 10, 10.
        p.PDFDrawPolygon({10, 10, 50, 10, 30, 40});
    });
    EXPECT_EQ(content,
              "0 g\r\n%DEBUT_POLY/%\r\n\r\n10.00 782.00 m\r\n50.00 782.00 l\r\n"
              "30.00 752.00 l\r\n10.00 782.00 l\r\n0.57 w h f\r\n%FIN_POLY/%\r\n");
    myPDF pdf;
    // Three numbers leave the second point without its y.
    EXPECT_THROW(pdf.PDFDrawPolygon({10, 10, 50}), basic::RuntimeError);
}

TEST(Shapes, ADrawingIsReadBackByTheTools) {
    // The macro skips by returning, so it has to stand in the test body itself and come before any
    // work.
    PDF_REQUIRE_TOOLS();
    TempFolder dir;
    const std::string path = dir / "drawing.pdf";
    DrawPage(path, [](myPDF& p) {
        p.PDFSetLineStyle(1);
        p.PDFSetLineColor("#336699");
        p.PDFDrawLine(20, 20, 300, 200);
        p.PDFDrawLineHor(20, 250, 400);
        p.PDFDrawLineVer(20, 250, 100);
        p.PDFSetDrawMode(2);
        p.PDFSetDrawColor(myPDF::RgbColor{255, 192, 0});
        p.PDFDrawRectangle(50, 400, 200, 80, "");
        p.PDFDrawEllipse(300, 400, 120, 60, "");
        p.PDFSetLineStyle(3);
        p.PDFDrawPolygon({100, 600, 200, 650, 150, 720, 60, 700});
        // The rectangle has left the text colour white, so black is set again before the word is
        // written.
        p.PDFSetTextColor(0.0);
        p.PDFSetFont(0, 12, 0);
        p.PDFTextOut("Plan", 60, 560);
    });
    // DrawPage's returned stream is not needed here; the file is read again to check it as a
    // whole.
    ExpectSoundStructure(PdfFile(path));
    EXPECT_NE(CheckWithTools(path).find("Plan"), std::string::npos);
}

}  // namespace
}  // namespace pdftest
