// The fixed-panel program's edge choices: the hinged products' rows with
// a Panel Clamp top of a fixed 1/16 and a Not to Soffit style that takes
// no top choice from the settings.
#pragma once

#include <array>

#include "heavyglass/common/form/edge_choices.h"

namespace heavyglass::modPanelOnly {

const EdgeGapTable& EdgeGaps();
const std::array<InstallStyleRow, 5>& InstallStyles();

}  // namespace heavyglass::modPanelOnly
