/*
 * Drives the start form as a dealer would, by setting its controls, and reads the outcome from
 * captions, the error text and the shared unit state. Settings that activation reads are stored
 * before Door() brings the form up; the inline deduct is stored later and shows at the next style
 * choice. Most checks rest on the form's own change handlers, so an expectation can follow
 * directly after a control is set.
 */
#include "heavyglass/pivothinge/start_door.h"

#include <gtest/gtest.h>

#include "heavyglass/common/testing/start_form_fixture.h"
#include "heavyglass/pivothinge/mod_axlara.h"

namespace heavyglass {
namespace {

class AxlaraStartDoorTest : public testing::StartFormTest<AxlaraStartDoor> {
  protected:
    AxlaraStartDoorTest() : StartFormTest(kAxlara) {}
    // The entry checks' lines after the heading.
    static std::string Errors(AxlaraStartDoor& door) {
        // The heading has to be in the text even when no check fails: substr throws
        // std::out_of_range if the text is shorter than the heading it skips.
        return door.txtError.Text().substr(std::string("Errors: \r\n").size());
    }
    // A door of every entry but the style and heights.
    AxlaraStartDoor& Entered(int style, const char* door, const char* unit) {
        AxlaraStartDoor& d = Door();
        d.cmbColor.SetListIndex(0);
        d.cmbDrGlass.SetText("Clear");
        d.txtDoorWidth.SetText("30");
        d.DoorStyle.SetListIndex(style);
        d.txtDrHeight.SetText(door);
        d.txtUnitHeight.SetText(unit);
        // The checks are run explicitly here, after the last entry, so the error text reflects the
        // complete set and not a half-filled form.
        d.ValidateEntries();
        return d;
    }
};

TEST_F(AxlaraStartDoorTest, TheStockDoorFollowsTheStyleTheThresholdAndTheInlineDeduct) {
    AxlaraStartDoor& door = Door();
    EXPECT_EQ(door.optCalc(1).Caption(), "30 x 80");  // until a style is chosen
    EXPECT_FALSE(door.optCalc(2).Visible());
    // Indexed by the style's list position, which is also the value kept in DoorStyleIndex.
    const char* captions[] = {"30 x 79 1/8", "30 x 80", "30 x 79 7/16", "30 x 78 13/16"};
    for (int style = 0; style < 4; ++style) {
        door.DoorStyle.SetListIndex(style);
        EXPECT_EQ(door.optCalc(1).Caption(), captions[style]);
        EXPECT_EQ(door.optCalc(2).Caption(), captions[style]);
        EXPECT_EQ(SharedVariables::Unit().DoorStyleIndex, style);
    }
    EXPECT_EQ(door.lblNote.Caption(), "");
    door.ckThold.SetValue(forms::vbChecked);
    // Style 3 is still selected from the loop, and the threshold adds 1/2 inch: 78 13/16 becomes
    // 79 5/16.
    EXPECT_EQ(door.optCalc(1).Caption(), "30 x 79 5/16");
    Set("drDeductInline", "1");
    door.DoorStyle.SetListIndex(2);
    // The threshold is still ticked, so style 2 gives 79 7/16 + 1/2 = 79 15/16. The inline deduct
    // takes 3/8 off the width: 30 becomes 29 5/8.
    EXPECT_EQ(door.optCalc(1).Caption(), "29 5/8 x 79 15/16");
    EXPECT_NE(door.lblNote.Caption().find("'Door Height' is to TOP of Wall Block."),
              std::string::npos);
}

TEST_F(AxlaraStartDoorTest, TheStyleChecksTheTransomAndTheHeights) {
    struct Case {
        int style;
        const char *door, *unit, *errors;
    };
    // The transom is unit height less door height. 80 - 80 = 0 breaks both transom rules, 88 - 80
    // = 8 sits on the lower limit and passes, and 111 - 80 = 31 is one inch over the upper limit.
    const Case cases[] = {
        {CurbToTransom, "80", "80",
         "! Set unit height greater than door height for transom.\r\n! Transom cannot be less "
         "than 8 inches or greater than 30. Adjust door height.\r\n"},
        {CurbToTransom, "80", "88", ""},
        {CurbToTransom, "80", "111",
         "! Transom cannot be less than 8 inches or greater than 30. Adjust door height.\r\n"},
        {CurbToSoffit, "80", "84",
         "! Door height and unit height should be the same for soffit installation.\r\n"},
        {CurbToHeader, "80", "84",
         "! Door height and unit height should be the same for header installation.\r\n"},
        {CurbToWallBlock, "80", "84", ""},
        {-1, "80", "80", "! Select Door Style.\r\n"},
    };
    for (const Case& c : cases) {
        AxlaraStartDoor& door = Entered(c.style, c.door, c.unit);
        EXPECT_EQ(Errors(door), c.errors) << c.style << " " << c.unit;
        // The first character of an empty expectation is the terminating zero, so the error box
        // has to be hidden exactly when no message is expected.
        EXPECT_EQ(door.txtError.Visible(), *c.errors != 0);
        door.Unload();
    }
}

TEST_F(AxlaraStartDoorTest, PolishedNickelHasNoTransom) {
    AxlaraStartDoor& door = Entered(CurbToTransom, "80", "90");
    door.cmbColor.SetText("Polished Nickel");
    // The 10 inch transom is within limits, so the finish alone causes this message.
    // ValidateEntries is not called again: the colour's handler has to repeat the checks.
    EXPECT_EQ(Errors(door), "! Transom option not availalbe in Polished Nickel\r\n");
    EXPECT_EQ(SharedVariables::Unit().ColorCode, 11);
    door.cmbColor.SetText("Matte Black");
    EXPECT_EQ(Errors(door), "");
    EXPECT_EQ(SharedVariables::Unit().ColorCode, 7);
}

TEST_F(AxlaraStartDoorTest, TheDealersDefaultsApplyAtActivation) {
    Set("Type", "1/2");
    Set("Style", "Curb to Header");
    Set("Color", "5");
    Set("HngEdge", "5");
    AxlaraStartDoor& door = Door();
    const UnitState& u = SharedVariables::Unit();
    EXPECT_EQ(door.DoorStyle.Text(), "Curb to Header");
    EXPECT_EQ(door.optCalc(1).Caption(), "30 x 80");
    EXPECT_EQ(door.cmbColor.Text(), "Matte Black");
    // Rain is offered in 1/2 glass too.
    EXPECT_EQ(door.cmbDrGlass.ListCount(), 3);
    EXPECT_EQ(door.cmbDrGlass.List(2), "Rain");
    // One default for the width deduct, the standard one; no hinge distance.
    EXPECT_DOUBLE_EQ(u.drDeduct, 0.375);
    // The stored distance of 5 is not taken up at this stage; the unit keeps 8.
    EXPECT_DOUBLE_EQ(u.HngEdge, 8);
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(AxlaraStartDoorTest, ChoosingAStyleForgetsConfirmedOptions) {
    AxlaraStartDoor& door = Door();
    SharedVariables::Unit().OptionsConfirmed = true;
    door.DoorStyle.SetListIndex(1);
    EXPECT_FALSE(SharedVariables::Unit().OptionsConfirmed);
}

}  // namespace
}  // namespace heavyglass
