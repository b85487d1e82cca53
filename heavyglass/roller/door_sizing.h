// The roller door's width from the opening: the one routine behind the
// start form's sizing options and the product form's size buttons. The
// split size shares the opening with the fixed panel; the maximum size
// lets the door reach past the handle's edge allowance; each stays under
// its cap. A pair of leaves leaves the extra panel what the door does not
// cover of the opening, lapped.
#pragma once

namespace heavyglass::roller {

struct DoorLine {
    double Opening = 0;
    double Extra = 0;          // the extra panel's width, 0 none
    double Lap = 2;            // the door over the fixed panel (DoorLap)
    double EdgeAllowance = 0;  // the handle's distance in from the strike edge
    bool Double = false;       // a pair of leaves
};

// The caps of the two sizes: 37 and 38 for one leaf, 41 and 42 for a pair.
double SplitCap(bool pair);
double MaxCap(bool pair);

// The door line split in two, rounded up to the sixteenth: the start form's
// split size, which the product form's checks then judge.
double HalfDoorLine(const DoorLine& line);
// Rounded up to the sixteenth and capped (the product form's labels).
double SplitDoorWidth(const DoorLine& line);
double MaxDoorWidth(const DoorLine& line);
// The extra panel that centres a door of that width in the opening.
double CentredExtraWidth(const DoorLine& line, double doorWidth);
// The fixed panel the door laps over: what the door and the extra panel
// leave of the opening, with a lap at each panel the door meets.
double FixedPanelWidth(const DoorLine& line, double doorWidth);
// The clear opening of the open door: a door wider than the fixed panel
// (and the handle's allowance) clears all but itself and the extra panel;
// a narrower one clears itself less its laps and the allowance.
double EstimatedEgress(const DoorLine& line, double doorWidth);

}  // namespace heavyglass::roller
