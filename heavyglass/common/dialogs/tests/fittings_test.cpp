// The towel-bar and robe-hook dialogs over the strip of the unit's panels:
// the strip's order, the sizes a panel takes, the limits and refusals, and
// the unit's lists kept equal to the dialogs' lists.
#include <gtest/gtest.h>

#include <memory>

#include "heavyglass/common/dialogs/robe_hooks.h"
#include "heavyglass/common/dialogs/tests/dialog_fixture.h"
#include "heavyglass/common/dialogs/towel_bars.h"

namespace heavyglass {
namespace {

// Shared ground for both dialogs: tests fill the unit's panel slots, open a dialog over them and
// read the unit's lists back. The program is a parameter so that a derived fixture can run the
// same helpers under another one.
class FittingsTest : public testing::DialogTest {
  protected:
    explicit FittingsTest(const Program& program = kSwingara) : DialogTest(program) {
        run.host.AnswerOthers(std::string("Yes"));
    }
    // Writes straight into the unit's slot, so it has to run before Open for the strip to show the
    // panel. Both sides get the same height, and the buttress measures stay 0 for a panel without
    // a notch.
    static void Panel(bool left, int slot, const char* kind, double width, double height = 80,
                      double buttressWidth = 0, double buttressHeight = 0) {
        PanelSlot& s = (left ? Unit().LeftSlots : Unit().RightSlots)[slot];
        s.Kind = kind;
        s.Width = width;
        s.HeightL = s.HeightR = height;
        s.ButtressWidth = buttressWidth;
        s.ButtressHeight = buttressHeight;
    }
    template <class Dialog>
    Dialog& Open(std::unique_ptr<Dialog>& d) {
        // The new dialog is built before the assignment destroys the old one, so a reference from
        // an earlier Open with the same pointer is dead after this line.
        d = std::make_unique<Dialog>();
        d->Show(forms::vbModal);
        return *d;
    }
    // Hovers over the strip's n-th picture and clicks it.
    static void PickPicture(frmPanelStrip& d, int n) {
        // StripClick takes no position and acts on the picture last hovered, so the move must come
        // first. Pictures stand 77 apart; for n = 2 the pointer is at 184, within the third one.
        d.StripMouseMove(n * 77 + 30, 40);
        d.StripClick();
    }
    static std::vector<std::string> Sizes(const frmTbars& d) {
        // Starts at 1 to leave out the list's first entry, which is not among the sizes compared.
        std::vector<std::string> s;
        for (int i = 1; i < d.cmbTbarType.ListCount(); ++i) s.push_back(d.cmbTbarType.List(i));
        return s;
    }
    std::unique_ptr<frmTbars> bars;
    std::unique_ptr<frmRobeHook> hooks;
};

TEST_F(FittingsTest, TheStripRunsFromTheLeftPanelsOverTheDoorsToTheRight) {
    Panel(true, 0, "Lev Inline", 30);
    Panel(true, 1, "Nch Return", 20);
    Panel(false, 0, "But Return", 24);
    product.optFrench.SetValue(true);
    frmTbars& d = Open(bars);
    std::vector<std::string> tags;
    for (const auto& e : d.Strip()) tags.push_back(e.Tag + "=" + std::to_string(e.Code));
    // Left slots run from the highest number down and slot 0 stands next to the door. French doors
    // put two leaves in the strip, with codes 9 and 10 for left and right. The kind sets a panel's
    // code, whichever side it is on.
    EXPECT_EQ(tags, (std::vector<std::string>{"Nch Return(1)L=3", "Lev Inline(0)L=1", "Door(0)L=9",
                                              "Door(0)R=10", "But Return(0)R=2"}));
    PickPicture(d, 2);
    EXPECT_EQ(d.Label3.Caption(), "Option not available for door.");
    EXPECT_FALSE(d.Frame2.Visible());
}

TEST_F(FittingsTest, APanelIsOfferedTheBarsOfTheHandlesFamilyThatFit) {
    struct Case {
        double width;
        int handle;
        std::vector<std::string> sizes;
        const char* message;
    };
    // An 18" bar fits a 22" panel but not a 21" one, and 20" needs more than 22". Handle 12 has
    // only the 24" bar, so its message names 24. Handle 29 has no family in this program: the list
    // is empty and no message appears, because width is not the reason.
    const std::vector<Case> cases = {
        {30, 11, {"18\" Tbar", "20\" Tbar", "24\" Tbar", "18\" BTB Tbar", "24\" BTB Tbar"}, ""},
        {22, 11, {"18\" Tbar", "18\" BTB Tbar"}, ""},
        {21, 11, {}, "This 21\" panel is too small for the smallest t-bar(18\")"},
        {20, 12, {}, "This 20\" panel is too small for the smallest t-bar(24\")"},
        {40, 29, {}, ""}};
    for (const Case& c : cases) {
        Panel(true, 0, "Lev Return", c.width);
        Unit().DoorHandle = c.handle;
        frmTbars& d = Open(bars);
        PickPicture(d, 0);
        EXPECT_EQ(Sizes(d), c.sizes) << c.width;
        EXPECT_EQ(d.Label3.Caption(), c.message) << c.width;
    }
}

TEST_F(FittingsTest, TheDistancesKeepTheirLimits) {
    Panel(true, 0, "Lev Return", 30);
    Unit().DoorHandle = 11;
    frmTbars& d = Open(bars);
    PickPicture(d, 0);
    Pick(d.cmbTbarType, "18\" Tbar");
    // On a 30" panel an 18" bar may start at most 30 - 18 - 1.5 = 10.5 from the edge. A refused
    // entry is recognised by the focus staying in its box. The too-small value comes last because
    // the message checked after the loop is the one it leaves.
    for (auto [typed, kept] : {std::pair{"10.5", true}, {"10.5625", false}, {"1.4375", false}}) {
        Type(d.txtTbarDistance1, typed);
        EXPECT_EQ(d.ActiveControl() != &d.txtTbarDistance1, kept) << typed;
    }
    EXPECT_EQ(d.Label3.Caption(), "This distance is too small. Min value is 1.5");
    Type(d.txtTbarDistance1, "3");
    // Centring gives (30 - 18) / 2 = 6; the 3 typed before it makes sure the 6 is new.
    d.cmdCenter.UserClick();
    EXPECT_EQ(d.txtTbarDistance1.Text(), "6");
    // From the bottom the range on an 80" panel is 15 to 80 - 15 = 65, both ends allowed.
    for (auto [typed, kept] : {std::pair{"15", true}, {"65", true}, {"65.0625", false}}) {
        Type(d.txtTbarDistance2, typed);
        EXPECT_EQ(d.ActiveControl() != &d.txtTbarDistance2, kept) << typed;
    }
}

TEST_F(FittingsTest, OneBarAPanelAndWhatAddRefuses) {
    // The panel is 20" wide with a 10" seat, and the seat counts: 20" alone would not take even
    // the 18" bar.
    Panel(true, 0, "Nch Return", 20, 80, 10, 12);
    Unit().DoorHandle = 11;
    Unit().ColorCode = 11;
    frmTbars& d = Open(bars);
    auto add = [&](const char* size, const char* from, const char* bottom) {
        PickPicture(d, 0);
        Pick(d.cmbTbarType, size);
        // The distances are set rather than typed, so the checks made on leaving a box are passed
        // over and Add has to refuse by itself.
        d.txtTbarDistance1.SetText(from);
        d.txtTbarDistance2.SetText(bottom);
        d.cmdAdd.UserClick();
        return d.Label3.Caption();
    };
    // The list still offers the back-to-back bar, or Pick could not choose it; the refusal comes
    // only at Add.
    EXPECT_EQ(add("18\" BTB Tbar", "3", "40"), "Back-to-back towel bars not available in ");
    // A 20" bar starting at 3 ends at 23, past the 20" edge and over the notch, so its height
    // decides: 14 is too near the 12" notch, 16 is clear.
    EXPECT_EQ(add("20\" Tbar", "3", "14"), "T-bar is too close to notch");
    EXPECT_EQ(add("20\" Tbar", "3", "16"), "");
    ASSERT_EQ(Unit().ManualTbars.size(), 1u);
    EXPECT_EQ(Unit().ManualTbars[0].PanelLoc, "Left panel(0)");
    EXPECT_EQ(Unit().ManualTbars[0].Span, 20);
    // Refused only because the panel is taken: the same size and distances are accepted below once
    // the first bar is gone.
    EXPECT_EQ(add("18\" Tbar", "3", "40"), "This panel already has a t-bar");
    EXPECT_GT(product.displays, 0);
    // Removing the first lets a new one in.
    d.lv->SetSelectedIndex(1);
    // The only bar is item 1, so the list counts from one. The double click takes the bar out of
    // the unit's list as well.
    d.lv->UserDblClick();
    EXPECT_TRUE(Unit().ManualTbars.empty());
    EXPECT_EQ(add("18\" Tbar", "3", "40"), "");
}

TEST_F(FittingsTest, BarsOfClearedSlotsAreGoneOnceTheDialogCloses) {
    Panel(true, 0, "Lev Return", 30);
    Unit().ManualTbars = {{"Left panel(0)", 18, 3, 40, false, false, false},
                          {"Left panel(1)", 18, 3, 40, false, false, true}};
    frmTbars& d = Open(bars);
    // The second bar names slot 1, which has no panel, so it is left out of the list on opening;
    // the unit's own list is checked after the unload.
    EXPECT_EQ(d.lv->ItemCount(), 1);
    d.Unload();
    EXPECT_EQ(Unit().ManualTbars.size(), 1u);
}

TEST_F(FittingsTest, RobeHookLimits) {
    Panel(true, 2, "Nch Return", 30, 80, 12);
    Panel(true, 1, "Lev Return", 30);
    Panel(true, 0, "Lev Inline", 30);
    frmRobeHook& d = Open(hooks);
    EXPECT_EQ(d.Strip().front().Tag, "Nch Return(2)L");
    struct Case {
        const char* over;
        const char* down;
        bool added;
    };
    // The panel is 30" plus its 12" seat, so the farthest hook is at 42 - 1.5 = 40.5. Down, 48 is
    // the last value allowed. The upper limits are allowed but 1.5 itself is refused in either
    // direction. The accepted case must come last, since it fills the panel.
    for (const Case& c : {Case{"1.5", "10", false},
                          {"40.5", "48.0625", false},
                          {"40.5", "1.5", false},
                          {"40.5", "48", true}}) {
        PickPicture(d, 0);
        d.txtOver.SetText(c.over);
        d.txtDown.SetText(c.down);
        d.cmdAdd.UserClick();
        EXPECT_EQ(!Unit().ManualHooks.empty(), c.added) << c.over << " " << c.down;
        if (!c.added) {
            EXPECT_EQ(d.Label3.Caption(), "In-valid entry, Check your selections");
        }
    }
    EXPECT_EQ(Unit().ManualHooks[0].PanelLoc, "Left panel(2)");
    // A second hook on the panel: the entry closes at the pick.
    PickPicture(d, 0);
    EXPECT_EQ(d.Label3.Caption(), "One hook per panel allowed");
    EXPECT_FALSE(d.Frame2.Visible());
    // Center on the notched panel: half its width with the seat.
    PickPicture(d, 1);
    // Picture 1 is slot 1, a plain 30" panel, so the centre is 30 / 2 = 15.
    d.Get<forms::CommandButton>("Command1", 3).UserClick();
    EXPECT_EQ(d.txtOver.Text(), "15");
    // 6.1 is 97.6 sixteenths and becomes 98, which is 6.125.
    Type(d.txtOver, "6.1");
    EXPECT_EQ(d.txtOver.Text(), "6.125");
}

TEST_F(FittingsTest, ACenteredHookOnANotchedPanel) {
    Panel(false, 0, "Nch Return", 30, 80, 12);
    frmRobeHook& d = Open(hooks);
    PickPicture(d, 1);  // after the door leaf
    EXPECT_EQ(d.lblFrom.Caption(), "inches from left edge");
    // With a notch the seat is part of the width: (30 + 12) / 2 = 21.
    d.Get<forms::CommandButton>("Command1", 3).UserClick();
    EXPECT_EQ(d.txtOver.Text(), "21");
}

class DoorLineFittingsTest : public FittingsTest {
  protected:
    DoorLineFittingsTest() : FittingsTest(kGlidara) {
        // The dialogs get the fixed and extra panels from the active form, so it has to be set
        // before a test opens one.
        SetActiveForm(&line);
        line.OptHandleRight.SetValue(true);
        Unit().DoorHandle = 11;
    }
    // Clears the pointer while line still exists, since members are destroyed only after this
    // body. The dialogs belong to the base class and go later still.
    ~DoorLineFittingsTest() override { SetActiveForm(nullptr); }
    std::vector<std::string> Tags(const frmPanelStrip& d) {
        std::vector<std::string> tags;
        for (const auto& e : d.Strip()) tags.push_back(e.Tag + "=" + std::to_string(e.Code));
        return tags;
    }
    testing::DoorLineForm line;
};

TEST_F(DoorLineFittingsTest, TheFixedPanelAndTheExtraOneStandBesideTheDoor) {
    Panel(true, 0, "But Return", 20, 80, 6, 10);
    line.fixed.Seat = 6;
    line.extra.Seat = line.extra.Seat2 = 4;
    frmTbars& d = Open(bars);
    // The extra panel takes no towel bar.
    EXPECT_EQ(Tags(d), (std::vector<std::string>{"But Return(0)L=2", "Fixed(0)L=3", "Door(0)L=9"}));
    d.Unload();
    frmRobeHook& h = Open(hooks);
    EXPECT_EQ(Tags(h), (std::vector<std::string>{"But Return(0)L=2", "Fixed(0)L=3", "Door(0)L=9",
                                                 "Extra(0)R=8"}));
    h.Unload();
    // A left handle swaps the two: the extra panel moves to the left and the fixed one to the
    // right. The slot panel stays where it is. Clearing the fixed panel removes its seat, so its
    // code falls from 3 to 1.
    line.OptHandleLeft.SetValue(true);
    line.fixed = {};
    frmRobeHook& left = Open(hooks);
    EXPECT_EQ(Tags(left), (std::vector<std::string>{"But Return(0)L=2", "Extra(0)L=7",
                                                    "Door(0)R=10", "Fixed(0)R=1"}));
}

// Glidara's pull codes have their own families: 31 is a ladder pull, 29 a
// plain one, 32 has no matching bar.
TEST_F(DoorLineFittingsTest, TheBarsMatchTheFamilyOfGlidarasPullCodes) {
    const std::vector<std::string> plain = {"18\" Tbar", "20\" Tbar", "24\" Tbar", "18\" BTB Tbar",
                                            "24\" BTB Tbar"};
    struct Case {
        int handle;
        std::vector<std::string> sizes;
    };
    // All cases use the same 30" panel, wide enough for a 24" bar, so the differences come from
    // the handle code alone. Code 29 has the full plain family here although it offers nothing in
    // the other program.
    for (const Case& c : {Case{31, {"18\" Tbar", "24\" Tbar"}},
                          {29, plain},
                          {32, {}},
                          {12, {"24\" Tbar"}},
                          {11, plain}}) {
        Panel(true, 0, "Lev Return", 30);
        Unit().DoorHandle = c.handle;
        frmTbars& d = Open(bars);
        PickPicture(d, 0);
        EXPECT_EQ(Sizes(d), c.sizes) << c.handle;
        d.Unload();
    }
}

// The fixed panel stands on the floor whatever the slot beside it stands
// on: its bar keeps the 15 in from the bottom of a panel without a rise.
TEST_F(DoorLineFittingsTest, ABarOnTheFixedPanelTakesTheFixedPanelsOwnMeasures) {
    Panel(true, 0, "But Return", 20, 80, 6, 10);
    frmTbars& d = Open(bars);
    // Picture 0 is the slot's own panel with a 10" rise; picture 1 is the fixed panel, whose Rise
    // must read 0 and Width 30 rather than the neighbour's 10 and 20.
    PickPicture(d, 1);
    EXPECT_EQ(d.ll.Caption(), "Fixed(0)L");
    EXPECT_EQ(d.Width, 30);
    EXPECT_EQ(d.Rise, 0);
    EXPECT_EQ(d.Label1.Caption(), "inches from door edge");
    Pick(d.cmbTbarType, "18\" Tbar");
    Type(d.txtTbarDistance2, "10");
    EXPECT_EQ(d.Label3.Caption(), "This distance is too small. Min value is 15");
    EXPECT_EQ(d.ActiveControl(), &d.txtTbarDistance2);
    Type(d.txtTbarDistance2, "65");
    // 11 + 18 = 29 leaves only 1" to the far edge of the 30" panel; 10.5 leaves exactly 1.5 and is
    // accepted.
    d.txtTbarDistance1.SetText("11");
    d.cmdAdd.UserClick();
    EXPECT_EQ(d.Label3.Caption(),
              "The distance from edge (11\") will locate the t-bar closer than 1.5\" from the "
              "opposite edge");
    d.txtTbarDistance1.SetText("10.5");
    d.cmdAdd.UserClick();
    ASSERT_EQ(Unit().ManualTbars.size(), 1u);
    // The stored place drops the side letter that the strip's tag carries.
    EXPECT_EQ(Unit().ManualTbars[0].PanelLoc, "Fixed(0)");
}

TEST_F(DoorLineFittingsTest, AHookOnTheFixedPanelReachesAcrossItsOwnWidth) {
    Panel(true, 0, "But Return", 20, 80, 6, 10);
    line.fixed.Seat = 6;
    frmRobeHook& d = Open(hooks);
    PickPicture(d, 1);
    ASSERT_EQ(d.ll.Caption(), "Fixed(0)L");
    // The slot beside it is only 20 + 6 = 26 wide and would stop at 24.5, so acceptance shows that
    // the fixed panel's width was used.
    d.txtOver.SetText("34.5");  // 30 and the seat, less 1.5
    d.txtDown.SetText("10");
    d.cmdAdd.UserClick();
    ASSERT_EQ(Unit().ManualHooks.size(), 1u) << d.Label3.Caption();
    EXPECT_EQ(Unit().ManualHooks[0].PanelLoc, "Fixed(0)");
}

TEST_F(DoorLineFittingsTest, ABarOnTheNotchedFixedPanelStaysClearOfItsNotch) {
    line.fixed.Seat = 6;
    line.fixed.Rise = 10;
    frmTbars& d = Open(bars);
    PickPicture(d, 0);
    EXPECT_EQ(d.Width, 36);
    auto add = [&](const char* from, const char* bottom) {
        Pick(d.cmbTbarType, "18\" Tbar");
        d.txtTbarDistance1.SetText(from);
        d.txtTbarDistance2.SetText(bottom);
        d.cmdAdd.UserClick();
        return d.Label3.Caption();
    };
    // From 12 the 18" bar ends at 30, just where the 6" seat begins on the 36" width, and at 13 it
    // is too near the 10" rise. From 10 it ends at 28, short of the notch, and the same height is
    // accepted.
    EXPECT_EQ(add("12", "13"), "T-bar is too close to notch");
    EXPECT_EQ(add("10", "13"), "");
}

}  // namespace
}  // namespace heavyglass
