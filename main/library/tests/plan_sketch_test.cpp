// The plan sketch: the builders' doors and leaves, the projection, the three
// drawing passes as the picture's call log shows them, the mouse clamps of
// the small sketch, and a picture of a door with an inline panel as PNG.
#include "main/library/plan_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/forms/testing/program_state.h"
#include "main/forms/testing/test_product_form.h"
#include "main/library/plan_builders.h"
#include "main/library/plan_model.h"
#include "main/state/shared_variables.h"
#include "platform/draw/picture.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "suite/frm_3d_viewer.h"

namespace hubara {
namespace {

namespace SC = SharedControls;

// Runs the builders and drawing passes on a stand-alone picture box, so a test fills Unit(), calls
// a builder and then reads the model or the picture's call log. Unit(), the plan model and the
// view are shared program state, which is why both SetUp and TearDown reset them.
class PlanSketchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hubara::testing::ResetProgramState();
        mShower::ClearPlan();
        // The pixel scale must be set before Aim, which reads the canvas size in the scale mode
        // then in force. The expected centre of 100,75 rests on a width of 200 and a height of
        // 150.
        pic.Canvas().SetScaleMode(draw::ScaleMode::Pixels);
        Aim(pic, kSketchScale);
    }
    void TearDown() override {
        hubara::testing::ResetProgramState();
        mShower::ClearPlan();
    }
    // Points the shared view at a box by hand, the job SC::DrawPlan does for a product form.
    // Pitch, yaw and pan are left alone, so after a reset the view is straight, and a test that
    // wants a turn sets it separately.
    static void Aim(forms::PictureBox& target, int32_t scale) {
        suite::PlanView& v = PlanViewState();
        v.Target = &target;
        v.Scale = scale;
        v.Distance = suite::kStartDistance;
        v.Width = static_cast<int32_t>(target.Canvas().ScaleWidth());
        v.Height = static_cast<int32_t>(target.Canvas().ScaleHeight());
    }
    // A 30 x 70 door hinged left and a 10-inch level inline on its left.
    static void DoorWithInline() {
        UnitState& u = Unit();
        u.DoorWidth = 30;
        u.UnitHeight = 70;
        u.HingeSide = "Left";
        u.PanelSide = "Left";
        SC::BuildDoorPlan();
        PlanElement panel;
        panel.Kind = "Lev Inline";
        // Read after BuildDoorPlan, when entry 0 holds the inline's width of 10 and entry 8 its
        // height of 70. OtherSideIndex gives 1 for a PanelSide of exactly "Left", so the panel
        // joins the run to the left of the door.
        panel.Width = static_cast<float>(u.PlanCoordinates[0]);
        panel.Height = static_cast<float>(u.PlanCoordinates[8]);
        panel.Direction = SC::OtherSideIndex();
        mPanel::AddPlanElement(panel);
    }
    // The log is cleared just before the three passes, so index 0 of the result is the first call
    // of this drawing. Plan() is drawn as it stands, so the builders must have run already.
    std::vector<std::string> Drawn() {
        draw::Picture& c = pic.Canvas();
        c.EnableLog(true);
        c.ClearLog();
        mShower::DrawPlan(mShower::Plan());
        return c.Log();
    }
    // rfind with start position 0 can match only at the beginning of the line, which makes it a
    // starts-with test that does not scan the rest.
    static int CountStarting(const std::vector<std::string>& log, const std::string& prefix) {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    static int CountContaining(const std::vector<std::string>& log, const std::string& part) {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != l.npos; }));
    }

    // Must stay above pic, whose initialiser calls form.Add. Sizes are given at 15 units to the
    // pixel, so 200 * 15 by 150 * 15 is a box of 200 x 150 pixels.
    forms::Form form{"frmPlanTest"};
    forms::PictureBox& pic =
        form.Add<forms::PictureBox>("pic1s", {.width = 200 * 15, .height = 150 * 15});
};

// The model holds leaf sizes at 45 units to the inch, so 24 inches become 1080 and 70 become 3150,
// while the fields of a handle stay in inches.
TEST_F(PlanSketchTest, AHingedDoorWithoutEntriesIsTwentyFourBySeventyWithACentredPull) {
    SC::BuildDoorPlan();
    const PlanModel& m = mShower::Plan();
    // ElementCount is the index of the last element, not a count: 0 here means that Elements[0],
    // the door, is present.
    ASSERT_EQ(m.ElementCount, 0);
    EXPECT_EQ(m.Elements[0].Width, 24 * 45);
    EXPECT_EQ(m.Elements[0].Height, 70 * 45);
    ASSERT_EQ(m.Elements[0].HandleCount(), 1);
    const PlanHandle& h = m.Elements[0].Handles[0];
    EXPECT_EQ(h.Span, 6);
    EXPECT_EQ(h.EdgeDistance, 2);
    // The pull is centred on the height: (70 - 6) / 2 = 32 inches.
    EXPECT_EQ(h.Offset, 32);
    EXPECT_EQ(h.Side, 2);  // no "Left" hinge
    const std::array<double, 9> defaults = {10, 10, 10, 10, 20, 20, 10, 10, 70};
    EXPECT_EQ(Unit().PlanCoordinates, defaults);
}

// The transom fills what the door leaves of the unit height: 80 - 68 = 12 inches, held as 540
// units. With option 1 the door keeps its 68 inches and no second element is added.
TEST_F(PlanSketchTest, AShortDoorGetsItsTransomOnlyWithAFixedOrOperableTransom) {
    struct Case {
        int16_t option;
        int elements;
    } cases[] = {{1, 1}, {2, 2}, {3, 2}};
    for (const Case& c : cases) {
        // Clearing between cases keeps one case's transom element from being counted in the next.
        mShower::ClearPlan();
        Unit().DoorHeight = 68;
        Unit().UnitHeight = 80;
        Unit().TransomOption = c.option;
        SC::BuildDoorPlan();
        const PlanModel& m = mShower::Plan();
        // One is added because ElementCount is the last index: 0 for the door alone, 1 when
        // Elements[1] is the transom.
        ASSERT_EQ(m.ElementCount + 1, c.elements) << c.option;
        EXPECT_EQ(m.Elements[0].Height, 68 * 45) << c.option;
        if (c.elements == 2) {
            EXPECT_EQ(m.Elements[1].TransomHeight, 12 * 45);
        }
    }
}

// The span of 8 moves the centred offset to (70 - 8) / 2 = 31. The edge distance comes out as the
// entered 3 plus 2, in line with the 2 found when nothing is entered. A "Left" hinge gives side 1.
TEST_F(PlanSketchTest, AChosenPullSpanAndEdgeShapeTheDoorsHandle) {
    Unit().PullSpan = 8;
    Unit().PullEdge = 3;
    Unit().TowelBarSize = 18;
    Unit().HingeSide = "Left";
    SC::BuildDoorPlan();
    const PlanHandle& h = mShower::Plan().Elements[0].Handles[0];
    EXPECT_EQ(h.Span, 8);
    EXPECT_EQ(h.EdgeDistance, 5);
    EXPECT_EQ(h.Offset, 31);
    EXPECT_EQ(h.BarLength, 18);
    EXPECT_EQ(h.Side, 1);
}

// A 60 inch opening gives two leaves of 30 inches, and 30 - 2 x 3 = 24 is the bar. The first leaf
// holds its bar as a handle and the second as a towel bar, so the two are read from different
// lists. The style number that asks for bars depends on the builder: 7 for BuildBypassPlan, 2 for
// the other two.
TEST_F(PlanSketchTest, BypassBarsAreTheLeafLessSixThreeInchesInFromEachEnd) {
    struct Case {
        void (*build)();
        int16_t style;
    } cases[] = {{SC::BuildBypassPlan, 7}, {SC::BuildLmbPlan, 2}, {SC::BuildTvbPlan, 2}};
    for (const Case& c : cases) {
        mShower::ClearPlan();
        Unit().DoorWidth = 60;
        Unit().HandleStyle = c.style;
        c.build();
        const PlanModel& m = mShower::Plan();
        ASSERT_EQ(m.ElementCount, 1);
        EXPECT_EQ(m.Elements[0].Width, 30 * 45);
        EXPECT_EQ(m.Elements[1].Direction, 2);
        ASSERT_EQ(m.Elements[0].HandleCount(), 1);
        EXPECT_EQ(m.Elements[0].Handles[0].BarLength, 24);
        EXPECT_EQ(m.Elements[0].Handles[0].EdgeDistance, 3);
        ASSERT_EQ(m.Elements[1].TowelBarCount(), 1);
        EXPECT_EQ(m.Elements[1].TowelBars[0].Length, 24);
        EXPECT_EQ(m.Elements[1].TowelBars[0].FromSide, 3);
        EXPECT_EQ(m.Elements[1].TowelBars[0].FromBottom, 35);
    }
    // Without the bar style the framed bypass bar runs along the whole leaf.
    mShower::ClearPlan();
    // DoorWidth is still 60 from the loop, so the leaf is 30 inches and a bar with no distance
    // from the edge is 30 long.
    Unit().HandleStyle = 0;
    SC::BuildBypassPlan();
    EXPECT_EQ(mShower::Plan().Elements[0].Handles[0].BarLength, 30);
    EXPECT_EQ(mShower::Plan().Elements[0].Handles[0].EdgeDistance, 0);
}

// Checks the knobs where they end up, as polygons in the model's Details, and not just as handle
// counts. At 45 units to the inch a 30 inch leaf is 1350 wide, so the four knobs stand at -495,
// 495, 855 and 1845.
TEST_F(PlanSketchTest, BypassKnobsSitFourInchesInFromTheirLeafsEnds) {
    Unit().DoorWidth = 60;
    Unit().HandleStyle = 12;
    SC::BuildTvbPlan();
    const PlanModel& m = mShower::Plan();
    ASSERT_EQ(m.Elements[0].HandleCount(), 2);
    ASSERT_EQ(m.Elements[1].HandleCount(), 2);
    // Leaf 1 spans -675..675, leaf 2 675..2025: knobs at 4 inches (180) in.
    std::vector<float> xs;
    for (const PlanPolygon& p : m.Details) xs.push_back(p.X[0]);
    // Sorting makes the comparison independent of the order in which the leaves add their knobs.
    std::sort(xs.begin(), xs.end());
    const std::vector<float> expected = {-675 + 180, 675 - 180, 675 + 180, 2025 - 180};
    EXPECT_EQ(xs, expected);

    // m is a reference to the shared model, so it shows the plan rebuilt below without being
    // fetched again. The width of 60 also carries over, which keeps the outer end of leaf 2 at
    // 2025.
    mShower::ClearPlan();
    Unit().HandleStyle = 1;
    Unit().KnobChoice = 2;
    SC::BuildLmbPlan();
    EXPECT_EQ(m.Elements[0].TowelBarCount(), 1);
    EXPECT_EQ(m.Elements[0].HandleCount(), 0);
    ASSERT_EQ(m.Elements[1].HandleCount(), 1);
    EXPECT_FLOAT_EQ(m.Details.back().X[0], 2025 - 180);
}

// Each row is a builder, a style and a knob choice, then four counts. For example, BuildLmbPlan
// with style 5 puts a towel bar on leaf 1 when the knob choice is 2 and on leaf 2 when it is 1.
// The same style can mean different hardware to another builder: 18 with choice 1 gives a handle
// and a bar in BuildLmbPlan and nothing in BuildTvbPlan.
TEST_F(PlanSketchTest, HandleStylesGiveEachLineItsLeafHardware) {
    // (handles, towel bars) of leaf 1 and leaf 2.
    struct Case {
        void (*build)();
        int16_t style, knobChoice;
        int h1, t1, h2, t2;
    } cases[] = {
        {SC::BuildTvbPlan, 5, 0, 1, 0, 1, 0},  {SC::BuildLmbPlan, 5, 2, 0, 1, 0, 0},
        {SC::BuildLmbPlan, 5, 1, 0, 0, 0, 1},  {SC::BuildLmbPlan, 0, 2, 0, 1, 0, 0},
        {SC::BuildLmbPlan, 6, 1, 0, 0, 0, 1},  {SC::BuildTvbPlan, 0, 2, 0, 0, 0, 0},
        {SC::BuildLmbPlan, 18, 1, 1, 0, 0, 1}, {SC::BuildTvbPlan, 18, 1, 0, 0, 0, 0},
        {SC::BuildTvbPlan, 3, 0, 1, 0, 1, 0},  {SC::BuildLmbPlan, 7, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        mShower::ClearPlan();
        Unit().HandleStyle = c.style;
        Unit().KnobChoice = c.knobChoice;
        c.build();
        const PlanModel& m = mShower::Plan();
        // The four counts are compared as one vector, so a failure prints the whole row that was
        // found, with the style and knob choice beside it.
        const std::vector<int> got = {m.Elements[0].HandleCount(), m.Elements[0].TowelBarCount(),
                                      m.Elements[1].HandleCount(), m.Elements[1].TowelBarCount()};
        EXPECT_EQ(got, (std::vector<int>{c.h1, c.t1, c.h2, c.t2}))
            << "style " << c.style << " knob " << c.knobChoice;
    }
}

// The side texts are compared with case, so "left" counts as not "Left" and yields 2, the same as
// a right side. The reversed functions swap 1 and 2.
TEST_F(PlanSketchTest, SideIndicesAndKindTestsReadTheUnitsChoicesExactly) {
    UnitState& u = Unit();
    u.ReturnSide = "Left";
    u.PanelSide = "left";  // not "Left"
    u.HingeSide = "Left";
    u.DoorLocation = "Left";
    EXPECT_EQ(SC::ReturnSideIndex(), 1);
    EXPECT_EQ(SC::ReturnSideIndexReversed(), 2);
    EXPECT_EQ(SC::OtherSideIndex(), 2);
    EXPECT_EQ(SC::OtherSideIndexReversed(), 1);
    EXPECT_EQ(SC::HingeSideIndex(), 1);
    EXPECT_EQ(SC::DoorSideIndexReversed(), 2);
    EXPECT_EQ(SC::OppositeReturnSide(), "Right");
    EXPECT_EQ(SC::OppositeHand(), "Left");
    EXPECT_TRUE(SC::IsDoubleNotch("Dbl Notch"));
    // The notch test matches "Nch" kinds such as "But Nch" but not "Dbl Notch", which has its own
    // test. One kind can satisfy two tests at once, as "But Nch" is both a buttress and notched.
    EXPECT_FALSE(SC::IsNotched("Dbl Notch"));
    EXPECT_TRUE(SC::IsButtress("But Nch") && SC::IsNotched("But Nch"));
    EXPECT_TRUE(SC::IsLevel("Lev Return"));
    EXPECT_TRUE(SC::IsInline("Nch Inline"));
    EXPECT_FALSE(SC::IsInline("Lev Return"));
}

// In the straight view a point lands at centre + Scale x coordinate / (Distance + depth), rounded
// to a whole pixel. Model y grows upwards and screen y downwards, so y = -1575 falls below the
// centre.
TEST_F(PlanSketchTest, TheStraightViewCentresTheUnitAndDropsPointsBehindTheEye) {
    const suite::PlanView& v = PlanViewState();
    suite::ScreenPoint p = suite::Project(v, 0, 0, 0);
    EXPECT_EQ(p.X, 100);
    EXPECT_EQ(p.Y, 75);
    p = suite::Project(v, 675, -1575, 0);
    EXPECT_EQ(p.X, 116);  // 100 + 135 x 675 / 5600 = 116.27
    EXPECT_EQ(p.Y, 113);  // y up: 75 + 37.97
    // At depth -5600 the point is level with the eye, so Distance + depth is 0 and there is
    // nothing to divide by. InFront tells the caller to leave such a point out.
    EXPECT_FALSE(suite::Project(v, 0, 0, -5600).InFront());
    // A quarter turn brings depth to the side.
    suite::PlanView turned = v;
    // After the turn the depth of 5600 has become a sideways 5600 and the remaining depth is 0, so
    // the shift is 135 x 5600 / 5600 = 135 pixels. The turn is made on a copy, which leaves the
    // shared view straight.
    turned.Yaw = static_cast<float>(mShower::DegToRad(90));
    p = suite::Project(turned, 0, 0, 5600);
    EXPECT_EQ(p.X, 100 + 135);
}

// The order of the log matters here: both glass fills come before the outlines, and the pull is
// last so that nothing covers it.
TEST_F(PlanSketchTest, ADoorWithAnInlineFillsOutlinesThenDrawsThePull) {
    DoorWithInline();
    const std::vector<std::string> log = Drawn();
    ASSERT_GE(log.size(), 3u);
    // An element is filled as eight points. A plain door needs four, and the rest repeat the last
    // corner, 84,113, so they add no area. The corners are 100 +/- 16.27 across and 75 +/- 37.97
    // down.
    EXPECT_EQ(log[0],
              "FillPolygonRegion 116,113 116,37 84,37 84,113 84,113 84,113 84,113 84,113 color=" +
                  std::to_string(kGlassTint) + " alternate");
    EXPECT_EQ(log[1], "SetPixel 100,75 color=" + std::to_string(draw::vbRed));
    // The inline runs left from the door's left corner: 84 to 84 - 10.8.
    EXPECT_EQ(log[2].rfind("FillPolygonRegion 84,113 84,37 73,37 73,113", 0), 0u) << log[2];
    EXPECT_EQ(CountStarting(log, "FillPolygonRegion"), 2);
    EXPECT_EQ(CountStarting(log, "SetPixel 100,75"), 4);
    // Eight sides an outline, grey and two wide; then the pull: three grey
    // segments on the front face and four black ones.
    const std::string outline = "color=" + std::to_string(kOutlineGrey) + " width=2";
    // Two elements with eight sides each give 16 grey lines, including those between repeated
    // corners.
    EXPECT_EQ(CountContaining(log, outline), 16);
    EXPECT_EQ(CountContaining(log, "color=" + std::to_string(kBackFaceGrey) + " width=2"), 3);
    EXPECT_EQ(CountContaining(log, "color=0 width=2"), 4);
    EXPECT_EQ(log.back().rfind("LineTo ", 0), 0u);
    // The pull stands 4 inches in from the right edge (hinge left).
    EXPECT_EQ(CountStarting(log, "LineTo 114,"), 7);
    EXPECT_EQ(CountStarting(log, "TextOut"), 0) << "no labels on pic1s";
}

// With NoDoor set the door element stays in the model and is still drawn, but filled white and
// outlined with the thin pen. The inline beside it is drawn as usual, so the eight thick grey
// lines counted here are its own.
TEST_F(PlanSketchTest, AnEmptyOpeningIsOutlinedThinAndBlackWithoutHardware) {
    Unit().NoDoor = true;
    DoorWithInline();
    const std::vector<std::string> log = Drawn();
    EXPECT_EQ(log[0].substr(log[0].find("color=")),
              "color=" + std::to_string(draw::vbWhite) + " alternate");
    const int thinBlack =
        static_cast<int>(std::count_if(log.begin(), log.end(), [](const std::string& l) {
            // A line drawn with the wide pen has " width=2" after its colour, so ending in "
            // color=0" picks out the thin black ones.
            return l.rfind("LineTo ", 0) == 0 && l.ends_with(" color=0");
        }));
    EXPECT_EQ(thinBlack, 8);
    // Only the panel keeps its glass and grey outline; no pull anywhere.
    EXPECT_EQ(CountContaining(log, "color=" + std::to_string(kOutlineGrey) + " width=2"), 8);
    EXPECT_EQ(CountContaining(log, "color=" + std::to_string(kBackFaceGrey)), 0);
}

// The door is element 0 and the inline, running left, is element 1. The door is not the left end
// because the inline lies beyond it, but it is the right end. The larger view's height labels
// depend on these answers.
TEST_F(PlanSketchTest, EndElementsAreTheLastOfEachRunOrALoneFirstElement) {
    DoorWithInline();
    const PlanModel& m = mShower::Plan();
    EXPECT_TRUE(mShower::IsLeftEndElement(m, 1));
    EXPECT_FALSE(mShower::IsLeftEndElement(m, 0));
    EXPECT_TRUE(mShower::IsRightEndElement(m, 0)) << "nothing runs right";
    EXPECT_FALSE(mShower::IsRightEndElement(m, 1));
}

// The rows show the rates: pitch is dy / 50, yaw -dx / 25, pan 30 units a pixel and zoom 50 units
// a pixel. A value out of range is dropped, not moved to the limit: 60 pixels down would be a
// pitch of 1.2, and the pitch stays 0. The range differs by axis, as a pan of 1800 is taken across
// but refused up and down.
TEST_F(PlanSketchTest, DraggingTheSketchTakesEachValueOnlyInsideItsRange) {
    struct Case {
        int button, shift;
        double dx, dy;
        float pitch, yaw, panX, panY, distance;
    } cases[] = {
        {1, 0, 0, 20, 0.4f, 0, 0, 0, 5600},      // pitch 0.4
        {1, 0, 0, 60, 0, 0, 0, 0, 5600},         // 1.2 is outside
        {1, 1, 0, 20, 0, 0, 0, 0, 5600 + 1000},  // Shift turns nothing, zooms
        {2, 0, -60, 0, 0, 0, -1800, 0, 5600},    // pan x
        {2, 0, -120, 0, 0, 0, 0, 0, 5600},       // -3600 is outside
        {2, 0, 0, 60, 0, 0, 0, 0, 5600},         // pan y 1800 is outside
        {2, 0, 0, 40, 0, 0, 0, 1200, 5600},      // pan y 1200
        {0, 1, 0, -32, 0, 0, 0, 0, 4000},        // zoom in
        {0, 1, 0, -60, 0, 0, 0, 0, 5600},        // -3000 is outside
        {1, 0, -50, 0, 0, 2.0f, 0, 0, 5600},     // yaw 2
    };
    for (const Case& c : cases) {
        suite::PlanView v;
        // A fresh view for each row makes a refused value show up as its starting value: 0 for
        // turns and pans, 5600 for the distance.
        v.Distance = 5600;
        Unit().DragStart = {100, 100};
        SC::TurnPlanSketch(v, c.button, c.shift, 100 + c.dx, 100 + c.dy);
        EXPECT_FLOAT_EQ(v.Pitch, c.pitch) << c.button << "," << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(v.Yaw, c.yaw) << c.button << "," << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(v.PanX, c.panX) << c.button << "," << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(v.PanY, c.panY) << c.button << "," << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(v.Distance, c.distance) << c.button << "," << c.dx << "," << c.dy;
    }
}

// The texts, alignments of the labels drawn into the larger view's picture.
std::vector<std::string> Labels(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& l : log) {
        if (l.rfind("TextOut ", 0) != 0) continue;
        const size_t q = l.find('"');
        // find returns a position in the whole line, so q is subtracted to turn it into a length.
        out.push_back(l.substr(q, l.find(" font=") - q));
    }
    return out;
}

// Widths are centred on their element, while heights go to the two ends of the run. The door ends
// it on the right and the inline on the left, so each contributes one 70: left-aligned text at the
// right end, right-aligned text at the left end.
TEST_F(PlanSketchTest, TheLargerViewLabelsWidthsAndBothEndHeights) {
    forms::PictureBox& large =
        form.Add<forms::PictureBox>("pic1", {.width = 720 * 15, .height = 600 * 15});
    large.Canvas().SetScaleMode(draw::ScaleMode::Pixels);
    Aim(large, 400);
    DoorWithInline();
    large.Canvas().EnableLog(true);
    mShower::DrawPlan(mShower::Plan());
    EXPECT_EQ(Labels(large.Canvas().Log()),
              (std::vector<std::string>{"\"   30   \" align=center", "\"   70   \" align=left",
                                        "\"   10   \" align=center", "\"   70   \" align=right"}));
    // The door's own height stands on its left edge (point 0, x 360 + 400 x 675 / 5600).
    const std::string& doorHeight =
        large.Canvas().Log()[std::find_if(large.Canvas().Log().begin(), large.Canvas().Log().end(),
                                          [](const std::string& l) {
                                              return l.find("align=left") != l.npos;
                                          }) -
                             large.Canvas().Log().begin()];
    EXPECT_EQ(doorHeight.rfind("TextOut 408,", 0), 0u) << doorHeight;

    // A door alone shows its height on both sides; an empty opening no width.
    mShower::ClearPlan();
    // Without this the four labels of the first drawing would still be in the log and be compared
    // again.
    large.Canvas().ClearLog();
    Unit().NoDoor = true;
    SC::BuildDoorPlan();
    mShower::DrawPlan(mShower::Plan());
    EXPECT_EQ(Labels(large.Canvas().Log()),
              (std::vector<std::string>{"\"   70   \" align=right", "\"   70   \" align=left"}));
}

// Adding the buttress on the left and the notched return on the right makes them the new ends, so
// the 70 inch labels of the door and the inline disappear. The notched panel's last label is what
// stands above its notch: 70 - 6 = 64. Its step of 3.5 is written as the fraction 3 1/2.
TEST_F(PlanSketchTest, AButtressAfterALevelPanelShowsItsRiseAndANotchItsRiseAndStep) {
    forms::PictureBox& large =
        form.Add<forms::PictureBox>("pic1", {.width = 720 * 15, .height = 600 * 15});
    large.Canvas().SetScaleMode(draw::ScaleMode::Pixels);
    Aim(large, 400);
    DoorWithInline();
    PlanElement but;
    but.Kind = "But Inline";
    but.Width = 12;
    but.Height = 60;
    but.Rise1 = 4;
    but.Direction = 1;
    mPanel::AddPlanElement(but);
    PlanElement nch;
    nch.Kind = "Nch Return";
    nch.Width = 20;
    nch.Height = 70;
    nch.Rise1 = 6;
    nch.Step1 = 3.5;
    nch.Direction = 2;
    mPanel::AddPlanElement(nch);
    large.Canvas().EnableLog(true);
    mShower::DrawPlan(mShower::Plan());
    EXPECT_EQ(
        Labels(large.Canvas().Log()),
        (std::vector<std::string>{
            "\"   30   \" align=center",  // the door; the inline is no longer an end
            "\"   10   \" align=center", "\"   4   \" align=left", "\"   12   \" align=center",
            "\"   60   \" align=right", "\"   20   \" align=center", "\"   6   \" align=right",
            "\"   3 1/2   \" align=left", "\"   64   \" align=left"}));
}

// Takes the full drawing through a file and back: a turned view, a towel bar on the door, an
// angled return and an added detail. The hardware entries are set before DoorWithInline because
// BuildDoorPlan reads them when it makes the handle.
TEST_F(PlanSketchTest, ADoorWithAnInlineTurnedForTheLargerViewSavesAsPng) {
    forms::PictureBox& large =
        form.Add<forms::PictureBox>("pic1", {.width = 720 * 15, .height = 600 * 15});
    large.Canvas().SetScaleMode(draw::ScaleMode::Pixels);
    Aim(large, 400);
    Unit().PlanView.Pitch = 0.3f;
    Unit().PlanView.Yaw = -0.5f;
    UnitState& u = Unit();
    u.TowelBarSize = 18;
    u.PullSpan = 8;
    u.PullEdge = 2;
    DoorWithInline();
    PlanElement ret;
    ret.Kind = "Lev Return";
    ret.Width = 20;
    ret.Height = 70;
    ret.Angle = 90;
    ret.Direction = 2;
    // The detail is put on the element before the element is added to the plan, so it is there
    // when AddPlanElement takes it.
    mPanel::AddElementDetail(ret, 12, 4, 40, 1);
    mPanel::AddPlanElement(ret);
    mShower::DrawPlan(mShower::Plan());
    const std::string path = std::string(QUORVEX_BINARY_DIR) + "/tests/plan_sketch.png";
    large.Canvas().SavePng(path);
    ASSERT_TRUE(std::filesystem::exists(path));
    auto back = draw::Picture::Load(path);
    EXPECT_EQ(back->PixelWidth(), 720);
    back->SetScaleMode(draw::ScaleMode::Pixels);
    // The glass tint fills the door's middle; the centre mark is red.
    EXPECT_EQ(back->Point(360, 300), draw::vbRed);
    EXPECT_EQ(back->Point(360, 250), kGlassTint);
}

// A form whose setPanels adds a door and an inline, as a door-and-inline
// form does; its Display redraws the sketch.
class DoorInlineForm : public testing::TestProductForm {
  public:
    DoorInlineForm() : TestProductForm("Fhd035f") {}
    // SC::DrawPlan rebuilds the model by calling this on the active form. It adds to the model and
    // does not clear it, so the caller must start from an empty plan.
    void setPanels() override {
        TestProductForm::setPanels();
        SC::BuildDoorPlan();
        PlanElement panel;
        panel.Kind = "Lev Inline";
        panel.Width = static_cast<float>(Unit().PlanCoordinates[0]);
        panel.Height = static_cast<float>(Unit().PlanCoordinates[8]);
        panel.Direction = SC::OtherSideIndex();
        mPanel::AddPlanElement(panel);
    }
    void Display() override {
        TestProductForm::Display();
        SC::DrawPlan();
    }
};

// Shows modal forms by loading them, noting the name, and closing them.
class ClosingHost : public forms::Host {
  public:
    void ShowModal(forms::Form& f) override {
        shown.push_back(f.Name());
        // The target is compared before Unload, while the viewer and its pic1 are still there to
        // compare with. A later look would find the sketch's own box again, because the form
        // redraws after the viewer closes.
        if (auto* v = dynamic_cast<suite::frm3DViewer*>(&f))
            targetWhileOpen = PlanViewState().Target == &v->pic1;
        f.Unload();
    }
    std::vector<std::string> shown;
    bool targetWhileOpen = false;
};

// Tests the sketch as a product form uses it: SC::DrawPlan finds the form through
// Unit().ActiveForm, rebuilds the plan and draws on that form's pic1s. The form is registered
// after the reset, which would otherwise wipe the entry.
class PlanFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hubara::testing::ResetProgramState();
        mShower::ClearPlan();
        Unit().ActiveForm = &form;
        Unit().DoorWidth = 30;
    }
    void TearDown() override {
        hubara::testing::ResetProgramState();
        mShower::ClearPlan();
    }
    forms::PictureBox& pic1s() { return form.plan->pic1s; }
    ClosingHost host_;
    // Members are destroyed in reverse order, so the form goes first, then this registration, then
    // the host it refers to. Keep that order.
    forms::ScopedHost scoped_{host_};
    DoorInlineForm form;
};

TEST_F(PlanFormTest, DrawingTheSketchRebuildsTheModelOnceAndCopiesThePictureToImage1) {
    SC::DrawPlan();
    const suite::PlanView& v = PlanViewState();
    EXPECT_EQ(v.Target, &pic1s());
    EXPECT_EQ(v.Scale, 135);
    EXPECT_EQ(v.Distance, 5600);
    EXPECT_EQ(v.Width, 300);
    EXPECT_EQ(v.Height, 200);
    // The last index is 1: the door and one inline. Were the model not emptied first, the rebuilds
    // further down would raise it.
    EXPECT_EQ(mShower::Plan().ElementCount, 1);
    // A second rebuild (a redraw, or the form's setPanels after a kit
    // question) starts from an empty model.
    SC::DrawPlan();
    SC::RebuildPlan();
    EXPECT_EQ(mShower::Plan().ElementCount, 1);
    EXPECT_EQ(mShower::Plan().DetailCount, 0);
    // Two drawings and one plain rebuild each call setPanels exactly once.
    EXPECT_EQ(form.Count("setPanels"), 3);
    std::shared_ptr<draw::Picture> image = form.plan->Image1.Picture();
    ASSERT_TRUE(image);
    image->SetScaleMode(draw::ScaleMode::Pixels);
    // The box is 300 x 200, so its centre mark is at 150,100, and a point ten pixels higher lies
    // on the door's glass.
    EXPECT_EQ(image->Point(150, 100), draw::vbRed);
    EXPECT_EQ(image->Point(150, 90), kGlassTint);
}

TEST_F(PlanFormTest, AZoomStaysAcrossRedrawsAndTheCornerResetKeepsIt) {
    SC::DrawPlan();
    pic1s().UserMouse(0, forms::vbLeftButton, 0, 100, 100);
    pic1s().UserMouse(1, forms::vbLeftButton, 0, 80, 120);
    EXPECT_FLOAT_EQ(PlanViewState().Pitch, 0.4f);
    EXPECT_FLOAT_EQ(PlanViewState().Yaw, 0.8f);
    // Distances are measured from the press at 100,100 and not from the last move: (68 - 100) x 50
    // = -1600 takes 5600 to 4000. Measured from the move to y = 120 it would be -2600.
    pic1s().UserMouse(1, 0, forms::vbShiftMask, 80, 68);
    EXPECT_FLOAT_EQ(PlanViewState().Distance, 4000);
    SC::DrawPlan();
    EXPECT_FLOAT_EQ(PlanViewState().Distance, 4000);
    const int rebuilt = form.Count("setPanels");

    pic1s().UserMouse(0, forms::vbRightButton, 0, 100, 100);
    pic1s().UserMouse(1, forms::vbRightButton, 0, 40, 140);
    EXPECT_FLOAT_EQ(PlanViewState().PanX, -1800);
    EXPECT_FLOAT_EQ(PlanViewState().PanY, 1200);
    // A left press inside the corner clears pan and turn but leaves the zoom, so the distance is
    // still 4000 below.
    pic1s().UserMouse(0, forms::vbLeftButton, 0, 5, 5);
    const suite::PlanView& v = PlanViewState();
    EXPECT_EQ(v.PanX, 0);
    EXPECT_EQ(v.PanY, 0);
    EXPECT_EQ(v.Pitch, 0);
    EXPECT_EQ(v.Yaw, 0);
    EXPECT_FLOAT_EQ(v.Distance, 4000);
    EXPECT_EQ(form.Count("setPanels"), rebuilt) << "dragging and resetting never rebuild";
    EXPECT_TRUE(host_.shown.empty());
    EXPECT_EQ(pic1s().ToolTipText(),
              "Upper Left Corner: RightClick=Larger View; LeftClick=Reset Pic");
}

// The viewer draws on the same shared view, so target and scale have to return to the small sketch
// afterwards. That happens through the form's Display, which calls SC::DrawPlan, hence exactly one
// more Display.
TEST_F(PlanFormTest, ARightClickInTheCornerOpensTheLargerViewThenTheFormRedraws) {
    SC::DrawPlan();
    const int displays = form.Count("Display");
    pic1s().UserMouse(0, forms::vbRightButton, 0, 5, 5);
    EXPECT_EQ(host_.shown, (std::vector<std::string>{"frm3DViewer"}));
    EXPECT_TRUE(host_.targetWhileOpen);
    EXPECT_EQ(form.Count("Display"), displays + 1);
    EXPECT_EQ(PlanViewState().Target, &pic1s());
    EXPECT_EQ(PlanViewState().Scale, 135);
    // A press outside the corner only remembers where the drag starts.
    pic1s().UserMouse(0, forms::vbRightButton, 0, 50, 5);
    EXPECT_EQ(host_.shown.size(), 1u);
    EXPECT_FLOAT_EQ(Unit().DragStart.X, 50);
}

// The colours of a picture's pixels, row by row.
std::vector<uint32_t> Pixels(const draw::Picture& p) {
    std::vector<uint32_t> out;
    for (int y = 0; y < p.PixelHeight(); ++y) {
        // Stride is in bytes and may exceed the row's pixels, so the row start is found in bytes
        // before the cast. The mask drops the top byte, which is not part of the colour.
        const auto* row = reinterpret_cast<const uint32_t*>(p.Data() + y * p.Stride());
        for (int x = 0; x < p.PixelWidth(); ++x) out.push_back(row[x] & 0xFFFFFF);
    }
    return out;
}

// The canvas state a redraw leaves for whatever draws next.
struct Pen {
    draw::Color fore;
    int width;
    double deviceX, deviceY, currentX, currentY;
    // Compares the doubles exactly, so a skipped redraw must leave the very same point as a full
    // one, not a near one.
    bool operator==(const Pen&) const = default;
};
Pen PenOf(const draw::Picture& p) {
    return {p.ForeColor(),     p.DrawWidth(), p.DevicePoint().x,
            p.DevicePoint().y, p.CurrentX(),  p.CurrentY()};
}

// The times Image1 was given a picture.
struct NewPictures : forms::FormObserver {
    explicit NewPictures(forms::Control& image) : image(image) {}
    void Changed(forms::Form&, forms::Control* c, forms::What what) override {
        // Adds 1 just for a picture change on the watched control. Other controls and other
        // properties of Image1 add 0.
        count += c == &image && what == forms::What::Picture;
    }
    forms::Control& image;
    int count = 0;
};

// A redraw writes its copy over the last one when only Image1 holds that,
// and Image1 is not given it again: a host shows it by its revision. A
// picture someone else holds keeps what it showed.
TEST_F(PlanFormTest, ARedrawCopiesIntoImage1sPictureUnlessItIsHeldElsewhere) {
    SC::DrawPlan();
    // A raw pointer on purpose: a shared_ptr kept here would be a second holder, and the redraw
    // would then have to make a new picture.
    const draw::Picture* first = form.plan->Image1.Picture().get();
    const uint64_t revision = first->Revision();
    // The width has to change, because a redraw from the same inputs does not touch the picture.
    Unit().DoorWidth = 36;
    NewPictures given(form.plan->Image1);
    form.AddObserver(&given);
    SC::DrawPlan();
    // Removed as soon as the count is taken, since the form outlives this local observer and is
    // drawn again below.
    form.RemoveObserver(&given);
    EXPECT_EQ(given.count, 0);
    // From here on the test is a second holder, so the next redraw must leave this picture as it
    // is and give Image1 another one.
    std::shared_ptr<draw::Picture> held = form.plan->Image1.Picture();
    EXPECT_EQ(held.get(), first);
    EXPECT_NE(held->Revision(), revision);
    EXPECT_TRUE(Pixels(*held) == Pixels(pic1s().Canvas()));
    const std::vector<uint32_t> shown = Pixels(*held);
    Unit().DoorWidth = 24;
    SC::DrawPlan();
    EXPECT_NE(form.plan->Image1.Picture(), held);
    EXPECT_TRUE(Pixels(*held) == shown);
    EXPECT_TRUE(Pixels(*form.plan->Image1.Picture()) == Pixels(pic1s().Canvas()));
    // Shows that widths 36 and 24 really draw differently; otherwise the held picture would match
    // even if it had been overwritten.
    EXPECT_FALSE(shown == Pixels(pic1s().Canvas()));
}

// Image1 shows the sketch after every redraw, whatever was drawn on the
// sketch in between (a redraw copies only what changed when that is known).
TEST_F(PlanFormTest, Image1ShowsTheSketchAfterEveryRedraw) {
    draw::Picture& canvas = pic1s().Canvas();
    const std::vector<std::pair<const char*, std::function<void()>>> between = {
        {"a changed entry", [] { Unit().DoorWidth = 36; }},
        {"a pixel far off", [&] { canvas.SetPixel(299, 199, draw::vbRed); }},
        {"a box far off",
         [&] { canvas.Line(250, 5, 290, 30, draw::vbRed, draw::LineBox::BoxFill); }},
        {"a slanted line and a wider door",
         [&] {
             canvas.Line(0, 199, 299, 0, draw::vbRed);
             Unit().DoorWidth = 48;
         }},
        {"another entry", [] { Unit().DoorWidth = 24; }},
    };
    SC::DrawPlan();
    for (const auto& [what, change] : between) {
        SCOPED_TRACE(what);
        change();
        SC::DrawPlan();
        ASSERT_TRUE(Pixels(*form.plan->Image1.Picture()) == Pixels(canvas));
    }
}

TEST_F(PlanFormTest, ARedrawFromTheSameInputsKeepsThePicturesAndAnyChangedInputRedraws) {
    struct Case {
        const char* what;
        std::function<void(draw::Picture&)> change;
        // redrawn says whether the canvas and Image1 get a new drawing, pixelsChange whether it
        // looks different from the first. They differ for the stray line: it forces a redraw,
        // which wipes it and restores the same pixels.
        bool redrawn, pixelsChange;
    };
    const Case cases[] = {
        {"nothing", [](draw::Picture&) {}, false, false},
        {"the pen and point left",
         [](draw::Picture& c) {
             c.SetForeColor(draw::vbRed);
             c.SetDrawWidth(5);
             c.DeviceMoveTo(7, 7);
             c.SetCurrentX(40);
         },
         false, false},
        {"the door's width", [](draw::Picture&) { Unit().DoorWidth = 36; }, true, true},
        {"a turn", [](draw::Picture&) { PlanViewState().Yaw = 0.5f; }, true, true},
        {"a line drawn since", [](draw::Picture& c) { c.Line(0, 0, 299, 199, draw::vbBlue); }, true,
         false},
        {"the draw style", [](draw::Picture& c) { c.SetDrawStyle(draw::DrawStyle::Dot); }, true,
         false},
        {"the draw mode", [](draw::Picture& c) { c.SetDrawMode(draw::DrawMode::XorPen); }, true,
         true},
        {"the back colour", [](draw::Picture& c) { c.SetBackColor(draw::vbYellow); }, true, true},
        {"Image1's picture", [this](draw::Picture&) { form.plan->Image1.SetPicture(nullptr); },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case fresh entries and a straight view on the same form. It does not restore
        // the canvas settings, so the end of the loop does that.
        SetUp();
        draw::Picture& canvas = pic1s().Canvas();
        SC::DrawPlan();
        const std::vector<uint32_t> before = Pixels(canvas);
        // Holding the picture forces a real redraw to give Image1 a new one, so comparing the
        // pointers further down tells whether a copy was made.
        const std::shared_ptr<draw::Picture> copied = form.plan->Image1.Picture();
        const uint64_t revision = canvas.Revision();
        c.change(canvas);
        SC::DrawPlan();
        const std::vector<uint32_t> drawn = Pixels(canvas);
        const Pen left = PenOf(canvas);
        const std::shared_ptr<draw::Picture> image = form.plan->Image1.Picture();
        ASSERT_TRUE(image);
        // The revision was taken before the change. Moving the pen or the current point does not
        // alter it, so that case still counts as not redrawn.
        EXPECT_EQ(canvas.Revision() != revision, c.redrawn);
        EXPECT_EQ(image != copied, c.redrawn);
        EXPECT_EQ(drawn != before, c.pixelsChange);

        // The passes run again in full on the same inputs.
        canvas.Cls();
        // Serves as the reference: a full drawing on a cleared canvas must match what SC::DrawPlan
        // left, whether that call drew or skipped.
        mShower::DrawPlan(mShower::Plan());
        EXPECT_TRUE(drawn == Pixels(canvas));
        EXPECT_TRUE(Pixels(*image) == Pixels(canvas));
        // A skipped redraw must still set the pen and point as the passes would have. In the pen
        // case the red colour, width 5 and moved point may not survive the call.
        EXPECT_TRUE(left == PenOf(canvas));
        canvas.SetBackColor(draw::vbWhite);
        canvas.SetDrawStyle(draw::DrawStyle::Solid);
        canvas.SetDrawMode(draw::DrawMode::CopyPen);
    }
}

}  // namespace
}  // namespace hubara
