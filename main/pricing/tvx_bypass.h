// Module TvxBypass: what the frameless sliding-door lines need beyond the
// shared library: the heavy-glass height codes and door-glass list by
// thickness, the towel-bar size for a door width, the hole counts of each
// handle style, the bypass door lites with their handle holes, the door
// glass lines of the cut sheet and the handle part lines. Used by the Lmb,
// Tvb and (for the lites) Lqb forms, and by the library's glass-area and
// stock routines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/basic/step.h"

namespace hubara::TvxBypass {

// The eight heavy-glass unit-height codes into cmbUnitHeight.
void FillHeightCodes();
// Tvb forms only: DrGlass1 refilled for the chosen DrBead, its text kept
// when still offered.
void FillDoorGlassList();
// The towel-bar size that fits DoorWidth, ticked and offered in tbars.
void SetTbarLengthForWidth();

int TowelBarHoleCount();
int KnobHoleCount();
int BarHoleCount();
// Holes of a door handle code (mTB_L / mTB_R, index + 1).
int HandleCodeHoles(int code);
// Bar length of a door handle code; other codes the towel-bar size.
int TowelBarLength(int code);

// The bypass door lites of the unit into GlassPieces.
void AddBypassGlassPieces(const std::string& leftPlumb, const std::string& rightPlumb);

// One door glass line: quantity, edge kind and detail flag text.
struct DoorGlassLine {
    int quantity;
    int edgeKind;
    std::string detail;
    bool operator==(const DoorGlassLine&) const = default;
};
// The door glass lines of the unit's handle style and wall plumbs.
std::vector<DoorGlassLine> DoorGlassLines();
// Writes them through the door-glass line writer (bead footage 0).
void AddDoorGlassLines(const std::string& width, const std::string& height,
                       const std::string& thickness);

// One handle part line of the heavy-glass bypass.
enum class HandlePartKind { TowelBar, Knob, TbarPull, FingerPull };
struct HandlePart {
    HandlePartKind kind;
    int quantity;
    bool operator==(const HandlePart&) const = default;
};
std::vector<HandlePart> HandleParts();
// Writes them as part lines (length 0, empty note).
void AddHandleParts();

// The cut-sheet writers these lines go through, installed by the module
// that writes the cut-sheet text.
struct CutSheetWriters {
    basic::Step<void(int quantity, const std::string& width, const std::string& height,
                     const std::string& thickness, int beadFeet, int edgeKind,
                     const std::string& detail)>
        AddDoorGlassLine{"TvxBypass.AddDoorGlassLine"};
    // Quantity, part, name, length, note; no allocation when the flag is set.
    basic::Step<void(int quantity, const std::string& part, const std::string& name, double length,
                     const std::string& note, bool noAllocation)>
        AddPartLine{"TvxBypass.AddPartLine"};
    basic::Step<std::string(int length)> TowelBarPart{"Hardware.TowelBarPart"};
    basic::Step<std::string()> KnobPart{"Hardware.KnobPart"};
    basic::Step<std::string()> TbarPullPart{"Hardware.TbarPullPart"};
    basic::Step<std::string()> PullPart{"Hardware.PullPart"};
    basic::Step<std::string()> TowelBarKindText{"SharedControls.TowelBarKindText"};
};
CutSheetWriters& Writers();

}  // namespace hubara::TvxBypass
