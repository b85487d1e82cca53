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
    {"hubara frameless bypass",
     hubara::Program,
     {},
     "click Command1\nopen Tvb010f\n",
     {{"cmbUnitHeight", "Height Not a valid 16h"}, kHubaraDoor[0]},
     EndHubara},
    {"hubara framed bypass with inline",
     hubara::Program,
     {},
     "click Command1\nopen Oxb030f\n",
     {{"txtInline", "Panel Entry Not Accepted"},
      {"txtRise", "Panel Entry Not Accepted"},
      kHubaraDoor[1],
      kHubaraDoor[0]},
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
    {"12 17/16", true},
    {"&H1E", true},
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

// The heavy-glass options dialog's unit quantity keeps the focus without a
// word, and the defaults dialog's price factors are refused as such: a
// value no Integer or Double holds, or a hexadecimal one, never reaches a
// box's own number, let alone a price.
TEST(BadEntries, InTheHeavyGlassDialogsAreRefusedAsTheBoxRefuses) {
    const struct {
        const char* name;
        forms::ProgramSpec (*spec)();
        const char* options;  // the start form's steps up to the options dialog
        bool tevanaFactor;    // its defaults dialog has Factor(2)
    } programs[] = {
        {"glidara", heavyglass::GlidaraProgram,
         "type txtOpening 60\npick cmbColor \"Brushed Stainless\"\npick cmbDrGlass Clear\n"
         "type txtDrHeight 78\nclick cmdContinue\nclick options\n",
         true},
        {"swingara", heavyglass::SwingaraProgram,
         "pick cmbColor Chrome\npick cmbDrGlass Clear\ntype txtDoorWidth 30\ntype txtDrHeight 78\n"
         "type txtUnitHeight 78\nclick cmdContinue\n"
         "pick cmbHingeType \"H10  Beveled-Heavy Duty\"\nclick options\n",
         true},
        {"axlara", heavyglass::AxlaraProgram,
         "pick DoorStyle \"Curb to Wall Block\"\npick cmbColor Chrome\npick cmbDrGlass Clear\n"
         "type txtDoorWidth 30\ntype txtDrHeight 80\ntype txtUnitHeight 80\nclick cmdContinue\n"
         "pick cmbHingeType \"P40 Series - Heavy Duty Adjustable\"\nclick options\n",
         true},
        {"turnara", heavyglass::TurnaraProgram,
         "pick DoorStyle \"Curb to Header\"\npick cmbColor \"Matte Black\"\n"
         "pick cmbDrGlass Clear\ntype txtDoorWidth 30\ntype txtDrHeight 80\nclick cmdContinue\n"
         "click options\n",
         true},
        {"fixara", heavyglass::FixaraProgram,
         "pick cmbColor \"Matte Black\"\npick cmbDrGlass Clear\ntype txtUnitHeight 80\n"
         "click cmdContinue\nclick Option1(1)\nclick Command1\ntype txtPanelWidth 30\n"
         "click cmdSave\nclick options\n",
         false},
    };
    const std::string bad[] = {"1e308", std::string(10000, '9'), "&H1E", "-3"};
    for (const auto& p : programs) {
        SCOPED_TRACE(p.name);
        sys::testing::TempProgramFolder home(sys::testing::TempProgramFolder::Fill::FromTemplate);
        std::string scenario = "lenient\n";
        if (p.tevanaFactor) {
            scenario += "click mnuDefaults\nmessages\n";
            for (const std::string& v : bad)
                scenario += "type Factor(2) " + v + "\nprint Factor(2)\nmessages\n";
            scenario += "close\nmessages\n";
        }
        scenario += p.options + std::string("type sQty 2\nmessages\n");
        for (const std::string& v : bad) scenario += "type sQty " + v + "\nprint sQty\nmessages\n";
        forms::testing::ScenarioRun r =
            forms::testing::RunScenario(scenario, p.spec(), nullptr, {"SA"});
        EndHeavyGlass();
        ASSERT_EQ(r.code, 0) << r.err << r.out;
        EXPECT_EQ(r.out.find("Overflow"), std::string::npos) << r.out;
        std::string expected;
        if (p.tevanaFactor)
            expected +=
                "Factor(2)=1\nEntry Error: Price factor not accepted\n"
                "Factor(2)=1\nEntry Error: Enter price factor as decimal\n"
                "Factor(2)=1\nEntry Error: Enter price factor as decimal\n"
                "Factor(2)=1\nEntry Error: Price factor not accepted\n";
        for (size_t i = 0; i < std::size(bad); ++i) expected += "sQty=2\n";
        std::string shown;
        std::istringstream out(r.out);
        for (std::string line; std::getline(out, line);)
            if (line.starts_with("Factor(2)=") || line.starts_with("sQty=") ||
                line.starts_with("Entry Error: "))
                shown += line + "\n";
        EXPECT_EQ(shown, expected) << r.out;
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
