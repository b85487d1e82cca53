// The plan sketch of a configuration form: the picture box pic1s (scale in
// pixels) and the image Image1 that keeps a copy of the finished sketch.
#pragma once

#include "platform/forms/controls.h"

namespace hubara {
class ProductForm;
}

namespace hubara::blocks {

struct PlanPicture {
    explicit PlanPicture(ProductForm& form, forms::Control* in = nullptr);
    forms::PictureBox& pic1s;
    forms::Image& Image1;
};

}  // namespace hubara::blocks
