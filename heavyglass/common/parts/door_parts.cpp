/*
 * Builds the part rows of a hinged-door unit in a set order: door glass and hinges, door hardware,
 * then the panel rows, with the product's rules deciding the hinge position and the panel
 * variations.
 */
#include "heavyglass/common/parts/door_parts.h"

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass::mParts {

void AddDoorUnitParts(const DoorPartRules& rules) {
    UnitState& u = SharedVariables::Unit();
    // Set before StartUnitParts can end the build, so the flag follows the chosen door glass even
    // when no rows are added.
    u.PriceOnRequest = basic::UCase(FormValue(names::cmbDrGlass)) == "RAIN";
    if (!StartUnitParts()) return;
    if (!u.noDoor) {
        // An empty Hinges is skipped, because calling an empty std::function throws.
        if (rules.HingesFirst && rules.Hinges) rules.Hinges();
        AddStockDoorGlass();
        if (!rules.HingesFirst && rules.Hinges) rules.Hinges();
        AddDoorHardware();
    }
    AddPanelRows({.Header = rules.Header,
                  .Operable = rules.OperableTransom,
                  .FrontByOption = rules.FrontByOption});
}

}  // namespace heavyglass::mParts
