/*
 * Turns a lite's cut-outs into small pictures, then works out where they go on a page.
 * CutoutPictures makes the list, and CutoutPlaces gives one corner per entry in the same order, so
 * callers pair the two by index. Every entry is a picture made or copied here, so printing on it
 * leaves the product's template unmarked.
 */
#include "heavyglass/common/documents/cutout_pictures.h"

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/documents/product_pages.h"
#include "heavyglass/common/glass/glass_piece.h"
#include "heavyglass/common/state/notch_pictures.h"
#include "platform/draw/picture.h"

namespace heavyglass {

std::vector<std::shared_ptr<draw::Picture>> CutoutPictures(const GlassPiece& lite) {
    std::vector<std::shared_ptr<draw::Picture>> pictures;
    HeavyGlassForm* form = ActiveForm();
    // Cut-outs without a picture are skipped, so a position in the result need not be the
    // cut-out's number.
    for (int j = 1; j <= lite.CutoutCount(); ++j) {
        if (lite.CutoutPicture(j).empty()) continue;
        const std::string name = lite.CutoutName(j);
        std::shared_ptr<draw::Picture> pic = form ? form->CutoutPicture(name) : nullptr;
        // The product form's picture comes first; this source is asked only when that gave none.
        if (const PageRules* pages = RunningPages(); !pic && pages && pages->NotchTemplates)
            pic = PivotNotchPicture(lite, j);
        if (!pic) {
            pic = std::make_shared<draw::Picture>(160, 110);
            pic->SetScaleMode(draw::ScaleMode::Pixels);
            pic->SetFontName("Arial");
            pic->SetFontSize(8);
            if (!SharedVariables::PaintTemplate(*pic, name)) {
                pic->Line(0, 0, 159, 109, 0, draw::LineBox::Box);
                pic->TextOut(80, 50, name, draw::TextAlign::Center);
            }
        } else {
            // The product's template is drawn again for the next cut-out.
            auto copy = std::make_shared<draw::Picture>();
            copy->Assign(*pic);
            pic = copy;
        }
        pic->SetScaleMode(draw::ScaleMode::Pixels);
        pic->SetCurrentX(0);
        pic->SetCurrentY(0);
        pic->SetForeColor(0);
        // The locations are looked up by name, so two cut-outs of one name carry the same text.
        pic->Print(lite.CutoutLocations(name));
        pictures.push_back(std::move(pic));
    }
    return pictures;
}

std::vector<std::pair<double, double>> CutoutPlaces(
    const std::vector<std::shared_ptr<draw::Picture>>& pictures, const CutoutLayout& layout) {
    std::vector<std::pair<double, double>> places;
    double x = layout.X, y = layout.Y;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const draw::Picture& pic = *pictures[i];
        places.emplace_back(x, y);
        // Outside column layout the first picture stands alone and pairs follow. With heights of
        // 1650 and a gap of 100 from Y 0, picture 0 is at 0, pictures 1 and 2 share 1750, and
        // picture 3 is at 3500.
        if (layout.Column || i % 2 == 0) {
            y += pic.TwipsHeight() + layout.RowGap;
            x = layout.X;
        } else {
            x = layout.SecondX > 0 ? layout.SecondX : x + pic.TwipsWidth();
        }
    }
    return places;
}

}  // namespace heavyglass
