// Picture rasters and their size; the file formats are in picture_files.cpp.
#include "platform/draw/picture.h"

#include <algorithm>
#include <cmath>

namespace draw {

Picture::Picture(int widthPx, int heightPx) { Create(std::max(1, widthPx), std::max(1, heightPx)); }

Picture::~Picture() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

// The caller has released or keeps the old surface and context.
void Picture::Create(int w, int h) {
    cr_ = nullptr;
    surface_ = nullptr;
    Adopt(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    Color c = BackColor();
    cairo_set_source_rgb(cr_, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0);
    cairo_paint(cr_);
}

void Picture::Adopt(cairo_surface_t* surface) {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = surface;
    width_ = cairo_image_surface_get_width(surface);
    height_ = cairo_image_surface_get_height(surface);
    cr_ = cairo_create(surface_);
    PrepareContext(cr_, true);
}

const unsigned char* Picture::Data() const {
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

int Picture::Stride() const { return cairo_image_surface_get_stride(surface_); }

void Picture::Resize(int widthPx, int heightPx) {
    widthPx = std::max(1, widthPx);
    heightPx = std::max(1, heightPx);
    if (widthPx == width_ && heightPx == height_) return;
    cairo_surface_t* oldSurface = surface_;
    cairo_t* oldCr = cr_;
    Create(widthPx, heightPx);
    cairo_set_source_surface(cr_, oldSurface, 0, 0);
    cairo_paint(cr_);
    cairo_destroy(oldCr);
    cairo_surface_destroy(oldSurface);
    Touch();
}

void Picture::ResizeTwips(double widthTwips, double heightTwips) {
    Resize(static_cast<int>(std::lround(widthTwips / kTwipsPerPixel)),
           static_cast<int>(std::lround(heightTwips / kTwipsPerPixel)));
}

void Picture::Assign(const Picture& other) {
    if (&other == this) return;
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    Create(other.width_, other.height_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr_, other.surface_, 0, 0);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    Touch();
}

}  // namespace draw
