// The order line for the order-import program and its answer file.
#include "main/shell/order_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "main/forms/testing/test_product_form.h"
#include "main/library/order_header.h"
#include "main/shell/hubara_program.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/basic/text.h"
#include "platform/draw/canvas.h"
#include "platform/forms/testing/test_host.h"
#include "platform/sys/testing/recording_program.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::OrderLine {
namespace {

// Gives each test its own settings home and runtime folder. The unit is global and outlives a
// test, so the constructor sets back the fields these tests depend on; the lite counts, for one,
// change with NoDoor, NotchCount and the glass widths.
class OrderLineTest : public ::testing::Test {
  protected:
    OrderLineTest() {
        UnitState& u = Unit();
        u.ProgramFolder = home.Path("");
        u.SettingsPath = home.SettingsFile();
        u.NoDoor = false;
        u.DoorCount = 1;
        u.IsStockSize = 0;
        u.NotchCount = 0;
        u.PanelGlass1Width = u.PanelGlass2Width = u.PanelGlass3Width = 0;
    }
    // Plays the import program's part by writing the answer file directly. The temporary stream
    // closes at the end of the statement, so the text is complete on disk before a test reads it.
    void Answer(long number, const std::string& text) {
        std::ofstream(AnswerFilePath(number)) << text;
    }
    sys::testing::TempFolder runtime;
    // Must follow `runtime`, whose path it uses, and is destroyed before that folder is.
    sys::testing::ScopedEnv r{"XDG_RUNTIME_DIR", runtime.path()};
    testing::ProgramFolderFixture home;
};

TEST_F(OrderLineTest, SixteenFieldsEachEndedAndACommentCannotShiftThem) {
    // The comment holds both a double semicolon and a single one at its end. Left as it is, the
    // last one would join the separator behind it and ";;;" would split one character early, so
    // each semicolon in the text is expected to come out as a comma.
    Fields f{"D-17",  "UPS",      "12/20/26", "rush;; no, really;",
             "2",     "FHD035-1", "1,234.50", "1042",
             "QXT-1", "345678",   "123456",   "0",
             "3",     "",         "a@b.com",  "2"};
    const std::string line = Build(f);
    EXPECT_EQ(line,
              "D-17;;UPS;;12/20/26;;rush,, no, really,;;2;;FHD035-1;;1,234.50;;1042;;QXT-1;;"
              "345678;;123456;;0;;3;;;;a@b.com;;2;;");
    EXPECT_EQ(basic::Split(line, ";;").size(), 17u);  // sixteen fields and the empty tail
}

TEST_F(OrderLineTest, ImportProgramGetsTheLineAsOneArgument) {
    const sys::testing::RecordingProgram importer{home.Path("QvxImport")};
    importer.Write();
    home.Set("General", "OrderImportProgram", importer.Path());
    // The space and the $(x) would be split or expanded if the line passed through a shell; it has
    // to arrive unchanged.
    const std::string line = "1;;A B;;$(x);;";
    EXPECT_GT(StartImport(line), 0);
    EXPECT_EQ(importer.Sent(), "1:" + line);
}

TEST_F(OrderLineTest, AnswerIsReadOnceFromThePrivateFolder) {
    const long n = NewAnswerNumber();
    EXPECT_GE(n, 100000);
    EXPECT_LE(n, 1099999);
    const std::string folder = AnswerFolder();
    EXPECT_EQ(folder, runtime.path() + "quorvex-answers/");
    struct stat st;
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    // The mask drops the file type bits, leaving the permissions: full access for the owner and
    // none for anybody else.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Only the first line counts. The complaint must come back as "1", without the carriage return
    // that ends the line.
    Answer(n, "012345;;UPS;;12/22/26;;1\r\nignored\r\n");
    auto a = ReadAnswer(n);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->OrderNumber, "012345");
    EXPECT_EQ(a->ShipVia, "UPS");
    EXPECT_EQ(a->ShipDate, "12/22/26");
    EXPECT_EQ(a->Complaint, "1");
    // Reading uses the answer up, so a second read with the same number finds nothing.
    EXPECT_FALSE(ReadAnswer(n)) << "read twice";

    // An answer may stop early: with the order number alone, the ship date reads as empty and the
    // answer still counts as one.
    Answer(n, "55");
    a = ReadAnswer(n);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->ShipDate, "");

    // A link planted in the answer's place is not followed.
    sys::testing::TempFolder other;
    // The target holds text that would read as an answer, so an empty result can only come from
    // refusing the link.
    const std::string target = other.Write("secret", "stolen;;x");
    ASSERT_EQ(symlink(target.c_str(), AnswerFilePath(n).c_str()), 0);
    EXPECT_FALSE(ReadAnswer(n));

    // A folder named in the settings takes the place of the one under the runtime folder, and a
    // relative name is resolved against the program folder.
    home.Set("General", "AnswerFolder", "Answers");
    EXPECT_EQ(AnswerFolder(), home.Path("Answers/"));
}

TEST(OrderNumberTest, HyphenOneAddedWithoutLeadingZeros) {
    // A number that already has a hyphen stays as it is, and an empty one stays empty instead of
    // turning into "-1".
    const std::pair<const char*, const char*> cases[] = {
        {"012345", "12345-1"}, {"12345-2", "12345-2"}, {"", ""}, {"77", "77-1"}};
    for (const auto& [answered, shown] : cases) EXPECT_EQ(OrderNumberOf(answered), shown);
}

TEST_F(OrderLineTest, GlazedLitesByLineGlassAndKit) {
    UnitState& u = Unit();
    // Two of the three panel widths are above zero and the third stays 0 from the constructor,
    // which is where the two panel lites in the cases below come from.
    u.PanelGlass1Width = 20;
    u.PanelGlass2Width = 30;
    struct Case {
        LiteCountForm form;
        // The kit's share is checked only through the total: the first case expects 1 + 2 + 1 = 4
        // glazed lites, the second 1 + 0 + 0 = 1.
        int door, panels, kit;
    };
    const std::vector<Case> cases{
        {{"Fhd035f", "Clear", "Clear", false}, 1, 2, 1},
        {{"Fhd010f", "KD", "KD", false}, 1, 0, 0},
        {{"Fhd035f", "KD", std::nullopt, false}, 0, 0, 1},
        {{"Lmb020f", "Clear", "Clear", false}, 2, 2, 1},
        {{"Hvp010f", "Clear", "Clear", false}, 1, 2, 1},
        {{"Fhd257f", std::nullopt, "Clear", false}, 0, 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoorLiteCount(c.form), c.door) << c.form.Name;
        EXPECT_EQ(PanelLiteCount(c.form), c.panels) << c.form.Name;
        EXPECT_EQ(GlazedLiteCount(c.form), c.door + c.panels + c.kit) << c.form.Name;
    }
    // With a notch and the form's last flag set, the same two panel widths count as one lite.
    u.NotchCount = 1;
    EXPECT_EQ(PanelLiteCount({"Fhd057af", "Clear", "Clear", true}), 1);
    // NoDoor outweighs the door glass: Fhd035f with clear glass counted one door lite above and
    // now counts none.
    u.NoDoor = true;
    EXPECT_EQ(DoorLiteCount({"Fhd035f", "Clear", "Clear", false}), 0);
}

// The order header's order button on an open configuration form, with an
// import program that records its line and, when told, answers it.
class OrderButtonTest : public OrderLineTest {
  protected:
    void SetUp() override {
        InstallProgramSteps();
        UnitState& u = Unit();
        u.InHouse = true;
        u.UserName = "clerk";
        home.Set("General", "OrderImportProgram", program);
        // The address is stored in the section named after the user, and the order line carries it
        // as its fifteenth field.
        home.Set("clerk", "Email", "clerk@factory.test");
        dialog.unit = HeaderUnitOfUnit();
    }
    void TearDown() override {
        // The global unit points at a form this fixture owns, so the pointer is cleared before the
        // form is destroyed.
        Unit().ActiveForm = nullptr;
        HeaderHooks() = {};
    }
    // The form (named `name`) open with a priced unit of two.
    void OpenForm(const std::string& name) {
        // A second call destroys the previous form before building the new one, so ActiveForm has
        // to be set again each time.
        form.emplace(name);
        form->Show();
        Unit().ActiveForm = &*form;
        form->price->Dis.SetCaption("$1,313.00");
        form->quantity->cmbQty.SetText("2");
    }
    // Writes the import program: it records its arguments and, with an
    // answer, answers the line it got.
    void Import(const std::string& answer = {}) { importer.Write(answer, AnswerFolder()); }
    // The fields of the line the import program got.
    std::vector<std::string> SentFields() { return basic::Split(importer.Line(), ";;"); }
    // Shows the dialog and then fills it, so the texts set here are the ones the order button
    // finds. The order box gets seven digits on purpose, to show that the line carries six.
    frmHeader& Dialog() {
        dialog.Show();
        dialog.header.HvnFactor = 0.45;
        dialog.header.LmFactor = 0.5;
        dialog.cmbNumber.SetText("D-17");
        dialog.txShipVia.SetText("CPU");
        dialog.txShipDate.SetText("12/20/26");
        dialog.txComment.SetText("rush");
        dialog.txPart.SetText("FHD035-1");
        dialog.txOrder.SetText("1234567");
        return dialog;
    }
    // Has to come before `importer`, which is constructed from it.
    const std::string program = home.Path("QvxImport");
    sys::testing::RecordingProgram importer{program};
    forms::testing::TestHost host;
    forms::ScopedHost scope{host};
    std::optional<testing::TestProductForm> form;
    // Declared last and so destroyed first, while the host and the form are still there.
    frmHeader dialog;
};

TEST_F(OrderButtonTest, TheLineGoesOutAndTheAnswerFillsTheHeaderOnContinue) {
    OpenForm("Fhd035f");
    Import("012345;;UPS;;12/22/26;;1");
    frmHeader& d = Dialog();
    d.cmdOrder.UserClick();
    const std::vector<std::string> f = SentFields();
    ASSERT_EQ(f.size(), 17u);
    const UnitState& u = Unit();
    // The order button prices the open form itself, and does so once.
    EXPECT_EQ(form->Count("Price_Click"), 1);
    EXPECT_DOUBLE_EQ(u.HvnFactor, 0.45);
    EXPECT_TRUE(u.ConfirmationSent);
    EXPECT_GE(u.AllocationNumber, 1000);
    EXPECT_EQ(d.txOrder.BackColor(), draw::vbYellow);
    // The first nine fields come from the dialog, the form and the unit together. The price
    // caption "$1,313.00" loses its dollar sign, and the ninth field is blank because this unit is
    // not sent as stock.
    const std::vector<std::string> head(f.begin(), f.begin() + 9);
    EXPECT_EQ(head, (std::vector<std::string>{"D-17", "CPU", "12/20/26", "rush", "2", "FHD035-1",
                                              "1,313.00", std::to_string(u.AllocationNumber), ""}));
    // The answer's number travels in the line, which tells the import program which file to answer
    // in.
    EXPECT_EQ(f[9], std::to_string(d.AnswerNumber));
    EXPECT_EQ(f[10], "123456");  // the order box cut to six
    EXPECT_EQ(f[11], "0");
    EXPECT_EQ(f[12], "2");  // the door and the kit's extra lite
    EXPECT_EQ(f[14], "clerk@factory.test");
    // The list index starts at 0, while the lead time is sent counted from 1.
    EXPECT_EQ(f[15], std::to_string(d.cmbLeadtime.ListIndex() + 1));
    // Until an answer is taken in, the order box shows the import task in place of an order
    // number.
    EXPECT_EQ(d.txOrder.Text(), d.ImportTask);

    d.Continue.UserClick();
    EXPECT_FALSE(d.IsLoaded());
    // The answered 012345 passes through the same rule as OrderNumberOf: the leading zero goes and
    // "-1" is added.
    EXPECT_EQ(d.header.OrderNumber, "12345-1");
    EXPECT_EQ(d.header.ShipVia, "UPS");
    EXPECT_EQ(d.header.ShipDate(), "12/22/26");
    EXPECT_EQ(d.header.Complaint, "1");
    EXPECT_EQ(d.AnswerNumber, 0);
    // The allocation number is kept because an order number came back; without an answer it
    // returns to 0.
    EXPECT_GE(u.AllocationNumber, 1000);
    EXPECT_TRUE(std::filesystem::is_empty(AnswerFolder()));
}

TEST_F(OrderButtonTest, OnlyADoorKitFormOffersAStockDoorAsStock) {
    struct Case {
        const char* form;
        const char* reply;  // nullptr: not asked
        bool asStock;
    } cases[] = {{"Fhd010f", "Yes", true}, {"Fhd010f", "No", false}, {"Fhd035f", nullptr, false}};
    Import();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form + std::string(c.reply ? c.reply : ""));
        OpenForm(c.form);
        UnitState& u = Unit();
        u.SizeClass = "Stock Door";
        u.StockCodeParts[0] = "H7";
        u.CoatingWashPrice = 25;
        // An answer is prepared only where the question is expected, and the message count below
        // confirms it was asked once or not at all.
        if (c.reply) host.Answer("This is a stock unit. ", c.reply);
        Dialog().cmdOrder.UserClick();
        const std::vector<std::string> f = SentFields();
        ASSERT_EQ(f.size(), 17u);
        EXPECT_EQ(host.TakeMessages().size(), c.reply ? 1u : 0u);
        // The stock code is built in all three cases; the reply decides where it goes. Sold as
        // stock, it replaces the part number in the sixth field; otherwise it is sent in the
        // fourteenth, next to the part number.
        EXPECT_FALSE(u.StockCode.empty());
        EXPECT_EQ(f[5], c.asStock ? u.StockCode : "FHD035-1");
        // A unit sent as stock carries no price, allocation number or lite count, but does carry
        // the "W" in the ninth field.
        EXPECT_EQ(f[6], c.asStock ? "" : "1,313.00");
        EXPECT_EQ(f[7], c.asStock ? "" : std::to_string(u.AllocationNumber));
        EXPECT_EQ(f[8], c.asStock ? "W" : "");
        EXPECT_EQ(f[12].empty(), c.asStock);
        EXPECT_EQ(f[13], c.asStock ? "" : u.StockCode);
        if (c.asStock) {
            EXPECT_EQ(u.AllocationNumber, 0);
        }
        // Unloaded so that the next case shows the dialog anew instead of one still open from this
        // case.
        dialog.Unload();
    }
}

TEST_F(OrderButtonTest, AnAnswerMissingOrWithoutOrderNumber) {
    OpenForm("Fhd035f");
    Import();  // never answers
    frmHeader& d = Dialog();
    d.cmdOrder.UserClick();
    SentFields();
    d.Continue.UserClick();
    // The task number shown meanwhile is no order number.
    EXPECT_EQ(d.header.OrderNumber, "");
    EXPECT_EQ(Unit().AllocationNumber, 0);
    // Continuing with no answer at all raises no message; the error further down belongs to an
    // answer that came without an order number.
    EXPECT_TRUE(host.TakeMessages().empty());

    // The order number is left empty and the ship-via field filled, to show that the rest of such
    // an answer is still used.
    Import(";;UPS");
    frmHeader& again = Dialog();
    again.cmdOrder.UserClick();
    SentFields();
    // The import program runs on its own, so the test waits for its answer file, up to 300 times
    // 10 ms or about three seconds, and goes on as soon as the file appears.
    for (int i = 0; i < 300 && std::filesystem::is_empty(AnswerFolder()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Prepared before the focus moves, because entering the order box is what reads the answer and
    // raises the error here, with no click on Continue.
    host.Answer("A valid order number was not obtained", "OK");
    again.txOrder.SetFocus();
    EXPECT_EQ(host.TakeMessages(),
              std::vector<std::string>{
                  "ERROR - Missing Order Number: A valid order number was not obtained from Sys "
                  "Pro.  This order will not be processed correctly.  Please perform a "
                  "re-IMPORT of this order."});
    EXPECT_EQ(again.txShipVia.Text(), "UPS");
    EXPECT_EQ(again.txOrder.BackColor(), draw::vbWhite);
}

}  // namespace
}  // namespace hubara::OrderLine
