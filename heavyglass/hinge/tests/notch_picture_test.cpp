/*
 * Draws the notch pictures onto a picture box and checks them through the canvas log, from which
 * each printed text is read with its bold flag. DrawNotchPicture works on the box it is given and
 * also sets the unit's StandardNotch flag, while DrawGtg45Picture finds its box on the open
 * product form. The log keeps growing from draw to draw, so it has to be cleared before a second
 * picture is read.
 */
#include "heavyglass/hinge/notch_picture.h"

#include <gtest/gtest.h>

#include "heavyglass/common/testing/canvas_texts.h"
#include "heavyglass/common/testing/product_form.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace heavyglass::SharedVariables {
namespace {

using testing::Printed;
using testing::Texts;

class NotchPictureTest : public ::testing::Test {
  protected:
    NotchPictureTest() {
        // The log must be on before the first draw. The measures below are the standard ones of
        // this series, so a test changes just what it wants to see in bold.
        pic.Canvas().EnableLog(true);
        u.nchType = 0, u.HngType = 1, u.nchHole = 0.625, u.nchSpan = 2.25, u.nchEdge = 1.5;
    }
    testing::ProgramRun run;
    UnitState& u = SharedVariables::Unit();
    forms::Form form{"frmTest"};
    forms::PictureBox& pic = form.Add<forms::PictureBox>("pic", {.width = 6000, .height = 6000});
};

TEST_F(NotchPictureTest, TheDoorNotchBoldsWhatIsNotTheSeriesStandard) {
    EXPECT_EQ(DrawNotchPicture(pic), pic.Picture());
    EXPECT_EQ(Printed(pic.Canvas()), (Texts{{"5/8", false},
                                            {"2 1/4", false},
                                            {"2 1/2", false},
                                            {"1 1/2", false},
                                            {"1 3/4", false},
                                            {"TVH100 Cutout", false}}));
    EXPECT_TRUE(u.StandardNotch);

    pic.Canvas().ClearLog();
    u.nchSpan = 2.5;
    DrawNotchPicture(pic);
    // The changed span turns bold together with the measure derived from it, 2.5 + 0.25 = 2 3/4.
    // The edge and its 1.5 + 0.25 = 1 3/4 stay plain.
    EXPECT_EQ(Printed(pic.Canvas()), (Texts{{"5/8", false},
                                            {"2 1/2", true},
                                            {"2 3/4", true},
                                            {"1 1/2", false},
                                            {"1 3/4", false},
                                            {"Non-Standard Cutout", true}}));
    EXPECT_FALSE(u.StandardNotch);

    // The heavy-duty series, rectangular: every measure counts as non-standard.
    pic.Canvas().ClearLog();
    u.HngType = 3, u.nchType = 1, u.nchSpan = 2.75, u.nchEdge = 1.5625;
    DrawNotchPicture(pic);
    // The derived measures are larger here: 2.75 + 0.625 = 3 3/8 for the span and 1.5625 + 0.3125
    // = 1 7/8 for the edge.
    EXPECT_EQ(Printed(pic.Canvas())[2], (std::pair<std::string, bool>{"3 3/8", true}));
    EXPECT_EQ(Printed(pic.Canvas())[4], (std::pair<std::string, bool>{"1 7/8", true}));

    // A measure of 0: the template alone.
    pic.Canvas().ClearLog();
    u.nchEdge = 0;
    DrawNotchPicture(pic);
    EXPECT_TRUE(Printed(pic.Canvas()).empty());
    EXPECT_FALSE(pic.Canvas().Log().empty());
}

TEST_F(NotchPictureTest, TheGlassToGlassHingeDrawsOnTheFormsNotchBox) {
    EXPECT_EQ(DrawGtg45Picture(), nullptr) << "no product form";
    testing::ProductForm product;
    auto& nchPic = product.Add<forms::PictureBox>("nchPic", {.width = 6000, .height = 6000});
    nchPic.Canvas().EnableLog(true);
    // The same span was bold on the door notch above; this picture prints nothing in bold.
    u.nchSpan = 2.5;
    EXPECT_EQ(DrawGtg45Picture(), nchPic.Picture());
    const Texts texts = Printed(nchPic.Canvas());
    ASSERT_EQ(texts.size(), 5u);
    for (const auto& [text, bold] : texts) EXPECT_FALSE(bold) << text;
    // A hole of 0 gives no picture at all, not even a template.
    u.nchHole = 0;
    EXPECT_EQ(DrawGtg45Picture(), nullptr);
}

}  // namespace
}  // namespace heavyglass::SharedVariables
