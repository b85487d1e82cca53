// Glidara's start form: sizing the door from the opening, the entry checks
// and the dealer's defaults of section DereVevo.
#include "heavyglass/roller/start_door.h"

#include <gtest/gtest.h>

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/start_form_fixture.h"

namespace heavyglass {
namespace {

class GlidaraStartDoorTest : public testing::StartFormTest<GlidaraStartDoor> {
  protected:
    GlidaraStartDoorTest() : StartFormTest(kGlidara) {}
    // Sets the text and then leaves the box, the way an entry is finished; the tests rely on this
    // to have the opening checked and the door sized.
    static void TypeOpening(GlidaraStartDoor& door, const std::string& text) {
        door.txtOpening.SetText(text);
        door.txtOpening.LostFocus();
    }
    std::string Errors(GlidaraStartDoor& door) const { return door.txtError.Text(); }
};

TEST_F(GlidaraStartDoorTest, TheOptionsSizeTheDoorFromTheOpening) {
    GlidaraStartDoor& door = Door();
    EXPECT_TRUE(door.Option1.Value());
    EXPECT_TRUE(door.optCalc(1).Value());
    TypeOpening(door, "60");
    // Half the line with a lap of 2: (60 + 2) / 2 = 31. The maximum chosen next comes out 3 above
    // that half.
    EXPECT_EQ(door.txtDoorWidth.Text(), "31");
    door.optCalc(2).SetValue(true);
    EXPECT_EQ(door.txtDoorWidth.Text(), "34");
    // Typed again with the maximum chosen: the same size as the option.
    TypeOpening(door, "60");
    EXPECT_EQ(door.txtDoorWidth.Text(), "34");
    door.Option2.SetValue(true);
    // optCalc(2) is still chosen from before, so optCalc(1) is set in between to make choosing it
    // again a real change. With Option2 the maximum is 4 above the half of 31, not 3.
    door.optCalc(1).SetValue(true);
    door.optCalc(2).SetValue(true);
    EXPECT_EQ(door.txtDoorWidth.Text(), "35");
    TypeOpening(door, "90");
    // The maximum has a ceiling: half of this line is already (90 + 2) / 2 = 46, yet the door
    // stops at 42. Under Option1 the ceiling is 38, reached below with an opening of 80.
    EXPECT_EQ(door.txtDoorWidth.Text(), "42");
    door.Option1.SetValue(true);
    TypeOpening(door, "80");
    EXPECT_EQ(door.txtDoorWidth.Text(), "38");
    // The split is half the line, over the product form's caps of 37 and 41.
    door.optCalc(1).SetValue(true);
    EXPECT_EQ(door.txtDoorWidth.Text(), "41");
    door.Option2.SetValue(true);
    door.optCalc(2).SetValue(true);
    door.optCalc(1).SetValue(true);
    TypeOpening(door, "90");
    EXPECT_EQ(door.txtDoorWidth.Text(), "46");
}

TEST_F(GlidaraStartDoorTest, TheDealersLapAndEdgeSizeTheTypedOpeningToo) {
    // The dealer's keys are set before Door(), because they are read when the form is activated; a
    // key changed later needs another Form_Activate(), as the defaults test shows.
    Set("DrOverlap", "3");
    Set("Edge", "4");
    GlidaraStartDoor& door = Door();
    TypeOpening(door, "60");
    EXPECT_EQ(door.txtDoorWidth.Text(), "31.5");  // (60 + 3) / 2, up to the sixteenth
    door.optCalc(2).SetValue(true);
    TypeOpening(door, "60");
    // The dealer's edge of 4 is added to the half: 31.5 + 4 = 35.5.
    EXPECT_EQ(door.txtDoorWidth.Text(), "35.5");
}

TEST_F(GlidaraStartDoorTest, AnEmptyOpeningSizesNothingAndAWordIsRefused) {
    GlidaraStartDoor& door = Door();
    // A width that no sizing here would give, so it shows at each step whether the door was sized.
    door.txtDoorWidth.SetText("30");
    const std::string before = Errors(door);
    door.optCalc(2).SetValue(true);
    EXPECT_EQ(door.txtDoorWidth.Text(), "30");
    EXPECT_EQ(Errors(door), before);  // no checks ran
    // The reply is prepared before the entry is left, since the message box comes up inside
    // LostFocus().
    host.Answer("Opening Not a valid 16th", "OK");
    door.txtOpening.SetFocus();
    TypeOpening(door, "sixty");
    // A refused word leaves "0" and keeps the focus in the box, and the width below stays at 30,
    // so a refused opening does not size the door.
    EXPECT_EQ(door.txtOpening.Text(), "0");
    EXPECT_EQ(door.ActiveControl(), &door.txtOpening);
    EXPECT_EQ(door.txtDoorWidth.Text(), "30");
    // The door width's box refuses a word the same way.
    host.Answer("Width Not a valid 16th", "OK");
    door.txtDoorWidth.SetText("abc");
    door.txtDoorWidth.LostFocus();
    EXPECT_EQ(door.ActiveControl(), &door.txtDoorWidth);
    EXPECT_EQ(host.Boxes().size(), 2u);
}

TEST_F(GlidaraStartDoorTest, TheChecksNameWhatIsMissing) {
    GlidaraStartDoor& door = Door();
    door.ValidateEntries();
    // The whole text is compared, so the order of the messages and their line ends are part of
    // what is kept.
    EXPECT_EQ(Errors(door),
              "Errors: \r\n! Select Color.\r\n! Enter Opening Width.\r\n! Enter Door Width.\r\n"
              "! Select Door Glass.\r\n! Enter Door Height.\r\n");
    door.cmbColor.SetListIndex(2);
    // The unit gets the color's own code, not its place in the list: index 2 gives 8.
    EXPECT_EQ(SharedVariables::Unit().ColorCode, 8);
    door.cmbDrGlass.SetText("Clear");
    door.txtDrHeight.SetText("80");
    TypeOpening(door, "60");
    // The limit itself is refused: 5 still counts as missing, while 5.0625, one sixteenth more,
    // passes.
    door.txtDoorWidth.SetText("5");
    door.ValidateEntries();
    EXPECT_EQ(Errors(door), "Errors: \r\n! Enter Door Width.\r\n");
    door.txtDoorWidth.SetText("5.0625");
    door.ValidateEntries();
    EXPECT_FALSE(door.txtError.Visible());
    EXPECT_EQ(door.txtUnitHeight.Text(), "80");  // the hidden box carries the door height
}

TEST_F(GlidaraStartDoorTest, TheDealersDefaultsApplyAtActivation) {
    Set("Type", "1/2");
    Set("Color", "Brushed Stainless");
    Set("DoorT", "64");
    Set("DoorW", "30");
    Set("DoorLap", "2.5");  // an older key, read while DrOverlap is missing
    GlidaraStartDoor& door = Door();
    const UnitState& u = SharedVariables::Unit();
    EXPECT_TRUE(u.TvnHalf);
    EXPECT_EQ(door.cmbColor.Text(), "Brushed Stainless");
    EXPECT_EQ(u.ColorCode, 9);
    EXPECT_EQ(door.txtOpening.Text(), "64");
    EXPECT_EQ(door.txtDoorWidth.Text(), "30");
    EXPECT_DOUBLE_EQ(u.FixedDoorWidth, 30);
    EXPECT_DOUBLE_EQ(u.DoorLap, 2.5);
    Set("DrOverlap", "3");
    // Both lap keys are present now and DrOverlap wins, so the lap goes from 2.5 to 3.
    door.Form_Activate();
    EXPECT_DOUBLE_EQ(u.DoorLap, 3);
    EXPECT_FLOAT_EQ(u.cpSpan, 18);
    EXPECT_FLOAT_EQ(u.cpRise, 28);
    EXPECT_EQ(u.strHandle, "18\" Ladder-Pull");
    EXPECT_FALSE(door.txtUnitHeight.Visible());
    // Typing over the width leaves the dealer's DoorW in place, and optCalc(3) brings its 30 back.
    door.txtDoorWidth.SetText("28");
    door.optCalc(3).SetValue(true);
    EXPECT_EQ(door.txtDoorWidth.Text(), "30");
}

TEST_F(GlidaraStartDoorTest, AStockDoorIsClearAndContinuesOnlyWhenTheEntriesAreWhole) {
    GlidaraStartDoor& door = Door();
    // With the color chosen and the stock door filling in the width, height and glass, the opening
    // is the one entry still missing.
    door.cmbColor.SetListIndex(0);
    host.Answer("Correct errors before continuing", "OK");
    door.optCalc(5).SetValue(true);
    EXPECT_EQ(door.txtDoorWidth.Text(), "31");
    EXPECT_EQ(door.txtDrHeight.Text(), "80");
    EXPECT_EQ(door.cmbDrGlass.Text(), "Clear");
    EXPECT_TRUE(door.opt38.Value());
    EXPECT_EQ(SharedVariables::Unit().StartStockDoor, 2);
    // The option does not stay chosen after a refusal, though the values it filled in do.
    EXPECT_FALSE(door.optCalc(5).Value());
    EXPECT_EQ(Errors(door), "Errors: \r\n! Enter Opening Width.\r\n");
}

}  // namespace
}  // namespace heavyglass
