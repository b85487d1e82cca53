// The quote browser over a customer database of 20,000 quotes made here,
// its clean-up, rule, selection and column layout, and the main menu's
// commands that reopen a quote or a unit file.
#include "main/shell/quote_browser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "main/forms/testing/test_product_form.h"
#include "main/library/price_display.h"
#include "main/library/unit_file.h"
#include "main/shell/config_menu.h"
#include "main/shell/hubara_program.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/basic/dates.h"
#include "platform/basic/format.h"
#include "platform/db/connection.h"
#include "platform/forms/program.h"
#include "platform/forms/testing/test_host.h"

namespace hubara {
namespace {

namespace fs = std::filesystem;

// Runs the real browser against a temporary program folder and its Customer.db, with a scripted
// host standing in for the user. A test puts rows and files in the folder, queues answers to the
// boxes it expects, and drives the form from inside Browse. What it checks afterwards is what the
// form left on disk and in the returned Quote. The date is pinned to 14 March 2025, so an age in
// days gives the same entry date on every run.
class QuoteBrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Unit() = UnitState{};
        Unit().UserName = "dealer";
        basic::SetClock([] { return basic::DateSerial(2025, 3, 14); });
        fs::create_directories(folder.Path("Quotes/Archive"));
        SharedVariables::UnitFile().LoadPendingUnit = [] { UnitDBase::LoadPendingUnit(); };
        UnitDBase::Reader().FillDoorGlassList = [] {};
        SharedControls::SetPanelCounter(SharedControls::PanelsOfUnit);
        // The clean-up ran today already unless a test says otherwise.
        folder.Set("General", "QtLastDelete", "03/14/2025");
    }
    // The clock, the unit, its hooks and the held quote row live outside the fixture and would
    // carry over into the next test. The held row is replaced by an empty row set.
    void TearDown() override {
        basic::ResetClock();
        SharedVariables::UnitFile() = {};
        SharedVariables::HoldQuoteRow(db::RowSet{});
        UnitDBase::Reader() = {};
        Unit() = UnitState{};
    }
    // Each call opens a connection of its own, so a check made through it reads what is in the
    // database file and not what a form holds.
    db::Connection Customer() {
        db::Connection c;
        c.Open(folder.Path("Customer.db"), db::Mode::ReadWrite, UnitDBase::DatabasePassword());
        return c;
    }
    // Quotes 10000.. with customers C0000..C0099 in turn, entered `age` days
    // before today.
    void AddQuotes(int count, int age = 0, int first = 10000) {
        db::Connection c = Customer();
        // One transaction covers the whole batch, so 20,000 rows cost a single commit. Without the
        // Commit after the loop the rows would not be there for the browser to list.
        db::Transaction t(c);
        // A negative age lies in the future. With today at 03/14/2025, age 50 gives 01/23/2025,
        // age 45 gives 01/28/2025 and age -400 gives 04/18/2026.
        const std::string entered = basic::FormatDate(basic::Today() - age, "mm/dd/yyyy");
        for (int i = 0; i < count; ++i) {
            // "C0099" is the longest name made here: five characters and the terminating zero,
            // which fit in the eight bytes.
            char customer[8];
            std::snprintf(customer, sizeof customer, "C%04d", i % 100);
            c.Execute(
                "INSERT INTO SavedUnits (ID, Form, Customer, CustomerN, Entered) VALUES "
                "(?, 'Fhd035f', ?, ?, ?)",
                {std::to_string(first + i), customer, std::string("NAME ") + customer, entered});
        }
        t.Commit();
    }
    long RowCount() { return Customer().Query("SELECT ID FROM SavedUnits").RecordCount(); }
    // Opens the browser for `q` and hands it to `drive` while it is shown.
    void Browse(Quote& q, std::function<void(frmQtDetail&)> drive) {
        // Init shows the browser modally, so the host calls this while Init is still running. The
        // pointer cast lets another modal form pass without being driven.
        host.onModal = [&](forms::Form& f) {
            if (auto* b = dynamic_cast<frmQtDetail*>(&f)) drive(*b);
        };
        // Init's result replaces the whole Quote, so a field the test wants Init to see must be
        // set before the call. Each drive ends by clicking cmdClose or cmdSelect, and the checks
        // after Browse rely on the form having closed.
        q.MyUser = "dealer";
        q = q.Init(folder.Path(""));
    }
    testing::ProgramFolderFixture folder;
    forms::testing::TestHost host;
    // Declared after host because it refers to it: members are destroyed in reverse order, so the
    // scope ends while the host still exists.
    forms::ScopedHost scoped{host};
};

// With 100 customers in turn, C0007 owns every hundredth quote: 10007, 10107 and so on up to
// 29907, which makes 200 of the 20,000. These two end numbers are what the sort checks look for at
// the top of the list.
TEST_F(QuoteBrowserTest, ListsFiltersSortsAndDeletesOver20000Quotes) {
    AddQuotes(20000);
    // Only the quote to be deleted gets a file, so the test can see that its row and its file both
    // go.
    folder.Write("Quotes/10007.xml", "<x/>");
    Quote q;
    Browse(q, [&](frmQtDetail& b) {
        EXPECT_EQ(b.lv.ItemCount(), 20000);
        EXPECT_EQ(b.cmdFlag2.Caption(), "Records loaded: 20000 of 20000");
        b.Fields.SetText("Customer");
        b.Fields.UserPick(b.Fields.FindEntry("Customer"));
        EXPECT_EQ(b.Values.ListCount(), 100);
        b.Values.SetText("C0007");
        b.ApplyFilter();
        ASSERT_EQ(b.lv.ItemCount(), 200);
        EXPECT_EQ(b.lv.ListItem(1).text, "10007");
        b.lv.UserColumnClick(1);  // ID ascending, then descending, then ascending
        EXPECT_EQ(b.lv.ListItem(1).text, "10007");
        b.lv.UserColumnClick(1);
        EXPECT_EQ(b.lv.ListItem(1).text, "29907");
        b.lv.UserColumnClick(1);
        EXPECT_EQ(b.lv.ListItem(1).text, "10007");
        b.lv.UserItemClick(1);
        EXPECT_EQ(b.cmdFlag2.Caption(), "Delete Quote Number 10007");
        // The answer has to be queued before the click, since the question comes up while the
        // click is being handled.
        host.Answer("Are you sure you want to delete this quote?", "Yes");
        b.cmdFlag2.UserClick();
        EXPECT_EQ(b.lv.ItemCount(), 19999);  // unrestricted, whatever the filter shows
        EXPECT_EQ(b.Values.Text(), "C0007");
        b.cmdClose.UserClick();
    });
    EXPECT_EQ(RowCount(), 19999);
    EXPECT_FALSE(folder.Exists("Quotes/10007.xml"));
    // Closing without a selection returns no quote number, but the field and value last filtered
    // on do come back in the Quote.
    EXPECT_EQ(q.QuoteNumber, "");
    EXPECT_EQ(q.LastField(), "Customer");
    EXPECT_EQ(q.LastValue(), "C0007");
}

// An in-house user sees no rows until a filter applies. With 300 quotes, C0042 has three: 10042,
// 10142 and 10242.
TEST_F(QuoteBrowserTest, InHouseOpensEmptyOrWithTheRememberedFilter) {
    AddQuotes(300);
    Unit().InHouse = true;
    Quote q;
    Browse(q, [](frmQtDetail& b) {
        EXPECT_EQ(b.lv.ItemCount(), 0);
        b.cmdClose.UserClick();
    });
    q.MyUser = "dealer";
    // The filter is stored in the Quote before the second Browse, because Init applies it while
    // opening the form.
    q.SetLastField("Customer");
    q.SetLastValue("C0042");
    Browse(q, [](frmQtDetail& b) {
        EXPECT_EQ(b.lv.ItemCount(), 3);
        b.cmdClose.UserClick();
    });
}

// The ages sit on both sides of the 45-day rule. The three quotes of 50 days and the two of
// exactly 45 are deleted, and the two of 44 days stay, so the rule's own day already counts as
// past it.
TEST_F(QuoteBrowserTest, CleanUpRunsOnceADayOnQuotesPastTheRule) {
    AddQuotes(3, 50, 10000);
    AddQuotes(2, 45, 10100);
    AddQuotes(2, 44, 10200);
    folder.Write("Quotes/10000.xml", "<x/>");
    folder.Write("Quotes/Archive/10000.xml", "<x/>");
    // A blank date means no clean-up has been recorded. Opening the browser then writes today's
    // date and deletes nothing, although five quotes are old enough.
    folder.Set("General", "QtLastDelete", "");
    Quote q;
    Browse(q, [](frmQtDetail& b) { b.cmdClose.UserClick(); });
    EXPECT_EQ(RowCount(), 7);  // the first run only marks the day
    EXPECT_EQ(folder.Get("general", "QtLastDelete"), "03/14/2025");
    // Yesterday's date makes the clean-up due again. It runs before the list is filled, so the
    // form shows only the two remaining quotes.
    folder.Set("General", "QtLastDelete", "03/13/2025");
    Browse(q, [](frmQtDetail& b) {
        EXPECT_EQ(b.lv.ItemCount(), 2);
        b.cmdClose.UserClick();
    });
    EXPECT_EQ(RowCount(), 2);
    EXPECT_FALSE(folder.Exists("Quotes/10000.xml"));
    // Deleting a quote removes its file from Quotes but leaves the copy of the same number in
    // Archive.
    EXPECT_TRUE(folder.Exists("Quotes/Archive/10000.xml"));
}

TEST_F(QuoteBrowserTest, AClockFoundWrongDeletesNothingAndSaysSo) {
    struct Case {
        const char* what;
        int quoteAge;  // days before today; below 0 after it
        const char* lastCleanUp;
        const char* told;
    };
    const Case cases[] = {
        // The clock was put back: the last clean-up lies ahead of it.
        {"clock behind", 50, "04/18/2026", "the last clean-up is dated 04/18/2026"},
        // The clock was ahead when a quote was saved, and is right again.
        {"saved ahead", -400, "03/13/2025", "was entered on 04/18/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases use the same quote numbers, so the rows the first one left must go before the
        // second adds its own.
        Customer().Execute("DELETE FROM SavedUnits");
        AddQuotes(3, 50, 10000);
        // In the first case this fourth quote is 50 days old like the others; in the second it is
        // dated 04/18/2026. Either way at least three quotes are past the rule, so a count of 4
        // shows that the clean-up was held back altogether.
        AddQuotes(1, c.quoteAge, 10100);
        folder.Set("General", "QtLastDelete", c.lastCleanUp);
        host.Answer("Old quotes were not deleted", "OK");
        Quote q;
        Browse(q, [](frmQtDetail& b) { b.cmdClose.UserClick(); });
        EXPECT_EQ(RowCount(), 4);
        // The date of the last clean-up is left as it was, so a refused run is not recorded as
        // done.
        EXPECT_EQ(folder.Get("general", "QtLastDelete"), c.lastCleanUp);
        const std::vector<std::string> told = host.TakeMessages();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("Old quotes were not deleted"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(c.told), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("Check this computer's date and time"), std::string::npos);
    }
}

TEST_F(QuoteBrowserTest, TheDeleteRuleIsAWholeNumberOfDays) {
    AddQuotes(1);
    host.AnswerOthers("OK");
    // The sign is dropped and a fraction is rounded: "-30" and "29.6" both become 30.
    const std::pair<const char*, const char*> cases[] = {{"-30", "30"}, {"29.6", "30"}};
    for (const auto& [typed, stored] : cases) {
        Quote q;
        Browse(q, [&](frmQtDetail& b) {
            b.mnuRule.UserClick();
            b.txtDelete.UserText(typed);
            // Moving the focus away is what makes the box check and rewrite the typed text, so
            // this must come before the text is read.
            b.lv.SetFocus();
            EXPECT_EQ(b.txtDelete.Text(), stored);
            host.Answer("Change Quote Rule from 45 to 30 Days", "Yes");
            b.cmdClose.UserClick();
        });
        EXPECT_EQ(folder.Get("general", "QtRule"), stored);
        // Back to 45, so that the next case is again asked about a change from 45 to 30.
        folder.Set("General", "QtRule", "45");
    }
    // Drops the messages of the cases above, so that the first one found below belongs to the text
    // "soon".
    host.TakeMessages();
    Quote q;
    Browse(q, [&](frmQtDetail& b) {
        b.mnuRule.UserClick();
        b.txtDelete.UserText("soon");
        b.lv.SetFocus();
        // Text that is no number keeps the focus in the box until it is corrected.
        EXPECT_TRUE(b.txtDelete.HasFocus());
        b.txtDelete.UserText("45");
        b.cmdClose.UserClick();
    });
    EXPECT_EQ(host.TakeMessages().front(), "Error: This field should be numeric");
}

TEST_F(QuoteBrowserTest, SelectingAsksToKeepOrOffersToDeleteAQuoteWithoutFile) {
    AddQuotes(2);
    // The file of 10000 is only in Archive, and selecting the quote still succeeds. 10001 has no
    // file in either folder.
    folder.Write("Quotes/Archive/10000.xml", "<x/>");
    Quote q;
    host.Answer("Keep this quote on file?", "No");
    Browse(q, [](frmQtDetail& b) {
        b.lv.UserItemClick(1);
        b.cmdSelect.UserClick();
    });
    EXPECT_EQ(q.QuoteNumber, "10000");
    // Answering "No" only sets this flag; the browser leaves the row in place, as the row count at
    // the end shows. The deletion comes later, once the menu has loaded the unit.
    EXPECT_TRUE(q.Delete);
    // A quote without its file is named, and its row kept.
    Quote other;
    host.Answer("Import data not found?", "OK");
    Browse(other, [](frmQtDetail& b) {
        b.lv.UserItemClick(2);
        b.cmdSelect.UserClick();
    });
    EXPECT_EQ(other.QuoteNumber, "");
    EXPECT_NE(host.Boxes().back().text.find("Quotes/10001.xml"), std::string::npos);
    EXPECT_EQ(RowCount(), 2);
}

TEST_F(QuoteBrowserTest, ColumnLayoutIsKeptPerUser) {
    AddQuotes(1);
    // Holds two things to ignore: the key "xyz" and a record for column 99, beyond the 18 there
    // are. That record asks for position 4, yet column 4 stays there.
    folder.Write("Settings/dealer_LV.set",
                 "col=1\r\npos=3\r\nwid=900\r\ncol=2\r\npos=1\r\nwid=1200.5\r\nxyz=1\r\n"
                 "col=3\r\npos=2\r\nwid=800\r\ncol=99\r\npos=4\r\nwid=100\r\n");
    Quote q;
    Browse(q, [](frmQtDetail& b) {
        EXPECT_EQ(b.lv.ColumnHeader(1).position, 3);
        EXPECT_EQ(b.lv.ColumnHeader(2).position, 1);
        EXPECT_EQ(b.lv.ColumnHeader(3).position, 2);
        EXPECT_EQ(b.lv.ColumnHeader(4).position, 4);
        EXPECT_DOUBLE_EQ(b.lv.ColumnHeader(2).width, 1200.5);
        b.cmdClose.UserClick();
    });
    // Closing the form has written the layout back to the same file, now with a record for each
    // column.
    std::ifstream saved(folder.Path("Settings/dealer_LV.set"));
    const std::string text{std::istreambuf_iterator<char>(saved), {}};
    EXPECT_TRUE(text.starts_with("col=1\r\npos=3\r\nwid=900\r\ncol=2\r\npos=1\r\n")) << text;
    const std::vector<ColumnLayout> read = ParseColumnLayout(text);
    ASSERT_EQ(read.size(), 18u);
    // The file lists column 1 first, but the parsed records begin with column 2, the one at
    // position 1.
    EXPECT_EQ(read.front().column, 2);
}

// A line the list cannot use is named and passed over with the rest of its
// column's record: the width after a refused column or position does not
// land on the column named before, and a width past its bound is refused
// as one past any number's range is; the records around it still apply.
TEST_F(QuoteBrowserTest, ALayoutLineNoColumnCanHaveIsPassedOverAndNamed) {
    AddQuotes(1);
    // Column 2's width with no layout file present. A refused record must leave this width
    // unchanged.
    double shownWidth = 0;
    Quote plain;
    Browse(plain, [&](frmQtDetail& b) {
        shownWidth = b.lv.ColumnHeader(2).width;
        b.cmdClose.UserClick();
    });
    // The refused records with a bad column or position carry a width of 5. If the column were
    // that wide anyway, a width applied by mistake would go unnoticed.
    ASSERT_NE(shownWidth, 5);
    const struct {
        const char* record;  // column 2's, then column 3's follows
        const char* refused;
    } cases[] = {
        {"col=99999\r\npos=1\r\nwid=5\r\n", "line 1 \"col=99999\""},
        {"col=2\r\npos=70000\r\nwid=5\r\n", "line 2 \"pos=70000\""},
        {"col=2\r\npos=0\r\nwid=5\r\n", "line 2 \"pos=0\""},
        {"col=2\r\npos=1\r\nwid=2000000\r\n", "line 3 \"wid=2000000\""},
        {"col=2\r\npos=1\r\nwid=-5\r\n", "line 3 \"wid=-5\""},
        {"col=2\r\npos=1\r\nwid=1e400\r\n", "line 3 \"wid=1e400\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // Written afresh for each case, since closing the form saves a layout over it. Column 3's
        // valid record comes last, to show that reading goes on after a refused line.
        folder.Write("Settings/dealer_LV.set",
                     std::string(c.record) + "col=3\r\npos=1\r\nwid=800\r\n");
        host.Answer("The column layout file", "OK");
        Quote q;
        Browse(q, [&](frmQtDetail& b) {
            EXPECT_EQ(b.lv.ColumnHeader(3).position, 1);
            EXPECT_DOUBLE_EQ(b.lv.ColumnHeader(3).width, 800);
            EXPECT_DOUBLE_EQ(b.lv.ColumnHeader(2).width, shownWidth);
            b.cmdClose.UserClick();
        });
        const std::vector<std::string> told = host.TakeMessages();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("Settings/dealer_LV.set"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(std::string(c.refused) + "."), std::string::npos) << told[0];
    }
}

// A Hubara form by name for the main menu.
class MenuTest : public QuoteBrowserTest {
  protected:
    void SetUp() override {
        QuoteBrowserTest::SetUp();
        // Registered under the name that AddQuotes writes in the Form column and that the unit
        // files of these tests give.
        registry.Add("Fhd035f", [] { return std::make_unique<testing::TestProductForm>(); });
        forms::SetRegistry(&registry);
        menu.Load();
    }
    void TearDown() override {
        // The registry is a member of this fixture, so the global pointer to it must be cleared
        // before the fixture is destroyed.
        forms::SetRegistry(nullptr);
        QuoteBrowserTest::TearDown();
    }
    forms::FormRegistry registry;
    Config menu;
};

// The order matters: the form reads the unit from the quote's file, and only then are file and row
// deleted. The door width of 30 shows that the file was read first, and the blank quote number
// that the unit no longer points to a deleted quote.
TEST_F(MenuTest, AQuoteNotKeptIsDeletedOnceItsFormHasLoadedIt) {
    AddQuotes(1);
    folder.Write(
        "Quotes/10000.xml",
        "<QuorvexUnit><FileType>Quorvex</FileType><Color>Silver</Color><Form>Fhd035f</Form>"
        "<Customer>7</Customer><Door>30</Door></QuorvexUnit>");
    host.Answer("Keep this quote on file?", "No");
    host.onModal = [](forms::Form& f) {
        // A cast to a reference throws if any other form is shown modally, so an unexpected form
        // fails the test.
        auto& b = dynamic_cast<frmQtDetail&>(f);
        b.lv.UserItemClick(1);
        b.cmdSelect.UserClick();
    };
    menu.Quotes_Click();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_FALSE(folder.Exists("Quotes/10000.xml"));
    EXPECT_DOUBLE_EQ(Unit().DoorWidth, 30);
    EXPECT_EQ(Unit().CustomerNumber, "7");
    EXPECT_EQ(Unit().QuoteNumber, "");
    EXPECT_FALSE(Unit().QuotePending);
}

TEST_F(MenuTest, AKeptQuoteOpensUnderItsNumber) {
    AddQuotes(1);
    folder.Write("Quotes/10000.xml",
                 "<QuorvexUnit><FileType>Quorvex</FileType><Color>Silver</Color><Form>Fhd035f</"
                 "Form></QuorvexUnit>");
    host.Answer("Keep this quote on file?", "Yes");
    host.onModal = [](forms::Form& f) {
        auto& b = dynamic_cast<frmQtDetail&>(f);
        b.lv.UserItemClick(1);
        b.cmdSelect.UserClick();
    };
    menu.Quotes_Click();
    EXPECT_EQ(Unit().QuoteNumber, "10000");
    // A kept quote stays tied to the file it was read from.
    EXPECT_EQ(Unit().ExportPath, folder.Path("Quotes/10000.xml"));
    EXPECT_EQ(RowCount(), 1);
}

// The three files are a complete one without FileType, one cut off in the middle, and one whose
// FileType is unknown. The first two give the same message.
TEST_F(MenuTest, UnitFilesThatNameNothingKnownAreRefused) {
    const std::pair<const char*, const char*> files[] = {
        {"<QuorvexUnit><Form>Fhd035f</Form></QuorvexUnit>", ": Invalid XML Format"},
        {"<QuorvexUnit><FileType>Quorvex", ": Invalid XML Format"},
        {"<TvnUnit><FileType>Elsewhere</FileType></TvnUnit>", ": Unrecognized File Format"},
    };
    host.AnswerOthers("OK");
    for (const auto& [text, message] : files) {
        folder.Write("in.xml", text);
        host.QueueFile(folder.Path("in.xml"));
        menu.mnuImport_Click();
        const std::vector<std::string> shown = host.TakeMessages();
        ASSERT_EQ(shown.size(), 1u) << text;
        EXPECT_EQ(shown[0], std::string("Quorvex") + message) << text;
    }
    // This file is never written. Importing a path that does not exist ends without a message.
    host.QueueFile(folder.Path("missing.xml"));
    menu.mnuImport_Click();
    EXPECT_TRUE(host.TakeMessages().empty());
}

// A unit file from another installation opens with the buttress channel as
// the file gives it, and ticked where the file has no such element.
TEST_F(QuoteBrowserTest, AUnitFileWithoutTheButtressChannelOpensWithIt) {
    InstallProgramSteps();
    // Uses the program's own forms in place of a test form, because the check reads a control of
    // the real Fhd057h.
    forms::SetRegistry(&Forms());
    Config menu;
    menu.Load();
    host.AnswerOthers("OK");
    const std::pair<const char*, int> files[] = {
        {"<BUTTRESS113>0</BUTTRESS113>", 0}, {"", 1}, {"<BUTTRESS113>1</BUTTRESS113>", 1}};
    for (const auto& [element, ticked] : files) {
        folder.Write("in.xml",
                     std::string("<QuorvexUnit><FileType>Quorvex</FileType><Form>Fhd057h</Form>") +
                         element + "</QuorvexUnit>");
        host.QueueFile(folder.Path("in.xml"));
        menu.mnuImport_Click();
        forms::Form* form = host.ActiveForm();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->Name(), "Fhd057h");
        EXPECT_EQ(form->Get<forms::CheckBox>("BUTTRESS113").Value(), ticked) << element;
        // Unloaded so that the next round's active form is the one that round opened.
        form->Unload();
    }
    // The base fixture does not clear the registry, so the test does it here.
    forms::SetRegistry(nullptr);
}

// A unit file that lacks what its unit needs is named: one without its
// finish opens without it (not in the finish of an allocation record it
// holds); one without its form opens in the form its quote row names, and an
// imported one, which has no row, cannot open.
TEST_F(QuoteBrowserTest, AUnitFileLackingWhatItsUnitNeedsIsNamedAndOpensAsFarAsItCan) {
    InstallProgramSteps();
    forms::SetRegistry(&Forms());
    Config menu;
    menu.Load();
    host.AnswerOthers("OK");
    // Gives quote 10000 a row that names Fhd035f, which the last case falls back on.
    AddQuotes(1);
    // The end shared by all three files. Its Color of Gold sits inside an allocation, so a search
    // for Color at any depth would wrongly take it for the unit's finish; the first case expects a
    // blank finish.
    const std::string unit =
        "<Door>30</Door><Allocations><Allocation><Color>Gold</Color>"
        "</Allocation></Allocations></QuorvexUnit>";
    struct Case {
        const char* what;
        std::string file;
        bool asQuote;
        const char* opens;  // the form that opens, "" for none
        const char* told;
        const char* finish;  // the finish the opened form shows
    };
    const Case cases[] = {
        {"no finish", "<QuorvexUnit><FileType>Quorvex</FileType><Form>Fhd035f</Form>" + unit, false,
         "Fhd035f", "lacks Color (the finish). The unit is opened without it", ""},
        {"no form, imported",
         "<QuorvexUnit><FileType>Quorvex</FileType><Color>Silver</Color>" + unit, false, "",
         "lacks Form, which names the configuration form the unit was made in, so it "
         "cannot be opened",
         ""},
        {"no form, a quote",
         "<QuorvexUnit><FileType>Quorvex</FileType><Color>Silver</Color>" + unit, true, "Fhd035f",
         "It is opened in Fhd035f, the form its quote row names", "Silver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.TakeMessages();
        if (c.asQuote) {
            folder.Write("Quotes/10000.xml", c.file);
            host.Answer("Keep this quote on file?", "Yes");
            host.onModal = [](forms::Form& f) {
                if (auto* b = dynamic_cast<frmQtDetail*>(&f)) {
                    b->lv.UserItemClick(1);
                    b->cmdSelect.UserClick();
                }
            };
            menu.Quotes_Click();
            // The import cases must not be driven by a handler left over from a quote case.
            host.onModal = nullptr;
        } else {
            folder.Write("in.xml", c.file);
            host.QueueFile(folder.Path("in.xml"));
            menu.mnuImport_Click();
        }
        forms::Form* form = host.ActiveForm();
        // When nothing opens, the menu itself may still be the active form, so "Config" counts as
        // no form opened.
        const std::string opened = form && form->Name() != "Config" ? form->Name() : "";
        EXPECT_EQ(opened, c.opens);
        // Opening a unit may show more than one message, so they are joined and searched as one
        // text.
        std::string told;
        for (const std::string& m : host.TakeMessages()) told += m + "\n";
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        if (opened.empty()) continue;
        EXPECT_EQ(form->Get<forms::ComboBox>("cmbColors").Text(), c.finish);
        form->Unload();
    }
    forms::SetRegistry(nullptr);
}

}  // namespace
}  // namespace hubara
