/*
 * Holds the one unit, built at the first call to Unit.
 */
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::SharedVariables {

UnitState& Unit() {
    static UnitState unit;
    return unit;
}

}  // namespace heavyglass::SharedVariables
