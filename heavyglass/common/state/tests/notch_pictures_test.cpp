/*
 * Draws the notch pictures for the top and the bottom into a picture box and compares the texts
 * logged by its canvas, each with its bold flag, to expected ones. The drawing functions take
 * their measurements from the shared unit state, so the test fills that state before each call and
 * afterwards reads the StandardNotch flag from it. The suite runs for two programs.
 */
#include "heavyglass/common/state/notch_pictures.h"

#include <gtest/gtest.h>

#include "heavyglass/common/testing/canvas_texts.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace heavyglass::SharedVariables {
namespace {

using testing::ProgramRun;

using testing::Printed;
using testing::Texts;

class NotchPictureTest : public ::testing::TestWithParam<const Program*> {
  protected:
    // The constructor body runs after the members below are built, so pic is already bound here.
    NotchPictureTest() { pic.Canvas().EnableLog(true); }
    ProgramRun run{*GetParam()};
    UnitState& u = SharedVariables::Unit();
    forms::Form form{"frmTest"};
    forms::PictureBox& pic = form.Add<forms::PictureBox>("pic", {.width = 6000, .height = 6000});
};

TEST_P(NotchPictureTest, ThePivotHingeNotchAndItsHingeDistance) {
    u.nchType = 0, u.HngType = 1;
    // The expected 2 3/8 equals the span 1.875 plus the hole 0.5, and 1 1/2 equals the edge 1.25
    // plus half the hole, 0.25.
    u.nchHole = 0.5, u.nchSpan = 1.875, u.nchEdge = 1.25, u.HngEdge = 2;
    DrawNotchPictureTop(pic, 1.75);
    EXPECT_EQ(Printed(pic.Canvas()), (Texts{{"1/2", false},
                                            {"hole dia", false},
                                            {"1 7/8", false},
                                            {"2 3/8", false},
                                            {"1 1/4", false},
                                            {"1 1/2", false},
                                            {"1 3/4", true},
                                            {"9/16", true},
                                            {"KV500 Cutout", false},
                                            {"Cutout Non-Standard distance from edge", true}}));
    EXPECT_TRUE(u.StandardNotch);

    // In-house: no span and no notch edge; another series: all but the hole bold.
    Start().InHouse = true;
    u.HngType = 2;
    // Without this the log would still hold the ten texts of the first drawing, and the count of
    // eight below would fail.
    pic.Canvas().ClearLog();
    DrawNotchPictureBottom(pic, 2);
    const Texts texts = Printed(pic.Canvas());
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], (std::pair<std::string, bool>{"1/2", false}));
    EXPECT_EQ(texts[2], (std::pair<std::string, bool>{"2 3/8", true}));
    EXPECT_EQ(texts[3], (std::pair<std::string, bool>{"1 1/2", true}));
    EXPECT_EQ(texts[6], (std::pair<std::string, bool>{"Non-Standard Cutout", true}));
    EXPECT_FALSE(u.StandardNotch);
}

INSTANTIATE_TEST_SUITE_P(Programs, NotchPictureTest, ::testing::Values(&kSwingara, &kGlidara),
                         [](const auto& info) { return std::string(info.param->Word); });

}  // namespace
}  // namespace heavyglass::SharedVariables
