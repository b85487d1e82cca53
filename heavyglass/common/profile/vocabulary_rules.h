// What a program's vocabulary says its own way: a row of the program's
// profile (Program::Vocabulary), read through SharedVariables::Vocabulary()
// (state/vocabulary.h).
#pragma once

#include <span>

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

}  // namespace heavyglass
