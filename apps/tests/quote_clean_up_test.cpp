// Hubara's daily clean-up of old quotes, as the program runs it when the
// dealer opens the quote browser, with a clock that was or is wrong: quotes
// numbered after one entered within the rule stay whatever date they carry,
// quotes saved since the last clean-up go only when the dealer says so, and
// a quote dated after today stops the clean-up.
#include <gtest/gtest.h>

#include <string>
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

struct Saved {
    int id;
    int age;  // days before today by the clock of the run; below 0 after it
};

struct Case {
    const char* what;
    int lastCleanUp;  // days before today
    std::vector<Saved> quotes;
    const char* answer;  // to the question about quotes saved since the last clean-up
    const char* asked;   // a part of it; "" when none is asked
    const char* left;    // the quotes left, each with its file
};

using apps_testing::EndHubara;

std::string DateBefore(int days) { return basic::FormatDate(basic::Today() - days, "mm/dd/yyyy"); }

TEST(QuoteCleanUp, AWrongClockDeletesNoQuoteOfTheseDaysUnasked) {
    const Case cases[] = {
        // Saved yesterday while the clock ran 400 days behind, after quote
        // 10003 of ten days ago: with the clock right again it stays.
        {"clock 400 days behind, then right",
         1,
         {{10000, 50}, {10001, 50}, {10002, 50}, {10003, 10}, {10004, 400}},
         "",
         "",
         "10003 10004"},
        // The clock jumped 400 days ahead since this morning's clean-up: the
        // quotes saved since go only when the dealer says so.
        {"clock 400 days ahead, kept",
         400,
         {{10000, 450}, {10001, 400}, {10002, 400}},
         "No",
         "would delete 2 quotes saved since the last clean-up on " /* date */,
         "10001 10002"},
        {"clock 400 days ahead, deleted", 400, {{10000, 450}, {10001, 400}}, "Yes", "1 quote", ""},
        // A quote dated tomorrow: the clock is behind now, or was ahead.
        {"a quote entered tomorrow",
         1,
         {{10000, 50}, {10001, -1}},
         "",
         "quote 10001 was entered on ",
         "10000 10001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sys::testing::TempProgramFolder home(sys::testing::TempProgramFolder::Fill::FromTemplate);
        basic::SetClock([] { return basic::DateSerial(2027, 6, 15) + 0.5; });
        // The first run makes the program folder and its databases.
        forms::testing::ScenarioRun first =
            forms::testing::RunScenario("click Command1\nclose\n", hubara::Program());
        EndHubara();
        ASSERT_EQ(first.code, 0) << first.err << first.out;
        {
            db::Connection db;
            db.Open(home / "Customer.db", db::Mode::ReadWrite,
                    hubara::UnitDBase::DatabasePassword(home / ""));
            for (const Saved& q : c.quotes) {
                db.Execute("INSERT INTO SavedUnits (ID, Form, Entered) VALUES (?, 'Fhd035f', ?)",
                           {std::to_string(q.id), DateBefore(q.age)});
                ASSERT_TRUE(sys::WriteFileAtomic(home / ("Quotes/" + std::to_string(q.id) + ".xml"),
                                                 "<QuorvexUnit/>"));
            }
        }
        const std::string scenario =
            std::string("lenient\nsetting General QtLastDelete ") + DateBefore(c.lastCleanUp) +
            "\n" +
            (*c.answer ? std::string("answer \"Deleting quotes older\" -> ") + c.answer + "\n"
                       : "") +
            "click Command1\nclick Quotes\nclick cmdClose\nclose\n";
        forms::testing::ScenarioRun run = forms::testing::RunScenario(scenario, hubara::Program());
        EndHubara();
        basic::ResetClock();
        EXPECT_EQ(run.code, 0) << run.err << run.out;
        std::string told;
        for (const std::string& m : run.messages)
            if (m.find("quote") != std::string::npos &&
                m.find("There are not any") == std::string::npos)
                told += m + "\n";
        if (*c.asked) {
            EXPECT_NE(told.find(c.asked), std::string::npos) << told;
        } else {
            EXPECT_EQ(told, "");
        }
        std::string left;
        db::Connection db;
        db.Open(home / "Customer.db", db::Mode::ReadOnly,
                hubara::UnitDBase::DatabasePassword(home / ""));
        for (db::RowSet r = db.Query("SELECT ID FROM SavedUnits ORDER BY ID"); !r.Eof();
             r.MoveNext()) {
            const std::string id = r.Fields(0).ToString();
            left += (left.empty() ? "" : " ") + id;
            EXPECT_TRUE(sys::IsRegularFile(home / ("Quotes/" + id + ".xml"))) << id;
        }
        EXPECT_EQ(left, c.left);
        for (const Saved& q : c.quotes) {
            const std::string id = std::to_string(q.id);
            if (left.find(id) == std::string::npos) {
                EXPECT_FALSE(sys::IsRegularFile(home / ("Quotes/" + id + ".xml"))) << id;
            }
        }
    }
}

}  // namespace
