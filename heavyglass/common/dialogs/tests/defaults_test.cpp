// The heavy-glass discounts and defaults dialog under Swingara's profile:
// a fresh file's values on every tab, shown without writing anything; the
// product tab's entry rules and stored forms; the stock-glass choice; Reset
// Defaults keeping Hubara's hand-over; the Door tab's gaps and series
// notches, which never reach the unit on the counter; the in-house dialog.
#include "heavyglass/common/dialogs/defaults.h"

#include <gtest/gtest.h>

#include <memory>

#include "heavyglass/common/dialogs/tests/dialog_fixture.h"
#include "heavyglass/common/state/customer_settings.h"
#include "platform/ini/ini.h"
#include "suite/order_header.h"

namespace heavyglass {
namespace {

// Opens the defaults dialog over the run's settings file and compares three sides: what the
// controls show, what the file holds and what the shared unit keeps. A test seeds the file with
// Setting, calls Open for a tab, acts through Enter, Pick or a click, then reads back with Text
// and Stored. Seeding has to come before Open for the dialog to show the seeded values. The dialog
// stays in a member so that the helpers reach it, and a test that reopens it unloads the earlier
// one first.
class DefaultsTest : public testing::DialogTest {
  protected:
    DefaultsTest() {
        // Counts the paintings; each program's own picture is opened by its
        // walk (apps/<program>/tests/menu_walk_test.cpp).
        NotchPictureStep() = [this](forms::PictureBox&) { ++paintings; };
    }
    // The step is shared and its lambda holds this fixture's address, so it is emptied before the
    // fixture goes; a later painting would otherwise count into a dead object.
    ~DefaultsTest() override { NotchPictureStep() = {}; }
    // Tab 1 is left as the dialog comes up, without a selection. The modal Show returns here with
    // the dialog still open, which the steps after it depend on.
    HeavyGlassDefaults& Open(int tab = 1) {
        dialog = std::make_unique<HeavyGlassDefaults>();
        dialog->Show(forms::vbModal);
        if (tab > 1) dialog->myTab.SetSelectedIndex(tab);
        return *dialog;
    }
    // Reads the file, not the dialog. The fallback word lets a test assert that a key was not
    // written or has been removed.
    std::string Stored(const char* key, const char* section = "Swingara") {
        return modINI::ReadIni(section, key, "<missing>", Start().SettingsPath);
    }
    // Goes straight to the file past the dialog's own checks, so a test can plant keys the dialog
    // does not own.
    void Setting(const char* key, const char* value, const char* section = "Swingara") {
        modINI::WriteSetting(section, key, value, Start().SettingsPath);
    }
    // The whole text, or an empty string while no file exists, so that comparing two calls catches
    // a change under any section or key.
    std::string File() {
        return run.home.Exists("Settings/Quorvex.ini") ? run.home.Read("Settings/Quorvex.ini") : "";
    }
    // Asks for the property by name, which serves text boxes and lists alike; a control without a
    // Text gives an empty string and so a failed comparison.
    std::string Text(const char* control) { return dialog->Get(control).Get("Text").value_or(""); }
    // Focus in, the text, focus on, as a person types into a box or a list.
    void Enter(const char* control, const std::string& text) {
        forms::Control& c = dialog->Get(control);
        c.SetFocus();
        // A list and a text box take typed text through different types. Whatever is not a
        // ComboBox is cast to TextBox unchecked, so the name must belong to one of the two.
        if (auto* list = dynamic_cast<forms::ComboBox*>(&c))
            list->UserText(text);
        else
            static_cast<forms::TextBox&>(c).UserText(text);
        // Leaving the control is what has the entry judged. After a refusal the focus is found on
        // the same control again, although it was sent on here.
        dialog->MoveFocus(dialog->NextInTabOrder(&c));
    }

    int paintings = 0;
    // A member of the derived fixture, so it is destroyed before the DialogTest destructor unloads
    // the forms still open.
    std::unique_ptr<HeavyGlassDefaults> dialog;
};

TEST_F(DefaultsTest, AFreshFileShowsTheDefaultsAndShowingWritesNothing) {
    // Color is kept as a list position, so 2 must come up as Polished Brass. It is the one planted
    // key; the other values in the table are what the dialog shows without a key.
    Setting("Color", "2");
    // Taken after the planted key and before the dialog exists, so a write while building, showing
    // or changing tabs makes the last comparison fail.
    const std::string before = File();
    HeavyGlassDefaults& d = Open(2);
    EXPECT_EQ(d.myTab.TabCaption(2), "Tevana Hinge");
    EXPECT_EQ(d.Get<forms::Label>("lblFactor2").Caption(), "Tevana Hinge");
    EXPECT_EQ(d.ckBoth.Caption(), "Imperial and Metric Output");
    // Sizes in the cmb lists appear as fractions such as 5/16, while sSpan and its neighbours
    // appear as plain numbers. The file keeps a picked fraction as a decimal, as the list test
    // shows with 1/2 and 0.5.
    const std::pair<const char*, const char*> shown[] = {{"sColor", "Polished Brass"},
                                                         {"sDoorG", "None"},
                                                         {"sType", "3/8"},
                                                         {"sDoorW", "None"},
                                                         {"sDoorH", "None"},
                                                         {"sSweep", "Dual Wipe"},
                                                         {"sCPull", "8\" C-Pull"},
                                                         {"sSpan", "8"},
                                                         {"sEdge", "3"},
                                                         {"sRise", "32"},
                                                         {"sHngE", "8"},
                                                         {"noWall", "Hi Profile"},
                                                         {"noBtm", "Hi Profile"},
                                                         {"noTop2", "Low Profile"},
                                                         {"noTop", "None"},
                                                         {"sHingeT", "None"},
                                                         {"cmbTrans", "Ask"},
                                                         {"cmbNone", "1/16"},
                                                         {"cmbLow", "1/8"},
                                                         {"cmbHigh", "1/8"},
                                                         {"cmbClip", "1/16"},
                                                         {"cmbClamp", "1/16"},
                                                         {"cmbWNone", "1/16"},
                                                         {"cmbWLow", "3/16"},
                                                         {"cmbWHigh", "5/16"},
                                                         {"cmbWClip", "1/8"},
                                                         {"cmbWClamp", "1/16"}};
    for (const auto& [control, text] : shown) EXPECT_EQ(Text(control), text) << control;
    d.myTab.SetSelectedIndex(1);
    for (const char* box : {"ckKOVGlass", "ckCoverQuote", "ckCoverCutsheet"})
        EXPECT_EQ(d.Get<forms::CheckBox>(box).Value(), 1) << box;
    EXPECT_EQ(Text("sSqft"), "2");
    d.myTab.SetSelectedIndex(3);
    const std::pair<const char*, const char*> door[] = {
        {"btmGap", "0.375"},       {"Deduct", "0.4375"},  {"topGap", "0.1875"},
        {"mNchType", "Mouse Ear"}, {"mNchHole", "0.625"}, {"mNchSpan", "2.25"},
        {"mNchEdge", "1.5"}};
    for (const auto& [control, text] : door) EXPECT_EQ(Text(control), text) << control;
    // Picking the other hinge series swaps the notch sizes in the boxes, the span from 2.25 to
    // 2.75 and the edge from 1.5 to 1.5625. The file comparison at the end covers this pick too,
    // so choosing a series must not count as an entry.
    d.Door->hingeType->UserPick(1);
    EXPECT_EQ(Text("mNchSpan"), "2.75");
    EXPECT_EQ(Text("mNchEdge"), "1.5625");
    // Choosing the tab that is already up, and then going back to the product tab, must write
    // nothing either.
    d.myTab.SetSelectedIndex(3);
    d.myTab.SetSelectedIndex(2);
    // Some painting must have happened; how many times is left open, so an extra repaint does not
    // break the test.
    EXPECT_GT(paintings, 0);
    EXPECT_EQ(File(), before);
}

TEST_F(DefaultsTest, EntriesAreCheckedAndStoredInTheirForms) {
    // The out-of-range entries raise message boxes, which need an answer for the test to go on.
    run.host.AnswerOthers(std::string("OK"));
    Open(2);
    // One row types into a control and then compares the key in the file and the text left in the
    // box. In the refused rows the stored field is the earlier value that must still stand.
    struct Case {
        const char* control;
        const char* typed;
        const char* key;
        const char* stored;  // "<missing>": refused, nothing stored
        const char* shown;
    };
    // Spans are stored whole and halves go to the even neighbour: 8.5 becomes 8 and 9.5 becomes
    // 10. The hinge distance takes both ends of its range, 4 and 20. A fraction is turned into a
    // decimal in the file and in the box alike, 28 7/16 into 28.4375, while None stays a word.
    const Case cases[] = {{"sSpan", "8.5", "Span", "8", "8"},
                          {"sSpan", "9.5", "Span", "10", "10"},
                          {"sHngE", "4", "HngEdge", "4", "4"},
                          {"sHngE", "20", "HngEdge", "20", "20"},
                          {"sDoorW", "28 7/16", "DoorW", "28.4375", "28.4375"},
                          {"sDoorH", "None", "DoorH", "None", "None"}};
    // The rows share one dialog and one file, so their order counts: the last sHngE row leaves 20
    // behind, and the refused rows expect to find it.
    for (const Case& c : cases) {
        Enter(c.control, c.typed);
        EXPECT_EQ(Stored(c.key), c.stored) << c.control << " " << c.typed;
        EXPECT_EQ(Text(c.control), c.shown) << c.control << " " << c.typed;
    }
    // Refused: the focus stays and the stored value stands.
    const Case refused[] = {{"sHngE", "3", "HngEdge", "20", "3"},
                            {"sHngE", "21", "HngEdge", "20", "21"},
                            {"sHngE", "abc", "HngEdge", "20", "8"},
                            {"sRise", "x", "Rise", "<missing>", "x"}};
    // Refusals differ in what they leave in the box: 3, 21 and x stay as typed, but abc gives way
    // to 8. Rise has had no good entry yet, so its key must still be absent.
    for (const Case& c : refused) {
        Enter(c.control, c.typed);
        EXPECT_EQ(dialog->ActiveControl(), &dialog->Get(c.control)) << c.typed;
        EXPECT_EQ(Stored(c.key), c.stored) << c.typed;
        EXPECT_EQ(Text(c.control), c.shown) << c.typed;
    }
    // The full list is compared, so this also says that abc and x are held without a message and
    // that the accepted entries raised none.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Enter a value between 4 and 20",
                                                 "Enter a value between 4 and 20"}));
    // The box that held x takes a good value afterwards, and 31.5 goes to the even 32.
    Enter("sRise", "31.5");
    EXPECT_EQ(Stored("Rise"), "32");
    // sSqft sits on the general tab, so that tab has to be up before the box is typed into.
    dialog->myTab.SetSelectedIndex(1);
    Enter("sSqft", "1.5");
    EXPECT_EQ(dialog->ActiveControl(), &dialog->Get("sSqft"));
    EXPECT_EQ(Stored("SqFtMin"), "<missing>");
    // The same box recovers from the refused 1.5. This setting keeps its fraction: 2.5 is stored
    // as it is, where the rule for spans would make it 2.
    Enter("sSqft", "2.5");
    EXPECT_EQ(Stored("SqFtMin"), "2.5");
}

// The forms stand side by side here: sHingeT stores its position, sSweep its words, cmbWHigh the
// size as a decimal, sCPull a handle code and the tick box a 1. Whatever reads a key back has to
// use the same form.
TEST_F(DefaultsTest, ListsStoreTheirPositionOrTheirText) {
    HeavyGlassDefaults& d = Open(2);
    Pick(d.Get<forms::ComboBox>("sHingeT"), "S10  Beveled-Standard");
    Pick(d.Get<forms::ComboBox>("sSweep"), "H-Wipe");
    Pick(d.Get<forms::ComboBox>("cmbWHigh"), "1/2");
    Pick(d.Get<forms::ComboBox>("sCPull"), "6\" C-Pull");
    d.Get<forms::CheckBox>("ckPlus3").UserClick();
    EXPECT_EQ(Stored("HingeType"), "5");
    EXPECT_EQ(Stored("Sweep"), "H-Wipe");
    EXPECT_EQ(Stored("walldHigh"), "0.5");
    EXPECT_EQ(Stored("CPull"), "10");
    EXPECT_EQ(Stored("Plus3"), "1");
    // "None" has no handle code: it is kept as its word, never as code -1
    // (a customer-supplied combo), and shows as "None" again.
    Pick(d.Get<forms::ComboBox>("sCPull"), "None");
    EXPECT_EQ(Stored("CPull"), "None");
    // Going to another tab and back has the product tab shown again, so None must hold through
    // that and not just right after the pick.
    d.myTab.SetSelectedIndex(1);
    d.myTab.SetSelectedIndex(2);
    EXPECT_EQ(Text("sCPull"), "None");
}

TEST_F(DefaultsTest, AStockGlassSetsTheDoorItSuits) {
    // The two widths differ by 0.4375, the same number the Door tab shows as Deduct for a fresh
    // file: 26.4375 with the inline setting off, 26 with it on.
    struct Case {
        const char* deductInline;
        const char* width;
    };
    for (const Case& c : {Case{"0", "26.4375"}, Case{"1", "26"}}) {
        Setting("drDeductInline", c.deductInline);
        HeavyGlassDefaults& d = Open(2);
        // A single pick fills six settings, in the forms the lists use: a position for HingeType,
        // words for DoorG, a code for CPull.
        d.Get<forms::ComboBox>("cmbSG").UserPick(3);
        const std::pair<const char*, std::string> stored[] = {{"HingeType", "1"}, {"DoorH", "76"},
                                                              {"DoorW", c.width}, {"Type", "3/8"},
                                                              {"DoorG", "Clear"}, {"CPull", "11"}};
        // In the second round the file still holds the first round's keys. DoorW is the row that
        // has to change then, from 26.4375 to 26; the others would match even if they were not
        // written again.
        for (const auto& [key, value] : stored) EXPECT_EQ(Stored(key), value) << key;
        d.Unload();
    }
}

TEST_F(DefaultsTest, ResetDefaultsKeepsTheHandOverOfHubara) {
    // The first three keys must outlive the reset and the last two must go. Naming the pair type
    // on the first row is enough, since the other rows convert to it.
    for (auto [key, value] : {std::pair{"dealer_Quote", "4711"},
                              {"other_Import", "/q/a.xml"},
                              {"KillQuote", "True"},
                              {"Color", "3"},
                              {"KOVGlass", "0"}})
        Setting(key, value);
    HeavyGlassDefaults& d = Open(2);
    // Shows that the planted position 3 was read, so that None after the reset is a real change
    // and not what the box held from the start.
    EXPECT_EQ(Text("sColor"), "Brushed Nickel");
    d.resetDefaults.Click();
    EXPECT_EQ(Stored("dealer_Quote"), "4711");
    EXPECT_EQ(Stored("other_Import"), "/q/a.xml");
    EXPECT_EQ(Stored("KillQuote"), "True");
    // Reset removes the dialog's keys instead of writing default values over them.
    EXPECT_EQ(Stored("Color"), "<missing>");
    EXPECT_EQ(Stored("KOVGlass"), "<missing>");
    // The open dialog is refreshed by the reset itself, without being shown again.
    EXPECT_EQ(Text("sColor"), "None");
}

TEST_F(DefaultsTest, TheDoorTabKeepsTheDefaultsAndLeavesTheUnitAlone) {
    UnitState& u = Unit();
    // The gap and the notch type and span are chosen to differ from what the tab stores below, so
    // a value leaking into the unit shows in the last checks.
    u.drBtmGap = .5, u.nchType = 0, u.nchHole = .625, u.nchSpan = 2.25, u.nchEdge = 1.5;
    HeavyGlassDefaults& d = Open(3);
    // The series decides the key prefix: after this pick the notch goes under Hd, and the Std keys
    // must stay absent.
    d.Door->hingeType->UserPick(1);
    // Choosing a shape brings its sizes along and stores them together. Rectangular gives this
    // series a hole of 0.5 and a span of 2.5, where Mouse Ear has 2.75.
    Pick(*d.Door->mNchType, "Rectangular");
    EXPECT_EQ(Stored("HdNchType"), "1");
    EXPECT_EQ(Stored("HdNchHole"), "0.5");
    EXPECT_EQ(Stored("HdNchSpan"), "2.5");
    EXPECT_EQ(Stored("HdNchEdge"), "1.5625");
    EXPECT_EQ(Stored("StdNchType"), "<missing>");
    Enter("btmGap", "3/8");
    EXPECT_EQ(Stored("drBtmGap"), "0.375");
    run.host.AnswerOthers(std::string("OK"));
    Enter("mNchHole", "abc");
    EXPECT_EQ(d.ActiveControl(), &d.Door->Box("mNchHole"));
    EXPECT_EQ(Stored("HdNchHole"), "0.5");
    // Puts a good size back without typing, so the box no longer holds text it would refuse when
    // the next control takes the focus.
    d.Door->Box("mNchHole").SetText("0.5");
    d.Get<forms::CheckBox>("ckDeductInline").UserClick();
    EXPECT_EQ(Stored("drDeductInline"), "1");
    // Unlike Reset Defaults, this button writes the standard notch into the file: type 0 and span
    // 2.75 are stored, not removed.
    d.Door->cmdRestore3.UserClick();
    EXPECT_EQ(Stored("HdNchType"), "0");
    EXPECT_EQ(Stored("HdNchSpan"), "2.75");
    // Closing comes before the unit is checked, so values handed over on the way out would be
    // caught as well.
    d.cmdClose.UserClick();
    // The unit on the counter keeps its own gaps and notch.
    EXPECT_EQ(u.drBtmGap, .5);
    EXPECT_FALSE(u.drDeductInline);
    EXPECT_EQ(u.nchType, 0);
    EXPECT_EQ(u.nchSpan, 2.25);
}

TEST_F(DefaultsTest, InHouseUsersSeeTheGeneralTabWithoutTheDealersBoxes) {
    Setting("InHouse", "True", "general");
    // Stays on the general tab, whose controls are then split: ckHideWarning is disabled, while
    // ckKOVGlass and sSqft remain usable.
    HeavyGlassDefaults& d = Open();
    EXPECT_FALSE(d.myTab.Visible());
    EXPECT_FALSE(d.Get("ckHideWarning").Enabled());
    EXPECT_FALSE(d.Factor(2).Enabled());
    EXPECT_TRUE(d.Get("ckKOVGlass").Enabled());
    EXPECT_TRUE(d.Get("sSqft").Enabled());
}

// The dealer's own number is one setting for the customer defaults of a
// new unit, the defaults dialog and the order header's Default button;
// a file that keeps it under its older key reads the same.
TEST_F(DefaultsTest, TheDealersCustomerNumberIsOneSettingInEitherShape) {
    const std::pair<const char*, const char*> shapes[] = {{"CustomerNumber", "D-17"},
                                                          {"Number", "C77"}};
    for (const auto& [key, number] : shapes) {
        // Clears what the round before left. With CustomerNumber still in the file the second
        // round would read D-17 and say nothing about the older key.
        modINI::DeleteIniSection("CUSTOMER", Start().SettingsPath);
        Setting(key, number, "CUSTOMER");
        // Emptied so that the number found afterwards must have come from the file in this round.
        Unit().customernumb.clear();
        SharedControls::ReadCustomerSettings();
        EXPECT_EQ(Unit().customernumb, number) << key;
        EXPECT_EQ(Open().tNu.Text(), number) << key;
        dialog->Unload();
        // No customer database here: the header says so and goes on.
        run.host.AnswerOthers(std::string("OK"));
        suite::frmHeader header;
        header.Show();
        header.Command1.Click();
        EXPECT_EQ(header.cmbNumber.Text(), number) << key;
        header.Unload();
    }
    // Both present: the current key holds.
    Setting("CustomerNumber", "D-17", "CUSTOMER");
    // The last round left C77 under Number, so the write above makes the file hold both keys.
    EXPECT_EQ(suite::DefaultCustomerNumber(Start().SettingsPath), "D-17");
}

class AxlaraDefaultsTest : public DefaultsTest {
  protected:
    // The base fixture has already started under Swingara's profile; the program is switched here,
    // before a dialog is opened. Stored still defaults to Swingara's section, so the tests name
    // Axlara's.
    AxlaraDefaultsTest() { Start().Program = &kAxlara; }
};

TEST_F(AxlaraDefaultsTest, TheProductTabHoldsThePivotStyleSeriesAndClampDistance) {
    run.host.AnswerOthers(std::string("OK"));
    HeavyGlassDefaults& d = Open(2);
    // Find answers for a control that may not exist, which makes it the way to assert that a list
    // is absent from this program.
    EXPECT_FALSE(d.Find("cmbTrans"));
    EXPECT_EQ(d.Get<forms::ComboBox>("sHingeT").List(2), "P40 Series - Heavy Duty Adjustable");
    Pick(d.Get<forms::ComboBox>("sStyle"), "Curb to Header");
    Pick(d.Get<forms::ComboBox>("sColor"), "Matte Black");
    // There is no later check on this list: Pick itself fails the test if the entry is not there.
    Pick(d.Get<forms::ComboBox>("gtgOpt"), "Open Front");
    EXPECT_EQ(Stored("Style", "Axlara"), "Curb to Header");
    // The position the start form's finish list gives Matte Black.
    EXPECT_EQ(Stored("Color", "Axlara"), "5");
    // The same box feeds a different key here: ClampEdge, where Swingara's product tab writes
    // HngEdge.
    Enter("sHngE", "12");
    EXPECT_EQ(Stored("ClampEdge", "Axlara"), "12");
    // A clamp distance the options dialog would refuse is refused here too.
    Enter("sHngE", "25");
    EXPECT_EQ(Stored("ClampEdge", "Axlara"), "12");
    EXPECT_EQ(run.host.Boxes().back().title, "Clamps From Edge");
    // Neither the accepted 12 nor the refused 25 may reach the other program's key.
    EXPECT_EQ(Stored("HngEdge", "Axlara"), "<missing>");
}

}  // namespace
}  // namespace heavyglass
