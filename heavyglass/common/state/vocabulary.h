// The heavy-glass vocabulary of module SharedVariables: the small codes the
// product forms keep in the unit state (edge locations, edge choices, clamp
// types, seals, install styles, handles) and the one table that gives each
// code its text, cut-out name or clamp group. Lites, glass-order documents,
// cut-sheet pages, the placement dialogs and the parts lists read codes only
// through these.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "heavyglass/common/profile/vocabulary_rules.h"

namespace heavyglass::SharedVariables {

// Handle names from code -3 on, each ending in one blank: the first
// nineteen every program shares, then the program's own (Joined).
template <size_t A, size_t B>
constexpr std::array<const char*, A + B> Joined(const char* const (&a)[A],
                                                const char* const (&b)[B]) {
    std::array<const char*, A + B> all{};
    for (size_t i = 0; i < A; ++i) all[i] = a[i];
    for (size_t i = 0; i < B; ++i) all[A + i] = b[i];
    return all;
}
inline constexpr const char* kFirstHandles[] = {
    "Customer supplied Knob ",
    "Customer supplied Tbar ",
    "Customer supplied Combo ",
    "Customer supplied Handle ",
    "6\" C-Pull (alum) ",
    "6\" Deluxe Pull ",
    "6\"C-Pull/18\"Tbar combo ",
    "6\"C-Pull/20\"Tbar combo ",
    "6\"C-Pull/24\"Tbar combo ",
    "No Handle - No Holes ",
    "8\" C-Pull (alum) ",
    "8\" Crescent Pull ",
    "6\" Ladder Pull ",
    "6\" C-Pull ",
    "8\" C-Pull ",
    "8\" Deluxe Pull ",
    "8\" Ladder Pull ",
    "Deluxe Knob ",
    "Ladder Knob ",
};

// The running program's vocabulary.
const VocabularyRules& Vocabulary();

// The family of a pull code in the running program's vocabulary.
HandleFamily HandleFamilyOf(int handleCode);

// "Left", "Right", "Top", "Bottom", "Seat", "Rise", "Seat2", "Rise2" for 1 to 8.
std::string SideName(int edgeLocation);

// The unit-description phrases of an edge choice (0 to 7); the offset
// wording replaces clips and clamps when OffsetClamps is on.
std::string TopChannelText(int choice);
std::string BottomChannelText(int choice);
std::string WallChannelText(int choice);

// AtTop, AtBtm or AtWall takes clips or clamps (3 or 4).
bool TopHasClamps();
bool BottomHasClamps();
bool WallHasClamps();

// Clamp type codes for clamps placed along a top or bottom edge and at the wall.
int ClampTypeCode(int choice);
int WallClampTypeCode(int choice);
// "0", "1" or "2"; empty for an unknown type.
std::string ClampTypeGroup(int clampType);
// The cut-out (and picture) name of a clamp on an edge of a lite.
std::string ClampCutoutName(int clampType, int edgeLocation, bool halfInchGlass);
// GTG-OpenClosed is 0.
bool GtgOpen();

std::string HingeSealText();
std::string StrikeSealText();
std::string PanelInstallText(int style);

// The handle name of a DoorHandle code ("" for a code without one).
std::string HandleName(int code);
// The handle line of the cut sheet: name, spans, edge and bottom measures.
std::string HandleText();
bool IsKnob();
bool PullHasSpan();
bool PullHasTowelBar();

// A handle code that is a towel bar alone (16 to 25).
bool IsTowelBarCode(int code);

}  // namespace heavyglass::SharedVariables
