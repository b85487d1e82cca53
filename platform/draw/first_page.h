// The first page of a print preview, kept as it was drawn while the other
// pages are drawn on, or shown on, the same raster: its pixels move aside
// and back without a copy, so showing it again needs neither a decode of
// its page picture nor a paint. Hubara's preview and the heavy-glass
// cut-sheet viewer keep their page 1 with it.
#pragma once

#include <memory>

#include "platform/draw/picture.h"

namespace draw {

class FirstPage {
  public:
    // The page just drawn on `page` is the first one.
    void Drawn() { onPage_ = true; }
    // Before another page is drawn or shown on `page`: the first page's
    // pixels go aside (nothing happens when it is not on `page`), and
    // `page` keeps its size over other pixel memory of its back colour.
    void MoveAside(Picture& page);
    // Page 1 on `page` again; false when it was never kept.
    bool Show(Picture& page);
    // A new document: nothing is kept.
    void Forget();

  private:
    std::shared_ptr<Picture> aside_;
    bool onPage_ = false;
};

}  // namespace draw
