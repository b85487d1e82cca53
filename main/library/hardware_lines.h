// Part rows that recur on many cut sheets (module SharedControls): the snap
// post of a step box, the adjustable posts and receivers of buttress
// layouts, the mullion extras, the handles and towel bars of the frameless
// bypass doors, and the hardware sets the framed bypass door builders only
// record for the factory.
#pragma once

#include <string>

namespace hubara::SharedControls {

// A snap post per step of the step box (its text a number above 0).
void AddSnapPost(const std::string& stepBox, double rise);
// Adjustable post and receiver; a length of 0 is the unit's post length.
void AddPostParts(int quantity, bool series1, double length = 0);
// The posts and receivers of an angled buttress of that angle length.
void AddAdjustableParts(double angleLength);
void AddMullionParts();
void AddFourFinishParts();
void RecordOxbDoorParts();
void RecordLqbDoorParts();
void RecordHvbDoorParts();
void AddAcrylicTowelBar();
void AddLmbHandleParts();

}  // namespace hubara::SharedControls
