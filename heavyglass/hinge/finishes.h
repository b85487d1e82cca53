// Swingara's finishes: the colour list's names and their finish codes.
#pragma once

namespace heavyglass::modSwingara {

inline constexpr const char* kColorNames[] = {"Chrome",          "Polished Brass",
                                              "Brushed Nickel",  "Oil-Rubbed Bronze",
                                              "Polished Nickel", "Matte Black"};
inline constexpr int kColorCodes[] = {0, 2, 9, 8, 11, 13};

}  // namespace heavyglass::modSwingara
