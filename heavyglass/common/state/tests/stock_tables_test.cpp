#include "heavyglass/common/state/stock_tables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>
#include <vector>

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/db/connection.h"
#include "platform/ini/ini.h"

namespace heavyglass::SharedControls {
namespace {

using testing::ProgramRun;

db::Grid Control(const db::GridValue& switchDate) {
    db::Grid control;
    control.AddRecord({"2049-12-31", "valid through", 1});
    control.AddRecord({switchDate, "switch", 2});
    return control;
}

TEST(PartsTableFor, TheSwitchDateChoosesTheList) {
    ProgramRun run;
    const basic::Date today = basic::DateSerial(2027, 3, 1);
    EXPECT_EQ(PartsTableFor(Control("2027-03-01"), today), "TvnParts");
    EXPECT_EQ(PartsTableFor(Control("03/02/2027"), today), "TvnParts1");
    EXPECT_EQ(PartsTableFor(Control(today - 400), today), "TvnParts");
    // No date: told, naming the catalogue's table and what to do; the current list.
    run.host.Answer("The catalogue's table Control", "OK");
    EXPECT_EQ(PartsTableFor(Control("someday"), today), "TvnParts");
    ASSERT_EQ(run.host.Messages().size(), 1u);
    EXPECT_NE(run.host.Messages()[0].find("record 2, holds \"someday\", which is no date. Copy "
                                          "the delivered Stock.db into "),
              std::string::npos);
}

class StockTablesTest : public ::testing::TestWithParam<const Program*> {
  protected:
    // A change made to a database of the program folder with another tool.
    void Edit(const std::string& file, const std::string& sql) {
        db::Connection c;
        c.Open(run.home / file, db::Mode::ReadWrite, "vusk");
        c.Execute(sql);
    }
    ProgramRun run{*GetParam(), ProgramRun::Fill::FromTemplate};
    UnitState& u = SharedVariables::Unit();
};

TEST_P(StockTablesTest, TheDeliveredSampleHoldsEveryTable) {
    u.KOVGlassPricing = false;
    ASSERT_TRUE(LoadTables());
    EXPECT_TRUE(run.host.Messages().empty());
    ASSERT_EQ(u.ControlRows.RecordCount(), 2);
    ASSERT_GT(u.PartsRows.RecordCount(), 20);
    EXPECT_EQ(u.PartsRows.FieldCount(), 19);
    EXPECT_GT(u.GlassPriceRows.RecordCount(), 0);
    EXPECT_TRUE(u.KOVGlassPricing);
    // The current list: a hinge at its chrome price, its finish suffix, no length.
    EXPECT_EQ(u.PartsRows(0, 0).Text(), "TVH100");
    EXPECT_DOUBLE_EQ(u.PartsRows(2, 0).Number(), 58);
    EXPECT_EQ(u.PartsRows(3, 0).Text(), "-CH");
    EXPECT_DOUBLE_EQ(PartMaxLength("TVU038"), 144);
    EXPECT_DOUBLE_EQ(PartMaxLength("TVH100"), 0);
    EXPECT_DOUBLE_EQ(PartMaxLength("NOPART"), 0);
    // Glass is priced from the same list: clear per square foot; an unknown part has no price.
    EXPECT_EQ(PartPrice("CLEAR"), 11.2);
    EXPECT_EQ(PartPrice("NOPART"), std::nullopt);
    EXPECT_EQ(PartPrice("TVH100"), 58);
    // Every glass and glass-work row has its 1/2-inch twin.
    std::set<std::string> keys;
    for (long r = 0; r < u.PartsRows.RecordCount(); ++r) keys.insert(u.PartsRows(0, r).Text());
    for (const char* k :
         {"CLEAR", "RAIN", "EDGE", "MITER", "HOLES", "NOTCH", "OUTSQ", "HINGE", "CLIP"}) {
        EXPECT_TRUE(keys.count(k)) << k;
        EXPECT_TRUE(keys.count(std::string(k) + "-2")) << k;
    }
}

TEST_P(StockTablesTest, AMissingTableIsToldAndTheUnitAndProgramGoOn) {
    // A customer database without its e-mail list.
    Edit("Customer.db", "DROP TABLE [E-Mail]");
    u.customername = "Dale's Glass";
    run.host.Answer("Database not available for [E-Mail] of Customer.db", "OK");
    EXPECT_FALSE(LoadTables());
    ASSERT_EQ(run.host.Messages().size(), 1u);
    EXPECT_NE(run.host.Messages()[0].find("Check that Customer.db is in " + run.home.path()),
              std::string::npos);
    EXPECT_GT(u.PartsRows.RecordCount(), 0);
    EXPECT_EQ(u.customername, "Dale's Glass");
}

TEST_P(StockTablesTest, ACatalogueThatIsGoneOrChangedIsToldWithTheRemedy) {
    std::filesystem::remove(run.home / "Stock.db");
    run.host.Answer("Stock.db could not be opened", "OK");
    EXPECT_FALSE(LoadTables());
    EXPECT_NE(run.host.Messages()[0].find("Copy the delivered Stock.db into " + run.home.path()),
              std::string::npos);
    EXPECT_EQ(u.PartsRows.RecordCount(), 0);

    std::filesystem::copy_file(sys::testing::TempProgramFolder::TemplateFolder() + "/Stock.db",
                               run.home / "Stock.db");
    Edit("Stock.db", "UPDATE TvnParts SET Price0 = 1 WHERE PartNumber = 'TVH100'");
    run.host.Answer("Stock.db could not be opened", "OK");
    EXPECT_FALSE(LoadTables());
    ASSERT_EQ(run.host.Messages().size(), 2u);
    EXPECT_NE(run.host.Messages()[1].find("changed or damaged"), std::string::npos);
    EXPECT_NE(run.host.Messages()[1].find("Copy the delivered Stock.db into"), std::string::npos);
    EXPECT_EQ(u.PartsRows.RecordCount(), 0);
}

// Each product form loaded opens the catalogue again: a file found as
// delivered is trusted while it stays as it was, and an edit after that is
// refused like any other.
TEST_P(StockTablesTest, ACatalogueFoundAsDeliveredIsRefusedOnceEdited) {
    // The copy's change time has to be past the file system's clock tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ASSERT_TRUE(LoadTables());
    ASSERT_TRUE(LoadTables());
    Edit("Stock.db", "UPDATE TvnParts SET Price0 = Price0 + 0.01 WHERE PartNumber = 'TVH100'");
    run.host.Answer("Stock.db could not be opened", "OK");
    EXPECT_FALSE(LoadTables());
    ASSERT_EQ(run.host.Messages().size(), 1u);
    EXPECT_NE(run.host.Messages()[0].find("changed or damaged"), std::string::npos);
    EXPECT_EQ(u.PartsRows.RecordCount(), 0);
}

// The customer database stays open from one load to the next, but every
// load reads the file that stands there: an address added since, a copy
// put in its place, and no file at all.
TEST_P(StockTablesTest, EachLoadReadsTheCustomerDatabaseThatStandsThere) {
    const auto listed = [this](const std::string& address) {
        for (long r = 0; r < u.EmailRows.RecordCount(); ++r)
            if (u.EmailRows(0, r).ToString() == address) return true;
        return false;
    };
    ASSERT_TRUE(LoadTables());
    ASSERT_FALSE(listed("dana@harbor.test"));
    Edit("Customer.db", "INSERT INTO [E-Mail] ([email addresses]) VALUES ('dana@harbor.test')");
    ASSERT_TRUE(LoadTables());
    EXPECT_TRUE(listed("dana@harbor.test"));

    const std::string file = run.home / "Customer.db";
    std::filesystem::remove(file);
    std::filesystem::copy_file(sys::testing::TempProgramFolder::TemplateFolder() + "/Customer.db",
                               file);
    ASSERT_TRUE(LoadTables());
    EXPECT_FALSE(listed("dana@harbor.test"));

    std::filesystem::remove(file);
    run.host.Answer("Customer.db could not be opened", "OK");
    EXPECT_FALSE(LoadTables());
    EXPECT_EQ(run.host.Messages().size(), 1u);
}

// The tables read ahead while the start form is shown meet the checks of a
// load without them: the password against each file, the catalogue's seal;
// what fails is told by the load, with the same message, and nothing read
// ahead stands in for it.
TEST(PreparedTables, ALoadFindsWhatWasReadAheadOnlyWhereItWouldReadItItself) {
    struct Case {
        const char* what;
        std::function<void(ProgramRun&)> change;
    };
    const std::vector<Case> cases = {
        {"as delivered", [](ProgramRun&) {}},
        {"another password",
         [](ProgramRun&) {
             modINI::WriteSetting(modINI::kGeneral, "DbPassword", "nope", Start().SettingsPath);
         }},
        {"a price edited",
         [](ProgramRun& run) {
             db::Connection c;
             c.Open(run.home / "Stock.db", db::Mode::ReadWrite, "vusk");
             c.Execute("UPDATE TvnParts SET Price0 = 1 WHERE PartNumber = 'TVH100'");
         }},
    };
    struct Seen {
        bool loaded;
        std::vector<std::string> messages;
        long parts;
    };
    auto load = [](const Case& c, bool ahead) {
        ProgramRun run{kSwingara, ProgramRun::Fill::FromTemplate};
        run.host.AnswerOthers(forms::vbOK);
        // The copy's change time past the clock tick, so that the read ahead may stand.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        c.change(run);
        if (ahead) PrepareTables();
        const bool loaded = LoadTables();
        std::vector<std::string> messages = run.host.Messages();
        std::string home = run.home.path();
        while (home.size() > 1 && home.back() == '/') home.pop_back();
        for (std::string& m : messages)
            for (size_t at; (at = m.find(home)) != std::string::npos;)
                m.replace(at, home.size(), "HOME");
        return Seen{loaded, messages, SharedVariables::Unit().PartsRows.RecordCount()};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen itself = load(c, false), ahead = load(c, true);
        EXPECT_EQ(ahead.loaded, itself.loaded);
        EXPECT_EQ(ahead.parts, itself.parts);
        EXPECT_EQ(ahead.messages, itself.messages);
        EXPECT_EQ(ahead.loaded, std::string(c.what) == "as delivered");
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, StockTablesTest, ::testing::Values(&kSwingara, &kGlidara),
                         [](const auto& info) { return std::string(info.param->Word); });

}  // namespace
}  // namespace heavyglass::SharedControls
