// Two users of one program folder on one quote, in Hubara and a heavy-glass
// program, each run as it is built: both reopen quote 10000 and change the
// door; the other user's save lands while this one answers "Save changes to
// this quote?". The save never replaces it in silence: the dealer saves his
// unit as a new quote, opens the quote again, or saves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "apps/tests/program_runs.h"
#include "heavyglass/hinge/swingara_program.h"
#include "main/shell/hubara_program.h"
#include "platform/forms/testing/scenario_run.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/testing/temp_folder.h"
#include "platform/sys/user.h"

namespace {

namespace fs = std::filesystem;

struct ProgramCase {
    const char* name;
    forms::ProgramSpec (*spec)();
    std::vector<std::string> args;
    std::string save;    // configures a unit and saves it as quote 10000
    std::string reopen;  // reopens quote 10000 and sets the door to 31
    std::string print;   // prints the unit, as saves of a kept quote do
    const char* door;    // the door's element in the unit file
    const char* doorBox;
    void (*end)();  // what a run leaves held in this process, let go
};

using apps_testing::EndHeavyGlass;
using apps_testing::EndHubara;

const ProgramCase kCases[] = {
    {"hubara",
     hubara::Program,
     {},
     apps_testing::kHubaraSavesAQuote,
     "click Command1\nanswer \"Keep this quote on file?\" -> Yes\nclick Quotes\npick lv 10000\n"
     "click cmdSelect\nanswer \"Adjust inline\" -> Yes\ntype txtDoorWidth 31\n",
     "click Price\nanswer \"Save changes to this quote?\" -> Yes\nclick Command1\nclose\n",
     "Door",
     "txtDoorWidth",
     EndHubara},
    {"swingara",
     heavyglass::SwingaraProgram,
     {"SA"},
     apps_testing::kSwingaraSavesAQuote,
     "setting Swingara " + sys::UserName() + "_Quote 10000\ntype txtDoorWidth 31\n",
     "answer \"Save changes to this quote?\" -> Yes\nclick cmdViewCutSheet\nclick Close\n",
     "txtDoorWidth",
     "txtDoorWidth",
     EndHeavyGlass},
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class QuoteChangedMeanwhile : public ::testing::TestWithParam<ProgramCase> {
  protected:
    const ProgramCase& P() const { return GetParam(); }
    std::string QuoteFile(const std::string& id = "10000") const {
        return *home / ("Quotes/" + id + ".xml");
    }
    std::string Door(const std::string& id = "10000") const {
        std::string text;
        sys::ReadWholeFile(QuoteFile(id), &text);
        std::smatch m;
        const std::regex door("<" + std::string(P().door) + ">([^<]*)<");
        return std::regex_search(text, m, door) ? m[1].str() : "(none)";
    }
    // The other user's save of door 32: the file replaced whole, as every
    // program writes it.
    void OtherUserSaves() const {
        std::string text;
        ASSERT_TRUE(sys::ReadWholeFile(QuoteFile(), &text));
        text = std::regex_replace(text, std::regex("<" + std::string(P().door) + ">[^<]*<"),
                                  "<" + std::string(P().door) + ">32<");
        const std::string temporary = QuoteFile() + ".other";
        std::ofstream(temporary, std::ios::binary) << text;
        fs::rename(temporary, QuoteFile());
    }
    // Runs `scenario`; the other user saves when the dealer is asked to save.
    forms::testing::ScenarioRun Run(const std::string& scenario) {
        forms::testing::ScenarioRun r = forms::testing::RunScenario(
            scenario, P().spec(),
            [this](const forms::MessageBox& b) {
                if (b.text.starts_with("Save changes to this quote?")) OtherUserSaves();
            },
            P().args);
        P().end();
        return r;
    }

    std::optional<sys::testing::TempProgramFolder> home;
};

TEST_P(QuoteChangedMeanwhile, TheDealerChoosesAndNothingIsReplacedInSilence) {
    struct Choice {
        const char* answer;
        const char* after;      // the answer's own further steps
        const char* quoteDoor;  // quote 10000's door afterwards
        const char* newDoor;    // quote 10001's, "(none)" when there is none
    };
    const Choice choices[] = {
        {"Yes", "answer \"Enter Contact\" -> Dana\nanswer \"Saved as quote\" -> OK\n", "32", "31"},
        {"No", "", "32", "(none)"},
        {"Cancel", "", "32", "(none)"},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.answer);
        home.reset();  // a folder of its own, so each first save is quote 10000
        home.emplace(sys::testing::TempProgramFolder::Fill::FromTemplate);
        forms::testing::ScenarioRun first = Run("lenient\n" + P().save);
        ASSERT_EQ(first.code, 0) << first.err << first.out;
        ASSERT_EQ(Door(), "30");
        forms::testing::ScenarioRun second =
            Run("lenient\n" + P().reopen + "answer \"Quote 10000 was changed\" -> " + c.answer +
                "\n" + c.after + P().print + "print " + P().doorBox + "\n");
        EXPECT_EQ(second.code, 0) << second.err << second.out;
        EXPECT_EQ(Door(), c.quoteDoor);
        EXPECT_EQ(Door("10001"), c.newDoor);
        bool asked = false;
        for (const std::string& m : second.messages)
            asked = asked || m.find("Quote 10000 was changed by another user") != std::string::npos;
        EXPECT_TRUE(asked) << second.out;
        // Opened again, the form shows the other user's door.
        if (std::string(c.answer) == "No") {
            EXPECT_NE(second.out.find(std::string(P().doorBox) + "=32"), std::string::npos)
                << second.out;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TwoPrograms, QuoteChangedMeanwhile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
