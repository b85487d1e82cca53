// Turnara's parts rules (the pivot door's AddUnitParts): the stock door
// glass, the pivot set of the door's glass and the top fitting of its
// style, the door hardware the hinged door has too, the base plate, then
// the shared panel rows with the header of a curb-to-header door and the
// clamps counted without transom groups. The codes come from the
// catalogue's role table (mParts::PartCode); what the rows share with the
// other programs is common/parts/unit_parts.h.
#pragma once

#include <string>

namespace heavyglass::modTurnara {

// The roles of the pivot set (by glass thickness), of the top fitting of a
// door style (empty for none) and of the base plate (empty for the
// standard white plate and an unknown one).
std::string PivotSetRole(bool halfInch);
std::string TopFittingRole(int doorStyle);
std::string BasePlateRole(int basePlate);

// Rebuilds the unit's part rows (unless the dealer locked them).
void AddUnitParts();

}  // namespace heavyglass::modTurnara
