/*
 * Rebuilds the part rows from scratch out of the unit state, settling glass only and the dealer's
 * lock before it adds the shared rows one kind after another.
 */
#include "heavyglass/panel/unit_parts.h"

#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::modPanelOnly {

void AddUnitParts() {
    const UnitState& u = SharedVariables::Unit();
    if (u.glassOnly) {
        mParts::ClearPartsList();
        return;
    }
    // Tested before the list is cleared, so locked rows survive; glass only comes first and
    // empties the list even under a lock.
    if (u.partsLocked) return;
    mParts::ClearPartsList();
    mParts::LastHeader() = {};
    const bool panels = SharedVariables::CountPanels() > 0;
    if (u.AtTop == 6) mParts::AddSleeveOverClamps();
    mParts::AddTowelBarsAndHooks(mParts::PlainTowelBarRole);
    if (u.AtTop == 5 && panels) mParts::AddHeader(0, mParts::HeaderEndExtra());
    if (!u.NoChannel && panels) mParts::AddChannels();
    mParts::AddClamps(false, true);
    mParts::AddInstallPacks();
    mParts::AddExtraHardware();
}

}  // namespace heavyglass::modPanelOnly
