// The forms of a hinged door with one inline panel beside it, between two
// walls: Fhd035f (level panel), Fhd044f (panel on a buttress) and Fhd035h
// (hybrid door, level panel).
#pragma once

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

// Helpers of the family's forms.
namespace door_inline {

// The level inline panel of the plan, meeting the wall.
plan::Panel LevelInline();

// The extrusion heading, then the stock panel kit's only line when the
// dealer takes the kit `ask` offers; true then.
bool PanelKitTaken(basic::Step<bool()>& ask);

// The two wall jambs of the unit's height.
void WallJambLine();
// The butt threshold under the inline panel.
void ButtThresholdLine(const char* description);

// After the door's hardware: the single-panel kit (unless a stock panel kit
// brings its own) and the heavy header's part.
void PanelKitHardware(bool kit, bool heavy);

// `layout` with the panel side and the hinge side letters.
std::string InlineKey(const char* layout);

}  // namespace door_inline

void RegisterDoorInlineForms(forms::FormRegistry& registry);

}  // namespace hubara
