// Names of the product-form controls that shared heavy-glass code reads or
// sets, used on both sides.
#pragma once

namespace heavyglass::names {

// These strings reach Form::Find() through FormValue() and FormTicked(). Nothing ties them to the
// forms at compile time, so a control renamed on a product form must be renamed here too: a name
// that finds nothing gives empty text or "not ticked", without an error.
inline constexpr const char* txtDoorWidth = "txtDoorWidth";
// The clamp dialog compares this height with txtUnitHeight and offers a door-line panel's top edge
// only when the unit is at least 0.375 higher; text that is not numeric counts as 0.
inline constexpr const char* txtDrHeight = "txtDrHeight";
inline constexpr const char* txtDrHeight2 = "txtDrHeight2";
inline constexpr const char* txtUnitHeight = "txtUnitHeight";
inline constexpr const char* txtUnitHeight2 = "txtUnitHeight2";
inline constexpr const char* txtTotal = "txtTotal";
inline constexpr const char* txtPanel = "txtPanel";
inline constexpr const char* txtError = "txtError";
inline constexpr const char* txtWarn = "txtWarn";
inline constexpr const char* OptHandleLeft = "OptHandleLeft";
inline constexpr const char* OptHandleRight = "OptHandleRight";
inline constexpr const char* optFrench = "optFrench";
// A box the form lacks and a box left unticked both give false from FormTicked(); a caller that
// must tell them apart has to look the control up in ActiveWindow().
inline constexpr const char* ckKOVglass = "ckKOVglass";
inline constexpr const char* ckVGuseSD = "ckVGuseSD";
inline constexpr const char* ckGlassKD = "ckGlassKD";
// The roller bypass's KD boxes of its door line.
inline constexpr const char* ckDoorKD = "ckDoorKD";
inline constexpr const char* ckFixedKD = "ckFixedKD";
inline constexpr const char* ckExtraKD = "ckExtraKD";
inline constexpr const char* ckTransom = "ckTransom";
inline constexpr const char* cmbDrGlass = "cmbDrGlass";
inline constexpr const char* cmbColor = "cmbColor";
inline constexpr const char* cmbHingeType = "cmbHingeType";
inline constexpr const char* DoorStyle = "DoorStyle";
inline constexpr const char* txtColor = "txtColor";
inline constexpr const char* cmbLeftOfDoor = "cmbLeftOfDoor";
inline constexpr const char* cmbRightOfDoor = "cmbRightOfDoor";
inline constexpr const char* PostLeftOfDoor = "PostLeftOfDoor";
inline constexpr const char* PostRightOfDoor = "PostRightOfDoor";
inline constexpr const char* lblLevel = "lblLevel";
inline constexpr const char* mnuFseal = "mnuFseal";
inline constexpr const char* mnuIncludeGTG = "mnuIncludeGTG";
inline constexpr const char* mnuOperable = "mnuOperable";
inline constexpr const char* ckItemizePrice = "ckItemizePrice";
inline constexpr const char* CoverText = "CoverText";
inline constexpr const char* pic1s = "pic1s";
inline constexpr const char* pic2 = "pic2";
inline constexpr const char* nchPic = "nchPic";

}  // namespace heavyglass::names
