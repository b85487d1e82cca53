// Puts every program-wide singleton of Hubara's lower floors back as a new
// run has it, so one test cannot leak into the next.
#pragma once

namespace hubara::testing {

// The unit state, the held quote row, the unit-file and glass-cost steps,
// the price codes, the panel counter (back to the unit's own count), the
// form registry, the current printer and the PDF writer's message sink.
void ResetProgramState();

}  // namespace hubara::testing
