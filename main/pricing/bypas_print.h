// Module BypasPrint: the door-frame blocks of the framed sliding doors
// (Ormane Oxb, Halvern Hvb, Lumora framed Lqb) and of the framed hinged
// (Hvh) and pivot (Hvp) doors: the rails and stiles that frame each glass,
// under "BUILD DOOR" when the factory glazes the door. The forms' Cutsheet
// writes them after the frame lines and before the glass heading.
#pragma once

#include <string>

namespace hubara::BypasPrint {

// `leaves`: door leaves per unit, 2, or 1 for one replacement panel.
void OxbBuildDoor(int leaves);
void HvbBuildDoor(int leaves);
void LqbBuildDoor(int leaves);
void HvpBuildDoor();
void HvhBuildDoor();

}  // namespace hubara::BypasPrint
