// Turnara's finishes: the colour list's names and their finish codes.
#pragma once

namespace heavyglass::modTurnara {

inline constexpr const char* kColorNames[] = {"Silver", "Brushed Nickel", "Oil-Rubbed Bronze",
                                              "Polished Nickel", "Matte Black"};
inline constexpr int kColorCodes[] = {0, 9, 8, 11, 7};

}  // namespace heavyglass::modTurnara
