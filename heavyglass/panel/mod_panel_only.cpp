/*
 * Helpers that answer from the slot kind text, the glass limits or the shared unit's one thickness
 * flag, TvnPnlHalf. That flag is read afresh at each call, so results follow a change of
 * thickness, and nothing here writes to the unit.
 */
#include "heavyglass/panel/mod_panel_only.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"

namespace heavyglass::modPanelOnly {

namespace {

using SharedVariables::Unit;

}  // namespace

bool IsReturn(const std::string& kind) { return kind.find("Return") != std::string::npos; }
bool IsOpen(const std::string& kind) { return kind == "Open"; }

std::string UnitThicknessText() { return Unit().TvnPnlHalf ? "1/2" : "3/8"; }
float HalfThickness() { return Unit().TvnPnlHalf ? 0.25f : 0.1875f; }

// With a = 10, b = 2 and c = 4 the result is 2 x 6 / 10 = 1.2; the test for 0 keeps the division
// defined.
float AngleCutOffset(double a, double b, double c) {
    return a == 0 ? 0 : static_cast<float>(b * (a - c) / a);
}

// The sign is dropped and each bound belongs to the higher step: -30 on 3/8 glass gives 0.125.
float WallAngleExtra(double wallAngle) {
    const double m = std::fabs(wallAngle);
    const bool half = Unit().TvnPnlHalf;
    if (m >= 45) return half ? 0.25f : 0.1875f;
    if (m >= 30) return half ? 0.1875f : 0.125f;
    return half ? 0.125f : 0.0625f;
}

int GlassMaxHeight(const std::string& glass) {
    const auto limit = glass::LimitOf(glass);
    return limit ? static_cast<int>(limit->Height) : 0;
}

std::string GlassMaxHeightError(const std::string& height, const std::string& glass) {
    const std::string line = glass::CheckGlassDimension(height, glass, false);
    return line.empty() ? line : line + "\r\n";
}

// Names go through the finish code: "Nickel" gives 9, which stands at position 2 of kFinishCodes.
// An unknown name leaves code at -1 and yields nothing.
std::optional<int> ColorIndexFromText(const std::string& text) {
    if (basic::IsNumeric(text)) return basic::CInt(text);
    // The names older files wrote for the finishes of today's list.
    static const std::pair<const char*, int> older[] = {{"Chrome", 0}, {"Nickel", 9}, {"ORBz", 8}};
    int code = -1;
    for (auto [name, c] : older)
        if (text == name) code = c;
    for (size_t i = 0; i < std::size(kFinishNames); ++i)
        if (text == kFinishNames[i]) code = kFinishCodes[i];
    for (size_t i = 0; i < std::size(kFinishCodes); ++i)
        if (code >= 0 && kFinishCodes[i] == code) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace heavyglass::modPanelOnly
