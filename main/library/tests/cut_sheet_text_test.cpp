// Tests of the cut-sheet text writers: line cut, cells, the parts row and
// the hardware cell with their allocation records, the headings.
#include "main/library/cut_sheet_text.h"

#include "main/forms/testing/test_product_form.h"
#include "main/library/part_codes.h"
#include "main/library/tests/cut_sheet_fixture.h"

namespace hubara::testing {
namespace {

using namespace hubara::SharedControls;

// Checks the writers that append to the shared cut-sheet text, from whole lines and padded cells
// up to part rows, hardware cells and headings. Part rows, hardware cells and the glass heading
// also add allocation records to Unit(), so those tests compare the printed text with the records.
// Text and records build up within a test, while the inherited SetUp starts each test with both
// empty.
class CutSheetText : public CutSheetTest {};

TEST_F(CutSheetText, WholeLinesAreCutTo79AndFreeTextIsNot) {
    const std::string hundred(100, 'x');
    AddCutSheetLine(hundred);
    AddCutSheetText(hundred, true);
    AddCutSheetText("no break", false);
    // The indent goes in front of the text, not at a line start: "no break" left its line open, so
    // the three spaces follow it directly.
    AddIndentedText("in", 3, true);
    EXPECT_EQ(Text(), std::string(79, 'x') + "\r\n" + hundred + "\r\nno break   in\r\n");
}

TEST_F(CutSheetText, CellsPadCutAndCentre) {
    // The centred cases pin where an odd space goes. In width 10 one character gets 5 spaces in
    // front and 4 behind, three characters get 3 and 4. That fits half the width less half the
    // length with halves to even: 5 - 0 and 5 - 2.
    struct Case {
        std::string value;
        int width;
        bool centred;
        std::string cell;
    } cases[] = {
        {"abc", 5, false, "abc  "},      {"abcdefghijklmnopqrst", 14, false, "abcdefghijklmn"},
        {"007.50", 6, false, "7.5   "},  // a number in its plain form
        {"1", 10, true, "     1    "},   {"12", 10, true, "    12    "},
        {"123", 10, true, "   123    "}, {" PCS", 10, true, "    PCS   "},
        {"", 4, true, "    "},
    };
    for (const Case& c : cases) {
        // Cells append, so each case needs an empty text. The qualifier is needed because the
        // fixture class hides the function's name.
        SharedControls::CutSheetText().clear();
        if (c.centred)
            AddCenteredCell(c.value, c.width, false);
        else
            AddCutSheetCell(c.value, c.width, false);
        EXPECT_EQ(Text(), c.cell) << c.value;
    }
}

TEST_F(CutSheetText, PartsRowColumnsCountAndRecord) {
    Unit().Qty = 2;
    Unit().AllocationNumber = 1500;
    Unit().FinishIndex = 8;
    const std::string comment = "0123456789012345678901234567890123456789";
    // The row prints the total for the order, the record holds the amount per unit: 2 pieces over
    // 2 units record 1, and 3 record 1.5. A length of 0 leaves its column blank.
    AddPartLine(2, "KVJ201", "HINGE JAMB", 0, comment, false);
    AddPartLine(3, "KVJ212", "HINGE STILE", 72.5, "", false);
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(lines[0],
              "     2    KVJ201          HINGE JAMB              012345678901234567890123456");
    // The columns take 10, 16, 14 and 10 characters, which leaves 27 of the 40 comment characters:
    // 77 in all.
    EXPECT_EQ(lines[0].size(), 77u);
    EXPECT_EQ(lines[1], "     3    KVJ212          HINGE STILE   72 1/2    ");
    EXPECT_EQ(Unit().PartLineCount, 2);

    const auto& records = Unit().AllocationLines;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Index, "0");
    EXPECT_EQ(records[0].AllocationNumber, "1500");
    EXPECT_EQ(records[0].Quantity, "1");
    EXPECT_EQ(records[0].Comment, comment) << "the record keeps the whole comment";
    EXPECT_EQ(records[0].FinishCode, "R");
    EXPECT_EQ(records[1].Index, "1");
    EXPECT_EQ(records[1].Quantity, "1.5");
    EXPECT_EQ(records[1].Length, "72.5");
    EXPECT_EQ(Unit().AllocationLineCount, 2);
}

TEST_F(CutSheetText, UnrecordedAndLeftOffRows) {
    // The last argument keeps the row out of the allocation records; it is still printed and
    // counted.
    AddPartLine(1, "KVJ201", "HINGE JAMB", 10, "", true);
    EXPECT_EQ(Unit().PartLineCount, 1);
    EXPECT_TRUE(Unit().AllocationLines.empty());

    // This switch drops part 116 altogether: no text, no count and no record, although recording
    // is asked for.
    Unit().No116 = true;
    const std::string before = Text();
    AddPartLine(1, "116", "TRANS BTM", 30, "", false);
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(Unit().PartLineCount, 1);
    EXPECT_TRUE(Unit().AllocationLines.empty());
}

TEST_F(CutSheetText, HardwareCellsShowUnitsAndRecordCatalogueNumbers) {
    Unit().Qty = 2;
    // The cell shows 2 per unit times 2 units as (4), while the record keeps 2. A quantity of 0
    // counts as one per unit, so the next cell shows (2) and records 1. Each cell is padded to 14
    // characters.
    AddHardwareLine("WQH140", 2);
    AddHardwareLine("KVS-310", 0);
    EXPECT_EQ(Text(), "WQH140 (4)    KVS-310 (2)   ");
    const auto& records = Unit().AllocationLines;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Quantity, "2");
    EXPECT_EQ(records[0].Part, PartCode("HardwarePrefix") + "WQH140");
    EXPECT_NE(records[0].Part, "WQH140") << "the family prefix goes in front";
    EXPECT_EQ(records[1].Part, "KVS-310");
    EXPECT_EQ(records[1].Quantity, "1");
    EXPECT_EQ(HardwarePartNumber("WQJ310"), "WQJ310") << "C-pull kits keep their number";
}

TEST_F(CutSheetText, FinishCodes) {
    // Finish 6 shares code 0 and finish 8 gets a letter; the other listed finishes give their own
    // digit.
    const std::pair<int16_t, const char*> codes[] = {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"},
                                                     {6, "0"}, {7, "7"}, {8, "R"}, {9, "9"}};
    for (auto [finish, code] : codes) {
        Unit().FinishIndex = finish;
        EXPECT_EQ(FinishCode(), code) << finish;
    }
}

TEST_F(CutSheetText, GlassHeadingWithCoatingAndGlassNote) {
    TestProductForm form("Fhd035f");
    form.Load();
    // The heading takes the coating's name from this tooltip, so a changed tooltip changes the
    // printed text.
    form.coating->ckQXT.SetToolTipText("QXT Protective Coating");
    form.doorGlass->DrGlass1.SetText("Rain");
    Unit().CoatingPrice = 76;
    Unit().CoatingWashPrice = 10;
    AddGlassHeader();
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "", "G L A S S : QXT Protective Coating - INCLUDE QXT WASH", "",
                  "    PCS   TYPE                        WIDTH     HEIGHT    BEAD PER UNIT",
                  "--->  NOTE: Contact Customer Service to price Rain Glass <---", ""}));
    ASSERT_EQ(Unit().AllocationLines.size(), 2u);
    // The heading itself writes two records, the coating first with quantity -1 and then the wash.
    EXPECT_EQ(Unit().AllocationLines[0].Quantity, "-1");
    EXPECT_EQ(Unit().AllocationLines[0].Comment, "QXT COATING");
    EXPECT_EQ(Unit().AllocationLines[1].Part, "QXT WASH");
}

TEST_F(CutSheetText, ExtrusionHeading) {
    AddExtrusionHeader();
    // The titles start at columns 0, 10, 26, 40 and 50, the same as the cells of a part row.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "", "P A N E L   E X T R U S I O N S", "",
                  "    PCS   KVJ             DESCRIPTION   LENGTH    COMMENT       ", ""}));
}

}  // namespace
}  // namespace hubara::testing
