// Glidara's stock lites and the handle side's question.
#include "heavyglass/roller/stock_lites.h"

#include <gtest/gtest.h>

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_run.h"

namespace heavyglass::modDereVevo {
namespace {

using SharedVariables::Unit;

class StockLitesTest : public ::testing::Test {
  protected:
    // Declared before u, so the program run is set up before Unit() is asked for the state the
    // functions under test share.
    testing::ProgramRun run{kGlidara};
    UnitState& u = Unit();
};

TEST_F(StockLitesTest, TheLitesStandOnTheGapBelowTheDoor) {
    // Kinds 1 and 2 have a height; 0 and 3, the numbers on either side, give 0 instead of failing.
    EXPECT_EQ(StockLiteDoorHeight(1, 0.375), 76);
    EXPECT_EQ(StockLiteDoorHeight(2, 0.375), 80);
    EXPECT_EQ(StockLiteDoorHeight(0, 0.375), 0);
    EXPECT_EQ(StockLiteDoorHeight(3, 0.375), 0);
}

TEST_F(StockLitesTest, ALitesPullIsSetOnceAndTheDealersBarStays) {
    // Each field starts away from the stock values, so the checks below show that ApplyStockLite()
    // writes it.
    u.TvnHalf = true;
    u.DoorHandle = 10, u.cpSpan = 6, u.cpRise = 32;
    ApplyStockLite();
    EXPECT_FALSE(u.TvnHalf);
    EXPECT_EQ(u.DoorHandle, 31);
    EXPECT_EQ(u.cpSpan, 18);
    EXPECT_EQ(u.cpRise, 28);
    EXPECT_EQ(u.strDoorLev, " Level Curb ");
    EXPECT_EQ(u.strHeadrLev, " Level Soffit ");
    // Chosen again, the pull it set is kept with the bar the dealer added.
    u.tbSpan = 24;
    ApplyStockLite();
    EXPECT_EQ(u.tbSpan, 24);
    EXPECT_EQ(u.DoorHandle, 31);
}

TEST_F(StockLitesTest, TheHandleSideAsksBeforeDroppingManualClamps) {
    // Without manual clamps there is nothing to lose, so the change is confirmed at once and no
    // box appears.
    EXPECT_TRUE(ConfirmHandleSideChange());
    EXPECT_TRUE(run.host.Boxes().empty());
    u.ManualClamps.resize(2);
    run.host.Answer("Do you want to delete manual Clamps", "No");
    // No refuses the change and keeps both clamps. Yes, further down, empties the list and lets
    // the change go on.
    EXPECT_FALSE(ConfirmHandleSideChange());
    EXPECT_EQ(u.ManualClamps.size(), 2u);
    run.host.Answer("Do you want to delete manual Clamps", "Yes");
    EXPECT_TRUE(ConfirmHandleSideChange());
    EXPECT_TRUE(u.ManualClamps.empty());
    // Two boxes for three calls: the first call did not ask.
    ASSERT_EQ(run.host.Boxes().size(), 2u);
    EXPECT_EQ(run.host.Boxes()[0].text, "Do you want to delete manual Clamps");
}

}  // namespace
}  // namespace heavyglass::modDereVevo
