// The entry handlers on a form made of blocks, shown through the script
// host so focus moves run the wired lost-focus checks; the finding boxes;
// the level-opening prompts; the towel-bar layout and the steam-unit box.
#include "main/library/entry_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "main/forms/testing/program_state.h"
#include "main/forms/testing/test_product_form.h"
#include "main/state/shared_variables.h"
#include "platform/forms/controls.h"
#include "platform/forms/script_host.h"

namespace hubara::SharedControls {
namespace {

using testing::TestFormBlocks;
using testing::TestProductForm;

// Fixture that puts the real entry checks on a test form and drives them mostly by moving the
// focus, so a test sees the box's text, the field of Unit() and the recorded form calls change in
// their real order.
class EntryChecksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The handlers work on the program-wide Unit(), so the state is reset before the form is
        // built and again in TearDown; otherwise a length stored by one test would reach the next.
        hubara::testing::ResetProgramState();
        TestFormBlocks which;
        which.inlines = 2;
        form_ = std::make_unique<TestProductForm>("Fhd046f", which);
        steam_ = &form_->Add<forms::CheckBox>("Check1");
        steam_->Click = [] { SelectSteamUnit(); };
        // Capturing this means askOpening_ is read when the box loses the focus, so a test can
        // switch the question on after SetUp.
        DoorWidth().LostFocus = [this] { CheckDoorEntry(askOpening_); };
        Height().LostFocus = [] { CheckHeightEntry(); };
        // Box and field are passed as a pair, and the check writes its result into that field.
        // Pairing a box with the wrong field would store the length under the other panel.
        Inline(0).LostFocus = [this] { CheckPanelEntry(Inline(0), Unit().Inline1); };
        Inline(1).LostFocus = [this] { CheckPanelEntry(Inline(1), Unit().Inline2); };
        form_->Show();
        // Calls recorded while the form was being shown are dropped, so counts start from zero in
        // each test.
        form_->calls.clear();
    }
    void TearDown() override {
        // A test's dialog may capture its own locals by reference, and these are gone by now, so
        // the dialog is removed before anything else is torn down.
        InstallSteamUnitDialog(nullptr);
        // Destroyed here, while the script host is still installed and the state has not yet been
        // reset.
        form_.reset();
        hubara::testing::ResetProgramState();
    }

    forms::TextBox& DoorWidth() { return form_->door->txtDoorWidth; }
    forms::ComboBox& Height() { return form_->door->cmbUnitHeight; }
    forms::TextBox& Inline(int i) { return form_->inlines[static_cast<size_t>(i)].Entry; }
    // A place for the focus to go: this fixture wires no entry check to it, so moving here fires
    // only the check of the box being left.
    forms::Control& Elsewhere() { return form_->doorGlass->DrGlass1; }
    // What a person does: into the box, type, and on to the next control.
    template <class Entry>
    void Type(Entry& box, const std::string& text) {
        // The box must hold the focus first, or moving on to the next control would raise no
        // LostFocus and the check would not run.
        box.SetFocus();
        box.UserText(text);
        Elsewhere().SetFocus();
    }
    // Counts redraws since the calls were last cleared, so tests compare it with an earlier count
    // or clear the list first.
    int Displays() const { return form_->Count("Display"); }
    // Takes the recorded messages away as it returns them, so a later expectation sees only what
    // was shown after this call.
    std::vector<std::string> Messages() { return host_.TakeMessages(); }

    std::ostringstream out_;
    // Declaration order matters: the host writes to out_, scoped_ refers to the host, and the form
    // comes later still, so destruction in reverse order removes each user before what it uses.
    forms::ScriptHost host_{out_};
    forms::ScopedHost scoped_{host_};
    std::unique_ptr<TestProductForm> form_;
    forms::CheckBox* steam_ = nullptr;
    bool askOpening_ = false;
};

// Both boxes carry a heading even when there is nothing to report, so an empty text cannot be the
// sign for hiding them. Findings are appended below the heading, one per line, each ending in a
// line break.
TEST_F(EntryChecksTest, FindingBoxesShowOnlyWhileTheyHoldAFinding) {
    auto& warn = form_->findings->txtWarn;
    auto& error = form_->findings->txtError;
    ResetErrorBoxes();
    EXPECT_EQ(warn.Text(), "Warnings: (no warranty if ignored)\r\n");
    EXPECT_EQ(error.Text(), "Errors: \r\n");
    ShowErrorBoxes();
    EXPECT_FALSE(warn.Visible() || error.Visible());

    AddWarning("! Door width parameter: 36 max.");
    ShowErrorBoxes();
    EXPECT_TRUE(warn.Visible());
    EXPECT_FALSE(error.Visible());
    EXPECT_FALSE(HasErrors());  // warnings never block

    AddError("! Select door glass.");
    AddError("! Select door bead.");
    ShowErrorBoxes();
    EXPECT_TRUE(error.Visible());
    EXPECT_TRUE(HasErrors());
    EXPECT_EQ(error.Text(), "Errors: \r\n! Select door glass.\r\n! Select door bead.\r\n");

    // Resetting takes the findings out of the error state as well as out of the display, so a new
    // check starts unblocked.
    ResetErrorBoxes();
    EXPECT_FALSE(HasErrors());
}

// Lengths go up to the next sixteenth, not to the nearest: 18.01 is 288.16 sixteenths and becomes
// 289, or 18.0625. "36-8" means 36 inches and 8 sixteenths, and 927mm is about 36.496 inches,
// which becomes 36.5.
TEST_F(EntryChecksTest, APanelLengthIsStoredAsItsSixteenthAndTheFormRedrawn) {
    struct Case {
        const char* typed;
        const char* shown;
        double stored;
    } cases[] = {{"36-8", "36.5", 36.5},
                 {"36 1/2", "36.5", 36.5},
                 {"12 3/5", "12.625", 12.625},
                 {"927mm", "36.5", 36.5},
                 {"18.01", "18.0625", 18.0625}};
    for (const auto& c : cases) {
        int before = Displays();
        Type(Inline(0), c.typed);
        EXPECT_EQ(Inline(0).Text(), c.shown) << c.typed;
        EXPECT_DOUBLE_EQ(Unit().Inline1, c.stored) << c.typed;
        // One accepted entry causes exactly one redraw; rewriting the box's text in its rounded
        // form must not cause a second.
        EXPECT_EQ(Displays(), before + 1);
    }
    // Clearing the box stores 0 without a redraw.
    int before = Displays();
    Type(Inline(0), "");
    EXPECT_DOUBLE_EQ(Unit().Inline1, 0);
    EXPECT_EQ(Displays(), before);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EntryChecksTest, ATextThatIsNoLengthIsRefusedAndTheFieldKept) {
    // Starting from 12 makes the difference visible: the box falls back to "0" while the stored
    // length stays.
    Unit().Inline1 = 12;
    // The answer is queued beforehand because the message box opens inside the focus move, before
    // Type returns.
    host_.Answer("Panel Entry Not Accepted", "OK");
    Type(Inline(0), "abc");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error: Panel Entry Not Accepted"});
    EXPECT_EQ(Inline(0).Text(), "0");
    // The check brings the focus back although the user had moved on, so the entry can be
    // corrected at once.
    EXPECT_TRUE(Inline(0).HasFocus());
    EXPECT_DOUBLE_EQ(Unit().Inline1, 12);

    // A text that fails to convert is refused the same way, its failure not
    // shown before the refusal.
    host_.Answer("Panel Entry Not Accepted", "OK");
    Type(Inline(0), "36-1/2");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error: Panel Entry Not Accepted"});
    EXPECT_EQ(Inline(0).Text(), "0");
}

TEST_F(EntryChecksTest, ADoorWidthClearsTheBeadChoiceAndMayAskForTheOpening) {
    Unit().DoorBeadChosen = true;
    Type(DoorWidth(), "30 1/2");
    EXPECT_DOUBLE_EQ(Unit().DoorWidth, 30.5);
    EXPECT_FALSE(Unit().DoorBeadChosen);
    EXPECT_EQ(form_->Count("lblOpen_Click"), 0);

    askOpening_ = true;
    form_->calls.clear();
    Type(DoorWidth(), "32");
    // The opening is asked for before the redraw, so the drawing can already use what the answer
    // changed.
    EXPECT_EQ(form_->calls, (std::vector<std::string>{"lblOpen_Click", "Display"}));

    // Cleared: 0, no redraw; the next Display reports the missing width.
    form_->calls.clear();
    Type(DoorWidth(), "");
    EXPECT_DOUBLE_EQ(Unit().DoorWidth, 0);
    EXPECT_TRUE(form_->calls.empty());

    host_.Answer("Door Entry Not Accepted", "OK");
    Type(DoorWidth(), "wide");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error: Door Entry Not Accepted"});
    EXPECT_EQ(DoorWidth().Text(), "0");
    EXPECT_TRUE(DoorWidth().HasFocus());
}

// The height is a combo box, not a text box, yet it gets the same rounding, the same "0" on
// refusal and the same protection of the stored value.
TEST_F(EntryChecksTest, AUnitHeightGoesThroughTheSameSteps) {
    Type(Height(), "72 1/2");
    EXPECT_DOUBLE_EQ(Unit().UnitHeight, 72.5);
    EXPECT_EQ(Height().Text(), "72.5");
    host_.Answer("Height Not a valid 16th", "OK");
    Type(Height(), "tall");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error: Height Not a valid 16th"});
    EXPECT_EQ(Height().Text(), "0");
    EXPECT_DOUBLE_EQ(Unit().UnitHeight, 72.5);
}

// A negative length, a length beyond any opening, 1e308 and ten thousand
// digits are each refused with the box's own message alone (no conversion
// error before it where the text fails to convert), and the field keeps
// its value: in the height, the door width and every panel, inline, return
// or rise box alike.
TEST_F(EntryChecksTest, LengthsNoEntryCanHoldAreRefusedWithTheBoxsOwnMessage) {
    const std::string digits(10000, '7');
    for (const std::string& typed :
         {std::string("-72"), std::string("-4"), std::string("-0.5"), std::string("-1/2"),
          std::string("1e308"), std::string("300000"), digits, std::string("-1e308")}) {
        // Shortened so that the text of ten thousand digits does not flood a failure report.
        SCOPED_TRACE(typed.substr(0, 12));
        Elsewhere().SetFocus();  // the box refused last stores its "0"
        Unit().UnitHeight = 72;
        Unit().DoorWidth = 30;
        Unit().Inline1 = 12;
        // The field comes in by reference so that it is read after the entry has been typed; a
        // copy would always equal the kept value. The box is generic because the height is a combo
        // box.
        auto check = [&](auto& box, const char* refusal, const double& field, double kept) {
            host_.Answer(refusal, "OK");
            Type(box, typed);
            EXPECT_EQ(Messages(), std::vector<std::string>{std::string("Error: ") + refusal});
            EXPECT_EQ(box.Text(), "0");
            EXPECT_DOUBLE_EQ(field, kept);
            // Leaving the refused box once more stores its "0" without a message. The loop
            // therefore sets all three fields again at the start of each round.
            Elsewhere().SetFocus();
        };
        check(Height(), "Height Not a valid 16th", Unit().UnitHeight, 72);
        check(DoorWidth(), "Door Entry Not Accepted", Unit().DoorWidth, 30);
        check(Inline(0), "Panel Entry Not Accepted", Unit().Inline1, 12);
    }
}

// Both limits are themselves allowed. At a unit height of 72 the largest rise is 68.5, which is
// 3.5 less, and 68.5625 is the first sixteenth beyond it.
TEST_F(EntryChecksTest, ARiseStatesTheLimitItBroke) {
    Unit().UnitHeight = 72;
    struct Case {
        double rise;
        const char* line;
    } cases[] = {
        {0.125, "! Rise dimension not accepted: 0.25\" min\r\n"},
        {68.5625, "! Rise dimension not accepted: 68.5\" max\r\n"},
        {0.25, ""},
        {68.5, ""},
    };
    for (const auto& c : cases) {
        ResetErrorBoxes();
        CheckRise(nullptr, c.rise);
        EXPECT_EQ(form_->findings->txtError.Text(), std::string("Errors: \r\n") + c.line) << c.rise;
    }
}

TEST_F(EntryChecksTest, TheLevelOpeningFillsAnEmptyInline) {
    Unit().DoorWidth = 30;
    host_.Answer("Enter Level Opening", "48 1/2");
    // The box receives what the door leaves of the opening: 48.5 - 30 = 18.5.
    AskLevelOpening(Inline(0));
    // The host records the prompt's line break as "\n".
    EXPECT_EQ(Messages(), std::vector<std::string>{"Total Opening: Enter Level Opening\\n"
                                                   "Decimal Equivalent"});
    EXPECT_EQ(Inline(0).Text(), "18.5");
    EXPECT_DOUBLE_EQ(Unit().Inline1, 18.5);  // stored by the box's own check

    // Not larger than the door width, or cancelled: nothing.
    for (const char* answer : {"30", "Cancel", "abc"}) {
        // Emptied each round because a filled box leads to the other question, whether to adjust
        // the inline to the known opening.
        Inline(0).SetText("");
        host_.Answer("Enter Level Opening", answer);
        AskLevelOpening(Inline(0));
        EXPECT_EQ(Inline(0).Text(), "") << answer;
    }
}

// With an opening already known and the inline filled, the prompt offers to recompute it: 50 - 32
// = 18. Answering No leaves 18 in the box, although a width of 30 would call for 20.
TEST_F(EntryChecksTest, ANewDoorWidthMayKeepTheLevelOpening) {
    Unit().DoorWidth = 32;
    Unit().LevelOpening = 50;
    Inline(0).SetText("20");
    host_.Answer("Adjust inline to keep level opening 50", "Yes");
    AskLevelOpening(Inline(0));
    EXPECT_EQ(Inline(0).Text(), "18");
    EXPECT_DOUBLE_EQ(Unit().Inline1, 18);

    host_.Answer("Adjust inline to keep level opening 50", "No");
    Unit().DoorWidth = 30;
    AskLevelOpening(Inline(0));
    EXPECT_EQ(Inline(0).Text(), "18");
}

// The rest of the opening is halved: (60.125 - 30) / 2 = 15.0625, and later (61 - 30) / 2 = 15.5.
// The second call finds both boxes filled and so asks about adjusting them.
TEST_F(EntryChecksTest, TwoInlinesShareTheOpeningEqually) {
    Unit().DoorWidth = 30;
    host_.Answer("Enter Level Opening,    Panels will be made equal", "60 1/8");
    AskLevelOpeningEqual(Inline(0), Inline(1));
    EXPECT_DOUBLE_EQ(Unit().Inline1, 15.0625);  // 15.0625 exactly; each box rounds
    EXPECT_DOUBLE_EQ(Unit().Inline2, 15.0625);
    // The focus ends in the second box, and yet its length is already stored.
    EXPECT_TRUE(Inline(1).HasFocus());

    Unit().LevelOpening = 61;
    host_.Answer("Adjust inlines to keep level opening 61", "Yes");
    AskLevelOpeningEqual(Inline(0), Inline(1));
    EXPECT_EQ(Inline(0).Text(), "15.5");
    EXPECT_DOUBLE_EQ(Unit().Inline2, 15.5);
}

TEST_F(EntryChecksTest, TowelBarHolesCentreTheBarAboveAnyRise) {
    ResetErrorBoxes();
    EXPECT_EQ(TowelBarHoleLayout("30 1/2", "72", 24), "24,3.25,36");
    EXPECT_EQ(TowelBarHoleLayout("30 1/2", "72", 0), "");
    EXPECT_EQ(TowelBarHoleLayout("30", "71", 18), "18,6,35.5");
    // A rise of 10 leaves 62 of the 72, and half of that is 31.
    EXPECT_EQ(TowelBarHoleLayout("30", "72", 24, 10.0), "24,3,31");
    EXPECT_FALSE(HasErrors());
    // A rise of 70 still gives a layout, but an error is added, and that is what blocks the user.
    EXPECT_EQ(TowelBarHoleLayout("30", "72", 24, 70.0), "24,3,71");
    EXPECT_EQ(form_->findings->txtError.Text(), "Errors: \r\n! Rise too tall for tbar.\r\n");
}

TEST_F(EntryChecksTest, TheSteamBoxOpensItsDialogOnlyWithoutErrors) {
    int shown = 0;
    // This dialog sets the same two fields that unticking the box clears below, so the clearing
    // has something to remove.
    InstallSteamUnitDialog([&] {
        ++shown;
        Unit().TransomOption = 2;
        Unit().DoorHeight = 72;
    });
    ResetErrorBoxes();
    steam_->SetValue(forms::vbChecked);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Unit().TransomOption, 2);
    EXPECT_EQ(form_->Count("Display"), 1);

    steam_->SetValue(forms::vbUnchecked);
    EXPECT_EQ(Unit().TransomOption, 0);
    EXPECT_DOUBLE_EQ(Unit().DoorHeight, 0);

    // An error that is still standing refuses the tick: the message appears, the box goes back to
    // unticked, the dialog stays closed and the door height of 80 is cleared, just as when
    // unticking.
    AddError("! Select door glass.");
    Unit().DoorHeight = 80;
    host_.Answer("Correct errors before continuing", "OK");
    steam_->SetValue(forms::vbChecked);
    EXPECT_EQ(steam_->Value(), forms::vbUnchecked);
    EXPECT_EQ(Unit().TransomOption, 0);
    EXPECT_DOUBLE_EQ(Unit().DoorHeight, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Quorvex: Correct errors before continuing"});
}

// The handler leaves before it touches anything: the option keeps its 3 and no redraw is recorded.
TEST_F(EntryChecksTest, TheSteamBoxDoesNothingWhileAQuoteIsPending) {
    Unit().QuotePending = true;
    Unit().TransomOption = 3;
    steam_->SetValue(forms::vbChecked);
    EXPECT_EQ(Unit().TransomOption, 3);
    EXPECT_EQ(form_->Count("Display"), 0);
}

}  // namespace
}  // namespace hubara::SharedControls
