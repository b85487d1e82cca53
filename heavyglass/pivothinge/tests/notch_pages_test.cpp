// Axlara's glass pages picture the door's pivot notches with their
// templates, drawn on the product form's hidden notch box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "heavyglass/common/documents/cutout_pictures.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/pivothinge/tests/axlara_form.h"
#include "platform/draw/picture.h"

namespace heavyglass {
namespace {

using testing::AxlaraFormTest;

TEST_F(AxlaraFormTest, TheDoorsPivotNotchesArePicturedWithTheirMeasures) {
    frmAxlara& f = NewDoor(CurbToSoffit, "30", "80", "80");
    f.nchPic.Canvas().EnableLog(true);
    ASSERT_FALSE(mGlass::GlassPieces().Pieces.empty());
    const GlassPiece& door = *mGlass::GlassPieces().Pieces.front();
    ASSERT_EQ(door.Name(), "Door");
    int pictured = 0;
    for (const auto& pic : CutoutPictures(door)) {
        // The template's own size, and ink where its measures stand.
        if (pic->PixelWidth() != 310) continue;
        ++pictured;
        const draw::Color paper = pic->Point(305, 305);
        int inked = 0;
        for (int y = 150; y < 230; ++y)
            for (int x = 160; x < 300; ++x) inked += pic->Point(x, y) != paper;
        EXPECT_GT(inked, 20);
    }
    EXPECT_EQ(pictured, 2) << "the top and the bottom pivot";
    const auto& log = f.nchPic.Canvas().Log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.find("Cutout") != std::string::npos;
    }));
}

}  // namespace
}  // namespace heavyglass
