/*
 * Checks how the glass builder turns the form and the shared unit state into a row of lites with
 * sizes, miters, hinges, clamps and price rows. The fixture supplies a plain door between two
 * walls and a small price list; a test changes slots or flags, calls Names() to build, then reads
 * the lites through At() and the prices through GlassPriceTable(). Changes to the form or unit
 * show up with the next Names(), so tests build again after them and fetch the lites anew.
 */
#include "heavyglass/common/glass/glass_builder.h"

#include <gtest/gtest.h>

#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/glass/transom_lite.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/testing/panel_slots.h"
#include "heavyglass/common/testing/program_run.h"

namespace heavyglass::mGlass {
namespace {

using testing::ProgramRun;

using testing::Slot;

// `run` is declared at the bottom but constructed before the constructor body, so the unit values
// written there come after whatever starting the program sets.
class GlassBuilderTest : public ::testing::Test {
  protected:
    GlassBuilderTest() {
        UnitState& u = SharedVariables::Unit();
        u.HngType = 3;
        u.HngEdge = 8;
        u.drDeduct = 0.4375;
        u.drBtmGap = 0.375;
        u.drTopGap = 0.1875;
        u.LeftSlots[0].Kind = "Wall";
        u.RightSlots[0].Kind = "Wall";
        form.DoorWidth = 30;
        form.DoorHeight = 80;
        form.UnitHeight = 80;
        form.HingeLeft = true;
        form.GlassName = "Clear";
        // Keys are upper case, with "-2" for the half-inch glass. "EDGE-2" and other glasses such
        // as "RAIN" have no price on purpose; the pricing test depends on those gaps.
        SetPartPriceLookup([](const std::string& part) -> std::optional<double> {
            if (part == "CLEAR" || part == "CLEAR-2") return 10;
            if (part == "EDGE") return 0.5;
            return std::nullopt;
        });
    }
    // The lookup is set through a free function and would outlast the fixture, so it is taken back
    // here.
    ~GlassBuilderTest() override { SetPartPriceLookup(nullptr); }
    std::vector<std::string> Names() {
        BuildGlassLites(form);
        std::vector<std::string> names;
        for (const auto& p : GlassPieces().Pieces) names.push_back(p->Name());
        return names;
    }
    // A wrong index throws from at() and a wrong lite type from the reference cast, so a misplaced
    // lite fails the test instead of being read as another kind.
    template <class Lite>
    Lite& At(size_t i) {
        return dynamic_cast<Lite&>(*GlassPieces().Pieces.at(i));
    }
    ProgramRun run{kSwingara};
    GlassFormValues form;
};

TEST_F(GlassBuilderTest, LitesRunFromTheLeftWallToTheRight) {
    UnitState& u = SharedVariables::Unit();
    // Slots count outward from the door, while the lites run from left to right. The outer slot 1
    // therefore comes out first, and the wall in slot 2 ends the row.
    u.LeftSlots[0] = Slot("Lev Return", 20, 90);
    u.LeftSlots[1] = Slot("Lev Inline", 10, 180);
    u.LeftSlots[2].Kind = "Wall  45 deg";
    u.RightSlots[0] = Slot("Lev Inline", 12, 180);
    u.RightSlots[1].Kind = "Wall";
    form.French = true;
    form.D1 = form.D2 = 15;
    form.Transom = true;
    u.TransomHeight = 12;
    EXPECT_EQ(Names(), (std::vector<std::string>{"LeftPanel", "LeftPanel", "Door", "Door", "Trans",
                                                 "RightPanel"}));
    EXPECT_EQ(At<PanelLite>(0).PanelIndex(), "1");
    EXPECT_EQ(GlassPriceTable().size(), 7u);  // one row a lite and the totals
    u.noDoor = true;
    // Six lites less the two French doors.
    EXPECT_EQ(Names().size(), 4u);
}

TEST_F(GlassBuilderTest, DoorDeductsThresholdAndFrenchHalves) {
    SharedVariables::Unit().Threshold = true;
    Names();
    DrawDoor& d = At<DrawDoor>(0);
    EXPECT_FLOAT_EQ(d.PanelWidth, 30 - 0.4375f);
    // That is 79.125, half an inch less than the 79.625 of the same door without a threshold.
    EXPECT_FLOAT_EQ(d.PanelHeight, 80 - 0.5f - 0.375f);  // no panel, no transom: the gap alone
    SharedVariables::Unit().drLevVal = 0.3125;
    form.French = true;
    form.D1 = form.D2 = 15;
    Names();
    EXPECT_FLOAT_EQ(At<DrawDoor>(0).BottomLevelCondition, 0.1875f);  // 5/32 up to the 1/16
    EXPECT_FLOAT_EQ(At<DrawDoor>(0).PanelWidth, 15 - 0.3125f);
    // The second leaf is hung on its right edge, code 2.
    EXPECT_EQ(At<DrawDoor>(1).Hinges().front().Location, 2);
}

TEST_F(GlassBuilderTest, MiddleHingeBelowTheButtressTop) {
    UnitState& u = SharedVariables::Unit();
    u.LeftSlots[0] = Slot("But Return", 10, 180, 6, 45);
    u.LeftSlots[1].Kind = "Wall";
    form.HingeCount = 3;
    Names();
    const DrawDoor& d = At<DrawDoor>(1);
    // Stops the test before index 1, the middle hinge, is read from a shorter list.
    ASSERT_EQ(d.Hinges().size(), 3u);
    EXPECT_FLOAT_EQ(d.Hinges()[1].Distance, 39);
    EXPECT_EQ(d.Hinges()[1].From, 4);
}

TEST_F(GlassBuilderTest, PostsAtTheDoor) {
    UnitState& u = SharedVariables::Unit();
    // The nominal width is 20. A post of 90 or 135 adds 3/16, or 1/4 in half-inch glass, and 180
    // adds nothing. The miter is what 135 lacks of 180, here carried whole by the panel; at 90
    // none is expected although MiterGlass is set.
    struct Case {
        int post;
        bool half;
        float panelWidth, miter;
    } cases[] = {{90, false, 20.1875f, 0},
                 {90, true, 20.25f, 0},
                 {135, false, 20.1875f, 45},
                 {135, true, 20.25f, 45},
                 {180, false, 20, 0}};
    for (const Case& c : cases) {
        u.LPnlHalf = c.half;
        u.LeftSlots[0] = Slot("Lev Return", 20, c.post);
        u.LeftSlots[0].MiterGlass = true;
        u.LeftSlots[1].Kind = "Wall";
        Names();
        const PanelLite& p = At<PanelLite>(0);
        EXPECT_FLOAT_EQ(p.PanelWidth, c.panelWidth) << c.post;
        EXPECT_FLOAT_EQ(p.MiterConditionR(), c.miter) << c.post;
    }
    // Slot 0 is still the 180 case the loop ended with. The text says 22, the miter expected is
    // 22.5.
    u.LeftSlots[1].Kind = "Wall -22 deg";  // the angled wall miters the far edge
    Names();
    EXPECT_FLOAT_EQ(At<PanelLite>(0).MiterConditionL(), -22.5f);
    // The door now gives up 1/8 beyond its own deduct: 30 - 0.4375 - 0.125 = 29.4375.
    u.LeftSlots[0].Post = 90;
    u.LPnlHalf = false;
    Names();
    EXPECT_FLOAT_EQ(At<DrawDoor>(1).PanelWidth, 30 - 0.4375f - 0.125f);
}

TEST_F(GlassBuilderTest, ADividedPostGivesEachPanelHalfTheAngle) {
    UnitState& u = SharedVariables::Unit();
    u.LeftSlots[0] = Slot("Lev Inline", 20, 180);
    // The post of the outer slot stands between the two panels, so the 45 degrees it lacks of 180
    // are split as 22.5 on the edges that meet there.
    u.LeftSlots[1] = Slot("Lev Return", 20, 135);
    u.LeftSlots[1].MiterGlass = true;
    u.LeftSlots[2].Kind = "Wall";
    u.WallGap = 0.25;
    Names();
    const PanelLite& outer = At<PanelLite>(0);
    const PanelLite& inner = At<PanelLite>(1);
    EXPECT_FLOAT_EQ(outer.MiterConditionR(), 22.5f);
    EXPECT_FLOAT_EQ(inner.MiterConditionL(), 22.5f);
    EXPECT_FLOAT_EQ(outer.PanelWidth, 20 + 0.0625f - 0.25f);  // addition, wall gap
    // The inner panel gets the same 1/16 but touches no wall, so the wall gap is not taken from
    // it.
    EXPECT_FLOAT_EQ(inner.PanelWidth, 20.0625f);
}

TEST_F(GlassBuilderTest, InlineHalvesTheDoorDeduct) {
    UnitState& u = SharedVariables::Unit();
    u.drDeductInline = true;
    u.LeftSlots[0] = Slot("Lev Inline", 20, 180);
    u.LeftSlots[1].Kind = "Wall";
    u.RightSlots[0] = Slot("Lev Inline", 20, 180);
    u.RightSlots[1].Kind = "Wall";
    Names();
    EXPECT_FLOAT_EQ(At<DrawDoor>(1).PanelWidth, 30);
    EXPECT_FLOAT_EQ(At<PanelLite>(0).PanelWidth, 20 - 0.25f);  // 7/32 up to 1/4
    // With an inline panel on one side alone the deduct is no longer shared: the left panel gives
    // up the whole 7/16.
    u.RightSlots[0] = Slot("Lev Return", 20, 180);
    Names();
    EXPECT_FLOAT_EQ(At<PanelLite>(0).PanelWidth, 20 - 0.4375f);
}

TEST_F(GlassBuilderTest, ADoorHungBehindANegativePostStillGetsItsNotches) {
    UnitState& u = SharedVariables::Unit();
    u.LeftSlots[0] = Slot("Lev Return", 20, -90);
    u.LeftSlots[1].Kind = "Wall";
    Names();
    const PanelLite& p = At<PanelLite>(0);
    ASSERT_FALSE(p.Hinges().empty());
    // The unit asks for hinge type 3, yet this post yields type 8, which CountCutouts books as two
    // holes a hinge rather than as a hinge cutout.
    EXPECT_EQ(p.Hinges().front().Type, 8);
    EXPECT_EQ(p.prcFabHoles(), 2 * static_cast<int>(p.Hinges().size()));
}

// The left panels are built before the door: the first build already
// hangs the door on the panel by the door's own glass height.
TEST_F(GlassBuilderTest, ADoorHungOnALeftPanelAtTheFirstBuild) {
    UnitState& u = SharedVariables::Unit();
    u.LeftSlots[0] = Slot("Lev Inline", 20, 180);
    u.LeftSlots[1].Kind = "Wall";
    Names();
    const PanelLite& p = At<PanelLite>(0);
    ASSERT_EQ(p.Hinges().size(), 2u);
    EXPECT_EQ(p.Hinges()[0].From, 3);
    EXPECT_FLOAT_EQ(p.Hinges()[0].Distance, 8);  // 80 - (79.625 + 0.375) + 8
    // The door stands 3/8 above the panel's bottom, so its 8 from below becomes 8 + 0.375 on the
    // panel.
    EXPECT_FLOAT_EQ(p.Hinges()[1].Distance, 8.375f);
    EXPECT_EQ(p.Hinges()[0].Type, 3);
}

TEST_F(GlassBuilderTest, TransomWithoutItsClampsBuildsWithout) {
    UnitState& u = SharedVariables::Unit();
    form.Transom = true;
    u.TransomHeight = 12;
    Names();
    const DrawTrans& t = At<DrawTrans>(1);
    EXPECT_TRUE(t.Clamps().empty());
    EXPECT_FLOAT_EQ(t.PanelWidth, 30 - 0.25f);
    // The clips are kept apart from the lites and reach the transom with the next build.
    AddTransomClip(-1, 1, 1, 0, 3);
    AddTransomClip(-1, 1, 2, 0, 3);
    Names();
    ASSERT_EQ(At<DrawTrans>(1).Clamps().size(), 2u);
    EXPECT_FLOAT_EQ(At<DrawTrans>(1).Clamps()[0].Distance, 6);
}

TEST_F(GlassBuilderTest, TwoBuildsGiveTheSameLites) {
    UnitState& u = SharedVariables::Unit();
    u.RightSlots[0] = Slot("Nch Return", 20, 90, 6, 10);
    u.RightSlots[1].Kind = "Wall";
    AddRightAutoClamp(0, 1, 8, 4, 7);  // on a second rise the lite lacks
    Names();
    // Taken as a copy, because the following Names() builds the lites again.
    const LiteFitting first = At<PanelLite>(1).Clamps().front();
    Names();
    const LiteFitting second = At<PanelLite>(1).Clamps().front();
    EXPECT_EQ(first.Location, 6);
    EXPECT_EQ(second.Location, 6);
    // AddClip moved the clamp to the first rise on the lite's own record. The stored one has to
    // keep edge 8, or later builds would start from a changed request.
    EXPECT_EQ(AutoFittings().RightAutoClamps.front().Edge, 8);
}

TEST_F(GlassBuilderTest, PricingRowsAndAGlassWithoutPrice) {
    UnitState& u = SharedVariables::Unit();
    u.RightSlots[0] = Slot("Lev Return", 20, 180);
    u.RightSlots[0].GlassKD = true;
    u.RightSlots[1].Kind = "Wall";
    Names();
    const auto& table = GlassPriceTable();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1][18], "3/8");
    EXPECT_EQ(table[2][0], "0");  // KD panel: a row without a price
    // Row 0 holds the totals, and the KD panel adds nothing, so the total equals the door's price.
    EXPECT_EQ(table[0][1], table[1][0]);
    EXPECT_TRUE(table[0][2].empty());
    EXPECT_TRUE(GlassPieces().Warnings.empty());

    u.TvnHalf = true;  // "-2" keys
    Names();
    EXPECT_EQ(GlassPriceTable()[1][18], "1/2");  // priced through the "CLEAR-2" row
    EXPECT_EQ(GlassPriceTable()[1][4], "0");     // no "EDGE-2" row: no edge price
    // Neither "RAIN" nor "RAIN-2" is in the list: the build still finishes, with a warning and "?"
    // as the total.
    form.GlassName = "Rain";
    Names();
    ASSERT_EQ(GlassPieces().Warnings.size(), 1u);
    EXPECT_NE(GlassPieces().Warnings[0].find("\"Rain\""), std::string::npos);
    EXPECT_EQ(GlassPriceTable()[0][1], "?");
}

TEST_F(GlassBuilderTest, CustomerGlassPricesEveryLiteIntoColumnTwo) {
    UnitState& u = SharedVariables::Unit();
    u.KOVGlassPricing = false;
    // The price comes from the unit's own glass entry, not from the lookup. DoorKD is set to show
    // that, unlike the KD panel above, the door still gets a price here.
    u.DoorGlass = {.Price = 12, .Description = "Low Iron"};
    form.CustomerGlass = true;
    form.DoorKD = true;
    Names();
    const auto& table = GlassPriceTable();
    EXPECT_NE(table[1][0], "0");
    EXPECT_TRUE(table[0][1].empty());
    EXPECT_EQ(table[0][2], table[1][0]);
}

TEST_F(GlassBuilderTest, EachLiteIsDescribedWithItsRowAndDocument) {
    form.Transom = true;
    SharedVariables::Unit().TransomHeight = 12;
    Names();
    const std::string text = Describe();
    // The sizes are priced as 30 x 80: 2400 / 144 = 16.67 square feet at 10 gives 166.7, the 220
    // inches around at 0.5 give 110, together 276.7. The height is 80 less the bottom gap 0.375
    // and the top gap 0.1875, which counts under a transom.
    EXPECT_NE(text.find("1 Door 29.5625 x 79.4375 price row: 276.7 16.67 166.7 220 110"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("2 Trans 29.75 x 12 price row:"), std::string::npos) << text;
    EXPECT_NE(text.find("<GlassItem><LineNumber>~</LineNumber>"), std::string::npos) << text;
}

}  // namespace
}  // namespace heavyglass::mGlass
