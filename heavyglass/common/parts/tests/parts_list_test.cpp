/*
 * Checks the parts rows and the price lines made from them, from stock rounding and amount texts
 * up to the unit's net price. The fixture fills a small parts table, fixes the clock within the
 * price date and empties the shared glass table and parts list. Tests then add parts, set the
 * glass total and customer settings, and call PriceSummary before reading the lines. Because these
 * tables and lines are global, a test that reads the lines without that call would see stale
 * texts.
 */
#include "heavyglass/common/parts/parts_list.h"

#include <gtest/gtest.h>

#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/glass/tests/plain_lite.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/basic/dates.h"
#include "platform/ini/ini.h"

namespace heavyglass::mParts {
namespace {

using testing::ProgramRun;

TEST(RoundStockFraction, RoundsUpToWhatIsSold) {
    // The fraction goes up to the next of 0.2, 0.334, 0.5 or a whole one, and whole numbers stay
    // as they are. A bar of 34.0625 out of 98 is about 0.348, so half a length is sold; negative
    // amounts give 0.
    const std::pair<double, double> cases[] = {
        {0.1, 0.2},     {0.3, 0.334}, {0.34, 0.5},      {0.66, 1},
        {1, 1},         {2.3, 2.334}, {3, 3},           {2.00001, 2.2},
        {-1, 0},        {0, 0},       {1.0000001, 1.2}, {0.26, 0.334},
        {12.99999, 13}, {3.66, 4},    {1.3, 1.334},     {34.0625 / 98, 0.5}};
    for (auto [q, expected] : cases) EXPECT_DOUBLE_EQ(RoundStockFraction(q), expected) << q;
}

TEST(FormatPrice, CentsOnlyWhenThereAreAny) {
    // Zero gives an empty text, not "0", and amounts below one have no leading zero. The price
    // lines rely on the empty text to tell that there is no amount.
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.50"}, {12, "12"}, {12.004, "12"}, {0.5, ".50"},
        {0, ""},         {-5, "-5"}, {1250, "1250"}, {1250.5, "1250.50"}};
    for (auto [amount, text] : cases) EXPECT_EQ(FormatPrice(amount), text) << amount;
    EXPECT_EQ(FormatCents(0), ".00");
    EXPECT_EQ(FormatCents(22.5), "22.50");
}

// A dealer's unit on a small parts table: a hinge in two finishes (the
// Matte Black part number marked with "~"), a bar sold by stock length,
// and the glass-price total of the unit.
class PartsListTest : public ::testing::Test {
  protected:
    PartsListTest() {
        // After code and description come pairs of a price and a part number ending, one pair per
        // finish column. The last value is the stock length, 98 for the bar.
        u.PartsRows.AddRecord({"HINGE1", "Hinge", 50.0, "-CH", 60.0, "-PB", 0.0, "", 0.0, "", 0.0,
                               "", db::GridValue(), db::GridValue(), 70.0, "~AB-123~",
                               db::GridValue(), db::GridValue(), 0.0});
        u.PartsRows.AddRecord({"BAR", "Bar", 10.0, "-CH", 10.0, "", 0.0, "", 0.0, "", 0.0, "",
                               db::GridValue(), db::GridValue(), 10.0, "", db::GridValue(),
                               db::GridValue(), 98.0});
        u.ControlRows.AddRecord({"2030-12-31", "valid through", 1});
        u.ControlRows.AddRecord({"2020-01-01", "switch", 2});
        u.ColorCode = 0;
        // The fixed day lies before the "valid through" date above, so a dealer sees prices;
        // without it the results would depend on the day the tests run.
        basic::SetClock([] { return basic::DateSerial(2027, 3, 1); });
        mGlass::ResetPriceTable();
        ClearPartsList();
    }
    // The clock is global, so a fixed day would otherwise carry over into later tests.
    ~PartsListTest() override { basic::ResetClock(); }
    void Glass(const std::string& makers, const std::string& customer = "") {
        mGlass::GlassPriceTable().front()[1] = makers;
        mGlass::GlassPriceTable().front()[2] = customer;
    }
    // Writes to the settings file only; the factor takes effect with the next PriceSummary, which
    // reads the customer's settings.
    void Customer(const std::string& key, const std::string& value) {
        modINI::WriteIni("CUSTOMER", key, value, Start().SettingsPath);
    }
    ProgramRun run;
    UnitState& u = SharedVariables::Unit();
};

TEST_F(PartsListTest, ARowCarriesItsRoundedQuantityAndTheFinishPrice) {
    AddPart("HINGE1", 3, 3);
    AddPart("BAR", 34.0625 / 98, 1, "34~");
    AddPart("NOPART", 2, 2);
    ASSERT_EQ(PartsList().size(), 3u);
    EXPECT_EQ(PartsList()[0], (PartsListRow{"HINGE1", "3", "3", "", "150.00", "50.00"}));
    // The second cell is the rounded price quantity and the third the number of pieces. One piece
    // of 34.0625 from a 98 bar is priced as 0.5 x 10.00 = 5.00.
    EXPECT_EQ(PartsList()[1], (PartsListRow{"BAR", "0.5", "1", "34~", "5.00", "10.00"}));
    // A part the table lacks is listed all the same, at no price.
    EXPECT_EQ(PartsList()[2], (PartsListRow{"NOPART", "2", "2", "", ".00", ".00"}));
    u.ColorCode = 13;
    EXPECT_DOUBLE_EQ(ItemPrice("HINGE1"), 70);
    // A number between "~" marks replaces the whole part number and is returned without the marks.
    EXPECT_EQ(PartNumberForFinish("HINGE1"), "AB-123");
    EXPECT_EQ(PartDescription("HINGE1"), "Hinge");
    EXPECT_EQ(PartNumberForFinish("NOPART"), "");
    u.ColorCode = 7;  // no column of this program's table
    EXPECT_DOUBLE_EQ(ItemPrice("HINGE1"), 0);
    // The customer-glass keys: the chosen door glass's rates.
    u.DoorGlass.Polish = 1.25f;
    u.DoorGlass.Price = 9;
    EXPECT_DOUBLE_EQ(ItemPrice("vEDGE"), 1.25);
    EXPECT_DOUBLE_EQ(ItemPrice("vGLASS"), 9);
}

TEST_F(PartsListTest, TheLockNeedsAReasonAndNamesTheUser) {
    // A reason of blanks only counts as none. The stored reason gets the user's name appended, so
    // it is not the text that was passed in.
    EXPECT_FALSE(Lock("  "));
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(Lock("customer's own seals"));
    EXPECT_TRUE(Locked());
    EXPECT_EQ(u.LockReason, "customer's own seals by dealer");
    Unlock();
    EXPECT_FALSE(Locked());
    EXPECT_EQ(u.LockReason, "");
}

TEST_F(PartsListTest, TheNetPriceCountsFactorLabourAndCharges) {
    // Parts 1000, maker's glass 500, factor 0.5, labour 10 % + 25, coating
    // on two glazed lites with the wash: 80 + 100 + 750.
    AddPart("HINGE1", 20, 20);
    Glass("500");
    u.Pellor = u.PellorWash = true;
    // The door and this panel make two lites: coating 70 plus wash 10. The list price of 1500
    // takes neither the factor nor any of the net charges.
    u.LeftSlots[0].Kind = "Inline";
    Customer("LaborPer", "10");
    Customer("LaborDol", "25");
    Customer("TvnFactor", "0.5");
    PriceSummary();
    EXPECT_EQ(UnitPrice(), "930");
    const PriceLineTexts& lines = PriceLines();
    EXPECT_EQ(lines.PartsTotal, "1000.00");
    EXPECT_EQ(lines.List, "1500 Unit List Price ea.");
    EXPECT_EQ(lines.Labor, "100 Labor (applied net)");
    EXPECT_EQ(lines.Coating, "80 QXT coating (applied net)");
    EXPECT_EQ(lines.Net, "930 Unit Net Price ea.");
    EXPECT_EQ(lines.PowderCoat, "");
    EXPECT_EQ(lines.CustomerGlass, "");
}

TEST_F(PartsListTest, CoatingByGlazedLites) {
    // The door alone is one lite. The last step before the reset has four lites, the door, one
    // left and two right, and still pays the charge for three.
    u.Pellor = true;
    EXPECT_DOUBLE_EQ(CoatingCharge(), 40);
    u.LeftSlots[0].Kind = "Inline";
    EXPECT_DOUBLE_EQ(CoatingCharge(), 70);
    u.RightSlots[0].Kind = "Inline";
    u.RightSlots[1].Kind = "Return";
    EXPECT_DOUBLE_EQ(CoatingCharge(), 100);
    u.noDoor = true;
    u.RightSlots = u.LeftSlots = std::vector<PanelSlot>(kSlotCount);
    EXPECT_DOUBLE_EQ(CoatingCharge(), 0);
    // The wash goes with a coating only.
    u.PellorWash = true;
    EXPECT_DOUBLE_EQ(WashCharge(), 0);
}

TEST_F(PartsListTest, AxlarasCoatingWasHalfPriceAtWarehouse07BeforeMarch2013) {
    Start().Program = &kAxlara;
    u.Pellor = true;
    u.LeftSlots[0].Kind = "Inline";
    // Sets the day and asks for the charge in one go; the day stays set until the clock is reset.
    const auto on = [](int y, int m, int d) {
        basic::SetClock([=] { return basic::DateSerial(y, m, d); });
        return CoatingCharge();
    };
    EXPECT_DOUBLE_EQ(on(2013, 2, 28), 35);
    EXPECT_DOUBLE_EQ(on(2013, 3, 1), 70);
    modINI::WriteSetting(modINI::kGeneral, "Warehouse", "05", Start().SettingsPath);
    EXPECT_DOUBLE_EQ(on(2013, 2, 28), 70);
    basic::ResetClock();
    // Swingara never halved it.
    Start().Program = &kSwingara;
    modINI::WriteSetting(modINI::kGeneral, "Warehouse", "07", Start().SettingsPath);
    EXPECT_DOUBLE_EQ(on(2013, 2, 28), 70);
    basic::ResetClock();
}

TEST_F(PartsListTest, PriceLinesOfTheEdgeCases) {
    PriceSummary();
    // The amount text of 0 is empty, so only the label with its leading blank remains. That
    // differs from a withheld price, where the whole line is empty.
    EXPECT_EQ(PriceLines().List, " Unit List Price ea.");
    EXPECT_EQ(PriceLines().Labor, "");

    AddPart("HINGE1", 25, 25);
    Glass("0.5");
    PriceSummary();
    EXPECT_EQ(PriceLines().List, "1250.50 Unit List Price ea.");
    Glass("0");
    PriceSummary();
    EXPECT_EQ(PriceLines().List, "1250 Unit List Price ea.");

    // Customer glass: the KD marker, the customer's glass and the KD + glass lines.
    u.KOVGlassPricing = false;
    Glass("0", "310.5");
    PriceSummary();
    EXPECT_EQ(PriceLines().List, "1250 Unit List Price ea.(KD)");
    EXPECT_EQ(PriceLines().Net, "1250 Unit Net Price ea.(KD)");
    EXPECT_EQ(PriceLines().CustomerGlass, "310.50 Customer's Glass Price");
    EXPECT_EQ(PriceLines().KdGlass, "1560.50 Kd + Glass");
}

TEST_F(PartsListTest, OneFactorAndOneGlassSumForListLabourAndNet) {
    AddPart("HINGE1", 20, 20);
    Glass("500");
    Customer("LaborPer", "10");
    Customer("LaborDol", "30");
    // A factor of 0 prices the net at 1, and leaves the labour its fixed amount.
    Customer("TvnFactor", "0");
    // Net: 1 x 1500 + 30 = 1530, because the factor of 0 counts as 1 for the goods but removes the
    // 10 % from the labour.
    PriceSummary();
    EXPECT_EQ(PriceLines().Labor, "30 Labor (applied net)");
    EXPECT_EQ(PriceLines().Net, "1530 Unit Net Price ea.");
    // Glass priced on request is left out of the list only.
    Customer("TvnFactor", ".8");
    u.PriceOnRequest = true;
    // Labour is 0.8 x 1500 x 10 % + 30 = 150 and the net 0.8 x 1500 + 150 = 1350: both still count
    // the glass of 500 that the list leaves out.
    PriceSummary();
    EXPECT_EQ(PriceLines().List, "1000 Unit List Price ea.");
    EXPECT_EQ(PriceLines().Labor, "150 Labor (applied net)");
    EXPECT_EQ(PriceLines().Net, "1350 Unit Net Price ea.");
}

// A profile of its own: no program carries both the powder coat and a list
// glass factor, and the sum of the two is the summary's. Axlara's own powder
// coat is pinned by apps/axlara/tests/product_form.out.
TEST_F(PartsListTest, AProfileWithPowderCoatAndAListGlassFactor) {
    Program coated = kSwingara;
    // The position of a colour code in this list picks the price column; 7 stands seventh, which
    // leads to the price of 70.
    coated.FinishColumns = {0, 2, 9, 8, 11, 12, 7, 14};
    coated.PowderCoatFinish = 7;
    coated.ListGlassFactor = 1.1405;
    Start().Program = &coated;
    u.ColorCode = 7;
    AddPart("HINGE1", 1, 1);  // the seventh column's price, 70
    Glass("100");
    PriceSummary();
    // List: 70 + 100 x 1.1405 = 184.05. Net: 70 + 100 + 525 = 695, so the list factor does not
    // reach it.
    EXPECT_EQ(PriceLines().List, "184.05 Unit List Price ea.");
    EXPECT_EQ(PriceLines().PowderCoat, "525 Powder coat (applied net)");
    EXPECT_EQ(PriceLines().Net, "695 Unit Net Price ea.");
}

TEST_F(PartsListTest, PastThePriceDateADealerSeesNoAmountAndIsToldWhy) {
    // One day past the "valid through" date of the fixture, the first day on which prices are
    // withheld. The part is still listed, only without a price.
    basic::SetClock([] { return basic::DateSerial(2031, 1, 1); });
    AddPart("HINGE1", 3, 3);
    EXPECT_EQ(PartsList()[0][LinePrice], ".00");
    // The lites are not priced either.
    u.PartsRows.AddRecord({"CLEAR", "Clear", 11.2});
    auto door = testing::Plain<DrawDoor>(30, 70);
    EXPECT_EQ(mGlass::GlassRate(door, mGlass::Measure::SquareFoot), 0);
    Glass("500");
    PriceSummary();
    EXPECT_EQ(PriceLines().List, "");
    EXPECT_EQ(PriceLines().Net, "");
    EXPECT_EQ(PriceWarnings(),
              std::vector<std::string>{"! Prices are withheld: the price tables were valid through "
                                       "12/31/2030. Update the program to price this unit."});
    // In-house users keep their prices.
    Start().InHouse = true;
    EXPECT_DOUBLE_EQ(ItemPrice("HINGE1"), 50);
    EXPECT_EQ(mGlass::GlassRate(door, mGlass::Measure::SquareFoot), 11.2);
    EXPECT_TRUE(PriceWarnings().empty());
}

TEST_F(PartsListTest, AGlassWithoutAPriceLeavesTheUnitWithoutAnAmount) {
    AddPart("HINGE1", 3, 3);
    // "?" marks a lite without a price. Unlike "0", which leaves the parts price standing, it
    // empties the lines altogether.
    Glass("?");
    PriceSummary();
    EXPECT_EQ(PriceLines().List, "");
    EXPECT_EQ(PriceLines().Net, "");
}

}  // namespace
}  // namespace heavyglass::mParts
