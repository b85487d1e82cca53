// Glidara's product form: the door line sized from the opening, the fixed
// panel and the egress, the slot kinds beside a notched panel, the live
// checks' limits and the wall clamp counts of a glass-to-glass joint.
#include "heavyglass/roller/frm_dere_vevo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/scene/scene_paint.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/form_entries.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;

// Each test opens the product form through Door(), which fills in a plain single door and runs
// display(), then changes boxes or the shared unit state and reads back texts, error lines and
// computed sizes. The form and the tests meet in Unit(), so a value written there counts once
// display() or the handler under test has run. Tables of cases reuse one form where the checks
// depend only on the boxes they set, and elsewhere unload it and open another for the next case.
class DereVevoTest : public ::testing::Test {
  protected:
    // The destructor body runs before the members are destroyed, so the forms close while the
    // program run they belong to is still alive.
    ~DereVevoTest() override { run.CloseForms(); }
    // A single Clear door of the delivered catalogue, no handle allowance.
    frmDereVevo& Door(const std::string& opening, const std::string& door = "31") {
        frmDereVevo& f = run.ShowForm<frmDereVevo>();
        Unit().DoorHandle = 0;
        // A colour has to be picked, because with none selected the checks add the line "! Select
        // Color." to the errors.
        f.glassFrame.cmbColor.SetListIndex(0);
        testing::SetTexts(f, {{"cmbDrGlass", "Clear"},
                              {"txtDrHeight", "78"},
                              {"txtUnitHeight", "78"},
                              {"txtTotal", opening},
                              {"txtDoorWidth", door}});
        f.display();
        return f;
    }
    // This is a substring search, so part of a message is enough to find it, and a shorter text
    // can stand for several variants of a line.
    bool Shows(const forms::TextBox& box, const std::string& line) const {
        return box.Text().find(line) != std::string::npos;
    }

    testing::ProgramRun run{kGlidara, testing::ProgramRun::Fill::FromTemplate};
    // This refers into run and must stay declared after it, since members are initialised in the
    // order of declaration.
    forms::testing::TestHost& host = run.host;
};

// The expected sizes follow from a 2 in lap at each meeting of panels. A 60 opening has one lap,
// so door and fixed panel share 62 and take 31 each. With an extra panel of 6 there are two laps:
// 60 + 4 - 6 = 58, hence 29. For the pair, 70 + 4 = 74 gives a door of 37, and the other 37 is
// split into two panels of 18.5. At 80 an even share would be 41, and the larger size stops at the
// single door's limit of 38.
TEST_F(DereVevoTest, TheSizingButtonsShareTheOpening) {
    struct Case {
        const char* opening;
        const char* extra;
        bool pair;
        bool max;
        const char* door;
        const char* extraAfter;
    };
    for (const Case& c : {Case{"60", "0", false, true, "31", "0"},
                          {"60", "0", false, false, "31", "0"},
                          {"80", "0", false, true, "38", "0"},
                          {"80", "0", false, false, "37", "0"},
                          {"60", "6", false, false, "29", "6"},
                          {"70", "0", true, true, "37", "18.5"}}) {
        frmDereVevo& f = Door(c.opening);
        f.txtPanel.SetText(c.extra);
        if (c.pair) f.ckDouble.SetValue(forms::vbChecked);
        if (c.max)
            f.lblMax_Click();
        else
            f.lblSplit_Click();
        EXPECT_EQ(f.txtDoorWidth.Text(), c.door) << c.opening << " " << c.extra;
        EXPECT_EQ(f.txtPanel.Text(), c.extraAfter) << c.opening << " " << c.extra;
        // Door() resets neither the extra panel nor the pair box, so the form is unloaded instead
        // of carrying them into the next case.
        f.Unload();
    }
}

// Both ways leave equal panels on either side of the door, with two laps of 2 counted: (60 + 4 -
// 31) / 2 = 16.5 for the centred door and (72 + 4 - 30) / 2 = 23 for the pair.
TEST_F(DereVevoTest, CentringAndAPairOfLeavesSetTheExtraPanel) {
    frmDereVevo& f = Door("60");
    f.cmdCenterDoor_Click();
    EXPECT_EQ(f.txtPanel.Text(), "16.5");
    f.Unload();
    frmDereVevo& pair = Door("72", "30");
    pair.ckDouble.SetValue(forms::vbChecked);
    pair.txtTotal.SetText("72");
    // The opening already reads 72 from Door(). Leaving the box after the pair is checked is what
    // has the extra panel worked out again.
    pair.txtTotal.LostFocus();
    EXPECT_EQ(pair.txtPanel.Text(), "23");
}

TEST_F(DereVevoTest, TheFixedPanelAndTheEgressFollowTheDoorLine) {
    struct Case {
        const char* opening;
        const char* door;
        const char* extra;
        int handle;
        double fixed, egress;
        // This is compared with the caption's bold font, which the cases expect at an egress of 15
        // and not at 29.
        bool red;
    };
    // Handle 1 stands 3 in from the strike edge.
    for (const Case& c : {Case{"60", "31", "0", 0, 31, 29, false},
                          {"50", "31", "4", 0, 19, 15, true},
                          {"48", "20", "0", 1, 30, 15, true}}) {
        frmDereVevo& f = Door(c.opening, c.door);
        // The handle has to be set after Door(), which puts it back to 0, and before display(),
        // which works out the egress again.
        Unit().DoorHandle = c.handle;
        Unit().cpEdge = 3;
        f.txtPanel.SetText(c.extra);
        f.display();
        // The fixed panel is what the door and the extra panel leave, plus the laps: 60 + 2 - 31 =
        // 31 with one lap, and 50 + 4 - 31 - 4 = 19 with two.
        EXPECT_EQ(f.myFixed(), c.fixed) << c.opening;
        EXPECT_EQ(f.EstimatedEgress(), c.egress) << c.opening;
        // The caption shows a whole number. The egress values in the table are whole too, so the
        // conversion to int drops nothing.
        EXPECT_EQ(f.lblEgres.Caption(), "Estimated egress : " + std::to_string(int(c.egress)));
        EXPECT_EQ(f.lblEgres.FontBold(), c.red) << c.opening;
        f.Unload();
    }
}

TEST_F(DereVevoTest, ANotchedDoorLinePanelTakesOnlyAButtReturnBesideIt) {
    frmDereVevo& f = Door("60");
    ASSERT_EQ(f.panels.cmbLeftOfDoor(0).ListCount(), 4);
    // Handle right: the fixed panel stands left of the door.
    f.SetPanelNotch(0, PanelNotch{.Seat = 4, .Rise = 6});
    // The count is asserted first because List(1) below needs a second entry. The list on the
    // other side of the door keeps its four choices, so the notch narrows just the side its panel
    // stands on.
    ASSERT_EQ(f.panels.cmbLeftOfDoor(0).ListCount(), 2);
    EXPECT_EQ(f.panels.cmbLeftOfDoor(0).List(1), "Butt Return");
    EXPECT_EQ(f.panels.cmbRightOfDoor(0).ListCount(), 4);
}

// Both limits are inclusive: a door of exactly 38, or 42 for a pair, passes, and a sixteenth more
// is refused.
TEST_F(DereVevoTest, TheLimitsOfTheDoorAndTheLevel) {
    frmDereVevo& f = Door("80", "38");
    struct Case {
        bool pair;
        const char* width;
        bool refused;
    };
    for (const Case& c : {Case{false, "38", false},
                          {false, "38.0625", true},
                          {true, "42", false},
                          {true, "42.0625", true}}) {
        // The same form serves all four cases, so the box is set both ways and not just checked
        // for the pairs.
        f.ckDouble.SetValue(c.pair ? forms::vbChecked : forms::vbUnchecked);
        f.txtDoorWidth.SetText(c.width);
        f.display();
        const std::string line = c.pair ? "! Max Door Size is 42\"" : "! Max Door Size is 38\"";
        EXPECT_EQ(Shows(f.limits.txtError, line), c.refused) << c.width;
        // The shorter text matches the single and the pair message alike, so a width that is
        // accepted must raise neither of them.
        EXPECT_EQ(Shows(f.limits.txtError, "Max Door Size"), c.refused) << c.width;
    }
    f.ckDouble.SetValue(forms::vbUnchecked);
    f.txtDoorWidth.SetText("36");
    // The level value is negative here, so the limit of 1 in is held against its size and not its
    // sign: -1 passes and -1.0625 is refused.
    Unit().drLevVal = -1;
    f.display();
    EXPECT_FALSE(Shows(f.limits.txtError, "out of level"));
    Unit().drLevVal = -1.0625;
    f.display();
    EXPECT_TRUE(Shows(f.limits.txtError, "! Max out of level condition allowed is 1\"."));
}

// A bar on the notched fixed panel may reach the panel's width and seats
// less 1 1/2 (31 + 4 + 2 - 1.5 here), and no further.
TEST_F(DereVevoTest, ATowelBarOnTheFixedPanelMayReachItsSeatsLessOneAndAHalf) {
    frmDereVevo& f = Door("60");
    f.SetPanelNotch(0, PanelNotch{.Seat = 4, .Seat2 = 2, .Rise = 6, .Rise2 = 10});
    f.display();
    ASSERT_EQ(f.myFixed(), 31);
    for (const auto& [fromSide, wide] : {std::pair{11.5, false}, {11.5625, true}}) {
        // The bar's far end is its span plus its distance from the side: 24 + 11.5 = 35.5 just
        // reaches the limit, and 24 + 11.5625 = 35.5625 passes it. Assigning the list replaces the
        // bar of the case before, so one bar is checked at a time.
        Unit().ManualTbars = {
            ManualTbarRecord{.PanelLoc = "Fixed(0)", .Span = 24, .FromSide = fromSide}};
        const std::vector<std::string> errors = f.CheckTowelBars();
        // Counting the line, instead of looking for it, also catches a bar that is reported twice.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), "! T-bar is too wide, fixed panel"),
                  wide ? 1 : 0)
            << fromSide << ::testing::PrintToString(errors);
    }
}

// The two doors differ by less than a third of a square inch, 3157.03 against 3157.34, and that is
// enough to cross the rating of 110. Both widths stay under 38, clear of the single door's size
// limit.
TEST_F(DereVevoTest, TheDoorGlassMayWeighItsRatingAndNoMore) {
    frmDereVevo& f = Door("80", "38");
    const struct {
        const char *width, *height;
        double weight;
        bool refused;
    } cases[] = {{"37.5", "84.1875", 110.00, false}, {"37.8125", "83.5", 110.01, true}};
    for (const auto& c : cases) {
        testing::SetTexts(
            f, {{"txtDoorWidth", c.width}, {"txtDrHeight", c.height}, {"txtUnitHeight", c.height}});
        f.display();
        // The weight is read from the glass list after display(). If no piece is named "Door", or
        // it has no weight, this stays 0 and the comparison below fails.
        double weight = 0;
        for (const auto& lite : mGlass::GlassPieces().Pieces)
            if (lite->Name() == "Door") weight = lite->Weight().value_or(0);
        EXPECT_NEAR(weight, c.weight, 1e-4) << c.width;
        EXPECT_EQ(Shows(f.limits.txtError,
                        "! Load rating exceeded-Door. Try smaller door width or height. Max 110"),
                  c.refused)
            << c.width;
    }
}

TEST_F(DereVevoTest, AnEgressUnderSeventyPercentOfTheDoorIsWarned) {
    // 61 - 36 = 25 clear of a 36 in door: 69%.
    frmDereVevo& f = Door("61", "36");
    EXPECT_EQ(f.EstimatedEgress(), 25);
    EXPECT_TRUE(Shows(f.limits.txtWarn, "! Unit egress is less than 70% of door size "));
    // A quarter inch more opening gives 25.25 clear, and 25.25 / 36 is just over 70%, so the
    // warning goes away.
    f.txtTotal.SetText("61.25");
    f.display();
    EXPECT_FALSE(Shows(f.limits.txtWarn, "egress"));
}

TEST_F(DereVevoTest, ALiteTooLargeIsAnErrorLineAndTheOtherRowsStillRun) {
    // The fixed panel of a 150 in opening is cut 114 wide: over the glass's limit.
    frmDereVevo& f = Door("150", "38");
    // Clearing the colour adds a second, unrelated error, which shows that the glass failure does
    // not stop the checks that follow it.
    f.glassFrame.cmbColor.SetListIndex(-1);
    f.display();
    EXPECT_TRUE(Shows(f.limits.txtError, "exceeded for Clear glass"));
    EXPECT_TRUE(Shows(f.limits.txtError, "! Select Color."));
    // display() reports by its text lines alone. The message box comes from CheckErrors(), so its
    // answer has to be queued before that call, which returns true while errors stand.
    EXPECT_TRUE(host.Boxes().empty());
    host.Answer("Correct errors before continuing", "OK");
    EXPECT_TRUE(f.CheckErrors());
}

TEST_F(DereVevoTest, AGlassToGlassJointAtTheWallCountsByItsTallerPanel) {
    frmDereVevo& f = Door("60");
    UnitState& u = Unit();
    u.manualClamps = true;
    u.AtWall = 4, u.AtTop = 0;
    // Builds two level returns with a wall beyond them and returns the first line of the clamp
    // check, or an empty text if there is none. Each slot starts from a new PanelSlot so that
    // nothing is left from the call before. The unit is on manual clamps and none are entered
    // here, so the line states how many the joint requires.
    auto joint = [&](double inner, double outer) {
        u.LeftSlots[0] = PanelSlot{};
        u.LeftSlots[0].Kind = "Lev Return", u.LeftSlots[0].Width = 20;
        u.LeftSlots[0].HeightL = inner;
        u.LeftSlots[1] = PanelSlot{};
        u.LeftSlots[1].Kind = "Lev Return", u.LeftSlots[1].Width = 20;
        u.LeftSlots[1].HeightL = outer;
        u.LeftSlots[2].Kind = "Wall";
        const std::vector<std::string> lines = f.CheckClampCounts();
        return lines.empty() ? std::string() : lines.front();
    };
    EXPECT_EQ(joint(50, 55), "! Left panel(1) GTG clamps : One required .");
    EXPECT_EQ(joint(72, 72), "! Left panel(1) GTG clamps : Two required .");
    // Heights on both sides of 60: held as the tall joint.
    EXPECT_EQ(joint(72, 50), "! Left panel(1) GTG clamps : Two required .");
}

// Styles 3 and 1 take 3/8 in off the door and add 3/8 in to the unit height, so 80 and 80 become
// 79.625 and 80.375. Style 2 leaves both heights as they are, and style 0 raises the door to the
// unit height. Each style also picks its own top.
TEST_F(DereVevoTest, TheInstallStylesSetTheTopAndTheHeights) {
    struct Case {
        int style;
        const char* door;
        const char* unit;
        const char* doorAfter;
        const char* unitAfter;
        int top;
    };
    for (const Case& c : {Case{3, "80", "80", "79.625", "80.375", 4},
                          {1, "80", "80", "79.625", "80.375", 1},
                          {2, "78", "80", "78", "80", 2},
                          {0, "78", "80", "80", "80", 0}}) {
        frmDereVevo& f = Door("60");
        Unit().OptionsConfirmed = false;
        f.txtDrHeight.SetText(c.door);
        f.txtUnitHeight.SetText(c.unit);
        // If the form already stands on the wanted style, selecting it again would be no change,
        // so the handler is called directly. Otherwise setting the index brings about the click.
        if (f.glassFrame.cmbPanelInstallStyle.ListIndex() == c.style)
            f.cmbPanelInstallStyle_Click();
        else
            f.glassFrame.cmbPanelInstallStyle.SetListIndex(c.style);
        EXPECT_EQ(f.txtDrHeight.Text(), c.doorAfter) << c.style;
        EXPECT_EQ(f.txtUnitHeight.Text(), c.unitAfter) << c.style;
        EXPECT_EQ(Unit().AtTop, c.top) << c.style;
        // The style is part of the loop condition, so the eight top options are looked at for
        // style 0 alone, where all of them must be disabled.
        for (int i = 0; c.style == 0 && i <= 7; ++i) EXPECT_FALSE(f.edges.optTop(i).Enabled()) << i;
        f.Unload();
    }
}

// The gap depends on the top choice and the install style together: choice 3 gives 0.5 with style
// 2 but 0.1875 with style 1, and style 1 with choice 5 gives 0.75.
TEST_F(DereVevoTest, TheTopChoicesGapsAndTheSleeveOver) {
    frmDereVevo& f = Door("60");
    UnitState& u = Unit();
    struct Case {
        int style;
        int top;
        double gap;
    };
    for (const Case& c : {Case{2, 3, 0.5}, {1, 3, 0.1875}, {3, 3, 0.25}, {1, 5, 0.75}}) {
        u.PanelInstall = static_cast<int16_t>(c.style);
        // Every case starts from the same gap, so a result never depends on what the case before
        // it left.
        u.TopGap = 0.25;
        f.optTop_Click(c.top);
        EXPECT_DOUBLE_EQ(u.TopGap, c.gap) << c.style << " " << c.top;
    }
    // The menu entry is checked beforehand so that choice 6 has something to clear. The same click
    // also brings the gap to 0.
    f.menus.mnuIncludeGTG->SetChecked(true);
    u.SleeveOverAtWall = false;
    f.optTop_Click(6);
    EXPECT_FALSE(u.SleeveOverAtWall);
    EXPECT_FALSE(f.menus.mnuIncludeGTG->Checked());
    EXPECT_DOUBLE_EQ(u.TopGap, 0);
}

TEST_F(DereVevoTest, ANewUnitHasALowProfileBottomAndNoWallChannel) {
    // The form itself is not needed: Door() writes neither of these fields, so the unit shows what
    // opening the form leaves in them.
    Door("60");
    EXPECT_EQ(Unit().AtBtm, 1);
    EXPECT_EQ(Unit().AtWall, 0);
}

TEST_F(DereVevoTest, EveryActivationReadsTheOutOfSquareMode) {
    host.AnswerOthers(std::string("OK"));
    for (auto [text, mode] : {std::pair{"1", 1}, {"2", 2}, {"abc", 0}, {"0", 0}}) {
        // The setting is written before the form is shown because it is read on activation.
        // Messages raised until then are dropped, so the check below sees those of the opening
        // alone.
        modINI::WriteIni("CUSTOMER", "OutSqCalc", text, Start().SettingsPath);
        host.TakeMessages();
        frmDereVevo& f = Door("60");
        // Mode 0 has two causes: "0" is a valid number and must stay silent, while "abc" falls
        // back to 0 and must leave a message.
        EXPECT_EQ(Unit().OutOfSquareMode, mode) << text;
        // A value that is no number is named, and the default taken.
        EXPECT_EQ(host.TakeMessages().empty(), mode != 0 || text[0] == '0') << text;
        // Changing the setting while the form is open and activating it again shows that the mode
        // is not read just once, at loading.
        modINI::WriteIni("CUSTOMER", "OutSqCalc", "1", Start().SettingsPath);
        f.Form_Activate();
        EXPECT_EQ(Unit().OutOfSquareMode, 1) << text;
        f.Unload();
    }
}

TEST_F(DereVevoTest, ASizeBoxRefusesAWord) {
    frmDereVevo& f = Door("60");
    host.AnswerOthers(std::string("OK"));
    // A text of ten thousand digits stands for a number far too large to be a size. The failure
    // messages cut the text to ten characters because of it.
    const std::string digits(10000, '9');
    struct Case {
        forms::TextBox* box;
        std::string typed;
        const char* after;
    };
    // A text that cannot be read is refused with the box's message alone.
    for (const Case& c : {Case{&f.txtDoorWidth, "abc", "0"},
                          {&f.txtDoorWidth, "28 7/x", "0"},
                          {&f.txtDoorWidth, "-5", "0"},
                          {&f.txtDoorWidth, digits, "0"},
                          {&f.txtPanel, "six", "0"},
                          {&f.txtTotal, "abc", "31"},
                          {&f.txtDoorWidth, "30 1/2", "30.5"}}) {
        // The door width is put back for every case, since a refused entry leaves 0 in it. The
        // opening does not fall to 0 when refused but ends at 31, the same as this width.
        f.txtDoorWidth.SetText("31");
        host.TakeMessages();
        c.box->SetText(c.typed);
        c.box->LostFocus();
        EXPECT_EQ(c.box->Text(), c.after) << c.typed.substr(0, 10);
        std::vector<std::string> expected;
        if (std::string(c.after) != "30.5") expected.push_back("Error: Width Not a valid 16th");
        // Comparing the whole list requires exactly one message for a refused text and none for
        // "30 1/2", which is read as 30.5.
        EXPECT_EQ(host.TakeMessages(), expected) << c.typed.substr(0, 10);
    }
    int enter = 13;
    // The key code is passed by reference, and setting it to 0 swallows the Enter key.
    f.txtPanel.KeyPress(enter);
    EXPECT_EQ(enter, 0);
}

TEST_F(DereVevoTest, TheFirstReturnOfARunShowsHowReturnsAreMeasured) {
    frmDereVevo& f = Door("60");
    int notes = 0;
    // Other modal forms are let through uncounted. The left and then the right side get a return,
    // and the note must appear for the first of them alone.
    host.onModal = [&](forms::Form& shown) {
        if (shown.Name() == "RtnView") ++notes;
    };
    f.panels.cmbLeftOfDoor(0).SetText("Lev Return");
    f.cmbLeftOfDoor_Click(0);
    f.panels.cmbRightOfDoor(0).SetText("Nch Return");
    f.cmbRightOfDoor_Click(0);
    EXPECT_EQ(notes, 1);
    f.txtUnitHeight.GotFocus();
    EXPECT_EQ(f.glassFrame.lblNote.Caption(),
              "Unit Height applies to panels/transoms. Transoms will be allowed between 4 and 24 "
              "inches tall");
}

TEST_F(DereVevoTest, AFloorThatFallsRaisesTheRightEdge) {
    frmDereVevo& f = Door("60");
    // The handler works the dialog while cmdLevel_Click is still running, so it must be in place
    // before the click. The cast is unchecked and relies on the level dialog being the modal form
    // shown. The value box is left before OK so that its entry is taken in.
    host.onModal = [](forms::Form& shown) {
        auto& d = static_cast<frmLevelDetail&>(shown);
        d.cmbLevelMovement.SetText("Fall");
        d.txtLevelValue.SetText("0.25");
        d.txtLevelValue.LostFocus();
        d.cmdOK.UserClick();
    };
    f.cmdLevel_Click();
    // A fall of 0.25 makes the right edge taller, not shorter: 78 + 0.25 = 78.25, for the door and
    // the unit alike.
    EXPECT_EQ(f.txtDrHeight2.Text(), "78.25");
    EXPECT_EQ(f.txtUnitHeight2.Text(), "78.25");
    EXPECT_EQ(f.lblLevel.Caption(), "The Right side should Fall by 0.25 inch.");
    EXPECT_TRUE(f.txtDrHeight2.Visible());
}

TEST_F(DereVevoTest, RainIsPricedOnRequestAndKdGlassTakesBackEveryKdPanel) {
    frmDereVevo& f = Door("60");
    forms::ComboBox& glass = f.glassFrame.cmbDrGlass;
    // The picks below go by position, so the test first makes sure that entry 2 is Rain.
    ASSERT_EQ(glass.List(2), "Rain");
    glass.UserPick(2);
    EXPECT_TRUE(Unit().PriceOnRequest);
    // One flag is set on each side, in different slots, to show that the next pick clears both
    // sides and not just the first slot.
    Unit().LeftSlots[0].GlassKD = Unit().RightSlots[1].GlassKD = true;
    glass.UserPick(0);
    EXPECT_FALSE(Unit().PriceOnRequest);
    EXPECT_EQ(Unit().DoorGlassIndex, 0);
    EXPECT_FALSE(Unit().LeftSlots[0].GlassKD || Unit().RightSlots[1].GlassKD);
}

// The change needs three things at once: an in-house run, all three boxes checked and the first
// activation. The first two calls each lack one of these and must leave the glass at Clear. The
// third moves the choice to the glass list and clears the boxes.
TEST_F(DereVevoTest, AnInHouseDoorLineAllKdTakesKdGlassAtTheFirstActivation) {
    frmDereVevo& f = Door("60");
    Start().InHouse = true;
    f.ckDoorKD.SetValue(forms::vbChecked);
    f.ckFixedKD.SetValue(forms::vbChecked);
    f.FirstActivation(true);
    EXPECT_EQ(f.glassFrame.cmbDrGlass.Text(), "Clear") << "the extra panel's box is clear";
    f.ckExtraKD.SetValue(forms::vbChecked);
    f.FirstActivation(false);
    EXPECT_EQ(f.glassFrame.cmbDrGlass.Text(), "Clear") << "only at the first activation";
    f.FirstActivation(true);
    EXPECT_EQ(f.glassFrame.cmbDrGlass.Text(), "KD");
    for (forms::CheckBox* box : {&f.ckDoorKD, &f.ckFixedKD, &f.ckExtraKD})
        EXPECT_EQ(box->Value(), forms::vbUnchecked) << box->Name();
    // The switch belongs to Start() and not to the form, so the test puts it back itself. The
    // checks above are EXPECTs, so a failed one still gets here.
    Start().InHouse = false;
}

TEST_F(DereVevoTest, APressOnThePreviewOnlyStartsADragFromWhereItWasMade) {
    frmDereVevo& f = Door("60");
    forms::PictureBox& pic = f.viewer.pic1s;
    // The view is shared beyond this form, so the test starts from a default one and puts a
    // default one back at the end.
    scene::View() = suite::PlanView{};
    pic.MouseDown(forms::vbLeftButton, 0, 10, 10);
    pic.MouseDown(forms::vbRightButton, 0, 100, 100);
    pic.MouseDown(forms::vbMiddleButton, 0, 100, 100);
    // The move is 10 across and -10 down from the right press at 100, 100, which gives a pan of
    // 300 and -300. Measured from the left press at 10, 10 it would be 100 across and ten times
    // the pan.
    pic.MouseMove(forms::vbRightButton, 0, 110, 90);
    EXPECT_FLOAT_EQ(scene::View().PanX, 300);  // 10 across, not 100 from the left press
    EXPECT_FLOAT_EQ(scene::View().PanY, -300);
    using Kind = forms::testing::HostCall::Kind;
    for (Kind k : {Kind::ClipboardClear, Kind::ClipboardSetPicture})
        EXPECT_EQ(host.Count(k), 0) << "only a copy command writes the clipboard";
    scene::View() = suite::PlanView{};
}

}  // namespace
}  // namespace heavyglass
