// Tests of quote numbering, saving a unit as a quote and deleting one, on a
// program folder of their own with the delivered customer database.
#include "main/state/quote_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/forms/form.h"
#include "platform/forms/testing/test_host.h"

namespace hubara {
namespace {

using testing::ProgramFolderFixture;

// Gives each test its own program folder, a fixed date, a fresh unit state and a scripted host
// that answers the dialogs.
class QuoteStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Unit() = UnitState{};
        // The fixed day is what the row test later expects in Entered, as "03/14/2025".
        basic::SetClock([] { return basic::DateSerial(2025, 3, 14); });
        std::filesystem::create_directories(folder.Path("Quotes/Archive"));
    }
    void TearDown() override {
        basic::ResetClock();
        // The unit state outlives the fixture, so what a test leaves in it would otherwise reach
        // code that runs later in the process.
        Unit() = UnitState{};
    }
    // Opens a new connection on each call, so the checks read what has reached the database and
    // not what the tested code still holds.
    db::Connection Customer() {
        db::Connection c;
        c.Open(folder.Path("Customer.db"), db::Mode::ReadWrite, UnitDBase::DatabasePassword());
        return c;
    }
    long Rows(const std::string& id) {
        db::Connection c = Customer();
        return c.Query("SELECT ID FROM SavedUnits WHERE ID = ?", {id}).RecordCount();
    }
    // Inserts the row directly, which leaves the quote counter, the unit state and the Quotes
    // folder untouched.
    void AddRow(const std::string& id) {
        Customer().Execute("INSERT INTO SavedUnits (ID, Form, Entered) VALUES (?, 'Fhd035f', ?)",
                           {id, "01/02/2025"});
    }
    ProgramFolderFixture folder;
    forms::testing::TestHost host;
    // Declared after host because it refers to it; members are destroyed in reverse order, so the
    // host outlives its registration.
    forms::ScopedHost scoped{host};
};

TEST_F(QuoteStoreTest, CounterStartsFromTheSeedAndWrapsAfter99999) {
    EXPECT_EQ(UnitDBase::NextQuoteId(), "10000");  // no QuoteID key: the IDcontrol seed
    EXPECT_EQ(folder.Get("general", "QuoteID"), "10001");
    // The key holds the next number to draw, so 99999 is still handed out and the stored value
    // then returns to 10000. The tests write "General" and read "general", relying on both naming
    // one section.
    folder.Set("General", "QuoteID", "99999");
    EXPECT_EQ(UnitDBase::NextQuoteId(), "99999");
    EXPECT_EQ(folder.Get("general", "QuoteID"), "10000");
}

TEST_F(QuoteStoreTest, ANumberStillInUseIsPassedOverAndItsQuoteKept) {
    folder.Set("General", "QuoteID", "99999");
    AddRow("99999");
    folder.Write("Quotes/10000.xml", "<QuorvexUnit>kept</QuorvexUnit>");
    // 99999 is taken by a row and 10000, next after the wrap, by a file alone. Either one is
    // enough to pass a number over, so 10001 is drawn and 10002 stored.
    EXPECT_EQ(UnitDBase::NextQuoteId(), "10001");
    EXPECT_EQ(folder.Get("general", "QuoteID"), "10002");
    std::ifstream kept(folder.Path("Quotes/10000.xml"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}),
              "<QuorvexUnit>kept</QuorvexUnit>");
    EXPECT_EQ(Rows("99999"), 1);
}

TEST_F(QuoteStoreTest, ACounterThatIsNoNumberIsToldByName) {
    folder.Set("General", "QuoteID", "abc");
    // Caught by hand because the error's number and text are checked, not just its type.
    try {
        UnitDBase::NextQuoteId();
        FAIL() << "no error";
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 13);
        EXPECT_NE(std::string(e.what()).find("QuoteID holds \"abc\""), std::string::npos);
    }
}

TEST_F(QuoteStoreTest, SavingAsksTheContactAndWritesTheRowCut) {
    forms::Form form("Fhd035f", "Door with one inline panel");
    UnitState& u = Unit();
    u.ActiveForm = &form;
    u.UserName = "o'brien";
    u.CustomerName = "O'NEIL GLASS AND MIRROR OF TULSA OKLAHOMA";
    u.FactorCode = "B500C450S400M123X";  // longer than its column
    u.Comments = std::string(60, 'c');
    host.Answer("Enter Contact Name", "BOB");
    std::vector<std::string> files;
    EXPECT_EQ(UnitDBase::SaveQuote("",
                                   [&](const std::string& id) {
                                       // The file comes first: no row stands yet.
                                       EXPECT_EQ(Rows(id), 0);
                                       files.push_back(id);
                                       return true;
                                   }),
              "10000");
    // The writer ran exactly once, with the number that SaveQuote returned.
    EXPECT_EQ(files, std::vector<std::string>{"10000"});
    EXPECT_EQ(u.QuoteNumber, "10000");
    EXPECT_EQ(u.ContactName, "BOB");
    db::Connection c = Customer();
    db::RowSet row = c.Query("SELECT * FROM SavedUnits WHERE ID = '10000'");
    ASSERT_FALSE(row.Eof());
    EXPECT_EQ(row.Fields("Form").ToString(), "Fhd035f");
    EXPECT_EQ(row.Fields("User").ToString(), "obrien");
    // The apostrophe is dropped before the cut to 30 characters. Cutting first would leave only
    // 29, ending in "TUL" instead of "TULS".
    EXPECT_EQ(row.Fields("CustomerN").ToString(), "ONEIL GLASS AND MIRROR OF TULS");
    // The 17 characters given are cut to 15; the 60 of the comment below are cut to 50.
    EXPECT_EQ(row.Fields("Factor").ToString(), "B500C450S400M12");
    EXPECT_EQ(row.Fields("StrComment").ToString(), std::string(50, 'c'));
    EXPECT_EQ(row.Fields("Entered").ToString(), "03/14/2025");
    EXPECT_EQ(row.Fields("XmlRef").ToString(), "10000.xml");
    // The form is local to this test, so the pointer must not stay in the unit state after it is
    // gone.
    u.ActiveForm = nullptr;
}

TEST_F(QuoteStoreTest, ARowThatCannotBeWrittenIsReportedAndNoNumberIsKept) {
    forms::Form form("Fhd035f", "Door");
    Unit().ActiveForm = &form;
    // Takes the number beforehand, so that the insert below fails on a row that already exists.
    AddRow("10005");
    Unit().QuoteNumber = "";
    EXPECT_THROW(UnitDBase::InsertQuoteRow("10005"), basic::RuntimeError);
    EXPECT_EQ(Unit().QuoteNumber, "");
    Unit().ActiveForm = nullptr;  // no form name: the row is refused too
    EXPECT_THROW(UnitDBase::InsertQuoteRow("10006"), basic::RuntimeError);
    EXPECT_EQ(Rows("10006"), 0);
}

// A unit file that cannot be written leaves no row; a row that cannot be
// written takes its new file with it.
TEST_F(QuoteStoreTest, NoRowWithoutItsFileAndNoNewFileWithoutItsRow) {
    forms::Form form("Fhd035f", "Door");
    Unit().ActiveForm = &form;
    host.Answer("Enter Contact Name", "BOB");
    // The number is drawn before the file is tried and is not given back. This failed save uses up
    // 10000, which is why the next part expects its file under 10001.
    EXPECT_EQ(UnitDBase::SaveQuote("", [](const std::string&) { return false; }), "");
    EXPECT_EQ(Rows("10000"), 0);
    EXPECT_EQ(Unit().QuoteNumber, "");

    Unit().ActiveForm = nullptr;  // the row is refused
    const std::string path = UnitDBase::QuoteFilePath("10001");
    host.Answer("Enter Contact Name", "BOB");
    EXPECT_THROW(UnitDBase::SaveQuote("",
                                      [&](const std::string&) {
                                          // The writer really creates the file and reports
                                          // success, so the later check shows that the refused row
                                          // caused its removal.
                                          std::filesystem::create_directories(
                                              std::filesystem::path(path).parent_path());
                                          std::ofstream(path) << "<QuorvexUnit/>";
                                          return true;
                                      }),
                 basic::RuntimeError);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(Unit().QuoteNumber, "");
}

TEST_F(QuoteStoreTest, DeletingRemovesRowAndFileButNotTheArchiveOrOthers) {
    AddRow("10001");
    AddRow("10002");
    folder.Write("Quotes/10001.xml", "<x/>");
    // Same file name as the live quote, so only the folder tells the two apart.
    folder.Write("Quotes/Archive/10001.xml", "<x/>");
    UnitDBase::DeleteQuote("10001");
    EXPECT_EQ(Rows("10001"), 0);
    EXPECT_EQ(Rows("10002"), 1);
    EXPECT_FALSE(folder.Exists("Quotes/10001.xml"));
    EXPECT_TRUE(folder.Exists("Quotes/Archive/10001.xml"));
}

TEST_F(QuoteStoreTest, OnlyPlainNamesBecomeQuoteFiles) {
    // The empty name, the dot entries, both kinds of slash and a control character. QuoteFilePath
    // has to refuse the same names by throwing, so no path is built from them.
    for (const char* bad : {"", ".", "..", "../Settings/Quorvex", "a/b", "a\\b", "x\ty"}) {
        EXPECT_FALSE(UnitDBase::IsPlainFileName(bad)) << bad;
        EXPECT_THROW(UnitDBase::QuoteFilePath(bad), basic::RuntimeError) << bad;
    }
    for (const char* good : {"10001", "O-77", "QuorvexData", "12345-1 A"})
        EXPECT_TRUE(UnitDBase::IsPlainFileName(good)) << good;
    EXPECT_EQ(UnitDBase::QuoteFilePath("10001"), folder.Path("Quotes/10001.xml"));
}

// Two forked children draw and insert 25 numbers each in the same program folder. A child's memory
// is not shared with the parent, so each sends its numbers back through a pipe and the parent does
// the checking.
TEST_F(QuoteStoreTest, TwoProcessesSavingAtOnceNeverDrawOneNumber) {
    constexpr int kPerProcess = 25;
    int pipes[2][2];
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        ASSERT_EQ(pipe(pipes[p]), 0);
        children[p] = fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            close(pipes[p][0]);
            std::string out;
            forms::Form form("Fhd035f", "Door");
            Unit().ActiveForm = &form;
            try {
                for (int i = 0; i < kPerProcess; ++i) {
                    const std::string id = UnitDBase::NextQuoteId();
                    UnitDBase::InsertQuoteRow(id);
                    out += id + "\n";
                }
            } catch (const std::exception& e) {
                // An error travels as a line of text, which the parent recognises by the word
                // "error" and reports.
                out += std::string("error ") + e.what() + "\n";
            }
            (void)!write(pipes[p][1], out.data(), out.size());
            // Leaves without running destructors or exit handlers, so the child neither tears down
            // the fixture nor carries on with the parent's test run.
            _exit(0);
        }
        // The parent must close its own write end: while one is open, the read loop below would
        // never see the end of the data and would hang.
        close(pipes[p][1]);
    }
    std::multiset<std::string> numbers;
    for (int p = 0; p < 2; ++p) {
        std::string text;
        char buf[512];
        for (ssize_t n; (n = read(pipes[p][0], buf, sizeof buf)) > 0;) text.append(buf, n);
        close(pipes[p][0]);
        // Waits only after the pipe has been read to its end, so a child cannot be stuck writing
        // to a full pipe while the parent waits for it.
        waitpid(children[p], nullptr, 0);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_EQ(line.find("error"), std::string::npos) << line;
            numbers.insert(line);
        }
    }
    EXPECT_EQ(numbers.size(), 2u * kPerProcess);
    // A number drawn twice stays twice in the multiset but once in the set, so one clash would
    // give 49 against 50.
    EXPECT_EQ(std::set<std::string>(numbers.begin(), numbers.end()).size(), numbers.size());
    // Counts the whole table, so it also relies on SavedUnits being empty at the start: 2 x 25 =
    // 50 rows.
    EXPECT_EQ(Customer().Query("SELECT ID FROM SavedUnits").RecordCount(), 2 * kPerProcess);
}

}  // namespace
}  // namespace hubara
