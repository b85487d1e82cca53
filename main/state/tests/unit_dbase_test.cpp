#include "main/state/unit_dbase.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/basic/error.h"
#include "platform/basic/testing/raised_error.h"
#include "platform/db/errors.h"
#include "platform/db/seal.h"
#include "platform/db/testing/delivered_signing_key.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara {
namespace {

namespace fs = std::filesystem;

using basic::test_support::RaisedError;

std::vector<std::string> SqlFiles(const fs::path& dir) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".sql") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A program folder with the delivered customer schema and a small stock
// database, both under the delivered password.
class UnitDBaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = temp_.path();
        db::BuildDatabase(folder_ + "Customer.db",
                          SqlFiles(fs::path(QUORVEX_SOURCE_DIR) / "data/sql/customer"),
                          UnitDBase::kDefaultDatabasePassword);
        std::ofstream(folder_ + "stock.sql") << "CREATE TABLE Control (D TEXT);\n"
                                                "INSERT INTO Control VALUES ('2049-12-31');\n";
        db::BuildDatabase(folder_ + "Stock.db", {folder_ + "stock.sql"},
                          UnitDBase::kDefaultDatabasePassword, &db::testing::DeliveredSigningKey());
    }

    void OpenCustomer() {
        UnitDBase::OpenCustomerDb(c_, UnitDBase::kDefaultDatabasePassword, folder_);
    }
    void OpenStock() { UnitDBase::OpenStockDb(c_, UnitDBase::kDefaultDatabasePassword, folder_); }

    // Runs `sql` on the catalogue with another tool, which knows nothing of
    // the password, and lets the file's change time settle; it waits for
    // a check begun ahead that is reading the file.
    void EditOutside(const char* sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((folder_ + "Stock.db").c_str(), &raw), SQLITE_OK);
        sqlite3_busy_timeout(raw, 10000);
        ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }
    // The delivered rows laid out anew: no longer the signed file's bytes,
    // so only the walk through its rows finds it as delivered.
    void RebuildOutside() { EditOutside("VACUUM"); }

    static constexpr const char* kControlQuery = "SELECT * FROM Control";

    sys::testing::TempFolder temp_;
    std::string folder_;
    Connections c_;
};

TEST_F(UnitDBaseTest, PasswordComesFromTheSettingsFile) {
    EXPECT_EQ(UnitDBase::DatabasePassword(folder_), UnitDBase::kDefaultDatabasePassword);
    fs::create_directories(folder_ + "Settings");
    std::ofstream(folder_ + "Settings/Quorvex.ini") << "[General]\r\ndbpassword=other\r\n";
    EXPECT_EQ(UnitDBase::DatabasePassword(folder_), "other");
    EXPECT_EQ(RaisedError([&] {
                  UnitDBase::OpenStockDb(c_, UnitDBase::DatabasePassword(folder_), folder_);
              }).Description(),
              "Not a valid password.");
}

TEST_F(UnitDBaseTest, RightPasswordOpensBothDatabases) {
    OpenCustomer();
    UnitDBase::OpenStockDb(c_, UnitDBase::kDefaultDatabasePassword, folder_);
    EXPECT_TRUE(c_.CustomerConnection.IsOpen());
    EXPECT_TRUE(c_.StockConnection.IsOpen());
    EXPECT_EQ(c_.StockConnection.Query("SELECT * FROM Control").Fields(0).ToString(), "2049-12-31");
    UnitDBase::CloseCustomerDb(c_);
    UnitDBase::CloseStockDb(c_);
    EXPECT_FALSE(c_.CustomerConnection.IsOpen());
    EXPECT_FALSE(c_.StockConnection.IsOpen());
}

TEST_F(UnitDBaseTest, WrongPasswordFailsEveryOpenWithTheProviderMessage) {
    OpenCustomer();  // an open connection is replaced, not kept
    const std::function<void()> opens[] = {
        [&] { UnitDBase::OpenCustomerDb(c_, "wxyz", folder_); },
        [&] { UnitDBase::OpenStockDb(c_, "wxyz", folder_); },
    };
    for (const auto& open : opens) {
        basic::RuntimeError e = RaisedError(open);
        EXPECT_EQ(e.Description(), "Not a valid password.");
    }
    EXPECT_FALSE(c_.CustomerConnection.IsOpen());
    EXPECT_FALSE(c_.StockConnection.IsOpen());
    // What an operation then does on the connection fails as well.
    EXPECT_EQ(RaisedError([&] { c_.CustomerConnection.Query("SELECT * FROM IDcontrol"); }).Number(),
              db::kErrClosed);
    UnitDBase::CloseCustomerDb(c_);
}

TEST_F(UnitDBaseTest, TheSignedFileOpensAndAnEditOfItIsRefused) {
    OpenStock();
    EXPECT_TRUE(c_.StockConnection.IsOpen());
    UnitDBase::CloseStockDb(c_);

    EditOutside("UPDATE Control SET D = '2099-12-31'");
    EXPECT_EQ(RaisedError([&] { OpenStock(); }).Number(), UnitDBase::kErrCatalogueNotAsDelivered);
    EXPECT_FALSE(c_.StockConnection.IsOpen());
}

// A start that leaves the walk to a worker opens at once, reads its
// tables meanwhile, and takes the verdict when it settles: a catalogue with
// the delivered rows is found as delivered, one edited with another tool is
// refused then, with no connection.
TEST_F(UnitDBaseTest, ACheckLeftToAWorkerRefusesAnEditedCatalogueWhenItSettles) {
    RebuildOutside();
    UnitDBase::OpenStockDb(c_, UnitDBase::kDefaultDatabasePassword, folder_, true);
    ASSERT_TRUE(c_.StockCheckUnderWay);
    UnitDBase::SettleStockCheck(c_);
    EXPECT_FALSE(c_.StockCheckUnderWay);
    EXPECT_TRUE(c_.StockConnection.IsOpen());
    UnitDBase::SettleStockCheck(c_);  // once settled, nothing more
    UnitDBase::CloseStockDb(c_);

    EditOutside("UPDATE Control SET D = '2099-12-31'");
    UnitDBase::OpenStockDb(c_, UnitDBase::kDefaultDatabasePassword, folder_, true);
    ASSERT_TRUE(c_.StockConnection.IsOpen());
    ASSERT_TRUE(c_.StockCheckUnderWay);
    db::LoadedTable deferred;
    ASSERT_TRUE(c_.StockCheckUnderWay->ReadLater(kControlQuery, deferred));
    EXPECT_EQ(RaisedError([&] { UnitDBase::SettleStockCheck(c_); }).Number(),
              UnitDBase::kErrCatalogueNotAsDelivered);
    EXPECT_TRUE(deferred.IsEmpty());
    EXPECT_FALSE(c_.StockConnection.IsOpen());
}

// The tables a start leaves to the worker reach their targets with a
// verdict that finds the catalogue as delivered.
TEST_F(UnitDBaseTest, TablesReadByTheWorkerArriveWithItsVerdict) {
    RebuildOutside();
    UnitDBase::OpenStockDb(c_, UnitDBase::kDefaultDatabasePassword, folder_, true);
    ASSERT_TRUE(c_.StockCheckUnderWay);
    db::LoadedTable control;
    ASSERT_TRUE(c_.StockCheckUnderWay->ReadLater(kControlQuery, control));
    c_.StockCheckUnderWay->CloseReads();
    db::LoadedTable late;
    EXPECT_FALSE(c_.StockCheckUnderWay->ReadLater(kControlQuery, late));
    UnitDBase::SettleStockCheck(c_);
    ASSERT_EQ(control.RecordCount(), 1);
    EXPECT_TRUE(control.TextEquals(0, 0, "2049-12-31"));
}

// A check begun before the start's open is taken over by it: a guessed
// read reaches the target asked for with the same query, a query nobody
// guessed is read as before, and a guess nobody asked for is dropped.
TEST_F(UnitDBaseTest, ACheckBegunAheadHandsItsGuessedReadsToTheStartsOpen) {
    RebuildOutside();
    std::atomic<int> guessed = 0;
    UnitDBase::PrepareOpens(folder_, [&](db::Connection&) {
        ++guessed;
        return std::vector<std::string>{kControlQuery, "SELECT 1 FROM Control"};
    });
    UnitDBase::OpenStockDb(c_, UnitDBase::kDefaultDatabasePassword, folder_, true);
    ASSERT_TRUE(c_.StockCheckUnderWay);
    db::LoadedTable control, column;
    ASSERT_TRUE(c_.StockCheckUnderWay->ReadLater(kControlQuery, control));
    ASSERT_TRUE(c_.StockCheckUnderWay->ReadLater("SELECT D FROM Control", column));
    UnitDBase::SettleStockCheck(c_);
    EXPECT_EQ(guessed, 1);
    ASSERT_EQ(control.RecordCount(), 1);
    EXPECT_TRUE(control.TextEquals(0, 0, "2049-12-31"));
    ASSERT_EQ(column.RecordCount(), 1);
    EXPECT_TRUE(column.TextEquals(0, 0, "2049-12-31"));
}

// The check begun ahead vouches only for the file it began on: one edited
// before the start opens it is refused when the start's check settles.
TEST_F(UnitDBaseTest, ACatalogueEditedAfterTheCheckBeganIsStillRefused) {
    RebuildOutside();
    UnitDBase::PrepareOpens(
        folder_, [](db::Connection&) { return std::vector<std::string>{kControlQuery}; });
    EditOutside("UPDATE Control SET D = '2099-12-31'");
    UnitDBase::OpenStockDb(c_, UnitDBase::kDefaultDatabasePassword, folder_, true);
    ASSERT_TRUE(c_.StockCheckUnderWay);
    db::LoadedTable control;
    c_.StockCheckUnderWay->ReadLater(kControlQuery, control);
    EXPECT_EQ(RaisedError([&] { UnitDBase::SettleStockCheck(c_); }).Number(),
              UnitDBase::kErrCatalogueNotAsDelivered);
    EXPECT_TRUE(control.IsEmpty());
}

// A guessed read that fails refuses the start only when the start asks for
// it, as its own read would.
TEST_F(UnitDBaseTest, AFailedGuessFailsTheStartOnlyWhenAskedFor) {
    RebuildOutside();
    constexpr const char* kMissing = "SELECT * FROM NoSuchTable";
    for (bool asked : {false, true}) {
        UnitDBase::PrepareOpens(
            folder_, [&](db::Connection&) { return std::vector<std::string>{kMissing}; });
        UnitDBase::OpenStockDb(c_, UnitDBase::kDefaultDatabasePassword, folder_, true);
        ASSERT_TRUE(c_.StockCheckUnderWay);
        db::LoadedTable rows;
        if (asked) c_.StockCheckUnderWay->ReadLater(kMissing, rows);
        bool raised = false;
        try {
            UnitDBase::SettleStockCheck(c_);
        } catch (const std::exception&) {
            raised = true;
        }
        EXPECT_EQ(raised, asked) << "asked: " << asked;
        EXPECT_EQ(c_.StockConnection.IsOpen(), !asked) << "asked: " << asked;
        basic::IgnoringErrors([&] { UnitDBase::CloseStockDb(c_); });
    }
}

// Whoever watches the check's descriptor is let go while it is still open,
// whether the check settles or the catalogue closes before its verdict.
TEST_F(UnitDBaseTest, ACheckLetsItsWatcherGoBeforeItsDescriptorCloses) {
    RebuildOutside();
    for (bool settled : {true, false}) {
        UnitDBase::OpenStockDb(c_, UnitDBase::kDefaultDatabasePassword, folder_, true);
        ASSERT_TRUE(c_.StockCheckUnderWay);
        const int fd = c_.StockCheckUnderWay->Descriptor();
        std::vector<bool> openWhenLetGo;
        c_.StockCheckUnderWay->BeforeClose(
            [&] { openWhenLetGo.push_back(::fcntl(fd, F_GETFD) != -1); });
        if (settled) UnitDBase::SettleStockCheck(c_);
        UnitDBase::CloseStockDb(c_);
        EXPECT_EQ(openWhenLetGo, std::vector<bool>{true}) << "settled: " << settled;
    }
}

TEST_F(UnitDBaseTest, StockDatabaseIsReadOnly) {
    UnitDBase::OpenStockDb(c_, UnitDBase::kDefaultDatabasePassword, folder_);
    EXPECT_EQ(RaisedError([&] { c_.StockConnection.Execute("DELETE FROM Control"); }).Description(),
              db::kReadOnly);
    EXPECT_EQ(c_.StockConnection.Query("SELECT * FROM Control").RecordCount(), 1);
}

TEST_F(UnitDBaseTest, ClosingTheCustomerDatabaseNeverFailsButTheStockCloseDoes) {
    UnitDBase::CloseCustomerDb(c_);  // never opened
    OpenCustomer();
    UnitDBase::CloseCustomerDb(c_);
    UnitDBase::CloseCustomerDb(c_);
    EXPECT_EQ(RaisedError([&] { UnitDBase::CloseStockDb(c_); }).Number(), db::kErrClosed);
}

TEST_F(UnitDBaseTest, MissingDatabaseReachesTheCaller) {
    fs::remove(folder_ + "Customer.db");
    EXPECT_EQ(RaisedError([&] { OpenCustomer(); }).Description(),
              "Could not find file '" + folder_ + "Customer.db'.");
    EXPECT_FALSE(fs::exists(folder_ + "Customer.db"));
}

TEST_F(UnitDBaseTest, DatabaseFolderIsTheProgramFolder) {
    const char* old = std::getenv("QUORVEX_HOME");
    std::string saved = old ? old : "";
    setenv("QUORVEX_HOME", "/srv/quorvex//", 1);
    EXPECT_EQ(UnitDBase::DatabaseFolder(), "/srv/quorvex/");
    if (old) {
        setenv("QUORVEX_HOME", saved.c_str(), 1);
    } else {
        unsetenv("QUORVEX_HOME");
    }
}

// The customer schema as its readers and writers use it.
TEST_F(UnitDBaseTest, QuoteTablesHaveTheirColumnsInOrderAndTheSeed) {
    OpenCustomer();
    db::Connection& c = c_.CustomerConnection;
    EXPECT_EQ(
        c.TableColumns("SavedUnits"),
        (std::vector<std::string>{"ID", "Form", "User", "Contact", "Customer", "FormDesc",
                                  "CustomerN", "Factor", "City", "State", "Due", "Entered", "Part",
                                  "Order", "Ship", "StrComment", "QtAddress", "XmlRef"}));
    db::RowSet first = c.Query("SELECT ID FROM IDcontrol");
    ASSERT_FALSE(first.Eof());
    EXPECT_EQ(first.Fields("id").ToString(), "10000");

    // A row with only the required columns: the others read as "0".
    c.Execute("INSERT INTO SavedUnits (ID, Form, Entered) VALUES (?, ?, ?)",
              {"10001", "Fhd035f", "01/15/2025"});
    db::RowSet row = c.Query("SELECT * FROM SavedUnits WHERE ID = ?", {"10001"});
    EXPECT_EQ(row.Fields("customern").ToString(), "0");
    EXPECT_EQ(row.Fields("ENTERED").ToString(), "01/15/2025");
    EXPECT_EQ(row.Fields("strcomment").ToString(), "0");
}

TEST_F(UnitDBaseTest, QuoteRowsAreRefusedAsTheirColumnsDemand) {
    OpenCustomer();
    db::Connection& c = c_.CustomerConnection;
    const char* insert =
        "INSERT INTO SavedUnits (ID, Form, StrComment, Factor, Entered) VALUES (?, ?, ?, ?, ?)";
    c.Execute(insert, {"10002", "Swingara", std::string(50, 'c'), "B500C450S450", "01/15/2025"});
    struct Case {
        const char* what;
        db::Params values;
    };
    const Case refused[] = {
        {"number in use", {"10002", "Fixara", "", "", "01/15/2025"}},
        {"comment of 51", {"10003", "Fixara", std::string(51, 'c'), "", "01/15/2025"}},
        {"factor of 16", {"10003", "Fixara", "", std::string(16, 'B'), "01/15/2025"}},
        {"empty form", {"10003", "", "", "", "01/15/2025"}},
        {"no entered date", {"10003", "Fixara", "", "", db::Value()}},
        {"six-digit id", {"100031", "Fixara", "", "", "01/15/2025"}},
    };
    for (const Case& r : refused) {
        SCOPED_TRACE(r.what);
        RaisedError([&] { c.Execute(insert, r.values); });
    }
    EXPECT_EQ(c.Query("SELECT * FROM SavedUnits").RecordCount(), 1);
}

TEST_F(UnitDBaseTest, CustomerAndEmailTablesTakeTheirOddNames) {
    OpenCustomer();
    db::Connection& c = c_.CustomerConnection;
    EXPECT_EQ(
        c.TableColumns("CustomerData1"),
        (std::vector<std::string>{"CustomerName", "Customer#", "FactorCode", "City", "State"}));
    const char* add =
        "INSERT INTO CustomerData1 ([Customer#], CustomerName, City, State, FactorCode) "
        "VALUES (?, ?, ?, ?, ?)";
    c.Execute(add, {"A100", "O'HARA GLASS", "AUSTIN", "TX", "B500"});
    // A number on file is a duplicate key.
    RaisedError([&] { c.Execute(add, {"A100", "OTHER", "AUSTIN", "TX", "B500"}); });
    c.Execute("UPDATE CustomerData1 SET City = ? WHERE [Customer#] = ? AND CustomerName = ?",
              {"DALLAS", "A100", "O'HARA GLASS"});
    db::RowSet rs = c.Query("SELECT * FROM CustomerData1");
    EXPECT_EQ(rs.Fields(3).ToString(), "DALLAS");
    EXPECT_EQ(rs.Fields("customer#").ToString(), "A100");

    EXPECT_EQ(c.TableColumns("E-Mail"), (std::vector<std::string>{"email addresses"}));
    c.Execute("INSERT INTO [E-Mail] ([email addresses]) VALUES (?)", {"desk@example.com"});
    EXPECT_EQ(c.Query("SELECT * FROM [E-Mail]").Fields("Email Addresses").ToString(),
              "desk@example.com");
    EXPECT_EQ(c.Execute("DELETE FROM [E-Mail] WHERE [email addresses] = ?", {"desk@example.com"}),
              1);
}

TEST_F(UnitDBaseTest, StockGlassMatchesSizesGivenAsText) {
    OpenCustomer();
    db::Connection& c = c_.CustomerConnection;
    c.Execute(
        "INSERT INTO StockGlass (width, height, thickness, color, CP_Span, CP_Edge, TBW, "
        "polished, StockCode, Description) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {24, 72, "1/4", "Clear", "0", "0", "0", "0", "SG-24-72", "panel lite"});
    const char* find =
        "SELECT StockCode FROM StockGlass WHERE width = ? AND height = ? AND thickness = ? AND "
        "color = ? AND CP_Span = ? AND CP_Edge = ? AND TBW = ?";
    db::RowSet rs = c.Query(find, {"24", "72.0", "1/4", "Clear", "0", "0", "0"});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields("stockcode").ToString(), "SG-24-72");
    EXPECT_EQ(c.Query("SELECT * FROM StockGlass WHERE width BETWEEN ? AND ?", {23.75, 24.4375})
                  .RecordCount(),
              1);
}

// The template the build delivers opens with the default password. Opened
// from a copy: opening in place writes a journal into the template, which
// tests running beside this one are copying. Its catalogue is the file the
// data step signed, told by its bytes.
TEST(DeliveredDatabases, OpenWithTheDefaultPassword) {
    const std::string share = std::string(QUORVEX_BINARY_DIR) + "/share/quorvex/";
    if (!fs::exists(share + "Customer.db")) GTEST_SKIP() << "data step not built";
    sys::testing::TempFolder copy;
    for (const char* db : {"Customer.db", "Stock.db"}) fs::copy_file(share + db, copy.path() + db);
    Connections c;
    UnitDBase::OpenCustomerDb(c, UnitDBase::kDefaultDatabasePassword, copy.path());
    EXPECT_TRUE(c.CustomerConnection.HasTable("SavedUnits"));
    EXPECT_EQ(c.CustomerConnection.Query("SELECT * FROM SavedUnits").RecordCount(), 0);
    UnitDBase::CloseCustomerDb(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    UnitDBase::OpenStockDb(c, UnitDBase::kDefaultDatabasePassword, copy.path());
    EXPECT_TRUE(c.StockConnection.HasTable("Control"));
    EXPECT_TRUE(db::FileSealHolds(c.StockConnection, db::DeliveredCatalogueKey()));
    UnitDBase::CloseStockDb(c);
}

// A copy of the delivered sample catalogue in a folder of its own.
class DeliveredCatalogue : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string share = std::string(QUORVEX_BINARY_DIR) + "/share/quorvex/";
        if (!fs::exists(share + "Stock.db")) GTEST_SKIP() << "data step not built";
        folder_ = temp_.path();
        fs::copy_file(share + "Stock.db", folder_ + "Stock.db");
        fs::copy_file(share + "Stock.db", folder_ + "delivered.db");
    }
    // Stock.db as delivered, then `sql` run on it by another tool.
    void EditOutside(const std::string& sql) {
        fs::copy_file(folder_ + "delivered.db", folder_ + "Stock.db",
                      fs::copy_options::overwrite_existing);
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((folder_ + "Stock.db").c_str(), &raw), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(raw);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    long OpenError() {
        Connections c;
        return RaisedError(
                   [&] { UnitDBase::OpenStockDb(c, UnitDBase::kDefaultDatabasePassword, folder_); })
            .Number();
    }

    sys::testing::TempFolder temp_;
    std::string folder_;
};

// Whatever a copy carries (the database password, the programs, the public
// key) does not let anyone seal an edited catalogue the programs accept.
TEST_F(DeliveredCatalogue, AnEditResealedWithAnyoneElsesKeyIsRefused) {
    {
        db::Connection c;
        c.Open(folder_ + "Stock.db", db::Mode::ReadWrite, UnitDBase::kDefaultDatabasePassword);
        c.Execute("UPDATE PriceTable SET Silver = Silver * 2");
        db::SealDatabase(c, db::SigningKey::Generate());
    }
    EXPECT_EQ(OpenError(), UnitDBase::kErrCatalogueNotAsDelivered);
}

TEST_F(DeliveredCatalogue, TheSealCoversEveryValueToTheCent) {
    const std::string edits[] = {
        "UPDATE Markups SET Rain = Rain + 0.01 WHERE Model = 19 AND Bead = '1/4'",
        "UPDATE PriceTable SET Silver = Silver + 0.01 WHERE rowid = 1",
        std::string("UPDATE PriceTable SET Silver = Silver - 0.01 WHERE rowid = ") +
            "(SELECT max(rowid) FROM PriceTable)",
    };
    for (const std::string& sql : edits) {
        EditOutside(sql);
        EXPECT_EQ(OpenError(), UnitDBase::kErrCatalogueNotAsDelivered) << sql;
    }
    EditOutside("UPDATE Markups SET Rain = Rain WHERE Model = 19");  // no value changed
    EXPECT_EQ(OpenError(), 0);
}

}  // namespace
}  // namespace hubara
