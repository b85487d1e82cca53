// The main menu Config: its picture pages and popups, DetermineProduct over
// every form name, the menus it re-reads on activation and what closing it
// ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "main/shell/config_menu.h"
#include "main/shell/config_pictures.h"
#include "main/shell/hubara_program.h"
#include "main/shell/splash.h"
#include "main/shell/tests/startup_fixtures.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/script_host.h"
#include "platform/forms/testing/test_host.h"
#include "platform/sys/processes.h"
#include "platform/sys/testing/stand_in.h"

namespace hubara {
namespace {

using testing::ProgramFolderFixture;
using testing::RunScenario;
using testing::ScenarioRun;

// The main menu on a prepared unit state, under a script host that answers
// what each test queues and records every message.
class MainMenu : public ::testing::Test {
  protected:
    // Members are built in declaration order, so out exists before host writes to it and host
    // exists before scope installs it.
    MainMenu() : host(out), scope(host) {}
    void SetUp() override {
        // The update site is port 1 of this machine, so an update check made by accident stays
        // local and does not leave the test computer.
        home.Set("General", "UpdateSite", "127.0.0.1:1");
        UnitState& u = Unit();
        u.ProgramFolder = home.Path("");
        u.SettingsPath = home.SettingsFile();
        u.UserName = "dealer";
        u.InHouse = false;
        u.NetworkInstall = false;
    }
    // This runs while the menu member still exists. The unit outlives each test, so a pointer left
    // in ActiveForm would refer to a Config that is destroyed right afterwards.
    void TearDown() override {
        Unit().ActiveForm = nullptr;
        ReleaseRunningCopy();
    }
    // Each call builds a new Config and then destroys the one before it, so a reference kept from
    // an earlier call dangles. To activate the same menu again, tests use Hide and Show on the
    // reference instead.
    Config& Show() {
        menu = std::make_unique<Config>();
        menu->Show();
        return *menu;
    }
    // Taking the messages also empties the record, so a check sees only what was told since the
    // last call. DetermineProductKnowsEveryFormByItsExactName relies on this when it counts 110
    // messages and then exactly 4.
    std::vector<std::string> Messages() { return host.TakeMessages(); }
    ProgramFolderFixture home;
    std::ostringstream out;
    forms::ScriptHost host;
    forms::ScopedHost scope;
    // Declared last, so it is destroyed first, while the script host is still installed and the
    // settings folder still exists.
    std::unique_ptr<Config> menu;
};

// Every picture page, from a fresh start, as a person turns them.
TEST(MainMenuScenario, ContinueShowsTheMenuAndEveryPageCanBeOpened) {
    // This test does not use the fixture, so it prepares its own program folder here and cleans up
    // the shared unit itself at the end.
    ProgramFolderFixture home;
    home.Set("General", "UpdateSite", "127.0.0.1:1");
    // The first click on Command1 is Continue on the start form. From then on the same name means
    // the menu's button for the next page, which is why the first print already reads Page 1.
    std::string scenario = "click Command1\n";
    for (int page = 1; page <= 4; ++page) {
        scenario +=
            "print Label3\nprint Command2.Enabled\nprint Command1.Enabled\nprint I(1).Tag\n";
        // There is no click after page 4, where Command1 is expected to be disabled. Three clicks
        // lead from page 1 to 4, and the single Command2 click after the loop leads back to page
        // 3.
        if (page < 4) scenario += "click Command1\n";
    }
    scenario += "click Command2\nprint Label3\n";
    ScenarioRun r = RunScenario(scenario);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Label3=Page 1\nCommand2.Enabled=False\nCommand1.Enabled=True\nI(1).Tag=S\n"
              "Label3=Page 2\nCommand2.Enabled=True\nCommand1.Enabled=True\nI(1).Tag=Fhd049f\n"
              "Label3=Page 3\nCommand2.Enabled=True\nCommand1.Enabled=True\nI(1).Tag=Fhd043f\n"
              "Label3=Page 4\nCommand2.Enabled=True\nCommand1.Enabled=False\nI(1).Tag=Fhd250f\n"
              "Label3=Page 3\n");
    UnitState& u = Unit();
    // The scenario works on the same shared unit as the other tests, so a stock database it opened
    // has to be closed before they run.
    if (u.StockConnection.IsOpen()) UnitDBase::CloseStockDb(u);
    u.ActiveForm = nullptr;
    ReleaseRunningCopy();
}

TEST_F(MainMenu, EveryPageShowsItsTagsToolTipsAndDrawnPictures) {
    Config& c = Show();
    EXPECT_EQ(Unit().ActiveForm, &c);
    // The page is set directly and loaded, without the page buttons, so a failure here points at
    // the loading of the page and not at the turning.
    for (int page = 1; page <= ConfigPictures::kPageCount; ++page) {
        c.CurrentPage = page;
        c.LoadPicturePage();
        for (int s = 1; s <= ConfigPictures::kSlotsPerPage; ++s) {
            const ConfigPictures::Slot& slot = ConfigPictures::PageSlot(page, s);
            // SetUp makes the user a dealer, so a slot marked inHouseOnly must look just like one
            // without a tag: no tag, no tool tip and no drawing.
            const bool shown = *slot.tag && !slot.inHouseOnly;
            forms::PictureBox& pic = c.I(s);
            EXPECT_EQ(pic.Tag(), shown ? slot.tag : "") << page << "/" << s;
            // A slot without a tool tip of its own shows its tag instead; a slot that is not shown
            // has neither.
            EXPECT_EQ(pic.ToolTipText(), !shown ? "" : slot.toolTip ? slot.toolTip : slot.tag);
            // A drawn picture has the back wall across its top.
            EXPECT_EQ(pic.Canvas().Point(
                          pic.Canvas().ScaleX(60, draw::ScaleMode::Pixels, draw::ScaleMode::User),
                          pic.Canvas().ScaleY(6, draw::ScaleMode::Pixels, draw::ScaleMode::User)) !=
                          draw::vbWhite,
                      shown)
                << page << "/" << s;
        }
    }
    // The loop compares the menu with the table it is filled from, so a changed text in the table
    // would go unnoticed there. These two texts are therefore written out.
    EXPECT_EQ(std::string(ConfigPictures::PageSlot(1, 1).toolTip), "Stand Alone Options");
    EXPECT_EQ(std::string(ConfigPictures::PageSlot(1, 2).toolTip), "Fixed Panel Option");
}

TEST_F(MainMenu, InHouseUsersSeeTheGableSlotAndTheirOwnItems) {
    // This must be set before Show, because the menu decides on activation what the user gets to
    // see.
    Unit().InHouse = true;
    Config& c = Show();
    EXPECT_EQ(c.I(6).Tag(), "Fhd035gf");
    for (const char* name :
         {"Reprints", "mnuGlassCalc", "popFhd010f", "popFhd010h", "cmdLoadQuote"})
        EXPECT_TRUE(c.Find(name)->Visible()) << name;
    EXPECT_FALSE(c.WebUp.Visible());
    EXPECT_FALSE(c.mnuOutlook.Enabled());
    // In-house use of Outlook is fixed: the flag is on while the menu item that could switch it is
    // disabled.
    EXPECT_TRUE(Unit().UseOutlook);

    // The same Config object is activated again, which proves that visibility follows the unit at
    // each activation and is not settled once when the menu is built.
    Unit().InHouse = false;
    c.Hide();
    c.Show();
    for (const char* name :
         {"Reprints", "mnuGlassCalc", "popFhd010f", "popFhd010h", "cmdLoadQuote"})
        EXPECT_FALSE(c.Find(name)->Visible()) << name;
    EXPECT_TRUE(c.WebUp.Visible());
    EXPECT_FALSE(c.help.Visible());
}

TEST_F(MainMenu, PicturesOpenTheirPopupsOrTheirForm) {
    Config& c = Show();
    struct Case {
        int page, slot, button;
        const char* item;      // the popup item chosen, null for none
        const char* expected;  // the message that names what opened, "" for nothing
    };
    // The button matters as well as the slot. On page 2, slot 3 offers popFhd057f to the left
    // button and popFhd057af to the right one, while slot 4 of page 1 opens its form directly, and
    // only for the left button.
    const Case cases[] = {
        {1, 3, forms::vbLeftButton, "popFhd035h", "Fhd035h"},
        {1, 1, forms::vbLeftButton, "popHvp010f", "Hvp010f"},
        {1, 2, forms::vbLeftButton, "popFhd007f", "Fhd007f"},
        {1, 4, forms::vbLeftButton, nullptr, "Fhd044f"},
        {1, 4, forms::vbRightButton, nullptr, ""},
        {1, 6, forms::vbLeftButton, nullptr, ""},  // empty slot for a dealer
        {2, 3, forms::vbLeftButton, "popFhd057f", "Fhd057f"},
        {2, 3, forms::vbRightButton, "popFhd057af", "Fhd057af"},
        {2, 17, forms::vbLeftButton, "popFhd134f", "Fhd134f"},
        {4, 8, forms::vbLeftButton, "popTvb", "Tvb020f"},
        {4, 15, forms::vbLeftButton, "popOxb", "Oxb060f"},
        {4, 11, forms::vbLeftButton, nullptr, ""},
        {4, 18, forms::vbMiddleButton, nullptr, ""},
    };
    for (const Case& k : cases) {
        c.CurrentPage = k.page;
        c.LoadPicturePage();
        // A new host for each case starts with no messages and no counted popups, so the counts
        // below belong to this one click. It takes the place of the fixture's host until the end
        // of the pass.
        forms::testing::TestHost h;
        h.AnswerOthers(forms::vbOK);
        forms::ScopedHost s(h);
        // The choice has to be queued before the click, since the popup is answered while the
        // click is being handled.
        if (k.item) h.ChoosePopupItem(k.item);
        c.I(k.slot).UserMouse(0, k.button, 0, 10, 10);
        const std::vector<std::string> shown = h.Messages();
        // Exactly one popup is due when the case names an item. Otherwise none may appear, even
        // when the click opens a form directly.
        EXPECT_EQ(h.Count(forms::testing::HostCall::Kind::PopupMenu), k.item ? 1 : 0)
            << k.page << "/" << k.slot;
        if (*k.expected) {
            ASSERT_EQ(shown.size(), 1u) << k.page << "/" << k.slot;
            // The blanks on both sides make sure that the whole form name is matched and not a
            // part of a longer one.
            EXPECT_NE(shown[0].find(std::string(" ") + k.expected + " "), std::string::npos)
                << shown[0];
        } else {
            // The text after the check is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(shown.empty()) << k.page << "/" << k.slot << ": " << shown.front();
        }
    }
    // This is read once after all cases, so it shows what the whole series of clicks left behind.
    // Reordering or adding cases can change the expected digit.
    EXPECT_EQ(c.BypassDigit, "6");
}

TEST_F(MainMenu, DetermineProductKnowsEveryFormByItsExactName) {
    Config& c = Show();
    // The count is fixed here because the loop below would also pass with a name lost from the
    // list.
    ASSERT_EQ(ConfigurationFormNames().size(), 110u);
    for (const std::string& name : ConfigurationFormNames()) {
        // No form is registered for these names, so opening one ends in a message and the menu
        // stays visible. The blank after the name keeps the queued answer from fitting a longer
        // name.
        host.Answer("The configuration form " + name + " ", "OK");
        c.DetermineProduct(name);
        EXPECT_TRUE(c.ProductIsLocal);
        EXPECT_TRUE(c.Visible()) << name;
    }
    EXPECT_EQ(Messages().size(), 110u);

    // The first two differ from a real name only in the case of a letter, which shows that the
    // comparison is case-sensitive. The last has the right shape but belongs to no form.
    for (const char* wrong : {"fhd035f", "Fhd035F", "Quorvex", "Fhd999f"}) {
        host.Answer("Unrecognized File Format", "OK");
        c.DetermineProduct(wrong);
        EXPECT_TRUE(c.ProductIsLocal);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>(4, "Quorvex: Unrecognized File Format"));

    // An empty name is ignored without a message, unlike an unknown one.
    c.DetermineProduct("");
    EXPECT_TRUE(Messages().empty());

    // A heavy-glass file type goes to its program (none installed here),
    // whose section takes the hand-over.
    home.Set("General", "HeavyGlassFolder", home.Path("bin"));
    // The file type, the program and the settings section are listed apart because they need not
    // agree: DereVevo is run by glidara but keeps its keys in the section DereVevo.
    for (const auto& [fileType, binary, section] : {std::tuple{"Turnara", "turnara", "Turnara"},
                                                    {"Swingara", "swingara", "Swingara"},
                                                    {"Axlara", "axlara", "Axlara"},
                                                    {"Fixara", "fixara", "Fixara"},
                                                    {"DereVevo", "glidara", "DereVevo"}}) {
        host.Answer("File not found", "OK");
        c.DetermineProduct(fileType);
        // The flag turns false even though the program could not be started; it follows the file
        // type, not the success of the start.
        EXPECT_FALSE(c.ProductIsLocal) << fileType;
        std::vector<std::string> shown = Messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], "Quorvex: File not found: " + home.Path("bin/") + binary);
        // An absent key would read as "<missing>". An empty value therefore proves that the
        // hand-over was written, under the user name dealer, with nothing pending to import.
        EXPECT_EQ(home.Get(section, "dealer_Import"), "") << fileType;
    }
    // The name of a program is not a file type: glidara is reached through DereVevo only.
    EXPECT_EQ(suite::HeavyGlassProgramOfFileType("Glidara"), nullptr);
}

TEST_F(MainMenu, EveryFormIsOnOneMenuItemOrReachedOtherwise) {
    Config& c = Show();
    // The list is checked in both directions. A name in it must have no menu item and a name
    // outside it must have one, so moving a form on or off the menu means changing this list too.
    const std::set<std::string> offMenu{
        "Fhd007f", "Fhd008f", "Fhd010h", "Fhd035h", "Fhd042h", "Fhd046h", "Fhd057h", "Fhd130f",
        "Fhd131f", "Fhd132f", "Fhd133f", "Fhd142f", "Fhd150f", "Fhd223f", "Fhd240f", "Fhd242f",
        "Fhd250f", "Fhd251f", "Fhd252f", "Fhd253f", "Fhd254f", "Fhd255f", "Fhd256f"};
    for (const std::string& name : ConfigurationFormNames()) {
        forms::Menu* item = c.Find<forms::Menu>("mnu" + name);
        EXPECT_EQ(item != nullptr, offMenu.count(name) == 0) << name;
        if (!item) continue;
        // The item may sit several levels deep, so the loop climbs to the topmost menu. That one
        // has to be hidden, yet clicking the item must still open its form.
        const forms::Menu* top = item;
        while (top->ParentMenu()) top = top->ParentMenu();
        EXPECT_FALSE(top->Visible()) << name;
        host.Answer("The configuration form " + name + " ", "OK");
        item->Click();
        EXPECT_EQ(Messages().size(), 1u) << name;
    }
    for (const char* top : {"mnuLumora", "mnuHalvern", "mnuTevana", "mnuOrmane"})
        EXPECT_NE(c.Find<forms::Menu>(top), nullptr) << top;
}

// A configuration form that the registry knows: it opens and the menu hides.
class FakeForm : public forms::Form {
  public:
    FakeForm() : Form("Fhd224f", "Lumora Hinge Fhd224") {}
};

TEST_F(MainMenu, ARegisteredFormOpensAndHidesTheMenu) {
    forms::FormRegistry registry;
    registry.Add<FakeForm>("Fhd224f");
    // The registry is shared by the whole process and the one made here lives only as long as this
    // test, so the earlier one is remembered and put back.
    const forms::FormRegistry* previous = forms::Registry();
    forms::SetRegistry(&registry);
    Config& c = Show();
    c.DetermineProduct("Fhd224f");
    // This comes before the checks because ASSERT_NE leaves the test on failure, and the pointer
    // would then still refer to the local registry.
    forms::SetRegistry(previous);
    EXPECT_FALSE(c.Visible());
    // The menu is only hidden, not unloaded, so it keeps its state while the form is open.
    EXPECT_TRUE(c.IsLoaded());
    EXPECT_TRUE(c.ProductIsLocal);
    ASSERT_NE(host.ActiveForm(), nullptr);
    EXPECT_EQ(host.ActiveForm()->Name(), "Fhd224f");
    EXPECT_TRUE(Messages().empty());
}

// A configuration form of each family opens as the main menu stands.
TEST_F(MainMenu, AFormTakesTheMenusWindowState) {
    InstallProgramSteps();
    const forms::FormRegistry* previous = forms::Registry();
    // Here the program's own registry is used, so real forms open in place of the message that an
    // unregistered name gives.
    forms::SetRegistry(&Forms());
    for (forms::FormWindowState state : {forms::vbMaximized, forms::vbMinimized, forms::vbNormal})
        for (const char* name : {"Fhd224f", "Lqb010f", "Hvh010f"}) {
            SCOPED_TRACE(name);
            // A new menu is made for each of the nine combinations, since opening a form hides the
            // one used before.
            Config& c = Show();
            // The state has to be set before the form opens, because the form takes it over at
            // that moment.
            c.SetWindowState(state);
            c.DetermineProduct(name);
            forms::Form* form = host.ActiveForm();
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->Name(), name);
            EXPECT_EQ(form->WindowState(), state);
            // The form is closed before the next pass, so that ActiveForm cannot return the form
            // of the pass before.
            form->Unload();
        }
    forms::SetRegistry(previous);
}

TEST_F(MainMenu, ActivationRereadsTheOptionsAndCheckMarks) {
    Config& c = Show();
    EXPECT_FALSE(c.mnuAutoUpdate.Checked());
    EXPECT_FALSE(Unit().MetricOutput);
    home.Set("General", "AutoUpdate", "True");
    // The switches are stored in two spellings, the word True and the digit 1, and each has to be
    // understood as on.
    home.Set("General", "MetricOutput", "1");
    home.Set("General", "BothOutput", "1");
    home.Set("GENERAL", "Outlook", "True");
    home.Set("CUSTOMER", "OutSqCalc", "1");
    // Writing the settings changes nothing on a menu that is already showing. Hiding and showing
    // it again causes the activation that reads them.
    c.Hide();
    c.Show();
    EXPECT_TRUE(c.mnuAutoUpdate.Checked());
    EXPECT_TRUE(c.mnuOutlook.Checked());
    EXPECT_TRUE(Unit().MetricOutput);
    EXPECT_TRUE(Unit().BothOutput);
    EXPECT_EQ(Unit().OutOfSquareMode, 1);
}

// What the desktop start draws ahead of the forms is what they would draw:
// the same pixels, and the drawing state each picture is left in.
TEST_F(MainMenu, PicturesDrawnAheadAreTheOnesTheFormsDraw) {
    // This must come before any form is made, because the forms below are meant to find their
    // pictures already drawn.
    PrepareDesktopStart();
    const auto same = [](const draw::Picture& shown, const std::string& resource,
                         const std::string& label) {
        SCOPED_TRACE(resource + " " + label);
        // The comparison picture gets the same size in pixels, since the layout is drawn to fit
        // its picture and another size would give other pixels.
        draw::Picture drawn(shown.PixelWidth(), shown.PixelHeight());
        ConfigPictures::DrawLayoutPicture(drawn, resource, label);
        ASSERT_EQ(shown.PixelHeight(), drawn.PixelHeight());
        int differing = 0;
        // Rows are compared one by one, each picture with its own stride, and only over the
        // visible width at 4 bytes a pixel: 100 pixels make 400 bytes. Padding at the end of a row
        // is thus left out, and the result counts differing rows, not pixels.
        for (int y = 0; y < drawn.PixelHeight(); ++y)
            differing +=
                std::memcmp(shown.Data() + y * shown.Stride(), drawn.Data() + y * drawn.Stride(),
                            static_cast<size_t>(drawn.PixelWidth()) * 4) != 0;
        EXPECT_EQ(differing, 0) << "rows differ";
        // Equal pixels are not enough: later drawing on the picture starts from its current
        // position, colours, font and scale, so these have to agree as well.
        const auto state = [](const draw::Picture& p) {
            return std::tuple(p.CurrentX(), p.CurrentY(), p.ForeColor(), p.BackColor(),
                              p.FillColor(), p.DrawWidth(), p.GetDrawStyle(), p.FontName(),
                              p.FontSize(), p.FontBold(), p.FontItalic(), p.ScaleWidth(),
                              p.ScaleHeight());
        };
        EXPECT_TRUE(state(shown) == state(drawn));
    };
    frmSplash1 splash;
    same(splash.Picture1.Canvas(), ConfigPictures::kStartFormPictures[0].resource,
         ConfigPictures::kStartFormPictures[0].label);
    same(splash.Picture2.Canvas(), ConfigPictures::kStartFormPictures[1].resource,
         ConfigPictures::kStartFormPictures[1].label);
    Config& c = Show();
    for (int s = 1; s <= ConfigPictures::kSlotsPerPage; ++s) {
        const ConfigPictures::Slot& slot = ConfigPictures::PageSlot(1, s);
        // Slots that a dealer sees empty have no drawing to compare.
        if (*slot.resource && !slot.inHouseOnly)
            same(c.I(s).Canvas(), slot.resource, ConfigPictures::LabelOf(slot));
    }
}

TEST_F(MainMenu, PicturesKeepTheirProportionsWhenTheMenuIsResized) {
    Config& c = Show();
    const double left = c.I(2).Left(), width = c.I(2).Width(), top = c.I(7).Top();
    // Only the width is doubled. A picture at 100 with width 50 should move to 200 and become 100
    // wide, while its top stays where it was; the tolerance of 1 allows for rounding.
    c.SetScaleSize(c.ScaleWidth() * 2, c.ScaleHeight());
    EXPECT_NEAR(c.I(2).Left(), 2 * left, 1);
    EXPECT_NEAR(c.I(2).Width(), 2 * width, 1);
    EXPECT_NEAR(c.I(7).Top(), top, 1);
}

TEST_F(MainMenu, OutlookAndAutoUpdateSwitchesAreStored) {
    Config& c = Show();
    c.mnuOutlook.UserClick();
    EXPECT_TRUE(c.mnuOutlook.Checked());
    // The setting is stored as the words True and False, at the moment of the click and not when
    // the menu closes.
    EXPECT_EQ(home.Get("General", "Outlook"), "True");
    c.mnuOutlook.UserClick();
    EXPECT_EQ(home.Get("General", "Outlook"), "False");

    testing::LocalHttpServer server;
    server.Serve("/updates/Update.txt", "07/15/26\r\n");
    // The site is changed only now, after the menu is showing, so the click has to read the
    // setting afresh to reach this server.
    home.Set("General", "UpdateSite", server.Host());
    c.mnuAutoUpdate.UserClick();
    EXPECT_TRUE(c.mnuAutoUpdate.Checked());
    EXPECT_EQ(home.Get("General", "AutoUpdate"), "True");
    // Switching the option on asks the site at once, with a single request for the update file.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/updates/Update.txt"});
    c.mnuAutoUpdate.UserClick();
    EXPECT_FALSE(c.mnuAutoUpdate.Checked());
    EXPECT_EQ(home.Get("General", "AutoUpdate"), "False");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MainMenu, ReturnAddressIsAskedAndKeptInTheUsersSection) {
    Config& c = Show();
    // An older address is stored first, so the check below proves that it was replaced. The
    // section is the user name that SetUp gave the unit.
    home.Set("dealer", "Email", "old@example.com");
    host.Answer("Enter email address", "orders@example.com");
    c.mnuReturnEmail.UserClick();
    EXPECT_EQ(home.Get("dealer", "Email"), "orders@example.com");
    std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the message begins with this text.
    EXPECT_EQ(
        shown[0].rfind("Return Email: Enter email address to return order confirmations to.", 0),
        0u);
}

// The reprint program and the glass calculator start from the program
// folder; a missing one is told and the menu stays.
TEST_F(MainMenu, OutsideProgramsStartFromTheProgramFolder) {
    // The button and the menu item used here are visible to in-house users only.
    Unit().InHouse = true;
    Config& c = Show();
    const struct {
        forms::Menu* menu;
        forms::CommandButton* button;
        const char* file;
    } cases[] = {{nullptr, &c.Reprints, "CutSheets/Ostrel"}, {&c.mnuGlassCalc, nullptr, "Amblin"}};
    for (const auto& k : cases) {
        auto click = [&] { k.menu ? k.menu->UserClick() : k.button->UserClick(); };
        // The path names the folder as the setting spells it.
        auto toldAs = [&](const std::string& start) {
            // Reading the messages also removes them, so this may be called once per click. Only
            // the beginning is compared, without regard to case, and substr shortens a message
            // safely when it is longer than the expected text.
            const std::vector<std::string> shown = Messages();
            const std::string told = start + home.Path(k.file);
            return shown.size() == 1 && basic::EqualsNoCase(shown[0].substr(0, told.size()), told);
        };
        host.Answer("File not found", "OK");
        click();
        EXPECT_TRUE(toldAs("Quorvex: File not found: ")) << k.file;
        EXPECT_TRUE(c.Visible());

        // There but not a program: told, naming what was tried.
        const std::string marker = home.Path(std::string(k.file) + ".ran");
        std::filesystem::create_directories(std::filesystem::path(home.Path(k.file)).parent_path());
        home.Write(k.file, "#!/bin/sh\ntouch \"" + marker + "\"\n");
        // With read permission alone the file is found but cannot be run, which leads to the
        // second message and not to "File not found".
        std::filesystem::permissions(home.Path(k.file), std::filesystem::perms::owner_read);
        host.Answer("Could not start", "OK");
        click();
        EXPECT_TRUE(toldAs("Quorvex: Could not start ")) << k.file;
        // The same file can now be run, so the next click has to start it without a message, and
        // the script leaves its marker.
        std::filesystem::permissions(home.Path(k.file), std::filesystem::perms::owner_all);
        click();
        EXPECT_TRUE(Messages().empty()) << k.file;
        // The program runs on its own after the click returns, so the marker may appear late. The
        // wait ends after 200 steps of 10 ms, about 2 seconds.
        for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(std::filesystem::exists(marker)) << k.file;
    }
}

// Without a desktop opener the web pages of the menu are told, naming the
// opener and the address tried.
TEST_F(MainMenu, WebPagesWithoutADesktopOpenerAreTold) {
    Config& c = Show();
    // The value is copied into a string because the pointer from getenv may no longer be valid
    // after setenv.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The search path now holds only the program folder, where there is no xdg-open to be found.
    setenv("PATH", home.Path("").c_str(), 1);
    for (forms::CommandButton* b : {&c.Command3, &c.Command4}) {
        host.Answer("Could not start", "OK");
        b->UserClick();
        std::vector<std::string> shown = Messages();
        ASSERT_EQ(shown.size(), 1u) << b->Name();
        EXPECT_EQ(shown[0].rfind("Quorvex: Could not start xdg-open http", 0), 0u) << shown[0];
    }
    // The environment belongs to the whole process, so later tests need the path back.
    setenv("PATH", path.c_str(), 1);
}

// Closing ends only the heavy-glass programs this installation started,
// unless the installation is shared on a network.
TEST_F(MainMenu, ClosingEndsStartedProgramsUnlessANetworkInstallation) {
    for (bool network : {false, true}) {
        Unit().NetworkInstall = network;
        // The database is opened here so that the check after closing can show that the menu
        // closed it.
        UnitDBase::OpenStockDb(Unit(), UnitDBase::kDefaultDatabasePassword);
        int pid = sys::StartProgram({sys::testing::StandInProgram()});
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(sys::RegisterStarted(pid));
        Config& c = Show();
        // Exit leaves the click by throwing ProgramEnd, so closing the database and ending the
        // programs has to be finished before the throw.
        EXPECT_THROW(c.mnuExit.UserClick(), forms::ProgramEnd);
        EXPECT_FALSE(Unit().StockConnection.IsOpen());
        EXPECT_EQ(Unit().ActiveForm, nullptr);
        // For a single installation the program must be gone, and for a network one it must still
        // run, so the expected value equals the flag.
        EXPECT_EQ(sys::IsRunning(pid), network) << "network " << network;
        if (network) sys::EndStartedPrograms(std::chrono::milliseconds(500));
        menu.reset();
    }
}

}  // namespace
}  // namespace hubara
