// Glidara's clamp builder: the edge distance, the door line's clamps on
// either handle side, the slots' bottom, glass-to-glass and wall clamps,
// the joint types and the manual clamps and towel bars of each side.
#include "heavyglass/roller/roller_clamps.h"

#include <gtest/gtest.h>

#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/vocabulary.h"
#include "heavyglass/common/testing/program_run.h"

namespace heavyglass::roller {
namespace {

using SharedVariables::Unit;

// A clamp as panel, type, edge, distance, measured-from.
using Clamp = std::tuple<int, int, int, float, int>;

std::vector<Clamp> Of(const std::vector<AutoClampEntry>& list) {
    std::vector<Clamp> clamps;
    for (const AutoClampEntry& c : list)
        clamps.emplace_back(c.Panel, c.ClampType, c.Edge, c.Offset, c.MeasuredFrom);
    return clamps;
}

class RollerClampsTest : public ::testing::Test {
  protected:
    RollerClampsTest() {
        u.LeftSlots[0].Kind = u.RightSlots[0].Kind = "Wall";
        u.HngEdge = 8;
        v.FixedWidth = 20;
    }
    // A slot panel of the kind with the wall beyond it.
    void Panel(bool left, const char* kind, double width, int post = 90) {
        PanelSlot& s = (left ? u.LeftSlots : u.RightSlots)[0];
        s.Kind = kind;
        s.Width = width;
        (left ? u.LeftSlots : u.RightSlots)[1].Kind = "Wall";
        (left ? u.LeftSlots : u.RightSlots)[1].Post = static_cast<int16_t>(post);
    }
    std::vector<Clamp> Left() {
        BuildAutoFittings(v);
        return Of(AutoFittings().LeftAutoClamps);
    }
    std::vector<Clamp> Right() {
        BuildAutoFittings(v);
        return Of(AutoFittings().RightAutoClamps);
    }

    testing::ProgramRun run{kGlidara};
    UnitState& u = Unit();
    modDereVevo::DoorLineValues v;
};

TEST_F(RollerClampsTest, TheEdgeDistanceIsSixFrom35) {
    for (auto [length, distance] : {std::pair{34.9, 4.0}, {35.0, 6.0}, {24.0, 4.0}, {23.9, 3.0}})
        EXPECT_EQ(ClampEdgeDistance(length), distance) << length;
    testing::ProgramRun swingara{kSwingara};
    EXPECT_EQ(ClampEdgeDistance(30), 6);
}

TEST_F(RollerClampsTest, TheDoorLinesBottomClipsStandInByEachPanelsOwnWidth) {
    u.AtBtm = 3;  // Panel Clips
    // Handle Left: the fixed panel on the right, clipped 3 in from both ends.
    v.HandleLeft = true;
    EXPECT_EQ(Right(), (std::vector<Clamp>{{-1, 8, 4, 3, 1}, {-1, 8, 4, 3, 2}}));
    EXPECT_TRUE(Left().empty());
    // Handle Right mirrors it; the outer clip stands past the notch's seats.
    v.HandleLeft = false;
    v.FixedWidth = 31;
    v.Fixed.Seat = 2, v.Fixed.Seat2 = 1.5;
    EXPECT_EQ(Left(), (std::vector<Clamp>{{-1, 8, 4, 4, 2}, {-1, 8, 4, 7.5, 1}}));
    v.HandleLeft = true;
    EXPECT_EQ(Right(), (std::vector<Clamp>{{-1, 8, 4, 4, 1}, {-1, 8, 4, 7.5, 2}}));
}

TEST_F(RollerClampsTest, ANarrowExtraPanelTakesItsClampInItsMiddle) {
    u.AtBtm = 4;  // Panel Clamp
    u.AtTop = 4;
    v.ExtraPanel = 5;
    // Handle Right: the extra panel on the right, measured from its door edge.
    EXPECT_EQ(Right(), (std::vector<Clamp>{{-1, 1, 4, 2.5, 1}, {-1, 1, 3, 2.5, 1}}));
    v.ExtraPanel = 30;
    EXPECT_EQ(Right(), (std::vector<Clamp>{{-1, 1, 4, 4, 1}, {-1, 1, 3, 4, 1}}));
    // The fixed panel on the left with its top clamp.
    EXPECT_EQ(Left(), (std::vector<Clamp>{{-1, 1, 4, 3, 2}, {-1, 1, 3, 3, 2}}));
}

TEST_F(RollerClampsTest, TheDoorLinePanelsJointIsAWallClampOrAGlassClamp) {
    u.AtBtm = 4;
    u.AtWall = 4;
    const int wall = SharedVariables::WallClampTypeCode(4);
    // Fixed on the left at the wall: up from its bottom, or from its highest seat.
    struct Case {
        double rise, rise2;
        int from;
    } cases[] = {{0, 0, 4}, {3, 0, 5}, {3, 2, 7}};
    for (const Case& c : cases) {
        v.Fixed.Rise = c.rise, v.Fixed.Rise2 = c.rise2;
        EXPECT_EQ(Left(), (std::vector<Clamp>{{-1, 1, 4, 3, 2}, {-1, wall, 1, 8, c.from}}))
            << c.rise << " " << c.rise2;
    }
    // At a return: a glass clamp when the menu asks for them and the panel has no rise.
    v.Fixed = {};
    Panel(true, "Lev Return", 20);
    u.LeftSlots[0].Post = 90;
    v.IncludeGtg = true;
    const std::vector<Clamp> left = Left();
    ASSERT_GE(left.size(), 2u);
    EXPECT_EQ(left[1], (Clamp{-1, 13, 1, 8, 4}));
}

TEST_F(RollerClampsTest, ALevelReturnsBottomGlassAndWallClamps) {
    // Left "Lev Return" 20 wide: one clamp 3 in from its door edge, a second
    // with clips; at a 90 post beyond the door line a type 14 glass clamp.
    Panel(true, "Lev Return", 20);
    u.AtBtm = 4;
    EXPECT_EQ(Left(), (std::vector<Clamp>{{-1, 1, 4, 3, 2}, {0, 1, 4, 3, 2}}));
    u.AtBtm = 3;
    u.LeftSlots[0].Post = 90;
    v.IncludeGtg = true;
    EXPECT_EQ(Left(), (std::vector<Clamp>{{-1, 8, 4, 3, 2},
                                          {-1, 8, 4, 3, 1},
                                          {-1, 13, 1, 8, 4},
                                          {0, 8, 4, 3, 2},
                                          {0, 8, 4, 3, 1},
                                          {0, 14, 2, 8, 4}}));
    // Right "Lev Return" with clips at the bottom and a clamped wall beyond:
    // two bottom clips and two wall clamps.
    v.IncludeGtg = false;
    Panel(false, "Lev Return", 20);
    u.AtWall = 4;
    const int wall = SharedVariables::ClampTypeCode(4);
    EXPECT_EQ(Right(),
              (std::vector<Clamp>{
                  {0, 8, 4, 3, 1}, {0, 8, 4, 3, 2}, {0, wall, 2, 8, 3}, {0, wall, 2, 8, 4}}));
}

TEST_F(RollerClampsTest, NotchedPanelsClampTheirBottomByWidth) {
    u.AtBtm = 3;
    Panel(false, "Nch Return", 4);
    EXPECT_TRUE(Right().empty());
    Panel(false, "Nch Return", 20);
    EXPECT_EQ(Right(), (std::vector<Clamp>{{0, 8, 4, 3, 1}, {0, 8, 4, 3, 6}}));
    u.RightSlots[0].ButtressWidth = 6;
    EXPECT_EQ(Right(), (std::vector<Clamp>{{0, 8, 4, 3, 1}, {0, 8, 5, 3, 2}}));
}

TEST_F(RollerClampsTest, JointTypes) {
    Panel(true, "Lev Return", 20, 90);
    u.LeftSlots[2].Kind = "Wall";
    u.LeftSlots[1].Kind = "Lev Return";
    EXPECT_EQ(JointNearClampType(true, 0), 13);
    EXPECT_EQ(JointFarClampType(true, 1), 14);
    EXPECT_EQ(JointFarClampType(true, -1), 14);
    u.LeftSlots[1].MiterGlass = true;
    EXPECT_EQ(JointNearClampType(true, 0), 12);
    EXPECT_EQ(JointFarClampType(true, 1), 12);
    u.LeftSlots[1].Post = 135;
    EXPECT_EQ(JointNearClampType(true, 0), 0);
    u.AtWall = 4;
    EXPECT_EQ(JointNearClampType(true, 1), SharedVariables::ClampTypeCode(4));
    EXPECT_EQ(DoorLineClampType(true), 11);
    u.LeftSlots[0].Post = 90;
    EXPECT_EQ(DoorLineClampType(true), 13);
}

TEST_F(RollerClampsTest, ManualClampsAndBarsGoToTheSideTheirPanelStandsOn) {
    u.manualClamps = true;
    u.ManualClamps = {{.PanelLoc = "Fixed(0)",
                       .ClampType = "GTW",
                       .ClampLocation = "Left(1)",
                       .ClampOffset = "8",
                       .OffsetFrom = "Top(3)"}};
    // A wall clamp while the wall has no clamps is a panel clip.
    EXPECT_EQ(Left(), (std::vector<Clamp>{{-1, 8, 1, 8, 3}}));
    u.OffsetClamps = true;
    EXPECT_EQ(Left(), (std::vector<Clamp>{{-1, 19, 1, 8, 3}}));
    u.OffsetClamps = false;
    v.HandleLeft = true;  // the fixed panel now stands right
    EXPECT_TRUE(Left().empty());
    EXPECT_EQ(Right().size(), 1u);
    u.ManualTbars = {{.PanelLoc = "Extra(0)", .Span = 18}};
    v.HandleLeft = false;
    BuildAutoFittings(v);
    ASSERT_EQ(AutoFittings().RightTowelBars.size(), 1u);
    EXPECT_EQ(AutoFittings().RightTowelBars[0].Panel, -1);
    EXPECT_TRUE(AutoFittings().LeftTowelBars.empty());
}

TEST_F(RollerClampsTest, AManualGlassPairTakesItsFarTypeFromTheClampedJoint) {
    // Left panel 1 clamped on its door edge at the 90 post of slot 1: panel
    // 0 on its outer edge, panel 1 on its door edge, typed by that joint.
    Panel(true, "Lev Return", 20);
    u.LeftSlots[1].Kind = "Lev Return";
    u.LeftSlots[1].Width = 20;
    u.LeftSlots[1].MiterGlass = true;
    u.LeftSlots[0].Post = 90;
    u.LeftSlots[2].Kind = "Wall";
    u.manualClamps = true;
    u.ManualClamps = {{.PanelLoc = "Left panel(1)",
                       .ClampType = "GTG",
                       .ClampLocation = "Right(2)",
                       .ClampOffset = "10",
                       .OffsetFrom = "Bottom(4)"}};
    EXPECT_EQ(Left(), (std::vector<Clamp>{{0, 12, 1, 10, 4}, {1, 12, 2, 10, 4}}));
    u.LeftSlots[1].MiterGlass = false;
    EXPECT_EQ(Left(), (std::vector<Clamp>{{0, 13, 1, 10, 4}, {1, 14, 2, 10, 4}}));
    // A 180 joint takes no pair.
    u.LeftSlots[1].Post = 180;
    EXPECT_TRUE(Left().empty());
}

}  // namespace
}  // namespace heavyglass::roller
