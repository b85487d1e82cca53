// Swingara's cut-sheet pages over the open product form: the prices the
// pages and the viewer's caption carry are those of the price view.
#include <gtest/gtest.h>

#include <algorithm>

#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/common/documents/glass_show.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/notch_picture.h"
#include "heavyglass/hinge/tests/swingara_fixture.h"
#include "platform/draw/picture.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;

class SwingaraPagesTest : public testing::SwingaraTest {
  protected:
    SwingaraPagesTest() {
        Unit().OptionsConfirmed = true;
        Unit().KOVGlassPricing = true;
        PlainDoor().menus.ckItemizePrice->SetChecked(true);
    }
    // Opens the viewer over the priced unit, which builds every page.
    frmMLine& View() {
        Form().display();
        viewer = std::make_unique<frmMLine>();
        viewer->Document.Canvas().EnableLog(true);
        viewer->Show(forms::vbModal);
        return *viewer;
    }
    bool Printed(const std::string& text) const {
        const auto& log = viewer->Document.Canvas().Log();
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) {
            return l.find("Print \"" + text + "\"") != std::string::npos;
        });
    }
    std::unique_ptr<frmMLine> viewer;
};

TEST_F(SwingaraPagesTest, PagesAndCaptionCarryThePricesOfThePriceView) {
    frmMLine& v = View();
    const mParts::PriceLineTexts& lines = mParts::PriceLines();
    ASSERT_NE(lines.Net.find(" Unit Net Price ea."), std::string::npos);
    ASSERT_NE(lines.List.find(" Unit List Price ea."), std::string::npos);
    EXPECT_EQ(v.Caption(), "    " + lines.List + "    " + lines.Net + "    ");
    // The cover and recap price blocks, and the parts page's itemized block.
    EXPECT_TRUE(Printed(lines.List));
    EXPECT_TRUE(Printed(lines.Net));
    const double factor = Unit().PriceFactor;
    EXPECT_TRUE(Printed(mParts::FormatPrice(mParts::ToNumber(lines.PartsTotal) * factor) +
                        " Total Parts Price(factored)"));
}

TEST_F(SwingaraPagesTest, WithheldPricesLeaveThePagesWithoutAmounts) {
    ASSERT_GT(Unit().ControlRows.RecordCount(), 0);
    Unit().ControlRows.Records[0][0] = db::GridValue("2020-01-01");
    frmMLine& v = View();
    EXPECT_TRUE(mParts::PriceLines().Net.empty());
    EXPECT_EQ(v.Caption(), "            ");
    const auto& log = v.Document.Canvas().Log();
    EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.find("Price ea.") != std::string::npos ||
               l.find("(factored)") != std::string::npos;
    }));
}

// The door's page pictures its hinge notches with the whole template: the
// hidden notch box takes the template's size, so the measures printed in
// its pixels (the hole at 182, 15, the label at 75, 280) stand inside it.
TEST_F(SwingaraPagesTest, TheDoorPagePicturesTheWholeHingeNotchTemplate) {
    View();
    const auto& log = viewer->Document.Canvas().Log();
    const auto templates = std::count_if(log.begin(), log.end(), [](const std::string& l) {
        return l.rfind("PaintPicture 310x310 ", 0) == 0;
    });
    EXPECT_GE(templates, 1);
    const auto notch = SharedVariables::DrawNotchPicture(Form().nchPic);
    ASSERT_EQ(notch->PixelWidth(), 310);
    // Ink where the label and the hole's measure stand, as the dealer reads them.
    const draw::Color paper = notch->Point(305, 305);
    auto inked = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (notch->Point(x, y) != paper) return true;
        return false;
    };
    EXPECT_TRUE(inked(75, 280, 160, 295));
    EXPECT_TRUE(inked(182, 15, 210, 28));
}

// GlassDetails over the recomputed door: its hinge notches are pictured
// with the product's notch template.
TEST_F(SwingaraPagesTest, TheGlassDetailViewShowsTheDoorWithItsNotchTemplate) {
    frmSwingara& f = Form();
    std::vector<std::pair<int, int>> sizes;
    int shown = 0;
    host.onModal = [&](forms::Form& w) {
        auto* view = dynamic_cast<frmGlassShow*>(&w);
        if (!view) return;
        shown = view->ShownLite();
        for (const auto& pic : view->CutoutPic())
            sizes.emplace_back(pic->PixelWidth(), pic->PixelHeight());
    };
    f.menus.mnuGlass->Click();
    ASSERT_EQ(shown, 1);
    const auto notch = SharedVariables::DrawNotchPicture(f.nchPic);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.front(), std::make_pair(notch->PixelWidth(), notch->PixelHeight()));
}

}  // namespace
}  // namespace heavyglass
