/*
 * Pins down the free functions of mod_swingara with exact values: allowances for joints and walls,
 * readings of level and plumb texts, slot kinds, list filling and small conversions. The functions
 * take their input as arguments or from the shared unit state, which the fixture puts back to a
 * new unit before each test. A test that needs panels or walls therefore writes them into the
 * unit's slots first and then asks by slot index.
 */
#include "heavyglass/hinge/mod_swingara.h"

#include <gtest/gtest.h>

#include "heavyglass/common/state/unit_state.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace heavyglass::modSwingara {
namespace {

class ModSwingaraTest : public ::testing::Test {
  protected:
    // The unit is one object shared by the whole program, so without this reset the slots filled
    // by one test would reach the next.
    ModSwingaraTest() { SharedVariables::Unit() = UnitState{}; }
    UnitState& u = SharedVariables::Unit();
};

TEST_F(ModSwingaraTest, JointAndWallAllowances) {
    const std::pair<double, float> joints[] = {{89, 0},         {90, 0.8125f},  {179, 0.125f},
                                               {-123, 0.375f},  {180, 3},       {-90, 0.75f},
                                               {-135, 0.3125f}, {-180, 2.5625f}};
    for (const auto& [angle, length] : joints)
        EXPECT_FLOAT_EQ(JointExtraLength(angle), length) << angle;
    // The cut is half of what the joint lacks to a straight line: (180 - 135) / 2 = 22.5. A
    // straight joint is called a square cut only when its angle is positive.
    EXPECT_EQ(CutAngleText(135), "22.5 deg ");
    EXPECT_EQ(CutAngleText(90), "45 deg ");
    EXPECT_EQ(CutAngleText(-90), "Reverse 45 deg ");
    EXPECT_EQ(CutAngleText(180), "Sq Cut ");
    EXPECT_EQ(CutAngleText(-180), "Reverse 0 deg ");
    EXPECT_FLOAT_EQ(AngleCutOffset(6, 1.5, 0), 1);
    EXPECT_FLOAT_EQ(AngleCutOffset(6, 1.5, 6), 0);
    EXPECT_FLOAT_EQ(AngleCutOffset(2, 1.5, 10), 0);
    EXPECT_FLOAT_EQ(AngleCutOffset(0, 1.5, 10), 0);
    EXPECT_FLOAT_EQ(AngledWallExtra(-45, true), 1.625f);
    EXPECT_FLOAT_EQ(AngledWallExtra(30, false), 1.5f);
    EXPECT_FLOAT_EQ(AngledWallExtra(22, false), 1.375f);
    // The plumb is scaled to the door's share of the height: 0.25 * 72 / 96 = 0.1875. A height of
    // 0 gives 0 instead of a division.
    EXPECT_DOUBLE_EQ(PlumbAtDoorHeight(96, 0.25, 72), 0.1875);
    EXPECT_DOUBLE_EQ(PlumbAtDoorHeight(0, 0.25, 72), 0);
}

TEST_F(ModSwingaraTest, LevelPlumbAndSoffitValues) {
    PanelSlot& s = u.LeftSlots[1];
    s.Level1 = " 1/16 rise";
    s.Soffit = " 1/16 rise";
    s.Plumb1 = "15/16 in";
    s.Plumb2 = " 3/8  out";
    s.Level2 = "Level";
    s.Level3 = "abcdefgh";
    // The same rise is negative for a level and positive for the soffit. For plumb, in is negative
    // and out is positive, so 15/16 in reads as -0.9375.
    EXPECT_FLOAT_EQ(LeftLevel1Value(1), -0.0625f);
    EXPECT_FLOAT_EQ(LeftSoffitValue(1), 0.0625f);
    EXPECT_FLOAT_EQ(LeftPlumb1Value(1), -0.9375f);
    EXPECT_FLOAT_EQ(LeftPlumb2Value(1), 0.375f);
    EXPECT_FLOAT_EQ(LeftLevel2Value(1), 0);
    EXPECT_FLOAT_EQ(RightLevel1Value(1), 0);
    EXPECT_EQ(RestoreLeadingBlank("15/16 drop"), "15/16 drop");
    EXPECT_EQ(RestoreLeadingBlank(" 3/8  drop"), " 3/8  drop");
    // One-digit numerators carry a leading blank in the lists, so a text that lost its blank gets
    // it back.
    EXPECT_EQ(RestoreLeadingBlank("3/8  drop"), " 3/8  drop");
}

TEST_F(ModSwingaraTest, KindsSlotsAndWalls) {
    EXPECT_FALSE(IsLevel(""));
    EXPECT_TRUE(IsLevel("Level"));
    EXPECT_FALSE(IsLevelOrNotchInline("Lev Inline "));
    EXPECT_FALSE(IsLevelOrNotchInline("lev inline"));
    EXPECT_TRUE(IsLevelOrNotchInline("Nch Inline"));
    u.LeftSlots[5].Kind = "Wall";
    EXPECT_TRUE(IsWallLeftOf(4));  // the last post still looks at the slot beyond it
    EXPECT_FALSE(IsWallLeftOf(5));
    u.RightSlots[0].Kind = "Lev Inline";
    u.RightSlots[1].Kind = "Wall  22 deg";
    u.LeftSlots[2].Kind = "Wall -45 deg";
    EXPECT_TRUE(IsAngledWallRightOf(0));
    EXPECT_FALSE(IsAngledWallLeftOf(4));
    // The turn follows from the wall's cut: 180 - 2 * 45 = 90 with the sign kept. The text 22
    // counts as 22.5 and so gives 135.
    EXPECT_FLOAT_EQ(RightWallAngle(), 135);
    EXPECT_FLOAT_EQ(LeftWallAngle(), -90);
    u.RightWallPlumb = " 1/4  in";
    // The wall's plumb applies only where the next slot is a wall: slot 1 is one, slot 2 is empty.
    EXPECT_FLOAT_EQ(RightWallPlumbAfter(0), -0.25f);
    EXPECT_FLOAT_EQ(RightWallPlumbAfter(1), 0);
    u.LeftSlots[1].Post = 120;
    EXPECT_TRUE(HasAdjustablePost());
    EXPECT_TRUE(IsAdjustablePostAngle(-100));
    EXPECT_FALSE(IsAdjustablePostAngle(135));
}

TEST_F(ModSwingaraTest, ListFillers) {
    forms::Form form("frmLists");
    auto& plumb = form.Add<forms::ComboBox>("cmbPlumb");
    FillPlumbList(plumb, true);
    ASSERT_EQ(plumb.ListCount(), 16);
    EXPECT_EQ(plumb.List(0), "Plumb");
    EXPECT_EQ(plumb.List(2), " 1/8  out");
    // Filling appends without clearing: the 16 entries from above plus 15 in, Plumb and 15 out
    // make 47, and the first new entry sits at index 16.
    FillPlumbList(plumb);
    EXPECT_EQ(plumb.ListCount(), 47);
    EXPECT_EQ(plumb.List(16), "15/16 in");
    auto& level = form.Add<forms::ComboBox>("cmbLevel");
    FillLevelList(level);
    ASSERT_EQ(level.ListCount(), 31);
    EXPECT_EQ(level.List(1), " 7/8  drop");
    EXPECT_EQ(level.List(15), "Level");
    EXPECT_EQ(level.Text(), "Level");
    auto& sixteenths = form.Add<forms::ComboBox>("cmbSixteenths");
    FillSixteenthsList(sixteenths, 0, 17);
    EXPECT_EQ(sixteenths.List(0), "0");
    EXPECT_EQ(sixteenths.List(16), "1");
    EXPECT_EQ(sixteenths.List(17), "1 1/16");
}

TEST_F(ModSwingaraTest, NumbersTextsAndCoating) {
    EXPECT_DOUBLE_EQ(ToNumber(" 2.5 "), 2.5);
    // A mixed fraction is no number here and reads as 0.
    EXPECT_DOUBLE_EQ(ToNumber("28 1/2"), 0);
    EXPECT_TRUE(IsEven(2.5));  // rounds to 2
    EXPECT_FALSE(IsEven(3.4));
    EXPECT_EQ(ThicknessText(true), "1/2");
    EXPECT_FLOAT_EQ(HalfThickness(false), 0.1875f);
    EXPECT_EQ(CoatingWashText(), "");
    u.PellorWash = true;
    EXPECT_EQ(CoatingWashText(), "QXT WASH");
    // The text may be a finish name or the index itself; an unknown name gives -1.
    EXPECT_EQ(ColorIndexFromText("Polished Brass"), 1);
    EXPECT_EQ(ColorIndexFromText("Polished Nickel"), -1);
    EXPECT_EQ(ColorIndexFromText("4"), 4);
}

}  // namespace
}  // namespace heavyglass::modSwingara
