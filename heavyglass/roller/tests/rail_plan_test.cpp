// The running rail's plan: its length, the stock rail, the holes from each
// end and the cut lines.
#include "heavyglass/roller/rail_plan.h"

#include <gtest/gtest.h>

#include "heavyglass/common/testing/program_run.h"

namespace heavyglass::roller {
namespace {

class RailPlanTest : public ::testing::Test {
  protected:
    // A 60 opening with a 31 door lapping 2 over a 31 fixed panel, both
    // ends at plumb walls.
    RailInputs Unit(double total = 60, double fixed = 31) {
        RailInputs in;
        in.Total = total;
        in.Fixed.Width = fixed;
        return in;
    }
    testing::ProgramRun run{kGlidara};
};

TEST_F(RailPlanTest, AShortRailIsCutFromTheSixtyWithItsHoles) {
    const RailPlan p = PlanRunningRail(Unit());
    EXPECT_DOUBLE_EQ(p.Length, 58.25);
    EXPECT_EQ(p.Class, 60);
    EXPECT_EQ(p.cutInst1, "Use header: 60\" Cut 1 1/8 from fixed end. Cut 5/8 from strike end.");
    EXPECT_EQ(p.cutInst2, "Hole placement: 10 7/8 & 28 7/8 from fixed end.");
    EXPECT_EQ(p.cutInst3, "Final length: 58 1/4\" with 2 holes");
    EXPECT_TRUE(p.FixedBC2);
    EXPECT_FALSE(p.ExtraBC1 || p.ExtraBC2);
    EXPECT_EQ(p.Errors, "");
}

TEST_F(RailPlanTest, TheStockRailByTheHolesAndTheLength) {
    struct Case {
        double total, fixed, span;
        int rail;
    };
    const Case cases[] = {
        {60, 31, 18, 60},   {70, 36, 18, 72},       // the centre hole 33 from the fixed end
        {76, 40, 18, 80},                           // 37 7/8 from it is beyond the 72
        {60, 31, 16, 80},                           // only the standard span is cut short
        {110, 40, 18, 120}, {121.75, 40, 18, 120},  // 120 long exactly
    };
    for (const Case& c : cases) {
        RailInputs in = Unit(c.total, c.fixed);
        in.PnlSpan = c.span;
        const RailPlan p = PlanRunningRail(in);
        EXPECT_EQ(p.Class, c.rail) << c.total << " " << c.fixed;
        if (c.rail > 72) {
            EXPECT_EQ(p.cutInst1, "Use header: " + std::to_string(c.rail) + "\"");
        }
    }
}

TEST_F(RailPlanTest, ARailLongerThanAnyStockOneIsAnErrorWhateverCameBefore) {
    EXPECT_EQ(PlanRunningRail(Unit()).Class, 60);
    const RailPlan p = PlanRunningRail(Unit(130, 40));
    EXPECT_EQ(p.Class, 0);
    EXPECT_EQ(p.cutInst1, "");
    EXPECT_EQ(p.Errors,
              "! Running Rail length not available for this application.\r\n"
              "Max header length is 120 : 128.25\r\n");
    EXPECT_EQ(PlanRunningRail(Unit(130, 40)).Class, 0);
}

TEST_F(RailPlanTest, ReturnsWallsSeatsAndTheExtraPanelMoveTheHoles) {
    RailInputs in = Unit();
    in.Left.Return = true;  // the fixed end with the handle right
    in.Right.WallPlumb = 0.25;
    in.Fixed.Seat = 3;
    in.Extra.Width = 20;
    const RailPlan p = PlanRunningRail(in);
    EXPECT_DOUBLE_EQ(p.Length, 60 + 3 + 0.25 - 1.75 - 0.1875);
    EXPECT_DOUBLE_EQ(p.FixedHole, -0.1875 + 34 - 0.875 - 1.25);
    EXPECT_DOUBLE_EQ(p.StrikeHole, 20 - 0.875 - 1.25 + 0.25);
    EXPECT_DOUBLE_EQ(p.StrikeHole2, 0);  // 19 7/8 is not beyond 25 1/4
    EXPECT_TRUE(p.ExtraBC1);
    EXPECT_FALSE(p.ExtraBC2);
    EXPECT_EQ(p.cutInst2,
              "Hole placement: 13 11/16 & 31 11/16 from fixed end. 18 1/8 from strike end.");
    // With the handle left the fixed end is the right one.
    in.HandleLeft = true;
    EXPECT_DOUBLE_EQ(PlanRunningRail(in).FixedHole, 0.25 + 34 - 0.875 - 1.25);
    in.Extra.Width = 30;
    const RailPlan two = PlanRunningRail(in);
    EXPECT_TRUE(two.ExtraBC2);
    EXPECT_EQ(two.cutInst3, "Final length: " + two.LengthText + " with 4 holes");
}

}  // namespace
}  // namespace heavyglass::roller
