// A unit with no option that lists a part, for the parts rules' tests: no
// seal, strike, sweep, dam or threshold, no handle, nothing at top, bottom
// or wall, a wall on either side of the door and no fittings added.
#pragma once

#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::testing {

inline void ClearPartOptions(UnitState& u) {
    u.HingeSeal = u.DoorStrike = u.DoorSweep = 0;
    u.AcrylicDam = u.MetalDam = u.Threshold = false;
    u.DoorHandle = 6;  // no handle, no holes in glass
    u.AtTop = u.AtBtm = u.AtWall = 0;
    u.LeftSlots[0].Kind = u.RightSlots[0].Kind = "Wall";
    AutoFittings() = {};
}

}  // namespace heavyglass::testing
