#include "heavyglass/common/glass/glass_limits.h"

#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"

namespace heavyglass::glass {

std::optional<GlassLimit> LimitOf(const std::string& glass) {
    for (const GlassLimit& l : Rules().GlassLimits)
        if (glass == l.Glass) return l;
    return std::nullopt;
}

std::string CheckGlassSize(const std::string& width, const std::string& height,
                           const std::string& glass) {
    if (width == "0") return {};
    UnitState& u = SharedVariables::Unit();
    if (width.empty() || height.empty()) {
        u.EntryErrorFlag = 1;
        return {};
    }
    if (SharedVariables::UsesCustomerGlass()) return {};
    const GlassLimit limit = LimitOf(glass).value_or(GlassLimit{"", 0, 0});
    const double w = basic::IsNumeric(width) ? basic::Val(width) : 0;
    const double h = basic::IsNumeric(height) ? basic::Val(height) : 0;
    // A patterned glass runs one way: it is never turned.
    const bool patterned = glass == "Rain" || glass == "Antique";
    const bool turned = Rules().LitesMayTurn && !patterned && Exceeds(w, limit.Width);
    const double wMax = turned ? limit.Height : limit.Width;
    const double hMax = turned ? limit.Width : limit.Height;
    const char* dimension = nullptr;
    double max = 0;
    // The line names the limit the size is over.
    if (Exceeds(w, wMax))
        dimension = turned ? " Height " : " Width ", max = wMax;
    else if (Exceeds(h, hMax))
        dimension = turned ? " Width " : " Height ", max = hMax;
    if (!dimension) return {};
    u.EntryErrorFlag = 1;
    return std::string("! Glass") + dimension + "exceeded for " + glass + " glass. Max" +
           dimension + "= " + basic::Str(max) + "\r\n";
}

std::string CheckGlassDimension(const std::string& size, const std::string& glass, bool width) {
    UnitState& u = SharedVariables::Unit();
    if (size.empty()) {
        u.EntryErrorFlag = 1;
        return {};
    }
    if (SharedVariables::UsesCustomerGlass()) return {};
    auto limit = LimitOf(glass);
    if (!limit && (glass == "KD" || !Rules().UnlistedGlassHeldToZero)) return {};
    const double max = limit ? (width ? limit->Width : limit->Height) : 0;
    if (!Exceeds(basic::IsNumeric(size) ? basic::Val(size) : 0, max)) return {};
    u.EntryErrorFlag = 1;
    return width ? "! Glass width exceeded for " + glass + " glass. Max Width = " + basic::Str(max)
                 : "! Glass height exceeded for " + glass +
                       " glass.  Max Height = " + basic::Str(max);
}

}  // namespace heavyglass::glass
