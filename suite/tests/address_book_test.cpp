// The address book on each program's mailbox settings: Hubara offers one
// orders mailbox, the heavy-glass viewers a comma-separated list of branch
// mailboxes. The saved addresses live in the delivered customer database and
// are loaded again after each change, as the programs do.
#include "suite/address_book.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/connection.h"
#include "platform/forms/form.h"
#include "platform/forms/testing/test_host.h"
#include "platform/ini/ini.h"
#include "platform/sys/testing/temp_folder.h"
#include "suite/customers.h"

namespace suite {
namespace {

// One program's mailbox settings as a test parameter; each TEST_P below runs once for every entry
// of kPrograms.
struct ProgramMailboxes {
    const char* name;
    SettingKey offered;
    bool isList;
    const char* value;
    const char* offeredList;  // as the list shows it, one a line
};

// The list entry has blanks at its ends and an empty part between its commas. Two lines are
// expected from it, so parts must be trimmed and empty ones skipped.
const ProgramMailboxes kPrograms[] = {
    {"Hubara", kOrdersMailbox, false, "orders@maker.test", "orders@maker.test\n"},
    {"HeavyGlass", kBranchMailboxes, true, " east@branch.test, ,west@branch.test ",
     "east@branch.test\nwest@branch.test\n"},
};

// A form with just the controls that the address book functions fill, show, hide or tick.
class Viewer : public forms::Form {
  public:
    Viewer() : forms::Form("frmViewer") {}
    forms::ComboBox& cmbAddress = Add<forms::ComboBox>("cmbAddress");
    forms::CommandButton& SendE = Add<forms::CommandButton>("SendE");
    forms::CommandButton& cmdDelete = Add<forms::CommandButton>("cmdDelete");
    forms::Menu& mnuOutlook = AddMenu("mnuOutlook", "Email with Outlook");
};

// Gives each test its own program folder, settings file, database and message box host, so a
// change made by one test does not reach the next. The tests steer the address book through the
// settings and the two flags, then compare the form, the database and the boxes shown.
class AddressBookTest : public ::testing::TestWithParam<ProgramMailboxes> {
  protected:
    void SetUp() override {
        // Boxes for which a test has set no answer of its own are answered with OK.
        host.AnswerOthers(forms::vbOK);
        Customer().Execute("INSERT INTO [E-Mail] ([email addresses]) VALUES ('saved@dealer.test')");
        // Loaded after the insert, so the grid starts with the one saved address, and `loads`
        // stands at 1 when a test begins.
        Load();
        Set(GetParam().offered.key, GetParam().value);
        // Names the address that the delete test expects to be refused.
        Set("MaintainerMailbox", "it@maker.test");
    }
    // Opens a new connection at each call, so the tests read what was really stored and not the
    // grid in memory.
    db::Connection Customer() {
        return OpenCustomerDb(folder.path(), DatabasePassword(folder.path()));
    }
    // Also serves as the book's Reload; the count lets a test show that a failed delete did not
    // come here.
    void Load() {
        ++loads;
        saved = db::Grid(Customer().Query("SELECT [email addresses] FROM [E-Mail]").Rows());
    }
    void Set(const std::string& key, const std::string& value) {
        modINI::WriteSetting("General", key, value, settings);
    }
    // Built anew at each call, so that a flag changed in the middle of a test reaches the next
    // call. Reload captures the fixture, so a book must not outlive the test.
    AddressBook Book() {
        return {.Offered = GetParam().offered,
                .OfferedIsList = GetParam().isList,
                .SettingsPath = settings,
                .ProgramFolder = folder.path(),
                .InHouse = inHouse,
                .MailOn = mailOn,
                .Saved = saved,
                .Reload = [this] { Load(); }};
    }
    // Joins the entries one a line, so that one comparison covers their order, their number and
    // any duplicate.
    std::string Listed() {
        std::string all;
        for (int i = 0; i < viewer.cmbAddress.ListCount(); ++i)
            all += viewer.cmbAddress.List(i) + "\n";
        return all;
    }
    std::string SavedInTheDatabase() {
        std::string all;
        const db::RowSet rows = Customer().Query("SELECT [email addresses] FROM [E-Mail]");
        for (const auto& row : rows.Rows()) all += row[0].ToString() + "\n";
        return all;
    }

    // The order of these members matters: `settings` is computed from `folder`, and the host is
    // installed before the viewer is built and removed after the viewer is gone.
    sys::testing::TempProgramFolder folder{sys::testing::TempProgramFolder::Fill::FromTemplate};
    std::string settings = modINI::SettingsFile(folder.path());
    forms::testing::TestHost host;
    forms::ScopedHost scoped{host};
    Viewer viewer;
    db::Grid saved;
    int loads = 0;
    bool inHouse = false;
    bool mailOn = true;
};

// Fills the same form four times and changes one condition before each further fill: in-house use,
// no offered mailboxes, mail off.
TEST_P(AddressBookTest, OffersTheMakersMailboxesThenTheSavedOnesAndTheDealersLastRecipient) {
    Set("SentToLast", "last@dealer.test");
    FillRecipients(Book(), MailControlsOf(viewer));
    EXPECT_EQ(Listed(), std::string(GetParam().offeredList) + "saved@dealer.test\n");
    EXPECT_EQ(viewer.cmbAddress.Text(), "last@dealer.test");
    EXPECT_TRUE(viewer.SendE.Visible() && viewer.cmbAddress.Visible() &&
                viewer.cmdDelete.Visible());

    inHouse = true;
    // Emptied first, since the recipient left by the first fill would otherwise look like one
    // filled in for an in-house user.
    viewer.cmbAddress.SetText("");
    FillRecipients(Book(), MailControlsOf(viewer));
    EXPECT_EQ(viewer.cmbAddress.Text(), "");

    // Unset, the maker's mailboxes are not offered at all.
    Set(GetParam().offered.key, "");
    FillRecipients(Book(), MailControlsOf(viewer));
    EXPECT_EQ(Listed(), "saved@dealer.test\n");

    mailOn = false;
    FillRecipients(Book(), MailControlsOf(viewer));
    // Joined by "or" under EXPECT_FALSE, so a single control left visible fails the test.
    EXPECT_FALSE(viewer.SendE.Visible() || viewer.cmbAddress.Visible() ||
                 viewer.cmdDelete.Visible());
}

// An address is a parameter of the statement: a quote in it is stored and
// deleted as it stands and cannot reach any other row.
TEST_P(AddressBookTest, RemembersAndDeletesTheAddressAsItStands) {
    const std::string odd = "o'neil@dealer.test' OR '1'='1";
    host.Answer("Do you want to save this E-Mail address?", "Yes");
    RememberAddress(Book(), odd);
    EXPECT_EQ(SavedInTheDatabase(), "saved@dealer.test\n" + odd + "\n");
    // One address from SetUp and the new one: the grid grows only through Reload, so this shows
    // that remembering an address loads the list again.
    EXPECT_EQ(saved.RecordCount(), 2);

    // Known in any case, or one of the maker's desks: not asked again.
    RememberAddress(Book(), "SAVED@Dealer.Test");
    RememberAddress(Book(), "csr@maker.test");
    // Still the one box of the first address, so neither of the two calls above asked.
    EXPECT_EQ(host.Boxes().size(), 1u);
    host.Answer("Do you want to save this E-Mail address?", "No");
    RememberAddress(Book(), "new@dealer.test");
    // The answer No leaves the grid at two addresses.
    EXPECT_EQ(saved.RecordCount(), 2);

    // The blanks around the address must be dropped before the delete, or no row would match.
    viewer.cmbAddress.SetText(" " + odd + " ");
    DeleteAddress(Book(), MailControlsOf(viewer));
    EXPECT_EQ(SavedInTheDatabase(), "saved@dealer.test\n");
    EXPECT_EQ(Listed(), std::string(GetParam().offeredList) + "saved@dealer.test\n");
}

TEST_P(AddressBookTest, TheMaintainersMailboxStaysAndAFailedDeleteLoadsNothing) {
    // Put in by statement and loaded, so that the refusal below concerns an address that really is
    // saved.
    Customer().Execute("INSERT INTO [E-Mail] ([email addresses]) VALUES ('it@maker.test')");
    Load();
    const int before = loads;
    viewer.cmbAddress.SetText("it@maker.test");
    DeleteAddress(Book(), MailControlsOf(viewer));
    // Stops the test here when there is no box, because back() on an empty list is undefined.
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes().back().text, "Not allowed to delete this address");
    EXPECT_EQ(SavedInTheDatabase(), "saved@dealer.test\nit@maker.test\n");

    // Without the customer database the error is told and the list stands.
    std::filesystem::remove(folder.path() + "Customer.db");
    viewer.cmbAddress.SetText("saved@dealer.test");
    DeleteAddress(Book(), MailControlsOf(viewer));
    EXPECT_EQ(host.Boxes().size(), 2u);
    // Neither the refused delete nor the failed one may load the addresses again.
    EXPECT_EQ(loads, before);
    // FillRecipients is not called in this test, so the entries seen here were put in the list by
    // DeleteAddress itself.
    EXPECT_EQ(Listed(), std::string(GetParam().offeredList) + "saved@dealer.test\nit@maker.test\n");
}

TEST_P(AddressBookTest, ADealersRecipientIsKeptOnlyWhenTheMessageLeft) {
    Set("MailOpener", "true");
    const CutSheetMail message{.Subject = "Door",
                               .Recipient = "saved@dealer.test",
                               .Body = "body",
                               .Attachments = {},
                               .ReturnEmail = "dana@dealer.test",
                               .DraftPath = folder.path() + "draft.eml"};
    // The result 1 stands for a message that left, 0 below for one that did not.
    EXPECT_EQ(SendMail(Book(), message), 1);
    EXPECT_EQ(modINI::ReadIni("General", "SentToLast", "", settings), "saved@dealer.test");

    // Makes the next send fail by pointing it at a local port where no mail server is expected to
    // answer.
    Set("SmtpServer", "smtp://127.0.0.1:9");
    CutSheetMail other = message;
    other.Recipient = "other@dealer.test";
    EXPECT_EQ(SendMail(Book(), other), 0);
    EXPECT_EQ(host.Boxes().back().title, "E-Mail");
    // The failed send was to another address, so the earlier recipient must still be stored.
    EXPECT_EQ(modINI::ReadIni("General", "SentToLast", "", settings), "saved@dealer.test");

    // A recipient the settings file cannot take is told; the mail went.
    Set("SmtpServer", "");
    // Comes after the Set above, which has to write this same file.
    std::filesystem::permissions(settings, std::filesystem::perms::owner_read);
    host.Answer("The setting SentToLast", "OK");
    EXPECT_EQ(SendMail(Book(), other), 1);
    EXPECT_EQ(host.Boxes().back().text,
              "The setting SentToLast of section [General] could not be saved in " + settings +
                  ": " + settings + " is read-only for this user.");
    // Writable again, because the Set that follows writes the file once more.
    std::filesystem::permissions(
        settings, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // In-house mail goes out as well, but its recipient is not stored: the setting still names the
    // first one.
    inHouse = true;
    Set("SmtpServer", "");
    EXPECT_EQ(SendMail(Book(), other), 1);
    EXPECT_EQ(modINI::ReadIni("General", "SentToLast", "", settings), "saved@dealer.test");
}

// The program's name becomes the test's suffix, so names in kPrograms must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Programs, AddressBookTest, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

// A switch that cannot be stored leaves mail off, told with the reason.
TEST(MailSwitch, FlipsTheSettingAndTheTickAndStaysOffWhenItCannotBeStored) {
    sys::testing::TempProgramFolder folder{sys::testing::TempProgramFolder::Fill::FromTemplate};
    forms::testing::TestHost host;
    forms::ScopedHost scoped{host};
    Viewer viewer;
    const std::string settings = modINI::SettingsFile(folder.path());
    // SwitchMail changes this variable, the menu's tick and the stored value together, so the test
    // checks them after each call.
    bool on = false;
    SwitchMail(on, viewer.mnuOutlook, settings);
    EXPECT_TRUE(on && viewer.mnuOutlook.Checked());
    EXPECT_EQ(modINI::ReadIni("GENERAL", "Outlook", "", settings), "True");

    SwitchMail(on, viewer.mnuOutlook, settings);
    EXPECT_FALSE(on || viewer.mnuOutlook.Checked());
    EXPECT_EQ(modINI::ReadIni("GENERAL", "Outlook", "", settings), "False");
    EXPECT_TRUE(host.Boxes().empty());

    // The folder does not exist, so the lock file cannot be made beside the settings file and the
    // write fails.
    const std::string missing = folder.path() + "no such folder/Quorvex.ini";
    host.Answer("The setting Outlook", "OK");
    SwitchMail(on, viewer.mnuOutlook, missing);
    // Mail was off before this call, so a switch that ignored the failed write would have turned
    // it on.
    EXPECT_FALSE(on || viewer.mnuOutlook.Checked());
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes().back().text,
              "The setting Outlook of section [GENERAL] could not be saved in " + missing +
                  ": its lock file " + missing +
                  ".lock cannot be made: No such file or directory.");
}

}  // namespace
}  // namespace suite
