// The heavy-glass vocabulary of module SharedVariables: the small codes the
// product forms keep in the unit state (edge locations, edge choices, clamp
// types, seals, install styles, handles) and the one table that gives each
// code its text, cut-out name or clamp group. Lites, glass-order documents,
// cut-sheet pages, the placement dialogs and the parts lists read codes only
// through these.
#pragma once

#include <span>
#include <string>

namespace heavyglass {

// The towel bars that match a pull come in its family's sizes; a pull of
// no family (the other codes) has none to match.
enum class HandleFamily { Other, Plain, Deluxe, Ladder };
struct HandleFamilyCodes {
    std::span<const int> Plain, Deluxe, Ladder;
};
inline constexpr int kHingedPlainHandles[] = {-3, -2, -1, 0,  1,  3,  4,  5,  6,  7,  8,  10, 11,
                                              16, 17, 18, 19, 24, 25, 26, 27, 28, 30, 31, 32};
inline constexpr int kDeluxeHandles[] = {2, 12, 14, 20, 21};
inline constexpr int kHingedLadderHandles[] = {9, 13, 15, 22, 23};
inline constexpr HandleFamilyCodes kHingedHandleFamilies{kHingedPlainHandles, kDeluxeHandles,
                                                         kHingedLadderHandles};

// What a program's vocabulary says its own way (Glidara's); Swingara's
// when the profile names none.
struct VocabularyRules {
    std::span<const char* const> HandleNames;  // from handle code -3
    std::span<const char* const> StrikeSeals;
    HandleFamilyCodes HandleFamilies = kHingedHandleFamilies;
    // The order code's layout letter: "J" for any return, none of inlines.
    bool ReturnsOnlyLayout = false;
    // The door line's fixed panel and extra panel are glazed lites of their
    // own, each with its KD box (ckDoorKD, ckFixedKD, ckExtraKD).
    bool DoorLinePanels = false;
};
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
