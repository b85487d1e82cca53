// The plan builders of module SharedControls: each reads the unit state and
// adds the door, or the two leaves of a bypass unit, with their handles,
// knobs and towel bars to the plan model, then fills the plan's size values
// from which a form's setPanels adds its panels. Also the side indices that
// turn the unit's side choices into element directions and handle sides,
// and the element-kind tests the sketch uses.
#pragma once

#include <string>

namespace hubara::SharedControls {

// The hinged door, its handle and its transom.
void BuildDoorPlan();
// The two leaves of the framed bypass lines.
void BuildBypassPlan();
// The two leaves of the frameless bypass line, handles by HandleStyle.
void BuildLmbPlan();
// The two leaves of the heavy-glass bypass line, handles by HandleStyle.
void BuildTvbPlan();
// PlanCoordinates: inline 1..4, return 1..2, rise 1..2 and height, each the
// unit's value or a drawing default when it is 0.
void SetPlanDimensions();

// 1 or 2 by an exact "Left"; the reversed forms swap them.
int ReturnSideIndex();
int ReturnSideIndexReversed();
int OtherSideIndex();
int OtherSideIndexReversed();
int HingeSideIndex();
int DoorSideIndexReversed();
std::string OppositeReturnSide();
std::string OppositeHand();

// Element kinds by the word they contain (case matters).
bool IsLevel(const std::string& kind);
bool IsButtress(const std::string& kind);
bool IsDoubleNotch(const std::string& kind);
bool IsNotched(const std::string& kind);
bool IsInline(const std::string& kind);

}  // namespace hubara::SharedControls
