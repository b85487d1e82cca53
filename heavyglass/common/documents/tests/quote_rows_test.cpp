/*
 * Exercises quote numbering, saving, updating and deleting against the settings file and
 * Customer.db of a program folder filled from a template, once per program. A test sets the
 * counter, the shared unit or the quote files, makes the call, then reads back what landed in the
 * database and the folder. The unit is shared state, so a test sets the fields it checks before it
 * saves. Answers to questions and messages must be given to the host before the call that asks for
 * them.
 */
#include "heavyglass/common/documents/quote_rows.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>
#include <vector>

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/db/connection.h"
#include "platform/db/rowset.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"
#include "platform/ini/ini.h"
#include "platform/sys/paths.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass::UnitDBase {
namespace {

class QuoteRowsTest : public ::testing::TestWithParam<const Program*> {
  protected:
    void Counter(const std::string& v) {
        modINI::WriteSetting("general", "QuoteID", v, Start().SettingsPath);
    }
    std::string Counter() {
        return modINI::ReadIni("general", "QuoteID", "<missing>", Start().SettingsPath);
    }
    // The column name goes into the SQL as text because a name cannot be a bound value; the ID is
    // bound. ORDER is an SQL keyword, so that column has to be passed as "[Order]". A missing row
    // gives "<no row>", which keeps it apart from an empty field.
    std::string Column(const std::string& id, const std::string& column) {
        db::Connection c;
        c.Open(sys::ResolvePath("Customer.db"), db::Mode::ReadOnly, "vusk");
        db::RowSet r = c.Query("SELECT " + column + " FROM SavedUnits WHERE ID = ?", {id});
        return r.Eof() ? "<no row>" : r.Fields(0).ToString();
    }

    // The unit file of a quote, as the product's save writes it.
    std::function<bool(const std::string&)> WriteFile(bool written = true) {
        return [this, written](const std::string& n) {
            if (written) home.Write("Quotes/" + n + ".xml", "<TvnUnit/>");
            // The name is noted even when the write is made to fail, so `files` lists the calls
            // made, not the files written.
            files.push_back(n);
            return written;
        };
    }
    std::vector<std::string> files;

    // Must stay above `home` and `host`: members are initialised in the order declared, and both
    // references bind into this object.
    testing::ProgramRun run{*GetParam(), testing::ProgramRun::Fill::FromTemplate};
    sys::testing::TempProgramFolder& home = run.home;
    forms::testing::TestHost& host = run.host;
};

TEST_P(QuoteRowsTest, NumbersComeFromTheSharedCounter) {
    // The number drawn is the stored one, and the counter is left at the next. After 99999 it goes
    // back to 10000, so numbers keep five digits; a stored text that is no number, "NEW", starts
    // at 10000 too.
    const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
        {"12345", {"12345", "12346"}}, {"99999", {"99999", "10000"}}, {"NEW", {"10000", "10001"}}};
    for (const auto& [stored, drawn] : cases) {
        Counter(stored);
        EXPECT_EQ(NewQuoteId(), drawn.first) << stored;
        EXPECT_EQ(Counter(), drawn.second) << stored;
    }
}

TEST_P(QuoteRowsTest, ANumberARowOrAFileStillHoldsIsPassedOver) {
    Counter("30000");
    // One number is held by a row without a file, the next by a file without a row. Either is
    // enough to pass it over, so 30002 is drawn and 30003 stored.
    InsertQuoteRow("30000");
    home.Write("Quotes/30001.xml", "<TvnUnit/>");
    EXPECT_EQ(NewQuoteId(), "30002");
    EXPECT_EQ(Counter(), "30003");
}

TEST_P(QuoteRowsTest, TwoProgramsDrawingAtOnceNeverShareANumber) {
    Counter("40000");
    const std::string out = home / "drawn";
    constexpr int kEach = 15;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        // Real processes are needed here, since the draws must exclude each other between programs
        // and not just between threads. Each child writes to a file of its own, drawn0 or drawn1.
        children[c] = fork();
        if (children[c] == 0) {
            std::ofstream file(out + std::to_string(c));
            for (int i = 0; i < kEach; ++i) file << NewQuoteId() << "\n";
            // _exit flushes no C++ streams, so the numbers would be lost without this close. It
            // also keeps the child from running on into the parent's checks and the fixture's
            // destructors.
            file.close();
            _exit(0);
        }
    }
    for (pid_t child : children) waitpid(child, nullptr, 0);
    std::set<std::string> numbers;
    for (int c = 0; c < 2; ++c) {
        std::ifstream file(out + std::to_string(c));
        for (std::string n; std::getline(file, n);) numbers.insert(n);
    }
    // The set drops duplicates, so it reaches 2 * 15 = 30 only when no number was drawn twice. The
    // counter then stands at 40030, with no number skipped.
    EXPECT_EQ(numbers.size(), 2u * kEach);
    EXPECT_EQ(Counter(), std::to_string(40000 + 2 * kEach));
}

TEST_P(QuoteRowsTest, RowsCarryTheProgramAndTheCutFields) {
    UnitState& u = SharedVariables::Unit();
    u.customername = "O'Brien's Shower and Glass Company Ltd";
    u.customernumb = "C12345678";
    u.ordship = "FDX Ground";
    host.Answer("Enter Contact", "Ann O'Hara");
    Counter("20000");
    EXPECT_EQ(SaveQuote("", WriteFile()), "20000");
    EXPECT_EQ(u.CurrentQuote, "20000");
    EXPECT_EQ(u.Contact, "Ann OHara");
    EXPECT_EQ(Column("20000", "Form"), GetParam()->Section);
    // Apostrophes go before the cut to 30 characters. Cutting first would leave "OBriens Shower
    // and Glass Com", two short.
    EXPECT_EQ(Column("20000", "CustomerN"), "OBriens Shower and Glass Compa");
    EXPECT_EQ(Column("20000", "Customer"), "C123456");
    EXPECT_EQ(Column("20000", "QtAddress"), "Quotes\\20000.xml");
    EXPECT_EQ(Column("20000", "XmlRef"), "0");
    EXPECT_EQ(Column("20000", "Ship"), "FDX Ground");
    // With a given number no contact is asked for.
    EXPECT_EQ(SaveQuote("A-77", WriteFile()), "A-77");
    EXPECT_EQ(Column("A-77", "Form"), GetParam()->Section);
    EXPECT_EQ(files, (std::vector<std::string>{"20000", "A-77"}));
}

// Every field longer than its column is kept to the column's width, on the
// first save and on the order header's update, so the row is written and
// Hubara's browser reads back what it shows.
TEST_P(QuoteRowsTest, EachFieldIsKeptToItsColumnsWidth) {
    UnitState& u = SharedVariables::Unit();
    // The second pass changes the first letter of each value, so a column the update failed to
    // write would still show its "A" text.
    for (const char* mark : {"A", "B"}) {  // saved, then updated
        SCOPED_TRACE(mark);
        const std::string m = mark;
        u.ordnumber = m + "O-2026-12345-B";
        u.ordship = m + " Freight Collect";
        u.customercity = m + " North Saint Petersburg Beach";
        u.ordfactor = m + " Factor Code Twenty-One";
        u.customerstat = m + "FL";
        u.BuildDate = m + "026-12-17 09:30";
        u.Comments = m + std::string(60, 'c');
        if (m == "A")
            ASSERT_EQ(SaveQuote("20020", WriteFile()), "20020");
        else
            UpdateQuoteRow("20020");
        // With the mark counted, the widths are 10, 10, 25, 15, 2, 10 and 50. The cut is by length
        // alone: Ship keeps the blank at its end, and Due loses its time of day.
        const std::pair<const char*, std::string> columns[] = {
            {"[Order]", m + "O-2026-12"},
            {"Ship", m + " Freight "},
            {"City", m + " North Saint Petersburg "},
            {"Factor", m + " Factor Code T"},
            {"State", m + "F"},
            {"Due", m + "026-12-17"},
            {"StrComment", m + std::string(49, 'c')}};
        for (const auto& [column, kept] : columns)
            EXPECT_EQ(Column("20020", column), kept) << column;
    }
    EXPECT_TRUE(host.Messages().empty()) << ::testing::PrintToString(host.Messages());
}

// The unit file comes first: a quote whose file cannot be written gets no
// row, and one whose row cannot be written loses its file again. Either
// way the unit keeps its quote number.
TEST_P(QuoteRowsTest, ARowNeverStandsWithoutItsFileNorAFileWithoutItsRow) {
    UnitState& u = SharedVariables::Unit();
    u.CurrentQuote = "88";
    EXPECT_EQ(SaveQuote("20004", WriteFile(false)), "");
    EXPECT_EQ(Column("20004", "ID"), "<no row>");
    EXPECT_EQ(u.CurrentQuote, "88");
    // The row already there makes the save's own insert fail after the file has been written,
    // which is the case where the new file must go again.
    InsertQuoteRow("20005");
    u.CurrentQuote = "88";
    host.Answer("Quote 20005 could not be saved", "OK");
    EXPECT_EQ(SaveQuote("20005", WriteFile()), "");
    EXPECT_FALSE(home.Exists("Quotes/20005.xml"));
    EXPECT_EQ(u.CurrentQuote, "88");
    // A quote saved again under its number: the file it already had stays
    // with its row when the row cannot be written.
    InsertQuoteRow("20006");
    home.Write("Quotes/20006.xml", "<TvnUnit/>");
    u.CurrentQuote = "88";
    host.Answer("Quote 20006 could not be saved", "OK");
    EXPECT_EQ(SaveQuote("20006", WriteFile()), "");
    EXPECT_TRUE(home.Exists("Quotes/20006.xml"));
    EXPECT_EQ(Column("20006", "ID"), "20006");
    EXPECT_EQ(u.CurrentQuote, "88");
}

TEST_P(QuoteRowsTest, UpdatesAndDeletes) {
    UnitState& u = SharedVariables::Unit();
    InsertQuoteRow("20010");
    home.Write("Quotes/20010.xml", "<TvnUnit/>");
    u.ordnumber = "A-1";
    // The row was inserted before the order number was set, so "A-1" can only have come from this
    // update.
    UpdateQuoteRow("20010");
    EXPECT_EQ(Column("20010", "[Order]"), "A-1");
    UpdateQuoteRow("29999");  // no row: nothing changes, nothing told
    DeleteQuote("20010");
    EXPECT_EQ(Column("20010", "ID"), "<no row>");
    EXPECT_FALSE(home.Exists("Quotes/20010.xml"));
    DeleteQuote("20010");  // the file already gone: only the row, which is gone too
}

// The program's Word becomes part of the test name, so it must be unique and hold only letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Programs, QuoteRowsTest, ::testing::Values(&kSwingara, &kGlidara),
                         [](const auto& info) { return std::string(info.param->Word); });

}  // namespace
}  // namespace heavyglass::UnitDBase
