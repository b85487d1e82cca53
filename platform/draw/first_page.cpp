/*
 * Swaps pixels between the caller's page and one reused spare picture; onPage_ tells whether page
 * 1 is on the caller's raster.
 */
#include "platform/draw/first_page.h"

namespace draw {

void FirstPage::MoveAside(Picture& page) {
    if (!onPage_) return;
    if (!aside_) aside_ = std::make_shared<Picture>();
    aside_->SwapPixels(page);
    // The swap gave page the spare's size, so the size to restore is read from aside_.
    page.Renew(aside_->PixelWidth(), aside_->PixelHeight());
    onPage_ = false;
}

bool FirstPage::Show(Picture& page) {
    if (onPage_) return true;
    if (!aside_) return false;
    page.SwapPixels(*aside_);
    onPage_ = true;
    return true;
}

void FirstPage::Forget() {
    aside_.reset();
    onPage_ = false;
}

}  // namespace draw
