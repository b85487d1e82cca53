// The scene as numbers: where each element and fitting stands for the
// hinged and the roller rules, the chain of elements, and the painting
// read from a recording picture.
#include "heavyglass/common/scene/scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "heavyglass/common/scene/scene_paint.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/form.h"

namespace heavyglass::scene {
namespace {

PlanElement Element(std::string kind, float width, float height, int runMode, int angle = 0) {
    PlanElement e;
    e.Kind = std::move(kind);
    e.Width = width;
    e.Height = height;
    e.HeightInches = height;
    e.RunMode = runMode;
    e.Angle = static_cast<int16_t>(angle);
    return e;
}

struct Extent {
    float minX, maxX, minY, maxY, minZ, maxZ;
};
Extent Bounds(const ScenePolygon& p) {
    Extent x{1e9, -1e9, 1e9, -1e9, 1e9, -1e9};
    for (const Point3& q : p) {
        x.minX = std::min(x.minX, q.X), x.maxX = std::max(x.maxX, q.X);
        x.minY = std::min(x.minY, q.Y), x.maxY = std::max(x.maxY, q.Y);
        x.minZ = std::min(x.minZ, q.Z), x.maxZ = std::max(x.maxZ, q.Z);
    }
    return x;
}

class SceneTest : public ::testing::Test {
  protected:
    PlanModel m;
    void Add(PlanElement e) { AddPanelToScene(m, e); }
};

TEST_F(SceneTest, ADoorAloneStandsCentredOnTheOrigin) {
    for (auto [rules, z] : {std::pair{kRollerScene, 90.0f}, {kHingedScene, 0.0f}}) {
        m = PlanModel{};
        m.Rules = rules;
        Add(Element("Door", 36, 80, 3));
        const Extent d = Bounds(m.Outlines[0]);
        EXPECT_FLOAT_EQ(d.minX, -810);
        EXPECT_FLOAT_EQ(d.maxX, 810);
        EXPECT_FLOAT_EQ(d.minY, -1800);
        EXPECT_FLOAT_EQ(d.maxY, 1800);
        EXPECT_FLOAT_EQ(d.minZ, z);
        EXPECT_FLOAT_EQ(d.maxZ, z);
    }
}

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

TEST_F(SceneTest, ANotchedButtressIsDrawnTallerThanItsLabelsRead) {
    Add(Element("Door", 30, 80, 3));
    PlanElement e = Element("But Nch Return", 20, 80, 2);
    e.Rise1 = 4;
    e.Seat1 = 6;
    Add(e);
    EXPECT_FLOAT_EQ(Bounds(m.Outlines[1]).maxY - Bounds(m.Outlines[1]).minY, 84 * 45);
    EXPECT_FLOAT_EQ(m.Elements[1].Height, 80 * 45);
}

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

TEST_F(SceneTest, NoDoorLeavesTheOpeningEmptyButKeepsItsWidth) {
    m.Unit.NoDoor = true;
    Add(Element("Door", 30, 80, 3));
    Add(Element("Lev Inline", 10, 80, 2));
    EXPECT_FLOAT_EQ(Bounds(m.Outlines[0]).maxX, 0);
    EXPECT_FLOAT_EQ(Bounds(m.Outlines[1]).minX, 675);
}

TEST_F(SceneTest, ClampFacesStandOnTheirEdgesAtTheirOffsets) {
    Add(Element("Door", 30, 80, 3));
    PlanElement e = Element("Lev Return", 20, 80, 2);
    AddClamp(e, 17, 2, 6, 3);  // a large wall clamp 6 from the top
    AddClamp(e, 1, 4, 12, 1);  // a bottom clamp 12 from the left edge
    Add(e);
    ASSERT_EQ(m.Fittings.size(), 4u);  // horizontal edges first, a face on each side
    const Extent wall = Bounds(m.Fittings[2]);
    EXPECT_FLOAT_EQ((wall.minY + wall.maxY) / 2, 1800 - 270);
    EXPECT_FLOAT_EQ(wall.maxY - wall.minY, 157.5f);
    EXPECT_FLOAT_EQ(wall.maxX - wall.minX, 101.25f);
    EXPECT_FLOAT_EQ(wall.maxX, 675 + 900);
    EXPECT_FLOAT_EQ(wall.minZ, -10);
    const Extent bottom = Bounds(m.Fittings[0]);
    EXPECT_FLOAT_EQ((bottom.minX + bottom.maxX) / 2, 675 + 540);
    EXPECT_FLOAT_EQ(bottom.minY, -1800);
}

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
    EXPECT_EQ(e.Pulls[0].PullSpan, 8);  // halves to even
    EXPECT_EQ(e.Pulls[0].Rise, 32);
}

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

// The pivot doors' blocks: where each face of a 30 x 72 door (x -675 to
// 675, y -1620 to 1620) stands, by the program's blocks.
TEST_F(SceneTest, PivotBlocksAndTheWallBlockStandByTheProgramsConstants) {
    struct Face {
        float x0, x1, y0, y1;
    };
    struct Case {
        const char* what;
        SceneRules rules;
        int location, where;
        bool wallBlock;
        std::vector<Face> faces;  // one per pair, front then back
    };
    const Case cases[] = {
        {"Axlara's bottom pivot, hinge left, 2 in from the edge",
         kPivotHingeScene,
         1,
         4,
         false,
         {{-663.75f, -506.25f, -1623, -1533}}},
        {"Axlara's top pivot, hinge right",
         kPivotHingeScene,
         2,
         3,
         false,
         {{506.25f, 663.75f, 1533, 1623}}},
        {"Axlara's wall block 30 below the top, before the pivots",
         kPivotHingeScene,
         2,
         3,
         true,
         {{517.5f, 675, 1590, 1680}, {506.25f, 663.75f, 1533, 1623}}},
        {"Turnara: top and bottom 78.75 in, whatever the distance",
         kPivotDoorScene,
         2,
         4,
         false,
         {{427.5f, 596.25f, 1572.375f, 1623}, {427.5f, 596.25f, -1623, -1572.375f}}},
        {"Turnara's wall block 15 below the top, after the pivots",
         kPivotDoorScene,
         1,
         3,
         true,
         {{-596.25f, -427.5f, 1572.375f, 1623},
          {-596.25f, -427.5f, -1623, -1572.375f},
          {-675, -517.5f, 1605, 1695}}},
    };
    for (const Case& k : cases) {
        m = PlanModel{};
        m.Rules = k.rules;
        m.Unit.HngEdge = 2;
        PlanElement door = Element("Door", 30, 72, 3);
        AddHinge(door, k.location, k.where, 0);
        if (k.wallBlock) AddDoorFitting(door, k.location);
        Add(door);
        ASSERT_EQ(m.Fittings.size(), 2 * k.faces.size()) << k.what;
        for (size_t i = 0; i < k.faces.size(); ++i)
            for (size_t side = 0; side < 2; ++side) {
                const Extent b = Bounds(m.Fittings[2 * i + side]);
                EXPECT_NEAR(b.minX, k.faces[i].x0, 1e-3) << k.what << " " << i;
                EXPECT_NEAR(b.maxX, k.faces[i].x1, 1e-3) << k.what << " " << i;
                EXPECT_NEAR(b.minY, k.faces[i].y0, 1e-3) << k.what << " " << i;
                EXPECT_NEAR(b.maxY, k.faces[i].y1, 1e-3) << k.what << " " << i;
                EXPECT_FLOAT_EQ(b.minZ, side == 0 ? -10 : 10) << k.what;
            }
    }
}

TEST_F(SceneTest, FrenchLeavesCarryTheirPivotsAtTheirOuterEdgesAndTheTransomItsOwn) {
    m.Rules = kPivotHingeScene;
    m.Unit.HngEdge = 1.75;  // the blocks' near end on the edge
    PlanElement one = Element("Door1", 30, 72, 3), two = Element("Door2", 30, 72, 4);
    AddHinge(one, 1, 4, 0);
    AddHinge(two, 2, 4, 0);
    AddDoorFitting(two, 2);
    Add(one);
    Add(two);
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
    EXPECT_FLOAT_EQ(seat.minY, 1620 - 3);
    // Without pivot rules the same records are hinges.
    m = PlanModel{};
    PlanElement door = Element("Door", 30, 72, 3);
    AddHinge(door, 1, 4, 10);
    Add(door);
    ASSERT_EQ(m.Fittings.size(), 2u);
    EXPECT_FLOAT_EQ(Bounds(m.Fittings[0]).maxX - Bounds(m.Fittings[0]).minX, 95.625f);
}

// A form with the two pictures the scene paints into.
class Pictures : public forms::Form {
  public:
    Pictures() : Form("frmPictures") {}
    forms::PictureBox& pic1s = Add<forms::PictureBox>("pic1s", {.width = 3255, .height = 3000});
    forms::PictureBox& pic2 = Add<forms::PictureBox>("pic2", {.width = 6000, .height = 6000});
};

class PaintTest : public SceneTest {
  protected:
    std::vector<std::string> Paint(forms::PictureBox& target) {
        TargetPreview(target);
        suite::PlanView& v = View();
        v.Target = &target;
        draw::Picture& c = target.Canvas();
        c.EnableLog(true);
        c.ClearLog();
        DrawScene(m, v);
        return c.Log();
    }
    static int Count(const std::vector<std::string>& log, const std::string& start) {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
    }
    Pictures form;
    void TearDown() override { View() = suite::PlanView{}; }
};

TEST_F(PaintTest, TheDoorsCornerProjectsAsTheViewSays) {
    m.Rules = kRollerScene;
    Add(Element("Door", 36, 80, 3));
    View() = suite::PlanView{};
    TargetPreview(form.pic2);
    const suite::PlanView& v = View();
    const suite::ScreenPoint p = suite::Project(v, 810, 1800, 90);
    EXPECT_EQ(p.X, basic::CLng(v.Width / 2.0f + 135 * 810 / 5690.0f));
    EXPECT_EQ(p.Y, basic::CLng(v.Height / 2.0f - 135 * 1800 / 5690.0f));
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
    auto shows = [&](const std::string& text) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) {
            return l.find("\"   " + text + "   \"") != std::string::npos;
        });
    };
    EXPECT_TRUE(shows("6"));  // the buttress height beside the door
    EXPECT_TRUE(shows("4"));  // its seat
    EXPECT_TRUE(shows("30"));
    EXPECT_TRUE(shows("74 1/2"));
}

TEST_F(PaintTest, AnEmptyOpeningHasNeitherWidthNorWallHeightLabels) {
    m.Unit.NoDoor = true;
    PlanElement door = Element("Door", 30, 80, 3);
    door.LeftAtWall = door.RightAtWall = true;
    Add(door);
    EXPECT_EQ(Count(Paint(form.pic2), "TextOut"), 0);
}

TEST_F(PaintTest, PreviousPanelNameLooksBackAlongTheChain) {
    Add(Element("Door", 30, 80, 3));
    Add(Element("Lev Inline", 10, 80, 1));
    Add(Element("But Return", 10, 80, 1));
    Add(Element("Lev Return", 10, 80, 2));
    EXPECT_EQ(PreviousPanelName(m, 2), "Lev Inline");
    EXPECT_EQ(PreviousPanelName(m, 3), "Door");
}

TEST_F(PaintTest, AFirstLeftElementFollowsNothing) {
    Add(Element("Lev Inline", 30, 80, 1));
    Add(Element("Lev Return", 10, 80, 1));
    EXPECT_EQ(PreviousPanelName(m, 0), "");
    EXPECT_EQ(PreviousPanelName(m, 1), "Lev Inline");
}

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
        suite::PlanView v;
        v.Distance = 5600;
        EXPECT_TRUE(TurnPreview(v, c.button, c.shift, 100, 100, 100 + c.dx, 100 + c.dy));
        EXPECT_FLOAT_EQ(v.Pitch, c.pitch);
        EXPECT_FLOAT_EQ(v.Yaw, c.yaw);
        EXPECT_FLOAT_EQ(v.Distance, c.distance);
    }
    suite::PlanView v;
    EXPECT_FALSE(TurnPreview(v, 0, 0, 0, 0, 5, 5));
    TurnPreview(v, 2, 0, 0, 0, 100, 100);
    EXPECT_FLOAT_EQ(v.PanX, 3000);
    EXPECT_FLOAT_EQ(v.PanY, 0);  // 3000 is beyond the y range
    TurnPreview(v, 2, 0, 0, 0, 10, -10);
    EXPECT_FLOAT_EQ(v.PanX, 300);
    EXPECT_FLOAT_EQ(v.PanY, -300);
    v.Width = 217;
    ResetPreview(v);
    EXPECT_NEAR(v.Distance, 5530, 1);
    EXPECT_FLOAT_EQ(v.PanX, 0);
}

// Panels alone (no door), running left and right from the centre line.
class PanelsOnlyTest : public PaintTest {
  protected:
    PanelsOnlyTest() {
        m.Rules = kPanelScene;
        m.Unit.HasPanels = true;
    }
    // The label texts painted on the larger view, trimmed, in order.
    std::vector<std::string> Labels() {
        std::vector<std::string> texts;
        for (const std::string& l : Paint(form.pic2)) {
            if (l.rfind("TextOut", 0) != 0) continue;
            const size_t a = l.find('"'), b = l.find('"', a + 1);
            texts.push_back(basic::Trim(l.substr(a + 1, b - a - 1)));
        }
        return texts;
    }
};

TEST_F(PanelsOnlyTest, TheHeaderSpansTheInlinePanelsBesideTheCentreLineOnce) {
    struct Case {
        float left, right;  // inline widths, 0: a return there
        size_t faces;
    };
    for (const Case& c : {Case{30, 0, 2 + 2}, {30, 20, 2}, {0, 20, 2 + 2}}) {
        m = PlanModel{};
        m.Rules = kPanelScene;
        m.Unit = {
            .AtTop = 5, .HasPanels = true, .HeaderFrom = -c.left, .HeaderLength = c.left + c.right};
        Add(c.left > 0 ? Element("Lev Inline", c.left, 80, 1)
                       : Element("Lev Return", 10, 80, 1, 90));
        Add(c.right > 0 ? Element("Lev Inline", c.right, 80, 2)
                        : Element("Lev Return", 10, 80, 2, 90));
        ASSERT_EQ(m.Fittings.size(), c.faces) << c.left << " " << c.right;
        // The span's faces come first or straight after the left return's.
        const Extent h = Bounds(m.Fittings[c.left > 0 ? 0 : 2]);
        EXPECT_FLOAT_EQ(h.minX, -c.left * 45) << c.left << " " << c.right;
        EXPECT_FLOAT_EQ(h.maxX, c.right * 45) << c.left << " " << c.right;
        EXPECT_FLOAT_EQ(h.minY, 1800);
    }
    // With a door the inline panel has no header of its own.
    m = PlanModel{};
    m.Unit = {.AtTop = 5, .HasPanels = true, .HeaderFrom = -30, .HeaderLength = 30};
    Add(Element("Lev Inline", 30, 80, 1));
    EXPECT_TRUE(m.Fittings.empty());
}

TEST_F(PanelsOnlyTest, ALoneRunBetweenTwoWallsHasAChannelAtBothEnds) {
    for (bool inner : {true, false}) {
        m = PlanModel{};
        m.Rules = kPanelScene;
        m.Unit.AtWall = 1;
        PlanElement e = Element("Lev Return", 30, 80, 1);
        e.LeftAtWall = true;
        e.InnerEndAtWall = inner;
        Add(e);
        ASSERT_EQ(m.Fittings.size(), inner ? 4u : 2u);
        const Extent outer = Bounds(m.Fittings[0]);
        EXPECT_FLOAT_EQ(outer.minX, -1350);
        EXPECT_FLOAT_EQ(outer.maxX, -1320);
        if (!inner) continue;
        const Extent in = Bounds(m.Fittings[2]);
        EXPECT_FLOAT_EQ(in.minX, -30);
        EXPECT_FLOAT_EQ(in.maxX, 0);
        EXPECT_FLOAT_EQ(in.minY, -1800);
        EXPECT_FLOAT_EQ(in.maxY, 1800);
    }
    // A channel needs a channel at the wall.
    m = PlanModel{};
    m.Rules = kPanelScene;
    PlanElement e = Element("Lev Return", 30, 80, 1);
    e.InnerEndAtWall = true;
    Add(e);
    EXPECT_TRUE(m.Fittings.empty());
}

TEST_F(PanelsOnlyTest, TheFirstPanelsShowTheirHeightAndWallsTheirOuterEndsOnly) {
    PlanElement left = Element("Lev Return", 30, 80, 1);
    left.LeftAtWall = left.RightAtWall = true;  // the inner end is at the wall as well
    left.LeftLevel1 = 0.25;
    Add(left);
    Add(Element("Lev Return", 20, 78, 1, 90));
    PlanElement right = Element("But Return", 10, 74, 2);
    right.Rise1 = 6;
    right.Seat1 = 4;
    right.LeftAtWall = true;  // its inner end: no wall label
    Add(right);
    const std::vector<std::string> expected{"30", "80", "80 1/4",  // first left
                                            "20",                  // second left
                                            "6",  "4",  "10",     "74"};
    EXPECT_EQ(Labels(), expected);
}

// The roller door line: a 36 x 80 door in a 60-inch opening, the handle
// right unless a case says otherwise, the door lapping by 2.
class RollerSceneTest : public SceneTest {
  protected:
    RollerSceneTest() {
        m.Rules = kRollerScene;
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
        m.Rules = kRollerScene;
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
        m.Rules = kRollerScene;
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
    m.Rules = kRollerScene;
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
    m.Rules = kRollerScene;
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
        m.Rules = kRollerScene;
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
    m.Rules = kRollerScene;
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
