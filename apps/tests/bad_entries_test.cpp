// Values no entry can hold, typed into the size boxes of Hubara's forms and
// of each heavy-glass program's start form, each program run as it is
// built: a negative size, one past any number's range or beside zero, ten
// thousand digits, a fraction over zero. The dealer sees the box's own
// refusal alone, never a bare conversion error ("13  Type mismatch",
// "6  Overflow") before it; a value that rounds to zero is taken. A quote
// counter in the settings past any quote number starts over, and the quote
// is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apps/tests/program_runs.h"
#include "heavyglass/hinge/swingara_program.h"
#include "heavyglass/panel/fixara_program.h"
#include "heavyglass/pivot/turnara_program.h"
#include "heavyglass/pivothinge/axlara_program.h"
#include "heavyglass/roller/glidara_program.h"
#include "main/shell/hubara_program.h"
#include "platform/forms/testing/scenario_run.h"
#include "platform/sys/testing/temp_folder.h"

namespace bad_entries {

struct Entry {
    const char* box;
    const char* refusal;
};

struct ProgramCase {
    const char* name;
    forms::ProgramSpec (*spec)();
    std::vector<std::string> args;
    const char* reach;  // the steps to the form that holds the boxes
    std::vector<Entry> entries;
    void (*end)();  // what a run leaves held in this process, let go
};

using apps_testing::EndHeavyGlass;
using apps_testing::EndHubara;

// The door width last: a door width taken moves the focus through the form.
const std::vector<Entry> kHubaraDoor = {{"txtDoorWidth", "Door Entry Not Accepted"},
                                        {"cmbUnitHeight", "Height Not a valid 16th"}};
const std::vector<Entry> kStartForm = {{"txtDoorWidth", "Width Not a valid 16th"},
                                       {"txtDrHeight", "Height Not a valid 16th"},
                                       {"txtUnitHeight", "Height Not a valid 16th"}};

const ProgramCase kCases[] = {
    {"hubara door with inline",
     hubara::Program,
     {},
     "click Command1\nopen Fhd035f\n",
     {{"txtInline", "Panel Entry Not Accepted"}, kHubaraDoor[1], kHubaraDoor[0]},
     EndHubara},
    {"hubara door with return",
     hubara::Program,
     {},
     "click Command1\nopen Fhd225f\n",
     {{"txtReturn1", "Panel Entry Not Accepted"}, kHubaraDoor[1], kHubaraDoor[0]},
     EndHubara},
    {"hubara sliding door",
     hubara::Program,
     {},
     "click Command1\nopen Lmb010f\n",
     {kHubaraDoor[1], kHubaraDoor[0]},
     EndHubara},
    {"glidara",
     heavyglass::GlidaraProgram,
     {"SA"},
     "",
     {{"txtOpening", "Opening Not a valid 16th"}, kStartForm[1]},
     EndHeavyGlass},
    {"swingara", heavyglass::SwingaraProgram, {"SA"}, "", kStartForm, EndHeavyGlass},
    {"axlara", heavyglass::AxlaraProgram, {"SA"}, "", kStartForm, EndHeavyGlass},
    {"turnara",
     heavyglass::TurnaraProgram,
     {"SA"},
     "",
     {kStartForm[0], kStartForm[1]},
     EndHeavyGlass},
    {"fixara", heavyglass::FixaraProgram, {"SA"}, "", {kStartForm[2]}, EndHeavyGlass},
};

void PrintTo(const ProgramCase& p, std::ostream* os) { *os << p.name; }

struct BadValue {
    std::string typed;
    bool refused;  // else taken as a size of zero
};

const BadValue kValues[] = {
    {"-5", true},
    {"-0.5", true},
    {"1e308", true},
    {"-1e308", true},
    {std::string(10000, '9'), true},
    {std::string(20, '9'), true},
    {"1/0", true},
    {"36-1/2", true},
    {"40000-1", true},
    {"1e-300", false},  // last: a value taken moves the focus on
};

class BadEntries : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(BadEntries, AreRefusedWithTheBoxsOwnMessageAlone) {
    const ProgramCase& p = GetParam();
    sys::testing::TempProgramFolder home(sys::testing::TempProgramFolder::Fill::FromTemplate);
    // Each value in each box, the boxes it brought logged up to a mark.
    // Every box holds a size first: leaving an empty one is refused too.
    std::string scenario = std::string("lenient\n") + p.reach;
    for (const Entry& e : p.entries) scenario += std::string("type ") + e.box + " 40\n";
    for (const Entry& e : p.entries)
        for (const BadValue& v : kValues)
            scenario += std::string("type ") + e.box + " " + v.typed + "\nprint " + e.box + "\n";
    forms::testing::ScenarioRun r =
        forms::testing::RunScenario(scenario, p.spec(), nullptr, p.args);
    p.end();
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::vector<std::string>> told(1);
    std::istringstream out(r.out);
    size_t step = 0;
    for (std::string line; std::getline(out, line);) {
        const Entry& e = p.entries[step / std::size(kValues)];
        if (line.rfind(std::string(e.box) + "=", 0) == 0) {
            told.emplace_back();
            ++step;
        } else if (line.rfind("MsgBox ", 0) == 0) {
            told.back().push_back(line.substr(7, line.rfind(" -> ") - 7));
        }
    }
    ASSERT_EQ(step, p.entries.size() * std::size(kValues)) << r.out;
    const std::regex bare(R"(^[^:]*: \d+  )");
    for (size_t i = 0; i < step; ++i) {
        const Entry& e = p.entries[i / std::size(kValues)];
        const BadValue& v = kValues[i % std::size(kValues)];
        SCOPED_TRACE(std::string(e.box) + " " + v.typed.substr(0, 12));
        for (const std::string& m : told[i]) EXPECT_FALSE(std::regex_search(m, bare)) << m;
        const std::string refusal = std::string("Error: ") + e.refusal;
        if (v.refused)
            EXPECT_EQ(told[i], std::vector<std::string>{refusal});
        else  // taken: the form may go on to ask what a door width asks
            EXPECT_EQ(std::count(told[i].begin(), told[i].end(), refusal), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SizeBoxes, BadEntries, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

// The counter a settings file holds, far past the five-digit numbers: the
// save takes the first number and nothing is told.
TEST(QuoteCounter, PastAnyQuoteNumberStartsOverAndTheQuoteIsSaved) {
    const struct {
        const char* name;
        forms::ProgramSpec (*spec)();
        std::vector<std::string> args;
        const char* save;
        void (*end)();
    } programs[] = {
        {"hubara", hubara::Program, {}, apps_testing::kHubaraSavesAQuote, EndHubara},
        {"swingara",
         heavyglass::SwingaraProgram,
         {"SA"},
         apps_testing::kSwingaraSavesAQuote,
         EndHeavyGlass},
    };
    for (const auto& p : programs) {
        for (const std::string& counter : {std::string(20, '9'), std::string(10000, '9'),
                                           std::string("1e308"), std::string("-5")}) {
            SCOPED_TRACE(std::string(p.name) + " " + counter.substr(0, 12));
            sys::testing::TempProgramFolder home(
                sys::testing::TempProgramFolder::Fill::FromTemplate);
            forms::testing::ScenarioRun r = forms::testing::RunScenario(
                "lenient\nsetting general QuoteID " + counter + "\n" + p.save, p.spec(), nullptr,
                p.args);
            p.end();
            EXPECT_EQ(r.code, 0) << r.err;
            for (const std::string& m : r.messages)
                EXPECT_EQ(m.find("Overflow"), std::string::npos) << m;
            EXPECT_TRUE(home.Exists("Quotes/10000.xml")) << ::testing::PrintToString(r.messages);
        }
    }
}

}  // namespace bad_entries
