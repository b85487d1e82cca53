// Live checks of bypass units, module SharedControls: run by the LiveErrors
// of the sliding-door forms of the five lines (Lmb, Tvb, Lqb, Oxb, Hvb) on
// every Display. They correct the door bead as the hinged check does, then
// write one "! " line a finding into the warning or error box: the unit
// check with its handle, towel-bar and finish rules, and each panel's glass
// width minimum and warranty maximum.
#pragma once

namespace forms {
class Label;
class TextBox;
}  // namespace forms

namespace hubara::SharedControls {

void CheckBypassUnit();
// One inline (`kind` 0) or return (any other kind) panel of a bypass unit.
void CheckBypassPanelWidths(const forms::TextBox& entry, const forms::Label& glassWidth, int kind);

}  // namespace hubara::SharedControls
