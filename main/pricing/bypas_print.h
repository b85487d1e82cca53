// Module BypasPrint: the door-frame blocks of the framed sliding doors
// (Ormane Oxb, Halvern Hvb, Lumora framed Lqb) and of the framed hinged
// (Hvh) and pivot (Hvp) doors: the rails and stiles that frame each glass,
// under "BUILD DOOR" when the factory glazes the door. The forms' Cutsheet
// writes them after the frame lines and before the glass heading.
#pragma once

#include <string>

#include "platform/basic/step.h"

namespace hubara::BypasPrint {

// The hinge-jamb sleeve part of a jamb length, from the hinged door's cut
// sheet (the program installs it).
basic::Step<std::string(double length)>& SleevePart();

// `leaves`: door leaves per unit, 2, or 1 for one replacement panel.
void OxbBuildDoor(int leaves);
void HvbBuildDoor(int leaves);
void LqbBuildDoor(int leaves);
void HvpBuildDoor();
void HvhBuildDoor();

}  // namespace hubara::BypasPrint
