// Form set-up of module SharedControls for the hinged-door forms: the part
// every family shares (InitCommonControls), the set-up of the hinged and the
// hybrid-door forms with the dealer's defaults of settings section LmoHinge,
// the header refresh on every activation (InitFormHeader with
// ShowInHouseControls), the list fillers the bypass and framed forms reuse,
// and the readers of the hinged line's switches. Everything acts on the open
// configuration form by control name and skips a control it lacks.
#pragma once

#include <string>

namespace forms {
class ComboBox;
}

namespace hubara::SharedControls {

void InitCommonControls();
// The dealer's unit defaults of a line's settings section (Color, DoorH,
// DoorW, DoorG, PanelG; "None" leaves a control as set up), chosen as a
// person would choose them.
void ApplyUnitDefaults(const char* section);
void InitHingeForm();
void InitHybridForm();
// Factors, customer defaults and order-header labels; errors are shown by
// their description and the form stays open.
void InitFormHeader();
void ShowInHouseControls();

void FillHingeHeights();
void FillSlopeLists();
void AddDoorGlassTypes();
void AddDoorBeads();
// The fifteen eighths "-7/8".."7/8" (only "0".."7/8" when positiveOnly),
// text "0".
void FillWallPlumbList(forms::ComboBox& box, bool positiveOnly);

// [LmoHinge] NPFL as a switch: no polished door edge under 109.
bool IsNpflOn();
// [LmoHinge] suggestDoor read as a number is not zero.
bool IsSuggestDoorOn();
// One of the seven hinged unit heights, exactly.
bool IsHingeStockHeight(double height);

// The hinged unit heights of cmbUnitHeight, also the hinged stock heights.
inline constexpr const char* kHingeHeights[] = {"65.75",   "65.9375", "66.9375", "70.9375",
                                                "74.9375", "79.9375", "83.9375"};
}  // namespace hubara::SharedControls
