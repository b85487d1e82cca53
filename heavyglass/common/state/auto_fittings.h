// The automatic clamp and towel-bar lists of the unit: rebuilt from nothing
// by every layout pass of the product form (from the edge choices, the
// joints and the dealer's manual records) and read afterwards by the glass
// builder, the parts list and the 3-D scene. Never saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace heavyglass {

// One clamp or clip on a panel (or, panel -1, on the transom).
struct AutoClampEntry {
    int16_t Panel = 0;      // the slot of the panel that carries it
    int32_t ClampType = 0;  // ClampTypeCode
    int32_t Edge = 0;       // EdgeLocation of the edge it sits on
    float Offset = 0;       // inches from MeasuredFrom
    int32_t MeasuredFrom = 0;
};

struct TowelBarRecord {
    int16_t Panel = 0;
    int16_t Span = 0;  // whole inches
    double FromSide = 0;
    double FromBottom = 0;
    bool BackToBack = false;
    bool CustomerSupplied = false;
};

struct AutoFittingLists {
    std::vector<AutoClampEntry> LeftAutoClamps, RightAutoClamps, TransomClips;
    std::vector<TowelBarRecord> LeftTowelBars, RightTowelBars;
    // Warning lines of the pass: manual records it had to leave out.
    std::vector<std::string> Warnings;
};

// The lists of the running program's unit.
AutoFittingLists& AutoFittings();

// The appenders: the distance is the fourth argument, stored in single
// precision.
void AddLeftAutoClamp(int panel, int clampType, int edge, double distance, int measuredFrom);
void AddRightAutoClamp(int panel, int clampType, int edge, double distance, int measuredFrom);
void AddTransomClip(int panel, int clampType, int edge, double distance, int measuredFrom);
void AddLeftTowelBar(int panel, int span, double fromSide, double fromBottom, bool backToBack,
                     bool customerSupplied);
void AddRightTowelBar(int panel, int span, double fromSide, double fromBottom, bool backToBack,
                      bool customerSupplied);

}  // namespace heavyglass
