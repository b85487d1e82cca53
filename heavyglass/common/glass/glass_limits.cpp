/*
 * Holds a lite's entered sizes, weight and glass against the running program's rules and answers
 * with an error line, or an empty text when there is nothing to tell. An empty text is not always
 * a pass: the size and polish checks also set EntryErrorFlag on the shared unit, and an empty
 * entry sets only that flag. Nothing here clears the flag. The weight and half-inch checks leave
 * it alone, so their line is the only sign.
 */
#include "heavyglass/common/glass/glass_limits.h"

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"

namespace heavyglass::glass {

// The name must match exactly, capitals included, and the first matching row wins.
std::optional<GlassLimit> LimitOf(const std::string& glass) {
    for (const GlassLimit& l : Rules().GlassLimits)
        if (glass == l.Glass) return l;
    return std::nullopt;
}

std::string CheckGlassSize(const std::string& width, const std::string& height,
                           const std::string& glass) {
    // Tested before the empty sizes, so a lite of width "0" may have an empty height without an
    // entry error.
    if (width == "0") return {};
    UnitState& u = SharedVariables::Unit();
    if (width.empty() || height.empty()) {
        u.EntryErrorFlag = 1;
        return {};
    }
    if (SharedVariables::UsesCustomerGlass()) return {};
    // A glass without a row gets limits of 0 here, so any size over 0.25 is refused;
    // CheckGlassDimension treats such a glass differently.
    const GlassLimit limit = LimitOf(glass).value_or(GlassLimit{"", 0, 0});
    const double w = basic::IsNumeric(width) ? basic::Val(width) : 0;
    const double h = basic::IsNumeric(height) ? basic::Val(height) : 0;
    // A patterned glass runs one way: it is never turned.
    const bool patterned = glass == "Rain" || glass == "Antique";
    // With limits of 72 by 130, a lite 100 wide and 60 high is measured turned and passes. At 100
    // by 80 the height is held to 72, and the line names the Width limit.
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
    // Only one dimension is reported, the width first when both are over.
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
    // KD glass passes only when it has no row; with one it is held to that row like any other
    // glass.
    if (!limit && (glass == "KD" || !Rules().UnlistedGlassHeldToZero)) return {};
    // Where unlisted glass is held to zero, the quarter inch of Exceeds still applies: 0.25 passes
    // and 0.5 is refused.
    const double max = limit ? (width ? limit->Width : limit->Height) : 0;
    if (!Exceeds(basic::IsNumeric(size) ? basic::Val(size) : 0, max)) return {};
    u.EntryErrorFlag = 1;
    return width ? "! Glass width exceeded for " + glass + " glass. Max Width = " + basic::Str(max)
                 : "! Glass height exceeded for " + glass +
                       " glass.  Max Height = " + basic::Str(max);
}

namespace {

// No limit holds for KD glass or while the customer's glass prices the unit.
bool Unlimited(const std::string& glass) {
    return glass == "KD" || SharedVariables::UsesCustomerGlass();
}

}  // namespace

std::string CheckMinPolishWidth(const std::string& width, bool mitered, const std::string& glass) {
    UnitState& u = SharedVariables::Unit();
    if (width.empty()) {
        u.EntryErrorFlag = 1;
        return {};
    }
    // There is no quarter inch to spare here: 5 passes and 4.99 does not. A text that is no number
    // counts as 0 and is refused, whereas the size checks let it pass.
    if (Unlimited(glass) || (basic::IsNumeric(width) ? basic::Val(width) : 0) >= 5) return {};
    u.EntryErrorFlag = 1;
    if (Rules().MinWidthPanelWording)
        return std::string("! Panels smaller than 5 can not be ") +
               (mitered ? "mitered" : "polished") + ". Minimum Width Exception";
    // The program's rules choose between three wordings; the mitered refusal reads the same in the
    // last two.
    const bool pivot = Rules().MinWidthPivotWording;
    const char* refused =
        !mitered ? (pivot ? "can not be polished" : "cannot be polished") : "cannot be mitered";
    return std::string("! Panel Glass ") + (pivot ? "widths" : "Widths") +
           " smaller than 5 inches " + refused + ". Minimum Width Exception";
}

std::string CheckGlassWeight(double pounds) {
    // The unrounded weight is compared, so 149.999 passes. The exemption looks at the door glass
    // on the form, whichever lite is being weighed.
    if (pounds < 150 || Unlimited(FormValue(names::cmbDrGlass))) return {};
    // A lite's weight is single precision: shown to the hundredth.
    const std::string w = basic::Str(basic::Round(pounds, 2));
    if (Start().InHouse)
        return "! Glass in this unit is too heavy for production/shipping. (" + w +
               ")\r\n  Customer will have to supply their own glass.  Produce as KD to continue.";
    return "! Glass in this unit is heavier than KOV will supply. (" + w +
           ")\r\n  You will have to supply your own glass for this unit.  Change glass type to "
           "KD or  uncheck 'Calculate price using KOV glass' to continue.";
}

std::string CheckHalfInchPanelGlass() {
    const UnitState& u = SharedVariables::Unit();
    const std::string glass = FormValue(names::cmbDrGlass);
    // Either side in half-inch glass is enough to run the check. KD has no exemption here and must
    // be in the program's list to pass.
    if (SharedVariables::UsesCustomerGlass() || !(u.LPnlHalf || u.RPnlHalf)) return {};
    for (const char* offered : Rules().HalfInchPanelGlasses)
        if (glass == offered) return {};
    return "! 1/2\" Panel glass not available in " + glass;
}

}  // namespace heavyglass::glass
