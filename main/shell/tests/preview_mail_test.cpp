// The preview's e-mail and submit: a cut sheet sent to an SMTP server on
// 127.0.0.1, the draft handed to the desktop's mail client without one,
// nothing sent when the PDF fails, and the submit program's arguments.
#include "main/shell/preview_mail.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "main/shell/tests/preview_fixture.h"
#include "main/state/outside_settings.h"
#include "platform/mail/testing/local_smtp_server.h"

namespace hubara::preview_test {
namespace {

// Neither glass nor the order flag is marked KD here, so a test can tell a file the send marked
// (KD, KD, 1) from one passed on unchanged.
constexpr const char* kUnitXml =
    "<?xml version=\"1.0\"?>\n<QuorvexUnit><DrGlass>Clear</DrGlass><pnglass>Clear</pnglass>"
    "<OrderAsKD>0</OrderAsKD></QuorvexUnit>\n";

class PreviewMailTest : public PreviewTest {
  protected:
    // The base runs first because it makes home_ and points SettingsPath into it; every later step
    // writes under one or the other.
    void SetUp() override {
        PreviewTest::SetUp();
        // The stub reads ExportPath when it is called, so the file lands wherever the click under
        // test has pointed it, which the tests expect to be Quotes/QuorvexData.xml.
        SharedVariables::UnitFile().SaveUnitFile = [] {
            std::ofstream(Unit().ExportPath) << kUnitXml;
        };
        // An ofstream creates no folders, so without this one the stub would write nothing and
        // raise no error.
        fs::create_directories(home_ / "Quotes");
        modINI::WriteSetting("tester", "Email", "dealer@example.com", Unit().SettingsPath);
        UnitState& u = Unit();
        Set("Outlook", "True");
        u.CustomerName = "Smith";
        // The ";" is deliberate: the mail subject keeps it, while the submit and confirm
        // arguments, which use ";" between fields, must carry a comma instead.
        u.Comments = "rush; call first";
        u.ActiveForm = &configuration;
        u.EmailRows =
            db::Grid(std::vector<std::vector<db::Value>>{{db::Value("orders@example.com")}});
        // Built and shown only once the settings and unit state stand. Show draws the two page
        // pictures that the PDF and the confirmation are made from.
        preview = std::make_unique<frmRTF>();
        preview->Box.SetText(PagedText(2));
        preview->Show();
        preview->cmbAddress.SetText("orders@example.com");
    }
    // Clears the process-wide values that the base's ClearUnit does not cover, so they cannot leak
    // into the next test. The base goes last because it restores the settings path and removes the
    // folder.
    void TearDown() override {
        SharedVariables::UnitFile() = {};
        Unit().EmailRows = {};
        Unit().CustomerName.clear();
        Unit().Comments.clear();
        PreviewTest::TearDown();
    }
    // Tests call this after the preview is shown, so they also rely on the click reading the
    // setting then, not at opening.
    void Set(const std::string& key, const std::string& value) {
        modINI::WriteSetting("General", key, value, Unit().SettingsPath);
    }
    // A stand-in program that writes its arguments, one a line, to <path>.got.
    std::string StandIn(const std::string& name) {
        // In the script $0 is its own path, so "submit" leaves "submit.got" beside it. The quoted
        // "$@" keeps an argument with blanks on one line, which lets a test prove that exactly one
        // was passed.
        const fs::path path = home_ / name;
        // Written whole, then renamed: the test may look the moment it appears.
        std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.part\"\n"
                               "mv \"$0.part\" \"$0.got\"\n";
        // A file made by ofstream has no execute permission, and the program could not be started
        // without it.
        chmod(path.c_str(), 0700);
        return path.string();
    }
    // The started program may outlive the click, so this polls up to 300 times 10 ms, about 3
    // seconds. If the file never appears, ReadFile returns an empty string and the caller's
    // comparison fails instead of hanging.
    std::string Got(const std::string& standIn) {
        for (int i = 0; i < 300 && !fs::exists(standIn + ".got"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return ReadFile(standIn + ".got");
    }

    // Unit().ActiveForm points at this member, and its caption opens the mail subject. The base's
    // TearDown nulls that pointer before the member is destroyed.
    forms::Form configuration{"Fhd035f", "Door + Inline"};
    std::unique_ptr<frmRTF> preview;
};

TEST_F(PreviewMailTest, CutSheetGoesToTheSmtpServerWithBothAttachmentsIntact) {
    mail::testing::LocalSmtpServer server;
    Set("SmtpServer", server.Url());
    preview->check_KD.SetValue(forms::vbChecked);
    // Set so that finding it empty after the send shows that a successful send clears it.
    Unit().QuoteNumber = "1042";
    modOutlook::SendE_Click(*preview);

    auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u) << ::testing::PrintToString(host_.AllMessages());
    EXPECT_EQ(mails[0].From, "dealer@example.com");
    EXPECT_EQ(mails[0].To, std::vector<std::string>{"orders@example.com"});
    auto parts = mail::testing::ReadMime(mails[0].Data);
    // Entry 0 carries the message headers, 1 the text, 2 the PDF and 3 the data file; the assert
    // guards the indexing below.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].Headers["subject"], "Door + Inline; Smith; rush; call first");
    // Single-spaced: one line break a line, the blank lines only where the
    // message has them.
    EXPECT_EQ(
        parts[1].Body,
        "\r\n\r\nQuorvex E-mail Express\r\n\r\nYou can now import this into Quorvex.\r\n"
        "Save the QuorvexData attachment somewhere on your pc (MyDocuments is always good. "
        "Rename it if you like).\r\nOpen Quorvex. From the main menu, Click File - Import and "
        "navigate to the QuorvexData file just saved.\r\nAll the options will be imported "
        "and ready to modify, print or save\r\n\r\n\r\n\r\n");
    // The attachment is compared with the file on disk to catch damage from mail encoding. The
    // "%PDF-" check comes first, since two empty strings would also be equal.
    const std::string pdf = ReadFile(home_ / "CutSheets" / "Quorvex.pdf");
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(parts[2].Body, pdf);
    const std::string xml = ReadFile(home_ / "Quotes" / "QuorvexData.xml");
    EXPECT_EQ(parts[3].Body, xml);
    // The stub wrote Clear, Clear and 0, so these values can only come from the send marking the
    // file for the checked KD box.
    for (const char* kd : {"<DrGlass>KD</DrGlass>", "<pnglass>KD</pnglass>", "<OrderAsKD>1<"})
        EXPECT_NE(xml.find(kd), std::string::npos) << xml;
    EXPECT_TRUE(Unit().QuoteNumber.empty());
    EXPECT_TRUE(preview->IsUnloaded());
    EXPECT_TRUE(Shown("The e-mail was sent to orders@example.com."));
    EXPECT_NE(ReadFile(home_ / "Settings" / "Quorvex.ini").find("SentToLast=orders@example.com"),
              std::string::npos);
}

TEST_F(PreviewMailTest, WithoutAServerTheDraftGoesToTheDesktopOpener) {
    const std::string opener = StandIn("opener");
    Set("MailOpener", opener);
    modOutlook::SendE_Click(*preview);
    const fs::path draft = home_ / "CutSheets" / "Quorvex.eml";
    EXPECT_EQ(Got(opener), draft.string() + "\n");
    auto parts = mail::testing::ReadMime(ReadFile(draft));
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[2].Body, ReadFile(home_ / "CutSheets" / "Quorvex.pdf"));
    // With the KD box unchecked the data file must arrive exactly as the stub wrote it.
    EXPECT_EQ(parts[3].Body, kUnitXml);
}

TEST_F(PreviewMailTest, NothingLeavesWhenThePdfOrTheDataFileFails) {
    mail::testing::LocalSmtpServer server;
    // Server and submit program are both set up and working, so their silence means the click
    // refused, not that there was nowhere to send.
    const std::string submit = StandIn("submit");
    Set("SmtpServer", server.Url());
    Set("SubmitProgram", submit);
    // The cut-sheet folder is a file: the PDF cannot be written.
    fs::remove_all(home_ / "CutSheets");
    std::ofstream(home_ / "CutSheets") << "x";
    modOutlook::SendE_Click(*preview);
    PreviewOrders::cmdSubmit_Click(*preview);
    // The folder is put back so that the second round can fail on the data file alone.
    fs::remove(home_ / "CutSheets");
    fs::create_directories(home_ / "CutSheets");
    // The data file step writes nothing.
    SharedVariables::UnitFile().SaveUnitFile = [] {};
    modOutlook::SendE_Click(*preview);
    PreviewOrders::cmdSubmit_Click(*preview);

    EXPECT_TRUE(server.Mails().empty());
    // A wrongly started program needs a moment to leave its file; checking at once could pass too
    // early.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(submit + ".got"));
    EXPECT_TRUE(Shown("The file " + (home_ / "CutSheets").string()));
    EXPECT_TRUE(Shown("The file " + (home_ / "Quotes" / "QuorvexData.xml").string()));
    EXPECT_FALSE(preview->IsUnloaded());
}

// The maker's mailboxes are the deployment's: none is built in, and one
// left unset is neither offered nor kept from deletion.
TEST_F(PreviewMailTest, OnlyTheMailboxesSetAreOfferedAndKept) {
    Unit().UseOutlook = true;
    auto entries = [this] {
        std::string all;
        for (int i = 0; i < preview->cmbAddress.ListCount(); ++i)
            all += preview->cmbAddress.List(i) + "\n";
        return all;
    };
    modOutlook::FillAddressList();
    // With no mailbox set, the list holds just the address from EmailRows.
    EXPECT_EQ(entries(), "orders@example.com\n");
    Set("OrdersMailbox", "desk@maker.example");
    Set("MaintainerMailbox", "it@maker.example");
    modOutlook::FillAddressList();
    // The orders mailbox comes first and the maintainer's is not listed. The dealer's address
    // appearing once shows that a refill replaces the list instead of adding to it.
    EXPECT_EQ(entries(), "desk@maker.example\norders@example.com\n");
    preview->cmbAddress.SetText("it@maker.example");
    modOutlook::cmdDelete_Click(*preview);
    EXPECT_TRUE(Shown("Not allowed to delete this address"));
}

// A KD order whose data file cannot be marked KD would go out with its
// glass: it does not go.
TEST_F(PreviewMailTest, AKdOrderWhoseDataFileCannotBeMarkedIsNotSubmitted) {
    const std::string submit = StandIn("submit");
    Set("SubmitProgram", submit);
    // The XML breaks off inside an element, so it cannot be parsed and the KD values cannot be
    // set.
    SharedVariables::UnitFile().SaveUnitFile = [] {
        std::ofstream(Unit().ExportPath) << "<QuorvexUnit><DrGlass>Clear";
    };
    preview->check_KD.SetValue(forms::vbChecked);
    PreviewOrders::cmdSubmit_Click(*preview);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(submit + ".got"));
    EXPECT_TRUE(Shown("The file " + (home_ / "Quotes" / "QuorvexData.xml").string()));
}

// One argument of three ";" fields; the dealer's text reaches no shell and
// its own ";" cannot shift the paths.
TEST_F(PreviewMailTest, SubmitPassesOneTextJoinedWithSemicolons) {
    const std::string submit = StandIn("submit");
    Set("SubmitProgram", submit);
    // A shell would run the $(...) part and strip the quotes; getting the text back unchanged
    // shows that none handled it.
    Unit().CustomerName = "O'Neil $(touch /tmp/x) \"A\"";
    PreviewOrders::cmdSubmit_Click(*preview);
    EXPECT_EQ(Got(submit), "Quorvex (O'Neil $(touch /tmp/x) \"A\") rush, call first;" +
                               (home_ / "CutSheets" / "Quorvex.pdf").string() + ";" +
                               (home_ / "Quotes" / "QuorvexData.xml").string() + "\n");
}

TEST_F(PreviewMailTest, ConfirmationFieldsCannotShiftAndTheDrawingGetsTheHandOffFile) {
    const std::string confirm = StandIn("confirm");
    const std::string dxf = StandIn("dxf");
    Set("ConfirmProgram", confirm);
    Set("DxfProgram", dxf);
    Unit().OrderNumber = "12345-2";
    PreviewOrders::Confirm_Click(*preview);
    // Order "12345-2" is cut at the hyphen to 12345. The first page picture follows, then an empty
    // field, then the comments with their ";" turned into a comma, so there are always four
    // fields.
    EXPECT_EQ(Got(confirm), "12345;" + preview->PagePictures().front() + ";;rush, call first\n");
    EXPECT_TRUE(Unit().ConfirmationSent);
    // The fixture's Wait hook records the pause instead of sleeping, so the test checks its length
    // without spending it.
    EXPECT_EQ(waits, std::vector<int>{2750});

    PreviewOrders::WriteDxfXml(*preview);
    const std::string handOff = PreviewOrders::DxfXmlPath();
    EXPECT_NE(ReadFile(handOff).find("<Items"), std::string::npos);
    PreviewOrders::mnuDXF_Click(*preview);
    EXPECT_EQ(Got(dxf), handOff + "\n");
}

// The hand-off is made again whenever it would change: a file holding
// something else, or a link in its place (even one to a file holding the
// same drawings), gives way to the preview's own file.
TEST_F(PreviewMailTest, TheDrawingHandOffIsRemadeWhenItDiffersOrIsALink) {
    const std::string handOff = PreviewOrders::DxfXmlPath();
    PreviewOrders::WriteDxfXml(*preview);
    const std::string made = ReadFile(handOff);
    // Without this, an empty hand-off would let the equality checks below pass on nothing.
    ASSERT_NE(made.find("<Items"), std::string::npos);

    // The stale file starts with the complete right text, so comparing only the beginning would
    // miss the difference.
    std::ofstream(handOff, std::ios::binary | std::ios::trunc) << made << "<Stale/>";
    PreviewOrders::WriteDxfXml(*preview);
    EXPECT_EQ(ReadFile(handOff), made);

    const fs::path outside = home_ / "outside.xml";
    std::ofstream(outside, std::ios::binary) << made;
    fs::remove(handOff);
    fs::create_symlink(outside, handOff);
    PreviewOrders::WriteDxfXml(*preview);
    // The linked file holds the same drawings, so content alone cannot show whether the link was
    // replaced; this check can.
    EXPECT_FALSE(fs::is_symlink(handOff));
    EXPECT_EQ(ReadFile(handOff), made);
    EXPECT_EQ(ReadFile(outside), made);
}

TEST_F(PreviewMailTest, KdBoxFlipsOnceAndOkKeepsTheChoiceForLaterOrders) {
    const fs::path ini = home_ / "Settings" / "Quorvex.ini";
    // The answer is queued before the click because the message box is answered while the click is
    // still being handled.
    host_.Answer("This will turn ON \"Order as KD\" for this and subsequent orders.", "OK");
    preview->check_KD.UserClick();
    EXPECT_EQ(preview->check_KD.Value(), forms::vbChecked);
    EXPECT_NE(ReadFile(ini).find("OrderKD=1"), std::string::npos);
    host_.Answer("This will turn OFF \"Order as KD\"", "Cancel");
    preview->check_KD.UserClick();
    EXPECT_EQ(preview->check_KD.Value(), forms::vbUnchecked);
    // Cancel still leaves the box unchecked for this order, but the stored OrderKD=1 stays for
    // later ones.
    EXPECT_NE(ReadFile(ini).find("OrderKD=1"), std::string::npos);
}

}  // namespace
}  // namespace hubara::preview_test
