// Door style, handle, towel-bar and threshold options of module
// SharedControls: the click handlers every form wires to its option buttons
// (framed or frameless door, no door, the four handles, the thresholds with
// their stock-height questions), the bypass towel-bar length by door width,
// a panel's towel-bar label, and the handle-style vocabulary of the bypass
// lines.
#pragma once

#include <cstdint>
#include <string>

namespace forms {
class Label;
}

namespace hubara::SharedControls {

void SelectFramedDoor();
void SelectFramelessDoor();
void SelectNoDoor();
void SelectStandardHandle();
void SelectCPull();
void SelectStrikePlate();
void SelectCpTbCombo();
// The element index of the clicked optThold (5 "119", 6 "124", 7 "NONE").
void SelectThreshold(int index);

// The allowances of a threshold: panel glass, door (jamb or post), height.
struct ThresholdAllowance {
    int16_t kind;
    float panel, door, height;
};
inline constexpr ThresholdAllowance kThreshold119{5, 0, 0, 0};
inline constexpr ThresholdAllowance kThreshold124{6, 0.125f, 0.5f, 1.0625f};
inline constexpr ThresholdAllowance kThresholdNone{7, 0.25f, 0.625f, 1.1875f};

// The Lqb towel-bar length and the lengths offered, by DoorWidth.
void SetTbarLengthForWidth();
// A panel's towel-bar label from its glass-width caption; drops a bar that
// no longer fits (length set to 0).
void UpdateTowelBarLabel(const std::string& widthText, int16_t& length, forms::Label& label);

// Bypass handle styles fixed without holes in the glass: 0, 6 and 8.
bool IsNonKnockOnHandle();

// The bypass handle-style codes (HandleStyle).
inline constexpr int16_t kAcrylicTowelBar = 0;
inline constexpr int16_t kMetalTowelBar = 6;
inline constexpr int16_t kTwoFingerPulls = 8;
inline constexpr int16_t kHighestHandleStyle = 18;

}  // namespace hubara::SharedControls
