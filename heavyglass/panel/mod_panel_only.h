// modPanelOnly's helper catalogue, where the fixed-panel program differs
// from the other heavy-glass programs: the return and open slot kinds, the
// one thickness of the whole unit, the angled cut of its lites, the extra
// length at an angled wall, the glass-height check and the finish of an
// older unit file. Used by the product form, its unit file, checks and lites.
#pragma once

#include <optional>
#include <string>

namespace heavyglass::modPanelOnly {

// The finish list of the start and product forms and the code each gives.
inline constexpr const char* kFinishNames[] = {"Silver",          "Polished Brass",
                                               "Brushed Nickel",  "Oil-Rubbed Bronze",
                                               "Polished Nickel", "Matte Black"};
inline constexpr int kFinishCodes[] = {0, 12, 9, 8, 11, 13};

// The kind holds "Return" (case-sensitive, anywhere in the text).
bool IsReturn(const std::string& kind);
// The slot ends its side without a wall or a panel. Only the list's own
// entry counts: a typed "Other" or "O" is no open end.
bool IsOpen(const std::string& kind);

// "1/2" or "3/8", and half the glass thickness, by TvnPnlHalf.
std::string UnitThicknessText();
float HalfThickness();

// How far an edge fitting moves on an angled edge: b x (a - c) / a, 0 when
// a is 0.
float AngleCutOffset(double a, double b, double c);
// The extra glass at an angled wall by the angle's magnitude and the
// unit's thickness.
float WallAngleExtra(double wallAngle);

// The whole-inch height limit of a glass (KD 200); 0 for a glass the
// table lacks.
int GlassMaxHeight(const std::string& glass);
// The height line of the checks, a line break after it; empty when the
// height passes or customer glass prices the unit.
std::string GlassMaxHeightError(const std::string& height, const std::string& glass);

// The finish list position an older file's colour text stands for: a
// number as it stands; the old names "Chrome", "Nickel", "ORBz" and each
// list name by the finish it names; nothing for any other text ("Other").
std::optional<int> ColorIndexFromText(const std::string& text);

}  // namespace heavyglass::modPanelOnly
