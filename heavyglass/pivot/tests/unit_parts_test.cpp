/*
 * Checks which parts a Turnara unit lists, in what order and at what price, on the delivered
 * catalogue. A test changes the shared unit state or the customer settings, then has AddUnitParts
 * fill the parts list or PriceSummary fill the price lines, and compares the result. The price
 * tests replace the lists with one part row and one glass price, so their amounts can be worked
 * out by hand. The last test needs no form and checks rounding and price texts alone.
 */
#include "heavyglass/pivot/unit_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/pivot/mod_turnara.h"
#include "heavyglass/pivot/tests/turnara_fixture.h"
#include "platform/basic/dates.h"
#include "platform/ini/ini.h"

namespace heavyglass::modTurnara {
namespace {

using mParts::PartCode;
using mParts::PartsList;

class TurnaraPartsTest : public testing::TurnaraTest {
  protected:
    // The glass pieces are shared by the whole process, so a stock door part left by an earlier
    // test would reach this one.
    TurnaraPartsTest() { mGlass::GlassPieces().StockDoorPart.clear(); }
    // The rows as code, price quantity, pieces.
    std::vector<std::vector<std::string>> Rows() {
        // Tests call this several times and compare the full result, which relies on AddUnitParts
        // starting the list afresh each time.
        AddUnitParts();
        std::vector<std::vector<std::string>> rows;
        for (const auto& r : PartsList()) rows.push_back({r[0], r[1], r[2]});
        return rows;
    }
    std::vector<std::string> Row(const std::string& role, int count) {
        const std::string n = std::to_string(count);
        return {PartCode(role), n, n};
    }
    void Customer(const std::string& key, const std::string& value) {
        modINI::WriteIni("CUSTOMER", key, value, Start().SettingsPath);
    }
};

TEST_F(TurnaraPartsTest, EveryRoleOfTheRulesHasAPricedPart) {
    int roles = 0;
    for (long r = 0; r < u.RoleRows.RecordCount(); ++r) {
        if (u.RoleRows(0, r).Text() != "Turnara") continue;
        const std::string role = u.RoleRows(1, r).Text(), code = u.RoleRows(2, r).Text();
        ++roles;
        // These roles count towards the total but are not looked up for a price.
        if (role.rfind("Cut length family", 0) == 0) continue;
        EXPECT_GT(mParts::ItemPrice(code), 0) << role << " " << code;
    }
    // Keeps the test from passing on an empty rules table, where the loop would check nothing.
    EXPECT_GT(roles, 100);
    for (const char* stock : {"*TP29569C38", "*TP29577C38"})
        EXPECT_GT(mParts::ItemPrice(stock), 0) << stock;
}

TEST_F(TurnaraPartsTest, ThePivotsGoByGlassAndStyleAndThePlateByItsColour) {
    struct Case {
        bool half;
        int style;
        bool french;
        int plate;
        std::vector<std::vector<std::string>> rows;
    };
    // French doors double every row, and the plate number picks the plate: 3 is the black one, 5
    // the non-centering black. With plate 0 no plate row follows.
    const Case cases[] = {
        {false, 0, false, 0, {Row("Pivot set 3/8", 1), Row("Top fitting soffit", 1)}},
        {true, 0, true, 0, {Row("Pivot set 1/2", 2), Row("Top fitting soffit", 2)}},
        {false,
         2,
         false,
         3,
         {Row("Pivot set 3/8", 1), Row("Top fitting wall block", 1), Row("Base plate black", 1)}},
        {false,
         2,
         true,
         5,
         {Row("Pivot set 3/8", 2), Row("Top fitting wall block", 2),
          Row("Base plate non-centering black", 2)}},
    };
    for (const Case& c : cases) {
        (c.french ? Form().optFrench : Form().OptHngLeft).SetValue(true);
        u.TvnHalf = c.half;
        u.DoorStyleIndex = c.style;
        u.BasePlate = c.plate;
        EXPECT_EQ(Rows(), c.rows) << c.half << " " << c.style << " " << c.french;
    }
    // No door: no pivots, fitting or plate.
    u.noDoor = true;
    EXPECT_TRUE(Rows().empty());
}

TEST_F(TurnaraPartsTest, ACurbToHeaderDoorListsItsHeaderWhateverTheTop) {
    u.DoorStyleIndex = kCurbToHeader;
    // The top choice asks for no header here, so the header rows can come only from the door
    // style.
    u.AtTop = 0;
    const auto rows = Rows();
    // Stops the test before the rows are indexed up to 3.
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[1], Row("Top fitting header", 1));
    EXPECT_EQ(rows[2], Row("Header kit", 1));
    EXPECT_EQ(rows[3][0], PartCode("Header bar"));
    // A soffit door under a header top choice lists none.
    u.DoorStyleIndex = 0;
    u.AtTop = 5;
    for (const auto& r : Rows()) EXPECT_NE(r[0], PartCode("Header kit"));
}

TEST_F(TurnaraPartsTest, OnlyTheClampOnAPanelsFarEdgeCountsAsGlassToGlass) {
    u.RightSlots[0].Kind = "Inline";
    u.RightSlots[1].Kind = "Inline";
    u.RightSlots[1].Post = 180;
    u.clampFace = 1;
    u.GtgOpenClosed = 0;
    // Panel 0's right edge faces panel 1: counted; panel 1's left edge is its pair.
    AddRightAutoClamp(0, 20, 2, 8, 3);
    AddRightAutoClamp(1, 20, 1, 8, 3);
    const auto rows = Rows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), Row("Glass clamp open beveled 180", 1)),
              rows.end());
}

TEST_F(TurnaraPartsTest, TheFinishPricesFromItsOwnColumn) {
    // Columns 3, 7, 9, 11 and 15 of the catalogue row, by finish code.
    const db::Grid& parts = u.PartsRows;
    long row = 0;
    while (parts(0, row).Text() != "TVH700") ++row;
    const std::pair<int, long> columns[] = {{0, 2}, {9, 6}, {8, 8}, {11, 10}, {7, 14}};
    for (auto [code, field] : columns) {
        u.ColorCode = code;
        EXPECT_DOUBLE_EQ(mParts::ItemPrice("TVH700"), parts(field, row).Number()) << code;
        // The field right after a price holds the suffix that this finish adds to the part number.
        EXPECT_EQ(mParts::ShownPartNumber("TVH700"), "TVH700" + parts(field + 1, row).Text())
            << code;
    }
    // No finish yet, another program's finish, the custom colour: no price.
    for (int code : {-1, 2, 12, 13, 15}) {
        u.ColorCode = code;
        EXPECT_EQ(mParts::ItemPrice("TVH700"), 0) << code;
        EXPECT_EQ(mParts::PartNumberForFinish("TVH700"), "") << code;
    }
}

// The price summary of a unit with parts of 500 and maker's glass of 1000.
class TurnaraPriceTest : public TurnaraPartsTest {
  protected:
    // The part row and the glass price must both be in place before PriceSummary runs, as it works
    // from the two shared tables. Customer settings written earlier stay in force from call to
    // call.
    void Price(double parts, const std::string& glass) {
        mParts::ClearPartsList();
        mParts::PartsList().push_back(
            {"P", "1", "1", "", mParts::FormatCents(parts), mParts::FormatCents(parts)});
        mGlass::ResetPriceTable();
        mGlass::GlassPriceTable().front()[1] = glass;
        mParts::PriceSummary();
    }
    // A reference to the shared texts, so it shows the new lines after each Price call.
    const mParts::PriceLineTexts& lines = mParts::PriceLines();
};

TEST_F(TurnaraPriceTest, TheListCarriesTheGlassSurchargeAndTheNetDoesNot) {
    Customer("TvnFactor", "0.5");
    Price(500, "1000");
    // Parts 500 and glass 1000 make 1500; the surcharge adds 140.50 to the list. The net is 1500
    // at factor 0.5, which is 750.
    EXPECT_EQ(lines.List, "1640.50 Unit List Price ea.");
    EXPECT_EQ(lines.Labor, "");
    EXPECT_EQ(lines.Net, "750 Unit Net Price ea.");
    // The labour shown is the labour charged: on parts and glass, not on the list.
    Customer("LaborPer", "10");
    Price(500, "1000");
    // Ten per cent of the 750 net is 75; taken from the list it would have been 164.05.
    EXPECT_EQ(lines.Labor, "75 Labor (applied net)");
    EXPECT_EQ(lines.Net, "825 Unit Net Price ea.");
    // Rain glass is left out of the list alone.
    u.PriceOnRequest = true;
    Price(500, "1000");
    EXPECT_EQ(lines.List, "500 Unit List Price ea.");
    EXPECT_EQ(lines.Labor, "75 Labor (applied net)");
    EXPECT_EQ(lines.Net, "825 Unit Net Price ea.");
    u.PriceOnRequest = false;
    // A factor of 0 prices at 1 and leaves the labour its fixed amount.
    Customer("TvnFactor", "0");
    // The 10 per cent is still set but no longer counts: the net is 1500 plus the fixed 30.
    Customer("LaborDol", "30");
    Price(500, "1000");
    EXPECT_EQ(lines.Labor, "30 Labor (applied net)");
    EXPECT_EQ(lines.Net, "1530 Unit Net Price ea.");
}

TEST_F(TurnaraPriceTest, TheCustomColourCarriesThePowderCoat) {
    Customer("TvnFactor", "1");
    // The coat is added to the net, 1500 plus 525 making 2025. A stock finish has neither the line
    // nor the charge.
    for (auto [code, coat, net] :
         {std::tuple{15, "525 Powder coat (applied net)", "2025"}, std::tuple{7, "", "1500"}}) {
        u.ColorCode = code;
        Price(500, "1000");
        EXPECT_EQ(lines.PowderCoat, coat) << code;
        EXPECT_EQ(lines.Net, std::string(net) + " Unit Net Price ea.") << code;
    }
}

TEST_F(TurnaraPriceTest, CoatingWasHalvedAtWarehouse07BeforeMarch2013) {
    u.Pellor = true;
    u.LeftSlots[0].Kind = "Inline";
    u.RightSlots[0].Kind = "Inline";
    // The clock is put back before the result is checked, so a failing check cannot leave a fixed
    // date behind for other tests.
    const auto on = [](int y, int m, int d) {
        basic::SetClock([=] { return basic::DateSerial(y, m, d); });
        const double charge = mParts::CoatingCharge();
        basic::ResetClock();
        return charge;
    };
    EXPECT_DOUBLE_EQ(on(2026, 12, 16), 100);
    // The last day of the halved charge, followed by the first day at the full one.
    EXPECT_DOUBLE_EQ(on(2013, 2, 28), 50);
    EXPECT_DOUBLE_EQ(on(2013, 3, 1), 100);
    modINI::WriteSetting(modINI::kGeneral, "Warehouse", "05", Start().SettingsPath);
    EXPECT_DOUBLE_EQ(on(2013, 2, 28), 100);
}

TEST_F(TurnaraPriceTest, TheOrderLineCarriesTheCoatingCodeOfTheGlazedLites) {
    EXPECT_EQ(Form().CoatingOrderCode(), "");
    u.Pellor = true;
    // The door is one lite and each side slot with glass adds another; a slot holding a wall does
    // not count.
    for (auto [slots, code] : {std::pair{0, "PLR-1"}, {1, "PLR-2"}, {2, "PLR-3"}}) {
        u.LeftSlots[0].Kind = slots > 0 ? "Inline" : "Wall";
        u.RightSlots[0].Kind = slots > 1 ? "Inline" : "Wall";
        EXPECT_EQ(Form().CoatingOrderCode(), code) << slots;
    }
}

TEST(TurnaraPricing, StockFractionsAndPriceTexts) {
    // Fractions go up to the next quantity sold: 0.21 to a quarter, 0.3 to 0.334, 0.66 to a whole.
    // 2.5 stays as it is.
    for (auto [q, sold] : {std::pair{0.21, 0.25}, {0.3, 0.334}, {0.66, 1.0}, {2.5, 2.5}})
        EXPECT_DOUBLE_EQ(mParts::RoundStockFraction(q), sold) << q;
    // Amounts are rounded to cents and whole ones lose the decimals, so 12.004 reads 12; zero
    // gives an empty text.
    for (auto [amount, text] : {std::pair{12.5, "12.50"}, {12.004, "12"}, {0.0, ""}})
        EXPECT_EQ(mParts::FormatPrice(amount), text) << amount;
}

}  // namespace
}  // namespace heavyglass::modTurnara
