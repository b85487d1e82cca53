// Axlara's edge choices: the hinged products' rows with its own top gaps.
// An open top to a soffit, and a sleeve over under any style, leave 3/4
// above the panels while the door reaches the unit height, else none; an
// open top under the clip and channel styles takes their gap; a panel
// clamp takes its setting-block deduct only in the clamp style. The
// install styles are the hinged products' without the Header button, so
// a TopOpt of "Header" selects nothing.
#pragma once

#include <array>

#include "heavyglass/common/form/edge_choices.h"

namespace heavyglass::modAxlara {

const EdgeGapTable& EdgeGaps();
const std::array<InstallStyleRow, 5>& InstallStyles();

}  // namespace heavyglass::modAxlara
