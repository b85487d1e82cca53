/*
 * Checks the numbers that ProcessData derives from a lite's size, conditions and fittings: priced
 * and actual area, polished and mitered inches, weight, hole and cut-out counts, and whether a
 * door is stock. SharedLites holds what must come out alike under kGlidara and kSwingara;
 * RollerDoor and HingedDoor cover what belongs to one program. Inputs are set first, ProcessData
 * is run, and the results are read after it, so a changed input needs another run before the prc
 * values follow. The two door fixtures each build a stock door that the tests then alter.
 */
#include <gtest/gtest.h>

#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/lite_rules.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/glass/tests/plain_lite.h"
#include "heavyglass/common/glass/transom_lite.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/basic/error.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

using testing::ProgramRun;

using testing::Plain;

// The shared measures hold for the canonical program's lites and the
// hinged program's alike.
class SharedLites : public ::testing::TestWithParam<const Program*> {
  protected:
    // Declared in the fixture so that the unit state and settings a test alters belong to that
    // test's own run.
    ProgramRun run{*GetParam()};
};

// Each test is reported once per program, with the program's Word at the end of its name.
INSTANTIATE_TEST_SUITE_P(Programs, SharedLites, ::testing::Values(&kGlidara, &kSwingara),
                         [](const auto& info) { return std::string(info.param->Word); });

// Pricing rounds each side up to an even inch while the weight area keeps the true size. For 31 x
// 79.625 the price is on 32 x 80 = 2560 square inches, or 17.78 square feet, with 2 x (32 + 80) =
// 224 polished; the weight area is 2468.375 / 144 = 17.14. The 10 x 12 lite is raised to the
// minimum of 2 square feet, but its polished inches stay at 44.
TEST_P(SharedLites, DoorNotStockPricesEvenInchesAndTheMinimumArea) {
    struct Case {
        float w, h;
        float sqft, polished, wgt;
    } cases[] = {
        {31, 79.625f, 17.78f, 224, 17.14f}, {10, 12, 2, 44, 0.83f}, {20, 20, 2.78f, 80, 2.78f}};
    for (const Case& c : cases) {
        DrawDoor door = Plain<DrawDoor>(c.w, c.h, "1/2");  // 1/2 glass is never stock
        door.ProcessData();
        EXPECT_FLOAT_EQ(door.prcSqArea(), c.sqft) << c.w << " x " << c.h;
        EXPECT_FLOAT_EQ(door.prcPolishedInches(), c.polished);
        EXPECT_FLOAT_EQ(door.wgtSqArea(), c.wgt);
    }
    DrawDoor door = Plain<DrawDoor>(31, 79.625f);
    // A sixteenth out of level is enough to keep this door from being stock. The weight still
    // comes from the plain size: 2468.375 x 0.035 = 86.39 for 3/8 glass.
    door.BottomLevelCondition = -0.0625f;
    door.ProcessData();
    EXPECT_FALSE(door.StockGlass());
    EXPECT_FLOAT_EQ(*door.Weight(), 86.39f);
    door.SetEdgeWork("0");
    door.ProcessData();
    EXPECT_EQ(door.prcPolishedInches(), 0);
}

TEST_P(SharedLites, OnlyPositivePlumbsWidenThePricedSize) {
    DrawDoor door = Plain<DrawDoor>(30, 70);
    door.PlumbConditionL = -0.5f;
    door.PlumbConditionR = 0.25f;
    door.ProcessData();
    // The full width adds both plumbs with their signs, 30 - 0.5 + 0.25 = 29.75. The price leaves
    // out the negative one, so 30.25 is what rounds up to 32.
    EXPECT_FLOAT_EQ(door.fullWidth(), 29.75f);
    EXPECT_FLOAT_EQ(door.prcSqArea(), 15.56f);  // 32 x 70
}

TEST_P(SharedLites, OutOfSquareCountsByTheCustomerMode) {
    struct Case {
        int mode;
        bool customerGlass;
        int conditions, count;
    };
    // The maker's glass counts one for any condition whatever the mode.
    const Case cases[] = {{1, false, 3, 1}, {1, true, 3, 3}, {1, true, 0, 0}, {2, true, 3, 0},
                          {0, true, 3, 1},  {0, true, 0, 0}, {2, false, 3, 1}};
    // The lites read the kept mode, not the settings file.
    modINI::WriteIni("CUSTOMER", "OutSqCalc", "1", Start().SettingsPath);
    UnitState& u = SharedVariables::Unit();
    for (const Case& c : cases) {
        u.OutOfSquareMode = c.mode;
        u.KOVGlassPricing = !c.customerGlass;
        DrawDoor door = Plain<DrawDoor>(30, 70);
        const float out = 0.25f;
        // Conditions are switched on in a fixed order, left plumb, right plumb, bottom level, so
        // the number in the table says how many are out.
        door.PlumbConditionL = c.conditions > 0 ? out : 0;
        door.PlumbConditionR = c.conditions > 1 ? out : 0;
        door.BottomLevelCondition = c.conditions > 2 ? out : 0;
        door.ProcessData();
        EXPECT_EQ(door.prcOutOfSqPanel(), c.count) << c.mode << " " << c.customerGlass;
    }
}

TEST_P(SharedLites, PanelWorkedNumbers) {
    // 30 x 72 is already even, so the priced and weight areas agree: 2160 / 144 = 15. The weight
    // is 2160 x 0.035 = 75.6.
    PanelLite plain = Plain<DrawLeftPanel>(30, 72);
    plain.ProcessData();
    EXPECT_FLOAT_EQ(*plain.Weight(), 75.6f);
    EXPECT_FLOAT_EQ(plain.wgtSqArea(), 15);
    EXPECT_FLOAT_EQ(plain.prcSqArea(), 15);
    EXPECT_FLOAT_EQ(plain.prcPolishedInches(), 204);
    EXPECT_FALSE(plain.Monolithic());
    // Without edge work nothing is polished, and the panel then counts as monolithic.
    plain.SetEdgeWork("0");
    plain.ProcessData();
    EXPECT_EQ(plain.prcPolishedInches(), 0);
    EXPECT_TRUE(plain.Monolithic());

    PanelLite odd = Plain<DrawRightPanel>(29.5f, 71.3f);
    odd.ProcessData();
    EXPECT_FLOAT_EQ(odd.prcSqArea(), 15);  // 30 x 72

    // The steps widen the lite beyond its 20 inches and the rises shorten it towards the wall: 20
    // x 70 + 10 x 62 + 6 x 58 = 2368 square inches. The wall edge is 70 - 8 - 4 = 58, and the
    // miter is measured along that edge.
    PanelLite notched = Plain<DrawLeftPanel>(20, 70);
    notched.PanelStep1 = 10;
    notched.PanelRise1 = 8;
    notched.PanelStep2 = 6;
    notched.PanelRise2 = 4;
    notched.SetMiterConditionL(45);
    notched.ProcessData();
    EXPECT_FLOAT_EQ(notched.wgtSqArea(), 16.44f);  // 2368 square inches
    EXPECT_EQ(notched.prcNotches(), 2);
    EXPECT_FLOAT_EQ(notched.WallEdgeHeight(), 58);
    EXPECT_FLOAT_EQ(notched.prcMiteredInches(), 58);
}

// The priced width includes the step, 30 + 6 = 36. For the height a single level condition is
// added to 70, the step's if it is positive and otherwise the bottom's, and the sum is rounded up
// to an even inch.
TEST_P(SharedLites, PanelPricedHeightTakesTheLastPositiveLevel) {
    PanelLite p = Plain<DrawRightPanel>(30, 70);
    p.PanelStep1 = 6;
    p.PanelRise1 = 10;
    p.BottomLevelCondition = 0.25f;
    p.Step1LevelCondition = 0.5f;
    p.ProcessData();
    EXPECT_FLOAT_EQ(p.prcSqArea(), 18);  // 36 x 72: 70.5 -> 72
    // A negative step level is passed over, not subtracted: 70 + 2.25 = 72.25 rounds up to 74,
    // whereas taking off the 0.5 would give 72.
    p.Step1LevelCondition = -0.5f;
    p.BottomLevelCondition = 2.25f;
    p.ProcessData();
    EXPECT_FLOAT_EQ(p.prcSqArea(), 18.5f);  // 36 x 74: the bottom's 2.25 alone
}

// The order of assignment matters. The setter looks at the plumb of the door side when it is
// called and leaves the miter at 0 if that side is already out; a plumb set afterwards does not
// clear a miter already taken. The door side is the right edge of a left panel and the left edge
// of a right one.
TEST_P(SharedLites, DoorSideMiterOnlyWhilePlumb) {
    DrawLeftPanel after;
    after.PlumbConditionR = 0.125f;
    after.SetMiterConditionR(45);
    EXPECT_EQ(after.MiterConditionR(), 0);
    DrawLeftPanel before;
    before.SetMiterConditionR(45);
    before.PlumbConditionR = 0.125f;
    EXPECT_EQ(before.MiterConditionR(), 45);
    DrawRightPanel right;
    right.PlumbConditionL = 0.125f;
    right.SetMiterConditionL(45);
    right.PlumbConditionR = 0.125f;
    right.SetMiterConditionR(30);  // the wall side is always taken
    EXPECT_EQ(right.MiterConditionL(), 0);
    EXPECT_EQ(right.MiterConditionR(), 30);
}

TEST_P(SharedLites, ClipOnAMissingSecondNotchMovesToTheFirstAndTheCallerKeepsItsRecord) {
    DrawRightPanel p = Plain<DrawRightPanel>(30, 70);
    p.PanelStep1 = 6;
    p.PanelRise1 = 10;
    const LiteFitting unitRecord{8, 8, 7, 3};
    // AddClip returns the fitting as placed, which may differ from what was asked: with one notch,
    // location 8 becomes 6 and from 7 becomes 5. Repeating it from the same record must give the
    // same answer.
    for (int build = 0; build < 2; ++build) {
        LiteFitting kept =
            p.AddClip(unitRecord.Type, unitRecord.Location, unitRecord.From, unitRecord.Distance);
        EXPECT_EQ(kept.Location, 6);
        EXPECT_EQ(kept.From, 5);
    }
    EXPECT_EQ(unitRecord.Location, 8);
    EXPECT_EQ(p.AddClip(8, 7, 8, 3).Location, 5);
}

// Cut-outs are numbered from 1. Those that share a name share one picture, carried by the last of
// them, and the earlier ones return an empty string. The places are joined by line breaks in the
// order added, and an index past the count throws.
TEST_P(SharedLites, ACutoutNameKeepsOnePictureAndEveryPlace) {
    DrawRightPanel p = Plain<DrawRightPanel>(36, 72);
    p.AddClip(1, 1, 3, 10);
    p.AddClip(1, 2, 3, 10);
    ASSERT_EQ(p.CutoutCount(), 2);
    const std::string name = p.CutoutName(1);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(p.CutoutPicture(1), "");
    EXPECT_EQ(p.CutoutPicture(2), name);
    EXPECT_EQ(p.CutoutLocations(name), "Left\r\nRight");
    EXPECT_THROW(p.CutoutName(3), basic::RuntimeError);
}

// 35.5 is priced like 36, while 36.0625 goes up to 38: 38 x 72 / 144 = 19 and 2 x (38 + 72) = 220.
// Weight uses the entered size, with 0.046 per square inch for 1/2 glass and 0.035 for 3/8, so 36
// x 72 in 1/2 weighs 2592 x 0.046 = 119.23.
TEST_P(SharedLites, RightPanelWorkedNumbers) {
    struct Case {
        float w, h;
        const char* thickness;
        float sqft, polished;
        float weight;
    } cases[] = {{36, 72, "1/2", 18, 216, 119.23f},
                 {35.5f, 72, "3/8", 18, 216, 89.46f},
                 {36.0625f, 72, "3/8", 19, 220, 90.88f},
                 {10, 10, "3/8", 2, 40, 3.5f}};
    for (const Case& c : cases) {
        DrawRightPanel p = Plain<DrawRightPanel>(c.w, c.h, c.thickness);
        p.ProcessData();
        EXPECT_FLOAT_EQ(p.prcSqArea(), c.sqft) << c.w;
        EXPECT_FLOAT_EQ(p.prcPolishedInches(), c.polished) << c.w;
        EXPECT_FLOAT_EQ(*p.Weight(), c.weight) << c.w;
    }
}

TEST_P(SharedLites, FittingsCountHolesAndCutouts) {
    DrawRightPanel p = Plain<DrawRightPanel>(36, 72);
    p.AddTbar(24, 4, 40, true);
    p.AddTbar(0, 4, 40, true);  // no span: dropped
    p.AddClip(17, 2, 4, 12);
    p.AddClip(8, 4, 1, 6);
    p.AddClip(18, 2, 3, 6);
    p.AddClip(1, 4, 1, 6);
    p.AddHook(3, 5, false);
    p.ProcessData();
    // Two for the bar, two for the type 17 clamp and one for the hook. Type 18 counts as a hinge
    // cut-out and type 1 as a clamp cut-out.
    EXPECT_EQ(p.prcFabHoles(), 2 + 2 + 1);
    EXPECT_EQ(p.prcHingeCutouts(), 1);
    EXPECT_EQ(p.prcClampCutouts(), 1);
}

// Weight is an optional, and a thickness without a known factor leaves it empty where a zero could
// pass for a real weight. It looks at GlassDesc1 when called, so the change to 1/4 shows without
// another ProcessData.
TEST_P(SharedLites, AnUnknownThicknessHasNoWeight) {
    DrawLeftPanel p = Plain<DrawLeftPanel>(30, 72, "5/8");
    p.ProcessData();
    EXPECT_FALSE(p.Weight().has_value());
    p.GlassDesc1 = "1/4";
    EXPECT_FLOAT_EQ(*p.Weight(), 29 * 0.001f * 2160);
    EXPECT_THROW(p.SetEdgeWork("x"), basic::RuntimeError);
}

TEST_P(SharedLites, TransomWorkedNumbers) {
    DrawTrans t = Plain<DrawTrans>(36, 12);
    t.ProcessData();
    EXPECT_FLOAT_EQ(t.prcSqArea(), 3);
    EXPECT_FLOAT_EQ(t.prcPolishedInches(), 96);
    EXPECT_FLOAT_EQ(t.wgtSqArea(), 3);
    EXPECT_FLOAT_EQ(*t.Weight(), 15.12f);
    // A top level out either way counts as one out-of-square, but only the positive one raises the
    // priced height, 12.5 going up to 14.
    for (float top : {0.5f, -0.5f}) {
        t.TopLevelCondition = top;
        t.ProcessData();
        EXPECT_FLOAT_EQ(t.prcSqArea(), top > 0 ? 3.5f : 3);  // 36 x 14 or 36 x 12
        EXPECT_EQ(t.prcOutOfSqPanel(), 1);
    }
    // 20 x 6 is 0.83 square feet, so the minimum of 2 applies to transoms as well.
    DrawTrans small = Plain<DrawTrans>(20, 6);
    small.AddClip(1, 1, 3, 3);
    small.AddClip(1, 2, 3, 3);
    small.AddClip(8, 3, 1, 3);
    small.AddHinge(6, 4, 1, 2);
    small.ProcessData();
    EXPECT_FLOAT_EQ(small.prcSqArea(), 2);
    EXPECT_EQ(small.prcClampCutouts(), 2);
    EXPECT_EQ(small.prcFabHoles(), 1);
    EXPECT_EQ(small.prcHingeCutouts(), 1);
    EXPECT_EQ(small.CutoutLocations("Standard_Notch"), "Bottom");
    EXPECT_EQ(small.Name(), "Trans");
    EXPECT_FALSE(small.StockGlass());
}

// The roller door: two stock sizes, hanger holes.
class RollerDoor : public ::testing::Test {
  protected:
    // These match the span, edge and rise that Door() gives its handle.
    RollerDoor() {
        UnitState& u = SharedVariables::Unit();
        u.cpSpan = 18;
        u.cpEdge = 3;
        u.cpRise = 28;
    }
    // The default size, handle and cut-out make a stock door, so a test that changes one thing
    // shows what that thing does.
    DrawDoor Door(float w = 31, float h = 79.625f) {
        DrawDoor d = Plain<DrawDoor>(w, h);
        d.DoorPart = "Door";
        d.AddHandle(2, 18, 3, 28, 0);
        d.AddCutout("DereVevo");
        return d;
    }
    ProgramRun run{kGlidara};
};

TEST_F(RollerDoor, StockLiteAndWhatSpoilsIt) {
    DrawDoor stock = Door();
    stock.ProcessData();
    EXPECT_TRUE(stock.StockGlass());
    EXPECT_FALSE(stock.StockPart().empty());
    EXPECT_FLOAT_EQ(stock.wgtSqArea(), 17.14f);
    // A stock lite is not priced by area, polish or holes, so these stay 0, but its weight is
    // still computed because the unit needs it.
    EXPECT_EQ(stock.prcSqArea(), 0);
    EXPECT_EQ(stock.prcPolishedInches(), 0);
    EXPECT_EQ(stock.prcFabHoles(), 0);
    EXPECT_FLOAT_EQ(*stock.Weight(), 86.39f);

    DrawDoor level = Door();
    level.BottomLevelCondition = -0.0625f;
    DrawDoor bar = Door();
    bar = Door();
    DrawDoor half = Door();
    half.GlassDesc1 = "1/2";
    for (DrawDoor* d : {&level, &half}) {
        d->ProcessData();
        EXPECT_FALSE(d->StockGlass());
        EXPECT_TRUE(d->StockPart().empty());
    }
    // The door called bar is left like the stock one, so the pricing flag alone is what stops it
    // from being stock here.
    SharedVariables::Unit().KOVGlassPricing = false;
    bar.ProcessData();
    EXPECT_FALSE(bar.StockGlass());
}

TEST_F(RollerDoor, ASecondRunComputesFromItsInputs) {
    DrawDoor d = Door();
    d.BottomLevelCondition = 0.25f;
    d.ProcessData();
    // Makes sure the first run did price the lite; the zeros below then prove that the second run
    // cleared those figures.
    ASSERT_GT(d.prcSqArea(), 0);
    d.BottomLevelCondition = 0;
    d.ProcessData();
    EXPECT_TRUE(d.StockGlass());
    EXPECT_EQ(d.prcSqArea(), 0);
    EXPECT_EQ(d.prcFabHoles(), 0);
    EXPECT_EQ(d.prcOutOfSqPanel(), 0);
}

TEST_F(RollerDoor, HolesOfHandlesAndHangers) {
    struct Case {
        // Four holes belong to the hangers. The handle adds one, a second when it has a span, and
        // a third when it also carries a towel bar.
        float span, towelBar;
        int holes;
    } cases[] = {{0, 0, 1 + 4}, {18, 0, 2 + 4}, {18, 24, 3 + 4}};
    for (const Case& c : cases) {
        DrawDoor d = Plain<DrawDoor>(30, 70);
        d.DoorPart = "Door";
        d.AddHandle(2, c.span, 3, 28, c.towelBar);
        d.AddHandle(2, 18, 0, 28, 0);  // no edge distance: no handle
        d.ProcessData();
        EXPECT_EQ(d.prcFabHoles(), c.holes) << c.span << " " << c.towelBar;
    }
}

// A Fixed panel has one hole and gains another with FixedBC2; an Extra panel has one for each of
// ExtraBC1 and ExtraBC2. Each type ignores the other's flags, and the ending N changes nothing.
TEST_F(RollerDoor, RailHolesAreTheOnesTheRailPlanPlaced) {
    // The holes follow the plan's flags, as the drawing does, whatever the width.
    UnitState& u = SharedVariables::Unit();
    struct Case {
        const char* type;
        bool fixedBC2, extraBC1, extraBC2;
        int holes;
    } cases[] = {{"Fixed", false, true, true, 1},
                 {"FixedN", true, false, false, 2},
                 {"Extra", true, false, false, 0},
                 {"ExtraN", false, true, false, 1},
                 {"Extra", false, true, true, 2}};
    for (const Case& c : cases) {
        u.FixedBC2 = c.fixedBC2, u.ExtraBC1 = c.extraBC1, u.ExtraBC2 = c.extraBC2;
        DrawLeftPanel p = Plain<DrawLeftPanel>(30, 70);
        p.PanelType = c.type;
        p.ProcessData();
        EXPECT_EQ(p.RailHoleCount(), c.holes) << c.type << c.fixedBC2 << c.extraBC1;
        EXPECT_EQ(p.prcFabHoles(), c.holes) << c.type << c.fixedBC2 << c.extraBC1;
    }
    // The last case leaves both Extra flags on, so they are cleared before the Return panel is
    // counted.
    u.FixedBC2 = u.ExtraBC1 = u.ExtraBC2 = false;
    DrawRightPanel ret = Plain<DrawRightPanel>(30, 70);
    ret.PanelType = "Return";
    ret.AddClip(19, 4, 1, 6);  // an offset clip is not drilled here
    ret.ProcessData();
    EXPECT_EQ(ret.prcFabHoles(), 1);
}

// The hinged door: six stock rows, hinges, the handle on the free edge.
class HingedDoor : public ::testing::Test {
  protected:
    // The handle values match those Door() passes to AddHandle, as in the roller fixture; the nch
    // values suit its default hinge type 3.
    HingedDoor() {
        UnitState& u = SharedVariables::Unit();
        u.cpSpan = 8;
        u.cpEdge = 3;
        u.cpRise = 32;
        u.nchType = 0;
        u.nchHole = 0.625;
        u.nchSpan = 2.75;
        u.nchEdge = 1.5625;
    }
    // Puts two hinges on the left edge, one measured from the top and one from the bottom, and a
    // handle. Moving firstAt away from 8 is enough to lose the stock match.
    DrawDoor Door(float w, float h, int type = 3, float firstAt = 8) {
        DrawDoor d = Plain<DrawDoor>(w, h);
        d.AddHinge(type, 1, 3, firstAt);
        d.AddHinge(type, 1, 4, 8);
        d.AddHandle(1, 8, 3, 32, 0);
        return d;
    }
    ProgramRun run{kSwingara};
};

TEST_F(HingedDoor, StockRows) {
    DrawDoor stock = Door(28, 79.625f);
    stock.ProcessData();
    EXPECT_TRUE(stock.StockGlass());
    DrawDoor kd = Door(28, 79.625f);
    kd.KdThisPanel = true;
    DrawDoor third = Door(28, 79.625f);
    third.AddHinge(3, 1, 4, 40);
    DrawDoor at7 = Door(28, 79.625f, 3, 7);
    for (DrawDoor* d : {&kd, &third, &at7}) {
        d->ProcessData();
        EXPECT_FALSE(d->StockGlass());
    }
    // A type 1 hinge is stock with a different notch, so the unit's span and edge are changed
    // before the smaller door is built.
    UnitState& u = SharedVariables::Unit();
    u.nchSpan = 2.25;
    u.nchEdge = 1.5;
    DrawDoor small = Door(27.5625f, 71.625f, 1);
    small.ProcessData();
    EXPECT_TRUE(small.StockGlass());
    // The door itself is untouched; the warehouse setting is seen by the next ProcessData and ends
    // the stock match.
    modINI::WriteIni("General", "Warehouse", "05", Start().SettingsPath);
    small.ProcessData();
    EXPECT_FALSE(small.StockGlass());
}

TEST_F(HingedDoor, HingesNotchesAndTheFreeEdge) {
    DrawDoor d = Door(30, 80);
    d.AddHinge(3, 1, 4, 40);
    d.TopLevelCondition = 0.25f;
    d.ProcessData();
    EXPECT_EQ(d.prcHingeCutouts(), 3);
    ASSERT_EQ(d.CutoutCount(), 3);
    EXPECT_EQ(d.CutoutPicture(1), "");
    EXPECT_EQ(d.CutoutPicture(3), "Heavy_Notch");
    EXPECT_EQ(d.CutoutLocations("Heavy_Notch"), "Left\r\nLeft\r\nLeft");
    // AddHandle is given no side: with the hinges on side 1 the handle goes to side 2.
    EXPECT_EQ(d.Handles().front().Side, 2);
    EXPECT_EQ(d.prcFabHoles(), 2);
    EXPECT_EQ(d.prcOutOfSqPanel(), 1);
    EXPECT_FLOAT_EQ(d.prcSqArea(), 16.67f);  // 30 x 80: the top level does not price
    EXPECT_TRUE(d.HingeIsOnSide(3, 1));
    EXPECT_FALSE(d.HingeIsOnSide(4, 1));
}

// A type 8 hinge is two holes and a type 1 hinge is one cut-out. The type 19 clip adds a hole
// here, unlike on the roller's panel.
TEST_F(HingedDoor, PanelHingesAndTheTopEdge) {
    DrawLeftPanel p = Plain<DrawLeftPanel>(30, 70);
    p.AddHinge(8, 2, 3, 10);
    p.AddHinge(1, 2, 4, 10);
    p.AddClip(19, 4, 1, 6);
    p.ProcessData();
    EXPECT_EQ(p.prcFabHoles(), 2 + 1);
    EXPECT_EQ(p.prcHingeCutouts(), 1);
    EXPECT_FALSE(p.Monolithic());

    DrawLeftPanel top = Plain<DrawLeftPanel>(30, 70);
    top.TopLevelCondition = 0.25f;
    top.ProcessData();
    // The top level lengthens the wall edge and counts as out of square, yet the price stays at 30
    // x 70 / 144 = 14.58.
    EXPECT_FLOAT_EQ(top.WallEdgeHeight(), 70.25f);
    EXPECT_EQ(top.prcOutOfSqPanel(), 1);
    EXPECT_FLOAT_EQ(top.prcSqArea(), 14.58f);
}

}  // namespace
}  // namespace heavyglass
