// The glass shape number of a lite's glass-order document
// (SharedVariables.ShapeNumber): the outline family from the signs of the
// lite's bottom, left, right and top conditions and its two taper heights.
#pragma once

namespace heavyglass::SharedVariables {

// 0 to 40, or 99 when no rule fits. B and T are level conditions (drop
// positive), L and R plumb conditions (out positive), TL and TR the taper
// heights of a door (0 for other lites).
int ShapeNumber(float B, float L, float R, float T, float TL, float TR);

}  // namespace heavyglass::SharedVariables
