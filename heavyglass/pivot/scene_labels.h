// Turnara's scene: the pivot door's blocks and its own panel labels.
#pragma once

#include "heavyglass/common/scene/scene.h"

namespace heavyglass {

// mShower.DrawPanelLabel, Turnara's: one space either side of a length,
// three of a height; the seat of a level panel, the steps of a double
// notch, the widths without stacking but a double notch's.
void TurnaraPanelLabels(const scene::LabelPen& pen);

// 3 3/4 x 1 1/8 in fittings at top and bottom 1 3/4 in from the edge,
// whatever the hinge distance; the wall block after them.
inline constexpr scene::PivotBlocks kTurnaraPivots{.Length = 168.75f,
                                                   .Height = 50.625f,
                                                   .Inset = 78.75f,
                                                   .TopAndBottom = true,
                                                   .WallBlockDrop = 15,
                                                   .WallBlockFirst = false};
// The header shows between two walls as well.
inline constexpr scene::SceneRules kTurnaraScene{
    .Pivots = &kTurnaraPivots, .HeaderNeedsPanels = false, .Labels = &TurnaraPanelLabels};

}  // namespace heavyglass
