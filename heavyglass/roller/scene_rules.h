// Glidara's 3-D scene.
#pragma once

#include "heavyglass/common/scene/scene.h"

namespace heavyglass {

// The door on its rail behind the panel line, lapping the panels of the
// door line; a buttress drawn at its glass height beside its step, the
// notched one's right end from its first step; fittings before the labels.
inline constexpr scene::SceneRules kGlidaraScene{.DoorDepth = 90,
                                                 .ButtressStandsOnStep = false,
                                                 .NotchedButtressFullHeight = false,
                                                 .RollerDoor = true,
                                                 .FittingsOverLabels = false,
                                                 .NotchedButtressRightFromRise1 = true};

}  // namespace heavyglass
