// Start-up of Hubara on a fresh program folder: the splash form's steps for
// dealers and in-house users, the update comparison against a local update
// site, the settings it creates, the running-copy refusal and the way out.
#include <gtest/gtest.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/params.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "main/shell/hubara_program.h"
#include "main/shell/splash.h"
#include "main/shell/tests/startup_fixtures.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "pdf/my_pdf.h"
#include "platform/basic/dates.h"
#include "platform/db/connection.h"
#include "platform/db/seal.h"
#include "platform/db/signing_key.h"
#include "platform/db/testing/delivered_signing_key.h"
#include "platform/db/testing/forged_log.h"
#include "platform/forms/script_host.h"
#include "platform/print/printer.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/single_instance.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara {
namespace {

using testing::LocalHttpServer;
using testing::ProgramFolderFixture;
using testing::RunScenario;
using testing::ScenarioRun;

class Startup : public ::testing::Test {
  protected:
    void SetUp() override {
        // No update site unless a test serves one: a port nobody listens on.
        home.Set("General", "UpdateSite", "127.0.0.1:1");
        home.Set("General", "HelpViewer", "true");
    }
    void TearDown() override {
        UnitState& u = Unit();
        if (u.StockConnection.IsOpen()) UnitDBase::CloseStockDb(u);
        u.ActiveForm = nullptr;
        ReleaseRunningCopy();
    }
    // An update site that publishes a release of the given date text.
    void Publish(const std::string& dateText) {
        server.Serve("/updates/Update.txt", dateText + "\r\nChanges of the release\r\n");
        home.Set("General", "UpdateSite", server.Host());
    }
    // The delivered catalogue with its must-update-by date in the past.
    void UseOutOfDateStock() {
        std::vector<std::string> scripts;
        for (const auto& e : std::filesystem::directory_iterator(std::string(QUORVEX_SOURCE_DIR) +
                                                                 "/data/sql/stock"))
            scripts.push_back(e.path().string());
        std::sort(scripts.begin(), scripts.end());
        home.Write("outdated.sql", "UPDATE Control SET ControlDate = '2020-01-01' WHERE Seq = 1;");
        scripts.push_back(home.Path("outdated.sql"));
        db::BuildDatabase(home.Path("Stock.db"), scripts, UnitDBase::kDefaultDatabasePassword,
                          &db::testing::DeliveredSigningKey());
    }
    int UpdateRequests() const {
        int n = 0;
        for (const std::string& p : server.Requests()) n += p == "/updates/Update.txt";
        return n;
    }

    ProgramFolderFixture home;
    LocalHttpServer server;
};

// Continue on the splash form leads to page 1 of the main menu.
const char* kToMainMenu =
    "click Command1\n"
    "print Label3\n"
    "print-state ActiveForm\n";

TEST_F(Startup, DealerStartReachesTheMainMenuWithNothingOffered) {
    ScenarioRun r = RunScenario(kToMainMenu);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Label3=Page 1\nActiveForm=Config\n");
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    for (const char* folder : {"Settings", "Quotes", "CutSheets"}) EXPECT_TRUE(home.Exists(folder));
    EXPECT_EQ(home.Get("GENERAL", "AutoUpdate"), "True");
    const UnitState& u = Unit();
    EXPECT_EQ(u.ProgramFolder, home.Path(""));
    EXPECT_EQ(u.SettingsPath, home.SettingsFile());
    EXPECT_FALSE(u.InHouse);
    EXPECT_TRUE(u.StockConnection.IsOpen());
    EXPECT_FALSE(u.ControlRows.IsEmpty());
}

// An in-house start makes the working and factory folders, clears nothing
// another copy of the user may still show, and skips the updates and the
// date check.
TEST_F(Startup, InHouseMakesTheFactoryFoldersSkipsUpdatesAndTheDateCheckButLoadsTheTables) {
    Publish("12/31/98");
    home.Set("general", "InHouse", "True");
    // Out of date price tables: a dealer would be told, in-house users are not.
    std::filesystem::remove_all(home.Path("Quotes"));
    std::filesystem::remove_all(home.Path("CutSheets"));
    UseOutOfDateStock();
    const std::string page = "CutSheets/" + modINI::GetWindowsUser() + "-LmoHinge-01A2FF.jpg";
    // A copy that holds the running-copy lock does not stop an in-house start.
    sys::SingleInstance other("hubara", home.Path(""));
    ASSERT_TRUE(other.Acquire());

    std::filesystem::create_directories(home.Path("CutSheets"));
    home.Write(page, "a page another copy shows");
    ScenarioRun r = RunScenario(kToMainMenu);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Label3=Page 1\nActiveForm=Config\n");
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    for (const char* folder :
         {"Quotes", "CutSheets/allocations", "CutSheets/glass/pics", "CutSheets/glass/xml"})
        EXPECT_TRUE(std::filesystem::is_directory(home.Path(folder))) << folder;
    EXPECT_TRUE(home.Exists(page));
    EXPECT_EQ(home.Get("GENERAL", "AutoUpdate"), "");
    EXPECT_EQ(UpdateRequests(), 0);
    EXPECT_TRUE(Unit().InHouse);
    EXPECT_FALSE(Unit().PriceRows.IsEmpty());
}

TEST_F(Startup, AStalledUpdateSiteHoldsTheStartAFewSecondsAndNothingIsTold) {
    server.Stall("/updates/Update.txt");
    home.Set("General", "UpdateSite", server.Host());
    auto start = std::chrono::steady_clock::now();
    ScenarioRun r = RunScenario(kToMainMenu);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Label3=Page 1\nActiveForm=Config\n");
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
}

TEST_F(Startup, TemporariesOfKilledWritersAreCleared) {
    auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::create_directories(home.Path("CutSheets"));
    for (const char* left : {"Settings/.Quorvex.ini.tmp-a1B2c3",
                             "CutSheets/.Shower 1.pdf.tmp-Zz9x8Y", ".Stock.db.tmp-000000"}) {
        home.Write(left, "partial");
        std::filesystem::last_write_time(home.Path(left), old);
    }
    home.Write("CutSheets/.keep.pdf.tmp-QQQQQQ", "a writer at work");
    // Page pictures of this user's preview that was killed go; another
    // user's stay.
    const std::string user = modINI::GetWindowsUser();
    home.Write("CutSheets/" + user + "-LmoHinge-01A2fF.jpg", "page");
    home.Write("CutSheets/" + user + "-LmoHinge-keep.jpg", "not a page picture");
    home.Write("CutSheets/other" + user + "-LmoHinge-01A2FF.jpg", "page of another user");
    ScenarioRun r = RunScenario(kToMainMenu);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(home.Exists("Settings/.Quorvex.ini.tmp-a1B2c3"));
    EXPECT_FALSE(home.Exists("CutSheets/.Shower 1.pdf.tmp-Zz9x8Y"));
    EXPECT_FALSE(home.Exists(".Stock.db.tmp-000000"));
    EXPECT_TRUE(home.Exists("CutSheets/.keep.pdf.tmp-QQQQQQ"));
    EXPECT_FALSE(home.Exists("CutSheets/" + user + "-LmoHinge-01A2fF.jpg"));
    EXPECT_TRUE(home.Exists("CutSheets/" + user + "-LmoHinge-keep.jpg"));
    EXPECT_TRUE(home.Exists("CutSheets/other" + user + "-LmoHinge-01A2FF.jpg"));
}

TEST_F(Startup, OutOfDatePriceTablesAreToldToADealer) {
    UseOutOfDateStock();

    ScenarioRun r =
        RunScenario("answer \"PRICE TABLES ARE OUT OF DATE\" -> No\n" + std::string(kToMainMenu));
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].rfind("Date Sensitive Material: PRICE TABLES ARE OUT OF DATE,", 0), 0u);
}

TEST_F(Startup, MissingSettingsFileTakesDefaultsAndCreatesItWithAutoUpdate) {
    std::filesystem::remove(home.SettingsFile());
    // Without the installed-date file the automatic check, which now runs
    // on this first start, fails and switches itself off.
    std::filesystem::remove(home.Path("Update/Current.xvx"));
    ScenarioRun r = RunScenario("answer \"File not found\" -> OK\n" + std::string(kToMainMenu));
    EXPECT_EQ(r.code, 0) << r.err;
    // Told once, naming the file.
    EXPECT_EQ(r.messages, (std::vector<std::string>{"Auto Update Failed: File not found: " +
                                                    home.Path("Update/Current.xvx")}));
    EXPECT_FALSE(Unit().InHouse);
    EXPECT_FALSE(Unit().ShowModel);
    EXPECT_EQ(home.Get("GENERAL", "AutoUpdate"), "False");

    // Not again while automatic updating is off.
    TearDown();
    r = RunScenario(kToMainMenu);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
}

TEST_F(Startup, MissingSettingsFileOnAnInstalledReleaseShowsNothing) {
    std::filesystem::remove(home.SettingsFile());
    ScenarioRun r = RunScenario(kToMainMenu);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    EXPECT_EQ(home.Get("GENERAL", "AutoUpdate"), "True");
    for (const char* folder : {"Settings", "Quotes", "CutSheets"}) EXPECT_TRUE(home.Exists(folder));
}

TEST_F(Startup, NewerReleaseIsOfferedAndTheWebUpdateRuns) {
    home.Write("Update/Current.xvx", "06/01/26,installed release\r\n");
    home.Set("General", "AutoUpdate", "False");
    Publish("07/15/26");
    ScenarioRun r = RunScenario(
        "answer \"Software updates are available\" -> OK\n"
        "print Me.Caption\n"
        "close\n" +
        std::string(kToMainMenu));
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.messages.size(), 1u);
    // The update dialog, closed with its close box: the start goes on.
    EXPECT_EQ(r.out.rfind("Me.Caption=Quorvex checkup  - your version: 06/01/26 - update "
                          "version: 07/15/26\n",
                          0),
              0u)
        << r.out;
    EXPECT_EQ(r.messages[0],
              "Date Sensitive Material: Software updates are available. Please Download and Run "
              "The UPDATE");
    EXPECT_EQ(UpdateRequests(), 2);  // the comparison and the dialog
    EXPECT_TRUE(home.Exists("Update/update.txt"));
}

TEST_F(Startup, EqualOrOlderReleaseOffersNothing) {
    for (const char* published : {"06/01/26", "05/31/26"}) {
        home.Write("Update/Current.xvx", "06/01/26,installed release\r\n");
        home.Set("General", "AutoUpdate", "True");
        Publish(published);
        ScenarioRun r = RunScenario(kToMainMenu);
        EXPECT_EQ(r.code, 0) << published << r.err;
        EXPECT_TRUE(r.messages.empty()) << published;
        TearDown();
    }
    EXPECT_EQ(UpdateRequests(), 4);  // the automatic check and the comparison, twice
}

TEST_F(Startup, AutoUpdateAsksFirstThenTheComparisonOffersAgain) {
    home.Write("Update/Current.xvx", "06/01/26\r\n");
    home.Set("General", "AutoUpdate", "True");
    Publish("07/15/26");
    ScenarioRun r = RunScenario(
        "answer \"Run Web Update?\" -> No\n"
        "answer \"Software updates are available\" -> OK\n"
        "close\n" +
        std::string(kToMainMenu));
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[0], "Update Available: Run Web Update?");
    EXPECT_EQ(r.messages[1].rfind("Date Sensitive Material: ", 0), 0u);
    EXPECT_EQ(home.Get("General", "AutoUpdate"), "True");
}

// A host with an event loop, as the Qt host has: it keeps the descriptors it
// watches, each with the file it was when the watch began.
class LoopHost : public forms::ScriptHost {
  public:
    using ScriptHost::ScriptHost;
    bool HasEventLoop() const override { return true; }
    void WatchDescriptor(int fd, std::function<void()> ready) override {
        struct stat st {};
        if (ready && fstat(fd, &st) == 0)
            watched_[fd] = st.st_ino;
        else
            watched_.erase(fd);
    }
    // Descriptors still watched that were closed meanwhile or are another
    // file now: a loop watching them wakes for nothing, or for ever.
    std::vector<int> Stale() const {
        std::vector<int> stale;
        for (auto [fd, ino] : watched_) {
            struct stat st {};
            if (fstat(fd, &st) != 0 || st.st_ino != ino) stale.push_back(fd);
        }
        return stale;
    }

  private:
    std::map<int, ino_t> watched_;
};

// The web update closes and opens the catalogue again while the first
// start's check of it is still left to a worker (the price-table date check
// offers it from the start form's load; the update site's answer comes
// later): the loop stops watching the check's descriptor before it closes,
// and the catalogue opened again is checked in full.
TEST_F(Startup, AWebUpdateBeforeTheVerdictLeavesNoClosedDescriptorWatched) {
    UseOutOfDateStock();
    std::ostringstream out, err;
    std::vector<int> stale;
    {
        LoopHost host(out);
        forms::ScopedHost scope(host);
        std::istringstream in(
            "answer \"PRICE TABLES ARE OUT OF DATE\" -> Yes\n"
            "print Me.Caption\n"
            "close\n");
        EXPECT_EQ(host.Run(in, "scenario", Program(), {}, err), 0) << err.str();
        stale = host.Stale();
    }
    EXPECT_EQ(out.str().rfind("Me.Caption=Quorvex checkup", 0), 0u) << out.str();
    EXPECT_TRUE(stale.empty()) << "watched after it closed: descriptor " << stale.front();
    EXPECT_TRUE(Unit().StockConnection.IsOpen());
    EXPECT_FALSE(Unit().StockCheckUnderWay);
}

// A dealer's page turns on the main menu do not wait for the catalogue's
// check the start left running; the first choice of a product does, and a
// catalogue not as delivered is told there and ends the program.
TEST_F(Startup, PageTurnsGoAheadOfTheCataloguesVerdictAndAProductWaitsForIt) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(home.Path("Stock.db").c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, "UPDATE PriceTable SET Silver = Silver + 1024", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    std::ostringstream out, err;
    std::vector<std::string> told;
    {
        LoopHost host(out);
        forms::ScopedHost scope(host);
        // Nothing is told before the product is chosen; nothing runs after.
        std::istringstream in(
            "click Command1\n"
            "click Command1\nprint Label3\nclick Command2\nprint Label3\nmessages\n"
            "answer \"Database not available\" -> OK\n"
            "mouse I(3) down 10 10\n"
            "print Label3\n");
        host.Run(in, "scenario", Program(), {}, err);
        told = host.TakeMessages();
    }
    EXPECT_EQ(out.str(), "Label3=Page 2\nLabel3=Page 1\n") << err.str();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(
        told[0].rfind("Error: Database not available for Stock.db: Stock.db has been changed", 0),
        0u)
        << told[0];
    EXPECT_NE(err.str().find("the program has ended"), std::string::npos) << err.str();
    EXPECT_FALSE(Unit().StockConnection.IsOpen());
}

// What anyone holding the program folder can write beside the catalogue: a
// table cache of the price list with one price halved, in the form and under
// the key (StockTables.key and the public key the programs carry) that a
// cache beside the catalogue was once trusted by.
class ForgedTableCache {
  public:
    ForgedTableCache(const std::string& folder) : folder_(folder) {}

    void Write(db::Connection& stock) {
        const std::string secretPath = folder_ + "StockTables.key";
        std::string secret;
        if (!sys::ReadWholeFile(secretPath, &secret) || secret.size() != 32) {
            secret.assign(32, 's');
            std::ofstream(secretPath, std::ios::binary | std::ios::trunc) << secret;
        }
        const std::string key = Hmac(secret, db::DeliveredCatalogueKey());
        struct stat st {};
        ASSERT_EQ(::stat((folder_ + "Stock.db").c_str(), &st), 0);
        std::string body;
        Put(body, std::uint32_t{0x01020304});
        Put(body, static_cast<std::uint64_t>(st.st_dev));
        Put(body, static_cast<std::uint64_t>(st.st_ino));
        Put(body, static_cast<std::uint64_t>(st.st_size));
        Put(body, Ns(st.st_mtim));
        Put(body, Ns(st.st_ctim));
        PutText(body, db::StoredSeal(stock).value());
        const char* tables[] = {"PriceTable", "PriceTable1"};
        Put(body, std::uint32_t{2});
        for (const char* table : tables) {
            const std::string query = std::string("Select * from ") + db::QuoteName(table) +
                                      " order by ModelIndex, Field1";
            PutTable(body, query, stock.OpenCursor(query));
        }
        std::string iv(12, 'i');
        const std::string mac = Gmac(Hmac("quorvex table cache:" + key, ""), iv, body);
        std::ofstream(folder_ + "StockTables.cache", std::ios::binary | std::ios::trunc)
            << "QVXTBLC1" << iv << body << mac;
    }

  private:
    template <class T>
    static void Put(std::string& out, T v) {
        out.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    static void PutText(std::string& out, const std::string& text) {
        Put(out, static_cast<std::uint32_t>(text.size()));
        out += text;
    }
    static std::int64_t Ns(const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    // Every row as read, with the first number above 100 of each halved.
    static void PutTable(std::string& out, const std::string& query, db::RowSet rows) {
        std::vector<std::uint32_t> starts{0};
        std::string kinds, cells;
        std::vector<std::string> texts;
        std::map<std::string, std::uint32_t> ids;
        for (; !rows.Eof(); rows.MoveNext()) {
            bool halved = false;
            for (long f = 0; f < rows.FieldCount(); ++f) {
                const db::Value v = rows.Fields(f);
                if (v.IsNull()) {
                    kinds += '\0';
                    Put(cells, std::uint64_t{0});
                } else if (v.GetType() == db::Value::Type::Integer ||
                           v.GetType() == db::Value::Type::Double) {
                    double number = v.GetType() == db::Value::Type::Integer
                                        ? static_cast<double>(v.AsInteger())
                                        : v.AsDouble();
                    if (number > 100 && !halved) number /= 2, halved = true;
                    kinds += '\1';
                    Put(cells, number);
                } else {
                    const auto [at, added] =
                        ids.emplace(v.ToString(), static_cast<std::uint32_t>(texts.size()));
                    if (added) texts.push_back(v.ToString());
                    kinds += '\2';
                    Put(cells, std::uint64_t{at->second});
                }
            }
            starts.push_back(static_cast<std::uint32_t>(kinds.size()));
        }
        PutText(out, query);
        Put(out, static_cast<std::uint64_t>(starts.size() - 1));
        Put(out, static_cast<std::uint64_t>(kinds.size()));
        Put(out, static_cast<std::uint32_t>(texts.size()));
        out.append(reinterpret_cast<const char*>(starts.data()), starts.size() * 4);
        out += kinds;
        out += cells;
        for (const std::string& t : texts) PutText(out, t);
    }
    static std::string Hmac(std::string_view key, std::string_view data) {
        unsigned char out[32];
        unsigned int size = sizeof out;
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &size);
        return std::string(reinterpret_cast<const char*>(out), size);
    }
    static std::string Gmac(const std::string& key, std::string iv, const std::string& data) {
        EVP_MAC* mac = EVP_MAC_fetch(nullptr, "GMAC", nullptr);
        EVP_MAC_CTX* ctx = EVP_MAC_CTX_new(mac);
        char cipher[] = "AES-256-GCM";
        const OSSL_PARAM params[] = {
            OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_CIPHER, cipher, 0),
            OSSL_PARAM_construct_octet_string(OSSL_MAC_PARAM_IV, iv.data(), iv.size()),
            OSSL_PARAM_construct_end()};
        unsigned char out[16];
        std::size_t size = 0;
        EVP_MAC_init(ctx, reinterpret_cast<const unsigned char*>(key.data()), key.size(), params);
        EVP_MAC_update(ctx, reinterpret_cast<const unsigned char*>(data.data()), data.size());
        EVP_MAC_final(ctx, out, &size, sizeof out);
        EVP_MAC_CTX_free(ctx);
        EVP_MAC_free(mac);
        return std::string(reinterpret_cast<const char*>(out), size);
    }

    std::string folder_;
};

// Prices come from the signed catalogue alone, whatever else lies in the
// folder its owner can write: a table cache, or a log of the engine that
// doubles every price (the catalogue itself and its digest unchanged).
TEST_F(Startup, AForgedTableCacheOrLogBesideTheCatalogueIsNotPricedFrom) {
    const std::string stock = home.Path("Stock.db");
    const struct {
        const char* what;
        std::function<void()> forge;
    } cases[] = {
        {"a table cache",
         [&] {
             db::Connection c;
             c.Open(stock, db::Mode::ReadOnly, UnitDBase::kDefaultDatabasePassword);
             ForgedTableCache(home.Path("")).Write(c);
         }},
        {"a write-ahead log",
         [&] {
             db::testing::ForgeLogBeside(stock,
                                         "UPDATE PriceTable SET Silver = Silver * 2, Gold = Gold "
                                         "* 2; UPDATE PriceTable1 SET Silver = Silver * 2, Gold "
                                         "= Gold * 2;");
         }},
    };
    const auto firstRow = [] {
        const db::LoadedTable& prices = Unit().PriceRows;
        std::vector<double> row;
        for (long field = 0; field < prices.FieldCount(); ++field)
            if (prices.IsNumber(field, 0)) row.push_back(prices.Number(field, 0));
        return row;
    };
    for (const auto& c : cases) {
        ScenarioRun first = RunScenario(kToMainMenu);
        ASSERT_EQ(first.code, 0) << first.err;
        const std::vector<double> delivered = firstRow();
        ASSERT_FALSE(delivered.empty());
        TearDown();
        c.forge();
        ScenarioRun second = RunScenario(kToMainMenu);
        ASSERT_EQ(second.code, 0) << c.what << second.err;
        EXPECT_TRUE(second.messages.empty()) << c.what << second.messages.front();
        EXPECT_EQ(firstRow(), delivered) << c.what;
        TearDown();
    }
}

TEST_F(Startup, AutoUpdateWithAnUnreadableReleaseDateSwitchesItselfOff) {
    home.Set("General", "AutoUpdate", "True");
    Publish("<html>");
    ScenarioRun r = RunScenario("answer \"No release date\" -> OK\n" + std::string(kToMainMenu));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.messages,
              (std::vector<std::string>{"Auto Update Failed: No release date in " +
                                        home.Path("Update/update.txt") + ": \"<html>\""}));
    EXPECT_EQ(home.Get("General", "AutoUpdate"), "False");
    EXPECT_EQ(r.out, "Label3=Page 1\nActiveForm=Config\n");
}

TEST_F(Startup, ShowModelIsToldBeforeAnyOtherMessage) {
    home.Set("general", "ShowModel", "True");
    sys::SingleInstance other("hubara", home.Path(""));
    ASSERT_TRUE(other.Acquire());
    ScenarioRun r = RunScenario(
        "answer \"Debug Model\" -> OK\n"
        "answer \"PROGRAM IS ALREADY OPEN\" -> OK\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.messages, (std::vector<std::string>{
                              "Quorvex: Debug Model Info Is Now Set",
                              "Quorvex: PROGRAM IS ALREADY OPEN OR IS CURRENTLY OPENING"}));
    EXPECT_TRUE(Unit().ShowModel);

    // The in-house and network switches are read after the message.
    home.Set("general", "InHouse", "True");
    home.Set("general", "Network", "True");
    std::vector<bool> whileShown;
    r = RunScenario("answer \"Debug Model\" -> OK\n", [&](const forms::MessageBox& box) {
        if (box.text.rfind("Debug Model", 0) == 0)
            whileShown = {Unit().InHouse, Unit().NetworkInstall};
    });
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(whileShown, (std::vector<bool>{false, false}));
    EXPECT_TRUE(Unit().InHouse);
    EXPECT_TRUE(Unit().NetworkInstall);
}

TEST_F(Startup, SecondCopyOfADealerIsRefusedBeforeTheDatabaseOpens) {
    sys::SingleInstance other("hubara", home.Path(""));
    ASSERT_TRUE(other.Acquire());
    ScenarioRun r = RunScenario(
        "answer \"PROGRAM IS ALREADY OPEN\" -> OK\n"
        "print-state ActiveForm\n");
    EXPECT_NE(r.err.find("the program has ended"), std::string::npos) << r.err;
    EXPECT_FALSE(Unit().StockConnection.IsOpen());
    // It knocked, so that the copy already open comes to the front.
    EXPECT_EQ(other.ProcessKnocks(), 1);
}

TEST_F(Startup, MissingStockDatabaseIsToldAndEndsTheProgram) {
    std::filesystem::remove(home.Path("Stock.db"));
    ScenarioRun r = RunScenario("answer \"Database not available\" -> OK\nprint Label3\n");
    EXPECT_NE(r.err.find("the program has ended"), std::string::npos) << r.err;
    EXPECT_EQ(r.messages, std::vector<std::string>{"Error: Database not available for Stock.db"});
    EXPECT_FALSE(Unit().StockConnection.IsOpen());
}

// The program derives the database key ahead of the open, from the same
// setting: a wrong one is still refused before the main menu.
TEST_F(Startup, AWrongDatabasePasswordIsRefusedBeforeTheMainMenu) {
    home.Set("General", "DbPassword", "not the delivered one");
    ScenarioRun r = RunScenario("answer \"Database not available\" -> OK\nprint Label3\n");
    EXPECT_NE(r.err.find("the program has ended"), std::string::npos) << r.err;
    EXPECT_EQ(r.messages, std::vector<std::string>{"Error: Database not available for Stock.db"});
    EXPECT_FALSE(Unit().StockConnection.IsOpen());
}

// A catalogue that is not as delivered, or that a killed writer left half
// changed, is refused with what to do, naming the files.
TEST_F(Startup, StockDatabaseNotAsDeliveredIsToldWithWhatToDo) {
    namespace fs = std::filesystem;
    const std::string stock = home.Path("Stock.db");
    auto editOutside = [&](const char* sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(stock.c_str(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    };
    auto killWriter = [&] {
        {
            db::Connection writer;
            writer.Open(stock, db::Mode::ReadWrite, UnitDBase::kDefaultDatabasePassword);
            writer.Execute("PRAGMA cache_size = 1");
            writer.BeginTrans();
            writer.Execute("UPDATE PriceTable SET HeightLow = HeightLow + 1");
            fs::copy_file(stock, home.Path("killed.db"));
            fs::copy_file(stock + "-journal", home.Path("killed.db-journal"));
            writer.RollbackTrans();
        }
        fs::rename(home.Path("killed.db"), stock);
        fs::rename(home.Path("killed.db-journal"), stock + "-journal");
    };
    const struct {
        const char* what;
        std::function<void()> damage;
        std::string told;
    } cases[] = {
        {"a price edited with another tool",
         [&] { editOutside("UPDATE PriceTable SET Silver = Silver + 1024"); },
         "Stock.db has been changed or damaged since it was delivered"},
        {"the seal removed", [&] { editOutside("DROP TABLE QuorvexSeal"); },
         "Stock.db carries no seal of a delivered catalogue"},
        {"a writer killed mid-change", killWriter,
         "Stock.db-journal beside Stock.db holds a change that was cut short"},
    };
    fs::copy_file(stock, home.Path("delivered.db"));
    for (const auto& c : cases) {
        fs::copy_file(home.Path("delivered.db"), stock, fs::copy_options::overwrite_existing);
        fs::remove(stock + "-journal");
        c.damage();
        ScenarioRun r = RunScenario("answer \"Database not available\" -> OK\nprint Label3\n");
        EXPECT_NE(r.err.find("the program has ended"), std::string::npos) << c.what << r.err;
        ASSERT_EQ(r.messages.size(), 1u) << c.what;
        EXPECT_EQ(r.messages[0].rfind("Error: Database not available for Stock.db: " + c.told, 0),
                  0u)
            << r.messages[0];
        EXPECT_NE(r.messages[0].find("Copy the delivered Stock.db into " +
                                     fs::path(stock).parent_path().string() + " again"),
                  std::string::npos)
            << r.messages[0];
        EXPECT_FALSE(Unit().StockConnection.IsOpen()) << c.what;
        TearDown();
    }
}

// A program folder that cannot hold its folders says so once, naming it.
TEST_F(Startup, UnwritableProgramFolderIsToldOnce) {
    namespace fs = std::filesystem;
    for (const char* folder : {"Settings", "Quotes", "CutSheets"})
        fs::remove_all(home.Path(folder));
    home.Write("Settings", "not a folder");
    home.Write("Quotes", "not a folder");
    ScenarioRun r = RunScenario("answer \"The program folder\" -> OK\n" + std::string(kToMainMenu));
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.messages.size(), 1u) << r.messages.back();
    EXPECT_EQ(r.messages[0], "Quorvex: The program folder " + home.Path("") +
                                 " cannot be written: Settings (Not a directory), Quotes (Not a "
                                 "directory) cannot take new files. Quotes and cut sheets saved "
                                 "there are lost. Settings cannot be saved.");
    EXPECT_TRUE(home.Exists("CutSheets"));
}

// A dealer's own link of CutSheets to another disk is followed; another
// user's link in the shared program folder is not, and the start says so.
TEST_F(Startup, ACutSheetLinkIsFollowedOnlyWhenATrustedUserOwnsIt) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    namespace fs = std::filesystem;
    sys::testing::TempFolder disk;
    const std::string link = home.Path("CutSheets");
    for (const uid_t owner : {0u, 65534u}) {
        fs::remove_all(link);
        fs::create_directory_symlink(disk.path(), link);
        ASSERT_EQ(lchown(link.c_str(), owner, 0), 0);
        ScenarioRun r =
            RunScenario("answer \"The program folder\" -> OK\n" + std::string(kToMainMenu));
        EXPECT_EQ(r.code, 0) << r.err;
        if (owner == 0) {
            EXPECT_TRUE(r.messages.empty()) << r.messages.front();
        } else {
            EXPECT_EQ(r.messages, std::vector<std::string>{
                                      "Quorvex: The program folder " + home.Path("") +
                                      " cannot be written: CutSheets (" + link +
                                      " is a link owned by another user, which is not followed) "
                                      "cannot take new files. Quotes and cut sheets saved there "
                                      "are lost."});
        }
        TearDown();
    }
}

// The first dealer of a shared program folder owns the folders; his link at
// CutSheets or CutSheets/glass is still another user's link: an in-house
// start makes no folder behind it, the cut sheet's page pictures or factory
// files are refused, and every refusal names the link as its cause.
TEST_F(Startup, AnInHouseCutSheetMakesNothingBehindTheFolderOwnersLink) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    namespace fs = std::filesystem;
    constexpr uid_t kFirstDealer = 65534;
    const struct {
        const char* link;
        const char* holder;  // the folder the link lies in
        const char* startNames;
        const char* refused;  // the refusal of a file behind it
    } cases[] = {
        {"CutSheets/glass", "CutSheets", "CutSheets/glass/pics (", "The factory file "},
        {"CutSheets", "", "CutSheets (", "The file "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        home.Set("general", "InHouse", "True");
        sys::testing::TempFolder theirs;
        const std::string link = home.Path(c.link);
        fs::remove_all(home.Path("CutSheets"));
        fs::create_directories(home.Path("CutSheets"));
        fs::remove_all(link);
        fs::create_directory_symlink(theirs.path(), link);
        ASSERT_EQ(lchown(link.c_str(), kFirstDealer, 0), 0);
        ASSERT_EQ(chown(home.Path(c.holder).c_str(), kFirstDealer, 0), 0);
        // The in-house notched unit of the scenario tests, to its cut sheet.
        std::string unit;
        ASSERT_TRUE(sys::ReadWholeFile(
            std::string(QUORVEX_SOURCE_DIR) + "/apps/hubara/tests/fhd047f_no116.txt", &unit));
        ScenarioRun r = RunScenario("lenient\n" + unit);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(fs::is_empty(theirs.path()));
        const std::string cause = link + " is a link owned by another user, which is not followed";
        bool startTold = false, refusalTold = false;
        for (const std::string& m : r.messages) {
            EXPECT_EQ(m.find(std::strerror(EACCES)), std::string::npos) << m;
            startTold = startTold || (m.find("The program folder") != std::string::npos &&
                                      m.find(c.startNames + cause) != std::string::npos);
            refusalTold = refusalTold || (m.find(c.refused + link) != std::string::npos &&
                                          m.find(cause) != std::string::npos);
        }
        EXPECT_TRUE(startTold) << ::testing::PrintToString(r.messages);
        EXPECT_TRUE(refusalTold) << ::testing::PrintToString(r.messages);
        fs::remove(link);
        TearDown();
    }
}

// A cut-sheet folder that takes no file (a read-only disk) is told at the
// start, before a cut sheet is lost in it.
TEST_F(Startup, ACutSheetFolderThatTakesNoFileIsTold) {
    namespace fs = std::filesystem;
    fs::remove_all(home.Path("CutSheets"));
    home.Write("CutSheets", "not a folder");
    ScenarioRun r = RunScenario("answer \"The program folder\" -> OK\n" + std::string(kToMainMenu));
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.messages.size(), 1u) << r.messages.back();
    EXPECT_EQ(r.messages[0], "Quorvex: The program folder " + home.Path("") +
                                 " cannot be written: CutSheets (Not a directory) cannot take new "
                                 "files. Quotes and cut sheets saved there are lost.");
}

// A program folder whose path is too long for the database says so.
TEST_F(Startup, StockDatabaseBeyondTheLongestPathIsToldWhy) {
    namespace fs = std::filesystem;
    fs::path deep = home.Path("");
    for (int i = 0; i < 3; ++i) deep /= std::string(180, static_cast<char>('a' + i));
    fs::create_directories(deep);
    for (const char* item : {"Stock.db", "Settings", "Update"})
        fs::copy(home.Path(item), deep / item, fs::copy_options::recursive);
    const std::string old = std::getenv("QUORVEX_HOME");
    setenv("QUORVEX_HOME", deep.c_str(), 1);
    ScenarioRun r = RunScenario("answer \"Database not available\" -> OK\nprint Label3\n");
    setenv("QUORVEX_HOME", old.c_str(), 1);
    EXPECT_NE(r.err.find("the program has ended"), std::string::npos) << r.err;
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].rfind("Error: Database not available for Stock.db: its path " +
                                      (deep / "Stock.db").string() + " has ",
                                  0),
              0u)
        << r.messages[0];
    EXPECT_NE(r.messages[0].find("more than the 512 the database accepts"), std::string::npos);
}

TEST_F(Startup, ClickOnTheFrameEndsTheProgramAndClosesTheDatabase) {
    ScenarioRun r = RunScenario("click Frame1\nprint Label3\n");
    EXPECT_NE(r.err.find("the program has ended"), std::string::npos) << r.err;
    EXPECT_FALSE(Unit().StockConnection.IsOpen());
    // The lock went with the program: the next start is no second copy.
    ScenarioRun again = RunScenario(kToMainMenu);
    EXPECT_EQ(again.code, 0) << again.err;
}

TEST(StartupHelpers, ProgramFolderGetsExactlyOneTrailingSeparator) {
    for (const auto& [kept, folder] : std::initializer_list<std::pair<const char*, const char*>>{
             {"/", "/"},
             {"/home/dealer/quorvex", "/home/dealer/quorvex/"},
             {"/home/dealer/quorvex/", "/home/dealer/quorvex/"}}) {
        sys::testing::ScopedEnv home("QUORVEX_HOME", kept);
        EXPECT_EQ(sys::ProgramFolder(), folder);
    }
}

TEST(StartupHelpers, ReleaseDateIsTheFirstEightCharacters) {
    EXPECT_EQ(ReleaseDate("07/15/26 Release notes"), basic::DateSerial(2026, 7, 15));
    EXPECT_EQ(ReleaseDate("12/01/2025"), basic::DateSerial(2020, 12, 1));
    EXPECT_THROW(ReleaseDate("Release"), basic::RuntimeError);
}

}  // namespace
}  // namespace hubara

namespace hubara {
namespace {

TEST(OutputLayers, PrinterAndPdfWriterFollowTheProgramFolder) {
    testing::ProgramFolderFixture home;
    ConnectOutputLayers();
    EXPECT_EQ(print::CurrentPrinter().Config().fileFolder, "");
    EXPECT_EQ(print::CurrentPrinter().Config().fallbackFolder, home.Path("CutSheets/Printed"));
    EXPECT_EQ(myPDF::DefaultMetricsFolder(), home.Path("Fonts"));

    // A folder that exists keeps its own spelling.
    std::filesystem::create_directories(home.Path("CutSheets"));
    home.Set("General", "FilePrinter", "cutsheets/Jobs");
    ConnectOutputLayers();
    EXPECT_EQ(print::CurrentPrinter().Config().fileFolder, home.Path("CutSheets/Jobs"));
}

// The writer's refusals come with the error icon; its notice without one.
TEST(OutputLayers, PdfWriterRefusalsShowTheErrorIcon) {
    testing::ProgramFolderFixture home;
    ConnectOutputLayers();
    class Boxes : public forms::Host {
      public:
        std::vector<forms::MessageBox> shown;
        forms::MsgBoxResult MsgBox(const forms::MessageBox& box) override {
            shown.push_back(box);
            return forms::vbOK;
        }
    } host;
    forms::ScopedHost scope(host);
    {
        myPDF pdf;
        pdf.PDFSetUnit(7);
        pdf.PDFFileName(home.Path("confirm.pdf"));
        pdf.PDFConfirm(true);
        pdf.PDFBeginDoc();
        pdf.PDFEndPage();
        pdf.PDFEndDoc();
    }
    myPDF::SetMessageSink(nullptr);
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[0].title, "Error in measurement unit - myPDF 1.6");
    EXPECT_EQ(host.shown[0].icon, forms::Icon::Critical);
    EXPECT_EQ(host.shown[1].text, "PDF file generated.");
    EXPECT_EQ(host.shown[1].icon, forms::Icon::None);
}

}  // namespace
}  // namespace hubara
