// Fixara's automatic wall and sleeve-over clamps: without a door, a first
// panel's inner end meets the other side's wall, and a second wall clamp
// stands by the edge's height.
#include <gtest/gtest.h>

#include <sstream>

#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/vocabulary.h"
#include "heavyglass/common/testing/program_run.h"

namespace heavyglass {
namespace {

class PanelOnlyClampsTest : public ::testing::Test {
  protected:
    PanelOnlyClampsTest() {
        u.LeftSlots[0].Kind = "Lev Inline";
        u.LeftSlots[0].Width = 30;
        u.LeftSlots[0].HeightL = u.LeftSlots[0].HeightR = 80;
        u.LeftSlots[1].Kind = u.RightSlots[0].Kind = "Wall";
        u.AtWall = 3;
        u.HngEdge = 8;
    }
    // The left side's clamps as (edge,distance,from), type t.
    std::string Left() {
        BuildAutoClamps(true, false);
        std::ostringstream s;
        for (const AutoClampEntry& c : AutoFittings().LeftAutoClamps)
            s << "(" << c.Edge << "," << c.Offset << "," << c.MeasuredFrom << ")" << c.ClampType
              << " ";
        return s.str();
    }
    testing::ProgramRun run{kFixara};
    UnitState& u = SharedVariables::Unit();
};

TEST_F(PanelOnlyClampsTest, APanelBetweenTwoWallsTakesClipsAtBothEnds) {
    EXPECT_EQ(Left(), "(1,8,3)8 (1,8,4)8 (2,8,3)8 (2,8,4)8 ");
    // An open end or a panel across the centre line holds no inner clips.
    for (const char* other : {"Open", "Lev Inline"}) {
        u.RightSlots[0].Kind = other;
        EXPECT_EQ(Left(), "(1,8,3)8 (1,8,4)8 ") << other;
    }
}

TEST_F(PanelOnlyClampsTest, PanelClampsTakeASecondOnlyAbove48WithNoBottomChoice) {
    u.AtWall = 4;
    const int type = SharedVariables::WallClampTypeCode(4);
    const std::string one = "(1,8,3)" + std::to_string(type) + " ";
    const std::string two = one + "(1,8,4)" + std::to_string(type) + " ";
    u.RightSlots[0].Kind = "Open";
    struct Case {
        double height;
        int bottom;
        std::string clamps;
    };
    for (const Case& c : {Case{48, 0, one}, {48.0625, 0, two}, {80, 1, one}}) {
        u.LeftSlots[0].HeightL = u.LeftSlots[0].HeightR = c.height;
        u.AtBtm = c.bottom;
        EXPECT_EQ(Left(), c.clamps) << c.height << " bottom " << c.bottom;
    }
    // A buttress step: the second is measured from its seat.
    u.AtBtm = 0;
    u.LeftSlots[0].ButtressHeight = 10;
    EXPECT_EQ(Left(), one + "(1,8,5)" + std::to_string(type) + " ");
}

TEST_F(PanelOnlyClampsTest, ASleeveOverTopClipsBothWallEndsWithoutAWallChoice) {
    u.AtWall = 0;
    u.AtTop = 6;
    u.SleeveOverAtWall = true;
    EXPECT_EQ(Left(), "(1,0.5,3)9 (2,0.5,3)9 ");
    u.manualClamps = true;  // the dealer's clamps: the sleeve clips stay
    EXPECT_EQ(Left(), "(1,0.5,3)9 (2,0.5,3)9 ");
}

}  // namespace
}  // namespace heavyglass
