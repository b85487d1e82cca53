// The automatic clamps of a side from the edge choices and joints, the
// manual clamps and towel bars turned into the lists, and the tests and
// deletions of manual clamps.
#include "heavyglass/common/parts/clamp_placement.h"

#include <gtest/gtest.h>

#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;

// The expected clamp, written in the field order panel, type, edge, offset, measured from. Offsets
// are compared exactly, which works because the expected values, such as 6.25 and 1.5625, have
// exact binary forms.
struct Entry {
    int panel, type, edge;
    float offset;
    int from;
    bool operator==(const AutoClampEntry& e) const {
        return panel == e.Panel && type == e.ClampType && edge == e.Edge && offset == e.Offset &&
               from == e.MeasuredFrom;
    }
};
void PrintTo(const Entry& e, std::ostream* os) {
    *os << "(" << e.panel << "," << e.type << "," << e.edge << "," << e.offset << "," << e.from
        << ")";
}

class ClampPlacementTest : public ::testing::Test {
  protected:
    // The unit and the fitting lists are global, so each test starts by replacing both. Tests that
    // loop over cases call this again per case, or slots and clamps of the previous case would
    // leak into the next.
    void SetUp() override {
        Unit() = UnitState{};
        AutoFittings() = AutoFittingLists{};
    }
    // Sets only kind and width and returns the slot, so a test can chain one more field such as
    // Post or ButtressWidth; the slot's other fields keep what they had.
    PanelSlot& Left(int i, const std::string& kind, double width = 0) {
        PanelSlot& s = Unit().LeftSlots[i];
        s.Kind = kind;
        s.Width = width;
        return s;
    }
    PanelSlot& Right(int i, const std::string& kind, double width = 0) {
        PanelSlot& s = Unit().RightSlots[i];
        s.Kind = kind;
        s.Width = width;
        return s;
    }
    static std::vector<AutoClampEntry>& LeftList() { return AutoFittings().LeftAutoClamps; }
    static std::vector<AutoClampEntry>& RightList() { return AutoFittings().RightAutoClamps; }
    // Panel and edge are texts whose number in parentheses is the part that ends up in the lists:
    // "Top(3)" becomes edge 3, and "Left panel(0)" becomes panel 0.
    void Manual(std::string panel, std::string type, std::string edge, std::string offset,
                std::string from = "Top(3)") {
        Unit().ManualClamps.push_back({panel, type, edge, offset, from});
    }
};

TEST_F(ClampPlacementTest, EdgeDistanceFollowsTheLength) {
    // The lengths sit on both sides of the two steps: 24 already takes 4, and 30 already takes 6.
    for (auto [length, e] : {std::pair{23.9, 3.0}, {24.0, 4.0}, {29.9, 4.0}, {30.0, 6.0}})
        EXPECT_EQ(ClampEdgeDistance(length), e) << length;
}

TEST_F(ClampPlacementTest, BottomClampsOfALevelPanelFollowItsWidth) {
    struct Case {
        double width;
        int bottom;
        std::vector<Entry> clamps;
    };
    // Width 36 has an edge distance of 6, giving one clamp 6 from either side. Width 12 gets a
    // single clamp at its middle, 6, and width 3 gets none.
    const Case cases[] = {
        {36, 4, {{0, 1, 4, 6, 2}, {0, 1, 4, 6, 1}}},
        {12, 4, {{0, 1, 4, 6, 1}}},
        {3, 4, {}},
        {36, 1, {}},  // a channel takes no clamps
    };
    for (const Case& c : cases) {
        SetUp();
        Left(0, "Lev Inline", c.width);
        Left(1, "Wall");
        Unit().AtBtm = c.bottom;
        BuildAutoClamps(true, false);
        EXPECT_EQ(c.clamps.size(), LeftList().size()) << c.width;
        // The size check above does not stop the test, so the loop is bounded by both lists and a
        // short result cannot be read past its end.
        for (size_t k = 0; k < c.clamps.size() && k < LeftList().size(); ++k)
            EXPECT_EQ(c.clamps[k], LeftList()[k]) << c.width << " #" << k;
    }
}

TEST_F(ClampPlacementTest, ANotchedPanelGetsARiseOrASeatClamp) {
    // Both seats share the first clamp, 3 in from edge 2, as the width of 20 is below 24. The seat
    // decides the second: at 4 it stays on edge 4, measured from 6, and at 6 it moves to edge 5.
    for (auto [seat, second] :
         {std::pair{4.0, Entry{0, 8, 4, 3, 6}}, {6.0, Entry{0, 8, 5, 3, 1}}}) {
        SetUp();
        Left(0, "Nch Return", 20).ButtressWidth = seat;
        Left(1, "Wall");
        Unit().AtBtm = 3;
        BuildAutoClamps(true, false);
        ASSERT_EQ(LeftList().size(), 2u) << seat;
        EXPECT_EQ((Entry{0, 8, 4, 3, 2}), LeftList()[0]);
        EXPECT_EQ(second, LeftList()[1]);
    }
}

// Each limit holds at its exact length and gives way a sixteenth past it.
TEST_F(ClampPlacementTest, TheClampLimitsFallOnTheirExactLengths) {
    struct Case {
        const char* kind;
        double width, seat;
        int top, bottom;
        std::vector<Entry> clamps;
    };
    // A single clamp sits at the middle up to a length of 12.5; at 12.5625 there are two, 3 from
    // each end. On the "But" kinds the seat counts towards that length: 8.5 + 4 = 12.5, with the
    // middle at 6.25. For the top at 3.0625 the middle, 1.53125, is rounded up to the sixteenth
    // 1.5625.
    const Case cases[] = {
        {"Lev Inline", 12.5, 0, 0, 4, {{0, 1, 4, 6.25f, 1}}},
        {"Lev Inline", 12.5625, 0, 0, 4, {{0, 1, 4, 3, 2}, {0, 1, 4, 3, 1}}},
        {"But Inline", 8.5, 4, 0, 3, {{0, 8, 4, 6.25f, 1}}},
        {"But Return", 8.5625, 4, 0, 3, {{0, 8, 4, 3, 2}, {0, 8, 4, 3, 1}}},
        {"Lev Inline", 3, 0, 4, 0, {}},
        {"Lev Inline", 3.0625, 0, 4, 0, {{0, 1, 3, 1.5625f, 1}}},
        // Width 11 stands its edge distance (3) plus 8: the rise takes a clamp.
        {"Dbl Nch Inline", 11, 2, 0, 4, {{0, 1, 4, 3, 2}, {0, 1, 4, 3, 6}}},
        {"Dbl Nch Inline", 10.9375, 2, 0, 4, {{0, 1, 4, 3, 2}}},
    };
    for (const Case& c : cases) {
        SetUp();
        PanelSlot& s = Left(0, c.kind, c.width);
        s.ButtressWidth = s.ButtressWidth2 = c.seat;
        Left(1, "Wall");
        Unit().AtTop = c.top;
        Unit().AtBtm = c.bottom;
        BuildAutoClamps(true, false);
        const std::string trace = std::string(c.kind) + " " + std::to_string(c.width);
        EXPECT_EQ(c.clamps.size(), LeftList().size()) << trace;
        for (size_t k = 0; k < c.clamps.size() && k < LeftList().size(); ++k)
            EXPECT_EQ(c.clamps[k], LeftList()[k]) << trace << " #" << k;
    }
}

TEST_F(ClampPlacementTest, ManualClampsAloneWhenPlacedByHand) {
    Left(0, "Lev Inline", 36);
    Left(1, "Wall");
    UnitState& u = Unit();
    u.AtBtm = u.AtTop = u.AtWall = 4;
    u.manualClamps = true;
    BuildAutoClamps(true, true);
    EXPECT_TRUE(LeftList().empty());
    // Sleeve-over clips stay whatever the switch.
    u.AtTop = 6;
    // AtBtm is still 4 from above, so a list of exactly one entry also shows that the bottom's
    // automatic clamps remain switched off.
    u.AtWall = 0;
    u.SleeveOverAtWall = true;
    BuildAutoClamps(true, true);
    ASSERT_EQ(LeftList().size(), 1u);
    EXPECT_EQ((Entry{0, 9, 1, 0.5f, 3}), LeftList()[0]);
}

TEST_F(ClampPlacementTest, WallClipsOnTheLastPanelBeforeAPlainWall) {
    Right(0, "Lev Return", 20);
    Right(1, "Wall");
    // HngEdge sets the offset of both clips, one measured from edge 3 and one from edge 4. They
    // sit on edge 2, the wall side of a right-hand panel, where the left side uses edge 1.
    Unit().AtWall = 3;
    Unit().HngEdge = 8;
    BuildAutoClamps(false, false);
    ASSERT_EQ(RightList().size(), 2u);
    EXPECT_EQ((Entry{0, 8, 2, 8, 3}), RightList()[0]);
    EXPECT_EQ((Entry{0, 8, 2, 8, 4}), RightList()[1]);
    Right(1, "Wall  45 deg");
    // The list holds two clips from the first build, so an empty result also shows that a rebuild
    // drops the earlier entries.
    BuildAutoClamps(false, false);
    EXPECT_TRUE(RightList().empty());
}

TEST_F(ClampPlacementTest, JointClampTypesByAngleAndMiter) {
    struct Case {
        int post;
        bool mitered;
        int style, near, far;
    };
    // Angle, miter and style of joint 0 are read from slot 1, the panel beyond the joint. The sign
    // of the angle matters, a miter's style can make the two sides differ (styles 1 and 2 at 135
    // mirror each other), and 0 means that no clamp type fits.
    const Case cases[] = {
        {90, false, 0, 14, 13}, {-135, false, 0, 16, 16}, {180, true, 1, 20, 20},
        {45, false, 0, 0, 0},   {135, true, 0, 15, 15},   {90, true, 0, 12, 12},
        {135, true, 1, 16, 12}, {90, true, 1, 16, 0},     {135, true, 2, 12, 16},
        {135, true, 5, 0, 0},
    };
    for (const Case& c : cases) {
        PanelSlot& s = Right(1, "Lev Return", 10);
        s.Post = static_cast<int16_t>(c.post);
        s.MiterGlass = c.mitered;
        s.MiterStyle = c.style;
        EXPECT_EQ(JointNearClampType(false, 0), c.near) << c.post << " " << c.style;
        EXPECT_EQ(JointFarClampType(false, 0), c.far) << c.post << " " << c.style;
    }
}

TEST_F(ClampPlacementTest, AManualGlassToGlassClampBecomesAPairAtItsJoint) {
    Left(0, "Lev Inline", 20);
    Left(1, "Lev Return", 20).Post = 90;
    Left(2, "Wall");
    Manual("Left panel(0)", "GTG 90", "Left(1)", "10");
    CollectManualClamps(true);
    ASSERT_EQ(LeftList().size(), 2u);
    // One manual clamp yields two entries at the same height: type 14 on edge 1 of panel 0 and
    // type 13 on edge 2 of panel 1, the near and far types of a plain 90 joint. At 45 both types
    // are 0, so nothing is placed.
    EXPECT_EQ((Entry{0, 14, 1, 10, 3}), LeftList()[0]);
    EXPECT_EQ((Entry{1, 13, 2, 10, 3}), LeftList()[1]);
    LeftList().clear();
    Unit().LeftSlots[1].Post = 45;
    CollectManualClamps(true);
    EXPECT_TRUE(LeftList().empty());
}

TEST_F(ClampPlacementTest, AGlassToGlassClampFacingTheDoorIsLeftOutWithAWarning) {
    Left(0, "Lev Inline", 20).Post = 180;
    Left(1, "Wall");
    // On the left side a panel's edge 2 faces the door, so panel 0 has no neighbouring slot there
    // to take the second half of the pair.
    Manual("Left panel(0)", "GTG 180", "Right(2)", "10");
    CollectManualClamps(true);
    EXPECT_TRUE(LeftList().empty());
    ASSERT_EQ(AutoFittings().Warnings.size(), 1u);
    EXPECT_NE(AutoFittings().Warnings[0].find("Left panel(0)"), std::string::npos);
}

TEST_F(ClampPlacementTest, AGlassToWallClampTakesTheTypeOfItsEdgesChoice) {
    Right(0, "Lev Inline", 20);
    UnitState& u = Unit();
    u.AtTop = 3;
    u.OffsetClamps = true;
    // AtTop 3 with OffsetClamps gives type 19. The two entries after it lack an edge or panel
    // number and must be dropped, not read as number 0.
    Manual("Right panel(0)", "GTW Clamp", "Top(3)", "6", "Left(1)");
    Manual("Right panel(0)", "GTW Clamp", "Top(", "6");   // names no edge
    Manual("Right panel()", "GTW Clamp", "Top(3)", "6");  // names no panel
    CollectManualClamps(false);
    ASSERT_EQ(RightList().size(), 1u);
    EXPECT_EQ((Entry{0, 19, 3, 6, 1}), RightList()[0]);
}

TEST_F(ClampPlacementTest, ManualClampTestsAndDeletions) {
    Left(0, "Lev Inline", 20);
    Left(1, "Wall");
    Manual("Left panel(0)", "GTW", "Upper Rise(8)", "3");
    Manual("Left panel(0)", "GTW", "Top(3)", "3");
    Manual("Left panel(0)", "GTW", "Left(1)", "4");
    Manual("Left panel(0)", "GTW", "Top(3)", "5");
    // No clamp here is on Bottom(4): the one on Upper Rise(8) is what counts as a bottom clamp.
    // The wall test needs both edge 1 and a wall in the next slot, which is why changing slot 1
    // further down turns it off.
    EXPECT_TRUE(HasBottomManualClamps());
    EXPECT_TRUE(HasWallManualClamps());
    DeleteTopManualClamps();
    ASSERT_EQ(Unit().ManualClamps.size(), 2u);
    EXPECT_EQ(Unit().ManualClamps[0].ClampLocation, "Upper Rise(8)");
    Unit().LeftSlots[1].Kind = "Lev Return";  // the left edge no longer meets the wall
    EXPECT_FALSE(HasWallManualClamps());
    EXPECT_FALSE(HasTopManualClamps());
}

TEST_F(ClampPlacementTest, WallClampsOnTheDoorLinePanelsGoOnEitherEdge) {
    Manual("Fixed(0)", "GTW", "Right(2)", "6");
    Manual("Extra(0)", "GTW-Offset", "Left(1)", "6");
    Manual("Fixed(0)", "GTW", "Bottom(4)", "6");
    Manual("Extra(0)", "GTG", "Right(2)", "6");
    // The door-line panels need no slots set up for this: edge 1 or 2 is enough for a GTW type,
    // offset or not. A GTG clamp on the same edge is not a wall clamp and survives the deletion.
    EXPECT_TRUE(HasWallManualClamps());
    DeleteWallManualClamps();
    ASSERT_EQ(Unit().ManualClamps.size(), 2u);  // the clamp at Right(2) went too
    EXPECT_EQ(Unit().ManualClamps[0].ClampLocation, "Bottom(4)");
    EXPECT_EQ(Unit().ManualClamps[1].ClampType, "GTG");
    EXPECT_FALSE(HasWallManualClamps());
}

TEST_F(ClampPlacementTest, ClearingASlotMarksTheFittingsOfItsPanelsDeleted) {
    Manual("Left panel(0)", "GTW", "Left(1)", "4");
    Manual("Left panel(0)", "GTW", "Top(3)", "4");
    Manual("Left panel(2)", "GTW", "Top(3)", "4");
    Manual("Right panel(2)", "GTW", "Top(3)", "4");
    Unit().ManualTbars.push_back({"Left panel(1)", 24});
    Unit().ManualHooks.push_back({"Left panel(0)", 3, 3});
    // Clearing left slot 1 takes the fittings of panels 1 and beyond, and also the clamp on panel
    // 0's edge 1, which sits at the joint with that slot. Panel 0's other fittings and the right
    // side stay. Entries are flagged, not erased, so the indexes below still hold.
    MarkSlotFittingsDeleted(true, 1);
    const auto& c = Unit().ManualClamps;
    EXPECT_TRUE(c[0].Deleted);
    EXPECT_FALSE(c[1].Deleted);
    EXPECT_TRUE(c[2].Deleted);
    EXPECT_FALSE(c[3].Deleted);
    EXPECT_TRUE(Unit().ManualTbars[0].Deleted);
    EXPECT_FALSE(Unit().ManualHooks[0].Deleted);
}

}  // namespace

// Stands outside the unnamed namespace because googletest finds a printer by looking in the
// namespace of the printed type. Going through Entry makes both sides of a failed comparison read
// alike.
void PrintTo(const AutoClampEntry& e, std::ostream* os) {
    PrintTo(Entry{e.Panel, e.ClampType, e.Edge, e.Offset, e.MeasuredFrom}, os);
}

}  // namespace heavyglass
