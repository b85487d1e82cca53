// Tests of the unit data file: the writer against a reviewed file, the
// target and hand-edit rules, the reader's steps on a test form, files
// that are not what they claim, and the pending load with its deletion.
#include "main/library/unit_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "main/forms/testing/test_product_form.h"
#include "main/library/order_header.h"
#include "main/library/price_display.h"
#include "main/state/quote_store.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/basic/dates.h"
#include "platform/db/connection.h"
#include "platform/forms/testing/test_host.h"

namespace hubara {
namespace {

namespace fs = std::filesystem;
using testing::TestProductForm;

// Opened in binary mode so line endings reach the comparison byte for byte. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The code under test works on process-wide objects (the unit, the reader hooks, the clock), so
// SetUp and TearDown both reset them. Without that, a value left by one test would be written or
// read by the next.
class UnitFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Unit() = UnitState{};
        Fhd035gf() = {};
        // A fixed day, 14 March 2025, keeps anything taken from the current date the same on each
        // run.
        basic::SetClock([] { return basic::DateSerial(2025, 3, 14); });
        fs::create_directories(folder.Path("Quotes"));
        // An empty hook stands in for filling the glass list, so a load here does not depend on
        // one. TearDown drops it again by assigning a fresh reader.
        UnitDBase::Reader().FillDoorGlassList = [] {};
        SharedControls::SetPanelCounter(SharedControls::PanelsOfUnit);
    }
    void TearDown() override {
        Unit() = UnitState{};
        Fhd035gf() = {};
        basic::ResetClock();
        UnitDBase::Reader() = {};
    }
    // The unit of the reviewed file on `form`.
    void Configure(TestProductForm& form) {
        // The unit keeps a plain pointer to the form, so the form has to outlive the calls that
        // use it. Tests that need a second form reset the unit or point it at the new one first.
        UnitState& u = Unit();
        u.ActiveForm = &form;
        u.UserName = "dealer";
        u.ContactName = "BOB";
        u.CustomerNumber = "1234";
        // The apostrophe is there on purpose: the round trip expects this name back as ONEIL
        // GLASS.
        u.CustomerName = "O'NEIL GLASS";
        // The code and the two factors below agree: B500 stands for 0.500 and C450 for 0.450.
        u.FactorCode = "B500C450";
        u.HvnFactor = 0.5;
        u.LmFactor = 0.45;
        u.City = "TULSA";
        u.State = "OK";
        u.OrderNumber = "O-77";
        u.BuildDate = "12/20/24";
        u.ShipVia = "CPU";
        // The ampersand has to be escaped in XML, so this comment also checks that it comes back
        // unchanged.
        u.Comments = "rush & handle with care";
        u.Complaint = "0";
        // Zero and non-zero counts are mixed because a zero count gets no element in the file,
        // while positions 1 and 3 must keep their own index.
        u.ExtraHardware = {0, 2, 0, 1};
        u.Qty = 1;
        u.DoorStyle = 2;
        u.ThresholdKind = 6;
        u.DoorLocation = "Left";
        u.HingeSide = "Right";
        u.PanelSide = "Left";
        u.FinishIndex = 9;
        u.HandleKind = "C-Pull";
        u.PullSpan = 8;
        u.PullEdge = 3;
        u.No116 = true;
        u.UnitHeight = 74.875;
        u.DoorHeight = 74.875;
        u.DoorWidth = 28.5;
        u.Inline1 = 30.25;
        u.Slope1 = 1.5;
        u.LeftWallPlumb = u.RightWallPlumb = "0";
        u.TowelBarLeft = u.TowelBarRight = 1;
        u.AllocationLines.push_back({"0", "1001", "2", "KVJ-1108-9", "72", "9", "wall jambs"});
        form.doorGlass->DrGlass1.SetText("Clear");
        form.doorGlass->DrBead.SetText("3/8");
        form.panelGlass->PnGlass1.SetText("Clear");
        form.panelGlass->PnBead.SetText("3/8");
        u.CoatingWashChoice = 2;  // with wash, as the file says
        // The answer is queued before the box is ticked, since ticking it brings up the message.
        // Tests that count messages afterwards call TakeMessages first to drop this one.
        host.Answer("QXT Coating is a NET addon", "OK");
        form.coating->ckQXT.SetValue(1);
        form.doorStyle->optNoDoor.SetValue(0);
        form.handle->optCPull.SetCaption("8\" C-Pull");
    }
    // Members are built in this order and destroyed in reverse. The folder therefore exists before
    // SetUp uses it and outlasts the host, and the host exists before the scope that refers to it.
    testing::ProgramFolderFixture folder;
    forms::testing::TestHost host;
    forms::ScopedHost scoped{host};
};

// Compares whole files as bytes, so a changed element order, indent or number format fails here
// even if the values would still load.
TEST_F(UnitFileTest, TheFileOfOneUnitMatchesTheReviewedFile) {
    TestProductForm form("Fhd035f");
    Configure(form);
    ASSERT_TRUE(UnitDBase::WriteUnitXml("10001"));
    const std::string expected =
        ReadFile(std::string(QUORVEX_SOURCE_DIR) + "/main/library/tests/expected/unit_fhd035f.xml");
    EXPECT_EQ(ReadFile(folder.Path("Quotes/10001.xml")), expected);
}

TEST_F(UnitFileTest, ControlsTheFormLacksAreLeftOutAndCountsWrittenOnlyWhenSet) {
    testing::TestFormBlocks bare = testing::TestFormBlocks::Bare();
    TestProductForm form("Fhd035f", bare);
    Unit().ActiveForm = &form;
    Unit().ExtraHardware = {0, 2, 0, 1};
    // Sixty characters go in and fifty are expected back, which pins the length at which the
    // comment is cut.
    Unit().Comments = std::string(60, 'c');
    pugi::xml_document doc;
    // Builds the document in memory, without a target file. The false argument is what the
    // Modified element reports as N below.
    UnitDBase::BuildUnitXml(doc, false);
    const pugi::xml_node root = doc.child("QuorvexUnit");
    // The first four names belong to controls the bare form does not have; the last two are
    // hardware counts of zero. Both kinds must be missing altogether, not present and empty.
    for (const char* absent :
         {"noDoor", "HandleType", "DrGlass", "ckQXT", "xHardware0", "xHardware2"})
        EXPECT_FALSE(root.child(absent)) << absent;
    EXPECT_STREQ(root.child_value("xHardware1"), "2");
    EXPECT_STREQ(root.child_value("xHardware3"), "1");
    EXPECT_EQ(std::string(root.child_value("strComment")), std::string(50, 'c'));
    // child_value gives an empty string for a missing element as well as for an empty one, so this
    // line accepts either.
    EXPECT_STREQ(root.child_value("Slope1"), "");
    EXPECT_STREQ(root.child_value("Modified"), "N");
    // The Allocations element is expected even though this test adds no allocation lines.
    EXPECT_TRUE(root.child("Allocations"));
}

// An unmodified file stays in the cases tried here. After a hand edit the two names behave in
// opposite ways: QuorvexData stays only in-house, and the numbered quote stays only when the unit
// is not in-house. The write reports success even when no file is left behind.
TEST_F(UnitFileTest, TargetsAndHandEditRemovals) {
    TestProductForm form("Fhd035f");
    Unit().ActiveForm = &form;
    struct Case {
        bool inHouse, modified;
        const char* name;
        bool stays;
    } cases[] = {
        {true, true, "QuorvexData", true},   {false, true, "QuorvexData", false},
        {false, false, "QuorvexData", true}, {true, true, "10001", false},
        {false, true, "10001", true},        {true, false, "10001", true},
    };
    for (const Case& c : cases) {
        Unit().InHouse = c.inHouse;
        // Cases share file names, so an earlier file is removed first; otherwise a leftover could
        // pass for one this case wrote.
        fs::remove(folder.Path(std::string("Quotes/") + c.name + ".xml"));
        EXPECT_TRUE(UnitDBase::WriteUnitXml(c.name, c.modified));
        EXPECT_EQ(folder.Exists(std::string("Quotes/") + c.name + ".xml"), c.stays)
            << c.name << " in-house " << c.inHouse << " modified " << c.modified;
    }
    // With an empty name the target is ExportPath instead of a file in the quote folder.
    Unit().ExportPath = folder.Path("export.xml");
    EXPECT_TRUE(UnitDBase::SaveUnitFile(""));
    EXPECT_TRUE(folder.Exists("export.xml"));
}

TEST_F(UnitFileTest, UnusableTargetsAreToldAndWriteNothing) {
    TestProductForm form("Fhd035f");
    Unit().ActiveForm = &form;
    host.AnswerOthers("OK");
    // Refused for its extension, before anything is written. The path with the missing folder
    // further down ends in .xml, so it gets past this rule and fails at the write itself.
    Unit().ExportPath = folder.Path("export.txt");
    EXPECT_FALSE(UnitDBase::SaveUnitFile(""));
    Unit().ExportPath.clear();
    EXPECT_FALSE(UnitDBase::SaveUnitFile(""));
    EXPECT_FALSE(folder.Exists("export.txt"));
    // An order number is no path: nothing is written outside the folder.
    EXPECT_FALSE(UnitDBase::WriteUnitXml("../Settings/Quorvex"));
    Unit().ExportPath = folder.Path("missing/folder/unit.xml");
    host.AnswerOthers("OK");
    EXPECT_FALSE(UnitDBase::SaveUnitFile(""));
    // Four refusals give four messages in call order: wrong extension, empty path, name with a
    // path in it, missing folder. The indexes below rely on that order.
    const std::vector<std::string> shown = host.Messages();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], "Quorvex: Unable to save");
    EXPECT_NE(shown[2].find("is not a plain file name"), std::string::npos);
    EXPECT_NE(shown[3].find("missing/folder/unit.xml could not be saved"), std::string::npos);
}

TEST_F(UnitFileTest, ARoundTripRestoresControlsAndFields) {
    // Queued for the load further down, which shows this message because the file is written as
    // modified.
    host.Answer("The output modified", "OK");
    {
        // The first form lives only in this block. The unit is then replaced, so what the second
        // form and the unit hold afterwards has to come from the file.
        TestProductForm form("Fhd035f");
        Configure(form);
        ASSERT_TRUE(UnitDBase::WriteUnitXml("10001", true));
    }
    // Drops the messages raised while configuring and writing, so that the list compared at the
    // end holds the load's message alone.
    host.TakeMessages();
    Unit() = UnitState{};
    TestProductForm form("Fhd035f");
    Unit().ActiveForm = &form;
    // Set by hand so that the check below proves the load clears it.
    Unit().QuotePending = true;
    ASSERT_TRUE(UnitDBase::ReadUnitXml(folder.Path("Quotes/10001.xml")));
    const UnitState& u = Unit();
    EXPECT_EQ(u.CustomerName, "ONEIL GLASS");
    EXPECT_EQ(u.Comments, "rush & handle with care");
    EXPECT_EQ(u.ExtraHardware[1], 2);
    EXPECT_EQ(u.ExtraHardware[3], 1);
    EXPECT_DOUBLE_EQ(u.DoorWidth, 28.5);
    EXPECT_DOUBLE_EQ(u.Inline1, 30.25);
    EXPECT_DOUBLE_EQ(u.UnitHeight, 74.875);
    EXPECT_DOUBLE_EQ(u.Slope1, 1.5);
    EXPECT_DOUBLE_EQ(u.HvnFactor, 0.5);
    EXPECT_DOUBLE_EQ(u.LmFactor, 0.45);
    EXPECT_EQ(u.HandleKind, "C-Pull");
    EXPECT_EQ(u.PullSpan, 8);
    EXPECT_EQ(u.LeftWallPlumb, "0");
    EXPECT_EQ(form.door->txtDoorWidth.Text(), "28.5");
    EXPECT_EQ(form.doorGlass->DrGlass1.Text(), "Clear");
    EXPECT_EQ(form.panelGlass->PnGlass1.ListCount(), 1);
    EXPECT_EQ(form.coating->ckQXT.Value(), 1);
    EXPECT_TRUE(form.threshold->optThold(6).Value());
    EXPECT_TRUE(form.handle->optCPull.Value());
    // The caption is compared as well as the choice, because the option's own handler could
    // replace the saved text when the option is set.
    EXPECT_EQ(form.handle->optCPull.Caption(), "8\" C-Pull");
    EXPECT_EQ(form.header->Label21.Caption(), "ONEIL GLASS");
    // Stops the test before back() is called on an empty list, which would be undefined. Display
    // has to be the last call, so the form is shown after its values are restored.
    ASSERT_FALSE(form.calls.empty());
    EXPECT_EQ(form.calls.back(), "Display");
    EXPECT_FALSE(u.QuotePending);
    EXPECT_FALSE(u.LoadingUnit);
    EXPECT_EQ(
        host.TakeMessages(),
        std::vector<std::string>{"Quorvex: The output modified before printing.\r\nCheck printed "
                                 "cutsheet for changes."});
}

// The handle a dealer chose comes back with what prices it: the C-pull's
// kit code as its caption, however often the quote is saved again, and a
// C-pull and towel-bar combination with its bar length.
TEST_F(UnitFileTest, TheHandleComesBackAsSaved) {
    struct Case {
        const char* kind;
        // A function instead of a reference, because each pass builds new forms and the option has
        // to be looked up in the current one.
        forms::OptionButton& (*option)(TestProductForm&);
        const char* caption;  // wanted, after the option's own handler
        double bar;
    } cases[] = {
        {"C-Pull", [](TestProductForm& f) -> forms::OptionButton& { return f.handle->optCPull; },
         "CK-8M", 0},
        {"Cp/Tb Combo",
         [](TestProductForm& f) -> forms::OptionButton& { return f.handle->optCpTb; },
         "24\" Cp/Tb Combo", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The first pass sets the handle by hand; the second and third load the previous file and
        // write it again. A caption that grew or changed a little with each save would show up by
        // the third.
        for (int save = 1; save <= 3; ++save) {
            {
                TestProductForm form("Fhd035f");
                Unit().ActiveForm = &form;
                if (save == 1) {
                    Unit().HandleKind = c.kind;
                    Unit().TowelBarSize = c.bar;
                    // Set for both kinds of handle. For the combination the expected caption comes
                    // from the bar length instead: 24 gives 24" Cp/Tb Combo.
                    form.handle->optCPull.SetCaption("CK-8M");
                } else {
                    ASSERT_TRUE(UnitDBase::ReadUnitXml(folder.Path("Quotes/10002.xml")));
                }
                ASSERT_TRUE(UnitDBase::WriteUnitXml("10002"));
            }
            // Clears what the writing half left in the unit, so the checks below see only what the
            // file restored.
            Unit() = UnitState{};
            TestProductForm form("Fhd035f");
            Unit().ActiveForm = &form;
            ASSERT_TRUE(UnitDBase::ReadUnitXml(folder.Path("Quotes/10002.xml")));
            EXPECT_EQ(Unit().HandleKind, c.kind) << "save " << save;
            EXPECT_TRUE(c.option(form).Value()) << "save " << save;
            EXPECT_EQ(c.option(form).Caption(), c.caption) << "save " << save;
            EXPECT_DOUBLE_EQ(Unit().TowelBarSize, c.bar) << "save " << save;
            // Drops the pointer to a form that ends with this pass, and keeps the next pass from
            // inheriting the handle.
            Unit() = UnitState{};
        }
    }
}

TEST_F(UnitFileTest, FilesThatAreNoUnitFileOfHubaraRestoreNothing) {
    // Left without its closing tag, so it serves as the truncated file as it stands, and the
    // doctype case adds the tag. The name NEW would replace KEPT if any part of a refused file
    // were applied.
    const std::string valid = "<QuorvexUnit><FileType>Quorvex</FileType><CustomerN>NEW</CustomerN>";
    const std::pair<const char*, std::string> files[] = {
        {"truncated", valid},
        {"doctype", "<!DOCTYPE QuorvexUnit [<!ENTITY x \"NEW\">]>" + valid + "</QuorvexUnit>"},
        {"other program",
         "<TvnUnit><FileType>DereVevo</FileType><CustomerN>NEW</CustomerN>"
         "</TvnUnit>"},
        {"not xml", "FileType=Quorvex\r\n"},
        {"empty", ""},
    };
    TestProductForm form("Fhd035f");
    for (const auto& [what, text] : files) {
        Unit() = UnitState{};
        Unit().ActiveForm = &form;
        Unit().CustomerName = "KEPT";
        folder.Write("bad.xml", text);
        // The queued answer needs only part of the message text, so one wording covers the
        // different reasons for refusal.
        host.Answer("The file ", "OK");
        EXPECT_FALSE(UnitDBase::ReadUnitXml(folder.Path("bad.xml"))) << what;
        EXPECT_EQ(Unit().CustomerName, "KEPT") << what;
        EXPECT_FALSE(Unit().LoadingUnit) << what;
    }
    // One message for each refused file, in the order of the list, so index 1 is the doctype case
    // and index 2 the other program's file.
    EXPECT_EQ(host.Messages().size(), std::size(files));
    EXPECT_NE(host.Messages()[1].find("declares a document type"), std::string::npos);
    EXPECT_NE(host.Messages()[2].find("DereVevo file"), std::string::npos);
}

// A bad value costs only its own element: the load still succeeds, and the good Inline value after
// two bad ones is still taken.
TEST_F(UnitFileTest, UnknownElementsAndWrongValuesAreSkippedStepByStep) {
    folder.Write("odd.xml",
                 "<QuorvexUnit><FileType>Quorvex</FileType><Form>Fhd035f</Form>"
                 "<Script>rm -rf</Script><Qty>lots</Qty><Door>wide</Door><Inline>30</Inline>"
                 "<Tjambs>99999999</Tjambs><THold>999</THold><TB_L>999</TB_L>"
                 "<Slope1>1 9/0</Slope1><noDoor>7</noDoor><Color>Plaid</Color></QuorvexUnit>");
    TestProductForm form("Fhd035f");
    Unit().ActiveForm = &form;
    // Starting values that the file tries to replace with words. They must survive, which shows
    // that a bad number is skipped and not read as zero.
    Unit().Qty = 2;
    Unit().DoorWidth = 24;
    // The file also holds very large numbers, indexes of 999 and a fraction with a zero
    // denominator. For these the test asks only that the load gets through and returns true.
    ASSERT_TRUE(UnitDBase::ReadUnitXml(folder.Path("odd.xml")));
    EXPECT_EQ(Unit().Qty, 2);
    EXPECT_DOUBLE_EQ(Unit().DoorWidth, 24);
    EXPECT_DOUBLE_EQ(Unit().Inline1, 30);
    EXPECT_EQ(form.doorStyle->optNoDoor.Value(), 0);
    EXPECT_FALSE(form.Find("Script"));
}

TEST_F(UnitFileTest, ReaderRulesOfTheLines) {
    // The height in the file is 74.875, that is 74 7/8. Answering Yes to the prompt makes the unit
    // 75, as checked below.
    host.Answer("Increase unit height 74 7/8 to new stock height 75 ?", "Yes");
    folder.Write("tvb.xml",
                 "<QuorvexUnit><FileType>Quorvex</FileType><Color>Silver</"
                 "Color><UnitHeight>74.875</UnitHeight>"
                 "<tb>4</tb><ckQXTW>2</ckQXTW><No116>-1</No116><Style>Semi-Frameless</Style>"
                 "</QuorvexUnit>");
    testing::TestFormBlocks blocks;
    blocks.bypassTowelBars = true;
    blocks.no116 = true;
    TestProductForm tvb("Tvb040f", blocks);
    Unit().ActiveForm = &tvb;
    ASSERT_TRUE(UnitDBase::ReadUnitXml(folder.Path("tvb.xml")));
    EXPECT_DOUBLE_EQ(Unit().UnitHeight, 75);
    EXPECT_EQ(Unit().CoatingWashChoice, 2);
    // The file says -1 for true, while a ticked box has the value 1, so the reader has to convert
    // it.
    EXPECT_EQ(tvb.ckNo116->Value(), 1);
    EXPECT_TRUE(tvb.doorStyle->optFrameless.Value());

    struct Case {
        const char* form;
        // The first two cases differ only in this value: the same tb of 0 selects entry 2 when it
        // is empty and entry 3 when it is New. The Lqb040f form, with New and a tb of 2, ends at
        // entry 0.
        const char* list;  // LmoTbList
        const char* tb;
        int index, style;
    } cases[] = {
        {"Lmb040f", "", "0", 2, 0}, {"Lmb040f", "New", "0", 3, 0}, {"Lqb040f", "New", "2", 0, 0}};
    for (const Case& c : cases) {
        TestProductForm form(c.form, blocks);
        form.bypassTowelBars->TBoptions.Clear();
        // Eighteen numbered entries make sure the expected indexes exist in the list; the form's
        // own entries are cleared first.
        for (int i = 0; i < 18; ++i) form.bypassTowelBars->TBoptions.AddItem(std::to_string(i));
        Unit().ActiveForm = &form;
        folder.Write(
            "b.xml",
            std::string(
                "<QuorvexUnit><FileType>Quorvex</FileType><Color>Silver</Color><LmoTbList>") +
                c.list + "</LmoTbList><tb>" + c.tb + "</tb></QuorvexUnit>");
        ASSERT_TRUE(UnitDBase::ReadUnitXml(folder.Path("b.xml")));
        EXPECT_EQ(form.bypassTowelBars->TBoptions.ListIndex(), c.index) << c.form << c.list;
        EXPECT_EQ(Unit().HandleStyle, c.style) << c.form;
    }
}

TEST_F(UnitFileTest, AQuoteNotToBeKeptIsGoneAfterItsLoad) {
    db::Connection c;
    c.Open(folder.Path("Customer.db"), db::Mode::ReadWrite, UnitDBase::DatabasePassword());
    // The row is inserted directly, so the test can tell the removal of the saved row from the
    // removal of the file.
    c.Execute("INSERT INTO SavedUnits (ID, Form, Entered) VALUES ('10001', 'Fhd035f', 'x')");
    TestProductForm form("Fhd035f");
    Configure(form);
    ASSERT_TRUE(UnitDBase::WriteUnitXml("10001"));
    Unit().QuoteNumber = "10001";
    Unit().DeleteAfterLoad = true;
    // One call loads the file, deletes the file and its row, and then clears the flag and the
    // number, so a later call does not repeat the deletion.
    UnitDBase::LoadPendingUnit();
    EXPECT_FALSE(folder.Exists("Quotes/10001.xml"));
    EXPECT_EQ(c.Query("SELECT ID FROM SavedUnits WHERE ID = '10001'").RecordCount(), 0);
    EXPECT_FALSE(Unit().DeleteAfterLoad);
    EXPECT_EQ(Unit().QuoteNumber, "");
    EXPECT_EQ(Unit().CustomerNumber, "1234");  // the file was read first
}

// A quote whose file is missing or refused keeps its row and whatever file
// it has, even when the dealer said it need not be kept; a refused file is
// not the target of a later save either.
TEST_F(UnitFileTest, AQuoteWhoseFileIsMissingOrRefusedIsKept) {
    db::Connection c;
    c.Open(folder.Path("Customer.db"), db::Mode::ReadWrite, UnitDBase::DatabasePassword());
    c.Execute("INSERT INTO SavedUnits (ID, Form, Entered) VALUES ('10001', 'Fhd035f', 'x')");
    c.Execute("INSERT INTO SavedUnits (ID, Form, Entered) VALUES ('10002', 'Fhd035f', 'x')");
    // Cut off in the middle of an element, so quote 10002 has a file that is refused, while 10001
    // has a row and no file at all.
    folder.Write("Quotes/10002.xml", "<QuorvexUnit><FileType>Quor");
    TestProductForm form("Fhd035f");
    Configure(form);
    // Configure leaves its coating message behind; without this the count of one in the loop would
    // be wrong for the first quote.
    host.TakeMessages();
    struct Case {
        const char *quote, *message;
    } cases[] = {{"10001", "The unit data file "}, {"10002", "The file "}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.quote);
        Unit().QuoteNumber = k.quote;
        Unit().DeleteAfterLoad = true;
        // The two wordings tell the cases apart: a missing file is reported as the unit data file,
        // a refused one simply as the file.
        host.Answer(k.message, "OK");
        UnitDBase::LoadPendingUnit();
        EXPECT_EQ(host.TakeMessages().size(), 1u);
        EXPECT_EQ(
            c.Query("SELECT ID FROM SavedUnits WHERE ID = ?", {std::string(k.quote)}).RecordCount(),
            1);
        // The flag is cleared even though nothing was deleted, so it cannot carry over to the next
        // quote that is loaded.
        EXPECT_FALSE(Unit().DeleteAfterLoad);
    }
    EXPECT_EQ(folder.Read("Quotes/10002.xml"), "<QuorvexUnit><FileType>Quor");
    EXPECT_EQ(Unit().QuoteNumber, "");
    EXPECT_EQ(Unit().ExportPath, "");
}

// A link in the quote folder that names nothing holds no quote: its number
// is free, and the quote saved under it replaces the link instead of making
// a file where it points.
TEST_F(UnitFileTest, ALinkThatNamesNothingNeitherHoldsNorRedirectsAQuote) {
    TestProductForm form("Fhd035f");
    Configure(form);
    folder.MakeFolder("Quotes");
    // The folder elsewhere is not created, so the link dangles. Creating a link does not require
    // its target to exist.
    std::filesystem::create_symlink(folder.Path("elsewhere/10000.xml"),
                                    folder.Path("Quotes/10000.xml"));
    host.Answer("Enter Contact Name", "BOB");
    // SaveQuote chooses the number and hands it to the callback, which writes the file. Getting
    // 10000 shows that the dangling link did not count as a taken number.
    EXPECT_EQ(
        UnitDBase::SaveQuote("", [](const std::string& id) { return UnitDBase::WriteUnitXml(id); }),
        "10000");
    // is_symlink looks at the entry itself and does not follow it, so this proves the link was
    // replaced and not written through.
    EXPECT_FALSE(std::filesystem::is_symlink(folder.Path("Quotes/10000.xml")));
    EXPECT_NE(folder.Read("Quotes/10000.xml").find("<QuorvexUnit>"), std::string::npos);
    EXPECT_FALSE(folder.Exists("elsewhere"));
    // The real file now holds 10000, so the next free number moves up by one.
    EXPECT_EQ(UnitDBase::NextQuoteId(), "10001");
}

TEST_F(UnitFileTest, AnImportIsReadOnceAndAQuoteKeepsItsFileAsExportTarget) {
    TestProductForm form("Fhd035f");
    Configure(form);
    ASSERT_TRUE(UnitDBase::WriteUnitXml("10002"));
    Unit().QuoteNumber = "10002";
    UnitDBase::LoadPendingUnit();
    // A quote loaded by its number leaves its own file as the export target, so a later save
    // without a name goes back to it.
    EXPECT_EQ(Unit().ExportPath, folder.Path("Quotes/10002.xml"));
    // Both are cleared so that the second load is purely an import and the export path can only be
    // set by that load.
    Unit().QuoteNumber.clear();
    Unit().ExportPath.clear();
    Unit().PendingImportPath = folder.Path("Quotes/10002.xml");
    UnitDBase::LoadPendingUnit();
    // The import path is used up by the load, and the export target stays empty, so a later save
    // is not aimed at the imported file.
    EXPECT_EQ(Unit().PendingImportPath, "");
    EXPECT_EQ(Unit().ExportPath, "");
}

TEST_F(UnitFileTest, FactorCodeGroupsAndFallbacks) {
    struct Case {
        const char* code;
        // Each group is a letter and three digits read as thousandths, so B500 gives 0.5: B sets
        // hvn, C sets lm and S sets tvx. Without a full S group tvx takes the hvn value, so
        // B450C500 gives 0.45. A missing B or a B000 gives 1.
        double hvn, lm, tvx;
    } cases[] = {
        {"B500C450S400", 0.5, 0.45, 0.4},
        {"B000", 1, 1, 1},  // no standard factor set: the dealer's default 1
        {"C450", 1, 0.45, 1},
        {"B450C500", 0.45, 0.5, 0.45},
        {"B500C450S450", 0.5, 0.45, 0.45},
        {"B500C450S4", 0.5, 0.45, 0.5},  // a short last group is no group
    };
    for (const Case& c : cases) {
        // A new header for each case, so a factor parsed from one code cannot hide a missing group
        // in the next.
        Header h;
        h.FactorCode = c.code;
        h.FCode();
        EXPECT_DOUBLE_EQ(h.HvnFactor, c.hvn) << c.code;
        EXPECT_DOUBLE_EQ(h.LmFactor, c.lm) << c.code;
        EXPECT_DOUBLE_EQ(h.TvxFactor, c.tvx) << c.code;
    }
    // With no factor code at all, FCode leaves the factor already set as it is and does not fall
    // back to 1.
    Header empty;
    empty.HvnFactor = 0.7;
    empty.FCode();
    EXPECT_DOUBLE_EQ(empty.HvnFactor, 0.7);
}

TEST_F(UnitFileTest, HeaderDatesComeBackInShortForm) {
    Header h;
    // A readable date comes back with two-digit month, day and year, so 12/5/2024 becomes
    // 12/05/24. Text that is no date, such as soon, comes back as entered.
    h.SetBuildDate("12/5/2024");
    h.SetShipDate("soon");
    EXPECT_EQ(h.BuildDate(), "12/05/24");
    EXPECT_EQ(h.ShipDate(), "soon");
}

}  // namespace
}  // namespace hubara
