// Resetting the unit for a new configuration: a product's ResetUnit names
// the fields it puts back, and each takes the value of a new unit (the
// defaults in unit_state.h). Fields it does not name keep their values.
#pragma once

#include "heavyglass/common/state/unit_state.h"

namespace heavyglass {

template <class... Field>
void ResetFields(UnitState& unit, Field UnitState::*... fields) {
    static const UnitState fresh;
    ((unit.*fields = fresh.*fields), ...);
}

// What every hinged or pivot-hinge door's ResetUnit puts back: the
// configuration, the checks, the order header's unit fields, the slots and
// the fitting lists, a locked parts list and the chosen customer glass.
void ResetDoorUnit(UnitState& unit);

}  // namespace heavyglass
