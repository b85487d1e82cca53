// The parts routines the products share, on the roller bypass's profile and
// the hinged door's: clamps counted by type, edge and post, the transom's
// clamps apart when it opens, and the channel pieces of a side panel.
#include "heavyglass/common/parts/unit_parts.h"

#include <gtest/gtest.h>

#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/testing/program_run.h"

namespace heavyglass::mParts {
namespace {

using SharedVariables::Unit;

class UnitPartsTest : public ::testing::TestWithParam<const Program*> {
  protected:
    testing::ProgramRun run{*GetParam()};
    UnitState& u = Unit();
    AutoFittingLists& lists = AutoFittings();
};

TEST_P(UnitPartsTest, ClampsCountByTypeAndTheEdgeBesideAPost) {
    u.RightSlots[0].Kind = "Lev Inline";
    u.RightSlots[1].Post = -90;  // a 90 return after right panel 0
    u.RightSlots[2].Post = 180;  // an inline after right panel 1
    u.LeftSlots[1].Post = 135;
    u.LeftSlots[2].Post = -150;  // an adjustable post counts with the inlines
    lists.RightAutoClamps = {
        {.Panel = 0, .ClampType = 1},
        {.Panel = 0, .ClampType = 11},
        {.Panel = 0, .ClampType = 8},
        {.Panel = 0, .ClampType = 19},
        {.Panel = 0, .ClampType = 17},
        {.Panel = 0, .ClampType = 18},
        {.Panel = 0, .ClampType = 9},
        {.Panel = 0, .ClampType = 3, .Edge = 2},  // at the 90 post
        {.Panel = 1, .ClampType = 3, .Edge = 2},  // at the inline post
        {.Panel = 0, .ClampType = 3, .Edge = 1},  // the panel's left edge: no post of its own
    };
    lists.LeftAutoClamps = {
        {.Panel = 0, .ClampType = 9},
        {.Panel = 0, .ClampType = 3, .Edge = 1},  // at the 135 post
        {.Panel = 1, .ClampType = 3, .Edge = 1},  // at the adjustable post
        {.Panel = 1, .ClampType = 3, .Edge = 2},
    };
    const ClampCounts n = CountClampsByType(false);
    EXPECT_EQ(n.Wall, 2);
    EXPECT_EQ(n.Clips, 2);
    EXPECT_EQ(n.LargeWall, 2);
    EXPECT_EQ(n.SleeveWallRight, 1);
    EXPECT_EQ(n.SleeveWallLeft, 1);
    EXPECT_EQ(n.Gtg90, 1);
    EXPECT_EQ(n.Gtg135, 1);
    EXPECT_EQ(n.GtgOther, 2);
    EXPECT_EQ(n.OperableWall + n.OperableGtg, 0);
}

TEST_P(UnitPartsTest, AnOperableTransomsClampsAreCountedApart) {
    u.LeftSlots[0].Kind = "Wall";
    u.RightSlots[0].Kind = "Lev Inline";
    u.RightSlots[0].Post = 180;
    lists.TransomClips = {
        {.Panel = -1, .ClampType = 3, .Edge = 1},  // at the left wall
        {.Panel = -1, .ClampType = 3, .Edge = 2},  // at the right inline
        {.Panel = 0, .ClampType = 3, .Edge = 2},   // not the transom's
    };
    ClampCounts fixed = CountClampsByType(false);
    EXPECT_EQ(fixed.Wall, 1);
    EXPECT_EQ(fixed.GtgOther, 1);
    ClampCounts operable = CountClampsByType(true);
    EXPECT_EQ(operable.Wall, 0);
    EXPECT_EQ(operable.GtgOther, 0);
    EXPECT_EQ(operable.OperableWall, 1);
    EXPECT_EQ(operable.OperableGtg, 1);
    // At a 90 post an operable transom's clamp is counted nowhere.
    u.RightSlots[0].Post = 90;
    operable = CountClampsByType(true);
    EXPECT_EQ(operable.Gtg90 + operable.OperableGtg, 0);
    EXPECT_EQ(CountClampsByType(false).Gtg90, 1);
}

TEST_P(UnitPartsTest, ASidePanelsChannelPiecesAreWholeInchesAndAtLeastAFoot) {
    u.AtWall = 1;
    u.AtBtm = 2;
    u.AtTop = 1;
    // Left panel 0 with two buttresses, against the wall in slot 1.
    PanelSlot& p = u.LeftSlots[0];
    p.Kind = "Nch Inline";
    p.Width = 20.125;
    p.HeightR = 70.5;
    p.ButtressWidth = 4.5;
    p.ButtressHeight = 30;
    p.ButtressWidth2 = 3;
    p.ButtressHeight2 = 10.0625;
    u.LeftSlots[1].Kind = "Wall";
    ChannelRuns runs;
    AddPanelChannels(true, 0, runs);
    // Height 71 less both buttresses (30 and 11), plus 2.
    EXPECT_EQ(runs.WallCuts, "32~");
    // Widths 3 + 5 + 21, plus 2.
    EXPECT_EQ(runs.TopCuts, "31~");
    // From the wall in: buttress 2 (width, height), buttress 1, the panel;
    // 3 + 2 and 5 + 2 are cut a foot long.
    EXPECT_EQ(runs.BottomCuts, "12~13~12~32~23~");
    EXPECT_DOUBLE_EQ(runs.Bottom, 92);
    // A right panel lists its bottom from the door out.
    u.RightSlots[0] = p;
    u.RightSlots[0].HeightL = 70.5;
    ChannelRuns right;
    AddPanelChannels(false, 0, right);
    EXPECT_EQ(right.BottomCuts, "23~32~12~13~12~");
    EXPECT_EQ(right.WallCuts, "");  // right slot 1 is no wall
}

TEST_P(UnitPartsTest, ChannelStockAndTheHalfInchExtraHigh) {
    EXPECT_DOUBLE_EQ(ChannelStockLength(1, false), 144);
    EXPECT_DOUBLE_EQ(ChannelStockLength(2, true), 98);
    EXPECT_DOUBLE_EQ(ChannelStockLength(4, false), 0);
    // No X-Hi channel in 1/2 glass: the row carries the inches and no part.
    EXPECT_EQ(ChannelPartNumber(7, true), "");
    u.AtBtm = 7;
    ChannelRuns runs;
    runs.Bottom = 50;
    runs.BottomCuts = "50~";
    EXPECT_EQ(ListChannels(runs, true), 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, UnitPartsTest, ::testing::Values(&kGlidara, &kSwingara),
                         [](const auto& info) { return std::string(info.param->Word); });

}  // namespace
}  // namespace heavyglass::mParts
