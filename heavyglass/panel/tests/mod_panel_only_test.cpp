/*
 * Checks the panel program's small calculations and lookups against tables of inputs and expected
 * results, and then the finish-dependent part prices. Some helpers take all they need as
 * arguments, while others read the shared unit state, so those tests open a program run first and
 * set the unit's fields before each call. Several tests change that state step by step, and their
 * later checks rely on what the earlier lines left behind.
 */
#include "heavyglass/panel/mod_panel_only.h"

#include <gtest/gtest.h>

#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/basic/dates.h"

namespace heavyglass::modPanelOnly {
namespace {

using testing::ProgramRun;

TEST(PanelOnlyHelpers, TheAngledCutIsAStraightShareOfTheEdge) {
    // The offset is the cut's full depth times the share of the edge still to go: (10 - 7.5) / 10
    // * 4 = 1. It is 0 at the far end and the whole depth at 0, and an edge of no length gives 0
    // instead of a division by zero.
    EXPECT_FLOAT_EQ(AngleCutOffset(10, 4, 7.5), 1);
    EXPECT_FLOAT_EQ(AngleCutOffset(10, 4, 10), 0);
    EXPECT_FLOAT_EQ(AngleCutOffset(0, 4, 7.5), 0);
    EXPECT_FLOAT_EQ(AngleCutOffset(6, 1.5, 0), 1.5);
}

TEST(PanelOnlyHelpers, TheWallAngleExtraFollowsTheUnitsThickness) {
    ProgramRun run{kFixara};
    struct Case {
        double angle;
        float half, threeEighths;
    };
    // The sign of the angle plays no part. The extra steps up somewhere above 22 degrees and again
    // between 44 and 45, and 1/2 in glass takes 1/16 more than 3/8 at each angle here.
    const Case cases[] = {{45, 0.25f, 0.1875f},   {-90, 0.25f, 0.1875f}, {30, 0.1875f, 0.125f},
                          {-44, 0.1875f, 0.125f}, {22, 0.125f, 0.0625f}, {0, 0.125f, 0.0625f}};
    for (const Case& c : cases) {
        SharedVariables::Unit().TvnPnlHalf = true;
        EXPECT_FLOAT_EQ(WallAngleExtra(c.angle), c.half) << c.angle;
        EXPECT_EQ(UnitThicknessText(), "1/2");
        SharedVariables::Unit().TvnPnlHalf = false;
        EXPECT_FLOAT_EQ(WallAngleExtra(c.angle), c.threeEighths) << c.angle;
        EXPECT_EQ(UnitThicknessText(), "3/8");
    }
    // Relies on the loop's last pass having left the unit at 3/8 in: half of 0.375 is 0.1875.
    EXPECT_FLOAT_EQ(HalfThickness(), 0.1875f);
}

TEST(PanelOnlyHelpers, KdGlassIsHeldTo200AndEveryGlassToItsHeight) {
    ProgramRun run{kFixara};
    UnitState& u = SharedVariables::Unit();
    struct Case {
        const char *height, *glass, *line;
    };
    // A height may pass its glass's limit by up to 1/4 in: for Clear, held to 130, 130.25 goes
    // through and 130.3 does not. The message names the limit without that allowance.
    const Case cases[] = {
        {"200.25", "KD", ""},
        {"200.3125", "KD", "! Glass height exceeded for KD glass.  Max Height = 200\r\n"},
        {"130.25", "Clear", ""},
        {"130.3", "Clear", "! Glass height exceeded for Clear glass.  Max Height = 130\r\n"},
        {"84.25", "Rain", ""},
        {"94.5", "Antique", "! Glass height exceeded for Antique glass.  Max Height = 94\r\n"},
        // A glass without a row is held to 0.
        {"1", "Mirror", "! Glass height exceeded for Mirror glass.  Max Height = 0\r\n"},
    };
    for (const Case& c : cases) {
        // Cleared for each row, or a flag raised by an earlier height would hide whether this one
        // raised it.
        u.EntryErrorFlag = 0;
        EXPECT_EQ(GlassMaxHeightError(c.height, c.glass), c.line) << c.height << " " << c.glass;
        EXPECT_EQ(u.EntryErrorFlag, *c.line ? 1 : 0) << c.height;
    }
    EXPECT_EQ(GlassMaxHeight("KD"), 200);
    EXPECT_EQ(GlassMaxHeight("Satenglas"), 96);
    EXPECT_EQ(GlassMaxHeight("Mirror"), 0);
    // Priced with the customer's glass, no height is too much.
    u.KOVGlassPricing = false;
    // Comes last because the switch turns the height check off for the rest of the run.
    EXPECT_EQ(GlassMaxHeightError("300", "Clear"), "");
}

TEST(PanelOnlyHelpers, AnOlderFilesColourNamesItsOwnFinish) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"Matte Black", 5},
        {"Silver", 0},
        {"Chrome", 0},
        {"Polished Brass", 1},
        {"Nickel", 2},
        {"ORBz", 3},
        {"Polished Nickel", 4},
        {"Oil-Rubbed Bronze", 3},
        {"3", 3},
        {"Other", {}},
        {"", {}},
        {"matte black", {}},
    };
    // Names match whole and by case, so "Nickel" and "Polished Nickel" stay apart and "matte
    // black" finds nothing. A digit is taken as the index itself. No match gives an empty
    // optional, not 0, since 0 is Silver.
    for (auto [text, index] : cases) EXPECT_EQ(ColorIndexFromText(text), index) << text;
}

TEST(PanelOnlyHelpers, OnlyTheListsEntryIsAnOpenEnd) {
    EXPECT_TRUE(IsOpen("Open"));
    for (const char* typed : {"O", "Other", "open", "Wall"}) EXPECT_FALSE(IsOpen(typed)) << typed;
    EXPECT_TRUE(IsReturn("Lev Return"));
    EXPECT_FALSE(IsReturn("Lev Inline"));
}

// A part in every finish column: each price field holds its own field
// number (counted from 1), each part-number field its "P" and number.
TEST(PanelOnlyPrices, EachFinishPricesFromItsOwnColumn) {
    ProgramRun run{kFixara};
    UnitState& u = SharedVariables::Unit();
    std::vector<db::GridValue> row{"CLAMP", "Clamp"};
    // Odd fields hold prices and even ones part numbers, so a finish that read a neighbouring
    // column would show that column's number.
    for (int field = 3; field <= 19; ++field)
        row.push_back(field % 2 ? db::GridValue(double(field))
                                : db::GridValue("P" + std::to_string(field)));
    u.PartsRows.AddRecord(row);
    const struct {
        int code;
        double price;
        const char* part;
    } cases[] = {{0, 3, "P4"},    {9, 7, "P8"},    {8, 9, "P10"},
                 {11, 11, "P12"}, {12, 13, "P14"}, {13, 15, "P16"}};
    for (const auto& c : cases) {
        u.ColorCode = c.code;
        EXPECT_DOUBLE_EQ(mParts::ItemPrice("CLAMP"), c.price) << c.code;
        EXPECT_EQ(mParts::PartNumberForFinish("CLAMP"), c.part) << c.code;
    }
    u.ColorCode = -1;  // no finish chosen yet
    // Without a finish the price is 0 even though the part's row is there.
    EXPECT_DOUBLE_EQ(mParts::ItemPrice("CLAMP"), 0);
    // The customer-glass keys read the door record, customer glass or not.
    u.DoorGlass.Hole = 4.5f;
    // The finish is still -1 here, so this price does not depend on it.
    EXPECT_DOUBLE_EQ(mParts::ItemPrice("vHOLES"), 4.5);
    // After the Control date a dealer gets no price, the keys included.
    u.ControlRows.AddRecord({"2020-01-01", "valid through", 1});
    // The fixed clock puts today past the 2020-01-01 row whatever the machine's date.
    basic::SetClock([] { return basic::DateSerial(2027, 3, 1); });
    EXPECT_DOUBLE_EQ(mParts::ItemPrice("vHOLES"), 0);
    // The replaced clock would otherwise outlive this test and reach others in the same process.
    basic::ResetClock();
}

}  // namespace
}  // namespace heavyglass::modPanelOnly
