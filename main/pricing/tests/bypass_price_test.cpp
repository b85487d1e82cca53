// Bypass and framed-door pricing over fixture price rows: the door alone
// with its replacement panel and contract price, the size markups of the
// inline and return units, the tapered jambs, the heavy-glass bypass model
// by bead and the framed hinged door's markup.
#include "main/pricing/bypass_price.h"

#include <gtest/gtest.h>

#include "main/pricing/price_run.h"
#include "main/pricing/tests/pricing_fixture.h"

namespace hubara::testing {
namespace {

class BypassPriceTest : public PricingTest {
  protected:
    // A stock Clear door 48 x 70 of a line: no glass markup is read.
    void Door(const std::string& form) {
        Open(form);
        Glass("Clear");
        UnitState& u = Unit();
        u.DoorWidth = 48;
        u.UnitHeight = 70;
        u.IsStockSize = 1;
        u.HvnFactor = 0.5;
        u.HandleStyle = 0;
        u.DoorStyle = 4;
    }
};

TEST_F(BypassPriceTest, DoorAloneReplacementPanelAndContractPrice) {
    SetPriceRows({{5, "Clear", "", 0, 100, 0, 100, 0, 0, 400}});
    Door("Lmb010f");
    UnitState& u = Unit();
    u.TJambs = 2;
    BypassPrice::DoorOnly(5);
    EXPECT_EQ(u.BasePrice, 400);
    EXPECT_EQ(u.OptionAdder, 84);  // two tapered jambs in Silver
    EXPECT_DOUBLE_EQ(u.ListPrice, 484);
    EXPECT_DOUBLE_EQ(u.NetPrice, 242);
    EXPECT_EQ(form_->Count("Display"), 1);

    PriceRun::ResetPriceState();
    u.OnePanel = true;
    BypassPrice::DoorOnly(5);
    EXPECT_DOUBLE_EQ(u.BasePrice, 160);
    EXPECT_EQ(u.OptionAdder, 84);  // adders unchanged
    EXPECT_DOUBLE_EQ(u.ListPrice, 244);

    // A stock door with the customer's contract price: no option adder,
    // list and net alike; the last row with a price counts.
    PriceRun::ResetPriceState();
    u.OnePanel = false;
    u.SizeClass = "Stock Door";
    u.CustomerNumber = "C1";
    u.StockCode = "JR48";
    u.ContractPriceRows.AddRecord({"C1", "JR48", "290"});
    u.ContractPriceRows.AddRecord({"C1", "JR48", "310"});
    u.ContractPriceRows.AddRecord({"C1", "JR48", ""});
    u.ContractPriceRows.AddRecord({"C2", "JR48", "999"});
    BypassPrice::DoorOnly(5);
    EXPECT_EQ(u.BasePrice, 310);
    EXPECT_EQ(u.OptionAdder, 0);
    EXPECT_DOUBLE_EQ(u.ListPrice, 310);
    EXPECT_DOUBLE_EQ(u.NetPrice, 310);
    EXPECT_TRUE(u.ContractPriceUsed);
}

TEST_F(BypassPriceTest, InlineSizeMarkupByModel) {
    SetPriceRows({{24, "Clear", "Clear", 0, 100, 0, 100, 0, 100, 500},
                  {14, "Clear", "Clear", 0, 100, 0, 100, 0, 100, 450}});
    const struct {
        const char* form;
        int model;
        double inline1;
        double markup;
        double base;
    } cases[] = {{"Hvb020f", 24, 40, 0.2, 500},
                 {"Hvb020f", 24, 30, 0, 500},
                 {"Lmb020f", 14, 30, 0.2, 450},
                 {"Lmb020f", 14, 19, 0, 450}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.inline1));
        Door(c.form);
        Unit().Inline1 = c.inline1;
        BypassPrice::WithInline(c.model);
        EXPECT_EQ(Unit().SizeMarkup, c.markup);
        EXPECT_EQ(Unit().BasePrice, c.base);
        // The form adds its own percentages and shows the one price.
        EXPECT_EQ(Unit().ListPrice, 0);
    }
}

TEST_F(BypassPriceTest, ReturnIsPricedOneInchNarrower) {
    SetPriceRows({{27, "Clear", "Clear", 0, 100, 0, 100, 0, 37, 300},
                  {27, "Clear", "Clear", 0, 100, 0, 100, 37.5, 100, 350}});
    const struct {
        double entered, markup, base;
    } cases[] = {{38, 0, 300}, {39, 0.1, 350}, {56, 0.1, 350}, {56.0625, 0.2, 350}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        Door("Oxb030f");
        Unit().Return1 = c.entered;
        BypassPrice::WithReturn(27);
        EXPECT_EQ(Unit().SizeMarkup, c.markup);
        EXPECT_EQ(Unit().BasePrice, c.base);
        EXPECT_EQ(Unit().Return1, c.entered);
        EXPECT_EQ(Unit().ListPrice, 0);
    }
}

TEST_F(BypassPriceTest, TaperedJambsByModelFamilyAndFinish) {
    const struct {
        int model, finish, jambs;
        double adder;
    } cases[] = {{43, 2, 2, 88},  {43, 0, 1, 42}, {4, 8, 1, 54}, {1, 0, 3, 132}, {24, 2, 1, 49},
                 {21, 9, 2, 108}, {1, 3, 2, 0},   {47, 0, 2, 0}, {5, 0, 0, 0}};
    for (const auto& c : cases) {
        UnitState& u = Unit();
        u.OptionAdder = 1;
        u.FinishIndex = static_cast<int16_t>(c.finish);
        u.TJambs = static_cast<int16_t>(c.jambs);
        BypassPrice::TJambAdder(c.model);
        EXPECT_EQ(u.OptionAdder, 1 + c.adder) << c.model << "/" << c.finish;
    }
}

TEST_F(BypassPriceTest, HeavyGlassBypassModelByBead) {
    SetPriceRows({{23, "Clear", "Clear", 0, 100, 0, 100, 0, 100, 700},
                  {36, "Clear", "Clear", 0, 100, 0, 100, 0, 100, 900},
                  {22, "Clear", "Clear", 0, 100, 0, 100, 0, 100, 650},
                  {35, "Clear", "Clear", 0, 100, 0, 100, 0, 100, 850}});
    for (const char* bead : {"1/4", "3/8"}) {
        SCOPED_TRACE(bead);
        const bool thick = std::string(bead) == "3/8";
        Door("Tvb030f");
        Glass("Clear", "Clear", bead);
        Unit().Return1 = 40;
        TvxBypassPrice::WithReturn();
        EXPECT_EQ(Unit().BasePrice, thick ? 900 : 700);
        EXPECT_EQ(Unit().SizeMarkup, 0.1);  // the return is not lowered here
        Unit().Inline1 = 20;
        TvxBypassPrice::WithInline();
        EXPECT_EQ(Unit().BasePrice, thick ? 850 : 650);
        EXPECT_EQ(Unit().SizeMarkup, 0.2);
    }
}

TEST_F(BypassPriceTest, FramedHingedDoorTakesItsHingeMarkup) {
    SetPriceRows({{47, "Aquatex", "", 0, 100, 0, 100, 0, 0, 600},
                  {2, "Aquatex", "", 0, 100, 0, 100, 0, 0, 500},
                  {2, "Clear", "", 0, 100, 0, 100, 0, 0, 550}});
    Door("Hvh010f");
    UnitState& u = Unit();
    u.IsStockSize = 0;
    u.UnitHeight = 72;
    HvnDoorPrice::HingeDoor();
    EXPECT_EQ(u.BasePrice, 600);           // priced in the model's own glass
    EXPECT_DOUBLE_EQ(u.GlassMarkup, 0.1);  // Clear over Aquatex, and a tall door

    // A stock door is priced in its door glass and reads no markup.
    Door("Hvp010f");
    Unit().BasePrice = 0;
    HvnDoorPrice::PivotDoor();
    EXPECT_EQ(Unit().BasePrice, 550);
    EXPECT_DOUBLE_EQ(Unit().GlassMarkup, 0);
}

}  // namespace
}  // namespace hubara::testing
