// Glidara's product module: the kind tests of the door line, the handle
// families and their towel bars and heights, and the standard tests of the
// door, rail and bar-clamp settings.
#include "heavyglass/roller/mod_dere_vevo.h"

#include <gtest/gtest.h>

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/ini/ini.h"

namespace heavyglass::modDereVevo {
namespace {

// These tests call the product module's functions directly, without opening a form. Some functions
// answer from a kind name or handle code alone, while others read or write the shared unit, which
// the fixture holds as u. The settings checks return true for standard values and may also show a
// message box, so the simulated host in run supplies the answers and counts the boxes.
class ModDereVevoTest : public ::testing::Test {
  protected:
    UnitState& u = SharedVariables::Unit();
    testing::ProgramRun run{kGlidara};
};

TEST_F(ModDereVevoTest, KindsOfTheDoorLine) {
    EXPECT_TRUE(IsNotchedPanel("FixedN"));
    EXPECT_FALSE(IsNotchedPanel("Fixed"));
    EXPECT_TRUE(IsNotchedPanel("Dbl Nch Return"));
    EXPECT_FALSE(IsDoubleNotched("ExtraN", 0, 0));
    // The same pair of numbers, 0 and 2, makes "ExtraN" double notched but not "FixedN", so the
    // last number counts for the extra panel alone.
    EXPECT_TRUE(IsDoubleNotched("ExtraN", 0, 2));
    EXPECT_FALSE(IsDoubleNotched("FixedN", 0, 2));
    EXPECT_TRUE(IsReturn("Butt Return") && IsButtress("Butt Return"));
}

TEST_F(ModDereVevoTest, HandlesTheirBarsAndHeights) {
    // The single-sided range is 33 to 38 with both ends included, so the codes just outside it are
    // tested as well.
    EXPECT_TRUE(IsSingleSidedHandle(33) && IsSingleSidedHandle(38));
    EXPECT_FALSE(IsSingleSidedHandle(32) || IsSingleSidedHandle(39));
    EXPECT_TRUE(IsLadderHandle(31) && !IsPlainHandle(31));
    EXPECT_TRUE(IsPlainHandle(39) && IsDeluxeHandle(21));
    EXPECT_DOUBLE_EQ(DefaultPullRise(70, 8), 34);
    EXPECT_DOUBLE_EQ(DefaultPullRise(60, 6), 27);   // half of 60 is even already
    EXPECT_DOUBLE_EQ(DefaultPullRise(61, 18), 23);  // 30 1/2 up to 32, less 9
    u.DoorHandle = 19;
    EXPECT_FLOAT_EQ(TowelBarSpan(), 27);
    EXPECT_FLOAT_EQ(u.tbSpan, 27);  // kept for the unit
    // A span already held by the unit goes before the handle's own: handle 19 is still set, yet
    // 23.6 gives 24 and not 27.
    u.tbSpan = 23.6f;
    EXPECT_FLOAT_EQ(TowelBarSpan(), 24);
    struct Case {
        int code;
        double allowance;
    };
    // The code decides between the whole allowance and none. Code -1 gets it but -2 does not, and
    // 39 gets it although 35 does not.
    for (const Case& c : {Case{-1, 3}, {11, 3}, {0, 0}, {-2, 0}, {17, 0}, {35, 0}, {39, 3}})
        EXPECT_DOUBLE_EQ(HandleEdgeOffset(c.code, 3), c.allowance) << c.code;
}

TEST_F(ModDereVevoTest, NonStandardSettingsAreToldUnlessQuietOrTurnedOff) {
    u.DoorLap = 2;
    u.drBtmGap = 0.375;
    u.nchHole = 0.625;
    u.nchSpan = 3.4375;
    u.nchEdge = 4.375;
    EXPECT_TRUE(CheckDoorDeducts(false));
    EXPECT_TRUE(CheckRollerLocations(false));
    EXPECT_TRUE(CheckBarClampLocations(false));
    EXPECT_TRUE(run.host.Boxes().empty());
    u.DoorLap = 2.5;
    EXPECT_FALSE(CheckDoorDeducts(true));
    EXPECT_TRUE(run.host.Boxes().empty());
    // The answer is queued before the call that shows the box. The quiet call above returns the
    // same false but shows nothing.
    run.host.Answer("Non-standard door deducts are being used", "OK");
    EXPECT_FALSE(CheckDoorDeducts(false));
    u.nchDown = 4.5;
    run.host.Answer("Non-standard Roller locations being used", "OK");
    EXPECT_FALSE(CheckRollerLocations(false));
    EXPECT_TRUE(IsNonStandardRailDrop());
    u.pnlSpan = 16;
    // This setting silences the box but not the result: the span of 16 still returns false, and
    // the count stays at the two boxes shown before.
    modINI::WriteSetting("DereVevo", "NS_Warning", "1", Start().SettingsPath);
    EXPECT_FALSE(CheckBarClampLocations(false));
    EXPECT_EQ(run.host.Boxes().size(), 2u);
}

// Every field is first given a value unlike its reset one, so the checks can tell what ResetUnit()
// clears from what it leaves. The lap of 2.5 survives even though the deduct check treats it as
// non-standard.
TEST_F(ModDereVevoTest, ANewUnitKeepsTheThicknessAndTheDealersDefaults) {
    u.TvnHalf = true;
    u.DoorLap = 2.5;
    u.DoorHandle = 11;
    u.ColorCode = 9;
    u.LeftSlots[0].Kind = "Lev Return";
    u.ManualHooks.push_back({});
    u.FixedDoorWidth = 30;
    ResetUnit();
    EXPECT_TRUE(u.TvnHalf);
    EXPECT_DOUBLE_EQ(u.DoorLap, 2.5);
    EXPECT_EQ(u.DoorHandle, 1);
    EXPECT_EQ(u.ColorCode, -1);
    EXPECT_EQ(u.LeftSlots[0].Kind, "");
    EXPECT_TRUE(u.ManualHooks.empty());
    EXPECT_DOUBLE_EQ(u.FixedDoorWidth, 0);
    EXPECT_EQ(u.strDoorLev, "Level");
}

}  // namespace
}  // namespace heavyglass::modDereVevo
