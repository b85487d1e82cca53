/*
 * Keeps a raster in step with the size of its control. The raster is made on the first call of
 * Canvas, and from then on a change of width or height refits it once the base class has taken the
 * new value. Property text goes through Get and Set, which match names in lower case and hand what
 * they don't know to Control.
 */
#include <algorithm>
#include <cmath>

#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"
#include "platform/forms/detail.h"
#include "platform/forms/form.h"

namespace forms {

PictureBox::PictureBox(Form& f, std::string name, int index)
    : Control(f, Kind::PictureBox, std::move(name), index) {}

PictureBox::~PictureBox() = default;

draw::Picture& PictureBox::Canvas() {
    if (!picture_) {
        // One pixel square is just a start; FitRaster brings it to the control's size at once.
        picture_ = std::make_shared<draw::Picture>(1, 1);
        FitRaster();
    }
    return *picture_;
}

void PictureBox::FitRaster() {
    if (!picture_) return;
    // Twips become whole pixels with a floor of 1, so a width of zero or under half a pixel still
    // gives a raster one pixel wide.
    int w = std::max(1, static_cast<int>(std::lround(width_ / draw::kTwipsPerPixel)));
    int h = std::max(1, static_cast<int>(std::lround(height_ / draw::kTwipsPerPixel)));
    if (w != picture_->PixelWidth() || h != picture_->PixelHeight()) picture_->Resize(w, h);
}

void PictureBox::SetPicture(std::shared_ptr<draw::Picture> p) {
    // The picture is shared, not copied, and keeps its own size until the next SetWidth or
    // SetHeight resizes it. After a null pointer the next Canvas call makes a new raster.
    picture_ = std::move(p);
    Notify(What::Picture);
}

void PictureBox::SetWidth(double v) {
    Control::SetWidth(v);
    FitRaster();
}

void PictureBox::SetHeight(double v) {
    Control::SetHeight(v);
    FitRaster();
}

void PictureBox::SetBorderStyle(int v) {
    borderStyle_ = v;
    Notify(What::Other);
}

void PictureBox::Refresh() { Notify(What::Refresh); }

std::optional<std::string> PictureBox::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "autoredraw") return BoolText(autoRedraw_);
    if (p == "borderstyle") return std::to_string(borderStyle_);
    // Without a picture the two scale names fall through to Control::Get.
    if (p == "scalewidth" && picture_) return detail::Num(picture_->ScaleWidth());
    if (p == "scaleheight" && picture_) return detail::Num(picture_->ScaleHeight());
    return Control::Get(property);
}

void PictureBox::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    if (p == "autoredraw") return SetAutoRedraw(detail::ParseBool(value));
    if (p == "borderstyle") return SetBorderStyle(static_cast<int>(detail::ParseNum(value)));
    Control::Set(property, value);
}

}  // namespace forms
