// The dimensioned hinge-notch templates of the cut sheet's glass pages, the
// defaults and deducts dialogs and the glass-details view (module
// SharedVariables): the template pictures, the pivot-hinge notch cut into
// the top or the bottom edge of a lite, and the printing the products' own
// notch templates use (Swingara's: heavyglass/hinge/notch_picture.h). Each
// paints its template into a picture box, prints the notch measures of the
// unit state on it (bold where a measure is not the series' standard),
// keeps whether the notch is standard, and returns the box's picture.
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

// The pivot-hinge notch in the top or the bottom edge, `hingeDistance` from
// the glass edge: "NCH_TOP_A"/"NCH_TOP_B" or "NCH_BTM_A"/"NCH_BTM_B".
std::shared_ptr<draw::Picture> DrawNotchPictureTop(forms::PictureBox& box, double hingeDistance);
std::shared_ptr<draw::Picture> DrawNotchPictureBottom(forms::PictureBox& box, double hingeDistance);

// Paints the named template picture at the canvas's origin; false for a name
// the program has no template of.
bool PaintTemplate(draw::Canvas& canvas, const std::string& name);

// The box's canvas, cleared, in pixels and 8 point regular, with the named
// template painted; a hidden box takes the template's size.
draw::Canvas& BeginTemplate(forms::PictureBox& box, const std::string& name);
// A length as a dimension text at (x, y), bold when asked.
void PrintMeasure(draw::Canvas& c, double x, double y, double inches, bool bold = false);
void PrintText(draw::Canvas& c, double x, double y, const std::string& text, bool bold = false);
// A bold heading of that size, then 8 point regular again.
void PrintHeading(draw::Canvas& c, double x, double y, const char* text, double points);
// nchHole, nchSpan or nchEdge is 0.
bool AnyNotchMeasureZero();

// The door notch's five measures at their places on the door templates.
void PrintDoorNotchMeasures(draw::Canvas& c, bool boldHole = false, bool boldSpan = false,
                            bool boldEdge = false);
// The door's hinge-notch template, "M_GTW" (notch style 0) or "R_GTW"; its
// five measures are printed unless one is 0 (bold as asked). Returns whether
// they were.
bool DrawDoorNotch(forms::PictureBox& box, bool boldHole = false, bool boldSpan = false,
                   bool boldEdge = false);

}  // namespace heavyglass::SharedVariables
