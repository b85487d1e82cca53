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

// The fields every door program's ResetUnit puts back: the parts lock, the
// customer glass, the unit options, the door's level detail, the choices of
// finish, glass, seals and edges, the order header (the customer stays),
// the slots and the manual lists.
void ResetSharedFields(UnitState& unit);

}  // namespace heavyglass
