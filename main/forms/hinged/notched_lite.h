// A level panel and the buttress panel beside it made as one glass with a
// notch over the buttress: the lite the forms with a notched panel add to
// the unit's glass lites for its shop drawing.
#pragma once

#include <string>

namespace hubara {

struct NotchedLite {
    std::string wallSide;  // "Left" or "Right": the side the notch stands on
    double height = 0;     // the level part's glass
    double width = 0;
    double rise = 0;  // the notch: the buttress glass's rise and width
    double step = 0;
    double seatLevel = 0;  // Step1LevelCondition
    double wallPlumb = 0;
    double buttressPlumb = 0;  // Rise1PlumbCondition
    float edgeWork = 0;
    // Mitered corners: the miter of each edge, in degrees (0 none).
    float miterLeft = 0, miterRight = 0;
    // A butt-glazed lite names its polished edge and its inches.
    std::string polishText = "Swiped Edges";
    double polishAmount = 0;
};

// Adds the lite (lengths to the sixteenth), with the unit's quantity and
// panel glass, and computes it.
void AddNotchedLite(const NotchedLite& lite);

}  // namespace hubara
