// The extra-hardware dialog as a dealer fills it: names by the unit's glass,
// rows without an item hidden, counts read back as whole numbers, and the
// item's picture under the mouse.
#include "heavyglass/common/dialogs/extra_hardware.h"

#include <gtest/gtest.h>

#include "heavyglass/common/dialogs/tests/dialog_fixture.h"
#include "platform/draw/picture.h"

namespace heavyglass {
namespace {

class ExtraHardwareTest : public testing::DialogTest {};

TEST_F(ExtraHardwareTest, EveryItemWithANameHasItsRowAndCount) {
    // The glass flag and the counts are set before the dialog opens, because the names and texts
    // are filled from them; with this flag the seal's name ends in 1/2" glass.
    Unit().TvnHalf = true;
    Unit().xHardware[3] = 2;
    Unit().xHardware[22] = 1;
    frmHardware d;
    d.Show(forms::vbModal);
    EXPECT_EQ(d.Label1(17).Caption(), "98\" Wall Seal for 1/2\" glass");
    EXPECT_EQ(d.Label1(22).Caption(), "Clear VHB Tape 20\" Roll");
    EXPECT_EQ(d.vCH(3).Text(), "2");
    EXPECT_EQ(d.vCH(22).Text(), "1");
    EXPECT_EQ(d.vCH(0).Text(), "");
    // These items have no name, so the count box and the picture mark are both hidden.
    for (int i : {11, 23, 24, 25}) {
        EXPECT_FALSE(d.vCH(i).Visible()) << i;
        EXPECT_FALSE(d.Label3(i).Visible()) << i;
    }
    EXPECT_TRUE(d.vCH(21).Visible());
    EXPECT_LT(d.vCH(13).Left(), d.vCH(14).Left()) << "14 on begins the right column";
    EXPECT_EQ(d.vCH(0).Top(), d.vCH(14).Top());
}

TEST_F(ExtraHardwareTest, ClosingKeepsWholeCountsAboveNothing) {
    // A count already stored shows that an emptied box overwrites it with 0 rather than leaving
    // it.
    Unit().xHardware[5] = 7;
    frmHardware d;
    d.Show(forms::vbModal);
    struct Case {
        int item;
        const char* typed;
        int32_t kept;
    };
    // Fractions are cut to a whole number, 2.4 to 2. Words, negatives and 1e9 end as 0, while
    // 32767 is still kept.
    const Case cases[] = {{3, "2", 2},  {5, "", 0},    {6, "0", 0},    {7, "abc", 0},
                          {8, "-1", 0}, {9, "2.4", 2}, {10, "1e9", 0}, {20, "32767", 32767},
                          {21, "3", 3}, {22, "1", 1}};
    for (const Case& c : cases) Type(d.vCH(c.item), c.typed);
    // There is no OK step: the unit's counts are checked once the dialog has unloaded.
    d.Unload();
    for (const Case& c : cases) EXPECT_EQ(Unit().xHardware[c.item], c.kept) << c.typed;
}

TEST_F(ExtraHardwareTest, EnterMovesOnAndTheMarkShowsThePicture) {
    frmHardware d;
    d.Show(forms::vbModal);
    d.vCH(0).SetFocus();
    EXPECT_EQ(d.PressKey(&d.vCH(0), forms::vbKeyReturn), 0);
    EXPECT_NE(d.ActiveControl(), &d.vCH(0));

    // The picture is placed by its own size, right edge and vertical middle against the mark, so
    // pictures of different sizes line up alike.
    d.Label3(10).UserMouse(1, 0, 0, 10, 10);
    ASSERT_TRUE(d.Image1.Visible());
    ASSERT_TRUE(d.Image1.Picture());
    EXPECT_DOUBLE_EQ(d.Image1.Left() + d.Image1.Picture()->TwipsWidth(), d.Label3(10).Left() - 200)
        << "its right edge 200 twips left of the mark";
    EXPECT_DOUBLE_EQ(d.Image1.Top() + d.Image1.Picture()->TwipsHeight() / 2, d.Label3(10).Top());
    d.Label3(4).UserMouse(1, 0, 0, 10, 10);
    EXPECT_FALSE(d.Image1.Picture()) << "the rosettes have no picture";
    // Brings the picture back first, so that the move over the form has something to hide.
    d.Label3(10).UserMouse(1, 0, 0, 10, 10);
    d.UserMouse(1, 0, 0, 10, 10);
    EXPECT_FALSE(d.Image1.Visible());
}

}  // namespace
}  // namespace heavyglass
