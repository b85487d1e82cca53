// Tests of the table load: the switch-date choice between the two price
// lists, the out-of-date path on a database of its own, a missing table,
// and the delivered sample catalogue priced over the hinged forms' range.
#include "main/library/price_tables.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "main/forms/testing/program_state.h"
#include "main/library/price_display.h"
#include "main/library/tests/price_test_fixture.h"
#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::testing {
namespace {

namespace fs = std::filesystem;
using namespace hubara::SharedControls;

// A stock database with every table the load reads, in a few rows each.
const char* kFixtureSchema = R"sql(
CREATE TABLE Control (ControlDate TEXT, Purpose TEXT, Seq INTEGER PRIMARY KEY);
CREATE TABLE PriceTable (ModelIndex INTEGER, Field1 TEXT, PanelGlass TEXT,
  HeightLow REAL, HeightHigh REAL, WidthLow REAL, WidthHigh REAL, PanelLow REAL, PanelHigh REAL,
  Silver REAL, Gold REAL, FinishBase REAL, FinishBaseAlt REAL, BrushedNickel REAL,
  Description TEXT, Revision TEXT, SatinSilver REAL, ORBronze REAL, BrushedBronze REAL,
  MatteBlack REAL);
CREATE TABLE PriceTable1 AS SELECT * FROM PriceTable;
CREATE TABLE Stock_Sizes (ModelDescription INTEGER, Width REAL, Height REAL, GlassType TEXT,
  Description TEXT, Series TEXT, Handle TEXT, HandleLength REAL, silver TEXT, gold TEXT,
  satin TEXT, nic TEXT, Spare TEXT, orb TEXT, bb TEXT, bead TEXT);
CREATE TABLE Stock_Sizes1 AS SELECT * FROM Stock_Sizes;
CREATE TABLE GlassPrices (GlassID INTEGER PRIMARY KEY, GlassName TEXT, Price REAL, Unit TEXT);
CREATE TABLE ContractPrice (AccountNumber TEXT, StockCode TEXT, Price TEXT, Note TEXT);
CREATE TABLE PriceModelCodes (ModelIndex INTEGER, DoorStyle INTEGER, Letters TEXT,
  Description TEXT);
CREATE TABLE PriceCodeLetters (Kind TEXT, KeyValue TEXT, Letter TEXT, Description TEXT);
INSERT INTO PriceTable VALUES
  (19, 'Rain', '', 0, 90, 0, 48, 0, 0, 250, 0, 0, 0, 0, 'd', 'new', 0, 0, 0, 0),
  (18, 'KD', '', 0, 90, 0, 48, 0, 0, 150, 0, 0, 0, 0, 'd', 'new', 0, 0, 0, 0),
  (19, 'Clear', '', 0, 90, 0, 48, 0, 0, 200, 0, 0, 0, 0, 'd', 'new', 0, 0, 0, 0);
INSERT INTO PriceTable1 VALUES
  (19, 'Clear', '', 0, 90, 0, 48, 0, 0, 100, 0, 0, 0, 0, 'd', 'old', 0, 0, 0, 0);
INSERT INTO Stock_Sizes VALUES
  (19, 30, 70.9375, 'KD', 'd', 's', 'h', 0, 'X', '', '', '', '', '', '', '1/4');
INSERT INTO Stock_Sizes1 SELECT * FROM Stock_Sizes;
INSERT INTO Stock_Sizes1 SELECT * FROM Stock_Sizes;
INSERT INTO GlassPrices VALUES (1, 'Clear', 9.5, 'sq ft'), (2, 'Hole', 12.5, 'each');
INSERT INTO ContractPrice VALUES ('1', 'QAEV300-0000', '400', '');
INSERT INTO PriceModelCodes VALUES (19, 0, 'NA', 'd');
INSERT INTO PriceCodeLetters VALUES ('Finish', '0', 'S', ''), ('Finish', '*', 'C', ''),
  ('Layout', 'b060', 'W', ''), ('Transom', '*', 'T', '');
)sql";

// Gives each test a folder of its own with a Customer.db that is already open, while Stock.db is
// left to the test, which builds it through FixtureStock. The loads are then driven in one of two
// ways: LoadPriceTablesFrom gets stock_ and customer_ as arguments, or the connections are moved
// into Unit() and LoadPriceTables takes them from there.
class PriceTables : public PriceTest {
  protected:
    // The base SetUp must come first: it resets the program state, so a ProgramFolder set before
    // it would be lost.
    void SetUp() override {
        PriceTest::SetUp();
        folder_.emplace();
        // For a path that ends in a separator, parent_path drops just the separator: "/tmp/x/"
        // becomes "/tmp/x". dir_ is then joined to file names with the / operator.
        dir_ = fs::path(folder_->path()).parent_path();
        // Nothing here may start the desktop's help viewer.
        home_.emplace("QUORVEX_HOME", dir_.string());
        // dir_ carries no closing separator, so it is put back here. The password test writes its
        // Settings folder beneath the same place.
        Unit().ProgramFolder = dir_.string() + "/";
        // The table name is quoted because a hyphen cannot stand in a bare SQL name. The two
        // addresses are what the load test counts in EmailRows.
        BuildFrom("Customer.db", {"CREATE TABLE \"E-Mail\" (Address TEXT);"
                                  "INSERT INTO \"E-Mail\" VALUES ('a@example.com'), "
                                  "('b@example.com');"});
        customer_.Open((dir_ / "Customer.db").string(), db::Mode::ReadOnly, "");
    }
    // The order matters: the databases are let go before the folder that holds them. A test may
    // have moved its connections into Unit(), in which case stock_ and customer_ no longer hold
    // them, so the program state is reset before the folder goes as well.
    void TearDown() override {
        customer_ = db::Connection();
        stock_ = db::Connection();
        hubara::testing::ResetProgramState();
        home_.reset();
        folder_.reset();
        PriceTest::TearDown();
    }

    // Builds a database in the test folder from SQL texts.
    void BuildFrom(const std::string& name, const std::vector<std::string>& scripts,
                   const std::string& password = {}) {
        // The scripts are run from files, so each text is first written out under the database
        // name and its index. Stock.db with two scripts gives Stock.db.0.sql and Stock.db.1.sql,
        // and the list keeps the order in which they were passed.
        std::vector<std::string> files;
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            fs::path f = dir_ / (name + "." + std::to_string(i) + ".sql");
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before BuildDatabase reads the file.
            std::ofstream(f) << scripts[i];
            files.push_back(f.string());
        }
        db::BuildDatabase((dir_ / name).string(), files, password);
    }
    // The fixture stock database with the given Control dates.
    db::Connection& FixtureStock(const std::string& mustUpdateBy, const std::string& switchDate,
                                 const std::string& extra = {}) {
        // Record 1 of Control is the must-update-by date and record 2 the switch date, the order
        // SetControlDates keeps too. The extra SQL runs last, against filled tables, so a test can
        // empty or drop one of them; afterwards the connection is read-only and it would be too
        // late.
        BuildFrom("Stock.db",
                  {kFixtureSchema, "INSERT INTO Control (Seq, ControlDate, Purpose) VALUES (1, '" +
                                       mustUpdateBy + "', 'valid'), (2, '" + switchDate +
                                       "', 'switch');" + extra});
        stock_.Open((dir_ / "Stock.db").string(), db::Mode::ReadOnly, "");
        return stock_;
    }

    // Optional, so that the folder and the environment setting begin in SetUp and end at a chosen
    // point of TearDown, not when the fixture is destroyed.
    std::optional<sys::testing::TempFolder> folder_;
    std::optional<sys::testing::ScopedEnv> home_;
    fs::path dir_;
    // Stays closed until FixtureStock or the SetUp of SampleCatalogue opens it. The test of a
    // database that is not open relies on this.
    db::Connection stock_;
    db::Connection customer_;
};

// The two lists are told apart by their data: the Clear row of model 19 costs 200 in PriceTable
// and 100 in PriceTable1, and Stock_Sizes has one row where Stock_Sizes1 has the same row twice. A
// load that switched one pair of tables but not the other would fail one of the two checks.
TEST_F(PriceTables, SwitchDateChoosesThePriceListAndTheStockSizes) {
    FixtureStock("2049-12-31", "2030-06-15");
    Open("Fhd011f").DrGlass1.SetText("Clear");
    Unit().FinishIndex = 0;
    // 70 high and 30 wide lie inside the fixture rows' ranges of 0 to 90 and 0 to 48, so glass and
    // list decide the price.
    Unit().UnitHeight = 70;
    Unit().DoorWidth = 30;
    struct Case {
        basic::Date today;
        double price;
        long stockRows;
    } cases[] = {
        {basic::DateSerial(2030, 6, 14), 100, 2},  // before: PriceTable1, Stock_Sizes1
        {basic::DateSerial(2030, 6, 15), 200, 1},  // on the switch date: the new tables
        {basic::DateSerial(2031, 1, 1), 200, 1},
    };
    for (const auto& c : cases) {
        // Today sets the clock to noon of the day, so on the switch date itself the load compares
        // a time of day half a day past the stored date. The clock must be set before the load,
        // which chooses the list.
        Today(c.today);
        LoadPriceTablesFrom(stock_, customer_);
        // Cleared for each case: the second and third expect the same 200, and a lookup that found
        // nothing could otherwise pass on the price left by the case before.
        Unit().BasePrice = 0;
        LookupDoorBasePrice(19, "");
        EXPECT_EQ(Unit().BasePrice, c.price) << basic::Year(c.today);
        EXPECT_EQ(Unit().StockSizeRows.RecordCount(), c.stockRows);
    }
    EXPECT_EQ(Unit().ControlRows.RecordCount(), 2);
    // A loaded table is addressed by column, then record, both from 0. (1, 1) is the GlassName of
    // the second glass row, and (2, 1) is its Price.
    EXPECT_EQ(Unit().GlassPriceRows(1, 1).Text(), "Hole");
    EXPECT_EQ(Unit().GlassPriceRows(2, 1).Number(), 12.5);
    EXPECT_EQ(Unit().ContractPriceRows(1, 0).Text(), "QAEV300-0000");
    EXPECT_EQ(Unit().EmailRows.RecordCount(), 2);
    EXPECT_EQ(PriceCodes().Models.size(), 1u);
    EXPECT_EQ(PriceCodes().LayoutLetter, "W");
    // Ordered by model, then glass.
    ASSERT_EQ(Unit().PriceRows.RecordCount(), 3);
    // The fixture inserts Rain 19, KD 18, Clear 19. The load must hand them over as KD 18, Clear
    // 19, Rain 19, so insertion order would fail here. These rows come from the last case, which
    // loaded the new list.
    EXPECT_EQ(Unit().PriceRows(0, 0).Number(), 18);
    EXPECT_EQ(Unit().PriceRows(1, 1).Text(), "Clear");
    EXPECT_EQ(Unit().PriceRows(1, 2).Text(), "Rain");
}

// Separates two duties: ReadTable leaves its grid untouched when the table has no rows, so the
// clearing of old rows has to come from LoadPriceTablesFrom.
TEST_F(PriceTables, EmptyTableLeavesTheGridAsItWasAndTheLoadClearsIt) {
    FixtureStock("2049-12-31", "2020-01-01", "DELETE FROM GlassPrices;");
    db::Grid grid;
    grid.AddRecord({"kept"});
    ReadTable(kGlassPriceTable, grid, stock_);
    ASSERT_EQ(grid.RecordCount(), 1);
    EXPECT_EQ(grid(0, 0).Text(), "kept");

    // The old record makes the check mean something: a grid that was empty from the start would
    // pass even if the load did not clear it.
    Unit().GlassPriceRows.AddRecord({"old"});
    LoadPriceTablesFrom(stock_, customer_);
    EXPECT_TRUE(Unit().GlassPriceRows.IsEmpty());
}

TEST_F(PriceTables, OutOfDateTablesWithholdPricesAndOfferTheUpdate) {
    // The limit is one day before the fixture's clock of 2030-06-15, the nearest date that is
    // already past.
    FixtureStock("2030-06-14", "2020-01-01");
    LoadPriceTablesFrom(stock_, customer_);
    EXPECT_EQ(MustUpdateByDate(Unit().ControlRows), basic::DateSerial(2030, 6, 14));
    PriceForm& f = Open("Fhd011f");
    Unit().ListPrice = 1200;
    Unit().LmFactor = 1;
    // ShowPrice alone still shows the price with out-of-date tables: 1200 times a factor of 1
    // gives $1,200.00. Putting the labels to $0.00 is the work of CheckPriceTableDate below.
    ShowPrice({});
    EXPECT_EQ(f.Dis.Caption(), "$1,200.00");

    // The host answers message boxes from a queue, so the answer has to be in place before the
    // call that shows the box.
    host_.Answer("", "No");
    CheckPriceTableDate();
    EXPECT_EQ(f.lList.Caption(), "$0.00");
    EXPECT_EQ(f.Dis.Caption(), "$0.00");
    ASSERT_EQ(host_.Messages().size(), 1u);
    // rfind with position 0 can match at the start of the text or not at all, so a result of 0
    // means the message begins with this wording. What follows it is left open.
    EXPECT_EQ(
        host_.Messages()[0].rfind("Date Sensitive Material: PRICE TABLES ARE OUT OF DATE,", 0), 0u);

    // For an in-house user the same out-of-date tables neither zero the price nor show a box. The
    // price is shown anew first, because the labels still read $0.00, and the message count stays
    // at the 1 from before.
    Unit().InHouse = true;
    Unit().ListPrice = 1200;
    ShowPrice({});
    CheckPriceTableDate();
    EXPECT_EQ(f.Dis.Caption(), "$1,200.00");
    EXPECT_EQ(host_.Messages().size(), 1u);
}

// The table is dropped while the database is built, so the connection opens normally and the
// failure arises at the read of that one table. ProgramEnd is how the end of the program reaches
// the test.
TEST_F(PriceTables, AMissingTableEndsTheProgramNamingIt) {
    FixtureStock("2049-12-31", "2020-01-01", "DROP TABLE ContractPrice;");
    // LoadPriceTables takes no connections as arguments, so the open ones are handed over through
    // Unit().
    Unit().StockConnection = std::move(stock_);
    Unit().CustomerConnection = std::move(customer_);
    host_.Answer("", "OK");
    EXPECT_THROW(LoadPriceTables(), forms::ProgramEnd);
    ASSERT_EQ(host_.Messages().size(), 1u);
    EXPECT_EQ(host_.Messages()[0], "Error: Database not available for ContractPrice of Stock.db");
}

TEST_F(PriceTables, AMissingAddressListNamesTheCustomerDatabase) {
    FixtureStock("2049-12-31", "2020-01-01");
    // Lets go of the Customer.db that SetUp opened before a new one is built under the same path.
    customer_ = db::Connection();
    // A database that opens but lacks the address table. The stock tables are complete, so the
    // error can come from the customer side alone.
    BuildFrom("Customer.db", {"CREATE TABLE Customers (Name TEXT);"});
    customer_.Open((dir_ / "Customer.db").string(), db::Mode::ReadOnly, "");
    Unit().StockConnection = std::move(stock_);
    Unit().CustomerConnection = std::move(customer_);
    host_.Answer("", "OK");
    EXPECT_THROW(LoadPriceTables(), forms::ProgramEnd);
    ASSERT_EQ(host_.Messages().size(), 1u);
    EXPECT_EQ(host_.Messages()[0], "Error: Database not available for [E-Mail] of Customer.db");
}

TEST_F(PriceTables, TheCustomerDatabaseOpensWithThePasswordSetting) {
    FixtureStock("2049-12-31", "2020-01-01");
    // Just the stock connection is handed over. Unit().CustomerConnection stays closed, so
    // LoadPriceTables has to open the file itself, using the setting written below.
    Unit().StockConnection = std::move(stock_);
    customer_ = db::Connection();
    BuildFrom("Customer.db",
              {"CREATE TABLE \"E-Mail\" (Address TEXT);"
               "INSERT INTO \"E-Mail\" VALUES ('a@example.com');"},
              "other");
    // The settings file must exist before the load, under the ProgramFolder that SetUp pointed at
    // dir_.
    fs::create_directories(dir_ / "Settings");
    std::ofstream(dir_ / "Settings/Quorvex.ini") << "[General]\r\nDbPassword=other\r\n";
    LoadPriceTables();
    EXPECT_TRUE(host_.Messages().empty());
    // One address, where the database of SetUp had two, shows that the rebuilt file was read.
    EXPECT_EQ(Unit().EmailRows.RecordCount(), 1);
    // Opened for the read only.
    EXPECT_FALSE(Unit().CustomerConnection.IsOpen());
}

TEST_F(PriceTables, ADatabaseThatIsNotOpenEndsTheProgram) {
    // The customer connection is open and FixtureStock was not called, so the stock side is the
    // one that fails. Control is the table named, which makes it the first stock table whose read
    // is reported.
    Unit().CustomerConnection = std::move(customer_);
    host_.Answer("", "OK");
    EXPECT_THROW(LoadPriceTables(), forms::ProgramEnd);
    ASSERT_EQ(host_.Messages().size(), 1u);
    EXPECT_EQ(host_.Messages()[0], "Error: Database not available for Control of Stock.db");
}

// Both text forms must give the same day, and a number is taken as a serial date and returned
// unchanged.
TEST(PriceTableDates, TextAndSerialDates) {
    EXPECT_EQ(GridDate(db::GridValue("2049-12-31")), basic::DateSerial(2049, 12, 31));
    EXPECT_EQ(GridDate(db::GridValue("12/31/2049")), basic::DateSerial(2049, 12, 31));
    EXPECT_EQ(GridDate(db::GridValue(45000.0)), 45000.0);
    db::Grid control;
    // A grid without records is an error, unlike a record whose date cannot be read, which the
    // next test shows to set no limit.
    EXPECT_THROW(MustUpdateByDate(control), basic::RuntimeError);
}

// A Control date that is no date is told, naming the table and the column,
// and sets no limit: the tables are not out of date, the current list holds.
TEST_F(PriceTables, ControlDatesThatAreNoDatesAreToldAndSetNoLimit) {
    db::Grid control;
    // Record 0 is read as the must-update-by date and record 1 as the switch date. One holds text
    // that is no date, the other Null, so both kinds of bad value are covered.
    control.AddRecord({"someday", "valid through", 1});
    control.AddRecord({db::GridValue(), "switch", 2});
    // One answer for each bad cell. The second MustUpdateByDate call below shows no further box,
    // so three calls use two answers.
    host_.Answer("", "OK");
    host_.Answer("", "OK");
    // With an unreadable date the limit lies beyond the year 9000, so a comparison with today
    // cannot find the tables out of date.
    EXPECT_GT(MustUpdateByDate(control), basic::DateSerial(9000, 1, 1));
    EXPECT_TRUE(CurrentPriceListInForce(control, basic::DateSerial(2030, 6, 15)));
    EXPECT_GT(MustUpdateByDate(control), basic::DateSerial(9000, 1, 1));  // told once
    ASSERT_EQ(host_.Messages().size(), 2u);
    // The message counts records from 1, so its record 1 is the grid's record 0. The check stops
    // at "into " because the folder named after it differs from run to run.
    EXPECT_EQ(host_.Messages()[0].rfind(
                  "Catalogue: The catalogue's table Control, column ControlDate, record 1, holds "
                  "\"someday\", which is no date. Copy the delivered Stock.db into ",
                  0),
              0u);
    EXPECT_EQ(host_.Messages()[1].rfind(
                  "Catalogue: The catalogue's table Control, column ControlDate, record 2, holds "
                  "Null, which is no date. Copy the delivered Stock.db into ",
                  0),
              0u);
}

// The delivered catalogue, built from data/sql/stock as the data step does,
// once for the suite.
class SampleCatalogue : public PriceTables {
  protected:
    // Holds the folder in a static local, so that it outlives the single tests, each of which gets
    // a new fixture object. SetUpTestSuite fills it and TearDownTestSuite empties it.
    static std::unique_ptr<sys::testing::TempFolder>& CatalogueFolder() {
        static std::unique_ptr<sys::testing::TempFolder> folder;
        return folder;
    }
    static fs::path BuiltCatalogue() { return CatalogueFolder()->path() + "Stock.db"; }
    static void SetUpTestSuite() {
        CatalogueFolder() = std::make_unique<sys::testing::TempFolder>();
        std::vector<std::string> files;
        for (const auto& e :
             fs::directory_iterator(fs::path(QUORVEX_SOURCE_DIR) / "data/sql/stock"))
            if (e.path().extension() == ".sql") files.push_back(e.path().string());
        // directory_iterator gives files in no fixed order, while the scripts build on each other.
        // Sorting by name runs them by their number prefix, as in 080_stock_codes.sql.
        std::sort(files.begin(), files.end());
        db::BuildDatabase(BuiltCatalogue().string(), files, "");
    }
    static void TearDownTestSuite() { CatalogueFolder().reset(); }

    // The base SetUp supplies the customer database and the clean state. The stock database is the
    // suite's shared file, opened read-only so that one test cannot change what the next one
    // reads. The clock is set before the load, because the load chooses the price list by today's
    // date.
    void SetUp() override {
        PriceTables::SetUp();
        stock_.Open(BuiltCatalogue().string(), db::Mode::ReadOnly, "");
        Today(basic::DateSerial(2026, 3, 2));
        LoadPriceTablesFrom(stock_, customer_);
    }
};

TEST_F(SampleCatalogue, StaysInDateAndUsesTheCurrentList) {
    EXPECT_GE(MustUpdateByDate(Unit().ControlRows), basic::DateSerial(2040, 1, 1));
    // basic::Today() reads the clock that the fixture's own Today(date) has set; without the
    // qualifier the name would mean the fixture's setter.
    EXPECT_TRUE(CurrentPriceListInForce(Unit().ControlRows, basic::Today()));
    // Column 15 is Revision, which tells the lists apart: 2025A here, 2024B in the earlier list.
    EXPECT_EQ(Unit().PriceRows(15, 0).Text(), "2025A");
}

// Walks 3 models, 5 glasses, 2 stock states, 6 heights, 4 widths and 8 finishes, 5760 lookups in
// total, to find a gap in the ranges or an unpriced finish column. When extending the catalogue,
// widen these lists with it.
TEST_F(SampleCatalogue, EveryHingedDoorIsPriced) {
    PriceForm& f = Open("Fhd011f");
    for (int model : {18, 19, 20})
        for (const char* glass : {"Aquatex", "Pattern 62", "Rain", "KD", "Clear"})
            for (int stock : {0, 1})
                for (double height : {65.75, 66.9375, 74.9375, 83.9375, 85.125, 90.0})
                    for (double width : {6.0, 23.5, 36.0, 72.0})
                        for (int finish : {0, 1, 2, 3, 6, 7, 8, 9}) {
                            f.DrGlass1.SetText(glass);
                            Unit().IsStockSize = static_cast<int16_t>(stock);
                            Unit().UnitHeight = height;
                            Unit().DoorWidth = width;
                            Unit().FinishIndex = static_cast<int16_t>(finish);
                            // A combination without a matching row must not pass on the price of
                            // the one before.
                            Unit().BasePrice = 0;
                            LookupDoorBasePrice(model, "");
                            // ASSERT ends the test at the first gap, so one missing range does not
                            // report itself thousands of times.
                            ASSERT_GT(Unit().BasePrice, 0)
                                << model << " " << glass << " stock " << stock << " " << height
                                << " x " << width << " finish " << finish;
                        }
}

TEST_F(SampleCatalogue, EveryHingedUnitIsPriced) {
    // One line of the catalogue with the sizes, glasses and finishes it must cover. The loops
    // below try every combination within a line; the first line alone makes 1920 lookups.
    struct Line {
        int model;
        std::vector<double> widths, panels, heights;
        std::vector<const char*> glasses;
        std::vector<int> finishes;
        bool hybrid;
    };
    const std::vector<const char*> hinged = {"Aquatex", "Pattern 62", "Rain", "KD", "Clear"};
    const std::vector<const char*> hybrid = {"KD", "Clear", "Rain"};
    const std::vector<double> heights = {65.75, 70.9375, 83.9375, 90};
    const std::vector<double> hybridHeights = {69.3125, 73.3125, 78.3125};
    const std::vector<int> all = {0, 1, 2, 3, 6, 7, 8, 9};
    // The panel widths of one model may lie close together, as 18 and 18.03125 do, 1/32 apart, so
    // that a hole between two neighbouring panel ranges would show. The hybrid lines have their
    // own heights, three glasses and four finishes.
    const Line lines[] = {
        {6, {11, 35, 75}, {0}, heights, hinged, all, false},
        {8, {40, 75, 115}, {0}, heights, hinged, all, false},
        {10, {5, 35, 47}, {0, 18, 18.03125, 59}, heights, hinged, all, false},
        {12, {11, 75}, {0, 29.5, 59}, heights, hinged, all, false},
        {16, {5, 35}, {0, 42.03125, 59}, heights, hinged, all, false},
        {61, {11, 63, 115}, {0}, hybridHeights, hybrid, {0, 7, 8, 9}, true},
        {62, {11, 75}, {0, 59}, hybridHeights, hybrid, {0, 7, 8, 9}, true},
    };
    for (const Line& line : lines) {
        // Each line opens a new form, because hybrid units are priced on another form name. The
        // form must be open before its glass is set.
        PriceForm& f = Open(line.hybrid ? "Fhd035h" : "Fhd042f");
        for (const char* door : line.glasses)
            for (bool panelKd : {true, false})
                for (int stock : {0, 1})
                    for (double w : line.widths)
                        for (double s : line.panels)
                            for (double h : line.heights)
                                for (int finish : line.finishes) {
                                    f.DrGlass1.SetText(door);
                                    // The panel is tried in KD and in the door's own glass; for a
                                    // KD door the two passes are the same.
                                    f.SetPanelGlass(panelKd ? "KD" : door);
                                    Unit().IsStockSize = static_cast<int16_t>(stock);
                                    Unit().FinishIndex = static_cast<int16_t>(finish);
                                    Unit().BasePrice = 0;
                                    // The line is const, so the lookup gets a variable of its own,
                                    // and the failure message reports line.model.
                                    int model = line.model;
                                    LookupUnitBasePrice(model, w, h, s);
                                    ASSERT_GT(Unit().BasePrice, 0)
                                        << line.model << " " << door << (panelKd ? "/KD" : "")
                                        << " stock " << stock << " W " << w << " s " << s << " h "
                                        << h << " finish " << finish;
                                }
    }
}

TEST_F(SampleCatalogue, EveryPriceModelHasItsLetters) {
    std::vector<int> models;
    // The numbers left out are 7, 9, 11, 13, 17, 28, 33, 34, 38 to 42 and 60. A model added to the
    // catalogue has to be added to this condition too, or it goes unchecked.
    for (int m = 1; m <= 62; ++m) {
        bool listed = (m >= 1 && m <= 6) || m == 8 || m == 10 || m == 12 || (m >= 14 && m <= 16) ||
                      (m >= 18 && m <= 27) || (m >= 29 && m <= 32) || (m >= 35 && m <= 37) ||
                      (m >= 43 && m <= 59) || m == 61 || m == 62;
        if (listed) models.push_back(m);
    }
    Open("Fhd011f");
    Unit().FinishIndex = 0;
    for (int m : models)
        for (int style : {1, 2}) {
            // Emptied so that the letters of the model before cannot satisfy the length check.
            Unit().PriceModelLetters.clear();
            Unit().DoorStyle = static_cast<int16_t>(style);
            PriceModelCode(m, "Clear");
            EXPECT_EQ(Unit().PriceModelLetters.size(), 2u) << m;
            EXPECT_EQ(Unit().PartNumber.size(), 4u) << m;
        }
    // The two-code models differ by door style.
    for (int m : {6, 8, 10, 12, 16}) {
        // The letters are copied after the first call, because the second call writes to the same
        // field.
        Unit().DoorStyle = 1;
        PriceModelCode(m, "Clear");
        std::string framed = Unit().PriceModelLetters;
        Unit().DoorStyle = 2;
        PriceModelCode(m, "Clear");
        EXPECT_NE(Unit().PriceModelLetters, framed) << m;
    }
    // Nine finish letters: the seven finishes and one for the rest.
    EXPECT_EQ(PriceCodes().FinishLetters.size(), 8u);
    EXPECT_FALSE(PriceCodes().LayoutLetter.empty());
    EXPECT_FALSE(PriceCodes().TransomLetter.empty());
}

TEST_F(SampleCatalogue, EarlierListPricesMatteBlackFromBrushedNickel) {
    // SetUp has already loaded the current list, so the clock is moved back and the tables are
    // loaded again. The revision check proves that the earlier list is in force before its prices
    // are compared.
    Today(basic::DateSerial(2024, 12, 31));
    LoadPriceTablesFrom(stock_, customer_);
    EXPECT_EQ(Unit().PriceRows(15, 0).Text(), "2024B");
    Open("Fhd011f").DrGlass1.SetText("Clear");
    Unit().UnitHeight = 70;
    Unit().DoorWidth = 30;
    Unit().FinishIndex = 9;
    LookupDoorBasePrice(19, "");
    const double nickel = Unit().BasePrice;
    Unit().FinishIndex = 7;
    LookupDoorBasePrice(19, "");
    // The expected price is 1.2 times the price found with finish 9, rounded to whole dollars: 203
    // would give 243.6 and so 244.
    EXPECT_EQ(Unit().BasePrice, basic::Round(1.2 * nickel, 0));
}

TEST_F(SampleCatalogue, StockDoorsOfTheHingedLinesAreListed) {
    const db::LoadedTable& rows = Unit().StockSizeRows;
    // Looks for a Silver stock row by column: 0 model, 1 width, 2 height, 3 glass, 8 the silver
    // mark, 15 the bead. Comparing the sizes with == works because they are sums of halves and
    // sixteenths, such as 74.9375, which a double holds exactly.
    auto has = [&rows](int model, double w, double h, const std::string& glass,
                       const std::string& bead) {
        for (long r = 0; r < rows.RecordCount(); ++r)
            if (rows(0, r).Number() == model && rows(1, r).Number() == w &&
                rows(2, r).Number() == h && rows(3, r).Text() == glass &&
                rows(8, r).Text() == "X" && rows(15, r).Text() == bead)
                return true;
        return false;
    };
    EXPECT_TRUE(has(18, 30, 74.9375, "KD", "3/16"));
    EXPECT_TRUE(has(38, 30, 65.75, "Clear", "3/16"));
    EXPECT_TRUE(has(19, 36, 83.9375, "Rain", "1/4"));
    EXPECT_TRUE(has(20, 29.5, 66.9375, "Aquatex", "1/4"));
    EXPECT_TRUE(has(60, 30, 73.3125, "KD", "1/4"));
    EXPECT_FALSE(has(19, 30, 65.75, "KD", "1/4"));  // no frameless door at that height
}

}  // namespace
}  // namespace hubara::testing
