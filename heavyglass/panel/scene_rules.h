// Fixara's 3-D scene: panels alone, running left and right from the centre
// line.
#pragma once

#include "heavyglass/common/scene/scene.h"

namespace heavyglass {

inline constexpr scene::SceneRules kFixaraScene{.PanelsOnly = true};

}  // namespace heavyglass
