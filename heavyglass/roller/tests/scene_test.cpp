// Glidara's scene as numbers: the door on its rail behind the panel line,
// its rollers, stile, pulls and channels, and their painting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "heavyglass/common/scene/scene_paint.h"
#include "heavyglass/common/testing/scene_fixture.h"
#include "heavyglass/roller/scene_rules.h"
#include "platform/basic/numbers.h"
#include "platform/draw/picture.h"

namespace heavyglass::scene {
namespace {

using namespace heavyglass::testing;

TEST_F(SceneTest, TheDoorStandsBehindThePanelLine) {
    m.Rules = kGlidaraScene;
    Add(Element("Door", 36, 80, 3));
    const Extent d = Bounds(m.Outlines[0]);
    EXPECT_FLOAT_EQ(d.minX, -810);
    EXPECT_FLOAT_EQ(d.maxX, 810);
    EXPECT_FLOAT_EQ(d.minZ, 90);
    EXPECT_FLOAT_EQ(d.maxZ, 90);
}

TEST_F(PaintTest, TheDoorsCornerProjectsAsTheViewSays) {
    m.Rules = kGlidaraScene;
    Add(Element("Door", 36, 80, 3));
    View() = suite::PlanView{};
    TargetPreview(form.pic2);
    const suite::PlanView& v = View();
    const suite::ScreenPoint p = suite::Project(v, 810, 1800, 90);
    EXPECT_EQ(p.X, basic::CLng(v.Width / 2.0f + 135 * 810 / 5690.0f));
    EXPECT_EQ(p.Y, basic::CLng(v.Height / 2.0f - 135 * 1800 / 5690.0f));
}

// The roller door line: a 36 x 80 door in a 60-inch opening, the handle
// right unless a case says otherwise, the door lapping by 2.
class RollerSceneTest : public SceneTest {
  protected:
    RollerSceneTest() {
        m.Rules = kGlidaraScene;
        RollerLine& r = m.Rail;
        r.DoorLap = 2;
        r.HandleRight = true;
        r.Total = 60;
        r.DoorWidth = 36;
    }
    void AddDoor(float width = 36) {
        PlanElement door = Element("Door", width, 80, m.Rail.HandleRight ? 3 : 4);
        door.DoubleDoor = width > 50;
        Add(door);
    }
    const ScenePolygon& RollerAt(int k) const { return m.Rollers.at(k - 1); }
    static float Radius(const ScenePolygon& p) { return p[2].X - p[0].X; }
};

TEST_F(RollerSceneTest, TheDoorLapsThePanelsOfItsLine) {
    struct Case {
        bool handleRight;
        double extra;
        float fixedFrom, extraFrom;  // where the fixed and the extra panel start
    };
    const Case cases[] = {
        {true, 0, -720, 810},   // the door over the fixed panel on its left
        {true, 10, -720, 720},  // and the extra panel over the door
        {false, 0, 720, -810},
        {false, 10, 720, -720},
    };
    for (const Case& c : cases) {
        m = PlanModel{};
        m.Rules = kGlidaraScene;
        m.Rail = {.DoorLap = 2, .HandleRight = c.handleRight, .ExtraPanel = c.extra};
        AddDoor();
        const int fixedRun = c.handleRight ? 1 : 2, extraRun = c.handleRight ? 2 : 1;
        Add(Element("Fixed", 26, 80, fixedRun));
        Add(Element("Extra", 10, 80, extraRun));
        const Extent fixed = Bounds(m.Outlines[1]), extra = Bounds(m.Outlines[2]);
        const float fixedStart = c.handleRight ? fixed.maxX : fixed.minX;
        const float extraStart = c.handleRight ? extra.minX : extra.maxX;
        EXPECT_FLOAT_EQ(fixedStart, c.fixedFrom) << c.handleRight << " " << c.extra;
        EXPECT_FLOAT_EQ(extraStart, c.extraFrom) << c.handleRight << " " << c.extra;
        EXPECT_FLOAT_EQ(fixed.maxZ, 0);  // the panels stand in front of the door
    }
}

TEST_F(RollerSceneTest, TheRailRunsTheWholeOpeningFourAndAHalfBelowTheTop) {
    struct Case {
        bool handleRight;
        double extra, fixedSeat, extraSeat;
        float from, length;
    };
    const Case cases[] = {
        {true, 0, 0, 0, -1890, 2700},    // left wall to the door's right edge
        {true, 10, 0, 0, -1530, 2700},   // the extra panel laps the door by 2
        {true, 0, 3, 0, -2025, 2835},    // a seat of the fixed panel lengthens it
        {false, 10, 0, 2, -1260, 2790},  // the extra panel on the left, with its seat
    };
    for (const Case& c : cases) {
        m = PlanModel{};
        m.Rules = kGlidaraScene;
        m.Rail = {.DoorLap = 2,
                  .HandleRight = c.handleRight,
                  .Total = 60,
                  .DoorWidth = 36,
                  .ExtraPanel = c.extra,
                  .FixedSeat = c.fixedSeat,
                  .ExtraSeat = c.extraSeat};
        EXPECT_FLOAT_EQ(-810 + RailStartOffset(m.Rail), c.from);
        EXPECT_FLOAT_EQ(RailLength(m.Rail), c.length);
        AddDoor();
        ASSERT_EQ(m.Fittings.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const Extent rail = Bounds(m.Fittings[i]);
            EXPECT_FLOAT_EQ(rail.minX, c.from);
            EXPECT_FLOAT_EQ(rail.maxX, c.from + c.length);
            EXPECT_FLOAT_EQ(rail.minY, 1800 - 4.5f * 45);
            EXPECT_FLOAT_EQ(rail.maxY - rail.minY, 60);
            EXPECT_FLOAT_EQ(rail.minZ, i == 0 ? 57 : 33);
        }
    }
}

TEST_F(RollerSceneTest, RollersHangOnTheRailLineAndThePanelFittingsFollowTheHoles) {
    m.Rail.FixedBC2 = true;
    AddDoor();
    ASSERT_EQ(m.Rollers.size(), 12u);
    struct Case {
        int roller;
        float x, y, radius;
    };
    const float line = 1800 - 180;
    const Case cases[] = {
        {1, -585, line + 73.125f, 50}, {2, -585, line - 73.125f, 50},
        {3, 585, line + 73.125f, 50},  {4, 585, line - 73.125f, 50},
        {5, -821.25f, line, 30},       {6, -1586.25f, line, 30},  // the second hole is set
        {7, 821.25f, line, 0},         {8, 1586.25f, line, 0},
        {9, 225, line + 73.125f, 0},   {12, -225, line - 73.125f, 0},  // a single door
    };
    for (const Case& c : cases) {
        const ScenePolygon& r = RollerAt(c.roller);
        ASSERT_EQ(r.size(), 13u);
        EXPECT_FLOAT_EQ(r[0].X, c.x) << c.roller;
        EXPECT_FLOAT_EQ(r[0].Y + c.radius, c.y) << c.roller;  // the first point is below
        EXPECT_FLOAT_EQ(Radius(r), c.radius) << c.roller;
        EXPECT_FLOAT_EQ(r[0].Z, 0);
    }
    // With the handle left the two pairs of panel fittings change places.
    m = PlanModel{};
    m.Rules = kGlidaraScene;
    m.Rail.HandleRight = false;
    m.Rail.ExtraBC1 = true;
    AddDoor(60);
    EXPECT_FLOAT_EQ(RollerAt(5)[0].X, 1361.25f);
    EXPECT_FLOAT_EQ(RollerAt(7)[0].X, -1361.25f);
    EXPECT_FLOAT_EQ(Radius(RollerAt(7)), 30);
    EXPECT_FLOAT_EQ(Radius(RollerAt(9)), 50);  // the second leaf's rollers
    EXPECT_FLOAT_EQ(RollerAt(9)[0].X, 225);
    EXPECT_FLOAT_EQ(RollerAt(11)[0].X, -225);
}

TEST_F(RollerSceneTest, APairOfLeavesMeetsAtAStileInTheDoorsPlane) {
    AddDoor(60);
    ASSERT_EQ(m.Fittings.size(), 3u);  // the stile before the rail
    const Extent stile = Bounds(m.Fittings[0]);
    EXPECT_FLOAT_EQ(stile.minX, -10);
    EXPECT_FLOAT_EQ(stile.maxX, 0);
    EXPECT_FLOAT_EQ(stile.minY, -1800);
    EXPECT_FLOAT_EQ(stile.maxY, 1800);
    EXPECT_FLOAT_EQ(stile.minZ, 90);
    EXPECT_FLOAT_EQ(stile.maxZ, 90);
}

TEST_F(RollerSceneTest, PullsStandOnTheDoorGlassAndBarsFollowTheRun) {
    PlanElement door = Element("Door", 36, 80, 3);
    AddHandle(door, 1, 8, 3, 36, 0);
    AddHandle(door, 2, 8, 3, 36, 0, true);
    AddTbar(door, 1, 24, 4, 40, false);
    AddTbar(door, 1, 18, 4, 30, false);
    Add(door);
    ASSERT_EQ(m.LineShapes.size(), 3u);  // both pulls, the last bar of a leaf running left
    const ScenePolygon& pull = m.LineShapes[0];
    EXPECT_FLOAT_EQ(pull[0].X, 810 - 135);
    EXPECT_FLOAT_EQ(pull[0].Z, 90);
    EXPECT_FLOAT_EQ(pull[1].Z, 170);
    EXPECT_FLOAT_EQ(pull[6].Z, 10);
    EXPECT_FLOAT_EQ(pull[6].Y, -1800 + 36 * 45);
    const ScenePolygon& single = m.LineShapes[1];
    EXPECT_FLOAT_EQ(single[0].X, -810 + 135);
    EXPECT_FLOAT_EQ(single[7].Z, single[4].Z);  // nothing comes back behind the glass
    EXPECT_FLOAT_EQ(single[7].Y, single[4].Y);
    // The bar is measured from the leaf's right edge.
    EXPECT_FLOAT_EQ(m.LineShapes[2][0].X, 810 - 180);
    EXPECT_FLOAT_EQ(m.LineShapes[2][0].Y, -1800 + 30 * 45);
}

TEST_F(RollerSceneTest, DoorLinePanelsTakeTheirChannelsByTheirSteps) {
    m.Unit.AtBtm = 1;
    m.Unit.AtWall = 1;
    AddDoor();
    const size_t rail = m.Fittings.size();
    PlanElement fixed = Element("FixedN", 26, 80, 1);
    fixed.Rise1 = 6;
    fixed.Seat1 = 4;
    fixed.LeftAtWall = true;
    Add(fixed);
    // Runs at the bottom to Width - 30 and on the seat from there, an
    // upright at the rise, an upright at the wall end: two faces each.
    ASSERT_EQ(m.Fittings.size(), rail + 8);
    const Extent low = Bounds(m.Fittings[rail]), seat = Bounds(m.Fittings[rail + 2]);
    EXPECT_FLOAT_EQ(low.maxX, -720);
    EXPECT_FLOAT_EQ(low.minX, -720 - (26 * 45 - 30));
    EXPECT_FLOAT_EQ(seat.minY, -1800 + 270);
    EXPECT_FLOAT_EQ(seat.minX, -720 - 30 * 45 + 30);  // short of the wall's upright
    const Extent wall = Bounds(m.Fittings[rail + 4]);
    EXPECT_FLOAT_EQ(wall.minY, -1800 + 270);
    EXPECT_FLOAT_EQ(wall.maxY, 1800);
    // A second seat makes it double-notched: three runs.
    m = PlanModel{};
    m.Rules = kGlidaraScene;
    m.Unit.AtBtm = 1;
    AddDoor();
    fixed.Seat2 = 3;
    fixed.Rise2 = 2;
    fixed.LeftAtWall = false;
    Add(fixed);
    EXPECT_EQ(m.Fittings.size(), rail + 6 + 4);
}

TEST_F(RollerSceneTest, TheHeaderStandsOverLeftRunningPanelsWithAChannel) {
    struct Case {
        int atBtm;
        int runMode;
        std::string kind;
        size_t header;  // header faces after the channel runs
    };
    const Case cases[] = {
        {1, 1, "Lev Return", 2},
        {0, 1, "Lev Return", 0},  // no U-channel, no header
        {1, 2, "Lev Return", 0},  // none to the right
        {1, 1, "Lev Inline", 0},
    };
    for (const Case& c : cases) {
        m = PlanModel{};
        m.Rules = kGlidaraScene;
        m.Unit.AtTop = 5;
        m.Unit.AtBtm = c.atBtm;
        AddDoor();
        const size_t before = m.Fittings.size();
        Add(Element(c.kind, 20, 80, c.runMode));
        const size_t runs = c.atBtm ? 2 : 0;
        ASSERT_EQ(m.Fittings.size(), before + runs + c.header) << c.kind << c.runMode;
        if (c.header) {
            EXPECT_FLOAT_EQ(Bounds(m.Fittings.back()).minY, 1800);
        }
    }
}

TEST_F(PaintTest, RollersArePaintedAfterTheLinesAndALeafPairIsMeasuredLeafByLeaf) {
    m.Rules = kGlidaraScene;
    m.Rail = {.DoorLap = 2, .HandleRight = true, .Total = 80, .DoorWidth = 60};
    PlanElement door = Element("Door", 60, 80, 3);
    door.DoubleDoor = true;
    AddHandle(door, 1, 8, 3, 36, 0);
    Add(door);
    const std::vector<std::string> log = Paint(form.pic2);
    auto first = [&](const std::string& text) {
        return std::find_if(
                   log.begin(), log.end(),
                   [&](const std::string& l) { return l.find(text) != std::string::npos; }) -
               log.begin();
    };
    const std::string fill = "color=" + std::to_string(draw::RGB(64, 64, 64));
    const auto rollers = std::count_if(log.begin(), log.end(), [&](const std::string& l) {
        return l.find("FillPolygonRegion") == 0 && l.find(fill) != std::string::npos;
    });
    EXPECT_EQ(rollers, 9);                     // four wheels a leaf and the one panel fitting shown
    EXPECT_LT(first("width=3"), first(fill));  // after the pull's lines
    EXPECT_LT(first(fill), first("TextOut"));
    EXPECT_NE(first("\"   30     30   \""), static_cast<long>(log.size()));
}

}  // namespace
}  // namespace heavyglass::scene
