// Text and cells of myPDF: text at a point, rotation, underline, cell
// wrapping, borders, alignment.
#include "pdf/tests/pdf_test_support.h"
#include "platform/basic/error.h"

namespace pdftest {
namespace {

// A Helvetica whose every character is 500 thousandths wide (5 points at
// 10), the only font of its metrics folder.
class EvenFont : public ::testing::Test {
  protected:
    // Each code from 32 to 255 gets the same width, so a test can work out a line's width by
    // counting characters: nine characters at 10 points take 45.
    void SetUp() override {
        folder_ = dir_ / "metrics";
        fs::create_directory(folder_);
        std::string text = "StartCharMetrics\n";
        for (int c = 32; c <= 255; ++c) text += "C " + std::to_string(c) + " ; WX 500 ; N g ;\n";
        WriteFile(folder_ + "/Helvetica.afm", text + "EndCharMetrics\n");
    }
    // A page drawn in that font (font number 1) at `size` points.
    std::string Draw(int size, const std::function<void(myPDF&)>& draw) {
        return DrawPage(dir_ / "even.pdf", [&](myPDF& p) {
            // The metrics are loaded and the font is picked before `draw` runs, so a test's own
            // calls can change the border or alignment but need not set a font.
            p.PDFLoadAfm(folder_);
            p.PDFSetFont(0, static_cast<int16_t>(size), 0);
            draw(p);
        });
    }
    TempFolder dir_;
    std::string folder_;
};

// Returns the strings of the page's Tj operators in drawing order, one per cell line, still
// escaped as they stand in the content. It finds each ") Tj" and then looks back for the
// parenthesis that opens it.
std::vector<std::string> Shown(const std::string& content) {
    std::vector<std::string> out;
    // "(text) Tj", the text without a closing parenthesis.
    size_t from = 0;
    for (size_t end = content.find(") Tj"); end != std::string::npos;
         end = content.find(") Tj", end + 1)) {
        // The search for an earlier ')' keeps the '(' found below from belonging to some other
        // bracketed text before this operator. At end == 0 there is nothing to look back at, and
        // end - 1 would wrap round.
        const size_t close = end == 0 ? std::string::npos : content.rfind(')', end - 1);
        // A ')' before `from` belongs to the operator already handled, so the search then starts
        // at `from`. In "(one) Tj (two) Tj" the second round finds the ')' at 4, but `from` is 8.
        const size_t start = close == std::string::npos || close < from ? from : close + 1;
        const size_t open = content.find('(', start);
        // find gives npos when there is no '(', which is not below `end`, so such an operator is
        // left out.
        if (open < end) out.push_back(content.substr(open + 1, end - open - 1));
        from = end + 4;
    }
    return out;
}

// Covers both ways to give a point: explicit coordinates, and 0, which TextOut takes as the
// cursor. The second text therefore shows where the first one left the cursor.
TEST(Text, TextOutWritesAtThePointAndMovesTheCursor) {
    TempFolder dir;
    int16_t x = 0, y = 0;
    const std::string content = DrawPage(dir / "t.pdf", [&](myPDF& p) {
        p.PDFSetFont(0, 10, 0);
        p.PDFTextOut("AB", 100, 200);
        x = p.PDFGetX();
        y = p.PDFGetY();
        p.PDFTextOut("a(b)c\\d", 0, 0);  // at the cursor
    });
    EXPECT_EQ(x, 113);  // 100 + 13.34
    // The cursor drops by one font size: 200 + 10.
    EXPECT_EQ(y, 210);
    // rfind with position 0 matches only at the very start, so this checks that nothing comes
    // before the text's block. The height 592 is the 792 point page less Y = 200.
    EXPECT_EQ(content.rfind("q 0 g \r\n%DEBUT_TEXT/%\r\nBT\r\n101.00 592.00 Td\r\n/F5 10.00 Tf\r\n"
                            "(AB) Tj\r\nET\r\nQ\r\n%FIN_TEXT/%\r\n",
                            0),
              0u);
    // Unrotated text is placed from the left margin (1 point here).
    EXPECT_NE(content.find("BT\r\n114.34 582.00 Td\r\n/F5 10.00 Tf\r\n(a\\(b\\)c\\\\d) Tj\r\n"),
              std::string::npos);
}

// Rotation and underline are both used up by one TextOut call. "Flat" is drawn with no setter in
// between, so a setting that stayed on would show in its output.
TEST(Text, RotationAndUnderlineApplyToTheNextTextOnly) {
    TempFolder dir;
    const std::string content = DrawPage(dir / "r.pdf", [&](myPDF& p) {
        p.PDFSetFont(0, 10, 3);  // underlined
        p.PDFSetRotation(30);
        p.PDFTextOut("Up", 100, 200);
        p.PDFTextOut("Flat", 100, 300);
    });
    // TextOut takes 3.1416 for pi, which makes the cosine 0.8660248 and not 0.8660254, so a more
    // exact constant can change the last digit expected here. Rotated text is placed at X itself,
    // without the left margin.
    EXPECT_NE(content.find("BT\r\n0.86602 0.50000 -0.50000 0.86602 100.00 592.00 Tm\r\n"),
              std::string::npos);
    // The angle is back at 0, so the second text uses Td and has the left margin again: 100 + 1,
    // and 792 - 300.
    EXPECT_NE(content.find("BT\r\n101.00 492.00 Td\r\n"), std::string::npos);
    // The underline of the first text lies after its ET, before Q; none for the second.
    EXPECT_EQ(FindAllPatterns(content, "ET\r\n{n} {n} {n} -{n} re f\r\nQ\r\n").size(), 1u);
    // The underline's rectangle starts at X plus the left margin, 100 + 1, as UnderlineRect works
    // it out.
    EXPECT_NE(content.find("(Up) Tj\r\nET\r\n101.00 "), std::string::npos);
}

// The getter turns the stored codes into words. Only the unknown value 9 may show a message, so
// exactly one is expected after all the calls.
TEST(Text, AlignmentSetterAndGetter) {
    Messages messages;
    myPDF pdf;
    EXPECT_EQ(pdf.PDFGetAlignement(), "Left");
    pdf.PDFSetAlignement(0);
    EXPECT_EQ(pdf.PDFGetAlignement(), "Center");
    pdf.PDFSetAlignement(2);
    EXPECT_EQ(pdf.PDFGetAlignement(), "Right");
    pdf.PDFSetAlignement(3);
    EXPECT_EQ(pdf.PDFGetAlignement(), "Left");  // justified reads as left
    pdf.PDFSetAlignement(9);
    EXPECT_EQ(pdf.PDFGetAlignement(), "Left");
    // This must be an ASSERT, because the lines below index the first message.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "Alignment - myPDF 1.6");
    EXPECT_EQ(messages.shown[0].second, "Invalid alignment set. : 9.\nUsing left alignment.");
}

// 45 is stored as "LR" and 2 as "T", and PDFCell takes neither. No document is begun here, which
// works because the border is checked before anything is measured or written.
TEST(Text, CellNeedsAPlainOrFramedBorder) {
    myPDF pdf;
    pdf.PDFSetFont(0, 10, 0);
    for (int border : {-1, 45, 2}) {
        SCOPED_TRACE(border);
        if (border >= 0) pdf.PDFSetBorder(border);  // -1: never set
        try {
            pdf.PDFCell("x", 1, 1, 5, 1);
            FAIL() << "no error";
        } catch (const basic::RuntimeError& e) {
            EXPECT_EQ(e.Number(), 13);
        }
    }
}

// The limit is 60 - 2 * 3 = 54 points. "aaaa bbbb" takes 45 and its following blank 50, but the
// next letter makes 55, so the line is cut at that blank, which is dropped. Three lines of 12
// points move the cursor from 100 to 136.
TEST_F(EvenFont, FramedCellWrapsAtBlanksIntoBorderedLines) {
    double cursorY = 0;
    const std::string content = Draw(10, [&](myPDF& p) {
        p.PDFSetBorder(1);
        p.PDFCell("aaaa bbbb cccc dddd eeee ffff", 50, 100, 60, 12);
        cursorY = p.PDFGetY();
    });
    EXPECT_EQ(Shown(content), (std::vector<std::string>{"aaaa bbbb", "cccc dddd", "eeee ffff"}));
    EXPECT_EQ(cursorY, 136);
    EXPECT_EQ(content.rfind("%DEBUT_CELL/%\r\n0 G\r\n0 g\r\n0.57 w\r\n", 0), 0u);
    // Lines start a cell margin (3 points) left of X; edges LRT, LR, LRB.
    EXPECT_NE(content.find("\r\n47.00 692.00 m 47.00 680.00 l S\r47.00 692.00 m 107.00 692.00 l S "
                           "\r107.00 692.00 m 107.00 680.00 l S \r\r\n"),
              std::string::npos);
    // The middle line has its sides only. Its top, 680, is the bottom of the first line, and no
    // edge is drawn between the two.
    EXPECT_NE(content.find("\r\n47.00 680.00 m 47.00 668.00 l S\r107.00 680.00 m 107.00 668.00 "
                           "l S \r\r\n"),
              std::string::npos);
    EXPECT_NE(content.find("\r\n47.00 668.00 m 47.00 656.00 l S\r107.00 668.00 m 107.00 656.00 "
                           "l S \r47.00 656.00 m 107.00 656.00 l S \r\r\n"),
              std::string::npos);
    // Left alignment: two cell margins in; the text's middle on the line's middle.
    EXPECT_NE(content.find("BT\r\n/F1 10 Tf\r\n53.00 683.00 Td\r\n(aaaa bbbb) Tj\r\nET\r\nQ\r\n"),
              std::string::npos);
    // 13 is the length of the closing marker with its line end, so nothing may follow it.
    EXPECT_EQ(content.substr(content.size() - 13), "%FIN_CELL/%\r\n");
}

// A border holds for one PDFCell call. The third cell sets none and must neither throw nor draw a
// frame, since CellLine puts the border back to "0".
TEST_F(EvenFont, UnframedCellAndSingleLineFrame) {
    const std::string content = Draw(10, [&](myPDF& p) {
        p.PDFSetBorder(0);
        p.PDFCell("short", 50, 100, 60, 12);
        p.PDFSetBorder(1);
        p.PDFCell("one", 50, 200, 60, 12);
        p.PDFCell("after", 50, 300, 60, 12);  // the border went back to 0
    });
    EXPECT_EQ(Shown(content), (std::vector<std::string>{"short", "one", "after"}));
    // LRTB for a one-line framed cell: four edges.
    EXPECT_NE(content.find("47.00 592.00 m 47.00 580.00 l S\r47.00 592.00 m 107.00 592.00 l S "
                           "\r107.00 592.00 m 107.00 580.00 l S \r47.00 580.00 m 107.00 580.00 "
                           "l S \r\r\n"),
              std::string::npos);
    // 492 and 692 are the tops of the cells at Y 300 and 100. A move to either height would mean
    // that an unframed cell got an edge.
    EXPECT_EQ(content.find(" 492.00 m "), std::string::npos);
    EXPECT_EQ(content.find(" 692.00 m "), std::string::npos);
}

// Without a blank to break at, the word is cut before the character that passes the limit. In the
// second cell the limit is 56 - 6 = 50 and ten characters make exactly 50, which still fits
// because only a greater width breaks.
TEST_F(EvenFont, WordsLongerThanTheCellAreCut) {
    const std::string content = Draw(10, [&](myPDF& p) {
        p.PDFSetBorder(0);
        p.PDFCell(std::string(14, 'x'), 50, 100, 60, 12);  // 10 fit in 54 points
        p.PDFCell(std::string(11, 'x'), 50, 200, 56, 12);  // 10 fill 50 points exactly
    });
    EXPECT_EQ(Shown(content),
              (std::vector<std::string>{std::string(10, 'x'), "xxxx", std::string(10, 'x'), "x"}));
    // A line cut without a blank starts at X itself.
    EXPECT_NE(content.find("BT\r\n/F1 10 Tf\r\n56.00 683.00 Td\r\n(xxxxxxxxxx) Tj"),
              std::string::npos);
}

// PDFCell measures at 10 points and scales the limit instead: 54 * 10 / 5 = 108. 21 characters
// measure 105 and fit, while 22 would measure 110.
TEST_F(EvenFont, WrapWidthHoldsForEveryFontSize) {
    // At 5 points 21 characters of 2.5 points fit into 60 less two margins.
    const std::string content = Draw(5, [&](myPDF& p) {
        p.PDFSetBorder(0);
        p.PDFCell(std::string(30, 'a'), 50, 100, 60, 12);
    });
    EXPECT_EQ(Shown(content),
              (std::vector<std::string>{std::string(21, 'a'), std::string(9, 'a')}));
}

TEST_F(EvenFont, AlignmentOffsets) {
    struct Case {
        int alignment;
        const char* td;
    };
    // Width 100 points, text 40 points, line at X - 3 = 47.
    const Case cases[] = {{0, "77.00 683.00 Td"}, {1, "53.00 683.00 Td"}, {2, "104.00 683.00 Td"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        const std::string content = Draw(10, [&](myPDF& p) {
            p.PDFSetAlignement(c.alignment);
            p.PDFSetBorder(0);
            p.PDFCell("12345678", 50, 100, 100, 12);
        });
        EXPECT_NE(content.find(c.td), std::string::npos) << content;
    }
}

// Word spacing is part of the PDF text state and outlives the text object, so without the closing
// "0 Tw" later texts on the page would be spread as well.
TEST_F(EvenFont, JustifiedLinesSetWordSpacingAndResetIt) {
    const std::string content = Draw(10, [&](myPDF& p) {
        p.PDFSetAlignement(3);
        p.PDFSetBorder(0);
        p.PDFCell("ab cd", 50, 100, 100, 12);
    });
    // (100 - 2 * 3 - 25) / 1 blank
    EXPECT_NE(content.find("0.57 w\r\n69.000 Tw\r\n"), std::string::npos);
    EXPECT_NE(content.find("0 Tw\r\n%FIN_CELL/%\r\n"), std::string::npos);
}

// The same justified cell drawn in points, millimetres and centimetres: the
// viewer finds its words at the same places in every unit, inside the frame
// and apart from each other.
TEST(Text, JustifiedCellsLieTheSameInEveryUnit) {
    PDF_REQUIRE_TOOLS();
    const double left = 60, top = 100, width = 200, height = 14;  // points
    // Points per unit, in the order of PDFSetUnit's numbers. Dividing the point sizes by k gives
    // each document the same cell in its own unit.
    const double factors[] = {1, 72 / 25.4, 72 / 2.54};
    TempFolder dir;
    // One list of words per unit, with the layout in points first as the one the others are
    // compared to.
    std::vector<std::vector<WordBox>> layouts;
    for (int unit = 0; unit < 3; ++unit) {
        const double k = factors[unit];
        const std::string path = dir / ("justified" + std::to_string(unit) + ".pdf");
        myPDF pdf;
        pdf.PDFFileName(path);
        pdf.PDFFormatPage(3);
        pdf.PDFSetUnit(unit);
        pdf.PDFBeginDoc();
        pdf.PDFSetFont(0, 10, 0);
        pdf.PDFSetAlignement(3);
        pdf.PDFSetBorder(1);
        pdf.PDFCell(
            "Door width 36 1/2 in, glass 3/8 clear tempered, finish Brushed Nickel, "
            "handle on the left",
            left / k, top / k, width / k, height / k);
        pdf.PDFEndPage();
        pdf.PDFEndDoc();
        layouts.push_back(WordBoxes(path).at(0));
    }
    const std::vector<WordBox>& points = layouts[0];
    ASSERT_GE(points.size(), 14u);
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(points[i].text);
        // The frame starts a cell margin, 3 points, left of X, so it runs from 57 to 257.
        EXPECT_GT(points[i].xMin, left - 3);
        EXPECT_LT(points[i].xMax, left - 3 + width);
        // Words with the same top are on one line. The gap check is limited to them, because the
        // first word of a new line lies left of the word before it.
        if (i > 0 && points[i - 1].yMin == points[i].yMin) {
            EXPECT_GT(points[i].xMin - points[i - 1].xMax, 2.0);
        }
        for (size_t unit = 1; unit < 3; ++unit) {
            // Checked before indexing: a unit that wrapped or split the words differently may have
            // fewer boxes.
            ASSERT_EQ(layouts[unit].size(), points.size());
            EXPECT_EQ(layouts[unit][i].text, points[i].text);
            // Positions are written with two decimals, so the units may differ slightly by
            // rounding.
            EXPECT_NEAR(layouts[unit][i].xMin, points[i].xMin, 0.02) << "unit " << unit;
            EXPECT_NEAR(layouts[unit][i].xMax, points[i].xMax, 0.02) << "unit " << unit;
        }
    }
}

// "\r\n" must count as one break. If its two characters each ended a line, Shown would return an
// empty string between "first" and "second".
TEST_F(EvenFont, LineBreaksInACellStartNewLines) {
    const std::string content = Draw(10, [&](myPDF& p) {
        p.PDFSetBorder(0);
        p.PDFCell("first\r\nsecond\nthird", 50, 100, 100, 12);
    });
    EXPECT_EQ(Shown(content), (std::vector<std::string>{"first", "second", "third"}));
}

// Mixes texts and a filled, framed, wrapped cell on one page, then checks the file's structure and
// the text that outside tools read from it.
TEST(Text, TextAndCellsAreReadBackByTheTools) {
    PDF_REQUIRE_TOOLS();
    TempFolder dir;
    const std::string path = dir / "text.pdf";
    DrawPage(path, [](myPDF& p) {
        p.PDFSetFont(2, 14, 2);
        p.PDFTextOut("Cut Sheet", 60, 60);
        p.PDFSetFont(0, 10, 0);
        p.PDFSetBorder(1);
        p.PDFSetFill(true);
        p.PDFSetDrawColor(myPDF::RgbColor{230, 230, 230});
        p.PDFCell("Door width 36 1/2 in, glass 3/8 clear, finish Brushed Nickel", 60, 100, 150, 14);
        p.PDFSetFont(1, 9, 0);
        // The u with diaeresis goes in as two UTF-8 bytes and is expected back as the same two, so
        // both the conversion to WinAnsi and the font's encoding are covered. The parentheses and
        // the backslash test the escaping.
        p.PDFTextOut("M\xC3\xBCller (1/2) \\ done", 60, 200);
    });
    ExpectSoundStructure(PdfFile(path));
    const std::string text = CheckWithTools(path);
    EXPECT_NE(text.find("Cut Sheet"), std::string::npos) << text;
    EXPECT_NE(text.find("Door width 36 1/2 in,"), std::string::npos) << text;
    EXPECT_NE(text.find("Brushed Nickel"), std::string::npos) << text;
    EXPECT_NE(text.find("M\xC3\xBCller (1/2) \\ done"), std::string::npos) << text;
}

}  // namespace
}  // namespace pdftest
