// modSwingara's helper catalogue: tests on panel-kind texts and slots, the
// signed values of level, plumb and soffit texts, the list fillers, the cut
// and joint allowances of angled posts and walls, thickness and coating
// texts, number helpers and the two file dialogs. They read the unit state
// and, by control name, the open product form. Used by the product form, its
// unit file and checks, and through the product steps by the shared modules.
#pragma once

#include <optional>
#include <string>

#include "heavyglass/common/state/door_module.h"

namespace heavyglass::modSwingara {

using namespace DoorModule;

bool UnitEqualsDoorHeight();
bool HasTransom();
bool IsAdjustablePostAngle(int angle);
// The wall's out-of-plumb over the unit height scaled to the door height.
double PlumbAtDoorHeight(double unitHeight, double plumb, double doorHeight);

float JointExtraLength(double angle);
float AngleCutOffset(double a, double b, double c);
float AngledWallExtra(double wallAngle, bool halfInch);

std::string DoorThicknessText();
std::string ThicknessText(bool halfInch);
float HalfThickness(bool halfInch);
std::string CoatingWashText();
std::string CoatingOrderCode();

bool IsEven(double value);

// A finish of an older file: "Chrome" 0, "Polished Brass" 1, "Nickel" 2,
// "ORBz" 3, a number as it stands; -1 for any other text.
int ColorIndexFromText(const std::string& text);

// The door's hinge side against the panels beside it: the hinges stand on
// glass (slot 0 of a hinged side is no plain wall), that panel is a
// buttress, its step stands below the door's middle, or within reach of the
// lower (e - 5 < h < e + 3) or the upper hinge (inclusive).
bool HingesOnGlass();
bool HingeSideIsButtress();
bool ButtressBelowDoorMiddle();
bool LowerHingeNearButtress();
bool UpperHingeNearButtress();

// The hinge notch against the standard of the duty (type 1 standard, 3
// heavy duty; any other type is non-standard by each single measure).
bool IsNonStandardNotchHole();
bool IsNonStandardNotchSpan();
bool IsNonStandardNotchEdge();
// True for the duty's standard notch; with `quiet` false and NS_Warning 0
// a non-standard one is told once. The result is the unit's StandardNotch.
bool IsStandardNotch(bool quiet);

// The hinges each leaf takes (2 or 3; 0 for a series of no duty).
int HingeCount();

}  // namespace heavyglass::modSwingara
