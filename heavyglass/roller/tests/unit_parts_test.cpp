// Glidara's parts rules on the delivered catalogue: the rail row by its
// class with its cut lines kept in the unit, kits and bar clamps, handles
// and seals, the door line's channels, the clamp faces, and the lists that
// stay as they are (glass only, locked).
#include "heavyglass/roller/unit_parts.h"

#include <gtest/gtest.h>

#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/testing/product_form.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/roller/mod_dere_vevo.h"
#include "platform/basic/numbers.h"

namespace heavyglass::modDereVevo {
namespace {

using mParts::PartCode;
using SharedVariables::Unit;

using Row = std::vector<std::string>;

// Carries the two things about the door line that the tests vary on a form. Set pair together with
// DoorLineValues::DoubleDoor, and txtPanel together with ExtraPanel, so that code reading the form
// and code reading the values see the same door line.
class DoorLineForm : public testing::ProductForm {
  public:
    std::optional<bool> doubleDoor() const override { return pair; }
    bool pair = false;
    forms::TextBox& txtPanel = Add<forms::TextBox>("txtPanel");
};

// Starts from a plain unit: walls on both sides, plumb, no returns, a single door of 31 beside a
// fixed panel of 31 in an opening of 60. Such a unit lists just its rail and a roller kit, so each
// test changes a few values and sees what they add.
class GlidaraPartsTest : public ::testing::Test {
  protected:
    GlidaraPartsTest() {
        SharedControls::LoadTables();
        u.LeftSlots[0].Kind = u.RightSlots[0].Kind = "Wall";
        u.LeftWallPlumb = u.RightWallPlumb = "Plumb";
        u.DoorHandle = 6;
        u.ColorCode = 0;
        v.Total = 60, v.DoorWidth = 31, v.FixedWidth = 31;
        v.UnitHeight = 80, v.DoorHeight = 79.625;
        // The stock lite sits in shared glass state, outside the fixture's members; left set, it
        // would bring a row of its own into the lists below.
        mGlass::GlassPieces().StockDoorPart.clear();
    }
    // Sets the width in both places it can be read from, the values and the form's text box.
    // Changing one alone would give the rules two different panels.
    void Extra(double width) {
        v.ExtraPanel = width;
        form.txtPanel.SetText(basic::Str(width));
    }
    // Runs the parts rules anew on each call and copies the first four columns of the shared list:
    // part code, quantity, pieces and cut lengths. Some tests call it for that effect alone and
    // look at the errors or the unit afterwards.
    std::vector<Row> Rows() {
        AddUnitParts(v);
        std::vector<Row> rows;
        for (const auto& r : mParts::PartsList()) rows.push_back({r[0], r[1], r[2], r[3]});
        return rows;
    }
    // Wanted rows are named by role and looked up in the catalogue, so the tests do not depend on
    // the part codes themselves.
    static Row R(const std::string& role, const std::string& quantity, const std::string& pieces,
                 const std::string& length = "") {
        return {PartCode(role), quantity, pieces, length};
    }
    // The rows of the roles given, in list order.
    std::vector<Row> RowsOf(std::initializer_list<const char*> roles) {
        // Calls Rows, so the rules run again here too. The inner loop goes on after a match; give
        // it roles with different part codes, or one row is picked once for each role that shares
        // its code.
        std::vector<Row> picked;
        for (const Row& r : Rows())
            for (const char* role : roles)
                if (r[0] == PartCode(role)) picked.push_back(r);
        return picked;
    }

    // Has to come before u: the reference is to the global unit, which the run sets up first.
    testing::ProgramRun run{kGlidara, testing::ProgramRun::Fill::FromTemplate};
    UnitState& u = Unit();
    DoorLineForm form;
    DoorLineValues v;
};

// Column 0 of a role row is the program, column 1 the role and column 2 the part. The cut length
// family rows are passed over, being roles without a price to look up.
TEST_F(GlidaraPartsTest, EveryRoleOfTheRulesHasAPricedPart) {
    int glidara = 0;
    for (long r = 0; r < u.RoleRows.RecordCount(); ++r) {
        if (u.RoleRows(0, r).Text() != "Glidara") continue;
        ++glidara;
        const std::string role = u.RoleRows(1, r).Text();
        if (role.rfind("Cut length family", 0) == 0) continue;
        EXPECT_GT(mParts::ItemPrice(u.RoleRows(2, r).Text()), 0) << role;
    }
    // Without this count an empty or misread table would pass, since the loop would then check
    // nothing.
    EXPECT_GT(glidara, 100);
}

TEST_F(GlidaraPartsTest, ARailIsListedByItsClassAndItsPlanStaysInTheUnit) {
    // The length follows from the cuts in the instruction: 60 less 1 1/8 at the fixed end and 5/8
    // at the strike end leaves 58 1/4, which the 60 rail covers.
    EXPECT_EQ(Rows(), (std::vector<Row>{R("Running rail 60", "1", "1", "58 1/4\""),
                                        R("Roller kit standard guide", "1", "1")}));
    EXPECT_EQ(u.cutInst1, "Use header: 60\" Cut 1 1/8 from fixed end. Cut 5/8 from strike end.");
    EXPECT_EQ(u.cutInst3, "Final length: 58 1/4\" with 2 holes");
    EXPECT_TRUE(u.FixedBC2);
    EXPECT_TRUE(IsRunningRail(PartCode("Running rail 60")));
    EXPECT_FALSE(IsRunningRail(PartCode("Roller kit standard guide")));
    EXPECT_FALSE(IsRunningRail(""));
    EXPECT_EQ(RailRowNotes(PartCode("Running rail 60")),
              (std::vector<std::string>{u.cutInst1, u.cutInst2, u.cutInst3}));
    EXPECT_TRUE(RailRowNotes(PartCode("Roller kit standard guide")).empty());
    // The 80 rail is mounted at two points, two more for a pair of doors.
    v.Total = 78, v.FixedWidth = 40;
    // The same cuts take 78 down to 76 1/4, which is too long for the 72 rail, so the next class,
    // 80, is listed.
    EXPECT_EQ(RowsOf({"Running rail 80", "Rail mounting"}),
              (std::vector<Row>{R("Running rail 80", "1", "1", "76 1/4\""),
                                R("Rail mounting", "2", "2")}));
    // A second door doubles the kit as well as adding two mountings, so both rows change from the
    // single door's quantities.
    v.DoubleDoor = form.pair = true;
    EXPECT_EQ(
        RowsOf({"Rail mounting", "Roller kit standard guide"}),
        (std::vector<Row>{R("Roller kit standard guide", "2", "2"), R("Rail mounting", "4", "4")}));
}

// Counts the holes in two independent ways, from the glass panels and from the plan's text,
// because rail and glass are drilled separately and have to match.
TEST_F(GlidaraPartsTest, TheDrilledRailHolesAreTheOnesThePlanCounts) {
    // The fixed and the extra panel carry the holes of the cut line.
    for (double extra : {0.0, 8.0, 30.0}) {
        // The widths stand for no extra panel, one narrow enough for a single bar clamp and one
        // that takes two. The opening grows with them to 60, 68 and 90.
        Extra(extra);
        v.Total = 60 + extra;
        // The plan is made first because the panels below are given nothing but their type; what
        // they need to count holes has to be in shared state by then.
        const roller::RailPlan& plan = PlanRailIntoUnit(v);
        DrawLeftPanel fixed;
        fixed.PanelType = "Fixed";
        DrawRightPanel panel;
        panel.PanelType = "Extra";
        const int drilled = fixed.RailHoleCount() + panel.RailHoleCount();
        EXPECT_NE(plan.cutInst3.find("with " + std::to_string(drilled) + " holes"),
                  std::string::npos)
            << extra << ": " << plan.cutInst3;
    }
}

TEST_F(GlidaraPartsTest, ARailLongerThanAnyStockOneHasNoRowAndIsAnError) {
    // A list with a valid rail is made first, so the test also shows that the old rail row goes
    // away when the opening becomes too long.
    Rows();
    v.Total = 130;
    const std::vector<Row> rows = Rows();
    for (int c : {60, 72, 80, 120})
        for (const Row& r : rows) EXPECT_NE(r[0], RunningRailPart(c)) << c;
    EXPECT_TRUE(RowsOf({"Rail mounting"}).empty());
    // An opening of 130 less the 1 3/4 of end cuts needs 128.25, more than the longest rail of
    // 120. The second line reports both numbers.
    EXPECT_EQ(PartsErrors(),
              (std::vector<std::string>{"! Running Rail length not available for this application.",
                                        "Max header length is 120 : 128.25"}));
    EXPECT_EQ(PartsErrorRow().Lines(), PartsErrors());
    // Back at 60 the rules run once more, and the errors of the earlier run must not linger.
    v.Total = 60;
    Rows();
    EXPECT_TRUE(PartsErrors().empty());
}

// A user outside the house gets one kit with the guide in its name, an in-house user the plain kit
// and the guide as separate rows. The deluxe guide adds a 3/8 part, which half-inch glass leaves
// out.
TEST_F(GlidaraPartsTest, KitsByUserAndGuide) {
    struct Case {
        bool inHouse, deluxe, half;
        std::vector<const char*> roles;
    } cases[] = {
        {false, false, false, {"Roller kit standard guide"}},
        {false, true, false, {"Roller kit deluxe guide", "Deluxe guide 3/8"}},
        {false, true, true, {"Roller kit deluxe guide"}},
        {true, false, false, {"Roller kit", "Standard guide"}},
        {true, true, false, {"Roller kit", "Deluxe guide", "Deluxe guide 3/8"}},
    };
    for (const Case& c : cases) {
        Start().InHouse = c.inHouse;
        u.OptionalGuide = c.deluxe;
        u.TvnHalf = c.half;
        std::vector<Row> want;
        for (const char* role : c.roles) want.push_back(R(role, "1", "1"));
        std::vector<Row> rows = Rows();
        rows.erase(rows.begin());  // the rail
        // The whole remaining list is compared, not picked roles, so an unexpected row fails the
        // case too.
        EXPECT_EQ(rows, want) << c.inHouse << c.deluxe << c.half;
    }
}

// A single door has two mountings plus one for each bar clamp: 2 + 1 = 3 with a panel of 8, and 2
// + 2 = 4 with one of 30. A pair has four mountings and no clamps, even with the wide panel.
TEST_F(GlidaraPartsTest, BarClampsForTheExtraPanelOfASingleDoorOnly) {
    v.Total = 90, v.FixedWidth = 31;
    struct Case {
        double extra;
        bool pair;
        int clamps, mounting;
    } cases[] = {{8, false, 1, 3}, {30, false, 2, 4}, {30, true, 0, 4}, {0, false, 0, 2}};
    for (const Case& c : cases) {
        Extra(c.extra);
        v.DoubleDoor = form.pair = c.pair;
        std::vector<Row> want;
        // No clamps means no row at all, not a row with quantity 0.
        if (c.clamps)
            want.push_back(R("Rail bar clamp", basic::Str(c.clamps), basic::Str(c.clamps)));
        want.push_back(R("Rail mounting", basic::Str(c.mounting), basic::Str(c.mounting)));
        EXPECT_EQ(RowsOf({"Rail bar clamp", "Rail mounting"}), want) << c.extra << c.pair;
    }
}

// Codes 6 and 0 add neither a handle row nor a companion; 13 adds the handle alone, while the bars
// 17 and 36 also bring the companion.
TEST_F(GlidaraPartsTest, HandlesBringTheirPartsAndTheBarsTheirCompanion) {
    struct Case {
        int code;
        std::vector<const char*> roles;
    } cases[] = {{6, {}},
                 {0, {}},
                 {13, {"Handle 13"}},
                 {17, {"Handle 17", "Towel bar companion"}},
                 {36, {"Handle 36", "Towel bar companion"}}};
    for (const Case& c : cases) {
        u.DoorHandle = c.code;
        std::vector<Row> want;
        for (const char* role : c.roles) want.push_back(R(role, "1", "1"));
        const std::string handle = "Handle " + std::to_string(c.code);
        EXPECT_EQ(RowsOf({handle.c_str(), "Towel bar companion"}), want) << c.code;
    }
    EXPECT_EQ(PartCode("Handle 36"), PartCode("Towel bar 20"));
}

// A door of 85.5 gets a bulb seal rounded up to 86, but its F-seal stops at the stock length of
// 80. At 99 the door seal stops at 98. The extra panel makes the F-seal two pieces instead of one.
TEST_F(GlidaraPartsTest, SealsAreCutToTheDoorUpToTheirStock) {
    v.FSeal = true;
    u.DoorStrike = 1;
    v.DoorHeight = 85.5;
    Extra(12);
    EXPECT_EQ(RowsOf({"F-seal 3/8", "Bulb seal", "Clear tape"}),
              (std::vector<Row>{R("F-seal 3/8", "2", "2", "80~ "), R("Bulb seal", "1", "1", "86~ "),
                                R("Clear tape", "1", "1")}));
    // With this strike the clear tape must be absent, which is why its role is still asked for
    // although no such row is wanted.
    u.DoorStrike = 2;
    u.TvnHalf = true;
    Extra(0);
    v.DoorHeight = 99;
    EXPECT_EQ(RowsOf({"F-seal 1/2", "Door seal 3/8", "Clear tape"}),
              (std::vector<Row>{R("F-seal 1/2", "1", "1", "80~ "),
                                R("Door seal 3/8", "1", "1", "98~ ")}));
}

TEST_F(GlidaraPartsTest, ReturnsTheStockLiteAndTheDams) {
    u.LeftSlots[0].Kind = "Lev Return";
    u.LeftSlots[0].Width = 20;
    u.LeftSlots[1].Kind = "Wall";
    mGlass::GlassPieces().StockDoorPart = PartCode("Handle 13");  // any priced part
    u.AcrylicDam = true;
    // Quantity and pieces are separate columns: the dam is one piece of 32 but counts as half a
    // stock part.
    EXPECT_EQ(RowsOf({"Return panel", "Handle 13", "Acrylic dam"}),
              (std::vector<Row>{R("Return panel", "1", "1"), R("Handle 13", "1", "1"),
                                R("Acrylic dam", "0.5", "1", "32")}));
    u.RightSlots[0].Kind = "Nch Return";
    u.RightSlots[1].Kind = "Wall";
    v.DoorKD = true;  // a KD door ships no stock lite
    // The second return raises the quantity of the existing row to 2 instead of adding another
    // row.
    EXPECT_EQ(RowsOf({"Return panel", "Handle 13"}),
              (std::vector<Row>{R("Return panel", "2", "2")}));
}

// Pieces as short as 6 and 9 must stay in the rows as they are, not be raised to some least
// length.
TEST_F(GlidaraPartsTest, TheDoorLinePanelsChannelsHaveNoShortestCut) {
    u.AtBtm = u.AtTop = u.AtWall = 1;
    v.Fixed.Seat = 6.5, v.Fixed.Rise = 4;
    EXPECT_EQ(RowsOf({"Channel low 3/8"}),
              (std::vector<Row>{R("Channel low 3/8", "0.65", "1", "78~"),
                                R("Channel low 3/8", "0.334", "1", "33~6~9~"),
                                R("Channel low 3/8", "0.334", "1", "33~9~")}));
}

TEST_F(GlidaraPartsTest, TheExtraPanelsWallPieceIsItsOwnWall) {
    u.AtWall = 2;
    Extra(10);
    // Handle right: the fixed panel at the left wall, the extra panel beside
    // a return on the right, which has the wall piece.
    u.RightSlots[0].Kind = "Lev Return";
    u.RightSlots[0].Width = 20;
    // The return is given its own height because the wall piece beside it is cut from the panel
    // that touches the wall.
    u.RightSlots[0].HeightL = 80;
    u.RightSlots[1].Kind = "Wall";
    EXPECT_EQ(RowsOf({"Channel high 3/8"}),
              (std::vector<Row>{R("Channel high 3/8", "1.2", "1", "82~82~")}));
    v.HandleLeft = true;  // the extra panel now at the left wall, the fixed one at the return
    EXPECT_EQ(RowsOf({"Channel high 3/8"}),
              (std::vector<Row>{R("Channel high 3/8", "1.2", "1", "82~82~")}));
    u.RightSlots[0].Kind = "Wall";
    // With plain walls on both sides the row is still the same, so neither the handle side nor the
    // return changes the two pieces of 82.
    EXPECT_EQ(RowsOf({"Channel high 3/8"}),
              (std::vector<Row>{R("Channel high 3/8", "1.2", "1", "82~82~")}));
}

TEST_F(GlidaraPartsTest, AnXHiChannelInHalfInchGlassIsAnErrorNotASilentRow) {
    u.AtBtm = 7;
    // All three glass flags are set, for the door line and the panels on either side, so no part
    // of the unit is left in 3/8 glass.
    u.TvnHalf = u.LPnlHalf = u.RPnlHalf = true;
    Rows();
    ASSERT_EQ(PartsErrors().size(), 1u);
    // rfind with position 0 can match only at the start, so this checks that the text begins with
    // the error mark.
    EXPECT_EQ(PartsErrors()[0].rfind("! ", 0), 0u);
    u.TvnHalf = u.LPnlHalf = u.RPnlHalf = false;
    EXPECT_EQ(RowsOf({"Channel extra-high 3/8"}).size(), 1u);
    EXPECT_TRUE(PartsErrors().empty());
}

TEST_F(GlidaraPartsTest, GlassClampsByFaceAndFront) {
    // Clears the slot the constructor filled, so nothing but the fields set here describes the
    // return.
    u.RightSlots[0] = {};
    u.RightSlots[0].Kind = "Lev Return";
    u.RightSlots[1].Kind = "Wall";
    u.RightSlots[1].Post = 90;
    // The clamp is put into the automatic list directly, so the test covers the choice of the part
    // and not the placing of the clamp.
    AutoFittings().RightAutoClamps = {{.Panel = 0, .ClampType = 2, .Edge = 2}};
    struct Case {
        int face, front;
        const char* role;
    } cases[] = {{1, 0, "Glass clamp open beveled 90"},
                 {1, 1, "Glass clamp beveled 90"},
                 {2, 0, "Glass clamp square 90"},
                 {3, 1, nullptr}};
    // The front matters for face 1, where 0 picks the open clamp and 1 the other. A case without a
    // role expects none of the three rows.
    for (const Case& c : cases) {
        u.clampFace = c.face;
        u.GtgOpenClosed = c.front;
        std::vector<Row> want;
        if (c.role) want.push_back(R(c.role, "1", "1"));
        EXPECT_EQ(RowsOf({"Glass clamp open beveled 90", "Glass clamp beveled 90",
                          "Glass clamp square 90"}),
                  want)
            << c.face << c.front;
    }
}

TEST_F(GlidaraPartsTest, GlassOnlyAndLockedListsStayAsTheyAre) {
    mGlass::GlassPieces().StockDoorPart = PartCode("Handle 13");
    u.glassOnly = true;
    v.Total = 130;
    // The opening of 130 is too long for any rail, yet the list holds just the stock lite: glass
    // only leaves out the rail and kit but still plans the rail and reports it.
    EXPECT_EQ(Rows(), (std::vector<Row>{R("Handle 13", "1", "1")}));
    EXPECT_EQ(PartsErrors().size(), 2u);  // the rail is still told
    u.glassOnly = false;
    v.Total = 60;
    Rows();
    // Taken as a copy, since the shared list is what the later calls could change.
    const std::vector<mParts::PartsListRow> listed = mParts::PartsList();
    u.partsLocked = true;
    // A planned line goes on with its cuts after the header length, so this shorter text would be
    // visibly replaced if the rail were planned again for the opening of 70.
    u.cutInst1 = "Use header: 72\"";
    v.Total = 70;
    Rows();
    EXPECT_EQ(mParts::PartsList(), listed);
    EXPECT_EQ(u.cutInst1, "Use header: 72\"");
    u.cutInst1.clear();  // a locked list without its cut lines gets them planned once
    Rows();
    EXPECT_EQ(u.cutInst1.rfind("Use header: ", 0), 0u);
    EXPECT_EQ(mParts::PartsList(), listed);
}

}  // namespace
}  // namespace heavyglass::modDereVevo
