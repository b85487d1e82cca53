// The heavy-glass vocabulary of module SharedVariables: the small codes the
// product forms keep in the unit state (edge locations, edge choices, clamp
// types, seals, install styles, handles) and the one table that gives each
// code its text, cut-out name or clamp group. Lites, glass-order documents,
// cut-sheet pages, the placement dialogs and the parts lists read codes only
// through these.
#pragma once

#include <string>

#include "heavyglass/common/profile/vocabulary_rules.h"

namespace heavyglass {

extern const VocabularyRules kRollerVocabulary;

}  // namespace heavyglass

namespace heavyglass::SharedVariables {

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
