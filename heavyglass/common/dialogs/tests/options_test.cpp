// The options dialog as a dealer works it: the pairs and links of its
// boxes, the settings defaults of a new unit against the confirmed values of
// a later showing, the deduct rows, the handle list's measures and entry
// rules, Continue's checks, and the unit's door deducts dialog.
#include "heavyglass/common/dialogs/options.h"

#include <gtest/gtest.h>

#include <memory>

#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/dialogs/handles.h"
#include "heavyglass/common/dialogs/tests/options_dialog_fixture.h"

namespace heavyglass {
namespace {

// Works the options dialog under three program profiles, one fixture for each, and checks what its
// controls leave in the unit. Settings, door height and unit values are put in place first, then
// Open shows the dialog and the test picks, types and clicks. Results are read from the controls,
// from Unit() and from the messages in Shown(). The unit outlives the dialog, so a second Open in
// the same test starts from what the first one left.
class OptionsTest : public testing::OptionsDialogTest {
  protected:
    // The rise depends on the door height, so the height is on the product form before the handle
    // is picked. The position is an index into the handle list. The returned dialog lasts until
    // the next Open.
    frmOptions& Handle(int position, const char* doorHeight = "80") {
        product.txtDrHeight.SetText(doorHeight);
        frmOptions& d = Open();
        d.CPullOpt2.UserPick(position);
        return d;
    }
};

TEST_F(OptionsTest, TheBoxesThatGoTogether) {
    frmOptions& d = Open();
    d.ckDam(0).UserClick();
    // The two dam boxes exclude each other: ticking box 1 unticks box 0. A second click on box 1
    // leaves the unit with neither dam.
    d.ckDam(1).UserClick();
    EXPECT_EQ(d.ckDam(0).Value(), 0);
    EXPECT_TRUE(Unit().MetalDam);
    EXPECT_FALSE(Unit().AcrylicDam);
    d.ckDam(1).UserClick();
    EXPECT_FALSE(Unit().MetalDam || Unit().AcrylicDam);

    // The link holds in both directions: ticking the mouse ear brings the large clamps with it,
    // and unticking the large clamps takes the mouse ear off.
    d.ckMouseEarLarge.UserClick();
    EXPECT_TRUE(Unit().LargeWallClamps && Unit().MouseEarLarge);
    d.ckLargeClamps.UserClick();
    EXPECT_FALSE(Unit().MouseEarLarge);
    EXPECT_EQ(d.ckMouseEarLarge.Value(), 0);

    d.ckOffsetClamps.UserClick();
    // Offset clamps survive a change to bevel but not one to square, which also sets the front
    // text and clamp face 2.
    d.Bev.UserClick();
    EXPECT_TRUE(Unit().OffsetClamps);
    d.Sqr.UserClick();
    EXPECT_FALSE(Unit().OffsetClamps);
    EXPECT_EQ(d.gtgOpt.Text(), "Closed Front");
    EXPECT_EQ(Unit().clampFace, 2);

    EXPECT_FALSE(d.ckPellorWash.Enabled());
    d.ckPellor.UserClick();
    EXPECT_EQ(Shown().back(), "QXT Coating is a NET addon and does NOT reflect in the list price");
    // The wash is ticked first so that unticking the coating has something to clear: the box must
    // be disabled and the unit's flag must go too.
    d.ckPellorWash.UserClick();
    d.ckPellor.UserClick();
    EXPECT_FALSE(d.ckPellorWash.Enabled());
    EXPECT_FALSE(Unit().PellorWash);

    // The box for the whole unit sets both sides and disables their boxes. Unticking it releases
    // them unticked, not as they were set.
    d.ckHalf.UserClick();
    EXPECT_TRUE(Unit().LPnlHalf && Unit().RPnlHalf);
    EXPECT_FALSE(d.ckHalfLPanels.Enabled());
    d.ckHalf.UserClick();
    EXPECT_EQ(d.ckHalfRPanels.Value(), 0);
    EXPECT_TRUE(d.ckHalfRPanels.Enabled());
    EXPECT_GT(product.displays, 0);
}

TEST_F(OptionsTest, TheQuantityIsAWholeNumberAboveNothing) {
    frmOptions& d = Open();
    // Zero, a negative and a word are all turned down alike: the focus stays and the box goes back
    // to the last good quantity, 1.
    for (const char* refused : {"0", "-2", "two"}) {
        Type(d.sQty, refused);
        EXPECT_EQ(d.ActiveControl(), &d.sQty) << refused;
        EXPECT_EQ(d.sQty.Text(), "1") << refused;
    }
    // A fraction is not refused but made whole, 2.6 becoming 3 in the box and in the unit.
    Type(d.sQty, "2.6");
    EXPECT_EQ(d.sQty.Text(), "3");
    EXPECT_EQ(Unit().Qty, 3);
}

TEST_F(OptionsTest, OneDeductRowOfEachGroupShowsForTheEdgeChoices) {
    // The two choices are in the unit before the dialog opens, because they decide which deduct
    // rows it shows.
    Unit().AtBtm = 7;
    Unit().AtWall = 3;
    frmOptions& d = Open();
    // The names of all visible rows are gathered and compared as one list, so a row too many fails
    // as surely as a missing one.
    std::vector<std::string> shown;
    for (size_t i = 0; i < d.DeductLists.size(); ++i)
        if (d.DeductLists[i]->Visible()) shown.push_back(d.DeductLists[i]->Name());
    EXPECT_EQ(shown, (std::vector<std::string>{"cmbHigh", "cmbWClip"}));
    // The low, high and clip wall lists start at 1/16.
    EXPECT_EQ(d.Get<forms::ComboBox>("cmbWLow").List(0), "1/16");
    EXPECT_EQ(d.Get<forms::ComboBox>("cmbWClamp").List(0), "0");
    // The pick is stored as a number, 3/16 giving 0.1875.
    Pick(d.Get<forms::ComboBox>("cmbWClip"), "3/16");
    EXPECT_DOUBLE_EQ(Unit().walldClip, 0.1875);
}

TEST_F(OptionsTest, ANewUnitTakesTheSettingsAConfirmedOneItsOwn) {
    // Settings are written before Open, since a new unit takes its defaults from them as the
    // dialog is shown.
    Setting("DrDam", "Metal");
    Setting("Edge", "4");
    Setting("HSeal", "V-Seal");
    frmOptions& d = Open();
    EXPECT_TRUE(Unit().MetalDam);
    EXPECT_EQ(d.sEdge.Text(), "4");
    EXPECT_EQ(d.HngSeal.Text(), "V-Seal");
    EXPECT_EQ(d.Caption(), "Tevana Hinge Options");
    // This departs from the V-Seal of the settings, so the second showing can tell the unit's own
    // value from the default.
    Pick(d.HngSeal, "L-Seal");
    Type(d.sQty, "2");
    d.cmdContinue.UserClick();
    ASSERT_FALSE(d.IsLoaded());
    EXPECT_TRUE(Unit().OptionsConfirmed);

    // The setting moves to 5 after the unit was confirmed with 4. The next showing must still read
    // 4, or a changed default would alter an existing unit.
    Setting("Edge", "5");
    frmOptions& again = Open();
    EXPECT_EQ(again.HngSeal.Text(), "L-Seal");
    EXPECT_EQ(again.sQty.Text(), "2");
    EXPECT_EQ(again.sEdge.Text(), "4");
    // Showing the dialog again takes the confirmation back until Continue is clicked once more.
    EXPECT_FALSE(Unit().OptionsConfirmed);
}

TEST_F(OptionsTest, UntickingManualClampsAsksOnlyWhenThereAreSome) {
    frmOptions& d = Open();
    d.ckManualClips.UserClick();
    // The first click ticked the box and this count is taken before the second unticks it. No
    // manual clamps were entered in between, so no question may come up.
    const size_t before = Shown().size();
    d.ckManualClips.UserClick();
    EXPECT_EQ(Shown().size(), before);
    EXPECT_FALSE(Unit().manualClamps);
}

TEST_F(OptionsTest, AHandleSetsItsMeasures) {
    struct Case {
        int position;
        const char* door;
        float span, bar, edge, rise;
    };
    // The handle at position 18 rises 32 on an 80 door but 27 on a 60 and 28 on a 61.5, while the
    // one at position 7 keeps 32 even on a 60 door.
    for (const Case& c : {Case{18, "80", 8, 0, 3, 32},
                          {18, "60", 8, 0, 3, 27},
                          {18, "61.5", 8, 0, 3, 28},
                          {34, "80", 18, 0, 3, 26},
                          {35, "80", 24, 0, 3, 23},
                          {7, "60", 6, 0, 3, 32},
                          {22, "80", 8, 20, 3, 32},
                          {0, "80", 0, 0, 0, 0}}) {
        // A bar span of 27 is left in the unit on purpose: a handle without a bar must put it to
        // 0, and position 22 must replace it with 20.
        Unit().tbSpan = 27;
        frmOptions& d = Handle(c.position, c.door);
        const UnitState& u = Unit();
        EXPECT_EQ(u.cpSpan, c.span) << c.position << " " << c.door;
        EXPECT_EQ(u.tbSpan, c.bar) << c.position;
        EXPECT_EQ(u.cpEdge, c.edge) << c.position;
        EXPECT_EQ(u.cpRise, c.rise) << c.position << " " << c.door;
        // A listed handle fixes its own span, so that box is closed. The rise can still be
        // changed, except with position 0, which has no handle.
        EXPECT_FALSE(d.sSpan.Enabled());
        EXPECT_EQ(d.sRise.Enabled(), c.position != 0);
    }
}

TEST_F(OptionsTest, ATowelBarAloneAsksWhereItGoes) {
    Handle(24);
    EXPECT_EQ(Unit().cpEdge, 3);
    // The question comes up inside the pick, so its answer is set up before Handle is called. The
    // cast lets other modal forms, the options dialog among them, pass untouched.
    run.host.onModal = [](forms::Form& f) {
        if (auto* ask = dynamic_cast<frmTbLocation*>(&f)) {
            ask->Option2.UserClick();
            ask->Command1.UserClick();
        }
    };
    product.txtDoorWidth.SetText("30");
    // Cleared so that the 18 checked below can come from nothing but the second pick.
    Unit().tbSpan = 0;
    Handle(24);
    EXPECT_EQ(Unit().tbSpan, 18);
    // With the second location chosen the edge is 5.8125, that is 5 13/16, in place of the 3 the
    // first pick left.
    EXPECT_EQ(Unit().cpEdge, 5.8125f);
}

TEST_F(OptionsTest, CustomerSuppliedHandlesKeepWhatApplies) {
    frmOptions& d = Handle(15);  // an 8" pull: span 8, rise 32
    // Going from a pull to a knob drops the span of 8 to 0 and moves the rise from 32 to 36, so
    // nothing of the pull is left behind.
    d.CPullOpt2.UserPick(1);     // Customer Supplied Knob
    EXPECT_EQ(d.sRise.Text(), "36");
    EXPECT_EQ(d.sSpan.Text(), "0");
    EXPECT_EQ(Unit().cpSpan, 0);

    frmOptions& n = Handle(0);
    n.CPullOpt2.UserPick(2);  // Customer Supplied Pull after No Handle
    // With no measures to keep after No Handle, the pull gets 6, 3 and 32, and its span box is
    // open, unlike that of a listed handle.
    EXPECT_EQ(Unit().cpSpan, 6);
    EXPECT_EQ(Unit().cpEdge, 3);
    EXPECT_EQ(Unit().cpRise, 32);
    EXPECT_TRUE(n.sSpan.Enabled());
}

TEST_F(OptionsTest, ContinueChecksTheHandleMeasures) {
    struct Case {
        int position;
        const char* box;
        const char* text;
        const char* refusal;
    };
    // The first two rows fall short of their limits, 10 under 12 and 3 under 4. The last has no
    // handle, so an edge of 0 is let through.
    for (const Case& c : {Case{3, "tSpan", "10", "Minimum tbar span of 12"},
                          {2, "sSpan", "3", "Minimum c-pull span of 4"},
                          {0, "sEdge", "0", nullptr}}) {
        frmOptions& d = Handle(c.position);
        d.Get<forms::TextBox>(c.box).SetText(c.text);
        // Counted before the click so that an older message cannot pass for this refusal.
        const size_t before = Shown().size();
        d.cmdContinue.UserClick();
        if (c.refusal) {
            ASSERT_GT(Shown().size(), before) << c.text;
            EXPECT_EQ(Shown().back(), c.refusal);
            EXPECT_TRUE(d.IsLoaded());
        } else {
            EXPECT_FALSE(d.IsLoaded());
        }
    }
}

TEST_F(OptionsTest, TheMeasureBoxesReadFractionsDashesAndRoundUp) {
    frmOptions& d = Handle(15);
    // The number after a dash is sixteenths, so "5-4" is 5 + 4/16 = 5.25. A decimal goes up to the
    // next sixteenth: 5.3 is 84.8 sixteenths, taken as 85, or 5.3125. Sixteenths are exact in a
    // float, so plain equality works here.
    for (auto [typed, stored] : {std::pair{"5-4", 5.25f}, {"5 3/8", 5.375f}, {"5.3", 5.3125f}}) {
        Type(d.sEdge, typed);
        EXPECT_EQ(Unit().cpEdge, stored) << typed;
    }
    // A word keeps the focus and the value before it.
    Type(d.sEdge, "far");
    EXPECT_EQ(d.ActiveControl(), &d.sEdge);
    EXPECT_EQ(d.sEdge.Text(), "5.3125");

    Type(d.hEdge, "25");
    EXPECT_EQ(Shown().back(), "Enter a value between 4 and 20");
    EXPECT_EQ(d.ActiveControl(), &d.hEdge);
    const size_t before = Shown().size();
    // Unlike 25, which is refused with a message and keeps the focus, a word here silently puts 8
    // in the box.
    Type(d.hEdge, "x");
    EXPECT_EQ(d.hEdge.Text(), "8");
    EXPECT_EQ(Shown().size(), before);
}

TEST_F(OptionsTest, DoorDeductsNeedAHingeSeries) {
    frmOptions& d = Open();
    // The series is changed after the dialog opened, and the menu must go by its value at the
    // click. Zero gives a message instead of the deducts dialog.
    Unit().HngType = 0;
    d.mnuDeducts.UserClick();
    EXPECT_EQ(Shown().back(), "Select a hinge type on main entry screen");

    Unit().HngType = 3;
    // The shared dialog alone: each program's own notch picture is opened by
    // its walk (apps/<program>/tests/menu_walk_test.cpp).
    NotchPictureStep() = [](forms::PictureBox&) {};
    // The focus moves from btmGap to Deduct before the restore, so the typed gap is left as a user
    // would leave it. It is stored as 0.375 and must outlast the restore, while the notch span and
    // edge are values nothing here typed.
    EXPECT_TRUE(DeductsOpened(d, [](frmDeducts& deducts) {
        deducts.Door.Box("btmGap").SetFocus();
        deducts.Door.Box("btmGap").UserText("3/8");
        deducts.Door.Box("Deduct").SetFocus();
        deducts.Door.cmdRestore3.UserClick();
    }));
    EXPECT_DOUBLE_EQ(Unit().drBtmGap, 0.375);
    EXPECT_DOUBLE_EQ(Unit().nchSpan, 2.75);
    EXPECT_DOUBLE_EQ(Unit().nchEdge, 1.5625);
    // The step is shared beyond this test, so it is emptied again for whatever runs next.
    NotchPictureStep() = {};
}

// Glidara's form: the F-seal is its menu's tick.
class RollerForm : public testing::DialogProductForm {
  public:
    // Counts the calls instead of drawing, so a test can tell that a choice reached the form.
    void DisplayUnit() override { ++displays; }
    forms::Menu& mnuFseal = AddMenu(names::mnuFseal, "Include F-Seal");
};

class GlidaraOptionsTest : public testing::OptionsDialogTest {
  protected:
    // The roller form takes the place of the active form set up before it. As a member it is
    // already built when this body runs.
    GlidaraOptionsTest() : OptionsDialogTest(kGlidara) { SetActiveForm(&roller); }
    // The roller form is destroyed right after this body, so it must stop being the active form
    // first.
    ~GlidaraOptionsTest() override { SetActiveForm(nullptr); }
    RollerForm roller;
};

TEST_F(GlidaraOptionsTest, TheRollerHandlesAndTheirMeasures) {
    struct Case {
        const char* handle;
        const char* door;
        int code;
        float span, bar, edge, rise;
        // Whether the bar span box is open for entry with this handle.
        bool barBox;
    } cases[] = {
        {"6\" C-Pull (alum)", "80", 1, 6, 0, 3, 34, false},  // the roller's rise, not 32
        {"8\" Mitered Pull", "60", 39, 8, 0, 3, 27, false},
        {"8\" Mitered Pull", "61", 39, 8, 0, 3, 29, false},
        {"18\" Ladder-Pull", "80", 31, 18, 0, 3, 28, false},
        {"20\" SingleSided-Pull", "80", 36, 20, 0, 3, 27, false},
        {"27\" SingleSided-Pull", "80", 38, 27, 0, 3, 23.5, false},
        {"Finger Pull", "80", 32, 0, 0, 3, 34, true},
        {"24\" Tbar", "80", 18, 0, 24, 3, 34, false},  // 3 in from the edge, nothing asked
        {"No Handle / No holes in glass", "80", 6, 0, 0, 0, 0, false},
    };
    // The door height is set anew for each row because the rise follows it: the same 8 inch
    // mitered pull rises 27 on a 60 door and 29 on a 61.
    for (const Case& c : cases) {
        roller.txtDrHeight.SetText(c.door);
        frmOptions& d = Open();
        ASSERT_EQ(d.CPullOpt2.ListCount(), 41);
        // Picked by its text, and the code checked below is the handle's own number rather than
        // its place in the list.
        Pick(d.CPullOpt2, c.handle);
        const UnitState& u = Unit();
        EXPECT_EQ(u.DoorHandle, c.code) << c.handle;
        EXPECT_EQ(u.strHandle, c.handle);
        EXPECT_EQ(u.cpSpan, c.span) << c.handle;
        EXPECT_EQ(u.tbSpan, c.bar) << c.handle;
        EXPECT_EQ(u.cpEdge, c.edge) << c.handle;
        EXPECT_EQ(u.cpRise, c.rise) << c.handle << " " << c.door;
        EXPECT_FALSE(d.sSpan.Enabled()) << c.handle;
        EXPECT_EQ(d.tSpan.Enabled(), c.barBox) << c.handle;
        // Clears the bar so that no row starts with the one before it.
        Unit().tbSpan = 0;
    }
    // A negative index means the entry is not in the list. The dialog member still holds the last
    // one opened in the loop.
    EXPECT_LT(dialog->CPullOpt2.FindEntry("18\" BTB Tbar"), 0);
}

// The unit's handle is its text, as the start form set it.
TEST_F(GlidaraOptionsTest, TheListOpensAtTheUnitsHandleText) {
    // Only the text is set: the dialog must find the entry by it and fill in code 31 itself.
    Unit().strHandle = "18\" Ladder-Pull";
    frmOptions& d = Open();
    EXPECT_EQ(d.CPullOpt2.Text(), "18\" Ladder-Pull");
    EXPECT_EQ(Unit().DoorHandle, 31);
}

TEST_F(GlidaraOptionsTest, ContinueChecksTheRollersHandles) {
    struct Case {
        const char* handle;
        const char* box;
        const char* text;
        const char* refusal;
    } cases[] = {
        {"Finger Pull", "sSpan", "0", nullptr},  // no span to check
        {"24\" SingleSided-Pull", "sSpan", "3", "Minimum c-pull span of 4"},
        {"8\" C-Pull", "sEdge", "0.5", "Minimum c-pull from edge 1"},
        {"8\" C-Pull", "sEdge", "1", nullptr},
    };
    // The edge limit is inclusive: 0.5 is refused and exactly 1 goes through.
    for (const Case& c : cases) {
        frmOptions& d = Open();
        Pick(d.CPullOpt2, c.handle);
        d.Get<forms::TextBox>(c.box).SetText(c.text);
        const size_t before = Shown().size();
        d.cmdContinue.UserClick();
        if (c.refusal) {
            // Stops the test when no message came, since back() on an empty list is undefined.
            ASSERT_GT(Shown().size(), before) << c.handle;
            EXPECT_EQ(Shown().back(), c.refusal);
            EXPECT_TRUE(d.IsLoaded());
        } else {
            EXPECT_FALSE(d.IsLoaded())
                << c.handle << " " << (Shown().empty() ? "" : Shown().back());
        }
    }
}

TEST_F(GlidaraOptionsTest, TheRollersOwnBoxesAndDefaults) {
    Setting("Guide", "Deluxe");
    Setting("FSeal", "F Seal");
    frmOptions& d = Open();
    // Controls of the shared dialog that this program keeps hidden.
    for (const forms::Control* c : std::initializer_list<const forms::Control*>{
             &d.ckThold, &d.HngSeal, &d.SweepOpt, &d.transOpt, &d.ckMiterHeaders, &d.ckLargeClamps,
             &d.ckMouseEarLarge})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_TRUE(d.ckGuide.Visible() && d.ckFseal.Visible());
    EXPECT_EQ(d.StrikeSeal.ListCount(), 3);
    EXPECT_EQ(d.StrikeSeal.Text(), "Door Seal for 3/8");
    EXPECT_EQ(d.lblHEdge.Caption(), "Panel clamps from top/btm edge");
    EXPECT_EQ(d.ckGuide.Value(), forms::vbChecked);
    EXPECT_TRUE(Unit().OptionalGuide);
    EXPECT_TRUE(roller.mnuFseal.Checked());
    // The box and the menu tick were both set from the setting, and unticking the box must take
    // the menu's tick with it.
    d.ckFseal.UserClick();
    EXPECT_FALSE(roller.mnuFseal.Checked());
    EXPECT_GT(roller.displays, 0);
    d.Bev.UserClick();
    EXPECT_EQ(Unit().clampFace, 1);
    EXPECT_EQ(d.gtgOpt.Text(), "Closed Front");
    // Just outside the range on either side. The range here is 6 to 10, where the hinge program
    // above allows 4 to 20, and the 10 typed afterwards shows that the end itself is accepted.
    for (const char* refused : {"5", "11"}) {
        Type(d.hEdge, refused);
        EXPECT_EQ(Shown().back(), "Enter a value between 6 and 10") << refused;
        EXPECT_EQ(d.ActiveControl(), &d.hEdge);
    }
    Type(d.hEdge, "10");
    EXPECT_EQ(Unit().HngEdge, 10);
}

TEST_F(GlidaraOptionsTest, TheRollerPullDefaultsToOneRise) {
    frmOptions& d = Open();
    EXPECT_EQ(d.Caption(), "Glidara Options");
    EXPECT_EQ(d.sRise.Text(), "28");  // the span comes with the unit's pull
    d.Unload();
    // A unit brought back without handle measures shows the same default.
    Unit().OptionsConfirmed = true;
    // With both measures at zero the dialog falls back on its default, 18 by 28. Those are the
    // ladder pull's figures in the table above, not the 6 and 34 of handle code 1.
    Unit().cpSpan = Unit().cpEdge = 0;
    Unit().DoorHandle = 1;
    frmOptions& again = Open();
    EXPECT_EQ(again.sRise.Text(), "28");
    EXPECT_EQ(again.sSpan.Text(), "18");
}

class AxlaraOptionsTest : public testing::OptionsDialogTest {
  protected:
    AxlaraOptionsTest() : OptionsDialogTest(kAxlara) {}
    // Found by name, as this program's dialog has cEdge where the others have hEdge.
    forms::TextBox& ClampEdge(frmOptions& d) { return d.Get<forms::TextBox>("cEdge"); }
};

TEST_F(AxlaraOptionsTest, ThePanelClampsDistanceInPlaceOfTheHinges) {
    Unit().ClampEdge = 7.5;
    frmOptions& d = Open();
    EXPECT_EQ(d.Caption(), "Tevana Axlara Options");
    EXPECT_FALSE(d.Find("hEdge"));
    EXPECT_FALSE(d.transOpt.Visible());
    // Shown before the options were ever confirmed.
    EXPECT_EQ(ClampEdge(d).Text(), "7.5");
    Type(ClampEdge(d), "12");
    EXPECT_DOUBLE_EQ(Unit().ClampEdge, 12);
    Type(ClampEdge(d), "5.3");  // up to the next sixteenth, not a whole inch
    EXPECT_DOUBLE_EQ(Unit().ClampEdge, 5.3125);
    // Out of range, so the unit keeps the 5.3125 from before.
    Type(ClampEdge(d), "3");
    EXPECT_EQ(Shown().back(), "Enter a value between 4 and 20");
    EXPECT_EQ(run.host.Boxes().back().title, "Clamps From Edge");
    EXPECT_EQ(d.ActiveControl(), &ClampEdge(d));
    EXPECT_DOUBLE_EQ(Unit().ClampEdge, 5.3125);
    // A word is treated differently from a number out of range: the value goes to 8 and not back
    // to the last good one.
    Type(ClampEdge(d), "x");
    EXPECT_DOUBLE_EQ(Unit().ClampEdge, 8);
    // Noted before Continue so that the check does not depend on what the distance happens to be.
    const double hinge = Unit().HngEdge;
    d.CPullOpt2.UserPick(0);
    d.cmdContinue.UserClick();
    EXPECT_DOUBLE_EQ(Unit().HngEdge, hinge);  // the pivots' distance is not this dialog's
    EXPECT_DOUBLE_EQ(Unit().ClampEdge, 8);
}

TEST_F(AxlaraOptionsTest, APullOneInchFromTheEdgePasses) {
    // A 6" pull on a low door rises as the other pulls do (Swingara's: 32).
    product.txtDrHeight.SetText("60");
    frmOptions& d = Open();
    d.CPullOpt2.UserPick(8);
    EXPECT_EQ(d.sRise.Text(), "27");
    d.CPullOpt2.UserPick(15);
    // Exactly at the limit, so Continue accepts it. The second showing tries 0.5, which it
    // refuses.
    d.sEdge.SetText("1");
    d.cmdContinue.UserClick();
    EXPECT_FALSE(d.IsLoaded());
    frmOptions& again = Open();
    again.CPullOpt2.UserPick(15);
    again.sEdge.SetText("0.5");
    again.cmdContinue.UserClick();
    EXPECT_EQ(Shown().back(), "Minimum c-pull from edge 1");
}

TEST_F(AxlaraOptionsTest, DoorDeductsForBothPivotSeries) {
    frmOptions& d = Open();
    // Series 3 opens the deducts under the hinge program but is refused here, and 4 opens them
    // from the same dialog without showing it again.
    Unit().HngType = 3;
    d.mnuDeducts.UserClick();
    EXPECT_EQ(Shown().back(), "Select a hinge type on main entry screen");
    Unit().HngType = 4;
    NotchPictureStep() = [](forms::PictureBox&) {};
    EXPECT_TRUE(DeductsOpened(d));
    NotchPictureStep() = {};
}

}  // namespace
}  // namespace heavyglass
