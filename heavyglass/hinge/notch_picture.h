// Swingara's hinge-notch templates (its variants of SharedVariables'
// pictures): the door's hinge notch and the glass-to-glass hinge, with the
// notch measures printed on them, bold where the series' standard is not
// met. Used by the cut sheet's glass pages and the glass-details view.
#pragma once

#include <memory>

namespace draw {
class Picture;
}
namespace forms {
class PictureBox;
}

namespace heavyglass::SharedVariables {

// The door's hinge notch: template "M_GTW" (notch style 0) or "R_GTW"; keeps
// whether the notch is the series' standard.
std::shared_ptr<draw::Picture> DrawNotchPicture(forms::PictureBox& box);
// The glass-to-glass hinge on the product form's nchPic: "M_GTG45" or
// "R_GTG45"; none while a notch measure is 0 or the form has no nchPic.
std::shared_ptr<draw::Picture> DrawGtg45Picture();

}  // namespace heavyglass::SharedVariables
