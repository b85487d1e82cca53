// The panel-entry dialogs as a dealer fills them: starting heights, the far
// height from the levels, the post and miter checks, the KD box, what Save
// writes and refuses, and Glidara's version.
#include "heavyglass/common/dialogs/panel_entry.h"

#include <gtest/gtest.h>

#include <memory>

#include "heavyglass/common/dialogs/tests/dialog_fixture.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

// Fills in the left and right panel-entry dialogs and checks what they compute, refuse and write
// into the unit's slots. Open prepares a slot and shows the dialog for its side; the test then
// types, picks and saves, and reads the slot, the product form's labels and total, or the messages
// in Shown(). Slots outlive the dialog, so a neighbouring panel is put in place with Panel before
// Open, and a saved slot can be opened again. The derived fixtures run the same steps under other
// program profiles.
class PanelEntryTest : public testing::DialogTest {
  protected:
    explicit PanelEntryTest(const Program& program = kSwingara) : DialogTest(program) {
        run.host.AnswerOthers(std::string("OK"));
    }
    // Writes Kind and Change alone and leaves the slot's other fields as they were, so an earlier
    // save or a slot filled by Panel carries over. Pass change as true to reopen a stored panel
    // with its values. The slot must be set before the dialog is shown, and the returned reference
    // ends with the next Open.
    frmPanelEntry& Open(bool left, int slot, const std::string& kind, bool change = false) {
        std::vector<PanelSlot>& side = left ? Unit().LeftSlots : Unit().RightSlots;
        side[slot].Kind = kind;
        side[slot].Change = change;
        Unit().CurrentSlot = slot;
        dialog = std::make_unique<frmPanelEntry>(left ? kLeftPanelEntry : kRightPanelEntry);
        dialog->Show(forms::vbModal);
        return *dialog;
    }
    // Builds a whole slot, so assigning it wipes whatever the slot held. Fields not passed here,
    // such as the post and the miter, keep their defaults and have to be set afterwards.
    static PanelSlot Panel(const char* kind, double width, double heightL, double heightR = 0,
                           double buttressWidth = 0, double buttressHeight = 0) {
        PanelSlot s;
        s.Kind = kind;
        s.Width = width;
        s.HeightL = heightL;
        s.HeightR = heightR;
        s.ButtressWidth = buttressWidth;
        s.ButtressHeight = buttressHeight;
        return s;
    }
    std::unique_ptr<frmPanelEntry> dialog;
};

TEST_F(PanelEntryTest, TheFarHeightFollowsTheLevelsAndTheSteps) {
    frmPanelEntry& d = Open(true, 0, "Lev Return");
    EXPECT_EQ(d.Caption(), "Lev Return");
    EXPECT_EQ(d.txtPanelWidth.Text(), "A");
    EXPECT_EQ(d.txtPanelHeightR.Text(), "80");
    // The left dialog starts from the right-hand height and computes the left one. A level drop
    // makes the far side longer, 80 + 1/4 = 80.25, and a soffit drop shortens it, 80.25 - 1/8 =
    // 80.125.
    Pick(d.cmbLevel, " 1/4  drop");
    EXPECT_EQ(d.txtPanelHeightL.Text(), "80.25");
    Pick(d.cmbSoffit, " 1/8  drop");
    EXPECT_EQ(d.txtPanelHeightL.Text(), "80.125");

    // The right dialog starts from the right unit height and computes R.
    product.txtUnitHeight2.SetText("79");
    frmPanelEntry& r = Open(false, 0, "Lev Return");
    EXPECT_EQ(r.txtPanelHeightL.Text(), "79");
    // The right dialog works the other way round, and a rise shortens the panel: 79 - 1/2 = 78.5.
    Pick(r.cmbLevel, " 1/2  rise");
    EXPECT_EQ(r.txtPanelHeightR.Text(), "78.5");
}

TEST_F(PanelEntryTest, ALaterPanelStartsFromTheFarHeightBeforeIt) {
    // On the left side the far height is HeightL, so slot 2 must start from slot 1's 77.5 and not
    // from the unit height.
    Unit().LeftSlots[1].Kind = "Lev Return";
    Unit().LeftSlots[1].HeightL = 77.5;
    frmPanelEntry& d = Open(true, 2, "Lev Return");
    EXPECT_EQ(d.txtPanelHeightR.Text(), "77.5");

    // A buttress after a notched panel stands on its steps: the box is locked.
    Unit().LeftSlots[1] = Panel("Nch Return", 0, 76, 0, 0, 4);
    frmPanelEntry& b = Open(true, 2, "But Return");
    EXPECT_EQ(b.txtButtressHeight.Text(), "4");
    EXPECT_TRUE(b.txtButtressHeight.Locked());
    // So does a notched buttress after a buttress.
    Unit().LeftSlots[1] = Panel("But Return", 0, 76, 0, 12, 4);
    frmPanelEntry& n = Open(true, 2, "But Nch Return");
    EXPECT_EQ(n.txtButtressHeight.Text(), "4");
    EXPECT_TRUE(n.txtButtressHeight.Locked());
}

TEST_F(PanelEntryTest, AButtressHeightIsTakenOffOnce) {
    frmPanelEntry& d = Open(true, 0, "Nch Return");
    Type(d.txtPanelWidth, "20");
    Type(d.txtButtressWidth, "10");
    Type(d.txtButtressHeight, "6");
    // The step comes off the far height, 80 - 6 = 74, and the near height stays at 80.
    EXPECT_EQ(d.txtPanelHeightL.Text(), "74");
    // Leaving the locked box again takes nothing more off.
    d.txtButtressHeight.SetFocus();
    // Moving the focus away leaves the step box a second time. Were the step taken off again, the
    // far height would read 68.
    d.txtPanelWidth.SetFocus();
    EXPECT_EQ(d.txtPanelHeightL.Text(), "74");
    EXPECT_EQ(d.txtPanelHeightR.Text(), "80");
}

TEST_F(PanelEntryTest, ThePostAndMiterChecks) {
    struct Case {
        int slot;
        const char* post;
        int mode;  // -1: the one the post picks
        const char* refusal;
    };
    // The first row is below the range, and the next three have a valid post but a miter that does
    // not suit it. The last two show that the mode picked by the post itself is accepted, for slot
    // 0 as for slot 2.
    for (const Case& c : {Case{0, "80", -1, "Enter Adj post value between 90 and 180 degrees"},
                          {0, "", -1, nullptr},  // a new return is square
                          {0, "91", 0, "This panel cannot be mitered"},
                          {0, "135", 0, "This panel can only be mitered fully"},
                          {2, "92", 1, "Miter option not valid"},
                          {0, "135", -1, nullptr},
                          {2, "90", -1, nullptr}}) {
        const size_t before = Shown().size();
        // A later slot takes its starting height from the panel before it, so there has to be one.
        if (c.slot > 0) Unit().LeftSlots[c.slot - 1] = Panel("Lev Return", 30, 80);
        frmPanelEntry& d = Open(true, c.slot, "Lev Return");
        Type(d.txtPanelWidth, "24");
        // With no post given the box is left alone, so that row tests the default of a new return.
        if (*c.post) Type(d.txtADJPost, c.post);
        // Comes after the post, because entering a post picks a mode of its own, which this choice
        // has to override.
        if (c.mode >= 0) d.mOption(c.mode).UserClick();
        d.cmdSave.UserClick();
        if (c.refusal) {
            EXPECT_TRUE(d.IsLoaded()) << c.post;
            ASSERT_GT(Shown().size(), before) << c.post;
            EXPECT_EQ(Shown().back(), c.refusal);
        } else {
            EXPECT_FALSE(d.IsLoaded()) << c.post << " " << (Shown().empty() ? "" : Shown().back());
        }
    }
}

TEST_F(PanelEntryTest, TheReturnChoicesPickTheMiterBySlot) {
    frmPanelEntry& d = Open(true, 3, "Lev Return");
    // The second choice stands for 135. It picks mode 0 in slot 3 but mode 1 in slot 0.
    d.optPost(1).UserClick();
    EXPECT_EQ(d.txtADJPost.Text(), "135");
    EXPECT_EQ(d.MiterMode(), 0);
    frmPanelEntry& first = Open(true, 0, "Lev Return");
    first.optPost(1).UserClick();
    EXPECT_EQ(first.MiterMode(), 1);
    // Going back to the first choice must change the mode as well, here to 3.
    first.optPost(0).UserClick();
    EXPECT_EQ(first.MiterMode(), 3);
}

TEST_F(PanelEntryTest, SaveWritesTheSlotAndThePostLabel) {
    Unit().LeftSlots[0] = Panel("Lev Inline", 30, 80, 80);
    // Both passes save into slot 1, so the second also shows that a reversed post replaces the
    // first one.
    for (bool reverse : {false, true}) {
        frmPanelEntry& d = Open(true, 1, "Lev Return");
        Type(d.txtPanelWidth, "20 1/16");
        Type(d.txtADJPost, "135");
        if (reverse) d.ckReverse.UserClick();
        d.cmdSave.UserClick();
        ASSERT_FALSE(d.IsLoaded());
        const PanelSlot& s = Unit().LeftSlots[1];
        // A reversed miter is stored as a negative post, and the label shows the sign as well.
        EXPECT_EQ(s.Post, reverse ? -135 : 135);
        EXPECT_DOUBLE_EQ(s.Width, 20.0625);
        EXPECT_TRUE(s.MiterGlass);
        EXPECT_EQ(s.MiterStyle, 0);
        // The label is found by its side's name and the slot's index, so slot 1 has label 1.
        auto& label = product.Get<forms::Label>(names::PostLeftOfDoor, 1);
        EXPECT_EQ(label.Caption(), reverse ? "-135 Deg" : "135 Deg");
        EXPECT_EQ(label.ToolTipText(), "Change Sizes");
    }
}

TEST_F(PanelEntryTest, AnInlinePanelSkipsThePostAndWidensTheTotal) {
    product.txtTotal.SetText("50");
    frmPanelEntry& d = Open(false, 0, "Lev Inline");
    EXPECT_FALSE(d.frmPost.Visible());
    // The width comes filled in with 20. Typing 24 adds 4, and the total must follow from 50 to
    // 54.
    EXPECT_EQ(d.txtPanelWidth.Text(), "20");
    Type(d.txtPanelWidth, "24");
    d.cmdSave.UserClick();
    ASSERT_FALSE(d.IsLoaded());
    // An inline panel has no post to enter: 180 is stored for it, and its label says "Inline"
    // instead of the degrees.
    EXPECT_EQ(Unit().RightSlots[0].Post, 180);
    EXPECT_EQ(product.Get<forms::Label>(names::PostRightOfDoor, 0).Caption(), "Inline");
    EXPECT_EQ(product.txtTotal.Text(), "54");
}

TEST_F(PanelEntryTest, TheKdBoxMarksKnockedDownOrStockCustom) {
    for (int shift : {0, static_cast<int>(forms::vbShiftMask)}) {
        frmPanelEntry& d = Open(true, 0, "Lev Inline");
        Type(d.txtPanelWidth, "24");
        // The shift key arrives with the mouse event and not with the click, so the mouse goes
        // first. Without shift the click marks the panel knocked down, with shift stock custom,
        // and never both.
        d.ckGlassKD.UserMouse(0, forms::vbLeftButton, shift, 10, 10);
        d.ckGlassKD.UserClick(false);
        d.cmdSave.UserClick();
        const PanelSlot& s = Unit().LeftSlots[0];
        EXPECT_EQ(s.StockCustom, shift != 0);
        EXPECT_EQ(s.GlassKD, shift == 0);
    }
    // The whole unit knocked down: no box, neither flag.
    product.cmbDrGlass.SetListIndex(0);
    frmPanelEntry& d = Open(true, 0, "Lev Inline");
    EXPECT_FALSE(d.ckGlassKD.Visible());
    Type(d.txtPanelWidth, "24");
    d.cmdSave.UserClick();
    // The shift pass above left StockCustom set in this slot, so the save has to clear it even
    // though the box is hidden.
    EXPECT_FALSE(Unit().LeftSlots[0].GlassKD || Unit().LeftSlots[0].StockCustom);
}

TEST_F(PanelEntryTest, AWidthLeftAtNothingIsRefused) {
    frmPanelEntry& d = Open(true, 0, "Lev Inline");
    // Saved without typing a width. The dialog must stay open with a message and the slot must
    // keep its width of 0.
    d.cmdSave.UserClick();
    EXPECT_TRUE(d.IsLoaded());
    EXPECT_EQ(Unit().LeftSlots[0].Width, 0);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), "Panel width not accepted");
}

TEST_F(PanelEntryTest, ReopeningLocksWhatThePanelBeyondWasSizedFrom) {
    // Slot 1 stands beyond slot 0 and was sized from its far height of 74, which is 80 less the
    // step of 6. Changing the step or the level now would leave slot 1 with the wrong height, so
    // both are locked and a note says so.
    Unit().LeftSlots[1].Kind = "Lev Return";
    PanelSlot& s = Unit().LeftSlots[0] = Panel("Nch Return", 20, 74, 80, 10, 6);
    s.Post = 135;
    s.MiterGlass = true;
    s.MiterStyle = 1;
    frmPanelEntry& d = Open(true, 0, "Nch Return", true);
    EXPECT_EQ(d.txtButtressHeight.Text(), "6");
    EXPECT_TRUE(d.txtButtressHeight.Locked());
    EXPECT_TRUE(d.cmbLevel.Locked());
    EXPECT_EQ(d.txtPanelHeightL.Text(), "74");
    // The stored miter style is shown again instead of being picked afresh from the post.
    EXPECT_EQ(d.MiterMode(), 1);
    EXPECT_FALSE(d.lblmsg.Caption().empty());
    // With a plain wall beyond, slot 0 is free again.
    Unit().LeftSlots[1].Kind = "Wall";
    // Nothing was sized from this panel once a wall follows it, so the lock and the note both go.
    frmPanelEntry& w = Open(true, 0, "Nch Return", true);
    EXPECT_FALSE(w.txtButtressHeight.Locked());
    EXPECT_TRUE(w.lblmsg.Caption().empty());
}

TEST_F(PanelEntryTest, CancelMarksTheSlotAndWritesNothing) {
    frmPanelEntry& d = Open(true, 0, "Lev Return");
    Type(d.txtPanelWidth, "24");
    d.cmdCancel.UserClick();
    // The flag tells a cancelled entry from a saved one, and the typed 24 must not reach the slot.
    EXPECT_TRUE(Unit().LeftSlots[0].EntryCancelled);
    EXPECT_EQ(Unit().LeftSlots[0].Width, 0);
}

// The pivot programs' KD box is a plain one, and a slot is mitered by its
// miter choice alone: an inline's 180 has chosen the mode.
class PivotPanelEntryTest : public PanelEntryTest,
                            public ::testing::WithParamInterface<const Program*> {
  protected:
    // The profile is passed as a pointer, so the test works with the program object itself and not
    // a copy.
    PivotPanelEntryTest() : PanelEntryTest(*GetParam()) {}
};

// Runs each test of the fixture once for every profile listed.
INSTANTIATE_TEST_SUITE_P(AxlaraAndTurnara, PivotPanelEntryTest,
                         ::testing::Values(&kAxlara, &kTurnara));

TEST_P(PivotPanelEntryTest, APlainKdBoxAndTheMiterByChoice) {
    frmPanelEntry& d = Open(true, 0, "Lev Inline");
    Type(d.txtPanelWidth, "24");
    // Shift is held as in the KD test above, but here it must make no difference: the panel is
    // knocked down and not stock custom.
    d.ckGlassKD.UserMouse(0, forms::vbLeftButton, forms::vbShiftMask, 10, 10);
    d.ckGlassKD.UserClick(false);
    EXPECT_EQ(d.ckGlassKD.Caption(), "KD this panel");
    d.cmdSave.UserClick();
    const PanelSlot& s = Unit().LeftSlots[0];
    EXPECT_TRUE(s.GlassKD);
    EXPECT_FALSE(s.StockCustom);
    // No miter was chosen by hand. The inline's 180 picks style 1 in slot 0 and style 0 in slot 2,
    // and either one marks the glass as mitered.
    EXPECT_TRUE(s.MiterGlass);
    EXPECT_EQ(s.MiterStyle, 1);
    // Reopened as a change, the box shows the saved flag.
    EXPECT_EQ(Open(true, 0, "Lev Inline", true).ckGlassKD.Value(), forms::vbChecked);
    dialog->Unload();
    // Slot 2 needs a panel before it to start from.
    Unit().LeftSlots[1] = Panel("Lev Inline", 12, 80);
    frmPanelEntry& third = Open(true, 2, "Lev Inline");
    Type(third.txtPanelWidth, "12");
    third.cmdSave.UserClick();
    EXPECT_TRUE(Unit().LeftSlots[2].MiterGlass);
    EXPECT_EQ(Unit().LeftSlots[2].MiterStyle, 0);
    // The box was not ticked for this slot, so it must not take over the tick of slot 0.
    EXPECT_EQ(Open(true, 2, "Lev Inline", true).ckGlassKD.Value(), forms::vbUnchecked);
}

class GlidaraPanelEntryTest : public PanelEntryTest {
  protected:
    GlidaraPanelEntryTest() : PanelEntryTest(kGlidara) {}
};

TEST_F(GlidaraPanelEntryTest, ANotchAfterALevelPanel) {
    Unit().LeftSlots[0] = Panel("Lev Return", 30, 96);
    frmPanelEntry& d = Open(true, 1, "Nch Return");
    EXPECT_FALSE(d.cmbSoffit.Visible());
    EXPECT_EQ(d.ckReverse.Caption(), "Reverse Miter");
    EXPECT_EQ(d.txtPanelHeightR.Text(), "96");
    // The step and the level both act on the height of 96 taken from slot 0: 96 - 4 + 1/8 =
    // 92.125.
    Type(d.txtButtressHeight, "4");
    Pick(d.cmbLevel, " 1/8  drop");
    EXPECT_EQ(d.txtPanelHeightL.Text(), "92.125");
    // Only the 90 return is offered; it stands selected.
    EXPECT_FALSE(d.optPost(1).Visible());
    d.optPost(0).UserClick();
    // 10.01 is 160.16 sixteenths and is stored as 161, or 10.0625. The nearest sixteenth would be
    // 10, so this shows that widths go up.
    Type(d.txtPanelWidth, "10.01");
    Type(d.txtButtressWidth, "8");
    d.cmdSave.UserClick();
    ASSERT_FALSE(d.IsLoaded());
    EXPECT_DOUBLE_EQ(Unit().LeftSlots[1].Width, 10.0625);
    EXPECT_EQ(Unit().LeftSlots[1].Post, 90);
}

TEST_F(GlidaraPanelEntryTest, AButtReturnBesideTheDoorLineIsSquareThoughItCannotBeChosen) {
    frmPanelEntry& d = Open(false, 0, "Butt Return");
    // The choice is disabled yet selected, so the save must store 90 without a click on it.
    EXPECT_FALSE(d.optPost(0).Enabled());
    EXPECT_TRUE(d.optPost(0).Value());
    Type(d.txtButtressWidth, "18");
    Type(d.txtButtressHeight, "5");
    d.cmdSave.UserClick();
    ASSERT_FALSE(d.IsLoaded()) << (Shown().empty() ? "" : Shown().back());
    EXPECT_EQ(Unit().RightSlots[0].Post, 90);
    EXPECT_DOUBLE_EQ(Unit().RightSlots[0].ButtressWidth, 18);
}

TEST_F(GlidaraPanelEntryTest, AUserAllowedPastTheChecksStillStoresNoWord) {
    // Names the users who may save past the entry checks, separated by commas. It is written
    // before the dialog opens.
    modINI::WriteSetting("DereVevo", "SaveEntryErrors", "someone,dealer", Start().SettingsPath);
    frmPanelEntry& d = Open(true, 0, "Lev Return");
    // Even such a user cannot save an empty width, as it is no number at all.
    d.txtPanelWidth.SetText("");
    d.cmdSave.UserClick();
    EXPECT_TRUE(d.IsLoaded());
    // A zero width is the user's to save.
    d.txtPanelWidth.SetText("0");
    d.cmdSave.UserClick();
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_EQ(Unit().LeftSlots[0].Width, 0);
    // A width of 0 is also what an untouched slot holds, so the height is what proves that the
    // slot was written.
    EXPECT_DOUBLE_EQ(Unit().LeftSlots[0].HeightR, 80);
}

class FixaraPanelEntryTest : public PanelEntryTest {
  protected:
    // These units have no door, which has to be set before a dialog opens.
    FixaraPanelEntryTest() : PanelEntryTest(kFixara) { Unit().noDoor = true; }
};

TEST_F(FixaraPanelEntryTest, OnlyANotchedPanelOffersTheFirstButtressPlumb) {
    const struct {
        const char* kind;
        bool plumb1;
    } cases[] = {{"But Return", false}, {"But Nch Return", false}, {"Nch Return", true}};
    for (const auto& c : cases) {
        // The same slot is opened for each kind in turn, so the plumb box must follow the kind and
        // not what was shown before.
        frmPanelEntry& d = Open(true, 0, c.kind);
        EXPECT_EQ(d.Caption(), c.kind);
        EXPECT_EQ(d.cmbBP1.Visible(), c.plumb1) << c.kind;
        EXPECT_EQ(d.lblBP1.Visible(), c.plumb1) << c.kind;
    }
    // A buttress saves no first plumb, whatever the slot held before.
    Unit().LeftSlots[0].Plumb1 = "1/4 out";
    frmPanelEntry& d = Open(true, 0, "But Return");
    Type(d.txtButtressWidth, "18");
    Type(d.txtButtressHeight, "5");
    d.cmdSave.UserClick();
    ASSERT_FALSE(d.IsLoaded()) << (Shown().empty() ? "" : Shown().back());
    // The slot held "1/4 out" before this save. A buttress offers no such box, so the old value
    // must be emptied and not carried along.
    EXPECT_EQ(Unit().LeftSlots[0].Plumb1, "");
    // A notched panel reopened shows its saved plumb, so saving keeps it.
    const std::string plumb = Open(true, 0, "Nch Return").cmbBP1.List(0);
    Unit().LeftSlots[1].Kind = "Wall";
    // Replaces the whole slot, so the post, miter style and plumb have to be set after it.
    Unit().LeftSlots[0] = Panel("Nch Return", 20, 74, 80, 10, 6);
    Unit().LeftSlots[0].Post = 90;
    Unit().LeftSlots[0].MiterStyle = 3;
    Unit().LeftSlots[0].Plumb1 = plumb;
    frmPanelEntry& n = Open(true, 0, "Nch Return", true);
    EXPECT_EQ(n.cmbBP1.Text(), plumb);
    // Saved without touching a control, so whatever the dialog failed to load would be lost here.
    n.cmdSave.UserClick();
    ASSERT_FALSE(n.IsLoaded()) << (Shown().empty() ? "" : Shown().back());
    EXPECT_EQ(Unit().LeftSlots[0].Plumb1, plumb);
}

TEST_F(FixaraPanelEntryTest, SlotZeroStartsFromTheOneUnitHeightAndTheTotalStays) {
    // The second unit height is set to 79 to show that it is ignored here: the right side starts
    // from 80, where the hinge program takes the 79.
    product.txtUnitHeight2.SetText("79");
    frmPanelEntry& d = Open(false, 0, "Lev Inline");
    EXPECT_EQ(d.txtPanelHeightL.Text(), "80");
    // No opening to fill: the width is not filled in.
    EXPECT_EQ(d.txtPanelWidth.Text(), "A");
    Type(d.txtPanelWidth, "44");
    d.cmdSave.UserClick();
    ASSERT_FALSE(d.IsLoaded()) << (Shown().empty() ? "" : Shown().back());
    EXPECT_DOUBLE_EQ(Unit().RightSlots[0].Width, 44);
    // The total stays as it was, although the panel is 44 wide.
    EXPECT_EQ(product.txtTotal.Text(), "30");
}

TEST_F(FixaraPanelEntryTest, ANotchedButtressTakesANotchsStepButNotAButtresss) {
    // The step box keeps its "B" unless the panel before is a notched one, whose step of 4 is
    // copied and locked. The hinge program also takes the step of a plain buttress. The height
    // carries over in all three cases.
    const struct {
        PanelSlot before;
        const char *stepBox, *doorSide;
        bool locked;
    } cases[] = {{Panel("But Return", 0, 76, 80, 12, 4), "B", "76", false},
                 {Panel("Nch Return", 20, 76, 80, 10, 4), "4", "76", true},
                 {Panel("Lev Return", 30, 76, 80), "B", "76", false}};
    for (const auto& c : cases) {
        Unit().LeftSlots[1] = c.before;
        frmPanelEntry& d = Open(true, 2, "But Nch Return");
        EXPECT_EQ(d.txtButtressHeight.Text(), c.stepBox) << c.before.Kind;
        EXPECT_EQ(d.txtButtressHeight.Locked(), c.locked) << c.before.Kind;
        // The height comes from the far side of the panel before, 76, and not from its near side
        // of 80.
        EXPECT_EQ(d.txtPanelHeightR.Text(), c.doorSide) << c.before.Kind;
    }
}

}  // namespace
}  // namespace heavyglass
