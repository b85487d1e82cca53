#include <gtest/gtest.h>

#include <algorithm>

#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/glass_piece.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/glass/tests/plain_lite.h"
#include "heavyglass/common/glass/transom_lite.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/draw/picture.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

using testing::Plain;
using testing::ProgramRun;

// The drawing's log of a lite after ProcessData.
struct Drawn {
    explicit Drawn(GlassPiece& lite) {
        lite.ProcessData();
        picture.EnableLog(true);
        lite.DrawPanel(picture);
    }
    // A logged call that begins with `start` and holds every one of `parts`.
    bool Has(const std::string& start, std::initializer_list<const char*> parts = {}) const {
        return std::any_of(picture.Log().begin(), picture.Log().end(), [&](const std::string& l) {
            if (l.rfind(start, 0) != 0) return false;
            for (const char* p : parts)
                if (l.find(p) == std::string::npos) return false;
            return true;
        });
    }
    draw::Picture picture;
};

class DrawingTest : public ::testing::Test {
  protected:
    ProgramRun run{kSwingara};
};

TEST_F(DrawingTest, PlainDoorIsTheFixedRectangleWithBothWidths) {
    DrawDoor d = Plain<DrawDoor>(30, 80);
    Drawn out(d);
    EXPECT_EQ(out.picture.PixelWidth(), 345);
    EXPECT_EQ(out.picture.PixelHeight(), 622);
    for (const char* edge : {"Line 80,110-260,110", "Line 80,110-80,542", "Line 80,542-260,542",
                             "Line 260,110-260,542"})
        EXPECT_TRUE(out.Has(edge, {"width=2"})) << edge;
    EXPECT_TRUE(out.Has("Line 80,70-260,70"));
    EXPECT_TRUE(out.Has("Line 80,582-260,582"));
    EXPECT_TRUE(out.Has("Print \"Not to scale\""));
    EXPECT_TRUE(out.Has("Print \"3/8 Clear tempered\"", {"/8/bold"}));
    EXPECT_TRUE(out.Has("Print \"Bug\" at 83,524"));
}

TEST_F(DrawingTest, DoorConditionsSlantTheirEdges) {
    DrawDoor d = Plain<DrawDoor>(30, 80);
    d.PlumbConditionL = -0.25f;
    d.TopLevelCondition = 0.25f;
    d.GlassDesc2 = "Rain";
    Drawn out(d);
    EXPECT_TRUE(out.Has("Line 89,110-80,542", {"width=2"}));  // the top corner moved in
    EXPECT_TRUE(out.Has("Print \"-1/4\""));
    EXPECT_FALSE(out.Has("Line 89,110-251,110", {"width=2"}));  // no straight top
    EXPECT_TRUE(out.Has("Line 260,101-260,542", {"width=2"}));
    EXPECT_TRUE(out.Has("Print \"80 1/4\""));
    EXPECT_TRUE(out.Has("Print \"3/8 Rain tempered\"", {"/10/bold"}));
}

TEST_F(DrawingTest, DoorHandleAndHinges) {
    DrawDoor d = Plain<DrawDoor>(30, 80);
    d.AddHinge(3, 1, 3, 8);
    d.AddHinge(3, 1, 4, 8);
    d.AddHandle(1, 8, 3, 32, 0);  // drawn on the free right edge
    Drawn out(d);
    EXPECT_TRUE(out.Has("Circle 242,362"));
    EXPECT_TRUE(out.Has("Circle 242,320"));
    EXPECT_TRUE(out.Has("Print \"1/2\" holes\""));
    EXPECT_GE(std::count_if(out.picture.Log().begin(), out.picture.Log().end(),
                            [](const std::string& l) { return l.find("Print \"8\"") == 0; }),
              3);  // two hinge distances and the pull span
}

TEST_F(DrawingTest, MetricOutputWritesMillimetres) {
    DrawDoor d = Plain<DrawDoor>(30, 80);
    SharedVariables::Unit().BothOutput = true;
    Drawn both(d);
    EXPECT_TRUE(both.Has("Print \"30\""));
    EXPECT_TRUE(both.Has("Print \"762\"", {"/7"}));
    SharedVariables::Unit().MetricOutput = true;
    Drawn metric(d);
    EXPECT_TRUE(metric.Has("Print \"762mm\""));
    EXPECT_FALSE(metric.Has("Print \"762\"", {"/7"}));
}

TEST_F(DrawingTest, TransomOutlineClampsAndLogo) {
    DrawTrans t = Plain<DrawTrans>(36, 12);
    t.AddClip(1, 1, 3, 6);
    t.AddClip(8, 2, 3, 7);
    Drawn plain(t);
    EXPECT_EQ(plain.picture.PixelHeight(), 340);
    EXPECT_TRUE(plain.Has("Line 80,260-260,260", {"width=2"}));
    EXPECT_TRUE(plain.Has("Line 80,300-260,300"));
    EXPECT_TRUE(plain.Has("Line 55,185-55,260"));
    EXPECT_TRUE(plain.Has("Line 285,185-285,260"));
    EXPECT_TRUE(plain.Has("Print \"Bug\" at 83,242"));
    t.TopLevelCondition = 0.25f;
    Drawn raised(t);
    EXPECT_TRUE(raised.Has("Line 260,101-260,260", {"width=2"}));
    EXPECT_TRUE(raised.Has("Print \"12 1/4\""));
}

TEST_F(DrawingTest, PanelOutlinesByTheirNotches) {
    DrawLeftPanel plain = Plain<DrawLeftPanel>(30, 72);
    Drawn p(plain);
    EXPECT_EQ(p.picture.PixelWidth(), 345);
    EXPECT_TRUE(p.Has("Line 80,542-260,542", {"width=2"}));
    EXPECT_TRUE(p.Has("Line 260,110-260,542", {"width=2"}));

    DrawLeftPanel two = Plain<DrawLeftPanel>(20, 70);
    two.PanelStep1 = 10, two.PanelRise1 = 8, two.PanelStep2 = 6, two.PanelRise2 = 4;
    Drawn n(two);
    EXPECT_TRUE(n.Has("Line 80,362-140,362", {"width=2"}));   // second seat
    EXPECT_TRUE(n.Has("Line 140,362-140,452", {"width=2"}));  // second rise
    EXPECT_TRUE(n.Has("Line 140,452-200,452", {"width=2"}));  // first seat
    EXPECT_TRUE(n.Has("Line 200,542-260,542", {"width=2"}));  // the body's bottom

    DrawLeftPanel low = Plain<DrawLeftPanel>(30, 72);
    low.BottomLevelCondition = -0.25f;
    Drawn l(low);
    EXPECT_TRUE(l.Has("Line 80,533-260,542", {"width=2"}));
    EXPECT_TRUE(l.Has("Line 80,110-80,533", {"width=2"}));
    EXPECT_TRUE(l.Has("Print \"-1/4\""));
}

TEST_F(DrawingTest, PanelFittingsAndTheTopDownView) {
    DrawRightPanel p = Plain<DrawRightPanel>(30, 72);
    p.AddClip(1, 4, 1, 3);
    p.AddClip(1, 4, 1, 20);
    p.SetMiterConditionL(90);
    p.SetMiterConditionR(60);
    p.AddTbar(24, 4, 40, false);
    Drawn out(p);
    // 6 px an inch below the spacing of a third; the farther one doubled.
    EXPECT_EQ(std::count_if(out.picture.Log().begin(), out.picture.Log().end(),
                            [](const std::string& l) { return l.find("Line 97,554-97,530") == 0; }),
              1);
    EXPECT_TRUE(out.Has("Line 80,30-80,35"));    // 90 draws square
    EXPECT_TRUE(out.Has("Line 260,35-251,30"));  // 60 draws as 45
    EXPECT_TRUE(out.Has("Circle 98,320"));
    EXPECT_TRUE(out.Has("Print \"1/2\" Holes\""));
}

// A bar and a hook are drawn from the edge the dealer measured them from
// (the lite 180 px wide from x 80): the bar's first hole 18 px in, the
// hook's measure from that edge to its centre.
TEST_F(DrawingTest, FittingsAreDrawnFromTheEdgeTheyWereMeasuredFrom) {
    for (bool right : {false, true}) {
        DrawRightPanel p = Plain<DrawRightPanel>(30, 72);
        p.AddTbar(24, 4, 40, right);
        p.AddHook(6, 10, right);
        Drawn out(p);
        EXPECT_TRUE(out.Has(right ? "Circle 242,320" : "Circle 98,320")) << right;
        EXPECT_TRUE(out.Has(right ? "Line 260,130-170,130" : "Line 80,130-170,130")) << right;
    }
}

TEST_F(DrawingTest, ClampsAlongAnEdgeShareItsLength) {
    DrawRightPanel p = Plain<DrawRightPanel>(36, 72);
    for (float d : {10.0f, 20.0f, 30.0f}) p.AddClip(1, 4, 1, d);
    Drawn out(p);
    // Each at most 180 / 4 = 45 pixels in; the later two doubled once.
    EXPECT_TRUE(out.Has("Line 124,554-124,530"));
    EXPECT_EQ(std::count_if(out.picture.Log().begin(), out.picture.Log().end(),
                            [](const std::string& l) { return l.find("Line 169,554") == 0; }),
              2);
}

TEST_F(DrawingTest, RollerLitesSlantLess) {
    ProgramRun roller{kGlidara};
    DrawDoor d = Plain<DrawDoor>(31, 79.625f);
    d.PlumbConditionR = 0.25f;
    Drawn out(d);
    EXPECT_TRUE(out.Has("Line 264.8,110-260,542", {"width=2"}));
    EXPECT_FALSE(out.Has("Circle 106,124"));
    DrawDoor leaf = Plain<DrawDoor>(31, 79.625f);
    leaf.DoorPart = "Door";
    Drawn hung(leaf);
    EXPECT_TRUE(hung.Has("Circle 106,124"));  // 4 3/8 in, 14 below the top
    EXPECT_TRUE(hung.Has("Circle 106,145"));  // 3 7/16 lower
    EXPECT_TRUE(hung.Has("Circle 234,124"));
    EXPECT_TRUE(hung.Has("Print \"5/8\" holes\""));
}

// The running rail's holes of the roller bypass's panels, 6 pixels an inch
// in from the door-side edge, 24 below the top.
TEST_F(DrawingTest, RailHolesOfTheDoorLinePanelsAndTheReturns) {
    ProgramRun roller{kGlidara};
    UnitState& u = SharedVariables::Unit();
    DrawLeftPanel fixed = Plain<DrawLeftPanel>(30, 72);
    fixed.PanelType = "Fixed";
    {
        Drawn out(fixed);
        EXPECT_TRUE(out.Has("Circle 248,134"));
        EXPECT_TRUE(out.Has("Line 260,110-260,93", {"style=2"}));
        EXPECT_TRUE(out.Has("Print \"1 1/4\""));  // the hole in from the edge
        EXPECT_TRUE(out.Has("Print \"4\""));      // its drop below the top
        EXPECT_TRUE(out.Has("Print \"5/8\" holes\""));
        EXPECT_FALSE(out.Has("Circle 164,134"));  // no second hole planned
    }
    u.FixedBC2 = true;
    modINI::WriteSetting("DereVevo", "NchDown", "7", Start().SettingsPath);
    {
        Drawn out(fixed);
        EXPECT_TRUE(out.Has("Circle 248,138.8"));  // a deep rail line sits lower
        EXPECT_TRUE(out.Has("Circle 164,138.8"));  // 14 schematic inches on
        EXPECT_TRUE(out.Has("Print \"18\""));
        EXPECT_TRUE(out.Has("Print \"7\""));
    }
    // The right lite measures from its left edge.
    DrawRightPanel ret = Plain<DrawRightPanel>(30, 72);
    ret.PanelType = "Return";
    {
        Drawn out(ret);
        EXPECT_TRUE(out.Has("Circle 86.75,138.8"));
        EXPECT_TRUE(out.Has("Print \"1 1/8\""));
        EXPECT_TRUE(out.Has("Print \"5/8\" hole\""));
    }
    // The extra panel only where the plan put a hole.
    DrawRightPanel extra = Plain<DrawRightPanel>(30, 72);
    extra.PanelType = "Extra";
    EXPECT_FALSE(Drawn(extra).Has("Circle"));
    u.ExtraBC1 = true;
    EXPECT_TRUE(Drawn(extra).Has("Circle 92,138.8"));
    // The hinged program's panels carry no rail.
    ProgramRun hinged{kSwingara};
    EXPECT_FALSE(Drawn(fixed).Has("Circle"));
}

// Axlara's pivots: in the door's top and bottom edges, 6 pixels an inch
// from their side and 9 more where that side leans; the logo stands in
// from that side by the hinge distance and 2 inches (1 1/2 more with a
// side leaning in).
TEST(PivotDrawingTest, PivotsStandInTheTopAndBottomEdges) {
    ProgramRun run{kAxlara};
    SharedVariables::Unit().HngEdge = 2;
    struct Case {
        int from;
        float plumbL;
        const char *top, *bottom, *bug;
    };
    const Case cases[] = {
        {1, 0, "Line 97,110-97,130", "Line 97,542-97,522", "Print \"Bug\" at 107,524"},
        {2, 0, "Line 245,110-245,130", "Line 245,542-245,522", "Print \"Bug\" at 216,524"},
        // Leaning in, the edge moves out 9 and the bottom pivot 1/4 further in.
        {1, -0.25f, "Line 115,110-115,130", "Line 107.5,542-107.5,522", "Print \"Bug\" at 116,524"},
    };
    for (const Case& c : cases) {
        DrawDoor d = Plain<DrawDoor>(30, 80);
        d.PlumbConditionL = c.plumbL;
        d.AddHinge(4, 3, c.from, 2);
        d.AddHinge(4, 4, c.from, 2);
        Drawn out(d);
        EXPECT_TRUE(out.Has(c.top, {"style=2"})) << c.from << " " << c.plumbL;
        EXPECT_TRUE(out.Has(c.bottom, {"style=2"})) << c.from << " " << c.plumbL;
        EXPECT_TRUE(out.Has(c.bug)) << c.from << " " << c.plumbL;
        EXPECT_TRUE(out.Has(c.plumbL < 0 ? "Print \"2 1/4\"" : "Print \"2\""));
    }
}

// Beside pivots the door's notes tell a KD door, the transom's height box
// stands at the middle of its side and a towel bar's measures are bold.
TEST(PivotDrawingTest, TheNotesAndLabelsOfThePivotLites) {
    ProgramRun run{kAxlara};
    DrawDoor d = Plain<DrawDoor>(30, 80);
    d.KdThisPanel = true;
    EXPECT_TRUE(Drawn(d).Has("Print \"KD This Panel\""));
    DrawTrans t = Plain<DrawTrans>(36, 12);
    EXPECT_TRUE(Drawn(t).Has("Print \"12\" at 5,178"));  // the side runs from 110 to 260
    DrawRightPanel p = Plain<DrawRightPanel>(30, 72);
    p.AddTbar(24, 4, 40, true);
    EXPECT_TRUE(Drawn(p).Has("Print \"24\"", {"/9/bold"}));
}

}  // namespace
}  // namespace heavyglass
