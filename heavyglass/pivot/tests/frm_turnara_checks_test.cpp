/*
 * Puts a unit into states that the form's live checks must refuse, warn about or accept, and
 * compares the exact lines they give. Finish, glass, part, clamp and towel bar rules are mostly
 * asked through their own functions; stock lengths, clamp counts and prices go through the form's
 * table, where a row also says whether its lines block or only warn. The tests write straight into
 * the fixture's unit, so no form event prepares the state for them. The parts list and the clock
 * lie outside that unit, so a test that needs them clears or resets them itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/pivot/mod_turnara.h"
#include "heavyglass/pivot/tests/turnara_fixture.h"
#include "platform/basic/dates.h"

namespace heavyglass::modTurnara {
namespace {

using Texts = std::vector<std::string>;

// A level panel, 72 high on both edges, in line with the door at a post angle of 180. Tests that
// need a return overwrite Post with 90 or -90 afterwards.
PanelSlot Panel(const char* kind, double width) {
    PanelSlot s;
    s.Kind = kind;
    s.Width = width;
    s.HeightL = s.HeightR = 72;
    s.Post = 180;
    return s;
}

class TurnaraChecksTest : public testing::TurnaraTest {
  protected:
    // The lines of one row of the form's live checks, and its box.
    std::pair<Texts, CheckBox> Row(const std::string& key) {
        // Lines is called for the matching row alone and at the moment of the lookup, so the unit
        // must be fully set up before Row is called.
        for (const LiveErrorRow& r : Form().LiveErrorTable())
            if (r.Key == key) return {r.Lines(), r.Box};
        // An unknown key has to fail here: the empty result returned below would otherwise pass
        // for a check that found nothing wrong.
        ADD_FAILURE() << key;
        return {};
    }
    bool Contains(const Texts& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(TurnaraChecksTest, FinishAndGlassOfTheDoorsHardware) {
    struct Case {
        int color;
        const char* finish;
        bool half, threshold;
        Texts lines;
    };
    // The colour code decides whether a line appears, while the finish passed in is only quoted.
    // Hence the two spaces at the end of the last row, where an empty name stands between them.
    // The trailing spaces are part of the texts compared.
    const Case cases[] = {
        {0, "Silver", true, false, {}},
        {11,
         "Polished Nickel",
         true,
         false,
         {"! This color option is not available for half inch"}},
        {7, "Matte Black", false, true, {"! Threshold is not available in Matte Black "}},
        {8, "Oil-Rubbed Bronze", false, true, {}},
        {-1, "", false, true, {"! Threshold is not available in  "}},
    };
    for (const Case& c : cases) {
        u.ColorCode = c.color;
        u.TvnHalf = c.half;
        u.Threshold = c.threshold;
        EXPECT_EQ(PartAvailabilityLines(c.finish, false), c.lines) << c.color;
    }
}

TEST_F(TurnaraChecksTest, APricelessPartWithAQuantityIsNotAvailable) {
    mParts::ClearPartsList();
    // Both parts are priced at .00, but only the one with a quantity of 2 is reported; a quantity
    // of 0 asks for nothing. The suffix and description in the line are not in this entry, so they
    // are looked up by part number.
    mParts::PartsList().push_back({"TVH700", "2", "2", "", ".00", ".00"});
    mParts::PartsList().push_back({"TVH702", "0", "0", "", ".00", ".00"});
    EXPECT_EQ(PartAvailabilityLines("Silver", false),
              Texts{"! No price: TVH700-CH - Pivot set, 3/8 glass -NOT AVAILABLE"});
    // A catalogue row with an empty price and maximum length: no price, and
    // no length, each naming the part.
    std::vector<db::GridValue> row(19);
    row[0] = db::Value("TVU999"), row[1] = db::Value("Channel without a price");
    row[3] = db::Value("-CH");
    u.PartsRows.AddRecord(row);
    mParts::ClearPartsList();
    mParts::AddPart("TVU999", 1, 1, "40~");
    EXPECT_EQ(PartAvailabilityLines("Silver", false),
              Texts{"! No price: TVU999-CH - Channel without a price -NOT AVAILABLE"});
    const auto [lengths, box] = Row("StockLengths");
    // The empty maximum length counts as 0, so a required length of 40 exceeds it.
    EXPECT_EQ(lengths, Texts{"! Part: TVU999 - Length required: 40 - Max is 0\""});
    EXPECT_EQ(box, CheckBox::Error);
}

TEST_F(TurnaraChecksTest, GlassToGlassClampsByFinish) {
    u.RightSlots[0] = Panel("Inline", 20);
    u.RightSlots[1] = Panel("Return", 20);
    u.RightSlots[1].Post = -90;
    AddRightAutoClamp(0, 14, 2, 8, 3);
    // The table wraps the finish in std::string because two C string pointers cannot be joined
    // with a plus.
    const char* obsolete = "! GTG 90 deg Open Clamps are obsolete in ";
    struct Case {
        int color;
        const char* finish;
        int closed;
        Texts lines;
    };
    // Open clamps (0) are refused in Silver, Brushed Nickel and Oil-Rubbed Bronze, closed ones (1)
    // in Polished Nickel and Matte Black. Each choice has accepted rows too, so a check that
    // ignored either the colour or the clamp choice would fail.
    const Case cases[] = {
        {0, "Silver", 0, {obsolete + std::string("Silver ")}},
        {9, "Brushed Nickel", 0, {obsolete + std::string("Brushed Nickel ")}},
        {8, "Oil-Rubbed Bronze", 0, {obsolete + std::string("Oil-Rubbed Bronze ")}},
        {11, "Polished Nickel", 0, {}},
        {7, "Matte Black", 0, {}},
        {0, "Silver", 1, {}},
        {11, "Polished Nickel", 1, {"! GTG Closed Clamps not available in Polished Nickel "}},
        {7, "Matte Black", 1, {"! GTG Closed Clamps not available in Matte Black "}},
    };
    for (const Case& c : cases) {
        u.ColorCode = c.color;
        u.GtgOpenClosed = c.closed;
        EXPECT_EQ(PartAvailabilityLines(c.finish, true), c.lines) << c.finish << c.closed;
        // The same unit with false as the second argument gives no line, so that argument switches
        // the clamp lines off.
        EXPECT_TRUE(PartAvailabilityLines(c.finish, false).empty());
    }
}

TEST_F(TurnaraChecksTest, TheChecksChangeNoHandle) {
    // Two different handles, so a check that always left the same one behind would be caught by
    // the other.
    for (int handle : {1, 7}) {
        u.DoorHandle = handle;
        for (const LiveErrorRow& r : Form().LiveErrorTable()) r.Lines();
        EXPECT_EQ(u.DoorHandle, handle);
    }
}

TEST_F(TurnaraChecksTest, ATowelBarIsCheckedOnItsOwnPanel) {
    u.LeftSlots[0] = Panel("Lev Inline", 32);
    u.LeftSlots[1] = Panel("Lev Return", 40);
    u.LeftSlots[1].Post = 90;
    // A deleted bar first: it is skipped, and the live one is named by its panel.
    u.ManualTbars = {{.PanelLoc = "Left panel(1)", .Span = 60, .FromSide = 10, .Deleted = true},
                     {.PanelLoc = "Left panel(0)", .Span = 24, .FromSide = 10}};
    // The live bar ends at 10 + 24 = 34, past its 32-inch panel. The deleted one would end at 70
    // on a 40-inch panel and add a line of its own if it were counted.
    EXPECT_EQ(TowelBarLines("Silver"), Texts{"! T-bar is too wide, Left panel(0)"});
    u.ManualTbars[1].FromSide = 6.5;  // 30.5 reaches exactly to the margin
    EXPECT_TRUE(TowelBarLines("Silver").empty());
    // Against the handle and the finish.
    u.ManualTbars[1].FromSide = 2;
    struct Case {
        int handle, span;
        bool btb;
        int color;
        Texts lines;
    };
    // From 2 inches in, even the longest bar ends at 26, well inside the panel, so the width rule
    // stays silent and the lines come from handle, span and colour alone. "Silver" is passed for
    // every row, which is why the lines for colour 11 still name it.
    const Case cases[] = {
        {12, 18, false, 0, {"! Towel bar to match Deluxe Pull is not available in 18\""}},
        {12, 24, false, 0, {}},
        {13, 20, false, 0, {"! Towel bar to match Ladder Pull is not available in 20\""}},
        {29, 18, false, 0, {"! Towel bar to match Square Pull is not available!"}},
        {11,
         18,
         true,
         11,
         {"! Towel bar to match C-pull is not available in Silver in any size ",
          "! Back-to-back T-bars not available in Silver"}},
        {11, 18, true, 9, {}},
    };
    for (const Case& c : cases) {
        u.DoorHandle = c.handle;
        u.ColorCode = c.color;
        u.ManualTbars[1].Span = static_cast<int16_t>(c.span);
        u.ManualTbars[1].BTB = c.btb;
        EXPECT_EQ(TowelBarLines("Silver"), c.lines) << c.handle << " " << c.span;
    }
}

TEST_F(TurnaraChecksTest, HandPlacedClampsEachPanelNeeds) {
    u.manualClamps = true;
    u.AtBtm = 4;
    u.LeftSlots[0] = Panel("Inline", 20);
    u.LeftSlots[1].Kind = "Wall";
    auto clamp = [](const char* edge) {
        return ManualClampRecord{.PanelLoc = "Left panel(0)",
                                 .ClampType = "GTW",
                                 .ClampLocation = edge,
                                 .ClampOffset = "8",
                                 .OffsetFrom = "Top(3)"};
    };
    // The line counts panels from 1, whereas the clamp records and towel bar lines count from 0:
    // this is the panel that the clamps call "Left panel(0)".
    const std::string two = "! Left panel(1) clamps on bottom/seat: Two required .";
    u.ManualClamps = {clamp("Bottom(4)"), clamp("Left(1)")};
    EXPECT_EQ(Form().CheckClampCounts(), Texts{two});
    // One bottom clamp with one side clamp was too few; a second clamp on the side makes up for
    // the missing bottom one.
    u.ManualClamps.push_back(clamp("Left(1)"));
    EXPECT_TRUE(Form().CheckClampCounts().empty());
    // Up to 12 1/2 one clamp is enough, from 12 9/16 two.
    u.ManualClamps = {clamp("Bottom(4)")};
    u.LeftSlots[0].Width = 12.5;
    EXPECT_TRUE(Form().CheckClampCounts().empty());
    u.LeftSlots[0].Width = 12.5625;
    EXPECT_EQ(Form().CheckClampCounts(), Texts{two});
    // Top Panel Clamp: two top clamps hold it, with no bottom clamp at all.
    u.AtBtm = 0, u.AtTop = 4;
    u.LeftSlots[0].Width = 20;
    u.ManualClamps = {clamp("Top(3)"), clamp("Top(3)")};
    EXPECT_TRUE(Form().CheckClampCounts().empty());
    // They are warnings.
    EXPECT_EQ(Row("ClampCounts").second, CheckBox::Warning);
}

TEST_F(TurnaraChecksTest, PricesWithheldAreABlockingLineNotAZeroPrice) {
    u.ControlRows.Clear();
    u.ControlRows.AddRecord({"2020-12-31", "valid through", 1});
    // A fixed clock, later than the date in the control row, makes the prices out of date whatever
    // day the test runs.
    basic::SetClock([] { return basic::DateSerial(2026, 12, 16); });
    mParts::PriceSummary();
    const auto [lines, box] = Row("Prices");
    // Reset before the assertions, since a failed ASSERT leaves the test at once and would keep
    // the fixed clock for later tests.
    basic::ResetClock();
    EXPECT_EQ(box, CheckBox::Error);
    ASSERT_EQ(lines.size(), 1u);
    // rfind from position 0 matches only at the start, so the rest of the line may vary.
    EXPECT_EQ(lines[0].rfind("! Prices are withheld", 0), 0u) << lines[0];
    EXPECT_EQ(mParts::PriceLines().Net, "");
}

}  // namespace
}  // namespace heavyglass::modTurnara
