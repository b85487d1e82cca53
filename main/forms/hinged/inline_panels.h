// What the forms of a door with several inline panels share: cut-list rows
// named by catalogue role, the header and threshold lines, each panel glass
// written as a plain line or as a detail drawing, the notched glass (a level
// panel and the buttress panel beside it made as one lite over the buttress)
// and the value notes of the layout. A form lists its own rows; these
// write them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {
class Form;
}

namespace hubara::inline_panels {

// One extrusion row: `per` pieces a unit of the part of `role` (and
// `variant`).
struct PartRow {
    int per;
    std::string_view role;
    std::string_view variant;
    const char* description;
    double length;
    const char* note = "";
};
void AddPartRows(std::initializer_list<PartRow> rows);

// The heavy-header insert, the header over the whole opening, the threshold
// cut from `thresholdBase`, and with "124" or no threshold a "116" under
// each level panel of `levelWidths`.
void AddHeaderAndThreshold(bool heavyHeader, double thresholdBase,
                           const std::vector<double>& levelWidths);

// An empty line and the heavy header's bead over the panels, in feet.
void AddHeaderBead(double panelWidths);

// Hardware cells after the door's: each role's part with the finish
// character where `finished`, `count` pieces a unit.
struct HardwareRow {
    std::string_view role;
    int count;
    bool finished = false;
};
void AddPanelHardware(std::initializer_list<HardwareRow> rows);

enum class Seat { Level, Buttress };

// A panel glass by its size labels: a detail drawing on `side` with the
// bottom level and wall plumb when `drawn`, else a plain glass line. The
// bead feet follow the seat; a level glass may count fewer upright edges
// (a poly strike glazes one).
struct PanelGlass {
    int glass;
    Seat seat;
    bool drawn;
    std::string side;
    double level = 0;
    double plumb = 0;
    int uprightEdges = 4;
};
void AddPanelGlass(const PanelGlass& g);

// Shows panel glasses `levelGlass` and `buttressGlass` as one notched glass:
// all four size labels "N", the width labels tagged "L" and "B". With
// `levelHeight` the buttress part takes the level part's height, so the
// glass area counts both at full height.
void ShowNotched(forms::Form& form, int levelGlass, int buttressGlass, bool levelHeight);

// The detail-drawing line of a notched glass: bead feet over its level
// part, its step and the unit height.
void AddNotchedDrawingLine(double levelWidth, double stepWidth, double height);

// Notes on the layout line: each text with its value, only where the value
// is not 0.
void AddValueNotes(std::initializer_list<std::pair<const char*, double>> notes);

}  // namespace hubara::inline_panels
