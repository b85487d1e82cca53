// Tests of the glass lines and the recurring hardware part rows: what each
// line writes and what it records for the factory.
#include "main/forms/testing/test_product_form.h"
#include "main/library/glass_lines.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/tests/cut_sheet_fixture.h"
#include "main/pricing/glass_lite.h"

namespace hubara::testing {
namespace {

using namespace hubara::SharedControls;

// The glass lines take bead and glass names from the open form's boxes, so each test calls Open
// before it adds a line.
class GlassLines : public CutSheetTest {
  protected:
    // Loads the form before filling the boxes, so that nothing Load does can replace the values a
    // test chose. The panel bead is a parameter because the 3/8 bead has a rule of its own; the
    // door bead stays at 1/4.
    void Open(const char* name, const char* panelBead = "1/4") {
        form_ = std::make_unique<TestProductForm>(name);
        form_->Load();
        form_->panelGlass->PnBead.SetText(panelBead);
        form_->panelGlass->PnGlass1.SetText("Clear");
        form_->doorGlass->DrBead.SetText("1/4");
        form_->doorGlass->DrGlass1.SetText("Clear");
    }
    // Adds the comparison result as 0 or 1 per record, so an expected count of 1 catches a
    // duplicate as well as a missing record. The comment must match exactly.
    int Records(const std::string& comment) const {
        int n = 0;
        for (const AllocationRecord& r : Unit().AllocationLines) n += r.Comment == comment;
        return n;
    }
    std::unique_ptr<TestProductForm> form_;
};

TEST_F(GlassLines, PanelLineRecordsWeightAndGlassUnlessCustomerGlass) {
    Open("Fhd035f");
    AddPanelGlassLine("30", "70", 0, 0, 3);
    EXPECT_EQ(Lines()[0], "     1    1/4 Clear Polished          30        70        ");
    EXPECT_EQ(Records("for weight calc"), 1);
    // The quantity is the area in square feet to two decimals: 30 x 70 = 2100 square inches, and
    // 2100 / 144 = 14.58.
    EXPECT_EQ(Unit().AllocationLines[0].Quantity, "14.58");
    ASSERT_EQ(Unit().GlassLines.size(), 1u);
    EXPECT_EQ(Unit().GlassLines[0].Edge, " Polished");

    // Both lists grow from call to call, so they are emptied here; otherwise the first glass's
    // records would be counted for the second one.
    Unit().AllocationLines.clear();
    Unit().GlassLines.clear();
    form_->panelGlass->PnGlass1.SetText("KD");
    AddPanelGlassLine("30", "70", 2, 3, 0);
    EXPECT_EQ(Records("for weight calc"), 0);
    EXPECT_TRUE(Unit().GlassLines.empty());
    ASSERT_EQ(Unit().AllocationLines.size(), 2u) << "the fillers are still recorded";
    EXPECT_EQ(Unit().AllocationLines[0].Part, PartCode("OutOfSquare", "H"));
    EXPECT_EQ(Unit().AllocationLines[1].Length, "3");
}

TEST_F(GlassLines, ThreeEighthsPanelHasNoHorizontalFiller) {
    Open("Fhd035f", "3/8");
    AddDetailDrawingLine(2, 1);
    // The last 15 characters hold both filler lengths, 2 and 1. With the 3/8 bead the first record
    // has an empty part code, though its length is still printed.
    EXPECT_EQ(basic::Right(Lines()[0], 15), "(2') KVF317(1')");
    EXPECT_EQ(Unit().AllocationLines[0].Part, "");
}

TEST_F(GlassLines, DoorWithDetailDrawingIsNotInTheGlassList) {
    Open("Fhd035f");
    // The closing "1" puts the drawing note on the line and keeps the door out of the glass list;
    // the weight record is made all the same.
    AddDoorGlassLine(1, "28", "70", "1/4", 7, 0, "1");
    EXPECT_NE(Lines()[0].find("1/4 Clear Detail Drawing - next pg"), std::string::npos);
    EXPECT_TRUE(Unit().GlassLines.empty());
    EXPECT_EQ(Records("for weight calc"), 1);

    SharedControls::CutSheetText().clear();
    AddDoorGlassLine(1, "28", "70", "1/4", 7, 2, "");
    ASSERT_EQ(Unit().GlassLines.size(), 0u) << "a door with holes is ordered from its drawing";
    // Without holes and with "0" for the drawing the same door enters the list, which the two
    // calls before left empty.
    AddDoorGlassLine(1, "28", "70", "1/4", 7, 0, "0");
    ASSERT_EQ(Unit().GlassLines.size(), 1u);
    EXPECT_EQ(Unit().GlassLines[0].DoorMark, "Y");
}

TEST_F(GlassLines, FramelessBypassDoorHasNoBuildMark) {
    for (const char* name : {"Fhd035f", "Lmb020f", "Tvb020f"}) {
        Open(name);
        // The sheet text outlives the form, so it is cleared for each name; otherwise Lines()[0]
        // would go on showing the first form's door.
        SharedControls::CutSheetText().clear();
        AddDoorGlassLine(1, "28", "70", "1/4", 7, 0, "");
        const bool marked = Lines()[0].find("<< BUILD DOOR") != std::string::npos;
        EXPECT_EQ(marked, std::string(name) == "Fhd035f") << name;
    }
}

TEST_F(GlassLines, PanelDrawingMakesTheLite) {
    Open("Fhd035f");
    // The 0.5 comes back negated as the bottom level condition and shortens the 70 mark to 69 1/2,
    // while 0.25 becomes the right plumb condition. The two polished edges of 70 add up to 140.
    AddPanelDrawing("Right", "24", "70", 0.5, 0.25f, 0, 0, 4, "18,2,40");
    ASSERT_EQ(Unit().GlassPieces.size(), 1u);
    const GlassPiece& lite = *Unit().GlassPieces[0];
    EXPECT_EQ(lite.Name(), "RightPanel");
    EXPECT_EQ(lite.PolishText(), "Polish Left and Right edge");
    EXPECT_EQ(lite.PolishAmt(), 140);
    EXPECT_EQ(lite.PlumbConditionR(), 0.25f);
    EXPECT_EQ(lite.BottomLevelCondition(), -0.5f);
    EXPECT_EQ(Unit().DrawingMarkTexts[2], "69 1/2");
}

class HardwareLines : public CutSheetTest {};

TEST_F(HardwareLines, SnapPostsPerStep) {
    Unit().Qty = 3;
    Unit().UnitHeight = 72;
    AddSnapPost("0", 4);
    EXPECT_EQ(Text(), "");
    // Three units with two posts each make 6, and the length works out as 72 - 4 - 5/8 = 67 3/8.
    // The "0" before it wrote no line.
    AddSnapPost("2", 4);
    EXPECT_EQ(Lines()[0].substr(0, 10), "     6    ");
    EXPECT_NE(Lines()[0].find("67 3/8"), std::string::npos);
}

TEST_F(HardwareLines, GoldTakesSeries2PostsButSeries1OnAnAngledButtress) {
    Unit().FinishIndex = 2;
    Unit().UnitHeight = 72;
    AddPostParts(1, false);
    // Under the same finish this call takes code 1 where the post parts took code 2. Its last
    // length is 72 - 6 - 5/8 = 65.375.
    AddAdjustableParts(6);
    const auto& r = Unit().AllocationLines;
    ASSERT_EQ(r.size(), 4u) << "no angled receiver with series 1";
    EXPECT_EQ(r[0].Part, PartCode("AdjustablePost", "2"));
    EXPECT_EQ(r[2].Part, PartCode("AdjustablePost", "1"));
    EXPECT_EQ(r[3].Length, "65.375");
}

TEST_F(HardwareLines, AcrylicBarBands) {
    TestProductForm form("Lmb020f");
    form.Load();
    // The cut size is 5 1/2 less than the door glass caption, so 23 gives 17 1/2, which also
    // selects the part. At 33 1/2 the Long part is taken instead.
    form.doorGlassLabels->DGW.SetCaption("23");
    Unit().Qty = 2;
    AddAcrylicTowelBar();
    EXPECT_EQ(Unit().AllocationLines[0].Part, PartCode("AcrylicTowelBar", "17.5"));
    EXPECT_EQ(Unit().AllocationLines[0].Quantity, "2");
    EXPECT_EQ(Unit().AllocationLines[0].Comment, " cut size 17 1/2");
    form.doorGlassLabels->DGW.SetCaption("33 1/2");
    AddAcrylicTowelBar();
    EXPECT_EQ(Unit().AllocationLines[1].Part, PartCode("AcrylicTowelBar", "Long"));
    EXPECT_EQ(Unit().AllocationLines[1].Quantity, "1") << "a long bar serves two units";
}

TEST_F(HardwareLines, CustomPaintedKnobsAreCustomerSupplied) {
    TestProductForm form("Lmb020f");
    form.Load();
    Unit().FinishIndex = 6;
    Unit().HandleStyle = 3;
    AddLmbHandleParts();
    EXPECT_NE(Lines()[0].find("Cust Supplied"), std::string::npos);
    // The handle is named on the cut sheet but must not reach the factory's list.
    EXPECT_TRUE(Unit().AllocationLines.empty());
}

TEST_F(HardwareLines, StockDoorRecordsOnlyTheFootage) {
    TestProductForm form("Lqb020f");
    form.Load();
    form.doorGlass->DrGlass1.SetText("Clear");
    Unit().DoorWidth = 58;
    Unit().SizeClass = "Stock Door";
    // The two calls together leave one record for a stock door. Its length is in whole feet,
    // rounded up: 58 / 12 = 4.83 becomes 5.
    RecordLqbDoorParts();
    RecordOxbDoorParts();
    ASSERT_EQ(Unit().AllocationLines.size(), 1u);
    EXPECT_EQ(Unit().AllocationLines[0].Length, "5");
    Unit().SizeClass = "Custom Door";
    RecordHvbDoorParts();
    // The leading 1 is the footage record already present; the custom door adds the other five.
    EXPECT_EQ(Unit().AllocationLines.size(), 1u + 2 + 2 + 1);
}

}  // namespace
}  // namespace hubara::testing
