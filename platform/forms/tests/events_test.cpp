// The event rules of the forms layer: what setting a value from code runs,
// focus moves with Validate, key preview, user clicks, nesting, and the form
// life cycle.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/basic/error.h"
#include "platform/forms/tests/event_form.h"

namespace forms::testing {
namespace {

// Checks event order by comparing the whole log of an EventForm with an expected string. Most
// rules are rows of a table that one parameterized test runs: it shows a form, arranges it, clears
// the log, acts, then compares the log and the state. Scenarios that need a second form, the
// host's calls, return values or errors have tests of their own on the Events fixture. Both
// fixtures set up a TestHost before any form exists, and each test builds its own form, so no
// state passes from one to the next.
struct Rule {
    const char* name;
    std::function<void(EventForm&)> arrange;  // before the log is cleared
    // Must be set in every row: the test calls it without looking, and an empty std::function
    // throws when called.
    std::function<void(EventForm&)> act;
    const char* events;  // the log afterwards
    // May be left out of a row; the test then compares the log alone.
    std::function<void(EventForm&)> check = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rule.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Rule& r, std::ostream* os) { *os << r.name; }

class EventRules : public ::testing::TestWithParam<Rule> {
  protected:
    // scope_ is built from host_, so host_ must be declared first. Members go in reverse order,
    // and a form local to the test body goes before all of them, so its log is still there while
    // it is destroyed.
    TestHost host_;
    ScopedHost scope_{host_};
    Log log_;
};

TEST_P(EventRules, RunsExactlyTheseEvents) {
    const Rule& r = GetParam();
    EventForm f(log_);
    f.Show();
    if (r.arrange) r.arrange(f);
    // Show has logged Load, Resize, Activate and the first GotFocus by now, and arrange may have
    // added more. Clearing here leaves only what act causes.
    log_.Clear();
    r.act(f);
    // The whole string is compared, so a missing, extra or misplaced event fails the row.
    EXPECT_EQ(log_.Text(), r.events);
    if (r.check) r.check(f);
}

// The name of a row becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores. An empty events string demands silence.
const Rule kRules[] = {
    // Values set from code.
    {"CheckValueChangeClicks", nullptr, [](EventForm& f) { f.chkA.SetValue(vbChecked); },
     "chkA.Click"},
    {"CheckSameValueIsSilent", nullptr, [](EventForm& f) { f.chkA.SetValue(vbUnchecked); }, ""},
    {"CheckGrayedClicks", [](EventForm& f) { f.chkA.SetValue(vbChecked); },
     [](EventForm& f) { f.chkA.SetValue(vbGrayed); }, "chkA.Click"},
    {"OptionTickClicksAndUnticksSiblingsOfItsFrameOnly",
     [](EventForm& f) {
         // One option is ticked in each frame, so the act can show both sides: optA1 loses its
         // tick to optA2 without an event of its own, while optB1 in the other frame keeps its
         // tick.
         f.optA1.SetValue(true);
         f.optB1.SetValue(true);
     },
     [](EventForm& f) { f.optA2.SetValue(true); }, "optA2.Click",
     [](EventForm& f) {
         EXPECT_FALSE(f.optA1.Value());
         EXPECT_TRUE(f.optA2.Value());
         EXPECT_TRUE(f.optB1.Value());
     }},
    {"OptionArrayElementUnticksItsSiblings", [](EventForm& f) { f.optB1.SetValue(true); },
     [](EventForm& f) { f.optThold(6).SetValue(true); }, "optThold(6).Click",
     [](EventForm& f) {
         // optB1 is not part of the array, yet it loses its tick because it sits in the same
         // frame, fraB.
         EXPECT_FALSE(f.optB1.Value());
         EXPECT_FALSE(f.optThold(5).Value());
     }},
    {"OptionTickedAgainIsSilent", [](EventForm& f) { f.optA1.SetValue(true); },
     [](EventForm& f) { f.optA1.SetValue(true); }, ""},
    {"OptionUntickIsSilent", [](EventForm& f) { f.optA1.SetValue(true); },
     [](EventForm& f) { f.optA1.SetValue(false); }, "",
     [](EventForm& f) { EXPECT_FALSE(f.optA1.Value()); }},
    {"ListIndexChangeClicks", nullptr, [](EventForm& f) { f.lstA.SetListIndex(1); }, "lstA.Click"},
    {"ListIndexSameIsSilent", [](EventForm& f) { f.lstA.SetListIndex(1); },
     [](EventForm& f) { f.lstA.SetListIndex(1); }, ""},
    {"ListIndexMinusOneClearsAndClicks", [](EventForm& f) { f.lstA.SetListIndex(1); },
     [](EventForm& f) { f.lstA.SetListIndex(-1); }, "lstA.Click"},
    {"DropdownListTextChoosesTheEntryAndClicks", nullptr,
     [](EventForm& f) { f.cmbList.SetText("gold"); }, "cmbList.Click",
     [](EventForm& f) {
         // "gold" finds entry 1 without regard to case, and the text then reads as the entry is
         // spelled, not as it was set.
         EXPECT_EQ(f.cmbList.ListIndex(), 1);
         EXPECT_EQ(f.cmbList.Text(), "Gold");
     }},
    {"ListTextChoosesTheEntryAndClicks", nullptr, [](EventForm& f) { f.lstA.SetText("BLACK"); },
     "lstA.Click", [](EventForm& f) { EXPECT_EQ(f.lstA.ListIndex(), 2); }},
    {"DropdownListSameTextIsSilent", [](EventForm& f) { f.cmbList.SetListIndex(1); },
     [](EventForm& f) { f.cmbList.SetText("Gold"); }, ""},
    {"ComboListIndexClicksWithoutChange", nullptr, [](EventForm& f) { f.cmbCombo.SetListIndex(2); },
     "cmbCombo.Click", [](EventForm& f) { EXPECT_EQ(f.cmbCombo.Text(), "Black"); }},
    {"ComboTextRunsChangeNotClick", nullptr, [](EventForm& f) { f.cmbCombo.SetText("Gold"); },
     "cmbCombo.Change", [](EventForm& f) { EXPECT_EQ(f.cmbCombo.ListIndex(), 1); }},
    {"ComboFreeTextHasNoIndex", [](EventForm& f) { f.cmbCombo.SetListIndex(1); },
     [](EventForm& f) { f.cmbCombo.SetText("Copper"); }, "cmbCombo.Change",
     [](EventForm& f) { EXPECT_EQ(f.cmbCombo.ListIndex(), -1); }},
    {"TextChangeRunsChange", nullptr, [](EventForm& f) { f.txtB.SetText("36"); }, "txtB.Change"},
    {"SameTextIsSilent", [](EventForm& f) { f.txtB.SetText("36"); },
     [](EventForm& f) { f.txtB.SetText("36"); }, ""},
    {"ScrollValueRunsChange", nullptr, [](EventForm& f) { f.vsA.SetValue(4); }, "vsA.Change"},
    {"InsertingAtTheChosenEntryKeepsTheChoiceSilently",
     [](EventForm& f) { f.lstA.SetListIndex(1); },
     [](EventForm& f) { f.lstA.AddItem("Copper", 1); }, "",
     [](EventForm& f) {
         // Inserting at 1 gives Silver, Copper, Gold, Black. The choice follows Gold from 1 to 2,
         // and no Click runs because the chosen entry is still the same.
         EXPECT_EQ(f.lstA.ListIndex(), 2);
         EXPECT_EQ(f.lstA.Text(), "Gold");
     }},
    {"RemovingTheChosenEntryClearsTheIndexSilently", [](EventForm& f) { f.lstA.SetListIndex(1); },
     [](EventForm& f) { f.lstA.RemoveItem(1); }, "",
     [](EventForm& f) { EXPECT_EQ(f.lstA.ListIndex(), -1); }},
    {"CommandValueTrueClicks", nullptr, [](EventForm& f) { f.cmdGo.SetValue(true); },
     "cmdGo.Click"},

    // Nesting: a handler that sets another control runs that control's
    // handler at once, inside its own.
    {"NestedHandlersRunInside",
     [](EventForm& f) {
         // These handlers replace the loggers bound by the constructor and write an entry on the
         // way in and on the way out. optA2 keeps its plain logger, so its Click must appear
         // between the two marks of chkA, and those between the marks of txtB.
         f.txtB.Change = [&f] {
             f.log("txtB.Change>");
             f.chkA.SetValue(vbChecked);
             f.log("<txtB.Change");
         };
         f.chkA.Click = [&f] {
             f.log("chkA.Click>");
             f.optA2.SetValue(true);
             f.log("<chkA.Click");
         };
     },
     [](EventForm& f) { f.txtB.SetText("1"); },
     "txtB.Change> chkA.Click> optA2.Click <chkA.Click <txtB.Change"},

    // Focus moves.
    {"FocusMoveRunsValidateLostFocusGotFocus", [](EventForm& f) { f.txtA.SetFocus(); },
     [](EventForm& f) { f.txtB.SetFocus(); }, "txtA.Validate txtA.LostFocus txtB.GotFocus"},
    {"ValidateCancelKeepsTheFocus",
     [](EventForm& f) {
         // With the cancel in place the move ends at Validate: MoveFocus returns false, and
         // neither LostFocus nor GotFocus is logged.
         f.txtA.SetFocus();
         f.cancelValidate = {"txtA"};
     },
     [](EventForm& f) { EXPECT_FALSE(f.MoveFocus(&f.txtB)); }, "txtA.Validate",
     [](EventForm& f) { EXPECT_EQ(f.ActiveControl(), &f.txtA); }},
    {"NoValidateForATargetWithoutCausesValidation",
     [](EventForm& f) {
         f.txtA.SetFocus();
         // The setting of the control that is to receive the focus decides, so txtA is left
         // without its Validate.
         f.txtB.SetCausesValidation(false);
     },
     [](EventForm& f) { f.txtB.SetFocus(); }, "txtA.LostFocus txtB.GotFocus"},
    {"SetFocusInLostFocusKeepsTheFocusThere",
     [](EventForm& f) {
         f.txtA.SetFocus();
         // The handler takes the focus back in the middle of the move. The log must then show
         // GotFocus for txtA and none for txtB, and LostFocus only once, so the handler does not
         // set itself off again.
         f.txtA.LostFocus = [&f] {
             f.log("txtA.LostFocus");
             f.txtA.SetFocus();
         };
     },
     [](EventForm& f) { f.txtB.SetFocus(); }, "txtA.Validate txtA.LostFocus txtA.GotFocus",
     [](EventForm& f) { EXPECT_EQ(f.ActiveControl(), &f.txtA); }},

    // User clicks move the focus first; a cancelled Validate stops the click.
    {"ButtonClickMovesTheFocusFirst", [](EventForm& f) { f.txtA.SetFocus(); },
     [](EventForm& f) { f.cmdGo.UserClick(); },
     "txtA.Validate txtA.LostFocus cmdGo.GotFocus cmdGo.MouseDown cmdGo.MouseUp cmdGo.Click"},
    {"ValidateCancelStopsTheClick",
     [](EventForm& f) {
         // The click needs the focus move to succeed. As Validate refuses it, MouseDown, MouseUp
         // and Click all stay away.
         f.txtA.SetFocus();
         f.cancelValidate = {"txtA"};
     },
     [](EventForm& f) { f.cmdGo.UserClick(); }, "txtA.Validate"},
    {"LabelClickLeavesTheFocus", [](EventForm& f) { f.txtA.SetFocus(); },
     [](EventForm& f) { f.lblA.UserClick(); }, "lblA.MouseDown lblA.MouseUp lblA.Click"},
    {"UserCheckToggles", [](EventForm& f) { f.chkA.SetFocus(); },
     [](EventForm& f) { f.chkA.UserClick(); }, "chkA.MouseDown chkA.MouseUp chkA.Click",
     [](EventForm& f) { EXPECT_EQ(f.chkA.Value(), vbChecked); }},
    {"UserPickClicksEvenOnTheChosenEntry",
     [](EventForm& f) {
         // Entry 0 is chosen and the list focused beforehand, so the pick changes neither index
         // nor focus. It still runs Click, where setting the same index from code is silent.
         f.lstA.SetListIndex(0);
         f.lstA.SetFocus();
     },
     [](EventForm& f) { f.lstA.UserPick(0); }, "lstA.Click"},
    {"DisabledControlIgnoresClicks", [](EventForm& f) { f.cmdGo.SetEnabled(false); },
     [](EventForm& f) { f.cmdGo.UserClick(); }, ""},
    {"ControlInAHiddenFrameIgnoresClicks", [](EventForm& f) { f.fraA.SetVisible(false); },
     [](EventForm& f) { f.optA1.UserClick(); }, ""},
    {"MenuClick", nullptr, [](EventForm& f) { f.mnuOpen.UserClick(); }, "mnuOpen.Click"},
    {"MenuUnderADisabledMenuIgnoresClicks", [](EventForm& f) { f.mnuFile.SetEnabled(false); },
     [](EventForm& f) { f.mnuOpen.UserClick(); }, ""},

    // Keys.
    {"KeysWithoutPreviewGoToTheControl", [](EventForm& f) { f.txtA.SetFocus(); },
     [](EventForm& f) { f.PressKey(&f.txtA, 'A'); },
     "txtA.KeyDown(65) txtA.KeyPress(97) txtA.Change txtA.KeyUp(65)",
     [](EventForm& f) { EXPECT_EQ(f.txtA.Text(), "a"); }},
    {"KeyPreviewGivesTheFormTheKeysFirst",
     [](EventForm& f) {
         // For each of the three key events the form's handler runs just before that of the
         // control. The digit gives 55 throughout, while a letter key such as 'A' gives 65 in
         // KeyDown and, without Shift, 97 in KeyPress.
         f.txtA.SetFocus();
         f.SetKeyPreview(true);
     },
     [](EventForm& f) { f.PressKey(&f.txtA, '7'); },
     "Form.KeyDown(55) txtA.KeyDown(55) Form.KeyPress(55) txtA.KeyPress(55) txtA.Change "
     "Form.KeyUp(55) txtA.KeyUp(55)"},
    {"ZeroedKeyDownStopsTheControlsKeyDownOnly",
     [](EventForm& f) {
         // Zeroing the code in the form's KeyDown holds back txtA.KeyDown alone. KeyPress is still
         // raised with 97, so the character is entered and Change runs.
         f.txtA.SetFocus();
         f.SetKeyPreview(true);
         f.zeroKeyDown = true;
     },
     [](EventForm& f) { f.PressKey(&f.txtA, 'A'); },
     "Form.KeyDown(65) Form.KeyPress(97) txtA.KeyPress(97) txtA.Change Form.KeyUp(65) "
     "txtA.KeyUp(65)"},
    {"EnterMovesTheFocusAfterTheKeyRan",
     [](EventForm& f) {
         // KeyPress zeroes the Enter, yet the focus moves all the same. The move comes after both
         // KeyUp events, so those still reach txtA and not the box that gets the focus next.
         f.txtA.SetFocus();
         f.EnterMovesFocus();
         f.swallowEnter = {"txtA"};
     },
     [](EventForm& f) { f.PressKey(&f.txtA, vbKeyReturn); },
     "Form.KeyDown(13) txtA.KeyDown(13) Form.KeyPress(13) txtA.KeyPress(13) Form.KeyUp(13) "
     "txtA.KeyUp(13) txtA.Validate txtA.LostFocus txtB.GotFocus",
     [](EventForm& f) { EXPECT_EQ(f.ActiveControl(), &f.txtB); }},
    {"TabKeyMovesTheFocusWithoutKeyEvents",
     [](EventForm& f) {
         // Key preview is on so that the log also proves the form sees nothing of a Tab.
         f.txtA.SetFocus();
         f.SetKeyPreview(true);
     },
     [](EventForm& f) { f.PressKey(&f.txtA, vbKeyTab); },
     "txtA.Validate txtA.LostFocus txtB.GotFocus"},
    {"SpaceTogglesAFocusedCheckBox", [](EventForm& f) { f.chkA.SetFocus(); },
     [](EventForm& f) { f.PressKey(&f.chkA, vbKeySpace); },
     "chkA.KeyDown(32) chkA.KeyPress(32) chkA.Click chkA.KeyUp(32)",
     [](EventForm& f) { EXPECT_EQ(f.chkA.Value(), vbChecked); }},
    {"SpaceTicksAFocusedOptionButton",
     [](EventForm& f) {
         // optA1 starts ticked so that the check can see Space on optA2 untick it. The Click falls
         // between KeyPress and KeyUp.
         f.optA1.SetValue(true);
         f.optA2.SetFocus();
     },
     [](EventForm& f) { f.PressKey(&f.optA2, vbKeySpace); },
     "optA2.KeyDown(32) optA2.KeyPress(32) optA2.Click optA2.KeyUp(32)",
     [](EventForm& f) { EXPECT_FALSE(f.optA1.Value()); }},
    {"BackspaceDeletesTheCharacterBeforeTheCaret",
     [](EventForm& f) {
         f.txtA.SetFocus();
         // After typing, the caret stands behind the 6, so Backspace takes that character and
         // leaves "3".
         f.txtA.UserText("36");
     },
     [](EventForm& f) { f.PressKey(&f.txtA, vbKeyBack); },
     "txtA.KeyDown(8) txtA.KeyPress(8) txtA.Change txtA.KeyUp(8)",
     [](EventForm& f) { EXPECT_EQ(f.txtA.Text(), "3"); }},
};

// Each row becomes a test of its own, such as Forms/EventRules.RunsExactlyTheseEvents/MenuClick,
// which can be picked out with a filter.
INSTANTIATE_TEST_SUITE_P(Forms, EventRules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// The form is left to each test, since some need two of them and others must act before Show.
class Events : public ::testing::Test {
  protected:
    TestHost host_;
    ScopedHost scope_{host_};
    Log log_;
};

// Work held for the user's next action runs once, before that action's
// handlers, and nothing a program does from code runs it.
TEST_F(Events, HeldWorkRunsOnceBeforeTheNextUserInput) {
    EventForm f(log_);
    int runs = 0;
    // Registered before Show, so the count of 0 below covers showing the form as well as the sets
    // from code.
    BeforeNextUserInput([&] {
        ++runs;
        log_("held");
    });
    f.Show();
    f.chkA.SetValue(vbChecked);
    f.txtA.SetText("code");
    EXPECT_EQ(runs, 0);
    log_.Clear();
    f.cmdGo.UserClick();
    f.cmdGo.UserClick();
    EXPECT_EQ(runs, 1);
    // rfind with position 0 can match only at the start, so this tests that the held work comes
    // before every event of the first click.
    EXPECT_EQ(log_.Text().rfind("held ", 0), 0u) << log_.Text();
    for (const std::function<void()>& input : std::vector<std::function<void()>>{
             [&] { f.txtB.UserText("typed"); }, [&] { f.PressKey(&f.txtA, 'x'); },
             [&] { f.lstA.UserPick(0); }, [&] { f.vsA.UserScroll(1, true); }}) {
        // Held work is spent after one run, so each of the four inputs needs its own. With the
        // click above that makes 1 + 4 = 5 runs.
        BeforeNextUserInput([&] { ++runs; });
        input();
    }
    EXPECT_EQ(runs, 5);
}

TEST_F(Events, EnterBeepsUnlessSwallowed) {
    EventForm f(log_);
    f.Show();
    f.txtA.SetFocus();
    f.PressKey(&f.txtA, vbKeyReturn);
    EXPECT_EQ(host_.Count(HostCall::Kind::Beep), 1);
    // KeyPress now zeroes the Enter, which stops the beep. The host's count goes on from before,
    // so it has to stay at 1.
    f.swallowEnter = {"txtA"};
    f.PressKey(&f.txtA, vbKeyReturn);
    EXPECT_EQ(host_.Count(HostCall::Kind::Beep), 1);
    EXPECT_EQ(f.txtA.Text(), "");
}

// The form's own events come first, and the focus is given only once the form is active.
TEST_F(Events, FirstShowRunsLoadResizeActivateAndGotFocusOfTheFirstTabStop) {
    EventForm f(log_);
    f.Show();
    EXPECT_EQ(log_.Text(), "Load Resize Activate txtA.GotFocus");
    log_.Clear();
    f.Show();  // shown and active already
    EXPECT_EQ(log_.Text(), "");
}

// Before Show, SetFocus only notes the control. GotFocus runs when the form is shown, for txtB in
// place of the first tab stop, and Load is not repeated because the form is loaded already.
TEST_F(Events, SetFocusBeforeShowChoosesTheFirstControlSilently) {
    EventForm f(log_);
    f.Load();
    log_.Clear();
    f.txtB.SetFocus();
    EXPECT_EQ(log_.Text(), "");
    f.Show();
    EXPECT_EQ(log_.Text(), "Resize Activate txtB.GotFocus");
}

TEST_F(Events, ActivateRunsAgainWhenAModalDialogItOpenedCloses) {
    EventForm owner(log_, "frmOwner");
    // The dialog gets a log of its own, so its events do not mix with those of the owner.
    Log dlgLog;
    EventForm dlg(dlgLog, "frmDialog");
    owner.Show();
    owner.cmdGo.Click = [&] {
        log_("cmdGo.Click>");
        dlg.Show(vbModal);
        log_("<cmdGo.Click");
    };
    // The host calls this while the dialog is modal, in place of a user. Unloading the dialog here
    // lets Show(vbModal) return, so the owner's Activate comes before the rest of its Click
    // handler.
    host_.onModal = [&](Form& f) {
        EXPECT_EQ(&f, &dlg);
        EXPECT_TRUE(dlg.IsModal());
        EXPECT_EQ(host_.ActiveForm(), &dlg);
        dlg.Unload();
    };
    log_.Clear();
    owner.cmdGo.SetValue(true);
    EXPECT_EQ(log_.Text(), "cmdGo.Click> Deactivate Activate <cmdGo.Click");
    EXPECT_EQ(dlgLog.Text(), "Load Resize Activate txtA.GotFocus QueryUnload(1) Unload");
    EXPECT_FALSE(dlg.IsLoaded());
}

TEST_F(Events, HidingAModalDialogEndsItAndItStaysLoaded) {
    EventForm owner(log_, "frmOwner");
    Log dlgLog;
    EventForm dlg(dlgLog, "frmDialog");
    owner.Show();
    host_.onModal = [&](Form&) {
        dlg.Hide();
        // Marks the end of the modal work, so the log shows on which side of it the owner's
        // Activate falls.
        log_("<modal");
    };
    log_.Clear();
    dlg.Show(vbModal);
    EXPECT_TRUE(dlg.IsLoaded());
    EXPECT_FALSE(dlg.Visible());
    // The owner is activated once the modal loop has ended, not by the Hide.
    EXPECT_EQ(log_.Text(), "Deactivate <modal Activate");
    dlgLog.Clear();
    host_.onModal = [&](Form&) { dlg.Hide(); };
    dlg.Show(vbModal);  // shown again: no second Load
    // The log must begin with Activate, so neither Load nor Resize runs before it on the second
    // showing.
    EXPECT_EQ(dlgLog.Text().rfind("Activate", 0), 0u);
}

TEST_F(Events, ShowingAVisibleFormModallyIsAnError) {
    EventForm f(log_);
    f.Show();
    try {
        f.Show(vbModal);
        // FAIL records the failure and returns, so a Show that raises nothing cannot pass
        // unnoticed.
        FAIL();
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 400);
    }
}

// The two cancels act in turn: one in QueryUnload keeps Unload from running at all, one in Unload
// comes after both have run. The logged mode is 0 for UserClose and 1 for a call to Unload.
TEST_F(Events, QueryUnloadOrUnloadCancelKeepsTheForm) {
    EventForm f(log_);
    f.Show();
    log_.Clear();
    f.cancelQueryUnload = true;
    EXPECT_FALSE(f.UserClose());
    EXPECT_EQ(log_.Text(), "QueryUnload(0)");
    EXPECT_TRUE(f.IsLoaded());
    f.cancelQueryUnload = false;
    f.cancelUnload = true;
    log_.Clear();
    EXPECT_FALSE(f.Unload());
    EXPECT_EQ(log_.Text(), "QueryUnload(1) Unload");
    EXPECT_TRUE(f.Visible());
    f.cancelUnload = false;
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(host_.OpenForms().empty());
}

TEST_F(Events, ClosingAModelessFormActivatesTheOneBelow) {
    Log otherLog;
    EventForm below(otherLog, "frmBelow");
    EventForm top(log_, "frmTop");
    below.Show();
    top.Show();
    // Drops what the lower form logged while it was shown and then covered, so only its return is
    // compared. That is an Activate without a new GotFocus.
    otherLog.Clear();
    top.Unload();
    EXPECT_EQ(otherLog.Text(), "Activate");
    EXPECT_EQ(host_.ActiveForm(), &below);
}

// Unload ends the loaded state, not the object: the same form can be shown again and goes through
// the full first sequence.
TEST_F(Events, LoadRunsAgainAfterUnload) {
    EventForm f(log_);
    f.Show();
    f.Unload();
    log_.Clear();
    f.Show();
    EXPECT_EQ(log_.Text(), "Load Resize Activate txtA.GotFocus");
}

TEST_F(Events, ArrayHandlersReceiveTheIndex) {
    EventForm f(log_);
    std::vector<int> clicked;
    f.optThold.OnClick([&](int i) { clicked.push_back(i); });
    f.optThold(7).SetValue(true);
    f.optThold(5).SetValue(true);
    EXPECT_EQ(clicked, (std::vector<int>{7, 5}));
    // Adding a control under the array's name with a free index makes it an element. It gets the
    // handler bound earlier through OnClick, and the upper bound grows from 7 to 8.
    auto& more = f.Add<OptionButton>("optThold", {.in = &f.fraB, .index = 8});
    more.SetValue(true);
    EXPECT_EQ(clicked.back(), 8);
    EXPECT_EQ(f.optThold.LBound(), 5);
    EXPECT_EQ(f.optThold.UBound(), 8);
}

TEST_F(Events, SetFocusOnAHiddenControlOfAShownFormIsError5) {
    EventForm f(log_);
    f.Show();
    f.txtB.SetVisible(false);
    try {
        f.txtB.SetFocus();
        FAIL();
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 5);
    }
    // A label cannot take the focus even when it is visible and enabled.
    EXPECT_THROW(f.lblA.SetFocus(), basic::RuntimeError);
}

TEST_F(Events, TabOrderSkipsHiddenDisabledAndNonStops) {
    EventForm f(log_);
    f.Show();
    f.txtB.SetEnabled(false);
    f.fraA.SetVisible(false);
    // txtA, then past txtB (disabled), optA1/optA2 (hidden frame) to optB1.
    EXPECT_EQ(f.NextInTabOrder(&f.txtA), &f.optB1);
    // Going backwards from the first stop wraps round to the last one. The menus were added after
    // vsA but are no tab stops.
    EXPECT_EQ(f.NextInTabOrder(&f.txtA, true), &f.vsA);
}

TEST_F(Events, CodeErrorsOfTheLanguage) {
    EventForm f(log_);
    // Returns 0 when nothing is raised, so a missing error shows up as a wrong number. An
    // exception of another type passes through and fails the test.
    auto number = [](auto fn) {
        try {
            fn();
        } catch (const basic::RuntimeError& e) {
            return e.Number();
        }
        return 0L;
    };
    // Only the dropdown list style refuses a text that is not among its entries; cmbCombo takes
    // the same "Copper" as free text.
    EXPECT_EQ(number([&] { f.cmbList.SetText("Copper"); }), 383);
    // The three entries have the indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_EQ(number([&] { f.lstA.SetListIndex(3); }), 380);
    EXPECT_EQ(number([&] { f.chkA.SetValue(3); }), 380);
    EXPECT_EQ(number([&] { f.Get<TextBox>("txtMissing"); }), 730);
    EXPECT_EQ(number([&] { f.optThold(4); }), 340);
    EXPECT_EQ(number([&] { f.lblA.Set("Text", "x"); }), 438);
}

TEST_F(Events, LookupIgnoresCaseAndReportsAbsence) {
    EventForm f(log_);
    EXPECT_EQ(f.Find("TXTA"), &f.txtA);
    EXPECT_EQ(f.Find("optthold(6)"), &f.optThold(6));
    EXPECT_EQ(f.Find("OPTTHOLD", 5), &f.optThold(5));
    EXPECT_EQ(f.Find("optThold"), nullptr);  // an array needs its index
    EXPECT_EQ(f.Find("txtMissing"), nullptr);
    // A control of another type counts as absent, so the typed lookup gives null and raises
    // nothing.
    EXPECT_EQ(f.Find<CheckBox>("txtA"), nullptr);
    EXPECT_EQ(f.Text("lblA"), "Label");
    f.SetText("txtA", "12");
    EXPECT_EQ(f.txtA.Text(), "12");
}

// Names and values are strings here and are converted to the type of the property: "1" ticks the
// check box and "True" the option. The form is never shown, and the events run all the same.
TEST_F(Events, LateBoundSetRunsTheEventsOfACodeSet) {
    EventForm f(log_);
    f.Get("chkA").Set("Value", "1");
    f.Get("optThold(6)").Set("Value", "True");
    f.Get("cmbList").Set("Text", "Black");
    EXPECT_EQ(log_.Text(), "chkA.Click optThold(6).Click cmbList.Click");
    EXPECT_EQ(*f.Get("optThold(6)").Get("Value"), "True");
    EXPECT_EQ(*f.Get("cmbList").Get("ListIndex"), "2");
    // Reading a property the control lacks gives an empty optional, whereas setting it raises
    // error 438.
    EXPECT_FALSE(f.Get("lblA").Get("Text").has_value());
}

// Keeps the path of each control instead of a pointer, so the record can be compared as plain
// values. A null control stands for the form itself.
class Recorder : public FormObserver {
  public:
    std::vector<std::pair<std::string, What>> seen;
    void Changed(Form&, Control* c, What w) override {
        seen.emplace_back(c ? c->Path() : "form", w);
    }
};

TEST_F(Events, ObserversSeeModelChanges) {
    EventForm f(log_);
    f.Show();
    f.txtA.SetFocus();
    f.cancelValidate = {"txtA"};
    Recorder r;
    f.AddObserver(&r);
    f.lblA.SetCaption("New");
    f.cmdGo.SetEnabled(false);
    // A tag or tip set again to what it holds is no change to show.
    for (int i = 0; i < 2; ++i) {
        f.lblA.SetTag("3.5");
        f.lblA.SetToolTipText("Rise");
    }
    f.lstA.AddItem("Copper");
    f.SetCaption("Other");
    f.MoveFocus(&f.txtB);  // cancelled: the hosts learn the focus stayed
    // r is declared after f and so is destroyed first; the form must not be left with a pointer to
    // it. The caption set next must leave no entry.
    f.RemoveObserver(&r);
    f.lblA.SetCaption("Unseen");
    // The tag and the tip give one Other each despite two passes of the loop. The refused move is
    // reported for txtA, which keeps the focus, not for the txtB it was meant for.
    std::vector<std::pair<std::string, What>> want = {
        {"lblA", What::Caption}, {"cmdGo", What::Enabled}, {"lblA", What::Other},
        {"lblA", What::Other},   {"lstA", What::List},     {"form", What::Caption},
        {"txtA", What::Focus}};
    EXPECT_EQ(r.seen, want);
}

}  // namespace
}  // namespace forms::testing
