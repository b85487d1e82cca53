/*
 * Drives the product form as a dealer would reach it, through the start form, and checks what it
 * leaves in its boxes, in the shared unit and in the host's messages. Most tests get a loaded and
 * activated door from one helper, change a control or a unit field, and read the result back. Unit
 * fields written directly bypass the controls, so such tests then call the form method that takes
 * them up. Settings that the form reads as it loads have to be written before it is made.
 */
#include "heavyglass/pivothinge/frm_axlara.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "heavyglass/common/form/product_state.h"
#include "heavyglass/common/testing/box_lines.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/pivothinge/mod_axlara.h"
#include "heavyglass/pivothinge/start_door.h"
#include "platform/basic/text.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

using testing::BoxHas;
using testing::BoxLines;

// Tests read the unit through u, the same shared object that the forms work on, so a direct write
// is seen at their next pass.
class FrmAxlaraTest : public ::testing::Test {
  protected:
    // A destructor's body runs before the members are destroyed, so the forms close while the host
    // in run still exists.
    ~FrmAxlaraTest() override { run.CloseForms(); }
    void Set(const std::string& key, const std::string& value) {
        modINI::WriteSetting("Axlara", key, value, Start().SettingsPath);
    }
    // A door of that style and size in Clear from the start form, loaded and
    // activated, hinged left on the heavy-duty series.
    frmAxlara& Door(int style, const char* width, const char* height, const char* unit) {
        auto& start =
            static_cast<AxlaraStartDoor&>(run.host.Adopt(std::make_unique<AxlaraStartDoor>()));
        start.Show();
        start.DoorStyle.SetListIndex(style);
        start.cmbColor.SetListIndex(0);
        start.cmbDrGlass.SetText("Clear");
        start.txtDoorWidth.SetText(width);
        start.txtDrHeight.SetText(height);
        start.txtUnitHeight.SetText(unit);
        auto& f = static_cast<frmAxlara&>(run.host.Adopt(std::make_unique<frmAxlara>()));
        // The product form loads while the start form with its entries is still loaded; unloading
        // the start first would take that source away.
        f.Load();
        start.Unload();
        f.Show();
        f.Form_Activate();
        f.cmbHingeType.SetListIndex(1);
        return f;
    }

    testing::ProgramRun run{kAxlara, testing::ProgramRun::Fill::FromTemplate};
    UnitState& u = SharedVariables::Unit();
};

// The style's gap is applied by the first activation, inside Door(). The header door's 1.3125 is
// 1.1875 plus the header gap of 0.125, as the defaults test below bears out with another header
// gap.
TEST_F(FrmAxlaraTest, TheStyleGivesTheTopGapAndAGapEnteredLaterStays) {
    struct Case {
        int style;
        double gap;
    };
    for (const Case c : {Case{CurbToSoffit, 0.4375},
                         {CurbToHeader, 1.3125},
                         {CurbToWallBlock, 0.75},
                         {CurbToTransom, 0.125}}) {
        frmAxlara& f = Door(c.style, "30", "80", "80");
        EXPECT_DOUBLE_EQ(u.drTopGap, c.gap) << c.style;
        // A gap the dealer typed in a dialog is not put back at the next activation.
        u.drTopGap = 0.5;
        f.Form_Activate();
        EXPECT_DOUBLE_EQ(u.drTopGap, 0.5) << c.style;
        f.Unload();
    }
}

// The transom is the unit height less the door height: 100 - 80 = 20 is within 8 to 30. 112 - 80 =
// 32 is too tall and leaves 0, while 86 - 80 = 6 is too short but stays in the unit; both give the
// same line. The header door has 20 inches above it as well and still gets neither a transom nor
// an error.
TEST_F(FrmAxlaraTest, OnlyATransomDoorHasATransomAndItsLimitsStand) {
    struct Case {
        int style;
        const char* unit;
        double transom;
        bool error;
    };
    constexpr const char* kLimit = "! Transom cannot be less than 8 inches or greater than 30.";
    for (const Case c : {Case{CurbToTransom, "100", 20, false},
                         {CurbToTransom, "112", 0, true},
                         {CurbToTransom, "86", 6, true},
                         {CurbToHeader, "100", 0, false}}) {
        frmAxlara& f = Door(c.style, "30", "80", c.unit);
        EXPECT_DOUBLE_EQ(u.TransomHeight, c.transom) << c.unit;
        EXPECT_EQ(BoxHas(f.limits.txtError, kLimit), c.error) << c.unit;
        f.Unload();
    }
}

// Two faults are set at once, a height of 140 over the 130 limit and no color, to show that the
// first does not end the pass. Both must be lines in the box, with no message shown.
TEST_F(FrmAxlaraTest, ADoorTooLargeForItsGlassIsALineAndTheOtherRowsRun) {
    frmAxlara& f = Door(CurbToSoffit, "30", "140", "140");
    f.glassFrame.cmbColor.SetListIndex(-1);
    f.display();
    EXPECT_TRUE(
        BoxHas(f.limits.txtError, "! Glass Height exceeded for Clear glass. Max Height = 130"))
        << f.limits.txtError.Text();
    EXPECT_TRUE(BoxHas(f.limits.txtError, "! Select Color.")) << f.limits.txtError.Text();
    EXPECT_TRUE(run.host.Messages().empty());
    f.txtDrHeight.SetText("80");
    f.txtUnitHeight.SetText("80");
    // List entry 4 stores color code 7, so the index and the code are different numbers. No
    // display() follows, so the error box has to be brought up to date by the entries themselves.
    f.glassFrame.cmbColor.SetListIndex(4);
    EXPECT_EQ(BoxLines(f.limits.txtError), std::vector<std::string>{}) << f.limits.txtError.Text();
    EXPECT_EQ(u.ColorCode, 7);
}

// Neither pick is followed by display(): choosing a glass must by itself set or clear both the
// flag and the warning.
TEST_F(FrmAxlaraTest, RainIsPricedOnRequestUntilAnotherGlass) {
    frmAxlara& f = Door(CurbToSoffit, "30", "80", "80");
    f.glassFrame.cmbDrGlass.SetText("Rain");
    EXPECT_TRUE(u.PriceOnRequest);
    EXPECT_TRUE(
        BoxHas(f.limits.txtWarn, "! Please contact customer service for the price of Rain glass."));
    f.glassFrame.cmbDrGlass.SetText("Clear");
    EXPECT_FALSE(u.PriceOnRequest);
    EXPECT_EQ(BoxLines(f.limits.txtWarn), std::vector<std::string>{});
}

TEST_F(FrmAxlaraTest, TheHandleIsMeasuredOnTheDoorGlass) {
    // 8" pull 3 from the edge needs 12 of glass: 12.375 less the .375 deduct.
    frmAxlara& f = Door(CurbToSoffit, "12.375", "80", "80");
    u.cpSpan = 8, u.tbSpan = 8, u.cpEdge = 3;
    f.display();
    EXPECT_FALSE(BoxHas(f.limits.txtError, "! Door handle is too wide for door glass."));
    // 12.3125 - 0.375 leaves 11.9375, a sixteenth short of the 12 needed, though the door width
    // itself is still over 12. The exact 12 above passed, so the limit is inclusive.
    f.txtDoorWidth.SetText("12.3125");
    f.display();
    EXPECT_TRUE(BoxHas(f.limits.txtError, "! Door handle is too wide for door glass."));
}

// The slot on the hinge side is filled with "Wall" and locked. Going from right to left shows that
// the side given up is unlocked again, and a French pair, hinged on both sides, locks both.
TEST_F(FrmAxlaraTest, AWallBlockDoorStandsAgainstTheWallOnItsHingeSide) {
    frmAxlara& f = Door(CurbToWallBlock, "30", "80", "86");
    f.OptHngRight.SetValue(true);
    EXPECT_EQ(f.panels.cmbRightOfDoor(0).Text(), "Wall");
    EXPECT_FALSE(f.panels.cmbRightOfDoor(0).Enabled());
    f.OptHngLeft.SetValue(true);
    EXPECT_EQ(f.panels.cmbLeftOfDoor(0).Text(), "Wall");
    EXPECT_FALSE(f.panels.cmbLeftOfDoor(0).Enabled());
    EXPECT_TRUE(f.panels.cmbRightOfDoor(0).Enabled());
    f.optFrench.SetValue(true);
    EXPECT_FALSE(f.panels.cmbLeftOfDoor(0).Enabled());
    EXPECT_FALSE(f.panels.cmbRightOfDoor(0).Enabled());
    EXPECT_EQ(f.Caption(), "Axlara 3/8\" glass - Curb to Wall Block");
}

// TopGap, 0.75 here, is a separate field from drTopGap, which is 1.3125 for the same style.
TEST_F(FrmAxlaraTest, AHeaderDoorHasItsHeaderAndNoInstallList) {
    frmAxlara& f = Door(CurbToHeader, "30", "80", "80");
    EXPECT_FALSE(f.glassFrame.cmbPanelInstallStyle.Visible());
    EXPECT_EQ(u.AtTop, kHeader);
    EXPECT_DOUBLE_EQ(u.TopGap, 0.75);
    EXPECT_FALSE(f.edges.optTop(kOpenTop).Enabled());
    EXPECT_TRUE(f.edges.optTop(kXHiProfile).Enabled());
}

TEST_F(FrmAxlaraTest, ATrimmedInstallListRunsTheStyleItsEntryNames) {
    frmAxlara& f = Door(CurbToSoffit, "30", "80", "80");
    u.RightSlots[0].Kind = "Lev Inline";
    // The kind was written straight into the unit, so the list has to be refilled by hand.
    f.ShowInstallStyles();
    ASSERT_EQ(f.glassFrame.cmbPanelInstallStyle.ListCount(), 4);
    // With door and unit both 80 high the list holds styles 0, 1, 3 and 4, so position 2 is style
    // 3. Taking the position for the style would store 2.
    f.glassFrame.cmbPanelInstallStyle.SetListIndex(2);
    EXPECT_EQ(f.glassFrame.cmbPanelInstallStyle.Text(), "To Soffit with Panel Clamps");
    EXPECT_EQ(u.PanelInstall, 3);
}

// Each style is picked twice over: as the style the unit already has with confirmed options, where
// the buttons change, and as a new style, where the dealer's defaults are selected too.
TEST_F(FrmAxlaraTest, EachInstallStyleSetsItsButtonsAndItsDefaults) {
    struct Case {
        int style;
        std::vector<int> topEnabled, topCleared, btmEnabled, btmDisabled;
        int top, btm, wall;  // the choices when the options are not confirmed
    };
    // These two settings are the source of kLowProfile and kEdgeClips in the table below.
    Set("BtmChanN", "Low Profile");
    Set("WallChanN", "Panel Clips");
    // A wall-block door below its panels offers all five styles.
    frmAxlara& f = Door(CurbToWallBlock, "30", "80", "90");
    u.RightSlots[0].Kind = "Lev Inline";
    f.ShowInstallStyles();
    auto& list = f.glassFrame.cmbPanelInstallStyle;
    // With all five styles on offer a list position equals its style number, which pick() relies
    // on.
    ASSERT_EQ(list.ListCount(), 5);
    auto& top = f.edges.optTop;
    auto& btm = f.edges.optBtm;
    // In the lift-drop row top button 7 is both cleared and enabled: the choice is dropped but can
    // be made again.
    const Case cases[] = {
        {0, {0, 6}, {1, 2, 7, 3, 4}, {1, 2, 7, 4}, {}, kOpenTop, kLowProfile, kEdgeClips},
        {1, {1, 2, 7, 3}, {0, 4}, {1, 2, 7}, {}, kLowProfile, kLowProfile, kEdgeClips},
        {4, {1, 2, 7, 3}, {0, 4}, {1, 2, 7}, {}, kEdgeClips, kLowProfile, kEdgeClips},
        // Lift-drop: bottom Hi Profile stays, X-Hi goes.
        {2, {2, 7, 3}, {0, 1, 7, 4}, {1, 2}, {7}, kHiProfile, kLowProfile, kEdgeClips},
        // Clamps keep the bottom and wall.
        {3, {4}, {0, 1, 2, 7, 3, 6}, {1, 2, 7, 4}, {}, kEdgeClamp, kHiProfile, kHiProfile},
    };
    // Going through -1 makes the pick a change of index even when that style is already showing.
    auto pick = [&](int style) {
        list.SetListIndex(-1);
        list.SetListIndex(style);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // Confirmed options: only the buttons change.
        for (int cleared : c.topCleared) {
            // Each button gets a pick of its own. Find() may give null for an index without a
            // button, which is then skipped. The bottom buttons are first set to the opposite of
            // what is expected, so a pick that does nothing fails.
            if (forms::OptionButton* b = top.Find(cleared)) b->SetValue(true);
            btm(kXHiProfile).SetValue(true);
            for (int i : c.btmEnabled) btm(i).SetEnabled(false);
            for (int i : c.btmDisabled) btm(i).SetEnabled(true);
            u.PanelInstall = c.style;
            u.OptionsConfirmed = true;
            pick(c.style);
            if (forms::OptionButton* b = top.Find(cleared)) {
                EXPECT_FALSE(b->Value()) << cleared;
            }
            // Bottom X-Hi stays chosen unless the style disables it, as the lift-drop row does.
            EXPECT_EQ(btm(kXHiProfile).Value(), c.btmDisabled.empty());
        }
        // Goes through the buttons that exist, so one in neither list of the row must be disabled
        // as well.
        for (int i : top.Indices()) {
            const bool on =
                std::find(c.topEnabled.begin(), c.topEnabled.end(), i) != c.topEnabled.end();
            EXPECT_EQ(top(i).Enabled(), on) << "top " << i;
        }
        for (int i : c.btmEnabled) EXPECT_TRUE(btm(i).Enabled()) << "bottom " << i;
        for (int i : c.btmDisabled) EXPECT_FALSE(btm(i).Enabled()) << "bottom " << i;
        // A new style selects its defaults.
        f.optBtm_Click(kHiProfile);
        btm(kHiProfile).SetValue(true);
        f.edges.optWall(kHiProfile).SetValue(true);
        // The stored style must differ from the one picked, or the pick would count as the same
        // style and keep the confirmed options.
        u.PanelInstall = c.style == 0 ? 1 : 0;
        pick(c.style);
        EXPECT_FALSE(u.OptionsConfirmed);
        EXPECT_EQ(u.AtTop, c.top);
        EXPECT_TRUE(top(c.top).Value());
        EXPECT_EQ(u.AtBtm, c.btm);
        EXPECT_EQ(u.AtWall, c.wall);
    }
    // The top setting of the style not to the soffit, after the channels.
    for (auto [setting, choice] :
         {std::pair{"Sleeve Over", kSleeveOver}, {"Header", kOpenTop}, {"None", kOpenTop}}) {
        SCOPED_TRACE(setting);
        Set("TopOpt", setting);
        // Makes style 0 a new style again on each round, so that the setting just written is read.
        u.PanelInstall = 1;
        pick(0);
        EXPECT_EQ(u.AtTop, choice);
    }
}

// The setting counts from 1 and the list from 0: "2" gives entry 1 and type 4, "1" gives entry 0
// and type 1. "0" leaves both at -1. It has to be written before Load(), which does the
// preselecting.
TEST_F(FrmAxlaraTest, TheHingeSettingPreselectsItsSeriesQuietly) {
    for (auto [setting, index, type] : {std::tuple{"2", 1, 4}, {"1", 0, 1}, {"0", -1, -1}}) {
        Set("HingeType", setting);
        auto& f = static_cast<frmAxlara&>(run.host.Adopt(std::make_unique<frmAxlara>()));
        f.Load();
        EXPECT_EQ(f.cmbHingeType.ListIndex(), index) << setting;
        EXPECT_EQ(u.HngType, type) << setting;
        EXPECT_TRUE(run.host.Messages().empty()) << setting;
        f.Unload();
        run.host.CollectUnloaded();
        u = UnitState{};
    }
}

// Leaving the width box adds the inline to the door: 28 + 12 = 40.
TEST_F(FrmAxlaraTest, TheOpeningIsTheDoorWithItsInlinesAndAKdDoorRepricesAtOnce) {
    frmAxlara& f = Door(CurbToSoffit, "30", "80", "80");
    u.RightSlots[0].Kind = "Lev Inline";
    u.RightSlots[0].Width = 12;
    f.txtDoorWidth.SetText("28");
    f.txtDoorWidth.LostFocus();
    EXPECT_EQ(f.txtTotal.Text(), "40");
    EXPECT_FALSE(BoxHas(f.limits.txtWarn, "! Total opening is less than door plus inlines."));
    // Taken right before the box is ticked, so a difference in the prices is due to the KD choice.
    const auto before = ProductStateField("Prices");
    f.ckGlassKD.SetValue(forms::vbChecked);
    EXPECT_TRUE(u.DoorKD);
    EXPECT_NE(ProductStateField("Prices"), before);
}

// The defaults dialog changes the settings; as it closes the unit takes
// the dealer's gaps, the style its top gap from them, and non-standard
// deducts are told.
TEST_F(FrmAxlaraTest, ClosingTheDefaultsGivesTheUnitTheDealersGaps) {
    // The new header gap of 0.25 in place of 0.125 moves the top gap from 1.3125 to 1.4375. The
    // form is already open when the settings change, so the closing dialog is what brings them
    // into the unit.
    frmAxlara& f = Door(CurbToHeader, "30", "80", "80");
    EXPECT_DOUBLE_EQ(u.drTopGap, 1.3125);
    Set("drHdrGap", ".25");
    Set("drBtmGap", ".5");
    // The answer is prepared before the click because the box comes up while Click() is still
    // running.
    run.host.Answer("Non-standard door deducts are being used", "OK");
    f.menus.mnuDiscount->Click();
    EXPECT_DOUBLE_EQ(u.drBtmGap, .5);
    EXPECT_DOUBLE_EQ(u.drHdrGap, .25);
    EXPECT_DOUBLE_EQ(u.drTopGap, 1.4375);
    EXPECT_FALSE(u.DoorDeductsStandard);
    EXPECT_EQ(run.host.Boxes().back().text, "Non-standard door deducts are being used");
    f.Unload();
    // A soffit door's top gap is the dealer's deduct to the soffit.
    Set("drTopGap", ".5");
    Door(CurbToSoffit, "30", "80", "80");
    EXPECT_DOUBLE_EQ(u.drTopGap, .5);
}

}  // namespace
}  // namespace heavyglass
