// Glass and bead choices of module SharedControls: the panel bead that
// follows the door, the panel-glass list that offers only customer glass or
// the door's glass, the glass list of the forms without a door, the coating
// with its wash question, and the least area charged for a glass lite.
#pragma once

namespace hubara::SharedControls {

// The panel-glass click handler (then the form's Display).
void SetPanelBead();
// The panel-glass list's GotFocus.
void MatchPanelGlass();
// PnGlass1 of the forms without a door.
void FillPanelGlassList();
// The heavier panel glasses of the forms without a door take 1/4 bead.
void ForceQuarterInchPanelBead();
// The click handler of ckQXT.
void AskGlassCoating();
// The larger of the area and [Swingara] SqFtMin (default 2).
double ApplyMinSquareFeet(double squareFeet);

}  // namespace hubara::SharedControls
