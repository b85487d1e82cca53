// Hubara's daily clean-up of old quotes, as the program runs it when the
// dealer opens the quote browser, with a clock that was or is wrong: quotes
// numbered after one entered within the rule stay whatever date they carry
// (in the counter's order, across its wrap), none of the quotes the
// clean-up would delete goes unless the dealer says so when one was saved
// since it last ran, and a quote dated after today stops the clean-up.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "apps/tests/program_runs.h"
#include "main/shell/hubara_program.h"
#include "platform/basic/dates.h"
#include "platform/basic/format.h"
#include "platform/db/connection.h"
#include "platform/forms/testing/scenario_run.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"
#include "platform/sys/testing/temp_folder.h"

namespace {

struct SavedQuote {
    int id;
    int age;  // days before the first run's date; below 0 after it
};

// One opening of the browser.
struct BrowserOpening {
    int day;             // days after the first run's date, by the clock
    const char* answer;  // to the clean-up's question; "" leaves it to its default
    const char* asked;   // a part of what is told; "" when nothing is
    const char* left;    // the quotes left, each with its file
};

struct CleanUpCase {
    const char* what;
    int lastCleanUp;      // days before the first run's date
    const char* rule;     // QtRule
    const char* counter;  // QuoteID; "" leaves the fresh counter
    std::vector<SavedQuote> quotes;
    std::vector<BrowserOpening> openings;
};

using apps_testing::EndHubara;

basic::Date FirstDay() { return basic::DateSerial(2027, 6, 15); }

std::string DateBefore(int days) { return basic::FormatDate(FirstDay() - days, "mm/dd/yyyy"); }

const CleanUpCase kCleanUps[] = {
    // SavedQuote yesterday while the clock ran 400 days behind, after quote
    // 10003 of ten days ago: with the clock right again it stays.
    {"clock 400 days behind, then right",
     1,
     "45",
     "",
     {{10000, 50}, {10001, 50}, {10002, 50}, {10003, 10}, {10004, 400}},
     {{0, "", "", "10003 10004"}}},
    // The misdated quote lies between two recent ones.
    {"clock 400 days behind between two recent quotes",
     1,
     "30",
     "",
     {{10000, 50}, {10001, 50}, {10002, 10}, {10003, 400}, {10004, 5}},
     {{0, "", "", "10002 10003 10004"}}},
    // Two quotes saved yesterday, the clean-up this morning, a quote saved
    // today, then the clock 400 days ahead: all three go only on Yes, and
    // are asked about again at every later clean-up until then; No is the
    // default.
    {"clock 400 days ahead",
     0,
     "45",
     "",
     {{10000, 1}, {10001, 1}, {10002, 0}},
     {{400, "No",
       "would delete 3 quotes entered 06/14/2027 to 06/15/2027, 1 of them saved since the last "
       "clean-up on 06/15/2027",
       "10000 10001 10002"},
      {401, "", "would delete 3 quotes", "10000 10001 10002"},
      {402, "Yes", "would delete 3 quotes", ""}}},
    {"clock 400 days ahead, one quote",
     400,
     "45",
     "",
     {{10000, 450}, {10001, 400}},
     {{0, "Yes", "would delete 2 quotes entered", ""}}},
    // A quote dated tomorrow: the clock is behind now, or was ahead.
    {"a quote entered tomorrow",
     1,
     "45",
     "",
     {{10000, 50}, {10001, -1}},
     {{0, "", "quote 10001 was entered on ", "10000 10001"}}},
    // The counter wrapped after 99999: the quotes before 99999 are old, and
    // 10000, saved after it while the clock ran behind, stays.
    {"the counter wrapped",
     1,
     "45",
     "10002",
     {{99997, 60}, {99998, 60}, {99999, 5}, {10000, 400}, {10001, 2}},
     {{0, "", "", "10000 10001 99999"}}},
};

std::string QuotesLeft(const sys::testing::TempProgramFolder& home) {
    std::string left;
    db::Connection db;
    db.Open(home / "Customer.db", db::Mode::ReadOnly,
            hubara::UnitDBase::DatabasePassword(home / ""));
    for (db::RowSet r = db.Query("SELECT ID FROM SavedUnits ORDER BY ID"); !r.Eof(); r.MoveNext())
        left += (left.empty() ? "" : " ") + r.Fields(0).ToString();
    return left;
}

TEST(QuoteCleanUp, AWrongClockDeletesNoQuoteOfTheseDaysUnasked) {
    for (const CleanUpCase& c : kCleanUps) {
        SCOPED_TRACE(c.what);
        sys::testing::TempProgramFolder home(sys::testing::TempProgramFolder::Fill::FromTemplate);
        basic::SetClock([] { return FirstDay() + 0.5; });
        // The first run makes the program folder and its databases.
        forms::testing::ScenarioRun first =
            forms::testing::RunScenario("click Command1\nclose\n", hubara::Program());
        EndHubara();
        ASSERT_EQ(first.code, 0) << first.err << first.out;
        {
            db::Connection db;
            db.Open(home / "Customer.db", db::Mode::ReadWrite,
                    hubara::UnitDBase::DatabasePassword(home / ""));
            for (const SavedQuote& q : c.quotes) {
                db.Execute("INSERT INTO SavedUnits (ID, Form, Entered) VALUES (?, 'Fhd035f', ?)",
                           {std::to_string(q.id), DateBefore(q.age)});
                ASSERT_TRUE(sys::WriteFileAtomic(home / ("Quotes/" + std::to_string(q.id) + ".xml"),
                                                 "<QuorvexUnit/>"));
            }
        }
        std::string settings = std::string("setting General QtLastDelete ") +
                               DateBefore(c.lastCleanUp) + "\nsetting General QtRule " + c.rule +
                               "\n";
        if (*c.counter) settings += std::string("setting General QuoteID ") + c.counter + "\n";
        for (const BrowserOpening& o : c.openings) {
            SCOPED_TRACE("day " + std::to_string(o.day));
            const int day = o.day;
            basic::SetClock([day] { return FirstDay() + day + 0.5; });
            const std::string scenario =
                "lenient\n" + std::exchange(settings, "") +
                (*o.answer ? std::string("answer \"Deleting quotes older\" -> ") + o.answer + "\n"
                           : "") +
                "click Command1\nclick Quotes\nclick cmdClose\nclose\n";
            forms::testing::ScenarioRun run =
                forms::testing::RunScenario(scenario, hubara::Program());
            EndHubara();
            EXPECT_EQ(run.code, 0) << run.err << run.out;
            std::string told;
            for (const std::string& m : run.messages)
                if (m.find("quote") != std::string::npos &&
                    m.find("There are not any") == std::string::npos)
                    told += m + "\n";
            if (*o.asked) {
                EXPECT_NE(told.find(o.asked), std::string::npos) << told;
            } else {
                EXPECT_EQ(told, "");
            }
            const std::string left = QuotesLeft(home);
            EXPECT_EQ(left, o.left);
            for (const SavedQuote& q : c.quotes) {
                const std::string id = std::to_string(q.id);
                EXPECT_EQ(sys::IsRegularFile(home / ("Quotes/" + id + ".xml")),
                          left.find(id) != std::string::npos)
                    << id;
            }
        }
        basic::ResetClock();
    }
}

}  // namespace
