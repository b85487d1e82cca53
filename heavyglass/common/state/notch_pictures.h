// The dimensioned hinge-notch templates of the cut sheet's glass pages, the
// defaults and deducts dialogs and the glass-details view (module
// SharedVariables): Swingara's door notch and glass-to-glass hinge
// templates, and the pivot-hinge notch cut into the top or the bottom edge
// of a lite. Each paints its template picture into a picture box, prints the
// notch measures of the unit state on it (bold where a measure is not the
// series' standard), keeps whether the notch is standard, and returns the
// box's picture.
#pragma once

#include <memory>
#include <string>

namespace draw {
class Canvas;
class Picture;
}  // namespace draw
namespace forms {
class PictureBox;
}

namespace heavyglass::SharedVariables {

// The door's hinge notch: template "M_GTW" (notch style 0) or "R_GTW".
std::shared_ptr<draw::Picture> DrawNotchPicture(forms::PictureBox& box);
// The glass-to-glass hinge on the product form's nchPic: "M_GTG45" or
// "R_GTG45"; none while a notch measure is 0 or the form has no nchPic.
std::shared_ptr<draw::Picture> DrawGtg45Picture();
// The pivot-hinge notch in the top or the bottom edge, `hingeDistance` from
// the glass edge: "NCH_TOP_A"/"NCH_TOP_B" or "NCH_BTM_A"/"NCH_BTM_B".
std::shared_ptr<draw::Picture> DrawNotchPictureTop(forms::PictureBox& box, double hingeDistance);
std::shared_ptr<draw::Picture> DrawNotchPictureBottom(forms::PictureBox& box, double hingeDistance);

// Paints the named template picture at the canvas's origin; false for a name
// the program has no template of.
bool PaintTemplate(draw::Canvas& canvas, const std::string& name);

}  // namespace heavyglass::SharedVariables
