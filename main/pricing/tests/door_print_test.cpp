// Tests of the door sections and hardware columns beyond the whole cut
// sheets: stock kits, the page break, the transom bottom, drip rails, the
// French doors, and the hardware columns' finish and family rules.
#include "main/pricing/door_print.h"

#include "main/forms/names.h"
#include "main/forms/testing/test_product_form.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/part_codes.h"
#include "main/library/tests/cut_sheet_fixture.h"
#include "main/pricing/glass_lite.h"
#include "main/pricing/hardware.h"

namespace hubara::testing {
namespace {

using namespace hubara::SharedControls;

// Opens a door of a given form name and style, then runs single sections against it. The sheet
// text and the unit's records build up across calls, so a test that runs a section twice clears
// the text in between.
class DoorPrint : public CutSheetTest {
  protected:
    // Can be called again within a test: the new form replaces the old one. Only the unit fields
    // assigned here are set, so a test adds its transom, pull or stock fields after this call.
    void Open(const char* name, int16_t style, const char* dgw = "28", const char* dgh = "70") {
        form_ = std::make_unique<TestProductForm>(name);
        form_->Load();
        form_->doorGlassLabels->DGW.SetCaption(dgw);
        form_->doorGlassLabels->DGH.SetCaption(dgh);
        form_->doorGlass->DrGlass1.SetText("Clear");
        form_->doorGlass->DrBead.SetText("1/4");
        UnitState& u = Unit();
        u.DoorStyle = style;
        u.DoorWidth = 30;
        u.UnitHeight = 72;
        u.HandleKind = "Standard";
        u.SizeClass = "Custom Door";
    }
    // Searches the whole sheet, so a check that something is absent means little unless earlier
    // output has been cleared.
    bool Has(const std::string& text) const { return Text().find(text) != std::string::npos; }
    std::unique_ptr<TestProductForm> form_;
};

TEST_F(DoorPrint, StockKitWithoutTransomIsOneLine) {
    Open("Fhd011f", 1);
    Unit().SizeClass = "Stock Door";
    Unit().StockCodeParts[0] = "QAE";
    Unit().StockCode = "QAE300-0300";  // as the stock test left it
    host_.Answer("Do You Stock This Door Kit ?", "Yes");
    LmoDoorPrint::FramedDoorSection();
    LmoDoorPrint::GlassSection();
    // The part column is 16 wide: the 11 characters of the code are followed by 5 blanks before
    // the description.
    EXPECT_NE(Lines()[0].find("QAE300-0300     Door Kit"), std::string::npos) << Text();
    EXPECT_TRUE(Has(" << GLAZED"));
    EXPECT_FALSE(Has("HINGE JAMB"));
    EXPECT_FALSE(Has("BUILD DOOR")) << "a glazed stock kit has no door glass line";
    EXPECT_EQ(Unit().AllocationLines.size(), 1u) << "no glazing hardware for a kit";
    // GlassSection ran as well, yet it must leave no glass to order, because the kit already comes
    // glazed.
    EXPECT_TRUE(Unit().GlassPieces.empty());
}

TEST_F(DoorPrint, FramedDoorBesideAThirdPanelStartsANewPage) {
    Open("Fhd112f", 1);
    // A third panel width above zero is what brings on the page break for the framed door. It
    // stays set for the second half, where only the style changes.
    Unit().PanelGlass3Width = 20;
    LmoDoorPrint::FramedDoorSection();
    EXPECT_EQ(form_->Count("CsLayout"), 1);
    EXPECT_TRUE(Has("Cutsheet continued on next pg\r\n"));
    EXPECT_TRUE(Has("Page 1~\r\n"));
    EXPECT_TRUE(Has("Customer Number")) << "the customer block is repeated";

    // A frameless door needs a fourth panel for the same.
    SharedControls::CutSheetText().clear();
    Unit().DoorStyle = 2;
    LmoDoorPrint::FramedDoorSection();
    EXPECT_FALSE(Has("Cutsheet continued"));
}

TEST_F(DoorPrint, TransomBottomIsLeftOffWithNo116) {
    Open("Fhd035f", 1);
    Unit().TransomOption = 2;
    Unit().No116 = true;
    LmoDoorPrint::FramedDoorSection();
    EXPECT_FALSE(Has("TRANS BTM"));
    // The part must be missing from the allocation records too, not just from the printed sheet.
    for (const AllocationRecord& r : Unit().AllocationLines) EXPECT_NE(r.Part, "116");
    Unit().No116 = false;
    SharedControls::CutSheetText().clear();
    LmoDoorPrint::FramedDoorSection();
    // The three-character code plus 13 blanks fills the same 16-wide part column.
    EXPECT_TRUE(Has("116" + std::string(13, ' ') + "TRANS BTM     31 1/4"));
}

TEST_F(DoorPrint, DripRailsCutFromThePrecutOrTheLongRail) {
    // Glass width, then the expected part role and length. At 35 the precut rail still serves; a
    // sixteenth more moves to the long rail, whose length goes up to the next whole inch: 35 1/16
    // gives 36 and 36 1/2 gives 37.
    const std::pair<const char*, const char*> cases[] = {
        {"35", "DripRail36 36"}, {"35 1/16", "DripRailLong 36"}, {"36 1/2", "DripRailLong 37"}};
    for (auto [width, expected] : cases) {
        Open("Fhd035h", 2, width);
        SharedControls::CutSheetText().clear();
        LmoDoorPrint::HybridDoorSection();
        // Splits the expected text at its blank: "DripRail36 36" gives the role DripRail36 and,
        // skipping the blank, the length 36.
        const std::string role = std::string(expected).substr(0, std::string(expected).find(' '));
        const std::string length = std::string(expected).substr(role.size() + 1);
        // Pads the code to 16 characters. The subtraction is unsigned, so a code longer than 16
        // would wrap round and make the string constructor throw.
        const std::string row = PartCode(role) + std::string(16 - PartCode(role).size(), ' ') +
                                "DRIP RAIL     " + length;
        EXPECT_TRUE(Has(row)) << width << "\n" << Text();
    }
}

TEST_F(DoorPrint, FrenchDoorsPrintTwoLeavesOnOneLite) {
    Open("Fhd011Ff", 2);
    Unit().HandleKind = "C-Pull";
    LmoDoorPrint::FramedDoorSection();
    LmoDoorPrint::GlassSection();
    EXPECT_TRUE(Has("F - L E S S   F R E N C H  C - P U L L  D O O R S "));
    // The printed line counts 2 lites, while the glass list below holds a single record with
    // quantity 1.
    EXPECT_TRUE(Has("     2    1/4 Clear Polish w/Holes    28"));
    ASSERT_EQ(Unit().GlassPieces.size(), 1u);
    EXPECT_EQ(Unit().GlassPieces[0]->Quantity(), 1);
}

TEST_F(DoorPrint, StrikeSide) {
    EXPECT_EQ(LmoDoorPrint::StrikeSideDeduction(), 1.125);
    Unit().PolyStrike = true;
    // A negative deduction adds to the size: the poly strike turns 1.125 off into 0.4375 on, a
    // change of 1.5625.
    EXPECT_EQ(LmoDoorPrint::StrikeSideDeduction(), -0.4375);
}

// The second argument matters for finish 1: with 0 it keeps its own digit "1", with -1 it falls
// back to "0". Finish 6 gives "0" either way, and finish 4 gives no digit at all.
TEST_F(DoorPrint, FinishDigits) {
    const struct {
        int finish, fallback;
        const char* digit;
    } cases[] = {{6, 0, "0"},  {6, -1, "0"}, {1, 0, "1"}, {1, -1, "0"},
                 {9, -1, "0"}, {8, 0, "R"},  {4, 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Hardware::FinishDigit(c.finish, c.fallback), c.digit) << c.finish;
}

TEST_F(DoorPrint, TowelBarFamilies) {
    Open("Fhd035f", 2);
    // An empty string is how a size that is not made in the family is reported.
    EXPECT_EQ(Hardware::TowelBarPart(30), "") << "no plain bar of 30";
    EXPECT_EQ(Hardware::TowelBarPart(24), PartCode("TowelBar", "24") + "0B");
    // Changing the pull caption alone switches to the TowelBarD family, which does have a 30.
    form_->handle->optCPull.SetCaption("CK-6D");
    EXPECT_EQ(Hardware::TowelBarPart(30), PartCode("TowelBarD", "30") + "0");
}

TEST_F(DoorPrint, StockDoorKeepsItsComboAndTheTransomStartsANewRow) {
    Open("Fhd035f", 2);
    Unit().SizeClass = "Stock Door";
    Unit().HandleKind = "Cp/Tb Combo";
    // The pull span picks the role ComboSpan8 and the bar size 18 picks the part within it.
    Unit().TowelBarSize = 18;
    Unit().PullSpan = 8;
    Unit().TransomOption = 3;
    Hardware::AddHingedDoorHardware();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 12), PartCode("ComboSpan8", "18") + "0B (1)");
    EXPECT_EQ(lines[1].substr(0, 14), std::string(14, ' ')) << "the transom row's first column";
    // Columns are 14 wide, so the strike plate sits in the second one: a six-character code plus
    // its finish digit.
    EXPECT_EQ(lines[1].substr(14, 7), PartCode("StrikePlate") + "0");
}

}  // namespace
}  // namespace hubara::testing
