// The roller-hole template: the figures where they stand, bold where they
// are not standard, and the standard test kept in the unit.
#include "heavyglass/roller/roller_locations.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/draw/picture.h"

namespace heavyglass::roller {
namespace {

class RollerLocationsTest : public ::testing::Test {
  protected:
    RollerLocationsTest() {
        // The notch starts at its standard figures, so a test changes just the field it is about
        // and whatever turns bold or non-standard comes from that change.
        u.nchDown = 4, u.nchHole = 0.625, u.nchSpan = 3.4375, u.nchEdge = 4.375;
        // Printed() reads the picture's log, so logging is switched on before a test draws.
        picture.EnableLog(true);
    }
    // The logged Print of that text, or empty.
    std::string Printed(const std::string& text) const {
        const auto& log = picture.Log();
        const auto it = std::find_if(log.begin(), log.end(), [&](const std::string& l) {
            // The closing quote is part of the prefix, so a search for "4" does not stop at "4
            // 3/8" or "4 1/2".
            return l.rfind("Print \"" + text + "\"", 0) == 0;
        });
        return it == log.end() ? "" : *it;
    }
    static bool Bold(const std::string& line) { return line.find("bold") != std::string::npos; }
    testing::ProgramRun run{kGlidara};
    UnitState& u = SharedVariables::Unit();
    draw::Picture picture;
};

TEST_F(RollerLocationsTest, StandardHolesShowTheirFiguresPlain) {
    DrawRollerLocations(picture);
    // Two of these are derived: 4 less 1 11/16 is 2 5/16, and adding the span of 3 7/16 gives 5
    // 3/4.
    for (const char* figure : {"4", "2 5/16", "5 3/4", "5/8", "3 7/16", "4 3/8"}) {
        const std::string line = Printed(figure);
        // A figure that was not printed comes back as an empty line, which would pass the test for
        // not bold, so its presence is asserted first.
        ASSERT_NE(line, "") << figure;
        EXPECT_FALSE(Bold(line)) << figure;
    }
    EXPECT_NE(Printed("4").find("at 185,65"), std::string::npos);
    EXPECT_NE(Printed("Standard hole locations"), "");
    EXPECT_TRUE(u.StandardNotch);
}

TEST_F(RollerLocationsTest, AFigureOffItsStandardIsBold) {
    u.nchDown = 4.5;
    u.nchEdge = 4;
    DrawRollerLocations(picture);
    EXPECT_TRUE(Bold(Printed("4 1/2")));
    EXPECT_TRUE(Bold(Printed("2 13/16")));  // the drop less 1 11/16
    EXPECT_TRUE(Bold(Printed("4")));        // the edge
    EXPECT_FALSE(Bold(Printed("5/8")));
    EXPECT_TRUE(Bold(Printed("Non-Standard hole locations")));
    EXPECT_FALSE(u.StandardNotch);
    EXPECT_TRUE(run.host.Boxes().empty());  // asked without a box
}

TEST_F(RollerLocationsTest, WithoutAValueOnlyTheTemplateIsPainted) {
    // One zero is enough to drop the figures: nchDown still holds 4, yet it is not printed either.
    u.nchSpan = 0;
    DrawRollerLocations(picture);
    EXPECT_EQ(Printed("4"), "");
    EXPECT_EQ(Printed("Standard hole locations"), "");
}

}  // namespace
}  // namespace heavyglass::roller
