// Swingara's live checks as the dealer meets them in the two boxes, the
// glass limits and deduct tests, and the blocking check with its override.
#include <gtest/gtest.h>

#include "heavyglass/common/form/live_errors.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/glass_limits.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "heavyglass/hinge/tests/swingara_fixture.h"
#include "platform/basic/text.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;

// A hinged door of the delivered catalogue, correct in every entry.
class SwingaraChecksTest : public testing::SwingaraTest {
  protected:
    // The baseline the tests change from. The total opening has to equal the door width of 30,
    // since a larger one brings up a warning by itself.
    SwingaraChecksTest() {
        frmSwingara& f = Form();
        f.glassFrame.cmbColor.SetListIndex(0);
        f.glassFrame.cmbDrGlass.SetText("Clear");
        f.cmbHingeType.SetListIndex(0);
        f.OptHngLeft.SetValue(true);
        Door("30", "72", "72");
        f.txtTotal.SetText("30");
        u.HngEdge = 8;
        u.DoorHandle = 11;
    }
    // Leaves the total opening as it is; a test that needs it to match a new width sets txtTotal
    // itself.
    void Door(const char* width, const char* height, const char* unit) {
        Form().txtDoorWidth.SetText(width);
        Form().txtDrHeight.SetText(height);
        Form().txtUnitHeight.SetText(unit);
    }
    // The message lines of a box after the checks ran.
    std::vector<std::string> Lines(const forms::TextBox& box) {
        // Refreshes the form first, so each call reruns the checks on the current unit. Only lines
        // starting with "!" are kept, which drops the box's heading.
        Form().display();
        std::vector<std::string> lines;
        for (const std::string& l : basic::Split(box.Text(), "\r\n"))
            if (basic::Left(l, 1) == "!") lines.push_back(l);
        return lines;
    }
    // Both helpers go through Lines, so asking for errors and then for warnings runs the checks
    // twice. A finding must therefore survive a repeated run.
    std::vector<std::string> Errors() { return Lines(Form().limits.txtError); }
    std::vector<std::string> Warnings() { return Lines(Form().limits.txtWarn); }
    static bool Has(const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    UnitState& u = Unit();
};

TEST_F(SwingaraChecksTest, ACorrectUnitShowsNeitherBox) {
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_FALSE(Form().limits.txtError.Visible());
    EXPECT_FALSE(Form().limits.txtWarn.Visible());
    EXPECT_FALSE(u.HasWarnings);
    // A warning alone shows its box only.
    Form().txtTotal.SetText("31");
    // The opening of 31 is one inch more than the 30-inch door with no inlines beside it.
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{"! Total opening is greater than door plus inlines."});
    EXPECT_TRUE(Form().limits.txtWarn.Visible());
    EXPECT_FALSE(Form().limits.txtError.Visible());
    EXPECT_TRUE(u.HasWarnings);
    // While the form loads, the headings alone.
    Form().loading = true;
    // The total is still 31 here, so the missing warning line is due to the loading flag alone.
    // The flag is cleared again below, as the form would otherwise go on skipping its checks.
    Form().UnitChecks();
    EXPECT_EQ(Form().limits.txtWarn.Text(), "Warnings: (no warranty if ignored)\r\n");
    Form().loading = false;
}

TEST_F(SwingaraChecksTest, TheMatteBlackClipErrorStandsWhileTheClipsAre) {
    // Choosing this finish raises a message box, so its answer has to be queued before the text is
    // set.
    host.Answer("Only the Beveled-HD Adj", "OK");
    Form().glassFrame.cmbColor.SetText("Matte Black");
    u.AtWall = 3;
    EXPECT_TRUE(Has(Errors(), "! Matte Black Clips are Not available."));
    // Checked again (every change runs the checks twice): still there.
    EXPECT_TRUE(Has(Errors(), "! Matte Black Clips are Not available."));
    // The finish stays Matte Black; changing AtWall alone takes the error away.
    u.AtWall = 1;
    EXPECT_FALSE(Has(Errors(), "Matte Black"));
}

TEST_F(SwingaraChecksTest, DoorLimitsNameWhatWasChecked) {
    u.HngType = 1;
    Form().optFrench.SetValue(true);
    const struct {
        const char* width;
        // The limit of 65 is itself allowed, and the first sixteenth above it is refused.
        bool fails;
    } cases[] = {{"64", false}, {"65", false}, {"65.0625", true}};
    for (const auto& c : cases) {
        Door(c.width, "72", "72");
        Form().txtTotal.SetText(c.width);
        EXPECT_EQ(Has(Errors(),
                      "! Hinge load rating exceeded-Panel Width. Try smaller door width "
                      "or H10 Series Hinge. Max 65"),
                  c.fails)
            << c.width;
        // One leaf's glass is checked against the width limit.
        EXPECT_FALSE(Has(Errors(), "Glass width exceeded")) << c.width;
    }
    // A single leaf on the heavy-duty hinge has its own limit of 36.5, and 36.5625 is one
    // sixteenth over it. The text ends with that limit and offers no other hinge series, unlike
    // the one for type 1.
    Form().OptHngLeft.SetValue(true);
    u.HngType = 3;
    Door("36.5625", "72", "72");
    EXPECT_TRUE(Has(Errors(), "Try smaller door width. Max 36.5"));
}

// A pair may weigh twice one leaf's limit, 2 x 140 = 280. The first door would be too heavy for
// one leaf but passes as a pair; the other two stand just below and just above 280.
TEST_F(SwingaraChecksTest, AHeavyDutyFrenchPairCarriesTwoLeavesWeight) {
    u.HngType = 3;
    Form().optFrench.SetValue(true);
    // 3/8 glass, no panels: (width - 3/8) x (height - 3/8) at 0.035 lb a square inch.
    const struct {
        const char *width, *height;
        double weight;
        bool refused;
    } cases[] = {
        {"60", "72", 149.49, false},   // over one leaf's 140
        {"72", "112", 279.83, false},  // just within the pair's 280
        {"72", "113", 282.35, true},
    };
    for (const auto& c : cases) {
        Door(c.width, c.height, c.height);
        Form().txtTotal.SetText(c.width);
        EXPECT_DOUBLE_EQ(modSwingara::DoorWeight(), c.weight) << c.height;
        EXPECT_EQ(Has(Errors(),
                      "! Hinge load rating exceeded-Panel Weight. Try smaller door width. Max 280"),
                  c.refused)
            << c.height;
        // Weight and width are separate findings. A pair 72 inches wide draws no width line with
        // this hinge, though the type 1 pair is refused above 65.
        EXPECT_FALSE(Has(Errors(), "Panel Width")) << c.height;
    }
}

TEST_F(SwingaraChecksTest, HeaderClearanceAndHingeEdge) {
    // AtTop 5 is the header case. Setting it back to 0 further down takes the header out of play
    // before the hinge edge is tested.
    u.AtTop = 5;
    // The unit must stand at least 1 7/16 above the door; a door as high as
    // the unit is another finding's.
    const std::pair<const char*, bool> doors[] = {
        {"79", true}, {"78.625", true}, {"78.5625", false}, {"80", false}};
    // For a unit of 80 the highest door is 80 - 1.4375 = 78.5625, the 78 9/16 of the message. That
    // height passes, and 78.625, one sixteenth more, is refused.
    for (const auto& [door, refused] : doors) {
        Door("30", door, "80");
        EXPECT_EQ(Has(Errors(), "! Door height will interfeer with header. Enter 78 9/16 or less"),
                  refused)
            << door;
    }
    // For a unit of 100 the limit is 98.5625, so 99 is refused. As texts 99 would sort after 100,
    // so this case also needs a comparison by number.
    Door("30", "99", "100");
    EXPECT_TRUE(Has(Errors(), "interfeer"));
    u.AtTop = 0;
    // Both bounds are allowed: 4 and 20 pass, while 3 and 21 are refused.
    for (int edge : {3, 4, 20, 21}) {
        u.HngEdge = static_cast<int16_t>(edge);
        EXPECT_EQ(Has(Errors(), "! Locate hinges between 4 and 20 inches from edge"),
                  edge == 3 || edge == 21)
            << edge;
    }
}

TEST_F(SwingaraChecksTest, GlassLimits) {
    using namespace modSwingara;
    // A size may exceed the named maximum by up to a quarter inch: 72.25 passes against 72, and
    // 72.3125 is refused. The height of Rain glass follows the same rule with 84.25 against 84.
    EXPECT_EQ(CheckGlassMaxWidth("72.25", "Clear"), "");
    EXPECT_EQ(CheckGlassMaxWidth("72.3125", "Clear"),
              "! Glass width exceeded for Clear glass. Max Width = 72");
    EXPECT_EQ(CheckGlassMaxHeight("84.25", "Rain"), "");
    EXPECT_EQ(CheckGlassMaxHeight("84.3125", "Rain"),
              "! Glass height exceeded for Rain glass.  Max Height = 84");
    // KD passes at 100 inches, and further down also below the 5-inch minimum that stops Clear.
    EXPECT_EQ(CheckGlassMaxWidth("100", "KD"), "");
    EXPECT_EQ(CheckMinPolishWidth("4.9375", true, "Clear"),
              "! Panel Glass Widths smaller than 5 inches cannot be mitered. Minimum Width "
              "Exception");
    EXPECT_EQ(CheckMinPolishWidth("4.9375", true, "KD"), "");
    // Here the limit itself is refused: 149.99 passes and 150 does not, with none of the allowance
    // the sizes have.
    EXPECT_EQ(CheckGlassWeight(149.99), "");
    EXPECT_NE(CheckGlassWeight(150).find("heavier than KOV will supply. (150)"), std::string::npos);
    // Customer glass: no limit.
    Form().glassFrame.ckKOVglass.SetValue(false);
    EXPECT_EQ(CheckGlassMaxWidth("100", "Clear"), "");
    // An empty size is an entry error without a line.
    u.EntryErrorFlag = 0;
    EXPECT_EQ(CheckGlassMaxHeight("", "Clear"), "");
    EXPECT_EQ(u.EntryErrorFlag, 1);
}

TEST_F(SwingaraChecksTest, DeductTestsTellUnlessTurnedOff) {
    using namespace modSwingara;
    u.drBtmGap = 0.375, u.drDeduct = 0.4375, u.drTopGap = 0.1875, u.drDeductInline = true;
    host.Answer("Non-standard door deducts are being used", "OK");
    EXPECT_FALSE(CheckDoorDeducts());
    // These wall values count as standard, so no further message is queued for them.
    u.AtWall = 7, u.walldHigh = 0.3125;
    EXPECT_TRUE(CheckWallDeducts());
    u.AtWall = 5;
    // With NS_Warning at 1 the result is still false but no box is shown. The list of shown boxes
    // at the end proves it, as it holds the door's message alone.
    modINI::WriteSetting("Swingara", "NS_Warning", "1", Start().SettingsPath);
    EXPECT_FALSE(CheckWallDeducts());  // never standard; not told
    EXPECT_EQ(Shown(), std::vector<std::string>{"Non-standard door deducts are being used"});
}

TEST_F(SwingaraChecksTest, PanelRoutines) {
    frmSwingara& f = Form();
    f.OptHngRight.SetValue(true);
    u.RightSlots[0].Kind = "Inline";
    u.RightSlots[0].Width = 30;
    u.RightSlots[1].Kind = "Wall";
    // The hinge panel ends at a wall, which does not secure its top. A header does, and so do the
    // two extra hardware entries set below without a header.
    EXPECT_FALSE(f.HingePanelTopSecured());
    u.AtTop = 5;
    EXPECT_TRUE(f.HingePanelTopSecured());
    u.AtTop = 0;
    u.xHardware[0] = 1, u.xHardware[1] = 2;
    EXPECT_TRUE(f.HingePanelTopSecured());
    u.AtWall = 0, u.AtBtm = 1, u.AtTop = 6;
    // The bottom is one held side, and neither AtWall 0 nor AtTop 6 supplies a second. The sleeve
    // at the wall does.
    EXPECT_FALSE(f.PanelsHeldTwoSides());
    u.SleeveOverAtWall = true;
    EXPECT_TRUE(f.PanelsHeldTwoSides());
    // Robe hooks too near the edge of a 30-inch panel are removed, each named.
    u.ManualHooks = {{"Right panel(0)", 1.5, 10},
                     {"Right panel(0)", 1.5625, 10},
                     {"Right panel(0)", 28.5, 10},
                     {"Right panel(0)", 28.5625, 10}};
    // On this 30-inch panel a hook stays when it is more than 1.5 from the left and no further
    // than 28.5, which is 30 - 1.5. The outer two of the four are therefore taken.
    const std::vector<std::string> told = f.FlagHooksNearEdge();
    // Removal only marks the entry. The list keeps its length, so the positions used here stay
    // valid.
    EXPECT_TRUE(u.ManualHooks[0].Deleted);
    EXPECT_FALSE(u.ManualHooks[1].Deleted);
    EXPECT_FALSE(u.ManualHooks[2].Deleted);
    EXPECT_TRUE(u.ManualHooks[3].Deleted);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0],
              "! Robe hook on Right panel(0) removed: 1.5\" from the edge is within 1 1/2\" of "
              "the panel's edge.");
    // The checks run again here, and a hook already marked as deleted is still named.
    EXPECT_TRUE(Has(Warnings(), "! Robe hook on Right panel(0) removed: 28.5625\""));
}

TEST_F(SwingaraChecksTest, TowelBarsPlacedByHand) {
    u.LeftSlots[0].Kind = "Lev Inline";
    u.LeftSlots[0].Width = 30;
    // The bar ends at 4.5 + 24 = 28.5, exactly 1.5 short of the panel's 30 inches, which is
    // allowed. One sixteenth further, at 28.5625, it is too wide.
    u.ManualTbars = {{"Left panel(0)", 24, 4.5, 30, false, false}};
    EXPECT_FALSE(Has(Errors(), "T-bar"));
    u.ManualTbars[0].FromSide = 4.5625;
    // Bars name their panel counting from 0, while the messages count from 1, so panel(0) is
    // reported as panel(1).
    EXPECT_TRUE(Has(Errors(), "! T-bar is too wide, Left panel(1)"));
    // A double-notched right panel: the notch, then the width.
    u.RightSlots[0] = {};
    u.RightSlots[0].Kind = "Nch Dbl Inline";
    u.RightSlots[0].Width = 20, u.RightSlots[0].ButtressWidth = 6;
    u.RightSlots[0].ButtressHeight = 10, u.RightSlots[0].ButtressWidth2 = 6;
    u.RightSlots[0].ButtressHeight2 = 10;
    u.ManualTbars = {{"Right panel(0)", 20, 5, 20, false, false}};
    // At 5 from the side only the notch is reported. At 11 the width finding joins it, and the
    // notch line still comes first.
    EXPECT_EQ(Form().CheckTowelBars(),
              std::vector<std::string>{"! T-bar is too close to notch, Right panel(1)"});
    u.ManualTbars[0].FromSide = 11;
    EXPECT_EQ(Form().CheckTowelBars(),
              (std::vector<std::string>{"! T-bar is too close to notch, Right panel(1)",
                                        "! T-bar is too wide, Right panel(1)"}));
    // The pull they must match.
    u.ManualTbars = {{"Left panel(0)", 18, 3, 30, false, false}};
    // With this pull an 18-inch bar is refused and a 24-inch one accepted. At 3 from the side the
    // longer bar ends at 27, so it raises no width finding either.
    u.DoorHandle = 12;
    EXPECT_EQ(
        Form().CheckTowelBars(),
        std::vector<std::string>{"! Towel bar to match Deluxe Pull is not available in 18\""});
    u.ManualTbars[0].Span = 24;
    EXPECT_EQ(Form().CheckTowelBars(), std::vector<std::string>{});
    u.DoorHandle = 11;
    u.ColorCode = 11;
    Form().glassFrame.cmbColor.SetText("Polished Nickel");
    // The second bar is a copy of the first, and with this finish the two bars give two lines.
    u.ManualTbars.push_back(u.ManualTbars[0]);
    EXPECT_EQ(Form().CheckTowelBars().size(), 2u);
}

TEST_F(SwingaraChecksTest, PartsWithoutAPriceAndManualClampCounts) {
    // A part with quantity 0 is not reported even though it has no price; the same row is reported
    // once its quantity is 2.
    mParts::PartsList() = {{"NOPART", "0", "0", "", ".00", ".00"}};
    EXPECT_EQ(Form().CheckPartsAvailability(), std::vector<std::string>{});
    mParts::PartsList()[0][1] = "2";
    EXPECT_EQ(Form().CheckPartsAvailability(),
              std::vector<std::string>{"! No price: NOPART -  -NOT AVAILABLE"});
    // The list is shared beyond this form, so the made-up part is taken out before the clamp
    // checks.
    mParts::PartsList().clear();

    u.RightSlots[0].Kind = "Inline";
    u.RightSlots[0].Width = 12;
    u.RightSlots[1].Kind = "Wall";
    u.AtBtm = 4;
    // With manual clamps on and none placed, the 12-inch panel is short of its one bottom clamp.
    u.manualClamps = true;
    EXPECT_EQ(Form().CheckClampCounts(),
              std::vector<std::string>{"! Right panel(1) clamps on bottom/seat: One required ."});
    u.RightSlots[0].Width = 18;
    u.ManualClamps = {{"Right panel(0)", "Clamp", "Bottom(4)", "4", "Left(1)"},
                      {"Right panel(0)", "Clamp", "Right(2)", "4", "Bottom(4)"},
                      {"Right panel(0)", "Clamp", "Right(2)", "40", "Bottom(4)"}};
    EXPECT_EQ(Form().CheckClampCounts(), std::vector<std::string>{});
    // The third clamp is what completes the count. Without it the check fails again, now asking
    // for two, since the panel is 18 inches wide and no longer 12.
    u.ManualClamps.pop_back();
    EXPECT_EQ(Form().CheckClampCounts(),
              std::vector<std::string>{"! Right panel(1) clamps on bottom/seat: Two required ."});
}

// Follows one unit through the blocking check, where true means blocked. The finish stays unset
// from here to the end, so an entry error is present at each step and only the override or its
// setting changes the outcome.
TEST_F(SwingaraChecksTest, TheOverrideLetsEntryErrorsPassButNotAGlassLimit) {
    frmSwingara& f = Form();
    modINI::WriteSetting("General", "OverrideCode", "Letmein", Start().SettingsPath);
    f.glassFrame.cmbColor.SetListIndex(-1);
    f.display();  // the commands refresh first
    host.Answer("Correct errors before continuing", "OK");
    EXPECT_TRUE(f.CheckErrors());
    // A dealer's right click asks nothing.
    f.limits.txtError.MouseDown(forms::vbRightButton, 0, 0, 0);
    // The same right click is used twice: it asks nothing for a dealer and asks for the code once
    // InHouse is set.
    EXPECT_EQ(u.OverrideAnswer, "");
    Start().InHouse = true;
    host.Answer("Enter override code.", "Letmein");
    f.limits.txtError.MouseDown(forms::vbRightButton, 0, 0, 0);
    EXPECT_FALSE(f.CheckErrors()) << f.limits.txtError.Text();
    // An accepted override also clears the flag, not just the returned result.
    EXPECT_EQ(u.EntryErrorFlag, 0);
    // A door too wide for its glass stays blocked, and the dealer is told why.
    Door("80", "72", "72");
    // The width of 80 is beyond what the glass allows. The override given earlier does not cover
    // that limit, so the unit is blocked and the flag is set again.
    f.display();
    host.Answer("Correct errors before continuing: the glass size and weight limits", "OK");
    EXPECT_TRUE(f.CheckErrors());
    EXPECT_EQ(u.EntryErrorFlag, 1);
    // Without the setting no answer overrides.
    modINI::WriteSetting("General", "OverrideCode", "", Start().SettingsPath);
    // The door returns to an allowed width, which leaves the entry error as the reason for
    // blocking. The message is accordingly the plain one without the glass limits.
    Door("30", "72", "72");
    f.display();
    host.Answer("Correct errors before continuing", "OK");
    EXPECT_TRUE(f.CheckErrors());
}

// Rows are found by key and not by position, so edits can follow one another while the table
// shifts. Starting from A and B, the steps give A, B, then A, C, B, and finally C, B.
TEST(LiveErrorRows, ALaterProductEditsTheTableByKey) {
    LiveErrorRows rows = {{"A", CheckBox::Error, [] { return std::vector<std::string>{"! a"}; }},
                          {"B", CheckBox::Warning, [] { return std::vector<std::string>{}; }}};
    EXPECT_TRUE(ReplaceRow(
        rows, "B", {"B", CheckBox::Warning, [] { return std::vector<std::string>{"! b"}; }}));
    EXPECT_TRUE(InsertRowAfter(
        rows, "A", {"C", CheckBox::None, [] { return std::vector<std::string>{"! c"}; }}));
    EXPECT_TRUE(RemoveRow(rows, "A"));
    // The key is already gone, so the helper reports false and leaves the table unchanged.
    EXPECT_FALSE(RemoveRow(rows, "A"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Key, "C");
    // Lines is a function that is run when called, so this shows the replacement's own function is
    // in place and not the empty one.
    EXPECT_EQ(rows[1].Lines(), std::vector<std::string>{"! b"});
}

}  // namespace
}  // namespace heavyglass
