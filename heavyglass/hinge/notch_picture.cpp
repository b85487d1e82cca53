/*
 * Prints the current unit's hinge notch on a template picture and returns that picture. The door
 * variant hands three non-standard tests to the shared drawing, then labels the result. The
 * glass-to-glass variant looks up its own box on the active window and returns null when it cannot
 * draw.
 */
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

}  // namespace

std::shared_ptr<draw::Picture> DrawNotchPicture(forms::PictureBox& box) {
    // When the shared drawing returns false the label is skipped, but the box's picture is still
    // returned.
    if (!DrawDoorNotch(box, modSwingara::IsNonStandardNotchHole(),
                       modSwingara::IsNonStandardNotchSpan(),
                       modSwingara::IsNonStandardNotchEdge()))
        return box.Picture();
    draw::Canvas& c = box.Canvas();
    // Asked quietly, so drawing a page raises no message about a non-standard notch.
    if (modSwingara::IsStandardNotch(true))
        PrintText(c, 75, 280, SeriesLabel(Unit().HngType));
    else
        PrintHeading(c, 15, 270, "Non-Standard Cutout", 14);
    return box.Picture();
}

std::shared_ptr<draw::Picture> DrawGtg45Picture() {
    forms::Form* form = ActiveWindow();
    auto* box = form ? dynamic_cast<forms::PictureBox*>(form->Find(names::nchPic)) : nullptr;
    // Tested before Cls, so a zero measure leaves the box's earlier content in place.
    if (!box || AnyNotchMeasureZero()) return nullptr;
    box->Canvas().Cls();
    PrintDoorNotchMeasures(BeginTemplate(*box, Unit().nchType == 0 ? "M_GTG45" : "R_GTG45"));
    return box->Picture();
}

}  // namespace heavyglass::SharedVariables
