// Live checks of hinged-door units, module SharedControls: run by every
// form's LiveErrors on each Display, they correct a door or panel bead the
// glass rules out and then write one "! " line a finding into the warning
// or error box: the unit check, the panel glass and panel width checks, the
// availability of finishes and glass, and the glass maxima by glass type.
#pragma once

#include <string>

namespace forms {
class Label;
class TextBox;
}  // namespace forms

namespace hubara::SharedControls {

// The largest glass of a glass type in inches (0 for a type without
// maxima); `threeEighths` for door glass with the 3/8 bead.
double GlassMaxWidth(const std::string& glass, bool threeEighths);
double GlassMaxHeight(const std::string& glass, bool threeEighths);

// The door bead a non-stock door's glass rules out, corrected in DrBead.
void CorrectDoorBead();
// The unit check of the hinged forms, ending with the door glass maximum.
void CheckHingeUnit();
void CheckDoorGlassMaximum();
// The panel glass check of the forms with panels, ending with the panel
// glass maximum; a form without one of the controls it reads skips the
// remaining findings.
void CheckPanelGlass();
void CheckPanelGlassMaximum();
// One panel: its glass width against the minimum of its edge kind (the
// label's Tag; a notched panel, caption "N", by its entered width), and
// its entered width against the warranty maximum. `kind` 0 inline, 1 return.
void CheckPanelWidths(const forms::TextBox& entry, const forms::Label& glassWidth, int kind);
// Mullions the finish has no price for, and glass priced by customer service.
void CheckAvailability();

}  // namespace hubara::SharedControls
