// Glidara's lite builder: the roller bypass's door line (the fixed panel,
// one or two door leaves rolling in front of it, an optional extra panel
// beyond the door) between its slot panels, each lite sized from the
// entries, the slots and the edge choices, given its fittings and priced at
// once. What it shares with the other programs' builders (slot sizes by
// kind, members, fittings, pricing) is common/glass/lite_build.h; this file
// holds the roller's own arithmetic: the door lap, the post and miter
// additions and the half-level of the door line.
#pragma once

#include <string>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_builder.h"

namespace heavyglass::roller {

// What the builder reads of Glidara's form and unit beyond the shared state.
struct RollerGlassValues {
    double Total = 0;       // the opening
    double DoorWidth = 0;   // both leaves of a double door
    double ExtraPanel = 0;  // 0: no extra panel
    double UnitHeight = 0, DoorHeight = 0;
    bool DoubleDoor = false, HandleRight = false, HandleLeft = false;
    PanelNotch Fixed, Extra;  // the notches of the door line's panels
    bool DoorKD = false, FixedKD = false, ExtraKD = false, CustomerGlass = false;
    double DoorLap = 0;        // the door over the fixed panel, the extra panel over the door
    std::string SlotGlass;     // the slot lites' glass (DoorGlassName)
    std::string PricingGlass;  // the door line's glass (GlassTypeForPricing)
    float TowelBarSpan = 0;    // of the door's handle
};

// Rebuilds the lites into `out`: left slots outermost first, the door line
// from left to right, the right slots innermost first.
void BuildGlassLites(const RollerGlassValues& values, mGlass::GlassBuild& out);

// Half of a level amount, rounded up to the sixteenth (-0.3 gives -0.125).
double HalfLevel(double level);
// The width a miter adds at a panel's end, by its size and the glass.
double MiterAddition(double miter, bool half);

}  // namespace heavyglass::roller
