// Fixara's start form: no door entries, the install style, the finishes,
// the unit height and the dealer's defaults of section Fixara.
#include "heavyglass/panel/start_door.h"

#include <gtest/gtest.h>

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/start_form_fixture.h"

namespace heavyglass {
namespace {

// Works on the start form built by the base fixture. The reference u looks at the shared unit, so
// the tests see what the form stores there and not only what its controls show.
class PanelOnlyStartDoorTest : public testing::StartFormTest<PanelOnlyStartDoor> {
  protected:
    PanelOnlyStartDoorTest() : StartFormTest(kFixara) {}
    // Plays an entry typed by hand: the focus comes first and LostFocus last, because the height
    // is checked and rewritten on leaving the field. "96 1/2" ends up as "96.5".
    static void TypeHeight(PanelOnlyStartDoor& door, const std::string& text) {
        door.txtUnitHeight.SetFocus();
        door.txtUnitHeight.SetText(text);
        door.txtUnitHeight.LostFocus();
    }

    const UnitState& u = SharedVariables::Unit();
};

TEST_F(PanelOnlyStartDoorTest, TheFormHasNoDoorAndNamesWhatIsMissing) {
    PanelOnlyStartDoor& door = Door();
    for (const char* name : {"txtDoorWidth", "txtDrHeight", "ckThold", "lblNote", "optCalc"})
        EXPECT_EQ(door.Find(name), nullptr) << name;
    EXPECT_EQ(door.Caption(), "Fixara");
    EXPECT_EQ(door.cmbPanelInstallStyle.Text(), "Not to Soffit");
    EXPECT_EQ(door.cmbPanelInstallStyle.ListCount(), 4);
    EXPECT_TRUE(u.noDoor);
    door.ValidateEntries();
    EXPECT_EQ(door.txtError.Text(),
              "Errors: \r\n! Select Color.\r\n! Select Door Glass.\r\n! Enter Unit Height.\r\n");
    door.cmbColor.SetListIndex(4);  // Polished Nickel takes 1/2 inch glass here
    door.opt12.SetValue(true);
    EXPECT_TRUE(u.TvnPnlHalf);
    EXPECT_EQ(door.cmbDrGlass.ListCount(), 2);  // no Rain in 1/2 inch
    door.cmbDrGlass.SetText("Clear");
    TypeHeight(door, "96 1/2");
    EXPECT_EQ(door.txtUnitHeight.Text(), "96.5");
    EXPECT_FALSE(door.txtError.Visible());
    // The stored code is not the list position: position 4 is stored as 11.
    EXPECT_EQ(u.ColorCode, 11);
}

TEST_F(PanelOnlyStartDoorTest, TheDealersDefaultsApplyAtActivation) {
    // The settings are written before Door() opens the form, since activation reads them. A style
    // that is not among the form's four leaves the list on its first entry.
    Set("hStyle", "To Soffit with Panel Clips");  // the product form's fifth style only
    Set("Color", "6");
    Set("DoorH", "96");
    Set("Type", "1/2");
    Set("HngEdge", "9");
    PanelOnlyStartDoor& door = Door();
    EXPECT_EQ(door.cmbPanelInstallStyle.Text(), "Not to Soffit");
    EXPECT_EQ(door.cmbColor.Text(), "Matte Black");
    EXPECT_EQ(u.ColorCode, 13);
    EXPECT_EQ(door.txtUnitHeight.Text(), "96");
    EXPECT_TRUE(u.TvnPnlHalf);
    EXPECT_EQ(u.HngEdge, 9);
    Set("hStyle", "To Soffit with Panel Clamps");
    // Activating again reads the changed setting, and this style is in the list.
    door.Form_Activate();
    EXPECT_EQ(door.cmbPanelInstallStyle.Text(), "To Soffit with Panel Clamps");
}

TEST_F(PanelOnlyStartDoorTest, AnUnreadableHeightIsRefusedAndKeepsTheFocus) {
    PanelOnlyStartDoor& door = Door();
    // Each refusal raises a message box, which needs an answer before the test can go on. "30w"
    // shows that leading digits alone do not make a height.
    host.AnswerOthers(std::string("OK"));
    for (const char* typed : {"abc", "30w"}) {
        TypeHeight(door, typed);
        EXPECT_EQ(door.txtUnitHeight.Text(), "0") << typed;
        EXPECT_EQ(door.ActiveControl(), &door.txtUnitHeight) << typed;
        const std::vector<std::string> shown = host.TakeMessages();
        ASSERT_EQ(shown.size(), 1u) << typed;
        EXPECT_NE(shown[0].find("Height Not a valid 16th"), std::string::npos) << shown[0];
    }
}

}  // namespace
}  // namespace heavyglass
