// One lite against the maker's limits of its glass: the roller bypass cuts
// a lite too wide for the width turned (never in Rain); the hinged door
// checks each dimension as it stands.
#include "heavyglass/common/glass/glass_limits.h"

#include <gtest/gtest.h>

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_run.h"

namespace heavyglass::glass {
namespace {

TEST(GlassLimits, TheRollerBypassTurnsALiteTooWideForItsGlass) {
    testing::ProgramRun run{kGlidara};
    struct Case {
        const char *width, *height, *glass, *line;
    };
    const Case cases[] = {
        {"80", "70", "Clear", ""},  // turned: 79.75 against 130, 69.75 against 72
        {"80", "70", "Rain", "! Glass Width exceeded for Rain glass. Max Width = 72\r\n"},
        {"140", "60", "Clear", "! Glass Height exceeded for Clear glass. Max Height = 130\r\n"},
        {"73.25", "96.25", "Satenglas", ""},
        {"73.3125", "96.25", "Satenglas",
         "! Glass Width exceeded for Satenglas glass. Max Width = 73\r\n"},
        {"36", "85", "Rain", "! Glass Height exceeded for Rain glass. Max Height = 84\r\n"},
        {"150", "80", "KD", ""},
        {"0", "", "Clear", ""},  // no such lite
    };
    for (const Case& c : cases) {
        SharedVariables::Unit().EntryErrorFlag = 0;
        EXPECT_EQ(CheckGlassSize(c.width, c.height, c.glass), c.line) << c.width << " " << c.glass;
        EXPECT_EQ(SharedVariables::Unit().EntryErrorFlag, *c.line ? 1 : 0) << c.width;
    }
}

TEST(GlassLimits, ALiteTooLargeIsNamedOnEveryCheck) {
    testing::ProgramRun run{kGlidara};
    const std::string line = CheckGlassSize("80", "70", "Rain");
    EXPECT_NE(line, "");
    EXPECT_EQ(CheckGlassSize("80", "70", "Rain"), line);
    SharedVariables::Unit().EntryErrorFlag = 0;
    EXPECT_EQ(CheckGlassSize("", "70", "Clear"), "");
    EXPECT_EQ(SharedVariables::Unit().EntryErrorFlag, 1);  // an empty size blocks
}

TEST(GlassLimits, EachProgramHasItsOwnTable) {
    testing::ProgramRun roller{kGlidara};
    EXPECT_DOUBLE_EQ(LimitOf("Satenglas")->Width, 73);
    EXPECT_DOUBLE_EQ(LimitOf("KD")->Height, 200);
    EXPECT_FALSE(LimitOf("Pattern 62"));
    testing::ProgramRun hinged{kSwingara};
    EXPECT_DOUBLE_EQ(LimitOf("Satenglas")->Width, 88);
    EXPECT_FALSE(LimitOf("KD"));
    // The hinged door is never turned.
    EXPECT_EQ(CheckGlassSize("80", "70", "Clear"),
              "! Glass Width exceeded for Clear glass. Max Width = 72\r\n");
}

TEST(GlassLimits, AxlaraTurnsClearButNeverItsPatternedGlass) {
    testing::ProgramRun run{kAxlara};
    struct Case {
        const char *width, *height, *glass, *line;
    };
    const Case cases[] = {
        {"62.25", "80", "Antique", ""},  // 62 is not over 62, 79.75 not over 94
        {"62.3125", "80", "Antique",
         "! Glass Width exceeded for Antique glass. Max Width = 62\r\n"},
        // Turned, 70 x 50 would fit 94 x 62: Antique stands as it is entered.
        {"70", "50", "Antique", "! Glass Width exceeded for Antique glass. Max Width = 62\r\n"},
        {"80", "70", "Clear", ""},  // turned
        {"73.5", "60", "Satenglas", ""},
        {"30", "200", "KD", ""},
    };
    for (const Case& c : cases) {
        SharedVariables::Unit().EntryErrorFlag = 0;
        EXPECT_EQ(CheckGlassSize(c.width, c.height, c.glass), c.line) << c.width << " " << c.glass;
    }
}

}  // namespace
}  // namespace heavyglass::glass
