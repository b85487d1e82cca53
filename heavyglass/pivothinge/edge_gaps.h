// Axlara's edge choices: the hinged products' rows with its own top gaps.
// An open top to a soffit, and a sleeve over under any style, leave 3/4
// above the panels while the door reaches the unit height, else none; an
// open top under the clip and channel styles takes their gap; a panel
// clamp takes its setting-block deduct only in the clamp style.
#pragma once

#include "heavyglass/common/form/edge_choices.h"

namespace heavyglass::modAxlara {

const EdgeGapTable& EdgeGaps();

}  // namespace heavyglass::modAxlara
