// The door's roller-hole template (SharedVariables.DrawRollerLocations of
// Glidara): the top corner of a door leaf with its two hanger holes, the
// rail line's drop, the hole, its span and its distance from the edge,
// each figure bold where it is not the standard one, and whether the holes
// are the standard ones. The notch dialog and the cut sheet show it.
#pragma once

namespace draw {
class Picture;
}

namespace heavyglass::roller {

// Paints the template into the picture (in pixels) and keeps in the unit
// whether the four values are the standard ones. Without any of them the
// template is painted bare.
void DrawRollerLocations(draw::Picture& picture);

}  // namespace heavyglass::roller
