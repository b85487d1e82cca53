// Fixara's parts rules (AddUnitParts, the product's step of the parts
// list): the shared rows without a door. Sleeve-over glass clamps, plain
// towel bars and hooks, a header that runs over the panels alone, the
// channels (a first panel's inner end may meet a wall), the clamps with
// open-front glass clamps by the unit's option, install packs and extra
// hardware.
#pragma once

namespace heavyglass::modPanelOnly {

// Rebuilds the unit's part rows: none for glass only, nothing while the
// dealer's lock holds them.
void AddUnitParts();

}  // namespace heavyglass::modPanelOnly
