// Axlara's scene as numbers: its pivot blocks and wall block where hinges
// would stand.
#include <gtest/gtest.h>

#include "heavyglass/common/testing/scene_fixture.h"
#include "heavyglass/pivothinge/scene_rules.h"

namespace heavyglass::scene {
namespace {

using namespace heavyglass::testing;

TEST(AxlaraScene, PivotBlocksAndTheWallBlockStandByTheProgramsConstants) {
    ExpectPivotFaces(kAxlaraScene,
                     {{"the bottom pivot, hinge left, 2 in from the edge",
                       1,
                       4,
                       false,
                       {{-663.75f, -506.25f, -1623, -1533}}},
                      {"the top pivot, hinge right", 2, 3, false, {{506.25f, 663.75f, 1533, 1623}}},
                      {"the wall block 30 below the top, before the pivots",
                       2,
                       3,
                       true,
                       {{517.5f, 675, 1590, 1680}, {506.25f, 663.75f, 1533, 1623}}}});
}

TEST_F(SceneTest, FrenchLeavesCarryTheirPivotsAtTheirOuterEdgesAndTheTransomItsOwn) {
    m.Rules = kAxlaraScene;
    // Half of the 3 1/2 inch block length, so the block ends flush with the leaf's edge.
    m.Unit.HngEdge = 1.75;  // the blocks' near end on the edge
    PlanElement one = Element("Door1", 30, 72, 3), two = Element("Door2", 30, 72, 4);
    AddHinge(one, 1, 4, 0);
    AddHinge(two, 2, 4, 0);
    AddDoorFitting(two, 2);
    Add(one);
    Add(two);
    // Every record gives two fittings: 0 and 1 belong to the first leaf, 2 and 3 to the wall
    // block, 4 and 5 to the second leaf's pivots.
    ASSERT_EQ(m.Fittings.size(), 6u);
    EXPECT_FLOAT_EQ(Bounds(m.Fittings[0]).minX, -1350);
    EXPECT_FLOAT_EQ(Bounds(m.Fittings[2]).maxX, 1350);  // the wall block first
    EXPECT_FLOAT_EQ(Bounds(m.Fittings[4]).maxX, 1350);
    PlanElement t = Element("", 60, 72, 0);
    t.TransomHeight = 12;
    AddHinge(t, 1, 4, 0);
    AddTransomToScene(m, t);
    ASSERT_EQ(m.Fittings.size(), 8u);
    const Extent seat = Bounds(m.Fittings[6]);
    EXPECT_FLOAT_EQ(seat.minX, -1350);
    // Half of the 72 inch height is 36 x 45 = 1620; the seat starts 3 units below that.
    EXPECT_FLOAT_EQ(seat.minY, 1620 - 3);
    // Without pivot rules the same records are hinges.
    m = PlanModel{};
    PlanElement door = Element("Door", 30, 72, 3);
    AddHinge(door, 1, 4, 10);
    Add(door);
    ASSERT_EQ(m.Fittings.size(), 2u);
    EXPECT_FLOAT_EQ(Bounds(m.Fittings[0]).maxX - Bounds(m.Fittings[0]).minX, 95.625f);
}

}  // namespace
}  // namespace heavyglass::scene
