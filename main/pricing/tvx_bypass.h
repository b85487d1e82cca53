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
// Writes them as door glass lines (no glazing bead).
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

}  // namespace hubara::TvxBypass
