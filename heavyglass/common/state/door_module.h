// What the product modules of the door programs (modSwingara, modTurnara)
// say the same way: tests on panel-kind texts and the slots beyond a post,
// the signed values of level, plumb and soffit texts, the list fillers, the
// cut text of a joint, the door-plus-inlines width, the door glass weight,
// the sides of the 1/2-inch panels, the support bars and the two file
// dialogs. They read the unit state and, by control name, the open product
// form. Each product module takes them in by a using-directive, so callers
// keep writing modSwingara::HasPanels or modTurnara::HasPanels.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace forms {
class ComboBox;
}

namespace heavyglass::DoorModule {

// Kind tests: the mark anywhere in the text, case-sensitive.
bool IsLevel(const std::string& kind);
bool IsButtress(const std::string& kind);
bool IsNotched(const std::string& kind);
bool IsDoubleNotch(const std::string& kind);
bool IsInline(const std::string& kind);
bool IsLevelOrNotchInline(const std::string& kind);

// Slot i+1 beyond post i begins with "Wall" (an angled one: not just "Wall");
// false beyond the side's last post.
bool IsWallLeftOf(int post);
bool IsWallRightOf(int post);
bool IsAngledWallLeftOf(int post);
bool IsAngledWallRightOf(int post);

// A level or notched inline panel stands beside the door.
bool DoorBesideLevelOrNotchInline();

// The door width and the widths of the inline panels beside it.
double DoorAndInlinesWidth();
// The post angle the side's angled wall stands for (45 deg is a 90 post,
// 22 deg a 135 one); 0 without one.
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

void FillLevelList(forms::ComboBox& combo);
// `noInItems` true leaves out the "in" half.
void FillPlumbList(forms::ComboBox& combo, bool noInItems = false);
void FillSixteenthsList(forms::ComboBox& combo, int first, int last);

// "Sq Cut " for a straight or square joint, else "<half the cut> deg ";
// "Reverse " in front for a negative angle.
std::string CutAngleText(double angle);

// A number text's value; 0 for any other text.
double ToNumber(const std::string& text);
// " 1/4  in" for "1/4  in": a file may have lost the fraction's leading blank.
std::string RestoreLeadingBlank(const std::string& text);

// The leaves of a French door: half the width rounded up to the sixteenth,
// and the rest.
std::pair<double, double> FrenchLeaves(double width);

// A panel stands in slot 0 on either side.
bool HasPanels();
// The door glass weight in pounds: the door less 3/8 wide, less its top
// deduct high (3/8, 2 under a header, 3/4 with panels to the soffit).
double DoorWeight();
// The 1/2-inch panels stand on the side the door hangs from, or across.
bool HingeSidePanelIsHalfInch();
bool StrikeSidePanelIsHalfInch();
// Pull families by the door's pull code.
bool IsPlainHandle();
bool IsDeluxeHandle();
bool IsLadderHandle();
bool IsSquareHandle();
// Extra hardware: support bars with more than one bracket.
bool UsesSupportBars();
// The towel-bar span in whole inches: the stored span, else the handle's
// standard bar (then stored); nothing without a door.
std::optional<int> TowelBarSpan();

// The deducts against their standard (the door's the profile's), each told
// in a box when it is not (Settings::TellNonStandard).
bool CheckDoorDeducts();
bool CheckWallDeducts();
bool CheckSettingBlockDeducts();

// The save and open dialogs; the empty text when the user cancels.
std::string AskSaveFileName(const std::string& title, const std::string& filter,
                            const std::string& defaultExt);
std::string AskOpenFileName(const std::string& title, const std::string& filter,
                            const std::string& defaultExt);

// A post beyond slot 0 at an angle no standard clamp takes (other than
// 90, 135 and straight).
bool HasAdjustablePost();

}  // namespace heavyglass::DoorModule
