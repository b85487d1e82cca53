// Pricing over the delivered sample catalogue: every hinged and hybrid
// layout finds a price, a glass other than the model's own carries its
// markup, and a stock door's code reaches the customer's contract price.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "main/library/price_lookup.h"
#include "main/library/price_tables.h"
#include "main/pricing/hinge_price.h"
#include "main/pricing/hybrid_price.h"
#include "main/pricing/stock_status.h"
#include "main/pricing/tests/pricing_fixture.h"

namespace hubara {
namespace {

namespace fs = std::filesystem;
using testing::TestFormBlocks;

// These tests price units against a database built from all the catalogue's SQL files instead of
// the fixture's small tables. The suite builds that database once, and SetUp points Unit() at it
// and reads the price, stock-size, glass and contract tables into memory. Configure then opens a
// form with the wanted number of inlines and returns and fills in the sizes. It has to run before
// any pricing call, and tests that need other sizes change them after it.
class SampleCataloguePricing : public testing::PricingTest {
  protected:
    static void SetUpTestSuite() {
        // This function hides the one in the base class, so the base version must be called by
        // hand. Its database is still needed, because PricingTest::SetUp opens that file before
        // this class switches to the full one.
        PricingTest::SetUpTestSuite();
        catalogue_ = new sys::testing::TempFolder();
        std::vector<std::string> files;
        for (const auto& e :
             fs::directory_iterator(fs::path(QUORVEX_SOURCE_DIR) / "data/sql/stock"))
            if (e.path().extension() == ".sql") files.push_back(e.path().string());
        // Directory iteration has no defined order. Sorting by path makes the numbers at the start
        // of the file names decide the order in which the scripts are passed on.
        std::sort(files.begin(), files.end());
        db::BuildDatabase(*catalogue_ / "Stock.db", files, "");
    }
    static void TearDownTestSuite() {
        delete catalogue_;
        catalogue_ = nullptr;
        PricingTest::TearDownTestSuite();
    }
    void SetUp() override {
        PricingTest::SetUp();
        UnitState& u = Unit();
        // The base class has just opened its own small database on this connection, so it is
        // closed before the full catalogue is opened.
        u.StockConnection.Close();
        u.StockConnection.Open(*catalogue_ / "Stock.db", db::Mode::ReadOnly, "");
        using SharedControls::ReadTable;
        ReadTable(SharedControls::kPriceTable, u.PriceRows, u.StockConnection,
                  SharedControls::kPriceTableOrder);
        ReadTable(SharedControls::kStockSizeTable, u.StockSizeRows, u.StockConnection);
        ReadTable(SharedControls::kGlassPriceTable, u.GlassPriceRows, u.StockConnection);
        ReadTable(SharedControls::kContractPriceTable, u.ContractPriceRows, u.StockConnection);
        // The base SetUp emptied the price codes, so they are loaded again here from the full
        // catalogue.
        SharedControls::LoadPriceCodes(u.StockConnection);
    }
    // Door and panels get the same glass and 1/4 beads, on a 30 by 72 inch door of style 2. An
    // inline or return that the layout does not have gets size 0. With two inlines only the first
    // size is set here; the test supplies the second.
    void Configure(const std::string& form, int inlines, int returns, const std::string& glass) {
        TestFormBlocks blocks;
        blocks.inlines = inlines;
        blocks.returns = returns;
        Open(form, blocks);
        Glass(glass, glass, "1/4", "1/4");
        UnitState& u = Unit();
        u.DoorStyle = 2;
        u.DoorWidth = 30;
        u.UnitHeight = 72;
        u.Inline1 = inlines ? 20 : 0;
        u.Return1 = returns ? 30 : 0;
        u.Return2 = returns > 1 ? 28 : 0;
    }
    static inline sys::testing::TempFolder* catalogue_ = nullptr;
};

// Each layout is paired with the function that prices it. The test asks only that a price is found
// and reaches the net price, so changes to the catalogue's amounts do not break it.
TEST_F(SampleCataloguePricing, EveryLayoutFindsAPrice) {
    struct Case {
        const char* form;
        int inlines, returns;
        void (*price)();
    } cases[] = {
        {"Fhd011f", 0, 0, LmoHingePrice::PriceUnit},
        {"Fhd035f", 1, 0, LmoHingePrice::PriceUnit},
        {"Fhd040f", 0, 1, LmoHingePrice::PriceUnit},
        {"Fhd042f", 1, 1, LmoHingePrice::PriceUnit},
        {"Fhd217f", 0, 2, LmoHingePrice::PriceUnit},
        {"Fhd150f", 2, 0, LmoHingePrice::PriceUnit},
        {"Fhd011h", 0, 0, LmoHybridPrice::DoorOnly},
        {"Fhd035h", 1, 0, LmoHybridPrice::WithInline},
        {"Fhd042h", 1, 1, LmoHybridPrice::WithReturn},
    };
    for (const Case& c : cases) {
        Configure(c.form, c.inlines, c.returns, "Clear");
        // Must be set before pricing, since Configure leaves the second inline without a size.
        if (c.inlines == 2) Unit().Inline2 = 12;
        c.price();
        EXPECT_GT(Unit().BasePrice, 0) << c.form;
        EXPECT_EQ(Caption("Frame8"), "Suggested List Price") << c.form;
        EXPECT_GT(Unit().NetPrice, 0) << c.form;
    }
    Configure("Fhd005f", 2, 0, "Clear");
    Unit().PanelSqFt = 30;
    LmoHingePrice::PanelOnly(2);
    EXPECT_GT(Unit().BasePrice, 35);
}

// The 72 inch height from Configure counts as tall, so 0.05 joins the 0.25 for the glass, 0.30 in
// all. A test with a lower door would have to expect the glass part alone.
TEST_F(SampleCataloguePricing, AGlassOfAnotherPriceCarriesItsMarkup) {
    Configure("Fhd035f", 1, 0, "Rain");
    LmoHingePrice::PriceUnit();
    EXPECT_DOUBLE_EQ(Unit().GlassMarkup, 0.25 + 0.05);  // model 6 Rain, tall door
}

TEST_F(SampleCataloguePricing, AStockDoorReachesItsContractPrice) {
    Configure("Fhd011f", 0, 0, "Clear");
    UnitState& u = Unit();
    // Replaces the 72 inches set by Configure, so this has to follow that call. The stock code
    // depends on size, handle and kit together.
    u.UnitHeight = 70.9375;
    u.HandleKind = "C-Pull";
    u.CustomerNumber = "100200";
    form_->handle->optCPull.SetCaption("CK-6C");
    // The stock check comes before pricing because it sets the StockCode by which the contract
    // price is found. The code is asserted, so the test stops here if the door was not recognised
    // and the price checks do not fail for an unrelated reason.
    StockSizes::CheckHingeStock();
    ASSERT_EQ(u.StockCode, "QAEV300-0300CP");
    LmoHingePrice::PriceUnit();
    EXPECT_TRUE(u.ContractPriceUsed);
    EXPECT_EQ(u.BasePrice, 812);
    // A contract price is already the customer's own, so the net price equals the list price with
    // no further reduction.
    EXPECT_DOUBLE_EQ(u.NetPrice, u.ListPrice);
}

}  // namespace
}  // namespace hubara
