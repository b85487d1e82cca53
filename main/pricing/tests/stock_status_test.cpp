// Stock status: each line's stock model, the options that drop the stock
// status, the height class and suffix of the code, the demotions of a
// stock door and the stock code built from the pieces.
#include "main/pricing/stock_status.h"

#include <gtest/gtest.h>

#include "main/pricing/tests/pricing_fixture.h"

namespace hubara::StockSizes {
namespace {

using testing::PricingTest;
using testing::TestFormBlocks;

// The columns of a stock-size record that these tests vary. A row that names only model, width and
// height is a Clear one with a 3/16 bead.
struct StockRow {
    int model;
    double width, height;
    const char* glass = "Clear";
    double handle = 0;
    const char* bead = "3/16";
};

// Replaces the whole stock table of the shared unit. Without the Clear, rows from an earlier call
// in the same test could still match. The record is positional, so the filler texts keep the
// handle and the bead in their columns.
void SetStockRows(const std::vector<StockRow>& rows) {
    Unit().StockSizeRows.Clear();
    for (const auto& r : rows) {
        Unit().StockSizeRows.AddRecord({r.model, r.width, r.height, r.glass, "door", "series",
                                        "handle", r.handle, "X", "", "", "", "", "", "", r.bead});
    }
}

class StockStatusTest : public PricingTest {
  protected:
    // Sets only form, glass, style, width and height. Handle style, bead and options have to be
    // set after this call, since it opens the form and writes the glass again.
    void Door(const std::string& form, int style, double width, double height) {
        Open(form);
        Glass("Clear", "Clear");
        UnitState& u = Unit();
        u.DoorStyle = static_cast<int16_t>(style);
        u.DoorWidth = width;
        u.UnitHeight = height;
    }
    // The first piece of the stock code is the height class, such as QAE or JRM.
    std::string Class() const { return Unit().StockCodeParts[0]; }
};

TEST_F(StockStatusTest, HingedHeightClassByStyleAndExactHeight) {
    // Heights must match exactly: 66.9375 has a class and 67 has none. The style matters too, as
    // 66.9375 gives QA for style 1 and QAE for style 2, and 65.75 has a class only for style 1.
    // With transom option 2 the door height of 74.9375 decides, not the unit height of 90; with
    // option 1 the unit height itself gives QAM.
    struct Case {
        int style;
        double height;
        int transom;
        double doorHeight;
        const char* expected;
    } cases[] = {
        {1, 66.9375, 0, 0, "QA"},   {2, 66.9375, 0, 0, "QAE"}, {1, 67, 0, 0, ""},
        {1, 65.75, 0, 0, "QA"},     {2, 65.75, 0, 0, ""},      {2, 83.9375, 0, 0, "QAEVM"},
        {1, 90, 2, 74.9375, "QAM"},  // a door with a fixed transom: its door height
        {1, 74.9375, 1, 0, "QAM"},
    };
    for (const Case& c : cases) {
        Door("Fhd011f", c.style, 30, c.height);
        Unit().TransomOption = static_cast<int16_t>(c.transom);
        Unit().DoorHeight = c.doorHeight;
        CheckHingeStock();
        EXPECT_EQ(Class(), c.expected) << c.style << " " << c.height;
    }
}

TEST_F(StockStatusTest, HingedStockDoorAndTheHandlesNoStockDoorHas) {
    // Two models of the same size, because this test changes the handle. Further down, a model 19
    // row alone serves the default handle and a model 20 row alone serves the C-Pull.
    SetStockRows({{19, 30, 70.9375, "Clear", 0, "1/4"}, {20, 30, 70.9375, "Clear", 0, "1/4"}});
    Door("Fhd011f", 2, 30, 70.9375);
    CheckHingeStock();
    EXPECT_EQ(Unit().IsStockSize, 1);
    EXPECT_EQ(Unit().SizeClass, "Stock Door");
    // Height class QAEV, then the width of 30 written in tenths as 300, then the glass and the
    // finish.
    EXPECT_EQ(Unit().StockCode, "QAEV300-0300");
    EXPECT_EQ(Caption("Label8"), "Stock Door");
    EXPECT_EQ(form_->Find("Label8")->ToolTipText(), "QAEV300-0300");

    // The same unit is checked again without reopening the form, so the check must take back the
    // stock size, the class and the code it has just set.
    Unit().HandleKind = "Strike Plate";
    CheckHingeStock();
    EXPECT_EQ(Unit().IsStockSize, 0);
    EXPECT_EQ(Unit().SizeClass, "Custom Door");
    EXPECT_EQ(Unit().StockCode, "");

    // Changing the handle brings the stock status back, now with CP at the end of the code.
    Unit().HandleKind = "C-Pull";
    CheckHingeStock();
    EXPECT_EQ(Unit().StockCode, "QAEV300-0300CP");
    // The span alone ends it: the same C-Pull was stock a moment ago.
    Unit().PullSpan = 8;
    CheckHingeStock();
    EXPECT_EQ(Unit().IsStockSize, 0);
}

TEST_F(StockStatusTest, ADoorBeadOtherThanTheStockBeadIsNotStock) {
    SetStockRows({{19, 30, 70.9375, "Clear", 0, "1/4"}, {5, 58, 72, "KD", 0, "1/4"}});
    Door("Fhd011f", 2, 30, 70.9375);
    // The bead is marked as chosen and then set to 3/8, against the 1/4 in the matching row, so
    // size and glass still agree and only the bead differs.
    Unit().DoorBeadChosen = true;
    Glass("Clear", "Clear", "3/8");
    CheckHingeStock();
    EXPECT_EQ(Unit().IsStockSize, 0);
    // Bypass doors without glass keep their stock status.
    Door("Lmb010f", 4, 58, 72);
    Unit().HandleStyle = 0;
    Unit().DoorBeadChosen = true;
    // The same chosen 3/8 bead against a 1/4 row, but with KD glass the mismatch no longer costs
    // the stock status.
    Glass("KD", "Clear", "3/8");
    CheckLmbStock();
    EXPECT_EQ(Unit().IsStockSize, 1);
}

TEST_F(StockStatusTest, BypassHeightClassesAndSuffixes) {
    // Each bypass line has its own check function, so the table carries a pointer to it. At 72.5
    // the Lmb line gives JRM for handle style 0 and JRMK for style 6, so the class can depend on
    // the handle as well as the height. The suffix also follows the line and the style: YN for Lmb
    // style 4, YT for Tvb style 2 and Lqb style 7, and empty in the other rows.
    struct Case {
        void (*check)();
        const char* form;
        int style;
        double height;
        const char* bead;
        const char* expected;
        const char* suffix;
    } cases[] = {
        {CheckLmbStock, "Lmb010f", 0, 72.5, "1/4", "JRM", ""},
        {CheckLmbStock, "Lmb010f", 6, 72.5, "1/4", "JRMK", ""},
        {CheckLmbStock, "Lmb010f", 4, 80, "1/4", "JRW", "YN"},
        {CheckTvbStock, "Tvb010f", 2, 60, "3/8", "ZUR", "YT"},
        {CheckTvbStock, "Tvb010f", 2, 58, "1/4", "UN", "YT"},
        {CheckOxbStock, "Oxb010f", 0, 66.75, "1/4", "GM", ""},
        {CheckHvbStock, "Hvb010f", 0, 72.75, "1/4", "BRM", ""},
        {CheckLqbStock, "Lqb010f", 7, 60, "1/4", "VM", "YT"},
        {CheckHvhStock, "Hvh010f", 0, 70.5, "1/4", "BDM", ""},
        {CheckHvpStock, "Hvp010f", 0, 66.75, "1/4", "BW", ""},
    };
    for (const Case& c : cases) {
        Door(c.form, 4, 58, c.height);
        // Has to follow Door, which sets the glass without naming a bead.
        Glass("Clear", "Clear", c.bead);
        Unit().HandleStyle = static_cast<int16_t>(c.style);
        c.check();
        EXPECT_EQ(Class(), c.expected) << c.form << " " << c.style << " " << c.height;
        // The suffix is kept apart from the class, in the fifth piece of the code.
        EXPECT_EQ(Unit().StockCodeParts[4], c.suffix) << c.form << " " << c.style;
    }
}

TEST_F(StockStatusTest, AnEarlierHeightClassNeverLeaksIntoAnotherLine) {
    for (void (*check)() : {CheckOxbStock, CheckLqbStock, CheckLmbStock}) {
        Door("Lqb010f", 5, 58, 0);  // no height: no class
        Unit().HandleStyle = 0;
        // Plants a hinged door's class before the check. With a height of 0 nothing matches, so
        // the piece ends up empty only if the check clears it rather than leaving it alone.
        Unit().StockCodeParts[0] = "QAEV";
        check();
        EXPECT_EQ(Class(), "");
    }
}

TEST_F(StockStatusTest, WallsOutOfPlumbAndNeverStockStyles) {
    SetStockRows({{5, 58, 72, "Clear", 0, "1/4"}, {21, 58, 72, "Clear", 0, "1/4"}});
    Door("Lmb010f", 4, 58, 72);
    Glass("Clear", "Clear", "1/4");
    Unit().HandleStyle = 0;
    CheckLmbStock();
    // Confirms that the door is stock to begin with; otherwise the two refusals below would prove
    // nothing.
    EXPECT_EQ(Unit().IsStockSize, 1);
    Unit().LeftWallPlumb = "1/4";
    CheckLmbStock();
    EXPECT_EQ(Unit().IsStockSize, 0);
    // The wall is made plumb again so that handle style 9 is the only reason left for the refusal.
    Unit().LeftWallPlumb = "0";
    Unit().HandleStyle = 9;
    CheckLmbStock();
    EXPECT_EQ(Unit().IsStockSize, 0);
}

TEST_F(StockStatusTest, StockDoorsWithOptionsNoStockDoorHasAreNonStock) {
    SetStockRows({{19, 30, 70.9375, "Clear", 0, "1/4"}});
    // The lambdas capture nothing, which lets them be stored as plain function pointers; they
    // reach the door through the shared unit.
    struct Case {
        const char* what;
        void (*set)();
    } cases[] = {
        {"operable transom",
         [] {
             // The door height is filled in with the stock height, so the size still matches once
             // there is a transom and only the option counts against the door.
             Unit().TransomOption = 3;
             Unit().DoorHeight = 70.9375;
         }},
        {"custom painted", [] { Unit().FinishIndex = 6; }},
        {"handle style 10", [] { Unit().HandleStyle = 10; }},
        {"handle style 4 in glass", [] { Unit().HandleStyle = 4; }},
        {"poly strike", [] { Unit().PolyStrike = true; }},
    };
    for (const Case& c : cases) {
        Door("Fhd011f", 2, 30, 70.9375);
        // The option goes on after Door has set up a door that is stock in size.
        c.set();
        CheckHingeStock();
        // The size flag stays at 1 because the size does match. What changes is the class, to
        // Non-Stock instead of the Custom Door seen for a strike plate, and the code is blank.
        EXPECT_EQ(Unit().IsStockSize, 1) << c.what;
        EXPECT_EQ(Unit().SizeClass, "Non-Stock") << c.what;
        EXPECT_EQ(Unit().StockCode, "") << c.what;
        EXPECT_EQ(Caption("Label8"), "Non-Stock") << c.what;
    }
    // The C-pull kits the catalogue never stocks.
    SetStockRows({{20, 30, 70.9375, "Clear", 0, "1/4"}});
    // The same size and handle kind earned a CP code above; here the CK-8C caption on the C-pull
    // option makes the door Non-Stock.
    Door("Fhd011f", 2, 30, 70.9375);
    Unit().HandleKind = "C-Pull";
    form_->handle->optCPull.SetCaption("CK-8C");
    CheckHingeStock();
    EXPECT_EQ(Unit().SizeClass, "Non-Stock");
}

TEST_F(StockStatusTest, StockCodeDigitsGlassAndFinish) {
    // The width is written in tenths and keeps only a half inch: 29.5 gives 295, but 29.25 falls
    // back to 290. It is not padded, so 9.5 gives 95 and 100.5 gives 1005. After the dash come two
    // digits for the glass, 03 for Clear, 04 for Rain, 00 for KD and 01 for Aquatex, and then the
    // finish, where 8 is written as R.
    struct Case {
        double width;
        const char* glass;
        int finish;
        bool hybrid;
        const char* expected;
    } cases[] = {
        {29.5, "Clear", 0, false, "QAEV295-0300"}, {29.25, "Rain", 8, false, "QAEV290-040R"},
        {30, "KD", 9, false, "QAEV300-0009"},      {30, "Aquatex", 7, true, "QAEV300L-0107"},
        {9.5, "Clear", 0, false, "QAEV95-0300"},   {100.5, "Clear", 0, false, "QAEV1005-0300"},
    };
    for (const Case& c : cases) {
        Door("Fhd011f", 2, c.width, 70);
        Glass(c.glass);
        UnitState& u = Unit();
        u.FinishIndex = static_cast<int16_t>(c.finish);
        u.IsHybrid = c.hybrid;
        // Each case is hinged on the left, yet only the hybrid one shows an L after the width.
        u.HingeSide = "Left";
        u.SizeClass = "Stock Door";
        // BuildStockCode is called directly, without a stock check before it, so the test supplies
        // the class and the height piece that a check would have set.
        u.StockCodeParts[0] = "QAEV";
        LmoDoorPrint::BuildStockCode();
        EXPECT_EQ(u.StockCode, c.expected) << c.width << " " << c.glass;
    }
    // The form now reads as a frameless bypass, and its glass piece for Pattern 62 is 22.
    form_->SetCaption("Frameless Bypass");
    Glass("Pattern 62");
    LmoDoorPrint::BuildStockCode();
    EXPECT_EQ(Unit().StockCodeParts[2], "22");
    // Without a door the code must come out empty, although the unit still holds the pieces of the
    // last one.
    Unit().NoDoor = true;
    LmoDoorPrint::BuildStockCode();
    EXPECT_EQ(Unit().StockCode, "");
}

TEST_F(StockStatusTest, TwoDoorHandleCodes) {
    // Left and right are handle codes, and in each row exactly one of the first five answers is
    // true. The codes agree with the hole counts in the bypass tests: 12 and 13 have one hole, 4,
    // 9, 14 and 16 have two, and 1 has none. So 12 with 14 is a two-hole side with a one-hole
    // side. Through-glass is a separate question, true here only for 4 with 16.
    struct Case {
        int left, right;
        bool noHandles, oneHoleEach, twoHolesEach, twoWith132, twoWithOne, thruGlass;
    } cases[] = {
        {1, 1, true, false, false, false, false, false},
        {12, 13, false, true, false, false, false, false},
        {4, 16, false, false, true, false, false, true},
        {132, 9, false, false, false, true, false, false},
        {12, 14, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        Unit().TowelBarLeft = static_cast<int16_t>(c.left);
        Unit().TowelBarRight = static_cast<int16_t>(c.right);
        EXPECT_EQ(HasNoHandles(), c.noHandles) << c.left << "/" << c.right;
        EXPECT_EQ(BothOneHole(), c.oneHoleEach) << c.left << "/" << c.right;
        EXPECT_EQ(BothTwoHoles(), c.twoHolesEach) << c.left << "/" << c.right;
        EXPECT_EQ(IsTwoHolesWith132(), c.twoWith132) << c.left << "/" << c.right;
        EXPECT_EQ(IsTwoHolesWithOneHole(), c.twoWithOne) << c.left << "/" << c.right;
        EXPECT_EQ(HasThruGlassTbar(), c.thruGlass) << c.left << "/" << c.right;
    }
}

}  // namespace
}  // namespace hubara::StockSizes
