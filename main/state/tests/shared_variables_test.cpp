// Tests of the unit state's reset, the keep-customer question, the order
// header of a reopened quote, the file dialogs and the small helpers.
#include "main/state/shared_variables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "main/state/unit_fields.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"

namespace hubara {
namespace {

namespace SV = SharedVariables;

// Unit(), UnitFile() and the held quote row outlive a single test, so the fixture empties all
// three before and after each one. The tests can then run in any order.
class SharedVariablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The standing answer to message boxes; a test that needs another one replaces it before
        // its reset.
        host.AnswerOthers(forms::vbYes);
        Unit() = UnitState{};
        SV::UnitFile() = {};
        SV::HoldQuoteRow(db::RowSet{});
    }
    void TearDown() override {
        // Hooks that a test puts in UnitFile() capture its locals by reference, so they must not
        // survive the test.
        Unit() = UnitState{};
        SV::UnitFile() = {};
        SV::HoldQuoteRow(db::RowSet{});
    }
    forms::testing::TestHost host;
    // Must stay below host: members are destroyed in reverse order, so the scope ends while the
    // host it refers to still exists.
    forms::ScopedHost scoped{host};
};

// A text for the field unlike its reset value.
std::string DirtyText(const UnitField& f) {
    // A text carries its field's name, so a value that lands in the wrong field shows up. A switch
    // is the opposite of its reset value, and a number is 7, or 8 where the reset value is already
    // 7.
    switch (f.kind) {
        case FieldKind::Text:
            return "x-" + f.name;
        case FieldKind::Switch:
            return f.resetText == "True" ? "False" : "True";
        case FieldKind::Number:
            return f.resetText == "7" ? "8" : "7";
        case FieldKind::Other:
            break;
    }
    return {};
}

// Every field set to a value unlike its reset value, and a chosen customer.
void Dirty(UnitState& u) {
    // Goes through the table's own assign, so a field added to the table is dirtied without a
    // change here. Fields that cannot be assigned from text are skipped; the grids and lists are
    // filled by hand below.
    for (const UnitField& f : UnitFields())
        if (f.CanAssign()) f.assign(u, DirtyText(f));
    u.PriceRows.AddRecord({1, "Clear"});
    u.EmailRows.AddRecord({"a@b.c"});
    u.AllocationLines.push_back({"0", "1500", "1", "KVJ 119", "36", "S", ""});
    u.GlassLines.push_back({"0", "1500", "1", "3/8", "Clear", "", "", "", "Y"});
    u.GlassPieces.push_back(nullptr);
    // Set after the loop so that they replace what it assigned: the name appears in the customer
    // question, and a factor code that is not empty is what makes ResetUnit ask it.
    u.CustomerName = "ACME GLASS";
    u.FactorCode = "B500C450";
}

// Finds members missing from the table by their place in memory: the fields are sorted by offset
// and walked, with end holding where the previous one stopped. A field ending at 20 followed by
// one at 24 leaves 4 bytes, which passes as padding; a follower at 28 would leave 8 and fail.
TEST(UnitFieldsTest, TheTableListsEveryMemberOfTheStateOnceByAName) {
    std::vector<const UnitField*> byPlace;
    for (const UnitField& f : UnitFields()) {
        byPlace.push_back(&f);
        // Looked up in capitals, so the search must ignore case. Comparing addresses also catches
        // a duplicate name, since the lookup can return only one of the two entries.
        EXPECT_EQ(FindUnitField(basic::UCase(f.name)), &f) << f.name;
    }
    std::sort(byPlace.begin(), byPlace.end(),
              [](const UnitField* a, const UnitField* b) { return a->offset < b->offset; });
    // Gaps between listed members are padding only: a member the table
    // misses leaves a gap of at least its own size (8 or more for every
    // member but a switch or a small number, and those sit beside others).
    std::size_t end = 0;
    std::string before = "the start";
    for (const UnitField* f : byPlace) {
        // Checked before the gap, because the subtraction below is unsigned: an overlap would wrap
        // round to a huge number and be reported as a missing member as well.
        EXPECT_GE(f->offset, end) << f->name << " overlaps " << before;
        EXPECT_LT(f->offset - end, 8u)
            << "a member between " << before << " and " << f->name << " is not in the field table";
        end = f->offset + f->size;
        before = f->name;
    }
    // The walk sees only gaps in front of a listed field, so the tail of the struct needs its own
    // check.
    EXPECT_LT(sizeof(UnitState) - end, 8u) << "a member after " << before << " is not listed";
    EXPECT_EQ(FindUnitField("NoSuchField"), nullptr);
}

// What a new configuration starts with, stated here rather than read from
// the field table under test: these values, the kept fields below, and
// zero, an empty text or False for every other field.
const std::map<std::string, std::string> kResetNotZero = {
    {"Qty", "1"},           {"DoorCount", "1"},     {"FinishIndex", "-1"},
    {"ThresholdKind", "5"}, {"Complaint", "0"},     {"HvnFactor", "1"},
    {"LmFactor", "1"},      {"LeftWallPlumb", "0"}, {"RightWallPlumb", "0"},
};
// Kept over a reset: the program run, the quote hand-over and the output
// counters, the glass-cost totals, the pricing state (cleared before each
// pricing instead) and the plan view's size, distance and scale.
const std::set<std::string> kKeptOverReset = [] {
    // Each piece but the last ends in a blank, because adjacent literals are joined as they stand;
    // without it two names would run together into one that no field has. Array elements are
    // listed one by one, as the table names them.
    const std::vector<std::string> names = basic::Split(
        "ProgramFolder SettingsPath UserName InHouse NetworkInstall ShowModel MetricOutput "
        "BothOutput OutOfSquareMode UseOutlook DefaultStdFactor DefaultLmoFactor "
        "DefaultTvnFactor ContactName PendingImportPath DeleteAfterLoad QuotePending "
        "LoadingUnit LastFilterField LastFilterValue AllocationNumber PageNumber PartLineCount "
        "ConfirmationSent GlassCostOfferArmed UpdateAnswer AllocationLineCount GlassLineCount "
        "LayoutMarkTexts(0) LayoutMarkTexts(1) LayoutMarkTexts(2) LayoutMarkTexts(3) "
        "LayoutMarkTexts(4) LayoutMarkTexts(5) LayoutMarkTexts(6) LayoutMarkTexts(7) "
        "LayoutMarkTexts(8) DrawingMarkTexts(0) DrawingMarkTexts(1) DrawingMarkTexts(2) "
        "DrawingMarkTexts(3) DrawingMarkTexts(4) DrawingMarkTexts(5) DrawingMarkTexts(6) "
        "Plumb3 Plumb4 FrontTholdExtra KnobChoice MiterSide DoorSqFt PanelSqFt KdSqFt "
        "DoorHoleCount DoorEdgeLength GlassNotchCount PanelPolishedEdge PanelMiterEdge "
        "StockGlassCode DoorKitCode PanelKitCode SealPart BasePrice BasePriceText NoDoorCredit "
        "AdaptorAdder StepboxAdder GlassMarkup SizeMarkup PanelMarkup OptionAdder FabAdder "
        "EdgeAdder PanelGlassAdder TransomAdder HeaderAdder QtAdder HoleAdder "
        "ContractPriceUsed PriceLookupFailures PriceRowMaxWidth PriceModelLetters "
        "PriceModelFinish PriceModelGlass PriceTraceA PriceTraceB PlanView.Width "
        "PlanView.Height PlanView.Distance PlanView.Scale PlanCoordinates(0) "
        "PlanCoordinates(1) PlanCoordinates(2) PlanCoordinates(3) PlanCoordinates(4) "
        "PlanCoordinates(5) PlanCoordinates(6) PlanCoordinates(7) PlanCoordinates(8) "
        "DragStart.X DragStart.Y",
        " ");
    return std::set<std::string>(names.begin(), names.end());
}();

TEST_F(SharedVariablesTest, ResetStartsANewConfigurationAndKeepsTheRun) {
    // The main loop goes by fields, not by these lists, so a name that no longer matches a field
    // would otherwise stay here unnoticed.
    for (const auto& [name, value] : kResetNotZero) EXPECT_NE(FindUnitField(name), nullptr) << name;
    for (const std::string& name : kKeptOverReset) EXPECT_NE(FindUnitField(name), nullptr) << name;
    UnitState& u = Unit();
    Dirty(u);
    // Dirty set a code, which would bring up the customer question and, with the standing Yes,
    // keep the customer fields that this test expects to be cleared.
    u.FactorCode.clear();  // no question
    SV::ResetUnit();
    for (const UnitField& f : UnitFields()) {
        if (!f.CanAssign()) continue;
        // The expectation is built in three steps, the later ones winning: the empty value of the
        // kind, then kResetNotZero, then the dirty text for a kept field. Qty goes from "0" to
        // "1", while a kept text stays at "x-" and its name. Complaint is listed with "0" because
        // it is a text, whose plain expectation would be empty.
        std::string expected = f.kind == FieldKind::Switch   ? "False"
                               : f.kind == FieldKind::Number ? "0"
                                                             : "";
        if (auto it = kResetNotZero.find(f.name); it != kResetNotZero.end()) expected = it->second;
        if (kKeptOverReset.count(f.name)) expected = DirtyText(f);
        EXPECT_EQ(f.text(u), expected) << f.name;
    }
    // Of the containers Dirty filled, the reset empties only the glass pieces. The allocation
    // lines, glass lines, price rows and e-mail rows each keep the one entry they were given.
    EXPECT_TRUE(u.GlassPieces.empty());
    EXPECT_EQ(u.AllocationLines.size(), 1u);
    EXPECT_EQ(u.GlassLines.size(), 1u);
    EXPECT_EQ(u.PriceRows.RecordCount(), 1);
    EXPECT_EQ(u.EmailRows.RecordCount(), 1);
    EXPECT_TRUE(host.Boxes().empty()) << "no customer chosen: nothing asked";
}

// A constructed state is not a usable configuration: Qty, FinishIndex and ThresholdKind are 0 here
// and become 1, -1 and 5 only through ResetUnit. The wall plumb likewise turns from an empty text
// into "0".
TEST_F(SharedVariablesTest, ANewStateHoldsZerosAndEmptyTextsUntilTheFirstReset) {
    const UnitState u;
    EXPECT_EQ(u.Qty, 0);
    EXPECT_EQ(u.FinishIndex, 0);
    EXPECT_EQ(u.ThresholdKind, 0);
    EXPECT_EQ(u.LeftWallPlumb, "");
    EXPECT_EQ(u.ActiveForm, nullptr);
    EXPECT_FALSE(u.StockConnection.IsOpen());
    EXPECT_FALSE(u.CustomerConnection.IsOpen());
}

// Shows where the line between customer and order runs. Name, number, city, state, entry date,
// factor code and the two factors survive a Yes; part, order number, dates, shipping, comments and
// return address go whatever the answer.
TEST_F(SharedVariablesTest, AnsweringYesKeepsTheCustomerButClearsTheOrder) {
    UnitState& u = Unit();
    Dirty(u);
    host.AnswerOthers(forms::vbYes);
    SV::ResetUnit();

    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Is next configuration for ACME GLASS?");
    EXPECT_EQ(host.Boxes()[0].title, "Same Customer?");
    EXPECT_EQ(host.Boxes()[0].buttons, forms::Buttons::YesNo);

    EXPECT_EQ(u.CustomerName, "ACME GLASS");
    EXPECT_EQ(u.CustomerNumber, "x-CustomerNumber");
    EXPECT_EQ(u.City, "x-City");
    EXPECT_EQ(u.State, "x-State");
    EXPECT_EQ(u.Entered, "x-Entered");
    EXPECT_EQ(u.FactorCode, "B500C450");
    // 7 is the value DirtyText gave both factors; a reset would have put them back to 1.
    EXPECT_EQ(u.HvnFactor, 7);
    EXPECT_EQ(u.LmFactor, 7);

    EXPECT_EQ(u.PartNumber, "");
    EXPECT_EQ(u.OrderNumber, "");
    EXPECT_EQ(u.BuildDate, "");
    EXPECT_EQ(u.ShipDate, "");
    EXPECT_EQ(u.ShipVia, "");
    EXPECT_EQ(u.Comments, "");
    EXPECT_EQ(u.ReturnEmail, "");
    EXPECT_EQ(u.Complaint, "0");
}

// With No the customer fields are cleared along with the factor code, and both factors return to 1
// as in a reset that asks nothing.
TEST_F(SharedVariablesTest, AnsweringNoClearsTheCustomer) {
    UnitState& u = Unit();
    Dirty(u);
    host.AnswerOthers(forms::vbNo);
    SV::ResetUnit();
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(u.CustomerName, "");
    EXPECT_EQ(u.CustomerNumber, "");
    EXPECT_EQ(u.City, "");
    EXPECT_EQ(u.State, "");
    EXPECT_EQ(u.Entered, "");
    EXPECT_EQ(u.FactorCode, "");
    EXPECT_EQ(u.HvnFactor, 1);
    EXPECT_EQ(u.LmFactor, 1);
}

TEST_F(SharedVariablesTest, TheCustomerQuestionHangsOnTheFactorCodeNotTheName) {
    UnitState& u = Unit();
    u.CustomerName = "WALK IN";  // typed, but no factor code
    SV::ResetUnit();
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(u.CustomerName, "");

    // The reverse case: a code without a name still brings up the question, with nothing between
    // "for" and the question mark. The first reset added no box, so the count of one belongs to
    // this one.
    u.CustomerName = "";
    u.FactorCode = "B500";
    host.AnswerOthers(forms::vbYes);
    SV::ResetUnit();
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Is next configuration for ?");
    EXPECT_EQ(u.FactorCode, "B500");
}

// One inch is added to the length before it is multiplied by the edges and divided by 12, and the
// result is rounded to the nearest whole foot with halves going to the even number. 35 inches on 4
// edges is 36 x 4 / 12 = 12. 14 inches on 2 edges is 15 x 2 / 12 = 2.5 and gives 2, while 20
// inches gives 3.5 and so 4; rounding halves up would make the first 3.
TEST_F(SharedVariablesTest, LengthInFeet) {
    struct Case {
        double inches;
        int16_t edges;
        int16_t feet;
    };
    const Case cases[] = {
        {47.5, 2, 8},  // (47.5 + 1) x 2 / 12 = 8.08
        {35, 4, 12},   // exact
        {14, 2, 2},    // 2.5: a half goes to the even number
        {20, 2, 4},    // 3.5
        {71, -1, -6},  // a negative count of the forms
        {36.5, 0, 0},  // no edges
        {0, 4, 0},     // 0.33
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SV::LengthInFeet(c.inches, c.edges), c.feet) << c.inches << " x " << c.edges;
    }
}

// The second column is matched against the glass name and the third is the price. The first "Rain"
// row answers with 11.5 and the later 20 is not reached. "KD" gives nothing although its row holds
// 99, and a NULL price gives nothing rather than zero, so a caller can tell "no price" from
// "free".
TEST_F(SharedVariablesTest, GlassPricePerSqFtReadsTheFirstMatchingRow) {
    db::Grid& g = Unit().GlassPriceRows;
    g.AddRecord({1, "Rain", 11.5});
    g.AddRecord({2, "KD", 99});
    g.AddRecord({3, "Hole", 7});
    g.AddRecord({4, "Rain", 20});
    g.AddRecord({5, "Notch", db::Value()});

    EXPECT_EQ(SV::GlassPricePerSqFt("Rain"), 11.5);
    EXPECT_EQ(SV::GlassPricePerSqFt("Hole"), 7);
    EXPECT_EQ(SV::GlassPricePerSqFt("KD"), std::nullopt) << "customer glass is never priced";
    EXPECT_EQ(SV::GlassPricePerSqFt("Aquatex"), std::nullopt);
    EXPECT_EQ(SV::GlassPricePerSqFt("Notch"), std::nullopt);
    // With the grid empty, a name that had a price a moment ago has none: the rows are read at
    // each call and no earlier answer is kept.
    g.Clear();
    EXPECT_EQ(SV::GlassPricePerSqFt("Rain"), std::nullopt);
}

// Both helpers answer an index outside their range, negative ones included, with an empty text
// instead of an error, so callers need no range check of their own.
TEST_F(SharedVariablesTest, ArrayItemOrEmptyAndExtraHardwareNames) {
    const std::vector<std::string> items = {"a", "b", "c"};
    const std::pair<long, std::string> itemCases[] = {
        {0, "a"}, {2, "c"}, {3, ""}, {-1, ""}, {100, ""}};
    for (const auto& [index, text] : itemCases) {
        EXPECT_EQ(SV::ArrayItemOrEmpty(items, index), text) << index;
    }
    EXPECT_EQ(SV::ArrayItemOrEmpty({}, 0), "");

    const std::pair<int16_t, std::string> names[] = {
        {0, "Mullion 98\" Extrusion"},
        {1, "Mullion Tape 1/16\"x3/4\"x25'"},
        {2, ""},
        {8, ""},
        {9, ""},
        {-1, ""},
    };
    for (const auto& [index, name] : names) {
        EXPECT_EQ(SV::ExtraHardwareName(index), name) << index;
    }
}

TEST_F(SharedVariablesTest, SaveDialogTakesItsSettingsAndTrimsTheAnswer) {
    // Comes back below as the dialog's initial folder, so the path must be in the state before the
    // dialog opens.
    Unit().ProgramFolder = "/home/dealer/quorvex/";
    // The length is given because a plain literal would end at its first NUL. The 18 characters
    // are 2 blanks, the 12 of the path, 2 NULs, a blank and the literal's closing NUL; both blanks
    // and NULs must be stripped from the answer.
    host.SetDefaultFile(std::string("  /tmp/out.pdf\0\0 ", 18));
    EXPECT_EQ(SV::AskSaveFileName("Save PDF", "PDF (*.pdf)|*.pdf", "*.pdf", nullptr),
              "/tmp/out.pdf");
    ASSERT_EQ(host.Dialogs().size(), 1u);
    const forms::FileDialog& d = host.Dialogs()[0];
    EXPECT_TRUE(d.save);
    EXPECT_EQ(d.title, "Save PDF");
    EXPECT_EQ(d.filter, "PDF (*.pdf)|*.pdf");
    EXPECT_EQ(d.filterIndex, 1) << "one entry: the first is shown";
    // The pattern "*.pdf" is cut down to the bare extension.
    EXPECT_EQ(d.defaultExt, "pdf");
    EXPECT_EQ(d.initialDir, "/home/dealer/quorvex/");

    // A filter is a row of label and pattern pairs, so four parts make two entries.
    SV::AskSaveFileName("Save", "Word (*.doc)|*.doc|All (*.*)|*.*", "*.doc", nullptr);
    EXPECT_EQ(host.Dialogs()[1].filterIndex, 2) << "the second entry is preselected";

    // No file stands for a cancelled dialog, which the caller sees as an empty name.
    host.SetDefaultFile(std::nullopt);
    EXPECT_EQ(SV::AskSaveFileName("Save PDF", "PDF (*.pdf)|*.pdf", "*.pdf", nullptr), "");
}

TEST_F(SharedVariablesTest, OpenDialogShowsItsErrorAndGivesNothing) {
    host.SetDefaultFile("/tmp/unit.xml");
    EXPECT_EQ(SV::AskOpenFileName("Open Quorvex Data", "Quorvex Files|*.xml", "*.xml"),
              "/tmp/unit.xml");
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_FALSE(host.Dialogs()[0].save);
    EXPECT_EQ(host.Dialogs()[0].defaultExt, "xml");
    EXPECT_TRUE(host.Boxes().empty());

    // The return type is spelled out because a lambda that only throws would otherwise return void
    // and not fit the hook.
    host.onFileDialog = [](const forms::FileDialog&) -> std::optional<std::string> {
        throw basic::RuntimeError(32755, "Dialog could not be opened");
    };
    // The error does not reach the caller: its description goes into a message box and the result
    // is the same empty name as for a cancelled dialog.
    EXPECT_EQ(SV::AskOpenFileName("Open Quorvex Data", "Quorvex Files|*.xml", "*.xml"), "");
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Dialog could not be opened");
}

TEST_F(SharedVariablesTest, ExportWritesToTheChosenFileAndForgetsIt) {
    UnitState& u = Unit();
    std::vector<std::string> written;
    // Records the path at the moment of saving. ExportPath is how the chosen file reaches the
    // writer, and it is empty again once ExportUnitFile returns, so looking at it afterwards would
    // show nothing.
    SV::UnitFile().SaveUnitFile = [&] { written.push_back(Unit().ExportPath); };

    host.SetDefaultFile("/tmp/export.xml");
    SV::ExportUnitFile();
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].title, "Export File");
    EXPECT_EQ(host.Dialogs()[0].filter, "XML (*.xml)|*.xml");
    EXPECT_EQ(host.Dialogs()[0].defaultExt, "xml");
    EXPECT_EQ(written, std::vector<std::string>{"/tmp/export.xml"});
    EXPECT_EQ(u.ExportPath, "");

    // Cancelled: nothing written, the quote's own target stays.
    u.ExportPath = "/pf/Quotes/10001.xml";
    host.SetDefaultFile(std::nullopt);
    SV::ExportUnitFile();
    EXPECT_EQ(written.size(), 1u);
    EXPECT_EQ(u.ExportPath, "/pf/Quotes/10001.xml");
}

// The path must be cleared on the way out of an exception too, while the error itself still
// reaches the caller. Otherwise ExportPath would go on naming the file of the failed export.
TEST_F(SharedVariablesTest, AFailedExportDoesNotLeaveItsTargetBehind) {
    SV::UnitFile().SaveUnitFile = [] { throw basic::RuntimeError(70, "Permission denied"); };
    host.SetDefaultFile("/tmp/export.xml");
    EXPECT_THROW(SV::ExportUnitFile(), basic::RuntimeError);
    EXPECT_EQ(Unit().ExportPath, "");
}

// A customer database with two saved quotes, the second with NULL columns.
class QuoteRowTest : public SharedVariablesTest {
  protected:
    void SetUp() override {
        // The base comes first here and last in TearDown, so the shared state is clean before the
        // database is built and is emptied again after it is gone.
        SharedVariablesTest::SetUp();
        // The process number keeps test processes running side by side out of each other's folder.
        dir = std::filesystem::path(::testing::TempDir()) /
              ("sv_quote_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const auto sql = dir / "saved_units.sql";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before BuildDatabase reads it. The blanks inside the quoted values are
        // deliberate: they are the padding the header must trim.
        std::ofstream(sql) << R"(
CREATE TABLE SavedUnits (
  ID char(5) PRIMARY KEY NOT NULL, Form char(10) NOT NULL, "User" char(10),
  Contact char(10), Customer char(7), FormDesc char(80), CustomerN char(30),
  Factor char(15), City char(25), State char(2), Due char(10), Entered datetime NOT NULL,
  Part char(10), "Order" char(10), Ship char(10), StrComment char(50),
  QtAddress char(30), XmlRef char(250));
INSERT INTO SavedUnits VALUES ('10001', 'Fhd035f', 'dealer', 'SUE', '1234   ',
  'Door and panel', 'ACME GLASS   ', 'B500C450', 'TULSA  ', 'OK', '12/20/24  ',
  '12/05/2024', 'XQW1      ', 'O-77      ', 'CPU       ', 'rush job  ', NULL, '10001.xml');
INSERT INTO SavedUnits (ID, Form, Entered, CustomerN, Part)
  VALUES ('10002', 'Fhd035f', '01/02/2025', 'BETA', NULL);
)";
        db::BuildDatabase((dir / "Customer.db").string(), {sql.string()}, "");
        connection.Open((dir / "Customer.db").string(), db::Mode::ReadWrite, "");
    }
    void TearDown() override {
        // One test closes the connection itself, hence the check. It has to be closed before its
        // folder is removed.
        if (connection.IsOpen()) connection.Close();
        std::filesystem::remove_all(dir);
        SharedVariablesTest::TearDown();
    }
    std::filesystem::path dir;
    db::Connection connection;
};

TEST_F(QuoteRowTest, TheHeldRowFillsTheHeaderTrimmedThenTheFileIsRead) {
    UnitState& u = Unit();
    u.ContactName = "BOB";
    u.ShipDate = "12/24/24";
    SV::HoldQuoteRow(connection, "10001");
    connection.Close();  // the row is held without its connection

    std::string seenByLoader;
    // Notes the customer name as the loader sees it. Had the unit file been read before the
    // header, this would still be empty.
    SV::UnitFile().LoadPendingUnit = [&] { seenByLoader = Unit().CustomerName; };
    SV::LoadHeaderFromQuote();

    EXPECT_EQ(u.CustomerNumber, "1234");
    EXPECT_EQ(u.CustomerName, "ACME GLASS");
    EXPECT_EQ(u.FactorCode, "B500C450");
    EXPECT_EQ(u.City, "TULSA");
    EXPECT_EQ(u.State, "OK");
    // The names differ between row and state: Due fills BuildDate, Ship fills ShipVia and
    // StrComment fills Comments.
    EXPECT_EQ(u.BuildDate, "12/20/24");
    EXPECT_EQ(u.Entered, "12/05/2024");
    EXPECT_EQ(u.PartNumber, "XQW1");
    EXPECT_EQ(u.OrderNumber, "O-77");
    EXPECT_EQ(u.ShipVia, "CPU");
    EXPECT_EQ(u.Comments, "rush job");
    EXPECT_EQ(u.ContactName, "BOB") << "Contact is not read back";
    EXPECT_EQ(u.ShipDate, "12/24/24") << "no column for the ship date";
    EXPECT_EQ(seenByLoader, "ACME GLASS") << "the unit file is read after the header";
}

TEST_F(QuoteRowTest, ColumnsThatCannotBeReadLeaveTheirFields) {
    UnitState& u = Unit();
    // Filled beforehand, so that a field left alone can be told from one overwritten with an empty
    // text.
    u.PartNumber = "KEEP";
    u.City = "KEEP";
    SV::HoldQuoteRow(connection, "10002");
    // LoadHeaderFromQuote calls this hook on every run, so it is given one that does nothing.
    SV::UnitFile().LoadPendingUnit = [] {};
    SV::LoadHeaderFromQuote();
    EXPECT_EQ(u.CustomerName, "BETA");
    EXPECT_EQ(u.PartNumber, "KEEP") << "NULL column";
    EXPECT_EQ(u.City, "KEEP") << "NULL column";
    EXPECT_EQ(u.Entered, "01/02/2025");
}

// Loading uses up the held row, so the second call finds none and leaves the name at "NEXT". A
// number that is not in the table gives no row either, and again the header stays as it is.
TEST_F(QuoteRowTest, AQuoteIsReopenedOnceAndAnUnknownQuoteChangesNothing) {
    UnitState& u = Unit();
    int loads = 0;
    SV::UnitFile().LoadPendingUnit = [&] { ++loads; };

    SV::HoldQuoteRow(connection, "10001");
    SV::LoadHeaderFromQuote();
    EXPECT_FALSE(SV::HeldQuoteRow().IsOpen());
    u.CustomerName = "NEXT";
    SV::LoadHeaderFromQuote();  // an import after the reopened quote
    EXPECT_EQ(u.CustomerName, "NEXT");

    SV::HoldQuoteRow(connection, "99999");
    SV::LoadHeaderFromQuote();
    EXPECT_EQ(u.CustomerName, "NEXT");
    // One load each for the held quote, the call with no row and the unknown number: a missing row
    // skips the header but not the unit file.
    EXPECT_EQ(loads, 3) << "the unit file is read every time";
}

}  // namespace
}  // namespace hubara
