// Stock doors and stock glass: the stock check and the door bead it sets,
// the searches of the loaded stock-size rows, the smallest fitting stock
// door against catalogue rows, and the stock-glass lookups.
#include "main/library/stock_sizes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "main/forms/testing/program_state.h"
#include "main/forms/testing/test_product_form.h"
#include "main/pricing/tvx_bypass.h"
#include "main/state/shared_variables.h"
#include "platform/basic/testing/raised_error.h"
#include "platform/db/connection.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::SharedControls {
namespace {

namespace fs = std::filesystem;
using testing::TestProductForm;

// One stock-size row: model, width, height, glass, handle length, the
// finishes stocked and the bead.
struct StockRow {
    // The rows in the tests are filled by position, so the order of these fields must stay. A row
    // that gives just model, width, height and glass is stocked in Silver, not in Gold, with a
    // 3/16 bead and no handle length.
    int model;
    double width, height;
    const char* glass;
    double handle = 0;
    bool silver = true, gold = false;
    const char* bead = "3/16";
};

// A stocked finish is marked with X in its column, and an empty text means not stocked.
db::GridValue Mark(bool stocked) { return stocked ? "X" : ""; }

// Replaces the loaded rows. The values follow the column order of the Stock_Sizes table: handle
// length in 7, silver in 8, gold in 9, bead in 15. Columns 10 to 14 stay empty, so rows made here
// are not stocked in the finishes those columns stand for.
void SetStockRows(const std::vector<StockRow>& rows) {
    Unit().StockSizeRows.Clear();
    for (const auto& r : rows) {
        Unit().StockSizeRows.AddRecord({r.model, r.width, r.height, r.glass, "door", "series",
                                        "handle", r.handle, Mark(r.silver), Mark(r.gold), "", "",
                                        "", "", "", r.bead});
    }
}

// Keeps two things apart between tests: the program state and the installed stock rules. The rules
// live outside the fixture and some capture a test's local variables by reference, so one left
// behind would write to variables that are gone.
class StockSizesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hubara::testing::ResetProgramState();
        RemoveStockRules();
        Open("Fhd035f");
    }
    // Runs while form_ is still alive, so the program state is reset before the active form is
    // destroyed.
    void TearDown() override {
        hubara::testing::ResetProgramState();
        RemoveStockRules();
    }
    // Replaces the form, so a reference from an earlier call is dead after the next one.
    // ActiveForm is set again at once for the same reason.
    TestProductForm& Open(const std::string& name) {
        form_ = std::make_unique<TestProductForm>(name);
        Unit().ActiveForm = form_.get();
        return *form_;
    }
    std::string Bead() const { return form_->doorGlass->DrBead.Text(); }
    void Glass(const std::string& glass) { form_->doorGlass->DrGlass1.SetText(glass); }
    // A framed Silver door 30 x 72 with the 119 threshold.
    void FramedDoor() {
        // Puts the door's values into the shared state, and the glass onto the current form. Open
        // must therefore come before it, and changes to style or finish after it.
        UnitState& u = Unit();
        u.DoorStyle = 1;
        u.DoorWidth = 30;
        u.UnitHeight = 72;
        u.FinishIndex = 0;
        u.HandleKind = "Standard";
        Glass("Clear");
    }

    std::unique_ptr<TestProductForm> form_;
};

// The rule must see the reduced size, 30 less 0.3125 is 29.6875 and 72 less 1 is 71, and the state
// must hold the full size again when the check returns.
TEST_F(StockSizesTest, StockRuleSeesTheDoorLessItsDeductions) {
    FramedDoor();
    double seenWidth = 0, seenHeight = 0;
    InstallStockRule("Fhd", [&] {
        seenWidth = Unit().DoorWidth;
        seenHeight = Unit().UnitHeight;
        Unit().IsStockSize = 1;
        Unit().StockBead = "1/4";
    });
    CheckStockSize("Fhd", 0.3125f, 1);
    EXPECT_DOUBLE_EQ(seenWidth, 29.6875);
    EXPECT_DOUBLE_EQ(seenHeight, 71);
    EXPECT_DOUBLE_EQ(Unit().DoorWidth, 30);
    EXPECT_DOUBLE_EQ(Unit().UnitHeight, 72);
    EXPECT_EQ(Bead(), "1/4");

    // The user's own bead stands against the stock row's.
    form_->doorGlass->DrBead.SetText("3/16");
    // The rule still offers 1/4 on this second run; the flag is what keeps the 3/16 in place.
    Unit().DoorBeadChosen = true;
    CheckStockSize("Fhd", 0, 0);
    EXPECT_EQ(Bead(), "3/16");
}

TEST_F(StockSizesTest, NothingHappensWhileLoadingOrWithoutASize) {
    int runs = 0;
    InstallStockRule("Fhd", [&] { ++runs; });
    FramedDoor();
    // A bead that the check would replace with 3/16 for a framed door in Clear, so finding it
    // unchanged shows that nothing was done while loading.
    form_->doorGlass->DrBead.SetText("1/8");
    Unit().LoadingUnit = true;
    CheckStockSize("Fhd", 0, 0);
    EXPECT_EQ(Bead(), "1/8");
    Unit().LoadingUnit = false;

    // A width of exactly 1 skips the rule; a stock bead left from an earlier
    // door is not this one's, which takes its glass's bead.
    Unit().DoorWidth = 1;
    Unit().IsStockSize = 1;
    Unit().StockBead = "1/4";
    CheckStockSize("Fhd", 0, 0);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Bead(), "3/16");
}

TEST_F(StockSizesTest, ALineWithoutAnInstalledRuleIsAnError) {
    FramedDoor();
    // The reduction happens before the missing rule is noticed, so the error path has to undo it
    // as well. The error is caught here so that the sizes can be checked afterwards.
    auto error = basic::test_support::RaisedError([] { CheckStockSize("Oxb", 1, 1); });
    EXPECT_EQ(error.Description(), "No stock rule is installed for the line Oxb");
    EXPECT_DOUBLE_EQ(Unit().DoorWidth, 30);  // the deductions are added back
    EXPECT_DOUBLE_EQ(Unit().UnitHeight, 72);
}

TEST_F(StockSizesTest, ANonStockDoorTakesTheBeadOfItsGlass) {
    // The style and the handle style are varied because the bead can depend on both: Lmb style 2
    // in Clear takes 3/16 with handle style 0 but 1/4 with handle style 4. A case that expects
    // 5/32 is one where the starting bead must stay.
    struct Case {
        const char* line;
        int style, handleStyle;
        const char* glass;
        const char* bead;  // from "5/32"
    } cases[] = {
        {"Fhd", 1, 0, "Clear", "3/16"},   {"Fhd", 2, 0, "Clear", "1/4"},
        {"Fhd", 1, 0, "KD", "3/16"},      {"Hyb", 2, 0, "Rain", "1/4"},
        {"Fhd", 1, 0, "Grey", "3/16"},    {"Fhd", 2, 0, "Grey", "1/4"},
        {"Fhd", 1, 0, "Aquatex", "3/16"}, {"Fhd", 2, 0, "Aquatex", "1/4"},
        {"Fhd", 1, 0, "Reeded", "1/4"},   {"Fhd", 1, 0, "Gr Solar Cool", "1/4"},
        {"Fhd", 1, 0, "Bronze", "5/32"},  {"Tvb", 0, 0, "Pattern 62", "1/4"},
        {"Lmb", 2, 0, "Clear", "3/16"},   {"Lmb", 2, 4, "Clear", "1/4"},
        {"Lmb", 2, 4, "Grey", "5/32"},    {"Lmb", 2, 6, "Grey", "3/16"},
        {"Lmb", 2, 0, "Aquatex", "1/4"},  {"Lmb", 0, 0, "Aquatex", "3/16"},
    };
    for (const auto& c : cases) {
        Open(std::string(c.line) == "Hyb" ? "Fhd035h" : std::string(c.line) + "020f");
        // A rule that does nothing leaves the door as not stock, so the bead comes from the glass.
        InstallStockRule(c.line, [] {});
        // The order matters: FramedDoor sets style 1, which the case then overrides, and writes
        // its glass to the form opened just above.
        FramedDoor();
        Unit().DoorStyle = static_cast<int16_t>(c.style);
        Unit().HandleStyle = static_cast<int16_t>(c.handleStyle);
        Glass(c.glass);
        form_->doorGlass->DrBead.SetText("5/32");
        CheckStockSize(c.line, 0, 0);
        EXPECT_EQ(Bead(), c.bead) << c.line << " " << c.style << " " << c.glass;
    }
}

TEST_F(StockSizesTest, StockRowMatchesModelSizeGlassAndFinish) {
    // Each of the first three rows misses the door by one thing: the glass, the height, and the
    // finish, which is Gold where Silver is asked. The 3/16 of the last row shows that none of
    // them was taken.
    SetStockRows({
        {18, 30, 72, "KD"},
        {18, 30, 73.0625, "Clear", 0, true, false, "1/4"},
        {18, 30, 72, "Clear", 0, false, true, "5/32"},
        {18, 30, 72, "Clear", 0, true, false, "3/16"},
    });
    FramedDoor();
    FindStockSizeForModel(18);
    EXPECT_EQ(Unit().IsStockSize, 1);
    EXPECT_EQ(Unit().StockBead, "3/16");

    // Gold is stocked in another row; the threshold adjustment raises the height.
    struct Case {
        int finish;
        // Added to the height before the search: 72 plus 1.0625 is 73.0625, the height of the row
        // with the 1/4 bead.
        float adjust;
        const char* bead;
    } cases[] = {{2, 0, "5/32"}, {0, 1.0625f, "1/4"}, {8, 0, ""}, {-1, 0, ""}};
    for (const auto& c : cases) {
        // IsStockSize is reset here but StockBead is not. Finish 8 follows a hit that left 1/4 and
        // expects an empty bead, so the search itself has to clear the bead when it finds no row.
        Unit().IsStockSize = 0;
        Unit().FinishIndex = static_cast<int16_t>(c.finish);
        Unit().ThresholdHeightAdjust = c.adjust;
        FindStockSizeForModel(18);
        EXPECT_EQ(Unit().StockBead, c.bead) << c.finish;
        EXPECT_EQ(Unit().IsStockSize, c.bead[0] ? 1 : 0);
    }
}

// The only row is 72 high. With option 1 the search uses the unit height of 90 and misses; with
// option 2 it uses the door height of 72 and finds the row.
TEST_F(StockSizesTest, TransomDoorsAreSearchedAtTheDoorHeight) {
    SetStockRows({{18, 30, 72, "Clear"}});
    FramedDoor();
    Unit().UnitHeight = 90;
    Unit().DoorHeight = 72;
    Unit().TransomOption = 1;
    FindStockSizeForModel(18);
    EXPECT_EQ(Unit().IsStockSize, 0);
    Unit().TransomOption = 2;
    FindStockSizeForModel(18);
    EXPECT_EQ(Unit().IsStockSize, 1);
}

TEST_F(StockSizesTest, SlidingDoorsMatchTheirHandleLength) {
    // Model 49 is listed with handle lengths 18 and 24 but not 27, and model 53 with 0, which
    // serves the search without a handle.
    SetStockRows({{49, 60, 72, "Clear", 18}, {49, 60, 72, "Clear", 24}, {53, 60, 72, "Clear", 0}});
    FramedDoor();
    Unit().DoorWidth = 60;
    Unit().TowelBarLeft = 6;  // 24
    Unit().TowelBarRight = 6;
    // Code 6 stands for a length of 24, so the second row matches. Its bead is 3/16, yet 1/4 is
    // expected, so the search changes the bead after finding the row.
    FindStockSizeByHandles(49);
    EXPECT_EQ(Unit().IsStockSize, 1);
    EXPECT_EQ(Unit().StockBead, "1/4");  // Clear 3/16 of model 49 goes to 1/4

    Unit().IsStockSize = 0;
    Unit().TowelBarLeft = Unit().TowelBarRight = 0;  // no handle: any length
    Unit().TowelBarSize = 0;
    FindStockSizeByHandles(53);
    EXPECT_EQ(Unit().IsStockSize, 1);
    EXPECT_EQ(Unit().StockBead, "3/16");

    Unit().IsStockSize = 0;
    Unit().TowelBarLeft = 7;  // 27: no row
    FindStockSizeByHandles(49);
    EXPECT_EQ(Unit().IsStockSize, 0);
}

TEST_F(StockSizesTest, TowelBarLengthOfAHandleCode) {
    // Codes 0 and 3 fall back on this size, and 22.5 must come back as 22, not 23. The other codes
    // have fixed lengths that do not depend on it.
    Unit().TowelBarSize = 22.5;
    const int cases[][2] = {{4, 18},  {5, 20},  {6, 24}, {7, 27}, {8, 18}, {9, 24},
                            {10, 24}, {11, 30}, {15, 6}, {16, 8}, {0, 22}, {3, 22}};
    for (const auto& c : cases) EXPECT_EQ(TvxBypass::TowelBarLength(c[0]), c[1]) << c[0];
}

// Catalogue rows of stock doors without glass, with the delivered height
// classes, suffixes and kit codes.
constexpr const char* kStockRows = R"sql(
CREATE TABLE Stock_Sizes (ModelDescription INTEGER, Width REAL, Height REAL, GlassType TEXT,
  Description TEXT, Series TEXT, Handle TEXT, HandleLength REAL, silver TEXT, gold TEXT,
  satin TEXT, nic TEXT, Spare TEXT, orb TEXT, bb TEXT, bead TEXT);
INSERT INTO Stock_Sizes VALUES
  (18, 30, 70.9375, 'KD', '', '', '', 0, 'X', 'X', '', '', '', '', '', '3/16'),
  (18, 28, 79.9375, 'KD', '', '', '', 0, 'X', 'X', '', '', '', '', '', '3/16'),
  (18, 36, 74.9375, 'KD', '', '', '', 0, 'X', 'X', '', '', '', '', '', '3/16'),
  (18, 30, 79.9375, 'KD', '', '', '', 0, 'X', 'X', '', '', '', '', '', '3/16'),
  (18, 30, 74.9375, 'KD', '', '', '', 0, 'X', '', '', '', '', '', '', '3/16'),
  (18, 30, 74.9375, 'Clear', '', '', '', 0, 'X', 'X', '', '', '', '', '', '3/16'),
  (38, 30.5, 74.9375, 'KD', '', '', '', 0, 'X', '', '', '', '', '', '', '3/16'),
  (19, 30, 70.9375, 'KD', '', '', '', 0, 'X', '', '', '', '', '', '', '1/4'),
  (60, 36, 78.3125, 'KD', '', '', '', 0, '', 'X', '', '', '', '', '', '1/4');
)sql";

// Works on a real Stock.db through Unit().StockConnection, not on loaded rows. TearDown of the
// base resets the program state before folder_ is destroyed, as members go after TearDown has run.
class SuggestStockDoorTest : public StockSizesTest {
  protected:
    void SetUp() override {
        StockSizesTest::SetUp();
        dir_ = fs::path(folder_.path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the database is built.
        std::ofstream(dir_ / "rows.sql") << kStockRows;
        std::string codes = std::string(QUORVEX_SOURCE_DIR) + "/data/sql/stock/080_stock_codes.sql";
        // The rows come from the test, and the codes that turn a row into a stock code come from
        // the delivered script. A change to that script can therefore change the codes expected
        // below.
        db::BuildDatabase((dir_ / "Stock.db").string(), {(dir_ / "rows.sql").string(), codes}, "");
        Unit().StockConnection.Open((dir_ / "Stock.db").string(), db::Mode::ReadOnly, "");
        // The tests start from a framed Silver door, 30 x 72 with a 3/16 bead, and change one
        // thing at a time from there.
        FramedDoor();
        form_->doorGlass->DrBead.SetText("3/16");
    }
    sys::testing::TempFolder folder_;
    fs::path dir_;
};

TEST_F(SuggestStockDoorTest, TheLowestThenNarrowestFittingDoorWithoutGlass) {
    // 70.9375 is too low for 72 and 28 is too narrow for 30. Of the KD doors at 74.9375, the 30
    // wide one is taken although the 36 wide one stands earlier in the table, so row order does
    // not decide.
    EXPECT_EQ(SuggestStockDoor(), "QAM300-0000");
    Unit().FinishIndex = 2;  // the 30-wide door of that height is not stocked in Gold
    // Gold is also stocked in 30 x 79.9375, which is narrower, but the lower height counts first
    // and gives the 36 x 74.9375 door. The finish index ends the code, as 0002.
    EXPECT_EQ(SuggestStockDoor(), "QAM360-0002");
    Unit().FinishIndex = 0;
    // Wider than the widest row of 36, so there is nothing to suggest.
    Unit().DoorWidth = 36.5;
    EXPECT_EQ(SuggestStockDoor(), "");
}

TEST_F(SuggestStockDoorTest, CPullDoorsCarryTheSuffixUnlessNoStockDoorFits) {
    Unit().HandleKind = "C-Pull";
    form_->handle->optCPull.SetCaption("CK-6C");
    // The C-pull door comes from the row of model 38, 30.5 x 74.9375, where the same size without
    // a C-pull gave the 30 wide door.
    EXPECT_EQ(SuggestStockDoor(), "QAM305-0000CP");
    form_->handle->optCPull.SetCaption("CK-6D");
    EXPECT_EQ(SuggestStockDoor(), "");
    // The caption is put back so that the span of 8 is the one reason for the empty result, and
    // the span is put back below before the handle kinds are tried.
    form_->handle->optCPull.SetCaption("CK-6C");
    Unit().PullSpan = 8;
    EXPECT_EQ(SuggestStockDoor(), "");
    Unit().PullSpan = 6;
    for (const char* handle : {"Strike Plate", "Cp/Tb Combo"}) {
        Unit().HandleKind = handle;
        EXPECT_EQ(SuggestStockDoor(), "") << handle;
    }
}

TEST_F(SuggestStockDoorTest, DoorsThatCannotBeStockGetNoSuggestion) {
    UnitState& u = Unit();
    // Each condition is set, checked and undone before the next, so every empty result has a
    // single cause. A new condition should be added in the same way.
    u.PolyStrike = true;
    EXPECT_EQ(SuggestStockDoor(), "");
    u.PolyStrike = false;
    u.FinishIndex = 6;
    EXPECT_EQ(SuggestStockDoor(), "");
    u.FinishIndex = 0;
    u.NoDoor = true;
    EXPECT_EQ(SuggestStockDoor(), "");
    u.NoDoor = false;
    Glass("");
    EXPECT_EQ(SuggestStockDoor(), "");
    Glass("Clear");
    u.DoorStyle = 0;
    EXPECT_EQ(SuggestStockDoor(), "");
}

TEST_F(SuggestStockDoorTest, FramelessAndHybridDoors) {
    UnitState& u = Unit();
    u.DoorStyle = 2;
    // 70 fits under the 70.9375 of the model 19 row. Style and bead are changed together, since
    // that row carries the 1/4 bead.
    u.UnitHeight = 70;
    form_->doorGlass->DrBead.SetText("1/4");
    EXPECT_EQ(SuggestStockDoor(), "QAEV300-0000");

    // A hybrid door is found in the model 60 row, 36 x 78.3125 and stocked in Gold alone, hence
    // finish 2. Its code also carries the hinge side, L or R, after the width.
    u.IsHybrid = true;
    u.HandleKind = "C-Pull";
    u.FinishIndex = 2;
    u.HingeSide = "Left";
    EXPECT_EQ(SuggestStockDoor(), "ZAEW360L-0002CP");
    u.HingeSide = "Right";
    EXPECT_EQ(SuggestStockDoor(), "ZAEW360R-0002CP");
}

class StockGlassTest : public SuggestStockDoorTest {
  protected:
    // The customer database is opened for writing because the delivered table is emptied and
    // filled with four known rows. Two are door lites of one size that differ in drilling and
    // polish, and two are panels half an inch apart in width.
    void SetUp() override {
        SuggestStockDoorTest::SetUp();
        std::string schema =
            std::string(QUORVEX_SOURCE_DIR) + "/data/sql/customer/040_stock_glass.sql";
        db::BuildDatabase((dir_ / "Customer.db").string(), {schema}, "");
        db::Connection& c = Unit().CustomerConnection;
        c.Open((dir_ / "Customer.db").string(), db::Mode::ReadWrite, "");
        c.Execute("DELETE FROM StockGlass");
        c.Execute(
            "INSERT INTO StockGlass (width, height, thickness, color, CP_Span, CP_Edge, TBW, "
            "polished, StockCode) VALUES (27, 68.75, '1/4', 'Clear', '0', '2', '0', '1', "
            "'DOOR-LITE'), (27, 68.75, '1/4', 'Clear', '6', '3', '0', '0', 'PULL-LITE'), "
            "(24, 72, '1/4', 'Clear', '0', '0', '0', '0', 'PANEL-24'), "
            "(24.5, 72, '1/4', 'Clear', '0', '0', '0', '0', 'PANEL-24H')");
        // The stock glass searches give nothing to other users, so the tests would find no lite
        // without this.
        Unit().InHouse = true;
    }
};

TEST_F(StockGlassTest, DoorLitesMatchTheirDrilling) {
    EXPECT_EQ(FindStockDoorGlass("27", "68.75", "1/4", "Clear"), "DOOR-LITE");
    EXPECT_EQ(Unit().StockGlassCode, "DOOR-LITE");
    // Span 6 and edge 3 are the CP_Span and CP_Edge of the second row, so the same size now leads
    // to another lite.
    Unit().PullSpan = 6;
    Unit().PullEdge = 3;
    // The height is given as a fraction here and as a decimal above; both must reach the stored
    // 68.75.
    EXPECT_EQ(FindStockGlass("27", "68 3/4", "1/4", "Clear", false), "PULL-LITE");
    EXPECT_EQ(FindStockGlass("27", "68 3/4", "1/4", "Clear", true), "");
    // A search that finds nothing clears the code of the hit before it.
    EXPECT_EQ(Unit().StockGlassCode, "");
}

TEST_F(StockGlassTest, APanelTakesTheClosestStockLiteAndItsWidth) {
    // The width goes in and out: a hit replaces it with the stock width. 24 1/4 lies midway
    // between 24 and 24.5 and takes the narrower, while 24 3/8 is nearer to 24.5 and comes back as
    // 24 1/2.
    std::string width = "24 1/4";
    EXPECT_EQ(FindStockPanelGlass(width, "72", "1/4", "Clear", ""), "PANEL-24");
    EXPECT_EQ(width, "24");
    width = "24 3/8";
    EXPECT_EQ(FindStockPanelGlass(width, "72", "1/4", "Clear", ""), "PANEL-24H");
    EXPECT_EQ(width, "24 1/2");
    width = "24.5";
    EXPECT_EQ(FindStockPanelGlass(width, "72", "1/4", "Clear", ""), "PANEL-24H");
    // The width already equals the stock width, so its text is left as typed and not rewritten as
    // 24 1/2.
    EXPECT_EQ(width, "24.5");
    // A polished panel is never a stock lite.
    width = "24";
    EXPECT_EQ(FindStockPanelGlass(width, "72", "1/4", "Clear", "*"), "");
    // Half an inch from the 24.5 lite is still accepted, while 26, an inch and a half away, is
    // not.
    width = "25";
    EXPECT_EQ(FindStockPanelGlass(width, "72", "1/4", "Clear", ""), "PANEL-24H");
    EXPECT_EQ(FindStockPanelGlass(width = "26", "72", "1/4", "Clear", ""), "");
}

TEST_F(StockGlassTest, OnlyInHouseUsersOutsideQuotePrinting) {
    std::string width = "24";
    // InHouse is still true from SetUp, so the printing of a quote is what stops both searches
    // here.
    Unit().PrintingQuote = true;
    EXPECT_EQ(FindStockDoorGlass("27", "68.75", "1/4", "Clear"), "");
    EXPECT_EQ(FindStockPanelGlass(width, "72", "1/4", "Clear", ""), "");
    Unit().PrintingQuote = false;
    Unit().InHouse = false;
    // For a user who is not in-house the search leaves the stored code alone, unlike an in-house
    // search without a hit, which empties it.
    Unit().StockGlassCode = "KEPT";
    EXPECT_EQ(FindStockDoorGlass("27", "68.75", "1/4", "Clear"), "");
    EXPECT_EQ(Unit().StockGlassCode, "KEPT");
}

}  // namespace
}  // namespace hubara::SharedControls
