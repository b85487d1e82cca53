// Glidara's steps of the clamp builder: the clamps and clips the layout pass
// puts on the door line's panels (the fixed and the extra panel, panel -1
// of the side each stands on) and on the slot panels of each side, the
// clamp types of the joints, and the dealer's manual clamps and towel bars
// turned into the automatic lists. One routine serves both sides: what
// faces the door on the left is the Right edge, and the right side is its
// mirror. The edge distance and the top clamps are the shared builder's
// (common/parts/clamp_placement.h) with Glidara's profile.
#pragma once

#include "heavyglass/roller/unit_parts.h"

namespace heavyglass::roller {

// The glass-to-glass clamp types: of panel n at the joint after it (slot
// n + 1) and of the far panel q at its own door-side joint (14 for the
// door-line panel, q = -1); and of the door-line panel at slot 0.
int JointNearClampType(bool left, int n);
int JointFarClampType(bool left, int q);
int DoorLineClampType(bool left);

// The door line's bottom, wall or glass-to-glass and top clamps of the side.
void AddDoorLineClamps(const modDereVevo::DoorLineValues& v, bool left);
// The top, bottom, glass-to-glass and wall clamps of the side's slots 0..4.
void BuildSideAutoClamps(const modDereVevo::DoorLineValues& v, bool left);
// The side's manual clamps and towel bars ("Fixed(0)" and "Extra(0)" on
// the side their panel stands on, as panel -1).
void CollectManualClamps(const modDereVevo::DoorLineValues& v, bool left);
void CollectManualTbars(const modDereVevo::DoorLineValues& v, bool left);

// The layout pass's lists: both emptied, then the door line and the slots
// of each side, the manual clamps and the towel bars.
void BuildAutoFittings(const modDereVevo::DoorLineValues& v);

}  // namespace heavyglass::roller
