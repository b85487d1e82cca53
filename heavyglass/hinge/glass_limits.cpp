#include "heavyglass/hinge/glass_limits.h"

#include <optional>

#include "heavyglass/common/form/form_names.h"
#include "heavyglass/common/form/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "platform/basic/numbers.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

namespace heavyglass::modSwingara {

namespace {

using SharedVariables::Unit;

// No limit holds for KD glass or while the customer's glass prices the unit.
bool Unlimited(const std::string& glass) {
    return glass == "KD" || SharedVariables::UsesCustomerGlass();
}

}  // namespace

std::string CheckGlassMaxWidth(const std::string& width, const std::string& glass) {
    return glass::CheckGlassDimension(width, glass, true);
}

std::string CheckGlassMaxHeight(const std::string& height, const std::string& glass) {
    return glass::CheckGlassDimension(height, glass, false);
}

std::string CheckMinPolishWidth(const std::string& width, bool mitered, const std::string& glass) {
    UnitState& u = Unit();
    if (width.empty()) {
        u.EntryErrorFlag = 1;
        return {};
    }
    if (Unlimited(glass) || ToNumber(width) >= 5) return {};
    u.EntryErrorFlag = 1;
    return std::string("! Panel Glass Widths smaller than 5 inches cannot be ") +
           (mitered ? "mitered" : "polished") + ". Minimum Width Exception";
}

std::string CheckGlassWeight(double pounds) {
    if (pounds < 150 || SharedVariables::UsesCustomerGlass() ||
        FormValue(names::cmbDrGlass) == "KD")
        return {};
    const std::string w = basic::Str(pounds);
    if (Start().InHouse)
        return "! Glass in this unit is too heavy for production/shipping. (" + w +
               ")\r\n  Customer will have to supply their own glass.  Produce as KD to continue.";
    return "! Glass in this unit is heavier than KOV will supply. (" + w +
           ")\r\n  You will have to supply your own glass for this unit.  Change glass type to "
           "KD or  uncheck 'Calculate price using KOV glass' to continue.";
}

std::string CheckHalfInchPanelGlass() {
    const UnitState& u = Unit();
    const std::string glass = FormValue(names::cmbDrGlass);
    if (SharedVariables::UsesCustomerGlass() || !(u.LPnlHalf || u.RPnlHalf)) return {};
    for (const char* offered : {"KD", "Bronze", "Clear", "Grey", "Satenglas", "ShowerGuard"})
        if (glass == offered) return {};
    return "! 1/2\" Panel glass not available in " + glass;
}

}  // namespace heavyglass::modSwingara
