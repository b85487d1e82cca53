// Glidara's parts rules (modDereVevo.AddUnitParts): the running rail of the
// door line planned and listed by its class, the roller kit and guides, the
// rail's bar clamps and brackets, returns, the door's stock lite, dams,
// handle, seals, towel bars, channels of the door line and the slot panels,
// clamps, install packs and extra hardware. The codes come from the
// catalogue's role table (mParts::PartCode); what the rules share with the
// other programs is common/parts/unit_parts.h.
#pragma once

#include <string>
#include <vector>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/form/live_errors.h"
#include "heavyglass/roller/rail_plan.h"

namespace heavyglass::modDereVevo {

// What the rules read of the product form's door line.
struct DoorLineValues {
    double Total = 0;       // the opening (txtTotal)
    double DoorWidth = 0;   // txtDoorWidth
    double ExtraPanel = 0;  // txtPanel, 0 none
    double FixedWidth = 0;  // myFixed
    double UnitHeight = 0, DoorHeight = 0;
    bool DoubleDoor = false, HandleLeft = false;
    bool DoorKD = false;      // ckDoorKD
    bool FSeal = false;       // mnuFseal
    bool IncludeGtg = false;  // mnuIncludeGTG
    PanelNotch Fixed, Extra;
};
// The values of the open product form (its named controls and members).
DoorLineValues DoorLineFromForm();

// The rail plan's inputs of the unit and door line.
roller::RailInputs RailInputsOf(const DoorLineValues& v);
// Plans the running rail and keeps its cut lines and hole flags in the unit
// (cutInst1..3, FixedBC2, ExtraBC1, ExtraBC2), so the panels' holes, their
// drawings and the cut sheet read one plan. The layout pass plans before
// the lites are built; the parts rules plan again.
const roller::RailPlan& PlanRailIntoUnit(const DoorLineValues& v);

// The running rail's part of a class (60, 72, 80, 120); empty for another.
std::string RunningRailPart(int railClass);
// Whether a parts-list code is a running rail (the cut sheet prints the
// rail's cut lines under it).
bool IsRunningRail(const std::string& code);
// The rail's cut and hole lines the parts page prints under the rail's
// row (HeavyGlassForm::PartRowNotes); none under any other part.
std::vector<std::string> RailRowNotes(const std::string& code);

// Rebuilds the unit's part rows (unless the dealer locked them).
void AddUnitParts(const DoorLineValues& v);
void AddUnitParts();

// The lines the last rules found for the error box: the rail's, and a
// channel choice that is not made in the unit's glass.
const std::vector<std::string>& PartsErrors();
// The live-check row that shows them (key "PartsErrors").
LiveErrorRow PartsErrorRow();

}  // namespace heavyglass::modDereVevo
