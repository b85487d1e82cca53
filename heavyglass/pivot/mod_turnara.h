// modTurnara, Turnara's product module: the door programs' shared helpers
// (DoorModule) and what Turnara says its own way: the reset of a new unit,
// the finish of an older file's colour name, the default handle height.
// Used by Turnara's start form, product form and unit file.
#pragma once

#include <string>

#include "heavyglass/common/state/door_module.h"

namespace heavyglass::modTurnara {

using namespace DoorModule;

// The unit state of a new unit; what it does not name keeps its value.
void ResetUnit();

// The colour list position of a stored colour: a number as it stands, an
// older file's name by the finish it names ("Silver", "Nickel" Brushed
// Nickel, "ORBz" Oil-Rubbed Bronze); -1 for a name of no finish here.
int ColorIndexFromText(const std::string& text);

// The handle's height above the door's bottom for the door height and the
// handle span (DialogRules: the rise of every pull).
double DefaultPullRise();

}  // namespace heavyglass::modTurnara
