// modSwingara's helper catalogue: tests on panel-kind texts and slots, the
// signed values of level, plumb and soffit texts, the list fillers, the cut
// and joint allowances of angled posts and walls, thickness and coating
// texts, number helpers and the two file dialogs. They read the unit state
// and, by control name, the open product form. Used by the product form, its
// unit file and checks, and through the product steps by the shared modules.
#pragma once

#include <optional>
#include <string>

namespace forms {
class ComboBox;
}

namespace heavyglass::modSwingara {

// Kind tests: the mark anywhere in the text, case-sensitive.
bool IsLevel(const std::string& kind);
bool IsButtress(const std::string& kind);
bool IsNotched(const std::string& kind);
bool IsDoubleNotch(const std::string& kind);
bool IsInline(const std::string& kind);
bool IsLevelOrNotchInline(const std::string& kind);

// Slot i+1 beyond post i begins with "Wall" (an angled one: not just "Wall").
bool IsWallLeftOf(int post);
bool IsWallRightOf(int post);
bool IsAngledWallLeftOf(int post);
bool IsAngledWallRightOf(int post);

bool DoorBesideLevelOrNotchInline();
double DoorAndInlinesWidth();
bool UnitEqualsDoorHeight();
bool HasTransom();
bool HasAdjustablePost();
bool IsAdjustablePostAngle(int angle);
// The post angle the side's angled wall stands for; 0 without one.
float LeftWallAngle();
float RightWallAngle();

// Signed inches of the slot's texts: plumb out positive, level drop
// positive, soffit rise positive.
float LeftPlumb1Value(int slot);
float LeftPlumb2Value(int slot);
float RightPlumb1Value(int slot);
float RightPlumb2Value(int slot);
float LeftLevel1Value(int slot);
float LeftLevel2Value(int slot);
float LeftLevel3Value(int slot);
float RightLevel1Value(int slot);
float RightLevel2Value(int slot);
float RightLevel3Value(int slot);
float LeftSoffitValue(int slot);
float RightSoffitValue(int slot);
float LeftWallPlumbValue();
float RightWallPlumbValue();
float LeftWallPlumbAfter(int post);
float RightWallPlumbAfter(int post);
// The wall's out-of-plumb over the unit height scaled to the door height.
double PlumbAtDoorHeight(double unitHeight, double plumb, double doorHeight);

void FillLevelList(forms::ComboBox& combo);
// `noInItems` true leaves out the "in" half.
void FillPlumbList(forms::ComboBox& combo, bool noInItems = false);
void FillSixteenthsList(forms::ComboBox& combo, int first, int last);

std::string CutAngleText(double angle);
float JointExtraLength(double angle);
float AngleCutOffset(double a, double b, double c);
float AngledWallExtra(double wallAngle, bool halfInch);

std::string DoorThicknessText();
std::string ThicknessText(bool halfInch);
float HalfThickness(bool halfInch);
std::string CoatingWashText();
std::string CoatingOrderCode();

double ToNumber(const std::string& text);
bool IsEven(double value);
std::string RestoreLeadingBlank(const std::string& text);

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
bool HingeSidePanelIsHalfInch();
bool StrikeSidePanelIsHalfInch();

// Pull families and the extra hardware.
bool IsDeluxeHandle();
bool IsLadderHandle();
bool IsSquareHandle();
bool UsesSupportBars();

// The hinge notch against the standard of the duty (type 1 standard, 3
// heavy duty; any other type is non-standard by each single measure).
bool IsNonStandardNotchHole();
bool IsNonStandardNotchSpan();
bool IsNonStandardNotchEdge();
// True for the duty's standard notch; with `quiet` false and NS_Warning 0
// a non-standard one is told once. The result is the unit's StandardNotch.
bool IsStandardNotch(bool quiet);

// A panel stands in slot 0 on either side.
bool HasPanels();
// The door glass weight in pounds, and the hinges each leaf takes (2 or 3;
// 0 for a series of no duty).
double DoorWeight();
int HingeCount();
// The towel-bar span in whole inches: the stored span, else the handle's
// standard bar (then stored); nothing without a door.
std::optional<int> TowelBarSpan();

// The save and open dialogs; the empty text when the user cancels.
std::string AskSaveFileName(const std::string& title, const std::string& filter,
                            const std::string& defaultExt);
std::string AskOpenFileName(const std::string& title, const std::string& filter,
                            const std::string& defaultExt);

}  // namespace heavyglass::modSwingara
