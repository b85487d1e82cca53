// The parts view frmPartsShow ("Parts Detail"): the unit's parts list with
// prices, the glass prices per lite and the price lines; a part's quantity
// and comment can be changed and the list locked against rebuilding. Also
// the extra hardware: the loose items a unit can be ordered with and the
// dialog frmHardware ("Additional Hardware") that takes their counts. The
// product forms open both from their menus.
#pragma once

#include <string>

namespace heavyglass::SharedVariables {

// The extra-hardware items 0 to 22; names by the unit's glass thickness
// where the item has one per thickness, empty for item 11 and beyond 22.
inline constexpr int kExtraHardwareItems = 23;
std::string ExtraHardwareName(int item);
// The thickness those items go by: the door's, or without a door the
// whole unit's.
bool ExtraHardwareHalfInch();

}  // namespace heavyglass::SharedVariables
