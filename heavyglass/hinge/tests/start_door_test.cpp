/*
 * Opens the start form on prepared settings and checks what it shows and what it puts into the
 * shared unit. The settings are applied when the form is shown, so a test writes them, and queues
 * the answers to the message boxes it expects by then, before it calls Door.
 */
#include "heavyglass/hinge/start_door.h"

#include <gtest/gtest.h>

#include "heavyglass/hinge/tests/swingara_fixture.h"

namespace heavyglass {
namespace {

class StartDoorTest : public testing::SwingaraTest {
  protected:
    void Set(const std::string& key, const std::string& value) { run.Setting(key, value); }
    SwingaraStartDoor& Door() { return run.ShowForm<SwingaraStartDoor>(); }
    std::vector<std::string> Captions(SwingaraStartDoor& door) {
        std::vector<std::string> c;
        for (int i = 1; i <= 5; ++i) c.push_back(door.optCalc(i).Caption());
        return c;
    }
};

TEST_F(StartDoorTest, StockDoorWidthsFollowTheInlineDeduct) {
    Set("drDeductInline", "1");
    SwingaraStartDoor& door = Door();
    EXPECT_EQ(Captions(door),
              (std::vector<std::string>{"28 x 72", "28 x 72", "26 x 76", "28 x 78", "28 x 80"}));
    // Index 2 is the third entry, and the third option then carries the height 76 3/16 instead of
    // 76.
    door.cmbDoor.SetListIndex(2);
    EXPECT_EQ(door.optCalc(3).Caption(), "26 x 76 3/16");
}

TEST_F(StartDoorTest, TheDealersDefaultsApplyAtActivation) {
    Set("Type", "1/2");
    Set("Color", "6");
    Set("DoorW", "30");
    // This is no number, so the span falls back to 8 and a single message names the value, the key
    // and the section.
    Set("Span", "abc");
    host.Answer("The settings file", "OK");
    SwingaraStartDoor& door = Door();
    const UnitState& u = SharedVariables::Unit();
    EXPECT_TRUE(u.TvnHalf && u.LPnlHalf && u.RPnlHalf);
    EXPECT_EQ(door.cmbColor.Text(), "Matte Black");
    EXPECT_EQ(door.txtDoorWidth.Text(), "30");
    EXPECT_FLOAT_EQ(u.cpSpan, 8);  // the default, and the value was named
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("\"abc\" for Span in section [Swingara]"), std::string::npos);
    EXPECT_EQ(door.cmbDrGlass.ListCount(), 2);  // no Rain in 1/2 glass
    EXPECT_FALSE(door.Reprints2.Visible());
    EXPECT_TRUE(door.mnuDefaults.Visible());
}

TEST_F(StartDoorTest, AHandleDefaultOfNoneGivesTheDoorNoHandle) {
    // None is accepted as a word and becomes code 6, so it raises no message as a bad number
    // would.
    for (auto [stored, code] : {std::pair{"None", 6}, {"0", 0}, {"11", 11}}) {
        Set("CPull", stored);
        Door();
        EXPECT_EQ(SharedVariables::Unit().DoorHandle, code) << stored;
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(StartDoorTest, AThicknessOfAnotherTextKeepsThePreviousUnits) {
    // This text selects no thickness, so the TvnHalf set below still decides which option is on.
    Set("Type", "5/8");
    Set("Color", "0");
    SharedVariables::Unit().TvnHalf = true;
    SwingaraStartDoor& door = Door();
    EXPECT_TRUE(door.opt12.Value());
    EXPECT_EQ(door.cmbColor.ListIndex(), -1);
}

TEST_F(StartDoorTest, ATypedWidthThatIsNoNumberIsRefusedByTheBox) {
    SwingaraStartDoor& door = Door();
    host.AnswerOthers("OK");
    door.txtDoorWidth.SetText("ab 1/2");
    // The box checks and converts its text on losing the focus: ab 1/2 becomes 0 with a message,
    // 28 7/16 becomes 28 + 0.4375.
    door.txtDoorWidth.LostFocus();
    EXPECT_EQ(door.txtDoorWidth.Text(), "0");
    EXPECT_EQ(Shown().back(), "Width Not a valid 16th");
    door.txtDoorWidth.SetText("28 7/16");
    door.txtDoorWidth.LostFocus();
    EXPECT_EQ(door.txtDoorWidth.Text(), "28.4375");
    // The unit height follows the door height at once, without a loss of focus.
    door.txtDrHeight.SetText("80");
    EXPECT_EQ(door.txtUnitHeight.Text(), "80");
}

}  // namespace
}  // namespace heavyglass
