// The plan picture block: see plan_picture.h.
#include "main/forms/blocks/plan_picture.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/plan_sketch.h"

namespace hubara::blocks {

using std::string;

PlanPicture::PlanPicture(ProductForm& f, forms::Control* in)
    : pic1s(f.Add<forms::PictureBox>(string(names::pic1s),
                                     {.in = in, .width = 4500, .height = 3000})),
      Image1(
          f.Add<forms::Image>(string(names::Image1), {.in = in, .width = 4500, .height = 3000})) {
    // Turning, panning and the larger view are the same on every form.
    pic1s.MouseDown = SharedControls::PlanMouseDown;
    pic1s.MouseMove = SharedControls::PlanMouseMove;
}

}  // namespace hubara::blocks
