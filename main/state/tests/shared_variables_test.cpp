// Tests of the unit state's reset, the keep-customer question, the order
// header of a reopened quote, the file dialogs and the small helpers.
#include "main/state/shared_variables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "platform/forms/host.h"

namespace hubara {
namespace {

namespace SV = SharedVariables;

// Answers message boxes and file dialogs as told, and records them.
class FakeHost : public forms::Host {
  public:
    forms::MsgBoxResult answer = forms::vbYes;
    std::vector<forms::MessageBox> boxes;
    std::optional<std::string> file;
    bool failDialog = false;
    std::vector<forms::FileDialog> dialogs;

    forms::MsgBoxResult MsgBox(const forms::MessageBox& box) override {
        boxes.push_back(box);
        return answer;
    }
    std::optional<std::string> FileDialogBox(const forms::FileDialog& dlg) override {
        dialogs.push_back(dlg);
        if (failDialog) throw basic::RuntimeError(32755, "Dialog could not be opened");
        return file;
    }
};

class SharedVariablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Unit() = UnitState{};
        SV::UnitFile() = {};
        SV::HoldQuoteRow(db::RowSet{});
    }
    void TearDown() override {
        Unit() = UnitState{};
        SV::UnitFile() = {};
        SV::HoldQuoteRow(db::RowSet{});
    }
    FakeHost fake;
    forms::ScopedHost scoped{fake};
};

// Every field set to a value unlike its reset value.
void Dirty(UnitState& u) {
    u.ProgramFolder = "/pf/";
    u.SettingsPath = "/pf/Settings/Quorvex.ini";
    u.UserName = "dealer";
    u.InHouse = u.NetworkInstall = u.ShowModel = u.MetricOutput = u.BothOutput = true;
    u.UseOutlook = true;
    u.OutOfSquareMode = 2;
    u.DefaultStdFactor = 0.5;
    u.DefaultLmoFactor = 0.45;
    u.DefaultTvnFactor = 0.4;
    u.PriceRows.AddRecord({1, "Clear"});
    u.EmailRows.AddRecord({"a@b.c"});

    u.CustomerName = "ACME GLASS";
    u.CustomerNumber = "1234";
    u.City = "TULSA";
    u.State = "OK";
    u.Entered = "12/05/24";
    u.FactorCode = "B500C450";
    u.HvnFactor = 0.5;
    u.LmFactor = 0.45;
    u.PartNumber = "XQW1";
    u.OrderNumber = "O-77";
    u.BuildDate = "12/20/24";
    u.ShipDate = "12/24/24";
    u.ShipVia = "CPU";
    u.Comments = "rush";
    u.Complaint = "1";
    u.ReturnEmail = "me@dealer.com";
    u.ContactName = "BOB";

    u.QuoteNumber = "10001";
    u.PendingImportPath = "/tmp/in.xml";
    u.ExportPath = "/tmp/out.xml";
    u.DeleteAfterLoad = u.QuotePending = u.LoadingUnit = true;
    u.QuoteForm = "Fhd035f";
    u.LastFilterField = "City";
    u.LastFilterValue = "TULSA";
    u.AllocationNumber = 1500;
    u.PrintingQuote = true;
    u.PageNumber = 3;
    u.PartLineCount = 12;
    u.ConfirmationSent = u.GlassCostOfferArmed = true;
    u.UpdateAnswer = 6;
    u.AllocationLines.push_back({"0", "1500", "1", "KVJ 119", "36", "S", ""});
    u.AllocationLineCount = 1;
    u.GlassLines.push_back({"0", "1500", "1", "3/8", "Clear", "", "", "", "Y"});
    u.GlassLineCount = 1;
    u.LayoutMarkTexts[0] = "36";
    u.DrawingMarkTexts[6] = "12";

    u.DoorWidth = 30;
    u.UnitHeight = 72;
    u.DoorHeight = 70;
    u.Inline1 = u.Inline2 = u.Inline3 = u.Inline4 = 10;
    u.Return1 = u.Return2 = 20;
    u.Rise1 = u.Rise2 = 5;
    u.Opening = 60;
    u.LevelOpening = 59;
    u.Slope1 = u.Slope2 = u.Slope3 = u.Slope4 = 0.25;
    u.Plumb1 = u.Plumb2 = 0.5;
    u.Plumb3 = 0.75;
    u.Plumb4 = 1;
    u.LeftWallPlumb = u.RightWallPlumb = "1/4";
    u.TowelBarUp = 40;
    u.UnitHeightText = "72";
    u.ThresholdPanelAdjust = 0.125f;
    u.ThresholdDoorAdjust = 0.5f;
    u.ThresholdHeightAdjust = 1.0625f;
    u.FrontTholdExtra = 2;

    u.HingeSide = u.PanelSide = u.ReturnSide = "Left";
    u.DoorLocation = "Wall";
    u.PostAngle = "90";
    u.HandleKind = "C-Pull";
    u.KnobChoice = 2;
    u.FinishIndex = 3;
    u.CustomColor = "RAL 9005";
    u.Qty = 4;
    u.TJambs = 2;
    u.ThresholdKind = 7;
    u.HeaderPiece = 1;
    u.TransomOption = 2;
    u.HandleStyle = 14;
    u.TowelBarSize = 24;
    u.TowelBar1 = u.TowelBar2 = 18;
    u.TowelBarLeft = u.TowelBarRight = 3;
    u.PullSpan = 8;
    u.PullEdge = 3;
    u.No116 = u.ButtGlazed = u.PolyStrike = u.AngledButtress = true;
    u.ExtraHardware = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    u.OnePanel = u.NoDoor = u.IsHybrid = true;
    u.DoorStyle = 2;
    u.DoorCount = 2;
    u.NotchCount = 1;
    u.ButtressCount = 2;
    u.PanelUnits = 1.25;
    u.CoatingPrice = 43;
    u.CoatingWashPrice = 10;
    u.CoatingWashChoice = 2;
    u.MiterSide = "L";

    u.DoorGlassWidth = u.DoorGlassHeight = 28;
    u.TransomGlassWidth = u.TransomGlassHeight = 12;
    u.PanelGlass1Width = u.PanelGlass1Height = u.PanelGlass2Width = u.PanelGlass2Height = 9;
    u.PanelGlass3Width = u.PanelGlass3Height = u.PanelGlass4Width = u.PanelGlass4Height = 9;
    u.PanelGlass5Width = u.PanelGlass5Height = u.PanelGlass6Width = u.PanelGlass6Height = 9;
    u.DoorSqFt = 14;
    u.PanelSqFt = 7;
    u.KdSqFt = 3;
    u.DoorHoleCount = 2;
    u.DoorEdgeLength = 100;
    u.GlassNotchCount = 1;
    u.PanelPolishedEdge = 50;
    u.PanelMiterEdge = 40;
    u.GlassPieces.push_back(nullptr);
    u.GlassPieceCount = 1;

    u.DoorBeadChosen = true;
    u.IsStockSize = 1;
    u.SizeClass = "Stock Door";
    u.StockCode = "S30";
    u.StockCodeParts = {"A", "30", "1", "S", "X"};
    u.StockGlassCode = "G1";
    u.StockBead = "1/4";
    u.DoorKitCode = "DK1";
    u.PanelKitCode = "PK1";
    u.StrikeNote = "strike";
    u.SealPart = "K99 SEAL";

    u.BasePrice = 500;
    u.BasePriceText = "500";
    u.NoDoorCredit = -223.45;
    u.AdaptorAdder = u.StepboxAdder = 10;
    u.GlassMarkup = u.SizeMarkup = u.PanelMarkup = 0.1;
    u.OptionAdder = u.FabAdder = u.EdgeAdder = u.PanelGlassAdder = 5;
    u.TransomAdder = u.HeaderAdder = u.QtAdder = u.HoleAdder = 5;
    u.ListPrice = 900;
    u.NetPrice = 450;
    u.ContractPriceUsed = true;
    u.PriceLookupFailures = 3;
    u.PriceRowMaxWidth = 36;
    u.PriceModelLetters = "XQ";
    u.PriceModelFinish = "W";
    u.PriceModelGlass = "1";
    u.PriceTraceA = u.PriceTraceB = true;
    u.HeightInvalid = 1;

    u.PlanView.PanX = 100;
    u.PlanView.PanY = 50;
    u.PlanView.Pitch = 0.2f;
    u.PlanView.Yaw = 0.3f;
    u.PlanView.Roll = 0.1f;
    u.PlanView.Distance = 6000;
    u.PlanCoordinates = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    u.DragStart = {5, 6};
}

std::string S(int v) { return std::to_string(v); }
std::string S(double v) { return basic::Str(v); }
std::string S(bool v) { return v ? "True" : "False"; }
std::string S(const std::string& v) { return v; }

struct ResetCase {
    const char* field;
    std::function<std::string(const UnitState&)> read;
    std::string expected;
};

#define F(field, expected)                                              \
    ResetCase {                                                         \
#field, [](const UnitState& u) { return S(u.field); }, expected \
    }

TEST_F(SharedVariablesTest, ResetSetsEveryFieldToItsResetValueAndKeepsTheRest) {
    UnitState& u = Unit();
    Dirty(u);
    u.FactorCode.clear();  // no question
    SV::ResetUnit();
    const std::vector<ResetCase> cases = {
        // Program run: kept.
        F(ProgramFolder, "/pf/"),
        F(SettingsPath, "/pf/Settings/Quorvex.ini"),
        F(UserName, "dealer"),
        F(InHouse, "True"),
        F(NetworkInstall, "True"),
        F(ShowModel, "True"),
        F(MetricOutput, "True"),
        F(BothOutput, "True"),
        F(OutOfSquareMode, "2"),
        F(UseOutlook, "True"),
        F(DefaultStdFactor, "0.5"),
        F(DefaultLmoFactor, "0.45"),
        F(DefaultTvnFactor, "0.4"),
        // Customer (no customer chosen: cleared) and order header.
        F(CustomerName, ""),
        F(CustomerNumber, ""),
        F(City, ""),
        F(State, ""),
        F(Entered, ""),
        F(FactorCode, ""),
        F(HvnFactor, "1"),
        F(LmFactor, "1"),
        F(PartNumber, ""),
        F(OrderNumber, ""),
        F(BuildDate, ""),
        F(ShipDate, ""),
        F(ShipVia, ""),
        F(Comments, ""),
        F(Complaint, "0"),
        F(ReturnEmail, ""),
        F(ContactName, "BOB"),
        // Quote, files and output.
        F(QuoteNumber, ""),
        F(PendingImportPath, "/tmp/in.xml"),
        F(ExportPath, ""),
        F(DeleteAfterLoad, "True"),
        F(QuotePending, "True"),
        F(LoadingUnit, "True"),
        F(QuoteForm, ""),
        F(LastFilterField, "City"),
        F(LastFilterValue, "TULSA"),
        F(AllocationNumber, "1500"),
        F(PrintingQuote, "False"),
        F(PageNumber, "3"),
        F(PartLineCount, "12"),
        F(ConfirmationSent, "True"),
        F(GlassCostOfferArmed, "True"),
        F(UpdateAnswer, "6"),
        F(AllocationLineCount, "1"),
        F(GlassLineCount, "1"),
        F(LayoutMarkTexts[0], "36"),
        F(DrawingMarkTexts[6], "12"),
        // Dimensions.
        F(DoorWidth, "0"),
        F(UnitHeight, "0"),
        F(DoorHeight, "0"),
        F(Inline1, "0"),
        F(Inline2, "0"),
        F(Inline3, "0"),
        F(Inline4, "0"),
        F(Return1, "0"),
        F(Return2, "0"),
        F(Rise1, "0"),
        F(Rise2, "0"),
        F(Opening, "0"),
        F(LevelOpening, "0"),
        F(Slope1, "0"),
        F(Slope2, "0"),
        F(Slope3, "0"),
        F(Slope4, "0"),
        F(Plumb1, "0"),
        F(Plumb2, "0"),
        F(Plumb3, "0.75"),
        F(Plumb4, "1"),
        F(LeftWallPlumb, "0"),
        F(RightWallPlumb, "0"),
        F(TowelBarUp, "0"),
        F(UnitHeightText, ""),
        F(ThresholdPanelAdjust, "0"),
        F(ThresholdDoorAdjust, "0"),
        F(ThresholdHeightAdjust, "0"),
        F(FrontTholdExtra, "2"),
        // Options.
        F(HingeSide, ""),
        F(PanelSide, ""),
        F(ReturnSide, ""),
        F(DoorLocation, ""),
        F(PostAngle, ""),
        F(HandleKind, ""),
        F(KnobChoice, "2"),
        F(FinishIndex, "-1"),
        F(CustomColor, ""),
        F(Qty, "1"),
        F(TJambs, "0"),
        F(ThresholdKind, "5"),
        F(HeaderPiece, "0"),
        F(TransomOption, "0"),
        F(HandleStyle, "0"),
        F(TowelBarSize, "0"),
        F(TowelBar1, "0"),
        F(TowelBar2, "0"),
        F(TowelBarLeft, "0"),
        F(TowelBarRight, "0"),
        F(PullSpan, "0"),
        F(PullEdge, "0"),
        F(No116, "False"),
        F(ButtGlazed, "False"),
        F(PolyStrike, "False"),
        F(AngledButtress, "False"),
        F(ExtraHardware[0], "0"),
        F(ExtraHardware[8], "0"),
        F(OnePanel, "False"),
        F(NoDoor, "False"),
        F(DoorStyle, "0"),
        F(IsHybrid, "False"),
        F(DoorCount, "1"),
        F(NotchCount, "0"),
        F(ButtressCount, "0"),
        F(PanelUnits, "0"),
        F(CoatingPrice, "0"),
        F(CoatingWashPrice, "0"),
        F(CoatingWashChoice, "0"),
        F(MiterSide, "L"),
        // Glass.
        F(DoorGlassWidth, "0"),
        F(DoorGlassHeight, "0"),
        F(TransomGlassWidth, "0"),
        F(TransomGlassHeight, "0"),
        F(PanelGlass1Width, "0"),
        F(PanelGlass1Height, "0"),
        F(PanelGlass2Width, "0"),
        F(PanelGlass2Height, "0"),
        F(PanelGlass3Width, "0"),
        F(PanelGlass3Height, "0"),
        F(PanelGlass4Width, "0"),
        F(PanelGlass4Height, "0"),
        F(PanelGlass5Width, "0"),
        F(PanelGlass5Height, "0"),
        F(PanelGlass6Width, "0"),
        F(PanelGlass6Height, "0"),
        F(DoorSqFt, "14"),
        F(PanelSqFt, "7"),
        F(KdSqFt, "3"),
        F(DoorHoleCount, "2"),
        F(DoorEdgeLength, "100"),
        F(GlassNotchCount, "1"),
        F(PanelPolishedEdge, "50"),
        F(PanelMiterEdge, "40"),
        F(GlassPieceCount, "0"),
        // Stock.
        F(DoorBeadChosen, "False"),
        F(IsStockSize, "0"),
        F(SizeClass, ""),
        F(StockCode, ""),
        F(StockCodeParts[0], ""),
        F(StockCodeParts[4], ""),
        F(StockGlassCode, "G1"),
        F(StockBead, ""),
        F(DoorKitCode, "DK1"),
        F(PanelKitCode, "PK1"),
        F(StrikeNote, ""),
        F(SealPart, "K99 SEAL"),
        // Pricing: kept but for the two prices and the error flag.
        F(BasePrice, "500"),
        F(BasePriceText, "500"),
        F(NoDoorCredit, "-223.45"),
        F(AdaptorAdder, "10"),
        F(StepboxAdder, "10"),
        F(GlassMarkup, "0.1"),
        F(SizeMarkup, "0.1"),
        F(PanelMarkup, "0.1"),
        F(OptionAdder, "5"),
        F(FabAdder, "5"),
        F(EdgeAdder, "5"),
        F(PanelGlassAdder, "5"),
        F(TransomAdder, "5"),
        F(HeaderAdder, "5"),
        F(QtAdder, "5"),
        F(HoleAdder, "5"),
        F(ListPrice, "0"),
        F(NetPrice, "0"),
        F(ContractPriceUsed, "True"),
        F(PriceLookupFailures, "3"),
        F(PriceRowMaxWidth, "36"),
        F(PriceModelLetters, "XQ"),
        F(PriceModelFinish, "W"),
        F(PriceModelGlass, "1"),
        F(PriceTraceA, "True"),
        F(PriceTraceB, "True"),
        F(HeightInvalid, "0"),
        // Plan sketch: pan and angles back to 0, the zoom and the rest stay.
        F(PlanView.PanX, "0"),
        F(PlanView.PanY, "0"),
        F(PlanView.Pitch, "0"),
        F(PlanView.Yaw, "0"),
        F(PlanView.Roll, "0"),
        F(PlanView.Distance, "6000"),
        F(PlanCoordinates[8], "9"),
        F(DragStart.X, "5"),
    };
    for (const ResetCase& c : cases) {
        EXPECT_EQ(c.read(u), c.expected) << c.field;
    }
    for (int16_t q : u.ExtraHardware) EXPECT_EQ(q, 0);
    EXPECT_TRUE(u.GlassPieces.empty());
    EXPECT_EQ(u.AllocationLines.size(), 1u);
    EXPECT_EQ(u.GlassLines.size(), 1u);
    EXPECT_EQ(u.PriceRows.RecordCount(), 1);
    EXPECT_EQ(u.EmailRows.RecordCount(), 1);
    EXPECT_TRUE(fake.boxes.empty()) << "no customer chosen: nothing asked";
}

#undef F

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

TEST_F(SharedVariablesTest, AnsweringYesKeepsTheCustomerButClearsTheOrder) {
    UnitState& u = Unit();
    Dirty(u);
    fake.answer = forms::vbYes;
    SV::ResetUnit();

    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Is next configuration for ACME GLASS?");
    EXPECT_EQ(fake.boxes[0].title, "Same Customer?");
    EXPECT_EQ(fake.boxes[0].buttons, forms::Buttons::YesNo);

    EXPECT_EQ(u.CustomerName, "ACME GLASS");
    EXPECT_EQ(u.CustomerNumber, "1234");
    EXPECT_EQ(u.City, "TULSA");
    EXPECT_EQ(u.State, "OK");
    EXPECT_EQ(u.Entered, "12/05/24");
    EXPECT_EQ(u.FactorCode, "B500C450");
    EXPECT_EQ(u.HvnFactor, 0.5);
    EXPECT_EQ(u.LmFactor, 0.45);

    EXPECT_EQ(u.PartNumber, "");
    EXPECT_EQ(u.OrderNumber, "");
    EXPECT_EQ(u.BuildDate, "");
    EXPECT_EQ(u.ShipDate, "");
    EXPECT_EQ(u.ShipVia, "");
    EXPECT_EQ(u.Comments, "");
    EXPECT_EQ(u.ReturnEmail, "");
    EXPECT_EQ(u.Complaint, "0");
}

TEST_F(SharedVariablesTest, AnsweringNoClearsTheCustomer) {
    UnitState& u = Unit();
    Dirty(u);
    fake.answer = forms::vbNo;
    SV::ResetUnit();
    ASSERT_EQ(fake.boxes.size(), 1u);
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
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(u.CustomerName, "");

    u.CustomerName = "";
    u.FactorCode = "B500";
    fake.answer = forms::vbYes;
    SV::ResetUnit();
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Is next configuration for ?");
    EXPECT_EQ(u.FactorCode, "B500");
}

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
    g.Clear();
    EXPECT_EQ(SV::GlassPricePerSqFt("Rain"), std::nullopt);
}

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
    Unit().ProgramFolder = "/home/dealer/quorvex/";
    fake.file = std::string("  /tmp/out.pdf\0\0 ", 18);
    EXPECT_EQ(SV::AskSaveFileName("Save PDF", "PDF (*.pdf)|*.pdf", "*.pdf", nullptr),
              "/tmp/out.pdf");
    ASSERT_EQ(fake.dialogs.size(), 1u);
    const forms::FileDialog& d = fake.dialogs[0];
    EXPECT_TRUE(d.save);
    EXPECT_EQ(d.title, "Save PDF");
    EXPECT_EQ(d.filter, "PDF (*.pdf)|*.pdf");
    EXPECT_EQ(d.filterIndex, 1) << "one entry: the first is shown";
    EXPECT_EQ(d.defaultExt, "pdf");
    EXPECT_EQ(d.initialDir, "/home/dealer/quorvex/");

    SV::AskSaveFileName("Save", "Word (*.doc)|*.doc|All (*.*)|*.*", "*.doc", nullptr);
    EXPECT_EQ(fake.dialogs[1].filterIndex, 2) << "the second entry is preselected";

    fake.file.reset();
    EXPECT_EQ(SV::AskSaveFileName("Save PDF", "PDF (*.pdf)|*.pdf", "*.pdf", nullptr), "");
}

TEST_F(SharedVariablesTest, OpenDialogShowsItsErrorAndGivesNothing) {
    fake.file = "/tmp/unit.xml";
    EXPECT_EQ(SV::AskOpenFileName("Open Quorvex Data", "Quorvex Files|*.xml", "*.xml"),
              "/tmp/unit.xml");
    ASSERT_EQ(fake.dialogs.size(), 1u);
    EXPECT_FALSE(fake.dialogs[0].save);
    EXPECT_EQ(fake.dialogs[0].defaultExt, "xml");
    EXPECT_TRUE(fake.boxes.empty());

    fake.failDialog = true;
    EXPECT_EQ(SV::AskOpenFileName("Open Quorvex Data", "Quorvex Files|*.xml", "*.xml"), "");
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Dialog could not be opened");
}

TEST_F(SharedVariablesTest, ExportWritesToTheChosenFileAndForgetsIt) {
    UnitState& u = Unit();
    std::vector<std::string> written;
    SV::UnitFile().SaveUnitFile = [&] { written.push_back(Unit().ExportPath); };

    fake.file = "/tmp/export.xml";
    SV::ExportUnitFile();
    ASSERT_EQ(fake.dialogs.size(), 1u);
    EXPECT_EQ(fake.dialogs[0].title, "Export File");
    EXPECT_EQ(fake.dialogs[0].filter, "XML (*.xml)|*.xml");
    EXPECT_EQ(fake.dialogs[0].defaultExt, "xml");
    EXPECT_EQ(written, std::vector<std::string>{"/tmp/export.xml"});
    EXPECT_EQ(u.ExportPath, "");

    // Cancelled: nothing written, the quote's own target stays.
    u.ExportPath = "/pf/Quotes/10001.xml";
    fake.file.reset();
    SV::ExportUnitFile();
    EXPECT_EQ(written.size(), 1u);
    EXPECT_EQ(u.ExportPath, "/pf/Quotes/10001.xml");
}

TEST_F(SharedVariablesTest, AFailedExportDoesNotLeaveItsTargetBehind) {
    SV::UnitFile().SaveUnitFile = [] { throw basic::RuntimeError(70, "Permission denied"); };
    fake.file = "/tmp/export.xml";
    EXPECT_THROW(SV::ExportUnitFile(), basic::RuntimeError);
    EXPECT_EQ(Unit().ExportPath, "");
}

// A customer database with two saved quotes, the second with NULL columns.
class QuoteRowTest : public SharedVariablesTest {
  protected:
    void SetUp() override {
        SharedVariablesTest::SetUp();
        dir = std::filesystem::path(::testing::TempDir()) /
              ("sv_quote_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const auto sql = dir / "saved_units.sql";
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
    SV::UnitFile().LoadPendingUnit = [&] { seenByLoader = Unit().CustomerName; };
    SV::LoadHeaderFromQuote();

    EXPECT_EQ(u.CustomerNumber, "1234");
    EXPECT_EQ(u.CustomerName, "ACME GLASS");
    EXPECT_EQ(u.FactorCode, "B500C450");
    EXPECT_EQ(u.City, "TULSA");
    EXPECT_EQ(u.State, "OK");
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
    u.PartNumber = "KEEP";
    u.City = "KEEP";
    SV::HoldQuoteRow(connection, "10002");
    SV::UnitFile().LoadPendingUnit = [] {};
    SV::LoadHeaderFromQuote();
    EXPECT_EQ(u.CustomerName, "BETA");
    EXPECT_EQ(u.PartNumber, "KEEP") << "NULL column";
    EXPECT_EQ(u.City, "KEEP") << "NULL column";
    EXPECT_EQ(u.Entered, "01/02/2025");
}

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
    EXPECT_EQ(loads, 3) << "the unit file is read every time";
}

}  // namespace
}  // namespace hubara
