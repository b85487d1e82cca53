// The pictures of a lite's cut-outs with their locations, as the cut
// sheet's glass pages and the glass detail view show and print them, and
// the places a row of such pictures takes. Used by frmMLine and
// frmGlassShow.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "heavyglass/common/profile/cutout_layout.h"

namespace draw {
class Picture;
}

namespace heavyglass {

class GlassPiece;

// One picture per cut-out that has a picture, in the lite's order: the
// product's template (HeavyGlassForm::CutoutPicture) or the program's
// picture of that name, each with the edges it sits on printed at its top
// left. A name the program has no picture of is a framed box with the name,
// so no cut-out goes unseen.
std::vector<std::shared_ptr<draw::Picture>> CutoutPictures(const GlassPiece& lite);

// The top left corner of each picture.
std::vector<std::pair<double, double>> CutoutPlaces(
    const std::vector<std::shared_ptr<draw::Picture>>& pictures, const CutoutLayout& layout);

}  // namespace heavyglass
