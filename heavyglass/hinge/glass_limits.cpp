/*
 * Checks the glass of a hinged unit against what can be made. The two size checks pass their text
 * on to the common glass check, with a flag telling width from height. The half-inch check reads
 * the form and the unit itself.
 */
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
}  // namespace

std::string CheckGlassMaxWidth(const std::string& width, const std::string& glass) {
    return glass::CheckGlassDimension(width, glass, true);
}

std::string CheckGlassMaxHeight(const std::string& height, const std::string& glass) {
    return glass::CheckGlassDimension(height, glass, false);
}

// The panels are judged by the door's glass choice. Customer glass, or no half-inch panel on
// either side, passes at once; otherwise the name must match one of the offered ones exactly.
std::string CheckHalfInchPanelGlass() {
    const UnitState& u = Unit();
    const std::string glass = FormValue(names::cmbDrGlass);
    if (SharedVariables::UsesCustomerGlass() || !(u.LPnlHalf || u.RPnlHalf)) return {};
    for (const char* offered : {"KD", "Bronze", "Clear", "Grey", "Satenglas", "ShowerGuard"})
        if (glass == offered) return {};
    return "! 1/2\" Panel glass not available in " + glass;
}

}  // namespace heavyglass::modSwingara
