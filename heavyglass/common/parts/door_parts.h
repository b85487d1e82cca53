// The parts rules of the hinged door programs (Swingara's AddUnitParts,
// Axlara's with pivots): the door's glass, hinges, dams and handle, seals,
// tape and sweep, then the rows every product shares. A product states its
// hinge rows and where its rules differ.
#pragma once

#include <functional>

namespace heavyglass::mParts {

struct DoorPartRules {
    // The hinge rows of the door (the hinged door's or the pivots).
    std::function<void()> Hinges;
    // The hinges come before the stock door glass.
    bool HingesFirst = false;
    // The header over the unit is listed (Swingara: a header top with panels).
    bool Header = false;
    // The transom opens: its clamps are counted apart.
    bool OperableTransom = false;
    // The beveled glass-to-glass clamps are open-front unless GTG-OpenClosed
    // says closed (else always closed-front).
    bool FrontByOption = false;
};

// Rebuilds the unit's part rows (unless the dealer locked them); a
// glass-only unit lists its stock door glass alone.
void AddDoorUnitParts(const DoorPartRules& rules);

}  // namespace heavyglass::mParts
