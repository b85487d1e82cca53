#include "heavyglass/common/state/notch_pictures.h"

#include <gtest/gtest.h>

#include "heavyglass/common/testing/product_form.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace heavyglass::SharedVariables {
namespace {

using testing::ProgramRun;

// The texts printed on the picture: text, then "B" when bold.
std::vector<std::pair<std::string, bool>> Printed(const draw::Canvas& c) {
    std::vector<std::pair<std::string, bool>> texts;
    for (const std::string& line : c.Log()) {
        if (line.rfind("Print \"", 0) != 0) continue;
        const size_t end = line.find('"', 7);
        texts.emplace_back(line.substr(7, end - 7), line.find("/bold") != std::string::npos);
    }
    return texts;
}

class NotchPictureTest : public ::testing::TestWithParam<const Program*> {
  protected:
    NotchPictureTest() {
        pic.Canvas().EnableLog(true);
        u.nchType = 0, u.HngType = 1, u.nchHole = 0.625, u.nchSpan = 2.25, u.nchEdge = 1.5;
    }
    ProgramRun run{*GetParam()};
    UnitState& u = SharedVariables::Unit();
    forms::Form form{"frmTest"};
    forms::PictureBox& pic = form.Add<forms::PictureBox>("pic", {.width = 6000, .height = 6000});
};

using Texts = std::vector<std::pair<std::string, bool>>;

TEST_P(NotchPictureTest, TheDoorNotchBoldsWhatIsNotTheSeriesStandard) {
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
    EXPECT_EQ(Printed(pic.Canvas())[2], (std::pair<std::string, bool>{"3 3/8", true}));
    EXPECT_EQ(Printed(pic.Canvas())[4], (std::pair<std::string, bool>{"1 7/8", true}));

    // A measure of 0: the template alone.
    pic.Canvas().ClearLog();
    u.nchEdge = 0;
    DrawNotchPicture(pic);
    EXPECT_TRUE(Printed(pic.Canvas()).empty());
    EXPECT_FALSE(pic.Canvas().Log().empty());
}

TEST_P(NotchPictureTest, TheGlassToGlassHingeDrawsOnTheFormsNotchBox) {
    EXPECT_EQ(DrawGtg45Picture(), nullptr) << "no product form";
    testing::ProductForm product;
    auto& nchPic = product.Add<forms::PictureBox>("nchPic", {.width = 6000, .height = 6000});
    nchPic.Canvas().EnableLog(true);
    u.nchSpan = 2.5;
    EXPECT_EQ(DrawGtg45Picture(), nchPic.Picture());
    const Texts texts = Printed(nchPic.Canvas());
    ASSERT_EQ(texts.size(), 5u);
    for (const auto& [text, bold] : texts) EXPECT_FALSE(bold) << text;
    u.nchHole = 0;
    EXPECT_EQ(DrawGtg45Picture(), nullptr);
}

TEST_P(NotchPictureTest, ThePivotHingeNotchAndItsHingeDistance) {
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
