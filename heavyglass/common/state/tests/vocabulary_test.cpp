/*
 * Checks the wording and codes derived from the unit's settings: edge and channel phrases, clamp
 * types and cutout names, seals, handles and the shape number. Most functions take a code and also
 * consult the shared unit state, so the tests switch its flags between calls to show which setting
 * wins. Codes without an entry yield an empty text. The handle and seal lists also depend on the
 * program in the start state.
 */
#include "heavyglass/common/state/vocabulary.h"

#include <gtest/gtest.h>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/shape_number.h"
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::SharedVariables {
namespace {

class VocabularyTest : public ::testing::Test {
  protected:
    VocabularyTest() { Unit() = UnitState{}; }
    UnitState& u = Unit();
};

TEST_F(VocabularyTest, EdgeNamesAndPhrases) {
    EXPECT_EQ(SideName(0), "");
    EXPECT_EQ(SideName(9), "");
    EXPECT_EQ(SideName(7), "Seat2");
    EXPECT_EQ(TopChannelText(3), "Panel clips on Top");
    // The trailing comma and blanks belong to the phrase, so a caller can append the next one
    // directly. Not every phrase has them.
    EXPECT_EQ(BottomChannelText(0), "No Channel on Bottom,     ");
    EXPECT_EQ(BottomChannelText(5), "");
    EXPECT_EQ(BottomChannelText(6), "");
    EXPECT_EQ(WallChannelText(8), "");
    // The flag rewords the clip and clamp entries, codes 3 and 4; the channel entry 2 stays as it
    // was.
    u.OffsetClamps = true;
    EXPECT_EQ(TopChannelText(3), "Offset Clips on Top,     ");
    EXPECT_EQ(WallChannelText(4), "Offset Clamps at Wall,     ");
    EXPECT_EQ(TopChannelText(2), "Hi Channel on Top");
}

TEST_F(VocabularyTest, ClampTypesOfAnEdge) {
    // Code 3 gives type 8 and code 4 gives type 1, while a channel code such as 5 gives 0. With
    // offset clamps these become 19 and, at the wall, 11.
    EXPECT_EQ(ClampTypeCode(3), 8);
    EXPECT_EQ(ClampTypeCode(4), 1);
    EXPECT_EQ(ClampTypeCode(5), 0);
    u.OffsetClamps = true;
    EXPECT_EQ(ClampTypeCode(3), 19);
    EXPECT_EQ(WallClampTypeCode(4), 11);
    u.LargeWallClamps = true;
    EXPECT_EQ(WallClampTypeCode(4), 17);  // large wall clamps before offset
    // With all three flags set, the large mouse ear wins for code 4 and gives 18, but code 3 keeps
    // its offset type 19.
    u.MouseEarLarge = true;
    EXPECT_EQ(WallClampTypeCode(4), 18);
    EXPECT_EQ(WallClampTypeCode(3), 19);
    const std::pair<int, const char*> groups[] = {{1, "0"},  {9, "0"},  {19, "0"}, {11, "1"},
                                                  {20, "1"}, {17, "2"}, {21, ""}};
    for (const auto& [type, group] : groups) EXPECT_EQ(ClampTypeGroup(type), group) << type;
    u.AtWall = 4;
    EXPECT_TRUE(WallHasClamps());
    EXPECT_FALSE(TopHasClamps());
}

TEST_F(VocabularyTest, ClampCutoutNames) {
    // The thumb marking shows in the names of type 1 only; offset type 11 is named with HOLE in
    // the same state.
    u.ThumbNotch = true;
    EXPECT_EQ(ClampCutoutName(1, 4, false), "GTW-CLAMP(THUMB)B");
    EXPECT_EQ(ClampCutoutName(1, 1, false), "GTW-CLAMP(THUMB)");
    EXPECT_EQ(ClampCutoutName(11, 3, false), "GTW-CLAMP-OFFSET(HOLE)B");
    EXPECT_EQ(ClampCutoutName(13, 1, true), "GTG_90_OPEN_BUTT");
    EXPECT_EQ(ClampCutoutName(12, 1, false), "GTG_90_OPEN_MITERED_10MM");
    EXPECT_EQ(ClampCutoutName(99, 1, false), "");
    // Turns OPEN into CLOSED in the names of types 12 and 13. The thickness ending follows the
    // combination: with a true last argument, type 13 has none when open but ends in _12MM when
    // closed.
    u.GtgOpenClosed = 1;
    EXPECT_EQ(ClampCutoutName(13, 1, true), "GTG_90_CLOSED_BUTT_12MM");
    EXPECT_EQ(ClampCutoutName(12, 1, true), "GTG_90_CLOSED_MITERED");
    EXPECT_EQ(ClampCutoutName(18, 2, true), "GTW-LWCB");
}

TEST_F(VocabularyTest, SealsInstallStylesAndHandles) {
    // The same code 4 is looked up in separate lists, giving a wall seal on the hinge side and an
    // h seal on the strike side.
    u.HingeSeal = 4;
    u.DoorStrike = 4;
    EXPECT_EQ(HingeSealText(), "Wall Seal");
    EXPECT_EQ(StrikeSealText(), "h - Seal");
    u.HingeSeal = 6;
    EXPECT_EQ(HingeSealText(), "");
    EXPECT_EQ(PanelInstallText(1), "To Soffit with U-Channels Slide-in  Method");
    EXPECT_EQ(PanelInstallText(5), "");

    u.DoorHandle = 0;
    // All four measurements are set, but tbSpan appears in the text only for the combo, code -1;
    // the plain handle, code 0, leaves the 24 out.
    u.cpSpan = 8, u.cpEdge = 3, u.cpRise = 36, u.tbSpan = 24;
    EXPECT_EQ(HandleText(),
              "Customer supplied Handle 8\" Pull Span 3\" from edge 36\" from bottom ");
    u.DoorHandle = -1;
    EXPECT_EQ(HandleText(),
              "Customer supplied Combo 8\" Pull Span 24\" Tbar Span 3\" from edge "
              "36\" from bottom ");
    u.DoorHandle = 32;
    EXPECT_EQ(HandleName(32), "8\" Mitered Pull ");
    EXPECT_TRUE(PullHasSpan());
    // An unknown handle loses only its name; the distances from the edge and the bottom are still
    // printed.
    u.DoorHandle = 99;
    EXPECT_EQ(HandleText(), "3\" from edge 36\" from bottom ");
    u.DoorHandle = -3;
    EXPECT_TRUE(IsKnob());
    EXPECT_TRUE(IsTowelBarCode(16));
    // 25 is the last towel bar code of this stretch; 26 is already outside.
    EXPECT_TRUE(IsTowelBarCode(25));
    EXPECT_FALSE(IsTowelBarCode(26));
}

TEST_F(VocabularyTest, GlidarasHandlesAndSeals) {
    // The fixture resets the unit but not the start state, so the program is kept here and put
    // back at the end for later tests.
    const Program* before = Start().Program;
    Start().Program = &kGlidara;
    u.cpSpan = 6, u.cpEdge = 3, u.cpRise = 32;
    u.DoorHandle = 1;
    EXPECT_EQ(HandleText(), "6\" C-Pull (alum) 3\" from edge 32\" from bottom ");
    u.DoorHandle = 0;
    EXPECT_EQ(HandleText(),
              "Customer supplied Handle 6\" Pull Span 3\" from edge 32\" from bottom ");
    u.DoorHandle = 16;  // its name ends without a blank
    EXPECT_EQ(HandleText(), "18\" Tbar w/FingerPull 3\" from edge 32\" from bottom ");
    // Codes belong to a program's own list: 32 was a mitered pull in the test above, and here that
    // pull is 39.
    EXPECT_EQ(HandleName(32), "Finger Pull ");
    EXPECT_EQ(HandleName(39), "8\" Mitered Pull ");
    EXPECT_EQ(HandleName(40), "");
    u.DoorStrike = 2;
    EXPECT_EQ(StrikeSealText(), "Door Seal for 3/8");
    u.DoorStrike = 3;
    EXPECT_EQ(StrikeSealText(), "");
    Start().Program = before;
}

TEST(ShapeNumberTest, SignsOfTheFourConditionsAndTheTapers) {
    struct Case {
        float B, L, R, T, TL, TR;
        int shape;
    };
    // Both signs and sizes matter. For L and R, 0.25 with -0.25 gives 11 and with -0.125 gives 12;
    // with equal signs, 0.25 twice gives 9 and 0.25 with 0.5 gives 10. Two equal tapers give 38, a
    // single one 99.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, -0.25f, 0, 0, 3},
        {0, 0, 0, 0.25f, 0, 0, 4},
        {0, 0.25f, -0.25f, 0, 0, 0, 11},
        {0, 0.25f, -0.125f, 0, 0, 0, 12},
        {0, 0.25f, 0.25f, 0, 0, 0, 9},
        {0, 0.25f, 0.5f, 0, 0, 0, 10},
        {-0.25f, 0, 0, 0.25f, 0, 0, 11},
        {-0.25f, 0, 0.125f, 0.25f, 0, 0, 99},
        {0, 0.25f, 0, 0.25f, 0, 0, 20},
        {0, -0.25f, 0, -0.25f, 0, 0, 22},
        {0, 0, 0, 0, 2, 2, 38},
        {0, 0, 0, 0, 2, 0, 99},
        {0.1f, 0.1f, 0.1f, 0.1f, 0, 0, 99},
        {0, -0.1f, -0.1f, -0.1f, 0, 0, 33},
        {0.1f, 0.1f, 0.1f, 0, 0, 0, 33},
    };
    // The inputs are printed with a failure, since all cases share one assertion.
    for (const Case& c : cases)
        EXPECT_EQ(ShapeNumber(c.B, c.L, c.R, c.T, c.TL, c.TR), c.shape)
            << c.B << " " << c.L << " " << c.R << " " << c.T << " " << c.TL << " " << c.TR;
}

}  // namespace
}  // namespace heavyglass::SharedVariables
