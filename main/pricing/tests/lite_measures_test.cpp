// Measures of the glass lites: stock glass, priced square feet, edge inches,
// out-of-square counts, holes, weights and the glass-weight record.
#include <gtest/gtest.h>

#include "main/pricing/draw_bypass.h"
#include "main/pricing/draw_door.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/draw_trans.h"
#include "main/pricing/tests/lite_fixture.h"

namespace hubara::testing {
namespace {

class LiteMeasures : public LiteTest {};

// A plain door: plumb, level and without handles or edge work. Nothing is measured until
// ProcessData runs, so tests set their conditions first.
DrawDoor Door(double w, double h, const std::string& bead = "3/8") {
    DrawDoor d;
    d.SetQuantity(1);
    d.SetGlassDesc1(bead);
    d.SetGlassDesc2("Clear");
    d.SetPanelWidth(w);
    d.SetPanelHeight(h);
    return d;
}

TEST_F(LiteMeasures, DoorPricedSquareFeetRoundUpToEvenInchesWithTheOutages) {
    DrawDoor d = Door(30.125, 71.75);
    d.SetBottomLevelCondition(0.1875f);
    d.SetPlumbConditionR(0.25f);
    d.ProcessData();
    // The outages are added before rounding: 30.125 + 0.25 = 30.375 becomes 32, and 71.75 + 0.1875
    // = 71.9375 becomes 72.
    EXPECT_DOUBLE_EQ(d.prcSqArea(), 16.0);  // 32 x 72 / 144
    EXPECT_FALSE(d.StockGlass());
    EXPECT_FALSE(d.Monolithic());

    // 10 x 20 / 144 is about 1.4 square feet, so the minimum decides the result.
    DrawDoor small = Door(10, 20);
    small.ProcessData();
    EXPECT_DOUBLE_EQ(small.prcSqArea(), 2.0) << "SqFtMin defaults to 2";
    WriteSettings("[Swingara]\nSqFtMin=3.5");
    // The same door takes up the new minimum, so the setting is read again on each run and not
    // kept from the first.
    small.ProcessData();
    EXPECT_DOUBLE_EQ(small.prcSqArea(), 3.5);
}

TEST_F(LiteMeasures, DoorOfAStockSizeIsStockGlassOnlyWhilePlumb) {
    stockSizes["28x72"] = "SG-2872";
    DrawDoor d = Door(28, 72);
    d.SetEdgeWork(1);
    d.SetPolishAmt(200);
    d.AddHandle(2, 0, 2, 36, 0);
    d.ProcessData();
    // One look-up is made, with the plain sizes as text. Its last word is the polished value, True
    // for this door.
    EXPECT_EQ(asked, std::vector<std::string>{"glass 28x72 3/8 Clear True"});
    EXPECT_TRUE(d.StockGlass());
    EXPECT_EQ(d.StockPart(), "SG-2872");
    // The handle and the polishing set above are left out once the lite is found in stock: holes,
    // area and polished inches are all 0.
    EXPECT_EQ(d.Holes(), 0);
    EXPECT_EQ(d.prcSqArea(), 0);
    EXPECT_EQ(d.prcPolishedInches(), 0);
    EXPECT_FALSE(d.Monolithic());
    // 28 x 72 x 0.035 = 70.56.
    EXPECT_FLOAT_EQ(d.Weight(), 70.56) << "a stock lite still weighs";

    DrawDoor out = Door(28, 72);
    // The size is still in the table, so it is the plumb condition alone that stops this door from
    // being stock.
    out.SetPlumbConditionL(0.25f);
    out.ProcessData();
    EXPECT_FALSE(out.StockGlass());
    EXPECT_EQ(out.StockPart(), "");
}

TEST_F(LiteMeasures, DoorPolishedInchesFollowTheEdgeWork) {
    struct Case {
        float edgeWork;
        float polishAmt;
        double expected;
    };
    // Edge work 1 keeps the whole 300 inches. Edge work 2 takes off one rounded height, 300 - 72 =
    // 228, and 0 leaves none.
    for (const Case& c : {Case{1, 300, 300}, Case{2, 300, 228}, Case{0, 300, 0}}) {
        DrawDoor d = Door(30, 71.5);  // H' 72
        d.SetEdgeWork(c.edgeWork);
        d.SetPolishAmt(c.polishAmt);
        d.ProcessData();
        EXPECT_EQ(d.prcPolishedInches(), c.expected) << "edge work " << c.edgeWork;
    }
}

TEST_F(LiteMeasures, OutOfSquareCountFollowsTheMode) {
    struct Case {
        int16_t mode;
        int16_t expected;
    };
    // The door has three conditions. Mode 0 charges the panel once, mode 1 counts each condition,
    // and mode 5 counts none.
    for (const Case& c : {Case{0, 1}, Case{1, 3}, Case{5, 0}}) {
        Unit().OutOfSquareMode = c.mode;
        DrawDoor d = Door(30, 72);
        d.SetBottomLevelCondition(0.25f);
        d.SetTopLevelCondition(-0.125f);
        d.SetPlumbConditionL(0.5f);
        d.ProcessData();
        EXPECT_EQ(d.prcOutOfSqPanel(), c.expected) << "mode " << c.mode;
    }
    Unit().OutOfSquareMode = 1;
    DrawTrans t;
    t.SetPanelWidth(34);
    t.SetPanelHeight(12);
    t.SetGlassDesc2("KD");
    t.SetBottomLevelCondition(0.25f);
    t.SetTopLevelCondition(0.25f);
    t.ProcessData();
    EXPECT_EQ(t.prcOutOfSqPanel(), 1) << "a transom's bottom does not count";
}

TEST_F(LiteMeasures, DoorHolesCountEveryHandleHole) {
    DrawDoor d = Door(30, 72);
    d.AddHandle(1, 8, 3, 36, 6);  // pull, upper hole and towel-bar hole
    d.AddHandle(2, 0, 3, 40, 0);
    d.AddHandle(2, 8, 0, 40, 0);  // no edge distance: no handle
    d.ProcessData();
    // The first handle has three holes, the second one and the third none: 3 + 1 + 0 = 4.
    EXPECT_EQ(d.Holes(), 4);
    EXPECT_EQ(d.Handles().size(), 2u);
    EXPECT_FALSE(d.Monolithic());
}

TEST_F(LiteMeasures, WeightsByThickness) {
    struct Case {
        const char* bead;
        double pounds;
    };
    // 100 x 100 = 10,000 square inches.
    for (const Case& c : {Case{"3/16", 180}, Case{"1/4", 290}, Case{"3/8", 350}, Case{"1/2", 460},
                          Case{"5/32", 0}}) {
        DrawDoor d = Door(100, 100, c.bead);
        EXPECT_EQ(d.Weight(), 0) << "nothing weighed before ProcessData";
        d.ProcessData();
        EXPECT_FLOAT_EQ(d.Weight(), c.pounds) << c.bead;
    }
    DrawDoor d = Door(28, 72, "3/8");
    d.ProcessData();
    EXPECT_FLOAT_EQ(d.Weight(), 70.56);
    // The weight above came from the 3/8 factor. This door has already been processed, which is
    // why the result differs from the 0 of a new 5/32 door.
    d.SetGlassDesc1("5/32");
    EXPECT_FLOAT_EQ(d.Weight(), 70.56) << "a thickness without a factor keeps the last one";
    EXPECT_FALSE(d.isHalf());
    d.SetGlassDesc1("1/2");
    // The thickness is read at once, without another ProcessData.
    EXPECT_TRUE(d.isHalf());
}

DrawTrans Transom(const std::string& glass) {
    DrawTrans t;
    t.SetQuantity(1);
    t.SetGlassDesc1("1/4");
    t.SetGlassDesc2(glass);
    t.SetPanelWidth(34);
    t.SetPanelHeight(12);
    return t;
}

TEST_F(LiteMeasures, TransomMeasuresAndItsPullHole) {
    DrawTrans t = Transom("Clear");
    t.SetPolishAmt(92);
    t.ProcessData();
    // 34 x 12 = 408 square inches, and 408 / 144 = 2.8333 is rounded to two places. The weight is
    // 408 x 0.029 = 11.832, rounded to 11.83.
    EXPECT_DOUBLE_EQ(t.prcSqArea(), 2.83);
    EXPECT_FLOAT_EQ(t.Weight(), 11.83);
    EXPECT_TRUE(t.Monolithic());
    // 92 is the whole edge, 2 x 34 + 2 x 12. It is counted although no edge work was set, which
    // would give a door 0.
    EXPECT_EQ(t.prcPolishedInches(), 92);
    EXPECT_FALSE(t.StockGlass());

    DrawTrans pull = Transom("Clear");
    pull.AddHandle(2, 0, 17, 4.5f, 0);
    pull.ProcessData();
    EXPECT_EQ(pull.Holes(), 1);
    // A single hole is enough to end Monolithic.
    EXPECT_FALSE(pull.Monolithic());
}

TEST_F(LiteMeasures, TransomRecordsItsGlassOnceHoweverOftenItRuns) {
    Unit().FinishIndex = 8;
    Unit().AllocationNumber = 1234;
    DrawTrans t = Transom("Clear");
    t.ProcessData();
    // The second run must find the record of the first and replace it. Adding another would count
    // the same glass twice.
    t.ProcessData();
    const UnitState& u = Unit();
    ASSERT_EQ(u.AllocationLines.size(), 1u);
    EXPECT_EQ(u.AllocationLineCount, 1);
    // This refers to the entry in the list, which the later run replaces, so the checks after that
    // run read the list again.
    const AllocationRecord& r = u.AllocationLines[0];
    EXPECT_EQ(r.Index, "0");
    EXPECT_EQ(r.AllocationNumber, "1234");
    // The record keeps six decimals of 408 / 144, where the priced area is rounded to 2.83.
    EXPECT_EQ(r.Quantity, "2.833333");
    // The part comes from the fixture's BeadPart, which puts GB- before the thickness.
    EXPECT_EQ(r.Part, "GB-1/4");
    EXPECT_EQ(r.Length, "0");
    EXPECT_EQ(r.FinishCode, "R");
    EXPECT_EQ(r.Comment, "for weight calc");

    // A later run replaces the record with the new size.
    t.SetPanelWidth(48);
    t.ProcessData();
    ASSERT_EQ(u.AllocationLines.size(), 1u);
    // 48 x 12 / 144 is exactly 4 and is written without decimals.
    EXPECT_EQ(u.AllocationLines[0].Quantity, "4");

    DrawTrans kd = Transom("KD");
    kd.ProcessData();
    EXPECT_EQ(u.AllocationLines.size(), 1u) << "no glass supplied: nothing to weigh";
}

PanelLite Panel(PanelLite::Wall wall, double w, double h) {
    PanelLite p(wall);
    p.SetQuantity(1);
    p.SetGlassDesc1("3/8");
    p.SetGlassDesc2("Clear");
    p.SetPanelWidth(w);
    p.SetPanelHeight(h);
    return p;
}

TEST_F(LiteMeasures, NotchedPanelAreaLeavesTheNotchOut) {
    PanelLite p = Panel(PanelLite::Wall::Left, 20, 70);
    p.SetPanelStep1(6);
    p.SetPanelRise1(4);
    p.ProcessData();
    // The whole panel is 26 x 70 = 1820 square inches, and the notch takes away 6 x 4 = 24, which
    // leaves 1796.
    EXPECT_DOUBLE_EQ(p.wgtSqArea(), 12.47);  // 1796 / 144
    EXPECT_FLOAT_EQ(p.Weight(), 62.86);      // 35 x 0.001 x 1796
    // The priced area keeps the notch in, as 1820 / 144, so price and weight rest on different
    // areas.
    EXPECT_DOUBLE_EQ(p.prcSqArea(), 12.64);  // 26 x 70 / 144
    EXPECT_EQ(p.prcNotches(), 1);
    EXPECT_TRUE(p.NotchedPanel());
    EXPECT_FLOAT_EQ(p.TopWidth(), 26);
    EXPECT_FLOAT_EQ(p.ShortHeight(), 66);
    EXPECT_EQ(p.Name(), "LeftPanel");
    EXPECT_EQ(DrawRightPanel().Name(), "RightPanel");
}

TEST_F(LiteMeasures, PanelHeightAllowanceIsTheLastPositiveLevelNotTheirSum) {
    PanelLite p = Panel(PanelLite::Wall::Left, 20, 69.75);
    p.SetBottomLevelCondition(0.25f);
    p.SetStep1LevelCondition(0.125f);
    p.ProcessData();
    // The step's 0.125 comes last and gives 69.875, which rounds up to 70. The sum of both levels
    // would give 70.125, and the next even inch is 72.
    EXPECT_DOUBLE_EQ(p.prcSqArea(), 9.72);  // 20 x 70 / 144; with 3/8 it would be 72 high
}

TEST_F(LiteMeasures, MiteredInchesTakeTheShortEdgeOnTheWallSide) {
    struct Case {
        PanelLite::Wall wall;
        float miterL, miterR;
        double mitered;
    };
    for (const Case& c :
         {Case{PanelLite::Wall::Left, -45, 0, 68}, Case{PanelLite::Wall::Left, 0, -45, 72},
          Case{PanelLite::Wall::Right, 0, -45, 68}, Case{PanelLite::Wall::Right, -45, -45, 140}}) {
        PanelLite p = Panel(c.wall, 30, 71.5);  // H' 72
        p.SetPanelRise1(4);
        p.SetMiterConditionL(c.miterL);
        p.SetMiterConditionR(c.miterR);
        p.SetPolishAmt(300);
        p.ProcessData();
        EXPECT_EQ(p.prcMiteredInches(), c.mitered);
        // Mitered inches are not charged as polished too: for the first case 300 - 68 = 232
        // remain.
        EXPECT_EQ(p.prcPolishedInches(), 300 - c.mitered);
    }
    PanelLite out = Panel(PanelLite::Wall::Left, 30, 72);
    out.SetPlumbConditionL(0.5f);
    out.SetMiterConditionL(-45);
    out.ProcessData();
    // ProcessData itself sets the miter back to 0, so the caller reads a changed value afterwards.
    EXPECT_EQ(out.MiterConditionL(), 0) << "a miter on an edge out of plumb is ignored";
    EXPECT_EQ(out.prcMiteredInches(), 0);
}

TEST_F(LiteMeasures, PanelTowelBarsAndMonolithic) {
    PanelLite p = Panel(PanelLite::Wall::Right, 30, 72);
    // Polishing equal to the whole edge, 204 inches, is what lets a panel without holes be
    // Monolithic. The last panel of this test has none and fails it.
    p.SetPolishAmt(2 * 30 + 2 * 72);
    p.ProcessData();
    EXPECT_TRUE(p.Monolithic());

    p.AddTbar(0, 4, 36);
    p.ProcessData();
    EXPECT_EQ(p.Holes(), 0) << "a bar without a span is no bar";
    EXPECT_TRUE(p.Monolithic());
    p.AddTbar(24, 3, 36);
    p.AddTbar(18, 6, 50);
    p.ProcessData();
    // Two bars with a span have two holes each. The first bar, with a span of 0, still adds
    // nothing.
    EXPECT_EQ(p.Holes(), 4);
    EXPECT_FALSE(p.Monolithic());

    PanelLite swiped = Panel(PanelLite::Wall::Left, 30, 72);
    swiped.ProcessData();
    EXPECT_FALSE(swiped.Monolithic()) << "edges not polished all round need a drawing";
}

TEST_F(LiteMeasures, PanelRecordsItsGlassOnce) {
    PanelLite p = Panel(PanelLite::Wall::Left, 20, 70);
    p.ProcessData();
    p.ProcessData();
    ASSERT_EQ(Unit().AllocationLines.size(), 1u);
    // 20 x 70 / 144 to six decimals, from one record after two runs.
    EXPECT_EQ(Unit().AllocationLines[0].Quantity, "9.722222");
    EXPECT_EQ(Unit().AllocationLines[0].Part, "GB-3/8");
}

DrawBypass Bypass(const std::string& bead) {
    DrawBypass b;
    b.SetQuantity(1);
    b.SetGlassDesc1(bead);
    b.SetGlassDesc2("Clear");
    b.SetPanelWidth(30);
    b.SetPanelHeight(72);
    return b;
}

TEST_F(LiteMeasures, BypassStockLookUpDependsOnItsSinglePull) {
    stockSizes["30x72"] = "BP-3072";
    struct Case {
        int handles;
        float tbar, hole;
        const char* asked;
        bool stock;
    };
    // A single 7/8 pull without a bar asks for stock door glass, and a 1/2 hole with a bar asks
    // for plain glass. A 7/8 hole with a bar, or a second pull, makes no look-up at all, so the
    // lite is not stock even though its size is in the table.
    for (const Case& c : {Case{1, 0, 0.875f, "door glass 30x72 3/8 Clear", true},
                          Case{1, 6, 0.5f, "glass 30x72 3/8 Clear False", true},
                          Case{1, 6, 0.875f, "", false}, Case{2, 0, 0.875f, "", false}}) {
        // The list of questions grows over the whole test, and the check below reads its first
        // entry.
        asked.clear();
        DrawBypass b = Bypass("3/8");
        for (int i = 0; i < c.handles; ++i) b.AddHandle(1, 0, 2, 36, c.tbar, c.hole);
        b.ProcessData();
        EXPECT_EQ(asked.empty() ? "" : asked[0], std::string(c.asked));
        EXPECT_EQ(b.StockGlass(), c.stock) << c.asked;
    }
}

TEST_F(LiteMeasures, BypassHolesPolishAndName) {
    DrawBypass b = Bypass("3/8");
    b.AddHandle(2, 0, 2, 36, 0, 0.5f);
    b.SetEdgeWork(1);
    b.SetPolishAmt(200);
    b.ProcessData();
    EXPECT_EQ(b.prcFabHoles(), 3) << "two hanger holes and the pull";
    // Edge work 1 passes the 200 inches on unchanged.
    EXPECT_EQ(b.prcPolishedInches(), 200) << "no three-side rule";
    b.SetEdgeWork(0);
    b.ProcessData();
    EXPECT_EQ(b.prcPolishedInches(), 0);

    EXPECT_EQ(b.Name(), "Door");
    // The name is worked out from the unit's door style when it is asked for, so it changes
    // without another ProcessData.
    Unit().DoorStyle = 4;
    EXPECT_EQ(b.Name(), "ByPass");
}

TEST_F(LiteMeasures, ALookUpTakenOutIsAnError) {
    // SetUp filled these in, and the test empties them. ProcessData must then throw instead of
    // taking the size as not in stock.
    GlassLiteServices() = {nullptr, nullptr, nullptr};
    DrawDoor d = Door(30, 72);
    EXPECT_THROW(d.ProcessData(), basic::RuntimeError);
}

}  // namespace
}  // namespace hubara::testing
