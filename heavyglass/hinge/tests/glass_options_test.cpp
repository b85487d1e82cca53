// frmSwingara's glass and pricing options as a dealer works them: a stock
// door lite and what it resets, its hinge duty against the default hinge,
// the KD door box, the maker's glass box, the per-user price switches and
// the dialogs of the price menus.
#include <gtest/gtest.h>

#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/tests/swingara_fixture.h"
#include "suite/glass_price.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;

class GlassOptionsTest : public testing::SwingaraTest {
  protected:
    void Setting(const std::string& key, const char* value) {
        modINI::WriteSetting("Swingara", key, value, Start().SettingsPath);
    }
    // "(none)" comes back for a key that isn't in the file, so a switch that was never written
    // can't pass for one stored as "0".
    std::string SettingOf(const std::string& key) {
        return modINI::ReadIni("Swingara", key, "(none)", Start().SettingsPath);
    }
    // A door of 30 x 80 in a unit of 80, the help shown.
    frmSwingara& Door() {
        frmSwingara& f = Form();
        f.txtDoorWidth.SetText("30");
        f.txtDrHeight.SetText("80");
        f.txtUnitHeight.SetText("80");
        f.menus.mnuHelp->UserClick();
        return f;
    }
    // Bound once when the fixture is built, so the tests rely on Unit() being the same object
    // throughout, even after a form is unloaded and another opened.
    UnitState& u = Unit();
};

TEST_F(GlassOptionsTest, AStockLiteTakesItsGlassPullAndLevels) {
    frmSwingara& f = Door();
    // These two entries fix which index belongs to which series: lite 1 takes S10/Q10 hinges and
    // lite 3 takes H10/Q11. The duty test below picks lites by these numbers.
    EXPECT_EQ(f.glassFrame.cmbSG.List(1), "3/8\" Clear 28 x 71 5/8 w/ 8\" Pull for S10/Q10 SERIES");
    EXPECT_EQ(f.glassFrame.cmbSG.List(3), "3/8\" Clear 26 x 75 5/8 w/ 8\" Pull for H10/Q11 SERIES");
    f.cmbHingeType.SetListIndex(0);
    // From here to the plumb list, the values are set to something other than what the lite
    // brings, for example a hinge edge of 10 against 8, so the checks after the pick prove a reset
    // and not a default.
    u.TvnHalf = true;
    f.ck3Hinges.SetValue(forms::vbChecked);
    u.HngEdge = 10;
    u.DoorHandle = 22, u.cpSpan = 6, u.tbSpan = 18;
    u.strDoorLev = " The curb should Fall by 0.5 inches ", u.drLevVal = 0.5;
    u.drHeadVal = -0.25;
    f.walls.cmbLeftWallPlumb.SetListIndex(1);
    f.glassFrame.cmbSG.UserPick(4);
    EXPECT_FALSE(u.TvnHalf);
    EXPECT_EQ(f.Caption(), "Tevana Hinge 3/8\" glass");
    EXPECT_EQ(f.glassFrame.cmbDrGlass.Text(), "Clear");
    EXPECT_EQ(f.ck3Hinges.Value(), forms::vbUnchecked);
    EXPECT_EQ(u.HngEdge, 8);
    EXPECT_EQ(u.DoorHandle, 11);
    EXPECT_EQ(u.cpSpan, 8);
    EXPECT_EQ(u.tbSpan, 0);
    EXPECT_EQ(u.strDoorLev, " Level Curb ");
    EXPECT_EQ(u.drLevVal, 0);
    EXPECT_EQ(u.drHeadVal, 0);
    EXPECT_EQ(f.walls.cmbLeftWallPlumb.Text(), "Plumb");
    EXPECT_EQ(u.LeftWallPlumb, "Plumb");
    EXPECT_EQ(f.cmbHingeType.ListIndex(), 0) << "a lite of the same duty keeps the hinge";
    EXPECT_EQ(u.StockLiteIndex, 4);
    EXPECT_EQ(f.txtDoorWidth.Text(), "28.4375");
}

TEST_F(GlassOptionsTest, ALiteOfTheOtherDutyTakesTheDefaultHingeOnlyWhereItFits) {
    struct Case {
        const char* hingeType;  // setting, list index + 1
        int lite;
        int selected;  // -1: none, and the lite's series asked for
        const char* message;
    };
    // The setting is the list index plus one: "2" selects index 1, which suits lite 3, and "8"
    // selects index 7, which suits lite 1. "5" and "1" name hinges of the wrong duty and "0" names
    // none, so nothing is selected and the message appears.
    for (const Case& c : {Case{"5", 3, -1, "Select a H10 or Q11 series hinge"},
                          {"0", 3, -1, "Select a H10 or Q11 series hinge"},
                          {"2", 3, 1, nullptr},
                          {"1", 1, -1, "Select a S10 or Q10 series hinge"},
                          {"8", 1, 7, nullptr}}) {
        Setting("HingeType", c.hingeType);
        frmSwingara& f = Door();
        // The hinge must start in the other duty, since a lite of the same duty keeps the current
        // hinge and the default would not be consulted.
        const int other = c.lite == 1 ? 0 : 4;  // a kind of the other duty
        f.cmbHingeType.SetListIndex(other);
        if (c.message) host.Answer(c.message, "OK");
        f.glassFrame.cmbSG.UserPick(c.lite);
        EXPECT_EQ(f.cmbHingeType.ListIndex(), c.selected) << c.hingeType << " " << c.lite;
        // The hinge type follows the lite even when no hinge ends up selected: 1 for lite 1 and 3
        // for lite 3.
        EXPECT_EQ(u.HngType, c.lite == 1 ? 1 : 3);
        // Unloading here means the next round's form is opened after its own HingeType setting has
        // been written.
        f.Unload();
    }
}

TEST_F(GlassOptionsTest, HideHelpHidesTheLites) {
    frmSwingara& f = Door();
    EXPECT_TRUE(f.glassFrame.cmbSG.Visible());
    EXPECT_EQ(f.menus.mnuHelp->Caption(), "HideDoorHelp");
    // Entry 0 is not a lite: picking it hides the help and leaves the door width as typed.
    f.glassFrame.cmbSG.UserPick(0);
    EXPECT_FALSE(f.glassFrame.cmbSG.Visible() || f.glassFrame.lblSG.Visible() ||
                 f.glassFrame.ckVGuseSD.Visible());
    EXPECT_EQ(f.menus.mnuHelp->Caption(), "StockDoorHelp");
    EXPECT_EQ(f.txtDoorWidth.Text(), "30");
}

TEST_F(GlassOptionsTest, KdDoorGlassAndTheKdDoorBox) {
    frmSwingara& f = Door();
    u.LeftSlots[0].GlassKD = u.RightSlots[2].GlassKD = true;
    f.loading = true;
    f.glassFrame.cmbDrGlass.SetListIndex(0);
    EXPECT_TRUE(u.LeftSlots[0].GlassKD) << "a unit being loaded keeps its flags";
    f.loading = false;
    // The list already stands at 0 from the loading step, so it moves to 1 first to make 0 a fresh
    // choice. Outside loading, that choice clears the KD flags on both sides of the door.
    f.glassFrame.cmbDrGlass.SetListIndex(1);
    f.glassFrame.cmbDrGlass.SetListIndex(0);
    EXPECT_EQ(u.DoorGlassIndex, 0);
    EXPECT_FALSE(u.LeftSlots[0].GlassKD || u.RightSlots[2].GlassKD);

    f.glassFrame.cmbDrGlass.SetListIndex(1);
    // The Shift key arrives with the mouse event and not with the click, so the mouse event goes
    // first. Shift and click gives Stock-Custom, a plain click then clears both flags, and the
    // next plain click sets KD.
    f.ckGlassKD.UserMouse(0, forms::vbLeftButton, forms::vbShiftMask, 5, 5);
    f.ckGlassKD.UserClick(false);
    EXPECT_EQ(f.ckGlassKD.Caption(), "Stock-Custom");
    EXPECT_TRUE(u.booDoorStockCustom);
    EXPECT_FALSE(u.DoorKD);
    f.ckGlassKD.UserMouse(0, forms::vbLeftButton, 0, 5, 5);
    f.ckGlassKD.UserClick(false);
    EXPECT_FALSE(u.booDoorStockCustom || u.DoorKD);
    f.ckGlassKD.UserMouse(0, forms::vbLeftButton, 0, 5, 5);
    f.ckGlassKD.UserClick(false);
    EXPECT_EQ(f.ckGlassKD.Caption(), "KD this panel");
    EXPECT_TRUE(u.DoorKD);
}

TEST_F(GlassOptionsTest, TheMakersGlassBoxAsksForTheDealersGlassAgain) {
    frmSwingara& f = Door();
    // A description is put in first so that the blank one after the click shows it was wiped.
    u.DoorGlass.Description = "Starphire";
    f.glassFrame.ckKOVglass.UserClick();
    EXPECT_FALSE(u.KOVGlassPricing);
    EXPECT_EQ(u.DoorGlass.Description, "");
}

TEST_F(GlassOptionsTest, PriceSwitchesAreKeptPerUserAndInHouseLeavesItemizeAlone) {
    // The name is set before the switches are used because it becomes part of their keys, as in
    // "VGuseSD_dana". Itemize has no such suffix. The stored forms differ too: "1", "True" and
    // "-1" all mean on.
    Start().UserName = "dana";
    frmSwingara& f = Door();
    f.glassFrame.ckVGuseSD.UserClick();
    EXPECT_EQ(SettingOf("VGuseSD_dana"), "1");
    f.menus.mnuSDasSQFT->UserClick();
    EXPECT_TRUE(f.menus.mnuSDasSQFT->Checked());
    EXPECT_EQ(SettingOf("SDasSQFT_dana"), "True");
    f.menus.ckItemizePrice->UserClick();
    EXPECT_TRUE(SharedVariables::ItemizePrices());
    EXPECT_EQ(SettingOf("Itemize"), "-1");
    f.menus.ckItemizePrice->UserClick();
    EXPECT_EQ(SettingOf("Itemize"), "0");
    f.Unload();

    Start().InHouse = true;
    // The setting is written back to "0" so that the last check can tell: in house, the click
    // turns itemizing on for the session but the file keeps its "0".
    Setting("Itemize", "0");
    frmSwingara& inHouse = Door();
    inHouse.menus.ckItemizePrice->UserClick();
    EXPECT_TRUE(SharedVariables::ItemizePrices());
    EXPECT_EQ(SettingOf("Itemize"), "0");
}

TEST_F(GlassOptionsTest, TheGlassPricesShowEveryFrameAndTheDiscountsReapplyTheHinge) {
    frmSwingara& f = Door();
    bool shown = false;
    // This runs while the dialog is open, so it must both read ShowAll and close the dialog for
    // the menu click to return. Other forms fail the cast and are left alone.
    host.onModal = [&](forms::Form& form) {
        if (auto* d = dynamic_cast<suite::frmGlassPrice*>(&form)) {
            shown = d->ShowAll;
            d->UserClose();
        }
    };
    host.AnswerOthers(std::string("OK"));
    f.menus.gp->UserClick();
    EXPECT_TRUE(shown);

    f.cmbHingeType.SetListIndex(4);
    EXPECT_EQ(u.nchSpan, 2.25);
    // The new default is written with the form open and hinge 4 already applied at 2.25. The
    // discount menu has to apply the hinge again for 2.5 to reach the unit.
    Setting("StdNchSpan", "2.5");
    f.menus.mnuDiscount->UserClick();
    EXPECT_EQ(u.nchSpan, 2.5) << "changed defaults take effect";
}

}  // namespace
}  // namespace heavyglass
