#include "heavyglass/hinge/notch_picture.h"

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/state/notch_pictures.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace heavyglass::SharedVariables {

namespace {

// The cut-out label of each hinge series' standard notch.
const char* SeriesLabel(int hingeType) {
    if (hingeType == 1) return "TVH100 Cutout";
    if (hingeType == 3) return "TVH300 Cutout";
    return "";
}

// The five measures of the door notch templates; which are bold.
void DoorNotchMeasures(draw::Canvas& c, bool hole, bool span, bool edge) {
    const UnitState& u = Unit();
    const double a = u.nchType == 0 ? u.nchHole / 2 - 0.0625 : u.nchType == 1 ? u.nchHole : 0;
    const double b = u.nchType == 0 ? u.nchHole / 2 - 0.0625 : u.nchType == 1 ? u.nchHole / 2 : 0;
    PrintMeasure(c, 182, 15, u.nchHole, hole);
    PrintMeasure(c, 165, 132, u.nchSpan, span);
    PrintMeasure(c, 34, 132, u.nchSpan + a, span);
    PrintMeasure(c, 76, 233, u.nchEdge, edge);
    PrintMeasure(c, 80, 253, u.nchEdge + b, edge);
}

}  // namespace

std::shared_ptr<draw::Picture> DrawNotchPicture(forms::PictureBox& box) {
    draw::Canvas& c = BeginTemplate(box, Unit().nchType == 0 ? "M_GTW" : "R_GTW");
    if (AnyNotchMeasureZero()) return box.Picture();
    DoorNotchMeasures(c, modSwingara::IsNonStandardNotchHole(),
                      modSwingara::IsNonStandardNotchSpan(), modSwingara::IsNonStandardNotchEdge());
    if (modSwingara::IsStandardNotch(true))
        PrintText(c, 75, 280, SeriesLabel(Unit().HngType));
    else
        PrintHeading(c, 15, 270, "Non-Standard Cutout", 14);
    return box.Picture();
}

std::shared_ptr<draw::Picture> DrawGtg45Picture() {
    forms::Form* form = ActiveWindow();
    auto* box = form ? dynamic_cast<forms::PictureBox*>(form->Find(names::nchPic)) : nullptr;
    if (!box || AnyNotchMeasureZero()) return nullptr;
    box->Canvas().Cls();
    draw::Canvas& c = BeginTemplate(*box, Unit().nchType == 0 ? "M_GTG45" : "R_GTG45");
    DoorNotchMeasures(c, false, false, false);
    return box->Picture();
}

}  // namespace heavyglass::SharedVariables
