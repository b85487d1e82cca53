// Turnara's scene: the pivot door's blocks and its own panel labels.
#pragma once

#include "heavyglass/common/scene/scene.h"

namespace heavyglass {

// mShower.DrawPanelLabel, Turnara's: one space either side of a length,
// three of a height; the seat of a level panel, the steps of a double
// notch, the widths without stacking but a double notch's.
void TurnaraPanelLabels(const scene::LabelPen& pen);

inline constexpr scene::SceneRules kTurnaraScene = [] {
    scene::SceneRules rules = scene::kPivotDoorScene;
    rules.Labels = &TurnaraPanelLabels;
    return rules;
}();

}  // namespace heavyglass
