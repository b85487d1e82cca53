// The one vocabulary of the hinged forms' cut lists: part rows named by
// catalogue role, the header and threshold lines, the heavy header's insert
// and bead, towel-bar lines, the door sections, each panel glass written as
// a plain line or as a detail drawing, the notched glass's drawing line,
// the panel hardware cells, and the notes of the layout. A form lists its
// own rows; these write them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hubara::cut_list {

// Whole feet of bead over `edges` edges of the glass side `dimension` (a
// size label's caption).
int Feet(const std::string& dimension, int edges);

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
// One row of `quantity` pieces in all.
void AddPart(int quantity, std::string_view role, std::string_view variant,
             const std::string& description, double length, const std::string& note = "");

// The header part, heavy or standard.
std::string HeaderPart(bool heavy);
// With a heavy header, `per` of its 36" inserts a unit.
void AddHeavyHeaderInsert(bool heavy, int per = 1);

// With a heavy header its insert, then the header over the whole opening,
// `longer` more.
void AddHeader(bool heavy, double longer = 0);
// The 119 or 124 threshold over `run` (none without a threshold).
void AddThreshold(double run);
// The heavy-header insert, the header over the whole opening, the threshold
// cut from `thresholdBase`, and with "124" or no threshold a "116" under
// each level panel of `levelWidths`.
void AddHeaderAndThreshold(bool heavyHeader, double thresholdBase,
                           const std::vector<double>& levelWidths);

// With a heavy header, an empty line and its bead over `inches` of panels,
// in feet.
void AddHeaderBead(bool heavy, double inches);

// The towel bar of `length` (none at 0).
void AddTowelBarLine(int length);
// The mullion parts, the framed door's section and its glass section.
void AddDoorSections();

// One panel glass of the cut sheet: slot `glass`, the edge counts of its
// horizontal and vertical bead footage (the vertical one adding the width
// at `widthUp` edges; no footage at all without `bead`; a
// footage not above 0 writes no strip), drawn or plain, and the drawing's
// side, conditions, polish mode and towel bar (its length, holes from the
// slot's own glass).
struct GlassLine {
    int glass = 1;
    int across = 4;
    int up = 4;
    int widthUp = 0;
    bool bead = true;
    bool drawn = false;
    std::string side = {};
    double level = 0;
    double plumb = 0;
    int polish = 0;
    int towelBar = 0;
    int plainPolish = 0;
};
void AddGlassLine(const GlassLine& line);
// The edge count of a panel's vertical bead: 4, 2 when the poly strike or
// a polished butt-glazed edge takes one side, -1 when both do, which leaves
// no vertical strip.
int HeightEdges(bool polyStrike, bool polished);
// A glass standing on a seat: its bead counted across at 2 and up with its
// width, drawn on `side` when its seat slopes or its wall is out of plumb.
GlassLine SeatGlass(int glass, const std::string& side, double level, double plumb);

// A panel glass `line` that may be butt glazed at one upright edge: where
// `butt` its bead up at 2 edges (else 4) and the glass drawn, with that edge
// polished (`polish`, its edge code). Drawn also where it stands out of
// level or plumb or carries a towel bar; a caller whose bead runs
// otherwise sets its `up` after.
GlassLine ButtGlazedGlass(GlassLine line, bool butt, int polish);
// A level panel glass on `side` without a towel bar, so glazed.
GlassLine ButtGlazedGlass(int glass, bool butt, const std::string& side, int polish = 3);

// A glass on a buttress at a corner that may be butt glazed: as a seat
// glass, with the bead up at 2 edges when butt glazed, drawn also for the
// polished edge (`polish`, its edge code).
GlassLine ButtressGlass(int glass, const std::string& side, double level, double plumb, bool butt,
                        int polish);

// The detail-drawing line of a notched glass: bead feet over its level
// part, its step and the unit height.
void AddNotchedDrawingLine(double levelWidth, double stepWidth, double height);

// Hardware cells after the door's: each role's part with the finish
// digit where `finished` (before the code where `digitFirst`), `count`
// pieces a unit.
struct HardwareRow {
    std::string_view role;
    int count;
    bool finished = false;
    bool digitFirst = false;
};
void AddPanelHardware(std::initializer_list<HardwareRow> rows);

// Notes on the layout line: each text with its value, only where the value
// is not 0.
void AddValueNotes(std::initializer_list<std::pair<const char*, double>> notes);
// The angled (reverse) buttress's warning, indented under the sketch or
// across the page.
void AddReverseButtressLines(bool indented);

}  // namespace hubara::cut_list
