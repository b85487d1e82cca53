// The glass-order shape number of a lite (element ShapeNumber of its
// GlassItem document): the outline classified by how far each of four edges
// runs out of square and whether the lite has rises. Used by the glass lites'
// order documents.
#pragma once

#include <cstdint>

namespace hubara::SharedVariables {

// 0 for a plain rectangle, 99 for an outline outside the factory's list.
// Which lite edge goes in which argument is the caller's choice.
int16_t GetGlassShapeCode(double edge1, double edge2, double edge3, double edge4, double rise1,
                          double rise2);

}  // namespace hubara::SharedVariables
