// Axlara's 3-D scene: its pivots and wall block in place of hinges.
#pragma once

#include "heavyglass/common/scene/scene.h"

namespace heavyglass {

// 3 1/2 x 2 in blocks whose near end stands 1 3/4 in before the pivot's
// centre line; the wall block 2/3 in below the door's top.
inline constexpr scene::PivotBlocks kAxlaraPivots{.Length = 157.5f,
                                                  .Height = 90,
                                                  .Inset = 78.75f,
                                                  .BlockFromHingeEdge = true,
                                                  .WallBlockDrop = 30};
// The header shows between two walls as well.
inline constexpr scene::SceneRules kAxlaraScene{.Pivots = &kAxlaraPivots,
                                                .HeaderNeedsPanels = false};

}  // namespace heavyglass
