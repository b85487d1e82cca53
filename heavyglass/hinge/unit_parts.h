// Swingara's hardware rules: the hinge part of the door's series and face
// (on a wall or on glass), the plain handles, the pull's default height,
// the extra-hardware items, and the rules that fill the parts list
// (AddUnitParts, frmSwingara's parts step). The part codes come from the
// catalogue's role table (mParts::PartCode).
#pragma once

#include <string>

namespace heavyglass::modSwingara {

// The role of the wall-mount hinge of the unit's series, back, face and
// adjustability, and its part code.
std::string HingeRole();
std::string HingePartPrefix();
// The glass-to-glass hinge for a post of `angle` degrees (signed); the
// wall-mount hinge for 0; empty where the series has none.
std::string GtgHingePrefix(int angle);

// The pull's height above the door bottom that the options propose.
int DefaultPullRise();

// The dealer's warehouse ([General] Warehouse, "07" by default), read once a run.
std::string WarehouseCode();

// Rebuilds the unit's part rows (unless the dealer locked them).
void AddUnitParts();

}  // namespace heavyglass::modSwingara
