// Fixara's lites from the shared builder: no door between the sides, so
// the first panels' inner ends may meet the other side's wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/draw/picture.h"

namespace heavyglass {
namespace {

// The builder tests start from one 30 by 80 in inline on the left, its outer end at a wall, and
// vary only the first right slot, which decides what the inner end meets. Members are built in
// order, so run must stay above u, which refers to the unit state.
class PanelOnlyLitesTest : public ::testing::Test {
  protected:
    PanelOnlyLitesTest() {
        u.noDoor = true;
        u.WallGap = 0.25;
        u.LeftSlots[0].Kind = "Lev Inline";
        u.LeftSlots[0].Width = 30;
        u.LeftSlots[0].HeightL = u.LeftSlots[0].HeightR = 80;
        u.LeftSlots[1].Kind = "Wall";
        u.LeftWallPlumb = " 1/8 out";
        u.RightWallPlumb = " 1/4 out";
    }
    // Builds the lites anew from the slots at each call, so a test sets its slots first. The
    // reference points into the builder's own list and should not be kept across another build. An
    // index past the end is reported and then throws in at(); a piece of another type throws in
    // the cast.
    const PanelLite& Lite(size_t i) {
        mGlass::BuildGlassLites({});
        const auto& pieces = mGlass::GlassPieces().Pieces;
        EXPECT_GT(pieces.size(), i);
        return dynamic_cast<const PanelLite&>(*pieces.at(i));
    }
    testing::ProgramRun run{kFixara};
    UnitState& u = SharedVariables::Unit();
};

TEST_F(PanelOnlyLitesTest, APanelBetweenTwoWallsTakesBothPlumbsAndBothGaps) {
    u.RightSlots[0].Kind = "Wall";
    const PanelLite& lite = Lite(0);
    // The plumb texts are read as fractions of an inch, " 1/8 out" as 0.125, and the left wall's
    // goes to the left edge.
    EXPECT_FLOAT_EQ(lite.PlumbConditionL, 0.125f);
    EXPECT_FLOAT_EQ(lite.PlumbConditionR, 0.25f);
    // The wall gap at the left wall, and the gap and 1/16 more at the right one.
    EXPECT_FLOAT_EQ(lite.PanelWidth, 30 - 0.25f - 0.3125f);
    EXPECT_EQ(mGlass::GlassPieces().Pieces.size(), 1u);
}

TEST_F(PanelOnlyLitesTest, AnAngledWallOnTheOtherSideMitersTheInnerEnd) {
    u.RightSlots[0].Kind = "Wall -22 deg";
    const PanelLite& lite = Lite(0);
    // The list's "-22 deg" stands for a 22.5 degree miter. The inner end then gains 1/16 in where
    // a plain wall takes off 5/16, so the lite is 29.8125 wide.
    EXPECT_FLOAT_EQ(lite.MiterConditionR(), -22.5f);
    EXPECT_FLOAT_EQ(lite.PlumbConditionR, 0.25f);  // any wall's plumb
    EXPECT_FLOAT_EQ(lite.PanelWidth, 30 - 0.25f + 0.0625f);
}

TEST_F(PanelOnlyLitesTest, AnOpenEndMakesNoLiteAndTheInnerEndStaysFree) {
    u.RightSlots[0].Kind = "Open";
    const PanelLite& lite = Lite(0);
    EXPECT_EQ(mGlass::GlassPieces().Pieces.size(), 1u);
    // The right wall's 1/4 stays in the unit but is not applied, and only the left wall's gap
    // comes off the 30 in.
    EXPECT_FLOAT_EQ(lite.PlumbConditionR, 0);
    EXPECT_FLOAT_EQ(lite.PanelWidth, 29.75f);
}

// Landscape lites are drawn low; both sides print their millimetres.
TEST_F(PanelOnlyLitesTest, ALandscapeLiteIsDrawnLowAndEverySidePrintsMillimetres) {
    u.BothOutput = true;
    const struct {
        float w, h;
        int drawnHeight;
    } cases[] = {{60, 30, 150}, {30, 60, 432}};
    for (const auto& c : cases)
        for (bool left : {true, false}) {
            std::unique_ptr<PanelLite> lite;
            if (left)
                lite = std::make_unique<DrawLeftPanel>();
            else
                lite = std::make_unique<DrawRightPanel>();
            lite->GlassDesc1 = "3/8";
            lite->GlassDesc2 = "Clear";
            lite->PanelWidth = c.w;
            lite->PanelHeight = c.h;
            lite->ProcessData();
            draw::Picture pic(10, 10);
            // The log has to be on before DrawPanel, as the check for "mm" reads the logged print
            // calls.
            pic.EnableLog(true);
            lite->DrawPanel(pic);
            // DrawPanel resizes the 10 by 10 picture: 150 + 190 = 340 pixels high for the 60 x 30
            // lite, 432 + 190 = 622 for the 30 x 60 one, at one width for both.
            EXPECT_EQ(pic.PixelHeight(), c.drawnHeight + 190) << c.w << " x " << c.h;
            EXPECT_EQ(pic.PixelWidth(), 180 + 165);
            const auto& log = pic.Log();
            EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
                return l.find("Print \"mm\"") != std::string::npos;
            })) << (left ? "left" : "right");
        }
}

TEST(PanelOnlyLites, AMiterStaysOnAnOutOfPlumbEdge) {
    for (const Program* program : {&kFixara, &kSwingara}) {
        // The rule depends on the running program, so each pass has its own run: the same edge,
        // 1/4 in out of plumb, reads back 10 under kFixara and 0 under kSwingara.
        testing::ProgramRun run{*program};
        DrawRightPanel lite;
        lite.PlumbConditionL = 0.25f;
        lite.SetMiterConditionL(10);
        EXPECT_FLOAT_EQ(lite.MiterConditionL(), program == &kFixara ? 10 : 0) << program->Word;
    }
}

}  // namespace
}  // namespace heavyglass
