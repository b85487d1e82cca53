// The roller door's width from the opening, as the start form's options
// and the product form's buttons size it.
#include "heavyglass/roller/door_sizing.h"

#include <gtest/gtest.h>

#include "heavyglass/common/testing/program_run.h"

namespace heavyglass::roller {
namespace {

// A door line with the standard lap of 2.
DoorLine LineOf(double opening, double extra, double allowance, bool pair) {
    return {
        .Opening = opening, .Extra = extra, .Lap = 2, .EdgeAllowance = allowance, .Double = pair};
}

TEST(DoorSizing, SplitAndMaximumSizesUnderTheirCaps) {
    testing::ProgramRun run{kGlidara};
    struct Case {
        double opening, extra, allowance;
        bool pair;
        double split, max;
    };
    const Case cases[] = {
        {60, 0, 3, false, 31, 34},          // the start form: the pull 3 in from the edge
        {60, 0, 3, true, 31, 35},           // (60 + 4 + 6) / 2
        {90, 0, 3, true, 41, 42},           // both capped for a pair
        {80, 0, 3, false, 37, 38},          // 41 and 44 capped
        {60, 0, 0, false, 31, 31},          // a handle at the edge
        {60, 6, 0, false, 29, 29},          // (60 + 4 - 6) / 2
        {60, 6, 3, false, 29, 32},          // the maximum reaches past the allowance
        {70, 0, 0, true, 36, 37},           // (70 + 2) / 2 and (70 + 4) / 2
        {60.5, 0, 0, false, 31.25, 31.25},  // up to the sixteenth
    };
    for (const Case& c : cases) {
        const DoorLine line = LineOf(c.opening, c.extra, c.allowance, c.pair);
        EXPECT_DOUBLE_EQ(SplitDoorWidth(line), c.split) << c.opening << " " << c.extra;
        EXPECT_DOUBLE_EQ(MaxDoorWidth(line), c.max) << c.opening << " " << c.extra;
    }
}

TEST(DoorSizing, TheExtraPanelCentresTheDoor) {
    testing::ProgramRun run{kGlidara};
    EXPECT_DOUBLE_EQ(CentredExtraWidth({.Opening = 60, .Lap = 2}, 31), 16.5);
    EXPECT_DOUBLE_EQ(CentredExtraWidth({.Opening = 70, .Lap = 2, .Double = true}, 37), 18.5);
    EXPECT_DOUBLE_EQ(CentredExtraWidth({.Opening = 60, .Lap = 2}, 30.9), 16.5625);
}

TEST(DoorSizing, TheFixedPanelAndTheEgressOfTheOpenDoor) {
    testing::ProgramRun run{kGlidara};
    struct Case {
        double opening, door, extra, allowance;
        bool pair;
        double fixed, egress;
    };
    const Case cases[] = {
        {60, 31, 0, 0, false, 31, 29},      // the door as wide as the fixed panel
        {50, 31, 4, 0, false, 19, 15},      // an extra panel laps twice
        {48, 20, 0, 3, false, 30, 15},      // a narrow door clears itself less laps and the pull
        {70, 37, 18.5, 3, true, 18.5, 27},  // leaves narrower than the fixed panel
        {70, 50, 0, 3, true, 22, 20},       // each leaf covers its fixed panel
    };
    for (const Case& c : cases) {
        const DoorLine line = LineOf(c.opening, c.extra, c.allowance, c.pair);
        EXPECT_DOUBLE_EQ(FixedPanelWidth(line, c.door), c.fixed) << c.opening;
        EXPECT_DOUBLE_EQ(EstimatedEgress(line, c.door), c.egress) << c.opening;
    }
}

}  // namespace
}  // namespace heavyglass::roller
