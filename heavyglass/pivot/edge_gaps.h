// Turnara's top deducts: an open top and a sleeve-over leave the panels'
// glass 1 1/2 short of a unit as tall as the door, as the door's own top
// fitting does; an open top under U-channels takes the channel's room.
#pragma once

#include "heavyglass/common/form/edge_choices.h"

namespace heavyglass::modTurnara {

const EdgeGapTable& EdgeGaps();

}  // namespace heavyglass::modTurnara
