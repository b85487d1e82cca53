// Layout sketches of the cut sheet and quote: Drawing.dat in the program
// folder holds one small character sketch per layout key; the form's
// CsLayout picks one, its 8-character dimension markers are filled from the
// unit state and the lines are appended indented by 18.
#pragma once

#include <string>

namespace hubara::SharedControls {

// UnitHeightText and LayoutMarkTexts: the unit's dimensions as 8-character
// fields (the value centred in 8, blanks for 0).
void FormatLayoutDimensions();
// The 8-character field of a dimension.
std::string LayoutField(double inches);
// Appends the sketch of `layoutKey`; a key the file lacks appends nothing.
// A missing or unreadable file is told in a message naming it, and the
// document goes on without a sketch.
void AddLayoutDrawing(const std::string& layoutKey);
// Fills the markers of a sketch line, appends it and returns it.
std::string ReplaceLayoutMarkers(std::string line);

}  // namespace hubara::SharedControls
