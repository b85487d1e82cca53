// The shared scene builder as numbers, on the hinged programs' rules:
// where each element and fitting stands, the chain of elements, and the
// painting read from a recording picture. Each program tests its own rules
// beside its form.
#include "heavyglass/common/scene/scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "heavyglass/common/scene/scene_paint.h"
#include "heavyglass/common/testing/scene_fixture.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"

namespace heavyglass::scene {
namespace {

using namespace heavyglass::testing;

// Lengths go in as inches and come out at 45 scene units per inch. The door is centred, so 36 x 80
// spans 36 * 45 / 2 = 810 either side in x and 80 * 45 / 2 = 1800 in y. The other expected
// positions build on this scale. The glass has no thickness here, so z stays 0.
TEST_F(SceneTest, ADoorAloneStandsCentredOnTheOrigin) {
    Add(Element("Door", 36, 80, 3));
    const Extent d = Bounds(m.Outlines[0]);
    EXPECT_FLOAT_EQ(d.minX, -810);
    EXPECT_FLOAT_EQ(d.maxX, 810);
    EXPECT_FLOAT_EQ(d.minY, -1800);
    EXPECT_FLOAT_EQ(d.maxY, 1800);
    EXPECT_FLOAT_EQ(d.minZ, 0);
    EXPECT_FLOAT_EQ(d.maxZ, 0);
}

// The fourth argument of Element places it: 3 is a lone or first door, 4 the second door of a
// pair, 1 the left chain and 2 the right. With two doors the origin is their meeting line, so 30
// inches gives 1350 to each side. The left panel then adds 10 * 45 = 450 beyond -1350.
TEST_F(SceneTest, PanelsChainOutwardFromAFrenchPair) {
    Add(Element("Door1", 30, 80, 3));
    Add(Element("Door2", 30, 80, 4));
    Add(Element("Lev Inline", 10, 80, 1));
    Add(Element("Lev Return", 20, 80, 2, 90));
    const Extent d1 = Bounds(m.Outlines[0]), d2 = Bounds(m.Outlines[1]);
    EXPECT_FLOAT_EQ(d1.minX, -1350);
    EXPECT_FLOAT_EQ(d1.maxX, 0);
    EXPECT_FLOAT_EQ(d2.minX, 0);
    EXPECT_FLOAT_EQ(d2.maxX, 1350);
    EXPECT_FLOAT_EQ(d1.maxZ, 0);
    const Extent left = Bounds(m.Outlines[2]);
    EXPECT_FLOAT_EQ(left.maxX, -1350);
    EXPECT_FLOAT_EQ(left.minX, -1800);
    // A return at 90 runs straight back from the pair's right edge.
    const Extent ret = Bounds(m.Outlines[3]);
    EXPECT_NEAR(ret.minX, 1350, 1e-3);
    EXPECT_NEAR(ret.maxX, 1350, 1e-3);
    EXPECT_NEAR(ret.maxZ, 900, 1e-3);
}

// Rise1 lifts the buttress by 6 * 45 = 270 and the next panel inherits that base line. Seat1 adds
// to the advance along the chain: 10 of width and 4 of seat put the next panel 14 * 45 = 630
// beyond the door edge at 675.
TEST_F(SceneTest, AButtressPanelStandsOnItsStepAndTheChainRisesWithIt) {
    Add(Element("Door", 30, 80, 3));
    PlanElement but = Element("But Return", 10, 74, 2);
    but.Rise1 = 6;
    but.Seat1 = 4;
    Add(but);
    Add(Element("Lev Return", 12, 74, 2));
    const float floor = -1800;
    EXPECT_FLOAT_EQ(Bounds(m.Outlines[1]).minY, floor + 270);
    EXPECT_FLOAT_EQ(Bounds(m.Outlines[2]).minY, floor + 270);
    EXPECT_FLOAT_EQ(Bounds(m.Outlines[2]).minX, 675 + 14 * 45);
    // The stored copy keeps its rise for the labels.
    EXPECT_FLOAT_EQ(m.Elements[1].Rise1, 270);
}

// For a notched buttress the rise adds to the drawn outline, 80 + 4 = 84 inches, while the stored
// Height stays at 80 * 45 for the labels. Code that needs the drawn size must therefore measure
// the outline and not read Height.
TEST_F(SceneTest, ANotchedButtressIsDrawnTallerThanItsLabelsRead) {
    Add(Element("Door", 30, 80, 3));
    PlanElement e = Element("But Nch Return", 20, 80, 2);
    e.Rise1 = 4;
    e.Seat1 = 6;
    Add(e);
    EXPECT_FLOAT_EQ(Bounds(m.Outlines[1]).maxY - Bounds(m.Outlines[1]).minY, 84 * 45);
    EXPECT_FLOAT_EQ(m.Elements[1].Height, 80 * 45);
}

// Neither the width of 0 nor the rise of 5 may reach the chain. The following panel starts at the
// door edge, 675, and on the floor, -1800, not 225 higher.
TEST_F(SceneTest, AZeroWidthElementLeavesItsChainWhereItWas) {
    Add(Element("Door", 30, 80, 3));
    PlanElement empty = Element("Nch Return", 0, 80, 2);
    empty.Rise1 = 5;
    Add(empty);
    Add(Element("Lev Return", 10, 80, 2));
    const Extent next = Bounds(m.Outlines[2]);
    EXPECT_FLOAT_EQ(next.minX, 675);
    EXPECT_FLOAT_EQ(next.minY, -1800);
}

// The element still takes a slot in Outlines, so index 1 remains the panel. Its bounds collapse to
// 0, yet the chain starts at 675, half of the 30 inch opening.
TEST_F(SceneTest, NoDoorLeavesTheOpeningEmptyButKeepsItsWidth) {
    m.Unit.NoDoor = true;
    Add(Element("Door", 30, 80, 3));
    Add(Element("Lev Inline", 10, 80, 2));
    EXPECT_FLOAT_EQ(Bounds(m.Outlines[0]).maxX, 0);
    EXPECT_FLOAT_EQ(Bounds(m.Outlines[1]).minX, 675);
}

// AddClamp takes type, edge, distance and the side the distance is measured from. The distance
// runs to the clamp's centre: 6 from the top is 1800 - 270, and 12 from the left is 675 + 540.
TEST_F(SceneTest, ClampFacesStandOnTheirEdgesAtTheirOffsets) {
    Add(Element("Door", 30, 80, 3));
    PlanElement e = Element("Lev Return", 20, 80, 2);
    AddClamp(e, 17, 2, 6, 3);  // a large wall clamp 6 from the top
    AddClamp(e, 1, 4, 12, 1);  // a bottom clamp 12 from the left edge
    Add(e);
    // The bottom clamp was added second but fills slots 0 and 1, and the wall clamp 2 and 3. The
    // assertion stops the test before a missing face is indexed.
    ASSERT_EQ(m.Fittings.size(), 4u);  // horizontal edges first, a face on each side
    const Extent wall = Bounds(m.Fittings[2]);
    // The large clamp is 3.5 inches high (157.5 / 45) and 2.25 wide (101.25 / 45). Its outer side
    // lies flush with the far edge of the 20 inch panel, at 675 + 900.
    EXPECT_FLOAT_EQ((wall.minY + wall.maxY) / 2, 1800 - 270);
    EXPECT_FLOAT_EQ(wall.maxY - wall.minY, 157.5f);
    EXPECT_FLOAT_EQ(wall.maxX - wall.minX, 101.25f);
    EXPECT_FLOAT_EQ(wall.maxX, 675 + 900);
    EXPECT_FLOAT_EQ(wall.minZ, -10);
    const Extent bottom = Bounds(m.Fittings[0]);
    EXPECT_FLOAT_EQ((bottom.minX + bottom.maxX) / 2, 675 + 540);
    EXPECT_FLOAT_EQ(bottom.minY, -1800);
}

// A fitting with a zero in a required value leaves no record at all, so the lists stay empty
// instead of holding blanks.
TEST_F(SceneTest, FittingRecordsSkipEmptyValuesAndRoundToWholeInches) {
    PlanElement e;
    AddHook(e, 1, 0, 10);
    AddHook(e, 1, 10, 0);
    AddTbar(e, 1, 0, 5, 30, false);
    AddTbar(e, 1, 24, 0, 30, false);
    AddHandle(e, 1, 0, 0, 30, 0);
    EXPECT_TRUE(e.Hooks.empty() && e.Tbars.empty() && e.Pulls.empty());
    AddHandle(e, 2, 8.5, 3, 32.5, 0);
    ASSERT_EQ(e.Pulls.size(), 1u);
    // 8.5 becomes 8 and 32.5 becomes 32. Rounding halves upwards would give 9 and 33 and fail both
    // checks.
    EXPECT_EQ(e.Pulls[0].PullSpan, 8);  // halves to even
    EXPECT_EQ(e.Pulls[0].Rise, 32);
}

// The transom's base is the door's top at 1800, and its 10 inches add 450. It is passed without a
// kind and stored as "Transom". Its one clamp gives two faces, the first ending at the glass edge,
// 810. RightEnd must not move, or later panels would start from the wrong place.
TEST_F(SceneTest, TheTransomStandsOnTheDoorWithClampsOnItsSides) {
    Add(Element("Door", 36, 80, 3));
    PlanElement t = Element("", 36, 80, 0);
    t.TransomHeight = 10;
    AddClamp(t, 20, 2, 5, 3);
    AddTransomToScene(m, t);
    const Extent b = Bounds(m.Outlines[1]);
    EXPECT_FLOAT_EQ(b.minY, 1800);
    EXPECT_FLOAT_EQ(b.maxY, 1800 + 450);
    EXPECT_FLOAT_EQ(b.minX, -810);
    EXPECT_EQ(m.Elements[1].Kind, "Transom");
    ASSERT_EQ(m.Fittings.size(), 2u);
    EXPECT_FLOAT_EQ(Bounds(m.Fittings[0]).maxX, 810);
    // The chains stay at the door's edges.
    EXPECT_FLOAT_EQ(m.RightEnd.X, 810);
}

// Besides the extent this fixes the corner order: point 0 is bottom right, point 1 is at the top
// and point 2 is on the left. Half of 72 * 45 is 1620, so a clamp 10 inches up is centred at -1620
// + 450 = -1170.
TEST_F(SceneTest, ADoorOfThirtyBySeventyTwoIsMirroredAboutTheOrigin) {
    Add(Element("Door", 30, 72, 3));
    const ScenePolygon& d = m.Outlines[0];
    EXPECT_FLOAT_EQ(d[0].X, 675);
    EXPECT_FLOAT_EQ(d[2].X, -675);
    EXPECT_FLOAT_EQ(d[0].Y, -1620);
    EXPECT_FLOAT_EQ(d[1].Y, 1620);
    PlanElement e = Element("Lev Return", 20, 72, 2);
    AddClamp(e, 17, 2, 10, 4);  // a large clamp on the far edge, 10 up
    Add(e);
    ASSERT_EQ(m.Fittings.size(), 2u);
    const Extent c = Bounds(m.Fittings[0]);
    EXPECT_FLOAT_EQ(c.maxX - c.minX, 101.25f);
    EXPECT_FLOAT_EQ(c.maxY - c.minY, 157.5f);
    EXPECT_FLOAT_EQ((c.minY + c.maxY) / 2, -1620 + 450);
}

TEST_F(PaintTest, TheSmallPreviewHasNoLabelsAndFittingsComeAfterTheGlass) {
    Add(Element("Door", 30, 80, 3));
    PlanElement e = Element("Lev Return", 20, 80, 2);
    e.RightAtWall = true;
    AddClamp(e, 1, 2, 6, 3);
    Add(e);
    const std::vector<std::string> small = Paint(form.pic1s);
    EXPECT_EQ(Count(small, "TextOut"), 0);
    const std::vector<std::string> large = Paint(form.pic2);
    EXPECT_EQ(Count(large, "TextOut"), 3);  // two widths and the wall height
    // Gives the index of the first log line that begins with the text, or the log's size when
    // there is none, so a missing label fails the comparison below.
    auto first = [&](const std::string& start) {
        return std::find_if(large.begin(), large.end(),
                            [&](const std::string& l) { return l.rfind(start, 0) == 0; }) -
               large.begin();
    };
    // Hinged order: glass, labels, then the grey fitting faces over them.
    const std::string fitting = "color=" + std::to_string(draw::RGB(192, 192, 192));
    const auto grey = std::find_if(large.begin(), large.end(), [&](const std::string& l) {
        return l.find("FillPolygonRegion") == 0 && l.find(fitting) != std::string::npos;
    });
    // Without this check an absent grey face would count as standing at the end of the log, and
    // the order test would pass with no fitting painted.
    ASSERT_NE(grey, large.end());
    EXPECT_LT(first("TextOut"), grey - large.begin());
}

TEST_F(PaintTest, LabelsGiveWidthsAndWallHeightsInInches) {
    Add(Element("Door", 30, 80, 3));
    PlanElement e = Element("But Return", 10, 74, 2);
    e.Rise1 = 6;
    e.Seat1 = 4;
    e.RightAtWall = true;
    e.RightLevel2 = 0.5;
    Add(e);
    const std::vector<std::string> log = Paint(form.pic2);
    // Matches the whole quoted label with its three blanks on either side. A plain search for "4"
    // would also be met by "74 1/2".
    auto shows = [&](const std::string& text) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) {
            return l.find("\"   " + text + "   \"") != std::string::npos;
        });
    };
    EXPECT_TRUE(shows("6"));  // the buttress height beside the door
    EXPECT_TRUE(shows("4"));  // its seat
    EXPECT_TRUE(shows("30"));
    // The wall height is the panel's 74 plus the half inch of RightLevel2.
    EXPECT_TRUE(shows("74 1/2"));
}

// Both sides are marked as at the wall, so the labels are missing because of NoDoor and not for
// want of a wall.
TEST_F(PaintTest, AnEmptyOpeningHasNeitherWidthNorWallHeightLabels) {
    m.Unit.NoDoor = true;
    PlanElement door = Element("Door", 30, 80, 3);
    door.LeftAtWall = door.RightAtWall = true;
    Add(door);
    EXPECT_EQ(Count(Paint(form.pic2), "TextOut"), 0);
}

// Element 2 follows element 1 on the left chain. Element 3 is the first on the right, so the
// search must pass over both left panels to reach the door.
TEST_F(PaintTest, PreviousPanelNameLooksBackAlongTheChain) {
    Add(Element("Door", 30, 80, 3));
    Add(Element("Lev Inline", 10, 80, 1));
    Add(Element("But Return", 10, 80, 1));
    Add(Element("Lev Return", 10, 80, 2));
    EXPECT_EQ(PreviousPanelName(m, 2), "Lev Inline");
    EXPECT_EQ(PreviousPanelName(m, 3), "Door");
}

// With no door in the list the search runs out at the front, and the answer is an empty string.
TEST_F(PaintTest, AFirstLeftElementFollowsNothing) {
    Add(Element("Lev Inline", 30, 80, 1));
    Add(Element("Lev Return", 10, 80, 1));
    EXPECT_EQ(PreviousPanelName(m, 0), "");
    EXPECT_EQ(PreviousPanelName(m, 1), "Lev Inline");
}

// A move that would leave its range is dropped whole, not clamped: the old value stays, and the
// call still returns true. Pitch changes by 1 per 50 px, so 20 px gives 0.4, and distance by 50
// per px, so 10 px takes 5600 to 6100.
TEST(PreviewMouse, DraggingTurnsPansAndZoomsWithinItsRanges) {
    struct Case {
        int button, shift;
        double dx, dy;
        float pitch, yaw, distance;
    };
    const Case cases[] = {
        {1, 0, 0, 20, 0.4f, 0, 5600},  // 20 px down
        {1, 0, 0, 60, 0, 0, 5600},     // 1.2 is outside
        {0, 1, 0, 10, 0, 0, 6100},     // Shift alone zooms
        {0, 1, 0, 60, 0, 0, 5600},     // 3000 is outside
        {1, 0, -50, 0, 0, 2, 5600},    // 50 px left turns by 2
    };
    for (const Case& c : cases) {
        // A fresh view for each case keeps one drag from adding to the next.
        suite::PlanView v;
        v.Distance = 5600;
        EXPECT_TRUE(TurnPreview(v, c.button, c.shift, 100, 100, 100 + c.dx, 100 + c.dy));
        EXPECT_FLOAT_EQ(v.Pitch, c.pitch);
        EXPECT_FLOAT_EQ(v.Yaw, c.yaw);
        EXPECT_FLOAT_EQ(v.Distance, c.distance);
    }
    suite::PlanView v;
    // With neither a button nor Shift the move is not a drag, which the false result reports.
    EXPECT_FALSE(TurnPreview(v, 0, 0, 0, 0, 5, 5));
    // Pan moves 30 per px and checks x and y separately, so x takes 3000 while y keeps 0.
    TurnPreview(v, 2, 0, 0, 0, 100, 100);
    EXPECT_FLOAT_EQ(v.PanX, 3000);
    EXPECT_FLOAT_EQ(v.PanY, 0);  // 3000 is beyond the y range
    TurnPreview(v, 2, 0, 0, 0, 10, -10);
    // The pan was 3000 and becomes 300, not 3300: it is set from the drag's own length and does
    // not accumulate.
    EXPECT_FLOAT_EQ(v.PanX, 300);
    EXPECT_FLOAT_EQ(v.PanY, -300);
    v.Width = 217;
    ResetPreview(v);
    EXPECT_NEAR(v.Distance, 5530, 1);
    EXPECT_FLOAT_EQ(v.PanX, 0);
}

}  // namespace
}  // namespace heavyglass::scene
