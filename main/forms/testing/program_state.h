// Puts every program-wide singleton of Hubara's lower floors back as a new
// run has it, so one test cannot leak into the next.
#pragma once

namespace hubara::testing {

// The singletons of the library, pricing and the form contract: the form
// commands, the documents' and glass-cost steps, the price codes, the panel
// counter (the unit's own count), the stock rules and the steam-unit
// dialog, the cut-sheet text, the plan, the reader's steps, the lites'
// look-ups and the values Fhd035gf keeps.
void ResetFormsFloor();

// The unit state, the held quote row and the unit-file steps, then
// ResetFormsFloor, the form registry, the current printer and the PDF
// writer's message sink.
void ResetProgramState();

}  // namespace hubara::testing
