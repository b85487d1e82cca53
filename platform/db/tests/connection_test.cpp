#include "platform/db/connection.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <utility>

#include "platform/db/errors.h"
#include "platform/db/tests/db_fixture.h"

namespace db {
namespace {

using testing::RaisedError;

const char* kSchema = R"sql(
CREATE TABLE People (Id INTEGER PRIMARY KEY, Name TEXT, [Customer#] TEXT, Factor REAL);
INSERT INTO People (Name, [Customer#], Factor) VALUES ('ANN', 'C1', 0.5);
INSERT INTO People (Name, [Customer#], Factor) VALUES ('BOB', NULL, NULL);
INSERT INTO People (Name, [Customer#], Factor) VALUES (NULL, 'C3', 2);
)sql";

class ConnectionTest : public testing::ScratchFolder {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        path_ = MakeDb("people.db", kSchema, "vusk");
    }
    Connection OpenRw() {
        Connection c;
        c.Open(path_, Mode::ReadWrite, "vusk");
        return c;
    }
    long Count(Connection& c) { return c.Query("SELECT * FROM People").RecordCount(); }

    std::string path_;
};

TEST_F(ConnectionTest, RightPasswordOpensInBothModes) {
    for (Mode mode : {Mode::ReadOnly, Mode::ReadWrite}) {
        Connection c;
        c.Open(path_, mode, "vusk");
        EXPECT_TRUE(c.IsOpen());
        EXPECT_EQ(Count(c), 3);
        c.Close();
        EXPECT_FALSE(c.IsOpen());
    }
}

// A sealed open reads the main file alone, whatever its folder is named
// (the name becomes a URI), and names a missing file by its path.
TEST_F(ConnectionTest, SealedOpensReadTheFileWhateverItsFolderIsCalled) {
    namespace fs = std::filesystem;
    for (const char* folder : {"plain", "a ?b#c%41 d", "Gl\xc3\xa4ser"}) {
        const std::string path = PathOf(folder) + "/people.db";
        fs::create_directories(PathOf(folder));
        fs::copy_file(path_, path);
        Connection c;
        c.Open(path, Mode::Sealed, "vusk");
        EXPECT_EQ(Count(c), 3) << folder;
        EXPECT_TRUE(c.IsReadOnly());
        EXPECT_EQ(RaisedError([&] { c.Execute("DELETE FROM People"); }).Number(), kErrReadOnly)
            << folder;
    }
    const std::string missing = PathOf("a ?b") + "/none.db";
    Connection c;
    EXPECT_EQ(RaisedError([&] { c.Open(missing, Mode::Sealed, "vusk"); }).Description(),
              "Could not find file '" + missing + "'.");
}

TEST_F(ConnectionTest, WrongPasswordFailsAndNothingIsReadable) {
    for (Mode mode : {Mode::ReadOnly, Mode::ReadWrite}) {
        for (const char* wrong : {"VUSK", "vus", "", "vusk "}) {
            SCOPED_TRACE(wrong);
            Connection c;
            basic::RuntimeError e = RaisedError([&] { c.Open(path_, mode, wrong); });
            EXPECT_EQ(e.Description(), "Not a valid password.");
            EXPECT_EQ(e.Number(), kErrAuthentication);
            EXPECT_FALSE(c.IsOpen());
            EXPECT_EQ(RaisedError([&] { c.Query("SELECT * FROM People"); }).Number(), kErrClosed);
            EXPECT_EQ(RaisedError([&] { c.Execute("DELETE FROM People"); }).Number(), kErrClosed);
            EXPECT_EQ(RaisedError([&] { c.TableColumns("People"); }).Number(), kErrClosed);
        }
    }
    Connection c = OpenRw();
    EXPECT_EQ(Count(c), 3);
}

TEST_F(ConnectionTest, WrongPasswordClosesAConnectionThatWasOpen) {
    Connection c = OpenRw();
    EXPECT_EQ(RaisedError([&] { c.Open(path_, Mode::ReadWrite, "nope"); }).Description(),
              kNotAValidPassword);
    EXPECT_FALSE(c.IsOpen());
}

// A password checked once is not derived again on the next open, but what
// the process remembers answers only for the hash it was derived for: a
// stored hash changed under the same salt refuses the password it took.
TEST_F(ConnectionTest, ARememberedPasswordStillMeetsTheStoredHash) {
    OpenRw().Close();
    {
        Connection c = OpenRw();
        c.Execute("UPDATE QuorvexAccess SET Hash = ?", {std::string(64, '0')});
    }
    Connection c;
    EXPECT_EQ(RaisedError([&] { c.Open(path_, Mode::ReadOnly, "vusk"); }).Description(),
              kNotAValidPassword);
    EXPECT_EQ(RaisedError([&] { c.Open(path_, Mode::ReadOnly, "vusk2"); }).Description(),
              kNotAValidPassword);
}

// A derivation started ahead of an open saves it time, never its check:
// the open still meets the hash the file carries when it opens.
TEST_F(ConnectionTest, AnOpenPreparedAheadStillChecksThePassword) {
    const std::string missing = PathOf("nowhere.db");
    PrepareOpen(missing, "vusk");
    PrepareOpen(path_, "vusk");
    PrepareOpen(path_, "nope");
    Connection c;
    EXPECT_EQ(RaisedError([&] { c.Open(path_, Mode::ReadOnly, "nope"); }).Description(),
              kNotAValidPassword);
    c.Open(path_, Mode::ReadOnly, "vusk");
    EXPECT_EQ(Count(c), 3);
    c.Close();
    {
        Connection rw = OpenRw();
        SetPassword(rw, "abcd");
    }
    PrepareOpen(path_, "vusk");
    EXPECT_EQ(RaisedError([&] { c.Open(path_, Mode::ReadOnly, "vusk"); }).Description(),
              kNotAValidPassword);
    c.Open(path_, Mode::ReadOnly, "abcd");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// A program that ends while a derivation started ahead still runs (its
// --version, a start refused at once) waits for it: the derivation must not
// meet the crypto library torn down by the end. Nothing may use the library
// before PrepareOpen, or the order of the ends would hide the fault; the
// open of the quick file, on this thread, is the library's first use.
// The death test's child runs the test anew in a folder of its own, which
// its exit leaves without the folder's destructor.
void LeaveNothing(const sys::testing::TempFolder& folder) {
    std::error_code ec;
    std::filesystem::remove_all(folder.path(), ec);
}

TEST(PreparedOpenAtTheEnd, AProgramEndingDuringADerivationEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    sys::testing::TempFolder folder;
    auto withCount = [&](const std::string& name, int iterations) {
        const std::string path = folder / name;
        BuildDatabase(path, {folder.Write(name + ".sql", kSchema)}, "");
        Connection c;
        c.Open(path, Mode::ReadWrite, "");
        c.Execute(
            "CREATE TABLE QuorvexAccess (Salt TEXT NOT NULL, Iterations INTEGER NOT NULL, "
            "Hash TEXT NOT NULL)");
        c.Execute("INSERT INTO QuorvexAccess VALUES (?, ?, ?)",
                  {std::string(32, '0'), iterations, std::string(64, '0')});
        return path;
    };
    const std::string slow = withCount("slow.db", 400000), quick = withCount("quick.db", 10);
    EXPECT_EXIT(
        {
            PrepareOpen(slow, "vusk");
            Connection c;
            basic::IgnoringErrors([&] { c.Open(quick, Mode::ReadOnly, "vusk"); });
            LeaveNothing(folder);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Work run ahead that is the library's first use (a catalogue's seal
    // check fetches its key type by name) still ends before the library.
    EXPECT_EXIT(
        {
            PrepareOpen(slow, "vusk");
            std::promise<void> fetched;
            RunAhead([&fetched] {
                const auto until =
                    std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
                bool first = true;
                while (std::chrono::steady_clock::now() < until) {
                    EVP_MD_free(EVP_MD_fetch(nullptr, "SHA2-256", nullptr));
                    if (std::exchange(first, false)) fetched.set_value();
                }
            });
            fetched.get_future().wait();
            LeaveNothing(folder);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ConnectionTest, PasswordCanBeChangedOrRemoved) {
    {
        Connection c = OpenRw();
        SetPassword(c, "abcd");
    }
    Connection c;
    EXPECT_EQ(RaisedError([&] { c.Open(path_, Mode::ReadOnly, "vusk"); }).Description(),
              kNotAValidPassword);
    c.Open(path_, Mode::ReadWrite, "abcd");
    SetPassword(c, "");
    c.Close();
    EXPECT_EQ(RaisedError([&] { c.Open(path_, Mode::ReadOnly, "abcd"); }).Description(),
              kNotAValidPassword);
    c.Open(path_, Mode::ReadOnly, "");
    EXPECT_EQ(Count(c), 3);
}

TEST_F(ConnectionTest, MissingOrForeignFileIsReportedAndNotCreated) {
    std::string missing = PathOf("nowhere.db");
    Connection c;
    for (Mode mode : {Mode::ReadOnly, Mode::ReadWrite}) {
        EXPECT_EQ(RaisedError([&] { c.Open(missing, mode, "vusk"); }).Description(),
                  "Could not find file '" + missing + "'.");
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    std::string junk = WriteFile("junk.db", std::string(4096, 'x'));
    EXPECT_EQ(RaisedError([&] { c.Open(junk, Mode::ReadOnly, "vusk"); }).Description(),
              "Unrecognized database format '" + junk + "'.");
}

TEST_F(ConnectionTest, ReadOnlyConnectionRefusesEveryWrite) {
    Connection c;
    c.Open(path_, Mode::ReadOnly, "vusk");
    const char* writes[] = {
        "INSERT INTO People (Name) VALUES ('X')",
        "UPDATE People SET Name = 'X'",
        "DELETE FROM People",
        "CREATE TABLE Other (A TEXT)",
        "DROP TABLE People",
    };
    for (const char* sql : writes) {
        SCOPED_TRACE(sql);
        basic::RuntimeError e = RaisedError([&] { c.Execute(sql); });
        EXPECT_EQ(e.Number(), kErrReadOnly);
        EXPECT_EQ(e.Description(), kReadOnly);
    }
    EXPECT_EQ(RaisedError([&] { SetPassword(c, "x"); }).Number(), kErrReadOnly);
    EXPECT_EQ(Count(c), 3);
    c.Close();
    c.Open(path_, Mode::ReadOnly, "vusk");  // the password is unchanged
}

TEST_F(ConnectionTest, FieldsByPositionAndByNameWithoutCase) {
    Connection c = OpenRw();
    RowSet rs = c.Query("SELECT Name, [Customer#], Factor FROM People ORDER BY Id");
    ASSERT_EQ(rs.RecordCount(), 3);
    ASSERT_EQ(rs.FieldCount(), 3);
    EXPECT_EQ(rs.FieldName(1), "Customer#");
    EXPECT_EQ(rs.FieldIndex("CUSTOMER#"), 1);
    EXPECT_EQ(rs.FieldIndex("Missing"), -1);
    EXPECT_EQ(rs.Fields("name").ToString(), "ANN");
    EXPECT_EQ(rs.Fields("customer#").ToString(), "C1");
    EXPECT_DOUBLE_EQ(rs.Fields(2).ToDouble(), 0.5);
    EXPECT_EQ(RaisedError([&] { rs.Fields("Nope"); }).Number(), kErrItemNotFound);
    EXPECT_EQ(RaisedError([&] { rs.Fields(3); }).Number(), kErrItemNotFound);

    rs.MoveNext();
    // NULL: empty text where it is read as text, an error where a value is needed.
    EXPECT_TRUE(rs.Fields("Customer#").IsNull());
    EXPECT_EQ(rs.Fields("Customer#").ToString(), "");
    EXPECT_EQ(RaisedError([&] { rs.Fields("Factor").ToDouble(); }).Number(), 94);
    rs.MoveNext();
    EXPECT_TRUE(rs.Fields(0).IsNull());
    EXPECT_EQ(rs.Fields(2).ToLong(), 2);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(RaisedError([&] { rs.Fields(0); }).Number(), kErrNoCurrentRecord);
    EXPECT_EQ(RaisedError([&] { rs.MoveNext(); }).Number(), kErrNoCurrentRecord);

    rs.MoveLast();
    EXPECT_EQ(rs.Position(), 2);
    rs.MovePrevious();
    rs.MovePrevious();
    EXPECT_EQ(rs.Fields(0).ToString(), "ANN");
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields(0).ToString(), "ANN");
    EXPECT_EQ(rs.Rows().size(), 3u);

    rs.Close();
    EXPECT_EQ(RaisedError([&] { rs.Eof(); }).Number(), kErrClosed);
}

TEST_F(ConnectionTest, EmptyResultIsBothBofAndEof) {
    Connection c = OpenRw();
    RowSet rs = c.Query("SELECT * FROM People WHERE Name = ?", {"nobody"});
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(rs.FieldCount(), 4);  // the columns are known all the same
    rs.MoveLast();
    EXPECT_TRUE(rs.Eof());
}

TEST_F(ConnectionTest, CursorReadsForwardOnly) {
    Connection c = OpenRw();
    RowSet rs = c.OpenCursor("SELECT Name FROM People WHERE Name IS NOT NULL ORDER BY Name");
    EXPECT_FALSE(rs.IsClientSide());
    EXPECT_EQ(rs.RecordCount(), -1);
    std::vector<std::string> names;
    for (; !rs.Eof(); rs.MoveNext()) names.push_back(rs.Fields("NAME").ToString());
    EXPECT_EQ(names, (std::vector<std::string>{"ANN", "BOB"}));
    EXPECT_EQ(RaisedError([&] { rs.MoveFirst(); }).Number(), kErrNoCurrentRecord);
}

TEST_F(ConnectionTest, BoundValuesStayValues) {
    Connection c = OpenRw();
    const std::string values[] = {
        "O'Brien",      "'; DROP TABLE People; --",
        "x' OR '1'='1", "\"quoted\" and ? marks",
        "line\nbreak",  "",
    };
    for (const std::string& v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(c.Execute("INSERT INTO People (Name, [Customer#]) VALUES (?, ?)", {v, "K"}), 1);
        long long id = c.LastInsertId();
        RowSet rs = c.Query("SELECT Id FROM People WHERE Name = ?", {v});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Fields(0).AsInteger(), id);
        EXPECT_EQ(c.Execute("DELETE FROM People WHERE Name = ?", {v}), 1);
    }
    EXPECT_EQ(Count(c), 3);
    // One statement per call: a second one is refused, not run.
    EXPECT_EQ(RaisedError([&] {
                  c.Execute("DELETE FROM People WHERE Id = 1; DROP TABLE People");
              }).Number(),
              kErrProvider);
    EXPECT_EQ(Count(c), 3);
    // Every placeholder needs its value.
    EXPECT_EQ(RaisedError([&] { c.Query("SELECT * FROM People WHERE Name = ?"); }).Number(),
              kErrProvider);
    EXPECT_EQ(RaisedError([&] { c.Query("SELECT * FROM People", {"extra"}); }).Number(),
              kErrProvider);
}

TEST_F(ConnectionTest, NamesChosenAtRunTimeAreCheckedAgainstTheTable) {
    Connection c = OpenRw();
    EXPECT_EQ(c.CheckedTable("people"), "People");
    EXPECT_EQ(c.CheckedColumn("PEOPLE", "customer#"), "Customer#");
    EXPECT_EQ(c.TableColumns("People"),
              (std::vector<std::string>{"Id", "Name", "Customer#", "Factor"}));
    EXPECT_TRUE(c.HasTable("PEOPLE"));
    EXPECT_FALSE(c.HasTable("People; DROP TABLE People"));
    for (const char* bad : {"Nope", "Name FROM People; --", "Name\"", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(RaisedError([&] { c.CheckedColumn("People", bad); }).Number(), kErrItemNotFound);
    }
    EXPECT_EQ(RaisedError([&] { c.TableColumns("Nope"); }).Number(), kErrItemNotFound);

    std::string column = c.CheckedColumn("People", "CUSTOMER#");
    RowSet rs = c.Query(
        "SELECT DISTINCT " + QuoteName(column) + " FROM People WHERE " + QuoteName(column) + " = ?",
        {"C3"});
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(QuoteName("a\"b"), "\"a\"\"b\"");
}

// A read-only connection keeps its statements and a table's columns: the
// same text with other values reads what the file holds now, a kept
// statement leaves no read open that would stop a writer, a wrong count of
// values is still refused, and a reopen reads the file's new columns.
TEST_F(ConnectionTest, ReadOnlyConnectionKeepsStatementsWithoutKeepingReads) {
    Connection reader;
    reader.Open(path_, Mode::ReadOnly, "vusk");
    const char* byName = "SELECT Factor FROM People WHERE Name = ?";
    EXPECT_EQ(reader.Query(byName, {"ANN"}).Fields(0L).ToDouble(), 0.5);
    EXPECT_EQ(reader.Query(byName, {"BOB"}).Fields(0L).IsNull(), true);
    EXPECT_EQ(reader.Query(byName, {"NOBODY"}).RecordCount(), 0);
    EXPECT_EQ(reader.TableColumns("People"),
              (std::vector<std::string>{"Id", "Name", "Customer#", "Factor"}));
    {
        Connection writer = OpenRw();
        EXPECT_EQ(writer.Execute("UPDATE People SET Factor = 4 WHERE Name = 'ANN'"), 1);
    }
    EXPECT_EQ(reader.Query(byName, {"ANN"}).Fields(0L).ToDouble(), 4);
    EXPECT_EQ(RaisedError([&] { reader.Query(byName); }).Number(), kErrProvider);
    EXPECT_EQ(RaisedError([&] {
                  reader.Query(byName, {"ANN", "BOB"}).RecordCount();
              }).Number(),
              kErrProvider);
    EXPECT_EQ(reader.Query(byName, {"ANN"}).Fields(0L).ToDouble(), 4);
    {
        Connection writer = OpenRw();
        writer.Execute("ALTER TABLE People ADD COLUMN Region TEXT");
    }
    reader.Close();
    reader.Open(path_, Mode::ReadOnly, "vusk");
    EXPECT_EQ(reader.TableColumns("People"),
              (std::vector<std::string>{"Id", "Name", "Customer#", "Factor", "Region"}));
    EXPECT_EQ(reader.Query("SELECT Region FROM People WHERE Name = ?", {"ANN"}).RecordCount(), 1);
}

TEST_F(ConnectionTest, TransactionsCommitOrRollBack) {
    Connection c = OpenRw();
    c.BeginTrans();
    c.Execute("DELETE FROM People");
    EXPECT_EQ(RaisedError([&] { c.BeginTrans(); }).Number(), kErrProvider);
    c.RollbackTrans();
    EXPECT_EQ(Count(c), 3);
    {
        Transaction t(c);
        c.Execute("DELETE FROM People WHERE Name = ?", {"ANN"});
    }  // not committed: rolled back
    EXPECT_EQ(Count(c), 3);
    {
        Transaction t(c);
        c.Execute("DELETE FROM People WHERE Name = ?", {"ANN"});
        t.Commit();
    }
    c.Close();
    c.Open(path_, Mode::ReadOnly, "vusk");
    EXPECT_EQ(Count(c), 2);
}

TEST_F(ConnectionTest, ClosingTwiceIsAnError) {
    Connection c = OpenRw();
    c.Close();
    EXPECT_EQ(RaisedError([&] { c.Close(); }).Description(), kObjectClosed);
}

// Two thousand rows of 100 characters into `table`: a file of many pages.
std::string ManyRowsInto(const std::string& table) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
           "INSERT INTO " +
           table + " SELECT printf('%0100d', i) FROM n;\n";
}

// The files as a writer killed in the middle of a transaction leaves them:
// every read-only open fails, and the advice names the journal.
TEST_F(ConnectionTest, HotJournalIsNamedWithWhatToDo) {
    namespace fs = std::filesystem;
    const std::string stock =
        MakeDb("Stock.db", "CREATE TABLE T (V TEXT);\n" + ManyRowsInto("T"), "vusk");
    EXPECT_EQ(UnfinishedChangeAdvice(stock), "");
    {
        Connection writer;
        writer.Open(stock, Mode::ReadWrite, "vusk");
        writer.Execute("PRAGMA cache_size = 1");  // changed pages reach the file at once
        writer.BeginTrans();
        writer.Execute("UPDATE T SET V = V || 'x'");
        fs::copy_file(stock, PathOf("killed.db"));
        fs::copy_file(stock + "-journal", PathOf("killed.db-journal"));
        writer.RollbackTrans();
    }
    fs::rename(PathOf("killed.db"), stock);
    fs::rename(PathOf("killed.db-journal"), stock + "-journal");

    Connection reader;
    EXPECT_THROW(reader.Open(stock, Mode::ReadOnly, "vusk"), basic::RuntimeError);
    const std::string advice = UnfinishedChangeAdvice(stock);
    EXPECT_EQ(advice.rfind("Stock.db-journal beside Stock.db holds a change that was cut short", 0),
              0u)
        << advice;
    EXPECT_NE(
        advice.find("Copy the delivered Stock.db into " + fs::path(stock).parent_path().string() +
                    " again, then delete Stock.db-journal"),
        std::string::npos)
        << advice;

    // A journal a finished transaction left zeroed is no reason.
    std::ofstream(stock + "-journal", std::ios::binary | std::ios::trunc) << std::string(512, '\0');
    EXPECT_EQ(UnfinishedChangeAdvice(stock), "");
}

// A file with a page the engine cannot read takes no write, through this
// connection or any later one, until a sound copy is put in its place.
TEST_F(ConnectionTest, ADamagedFileTakesNoWriteUntilASoundCopyIsPutBack) {
    namespace fs = std::filesystem;
    const std::string customers = MakeDb("Customer.db",
                                         "CREATE TABLE T (V TEXT);\nCREATE TABLE U (V TEXT);\n" +
                                             ManyRowsInto("U") + "CREATE INDEX UV ON U (V);\n",
                                         "vusk");
    fs::copy_file(customers, PathOf("backup.db"));
    const auto pages = static_cast<long>(fs::file_size(customers) / 4096);
    {
        std::fstream f(customers, std::ios::in | std::ios::out | std::ios::binary);
        // A page of another table's index: the write below never meets it.
        f.seekp((pages - 2) * 4096);
        f << std::string(4096, '\0');
    }
    const auto write = [&](bool check) {
        Connection c;
        c.Open(customers, Mode::ReadWrite, "vusk");
        if (check) c.CheckBeforeWriting();
        c.Execute("INSERT INTO T VALUES ('new')");
    };
    const auto damaged = [&] {
        std::ifstream in(customers, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const basic::RuntimeError refused = RaisedError([&] { write(true); });
    EXPECT_EQ(refused.Number(), kErrDamagedDatabase);
    EXPECT_EQ(refused.Description(),
              "The database " + customers +
                  " is damaged, so nothing more is written into it. Replace it with your last "
                  "backup copy of Customer.db, then open the program again.");
    // A later connection that does not check is refused all the same.
    EXPECT_EQ(RaisedError([&] { write(false); }).Number(), kErrDamagedDatabase);
    std::ifstream in(customers, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);

    fs::copy_file(PathOf("backup.db"), customers, fs::copy_options::overwrite_existing);
    EXPECT_NO_THROW(write(true));
    Connection reader;
    reader.Open(customers, Mode::ReadOnly, "vusk");
    EXPECT_EQ(reader.Query("SELECT * FROM T WHERE V = 'new'").RecordCount(), 1);
}

}  // namespace
}  // namespace db
