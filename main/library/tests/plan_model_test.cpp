// The plan model: scaling to 45 units an inch, placement of first and later
// elements, stepped outlines, mirroring of left runs, handle, knob and
// towel-bar shapes, the transom, and the name of the element one follows.
#include "main/library/plan_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/draw/picture.h"

namespace hubara {
namespace {

class PlanModelTest : public ::testing::Test {
  protected:
    // The tests share one plan, so it is emptied before and after each. Clearing keeps the end
    // points of the last run, so a test must not count on them until it has added an element.
    void SetUp() override { mShower::ClearPlan(); }
    void TearDown() override { mShower::ClearPlan(); }

    // Sizes are given in inches; the plan scales them when the element is added. Direction 1 runs
    // left, 2 runs right, and the doors here use 3.
    static PlanElement Element(std::string kind, float w, float h, int32_t direction) {
        PlanElement e;
        e.Kind = std::move(kind);
        e.Width = w;
        e.Height = h;
        e.Direction = direction;
        return e;
    }
    // AddPlanElement changes the record it is given. Working on a copy and returning it lets a
    // test see those changes, while the caller's own element stays in inches.
    static PlanElement Add(PlanElement e) {
        mPanel::AddPlanElement(e);
        return e;
    }
    static const PlanModel& M() { return mShower::Plan(); }
    // The reference points into the model and ends with the next ClearPlan; a test that needs an
    // outline for longer has to copy it.
    static const PlanPolygon& Outline(int i) { return M().Outlines.at(i); }
};

TEST_F(PlanModelTest, AFirstDoorIsCentredAndLeavesBothEndsAtItsBottomCorners) {
    PlanElement door = Add(Element("Door", 36, 70, 3));
    EXPECT_EQ(door.Width, 1620);
    EXPECT_EQ(door.Scale, 45);
    // ElementCount is the index of the last element, so 0 means one element and -1 an empty plan.
    // DetailCount works the same way.
    ASSERT_EQ(M().ElementCount, 0);
    const PlanPolygon& o = Outline(0);
    float minX = o.X[0], maxX = o.X[0], minY = o.Y[0];
    for (int i = 0; i < 8; ++i) {
        minX = std::min(minX, o.X[i]);
        maxX = std::max(maxX, o.X[i]);
        minY = std::min(minY, o.Y[i]);
    }
    // The door is centred on the origin: 36 x 45 = 1620 wide gives 810 to either side, and 70 x 45
    // = 3150 high puts the bottom at -1575.
    EXPECT_EQ(minX, -810);
    EXPECT_EQ(maxX, 810);
    EXPECT_EQ(minY, -1575);
    // LeftEnd holds its x mirrored: the left corner at -810.
    EXPECT_EQ(-M().LeftEnd.X, -810);
    EXPECT_EQ(M().RightEnd.X, 810);
    EXPECT_EQ(M().LeftEnd.Y, -1575);
    EXPECT_EQ(M().RightEnd.Y, -1575);
}

TEST_F(PlanModelTest, AFirstElementThatIsNoDoorStartsAtTheCentre) {
    struct Case {
        int32_t direction;
        float farX;
    } cases[] = {{1, -450}, {2, 450}};
    for (const Case& c : cases) {
        // Each case has to be the first element of its plan. The end left by the case before is
        // still stored, yet the new element starts at 0.
        mShower::ClearPlan();
        Add(Element("Lev Inline", 10, 70, c.direction));
        EXPECT_EQ(Outline(0).X[0], 0) << c.direction;
        EXPECT_EQ(Outline(0).X[7], c.farX) << c.direction;
    }
}

TEST_F(PlanModelTest, PanelsOnEitherSideOfADoorContinueFromItsCornersMirroredOnTheLeft) {
    // 30 inches are 1350 units, so the door's corners lie at -675 and 675, where the two panels
    // begin.
    Add(Element("Door", 30, 70, 3));
    PlanElement right = Element("Lev Return", 20, 70, 2);
    right.Angle = 90;
    Add(right);
    Add(Element("Lev Inline", 10, 70, 1));
    // The return runs into the depth from the door's right corner.
    EXPECT_EQ(Outline(1).X[0], 675);
    // At 90 degrees the 20 inch width, 900 units, goes wholly into z. The cosine of a right angle
    // is not exactly 0 in floating point, hence the tolerance.
    EXPECT_NEAR(Outline(1).X[7], 675, 0.01);
    EXPECT_NEAR(Outline(1).Z[7], 900, 0.01);
    // The inline runs left from the door's left corner.
    EXPECT_EQ(Outline(2).X[0], -675);
    EXPECT_EQ(Outline(2).X[7], -675 - 450);
    EXPECT_EQ(M().LeftEnd.X, 675 + 450);  // mirrored
}

// Rise1 lifts the far part of the panel by 6 inches, 270 units, and Step1 carries it 3 inches, 135
// units, beyond the 450 of the base, so its upper edge ends at 585. One step needs six corners;
// the outline has eight points, so the inner corner is stored three times.
TEST_F(PlanModelTest, ANotchedPanelHasASteppedOutlineAndRaisesTheNextStart) {
    Add(Element("Door", 30, 70, 3));
    PlanElement nch = Element("Nch Inline", 10, 70, 2);
    nch.Rise1 = 6;
    nch.Step1 = 3;
    Add(nch);
    const PlanPolygon& o = Outline(1);
    const float y0 = -1575, x0 = 675;
    const float expected[8][2] = {{x0, y0},
                                  {x0, y0 + 3150},
                                  {x0 + 585, y0 + 3150},
                                  {x0 + 585, y0 + 270},
                                  {x0 + 585, y0 + 270},
                                  {x0 + 585, y0 + 270},
                                  {x0 + 450, y0 + 270},
                                  {x0 + 450, y0}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(o.X[i], expected[i][0]) << i;
        EXPECT_FLOAT_EQ(o.Y[i], expected[i][1]) << i;
    }
    // The next panel on the right starts from the raised, stepped-out corner, not from the foot of
    // the notch.
    EXPECT_FLOAT_EQ(M().RightEnd.Y, y0 + 270);
    EXPECT_FLOAT_EQ(M().RightEnd.X, x0 + 585);
}

// The two rises add up: 4 + 2 inches are 270 units, so the panel's bottom moves from -1575 to
// -1305. In the caller's record they are set to 0 afterwards, while the stored element keeps them
// scaled, as 180 and 90.
TEST_F(PlanModelTest, APanelOnAButtressStandsOnItButKeepsItsRisesInTheStoredCopy) {
    Add(Element("Door", 30, 70, 3));
    PlanElement but = Element("But Return", 20, 60, 2);
    but.Rise1 = 4;
    but.Rise2 = 2;
    PlanElement after = Add(but);
    const PlanPolygon& o = Outline(1);
    EXPECT_FLOAT_EQ(o.Y[0], -1575 + 270);
    // A rectangle: points 3..7 on the bottom far corner.
    for (int i = 3; i <= 7; ++i) {
        EXPECT_FLOAT_EQ(o.Y[i], -1575 + 270) << i;
        EXPECT_FLOAT_EQ(o.X[i], 675 + 900) << i;
    }
    EXPECT_EQ(after.Rise1, 0);
    EXPECT_EQ(after.Rise2, 0);
    EXPECT_EQ(M().Elements[1].Rise1, 180);
    EXPECT_EQ(M().Elements[1].Rise2, 90);
    // Its rises are used up: the next panel starts at its top.
    EXPECT_FLOAT_EQ(M().RightEnd.Y, -1575 + 270);
}

TEST_F(PlanModelTest, ANotchedPanelOnAButtressGrowsByItsRiseAndRaisesTheNextStartTwice) {
    Add(Element("Door", 30, 70, 3));
    PlanElement e = Element("But Nch Inline", 10, 60, 2);
    e.Rise1 = 4;
    PlanElement after = Add(e);
    // The 4 inch rise is added to the height in the caller's record, 64 x 45 = 2880, and the
    // outline is drawn with that, but the stored element keeps the 2700 it came with.
    EXPECT_FLOAT_EQ(after.Height, (60 + 4) * 45);
    EXPECT_FLOAT_EQ(M().Elements[1].Height, 60 * 45);
    EXPECT_FLOAT_EQ(Outline(1).Y[1], -1575 + 64 * 45);
    // The rise of 180 counts once for the buttress and once more for the notch, so the next start
    // is at -1215.
    EXPECT_FLOAT_EQ(M().RightEnd.Y, -1575 + 2 * 180);
}

TEST_F(PlanModelTest, AnElementWithoutWidthIsSkipped) {
    PlanElement e = Add(Element("Lev Inline", 0, 70, 2));
    // The count stays at -1 and the scale at 0: an element without width leaves before it is
    // scaled or stored, and the same holds for a transom.
    EXPECT_EQ(M().ElementCount, -1);
    EXPECT_EQ(e.Scale, 0);
    PlanElement t = Element("", 0, 70, 0);
    mPanel::AddTransomElement(t);
    EXPECT_EQ(M().ElementCount, -1);
}

TEST_F(PlanModelTest, APullOnTheFirstDoorIsMeasuredFromItsEdge) {
    PlanElement door = Element("Door", 30, 70, 3);
    // The handle must be put on the element before Add, since its shape is drawn when the element
    // enters the plan.
    mPanel::AddElementHandle(door, 1, 6, 4, 32, 0);
    Add(door);
    ASSERT_EQ(M().DetailCount, 0);
    const PlanPolygon& p = M().Details[0];
    // The pull is 4 inches, 180 units, in from the right edge: 675 - 180 = 495. Its lower end is
    // 32 inches up, -1575 + 1440 = -135, and its span of 6 inches ends at 135. It stands 80 units
    // out on both faces of the glass.
    const float expected[8][3] = {{495, -135, 0},   {495, -135, 80}, {495, 135, 80},
                                  {495, 135, 0},    {495, 135, -80}, {495, 135, -80},
                                  {495, -135, -80}, {495, -135, 0}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(p.X[i], expected[i][0]) << i;
        EXPECT_FLOAT_EQ(p.Y[i], expected[i][1]) << i;
        EXPECT_FLOAT_EQ(p.Z[i], expected[i][2]) << i;
    }
}

TEST_F(PlanModelTest, APullWithABarPutsTheBarOnTheFrontFaceAtItsTop) {
    PlanElement door = Element("Door", 30, 70, 3);
    mPanel::AddElementHandle(door, 2, 6, 4, 32, 10);
    Add(door);
    const PlanPolygon& p = M().Details[0];
    // Side 2: 4 inches in from the left edge; the bar runs 10 inches right.
    EXPECT_FLOAT_EQ(p.X[0], -675 + 180 + 450);
    EXPECT_FLOAT_EQ(p.Y[0], 135);
    EXPECT_FLOAT_EQ(p.Z[1], 80);
    EXPECT_FLOAT_EQ(p.X[2], -675 + 180);
    EXPECT_FLOAT_EQ(p.Y[7], -135);
}

// The last argument of AddElementDetail chooses the record: 0 adds a handle, 1 a towel bar, and 2
// adds nothing. Unlike ElementCount, HandleCount and TowelBarCount are true counts.
TEST_F(PlanModelTest, HardwareValuesAreWholeInchesHalvesToEvenAndZeroesAddNothing) {
    PlanElement e;
    mPanel::AddElementDetail(e, 10, 0.5, 2.5, 0);
    ASSERT_EQ(e.HandleCount(), 1);
    // 0.5 rounds to the even 0 and 2.5 to the even 2. The handle is added all the same, so the
    // test for zero looks at the value before rounding.
    EXPECT_EQ(e.Handles[0].EdgeDistance, 0);
    EXPECT_EQ(e.Handles[0].Offset, 2);
    EXPECT_EQ(e.Handles[0].BarLength, 10);
    EXPECT_EQ(e.Handles[0].Side, 1);
    mPanel::AddElementDetail(e, 1.5, 3, 4, 1);
    ASSERT_EQ(e.TowelBarCount(), 1);
    EXPECT_EQ(e.TowelBars[0].Length, 2);
    EXPECT_EQ(e.TowelBars[0].FromSide, 3);
    EXPECT_EQ(e.TowelBars[0].FromBottom, 4);

    // None of the next six calls may add a record: in each either a needed length or distance is
    // 0, or the kind is unknown.
    mPanel::AddElementDetail(e, 0, 3, 4, 1);
    mPanel::AddElementDetail(e, 3, 0, 4, 0);
    mPanel::AddElementDetail(e, 3, 3, 4, 2);
    mPanel::AddElementHandle(e, 1, 0, 4, 4, 0);
    mPanel::AddElementHandle(e, 1, 6, 0, 4, 0);
    mPanel::AddElementKnob(e, 1, 0, 4);
    EXPECT_EQ(e.HandleCount(), 1);
    EXPECT_EQ(e.TowelBarCount(), 1);
    // A knob is kept as a handle with a span of 0, so it raises the handle count.
    mPanel::AddElementKnob(e, 2, 4, 35);
    ASSERT_EQ(e.HandleCount(), 2);
    EXPECT_EQ(e.Handles[1].Span, 0);
}

TEST_F(PlanModelTest, ALeftRunDrawsOnlyItsLastTowelBarARightRunEveryOne) {
    Add(Element("Door", 30, 70, 3));
    for (int32_t direction : {1, 2}) {
        PlanElement e = Element("Lev Inline", 20, 70, direction);
        mPanel::AddElementDetail(e, 12, 2, 40, 1);
        mPanel::AddElementDetail(e, 8, 4, 30, 1);
        // DetailCount is an index, but the difference between two readings is still the number of
        // shapes drawn.
        const int before = M().DetailCount;
        Add(e);
        EXPECT_EQ(M().DetailCount - before, direction == 1 ? 1 : 2) << direction;
    }
    // The left one is the second record: 4 inches from the start, 30 up.
    const PlanPolygon& left = M().Details[0];
    // 4 inches are 180 units left of the door's corner at -675, which gives -855; the 8 inch bar
    // then runs on to -1215.
    EXPECT_FLOAT_EQ(left.X[0], -675 - 180);
    EXPECT_FLOAT_EQ(left.Y[0], -1575 + 30 * 45);
    // Straight run: out of the glass, along -x by the length, back.
    EXPECT_FLOAT_EQ(left.Z[5], -120);
    EXPECT_FLOAT_EQ(left.X[6], -675 - 180 - 8 * 45);
    EXPECT_FLOAT_EQ(left.Z[7], 0);
    // Detail 1 is the first bar of the right-hand run: it starts 2 inches from the corner, at 765,
    // and is 540 units long.
    const PlanPolygon& right = M().Details[1];
    EXPECT_FLOAT_EQ(right.X[0], 675 + 90);
    EXPECT_FLOAT_EQ(right.X[6], 675 + 90 + 12 * 45);
}

// The steps between points are checked instead of their positions, so the case does not depend on
// where the bar starts. The posts are 120 units long and the 10 inch bar 450. For the angle of -10
// the points all fall together.
TEST_F(PlanModelTest, TowelBarPostsTurnWithTheRun) {
    struct Case {
        int angle;
        int32_t direction;
        float out[2], along[2];  // (x, z) of point 5 - point 4 and point 6 - point 5
    } cases[] = {
        {90, 2, {120, 0}, {0, 450}},    {90, 1, {-120, 0}, {0, 450}},
        {270, 2, {-120, 0}, {0, -450}}, {270, 1, {120, 0}, {0, -450}},
        {180, 2, {0, -120}, {450, 0}},  {-10, 2, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        mShower::ClearPlan();
        PlanElement e = Element("Lev Return", 20, 70, c.direction);
        e.Angle = static_cast<int16_t>(c.angle);
        mPanel::AddElementDetail(e, 10, 2, 40, 1);
        Add(e);
        const PlanPolygon& p = M().Details.at(0);
        EXPECT_NEAR(p.X[5] - p.X[4], c.out[0], 0.01) << c.angle << "/" << c.direction;
        EXPECT_NEAR(p.Z[5] - p.Z[4], c.out[1], 0.01) << c.angle << "/" << c.direction;
        EXPECT_NEAR(p.X[6] - p.X[5], c.along[0], 0.01) << c.angle << "/" << c.direction;
        EXPECT_NEAR(p.Z[6] - p.Z[5], c.along[1], 0.01) << c.angle << "/" << c.direction;
        EXPECT_NEAR(p.X[7] - p.X[6], -c.out[0], 0.01) << c.angle << "/" << c.direction;
    }
    // 45 degrees: the posts stand off square to the run.
    mShower::ClearPlan();
    PlanElement e = Element("Lev Return", 20, 70, 2);
    e.Angle = 45;
    mPanel::AddElementDetail(e, 10, 2, 40, 1);
    Add(e);
    const PlanPolygon& p = M().Details.at(0);
    // Sine and cosine are equal at 45 degrees, so both parts of the post are about 84.85 units,
    // with opposite signs.
    const float c = std::cos(3.14159265358979f / 4);
    EXPECT_NEAR(p.X[5] - p.X[4], 120 * c, 0.01);
    EXPECT_NEAR(p.Z[5] - p.Z[4], -120 * c, 0.01);
}

TEST_F(PlanModelTest, AnAngleOverAFullTurnIsReducedInTheCallersRecordOnlyByATowelBar) {
    PlanElement plain = Element("Lev Return", 20, 70, 2);
    plain.Angle = 405;
    // Called directly instead of through Add, because the test is about what happens to the
    // caller's own record.
    mPanel::AddPlanElement(plain);
    EXPECT_EQ(plain.Angle, 405);

    mShower::ClearPlan();
    PlanElement e = Element("Lev Return", 20, 70, 2);
    e.Angle = 405;
    mPanel::AddElementDetail(e, 10, 2, 40, 1);
    mPanel::AddPlanElement(e);
    // 405 less a full turn is 45. Only the caller's record is changed; the stored element still
    // says 405.
    EXPECT_EQ(e.Angle, 45);
    EXPECT_EQ(M().Elements[0].Angle, 405);
    // A copy, not a reference: the next line empties the outlines, and the shape is needed for the
    // comparison below.
    const PlanPolygon at405 = Outline(0);
    mShower::ClearPlan();
    PlanElement e45 = Element("Lev Return", 20, 70, 2);
    e45.Angle = 45;
    Add(e45);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(at405.X[i], Outline(0).X[i], 0.01) << i;
        EXPECT_NEAR(at405.Z[i], Outline(0).Z[i], 0.01) << i;
    }
}

TEST_F(PlanModelTest, ATransomSitsOnTheFirstDoorWhereverItsNeighboursAre) {
    PlanElement door = Element("Door", 30, 68, 3);
    Add(door);
    Add(Element("Lev Inline", 10, 68, 1));
    // Copies of both ends, taken before the transom is added, to show that it does not move the
    // points where later panels start.
    const PlanPoint leftBefore = M().LeftEnd, rightBefore = M().RightEnd;
    PlanElement t = Element("ignored", 30, 68, 0);
    t.TransomWidth = 30;
    t.TransomHeight = 12;
    mPanel::AddTransomElement(t);
    ASSERT_EQ(M().ElementCount, 2);
    EXPECT_EQ(M().Elements[2].Kind, "Transom");
    const PlanPolygon& o = Outline(2);
    // The door is 68 x 45 = 3060 high, so its top is at 1530, and the 12 inch transom reaches 540
    // above that. Its 30 inch width gives the same corners as the door's, -675 and 675.
    EXPECT_FLOAT_EQ(o.Y[0], 1530);
    EXPECT_FLOAT_EQ(o.Y[3], 1530 + 540);
    EXPECT_FLOAT_EQ(o.X[0], -675);
    EXPECT_FLOAT_EQ(o.X[4], 675);
    EXPECT_FLOAT_EQ(M().LeftEnd.X, leftBefore.X);
    EXPECT_FLOAT_EQ(M().RightEnd.Y, rightBefore.Y);
}

TEST_F(PlanModelTest, ClearingEmptiesTheModelButKeepsTheEnds) {
    PlanElement door = Element("Door", 30, 70, 3);
    mPanel::AddElementHandle(door, 1, 6, 4, 32, 0);
    Add(door);
    mShower::ClearPlan();
    EXPECT_EQ(M().ElementCount, -1);
    EXPECT_EQ(M().DetailCount, -1);
    EXPECT_TRUE(M().Elements.empty());
    EXPECT_TRUE(M().Outlines.empty());
    EXPECT_TRUE(M().Details.empty());
    // 675 is the right corner of the door that has just been cleared away.
    EXPECT_EQ(M().RightEnd.X, 675);
}

TEST_F(PlanModelTest, PreviousPanelNameFollowsTheRunOrTheLastElementNotRunningLeft) {
    Add(Element("Door", 30, 70, 3));
    Add(Element("Lev Inline", 10, 70, 1));
    Add(Element("But Inline", 10, 70, 1));
    Add(Element("Lev Return", 20, 70, 2));
    Add(Element("But Return", 20, 70, 2));
    EXPECT_EQ(mShower::PreviousPanelName(M(), 2), "Lev Inline");
    // Element 4 runs right: counting down from element 3.
    EXPECT_EQ(mShower::PreviousPanelName(M(), 4), "Lev Return");
    // PreviousPanelName works on the model it is given, so this part builds a small one by hand
    // and leaves the shared plan alone.
    PlanModel lefts;
    PlanElement l = Element("But Inline", 10, 70, 1);
    lefts.Elements = {l, l};
    EXPECT_EQ(mShower::PreviousPanelName(lefts, 0), "");
    // Element 1 now runs right, and the only element before it runs left and is passed over, so
    // the name is still empty.
    lefts.Elements[1].Direction = 2;
    EXPECT_EQ(mShower::PreviousPanelName(lefts, 1), "");
}

TEST(PlanHelpersTest, DegreesTurnIntoRadiansAndKindsAreTestedExactly) {
    // The digits matter: this comparison allows about 1.8e-15 here, and pi at full double
    // precision is about 3.2e-15 away, so the helper has to use the same shortened constant.
    EXPECT_DOUBLE_EQ(mShower::DegToRad(180), 3.14159265358979);
    EXPECT_FLOAT_EQ(mPanel::ScaledCos(10, 60), 5);
    EXPECT_FLOAT_EQ(mPanel::ScaledSin(10, 30), 5);
    for (const char* k : {"Door", "Door1", "Door2"}) EXPECT_TRUE(mPanel::IsDoorKind(k)) << k;
    // The kind must match in full and in case, so neither a lower-case name nor another number
    // after Door is accepted.
    for (const char* k : {"door", "Door3", "Lev Inline"}) EXPECT_FALSE(mPanel::IsDoorKind(k)) << k;
}

TEST(PlanHelpersTest, FillPolygonFillsWithAlternateFilling) {
    draw::Picture pic(40, 40);
    // A five-pointed star: alternate filling leaves its centre empty.
    std::vector<mShower::ScreenPoint> star = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    mShower::FillPolygon(pic, star, 5, draw::RGB(0, 0, 255));
    // Point reads in the picture's scale mode, so it is set to pixels before the colours are read.
    // The fill above took its points as pixels without it.
    pic.SetScaleMode(draw::ScaleMode::Pixels);
    // The star's edges wind twice around its middle, which alternate filling counts as outside,
    // while the tip at (20, 8) is enclosed once.
    EXPECT_EQ(pic.Point(20, 20), draw::vbWhite);
    EXPECT_EQ(pic.Point(20, 8), draw::RGB(0, 0, 255));
    // Only the first `count` points: a triangle.
    draw::Picture tri(40, 40);
    tri.SetScaleMode(draw::ScaleMode::Pixels);
    // The long side of the triangle is the line x + y = 39: (5, 5) lies inside it and (35, 35)
    // well beyond. The fourth point is given but not used.
    mShower::FillPolygon(tri, {{0, 0}, {39, 0}, {0, 39}, {39, 39}}, 3, draw::vbRed);
    EXPECT_EQ(tri.Point(5, 5), draw::vbRed);
    EXPECT_EQ(tri.Point(35, 35), draw::vbWhite);
}

}  // namespace
}  // namespace hubara
