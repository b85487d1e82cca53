// What the heavy-glass lites take from the running program: the version
// rules of its lite classes (stock door sizes, roller or hinged door, rail
// holes, which clamp kinds are drilled) as one row of data per program,
// and the unit-wide reads every lite makes while it computes (the minimum
// priced area, the out-of-square mode, the maker's-glass switch). Used by
// the lite classes, their glass-order documents and the lite builder.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace heavyglass {

// A ready-made door lite of the maker's stock: its size, the kind of its
// first hinge (0: a door without hinges) and whether only the warehouse
// "07" stocks it.
struct StockDoorRow {
    float Width = 0, Height = 0;
    int32_t FirstHingeType = 0;
    bool Warehouse07Only = false;
    const char* Part = "";
    float HingeDistance = 8;  // of the first hinge from its edge
};

// The largest lite the maker cuts of a glass, inches.
struct GlassLimit {
    const char* Glass;
    double Width, Height;
};

struct LiteRules {
    std::span<const StockDoorRow> StockDoors;
    std::span<const GlassLimit> GlassLimits;
    // A lite too wide for the width limit is cut turned (never in Rain,
    // whose pattern runs one way).
    bool LitesMayTurn = false;
    // The pull options of a stock door.
    float StockPullSpan = 0, StockPullEdge = 0, StockPullRise = 0;
    // Roller doors hang from two hanger holes at each top corner; their
    // stock test also asks for the standard hanger options.
    bool RollerDoor = false;
    // Hinged doors: hinges and their notches, the handle on the edge away
    // from the hinges, a top out-of-level edge.
    bool HingedDoor = false;
    // Panels of the roller bypass carry the running rail's holes.
    bool RailHoles = false;
    // An offset clip (type 19) is drilled.
    bool OffsetClipDrilled = false;
    // Panels take a top out-of-level edge, and hinges unless the door
    // turns on pivots.
    bool PanelHinges = false;
    // A glass without a row in GlassLimits is held to 0 (else it has no limit).
    bool UnlistedGlassHeldToZero = false;
    // The glasses 1/2-inch panels come in, and the wording of the
    // minimum-width refusals ("Widths", or the pivot door's "widths ...
    // can not be polished").
    std::span<const char* const> HalfInchPanelGlasses = {};
    bool MinWidthPivotWording = false;
    // Fixed panels word both refusals "! Panels smaller than 5 can not be ...".
    bool MinWidthPanelWording = false;
    // No door between the sides: a first panel's inner end may meet the
    // other side's wall (its plumb, an angled wall's miter, the wall gap
    // and 1/16 more), and a miter stays on an out-of-plumb edge.
    bool InnerEndAtWall = false;
    // A plain lite wider than it is high is drawn 180 x 150, not 180 x 432.
    bool LandscapeBodies = false;
    // Pivot hinges (with HingedDoor): set into the door's top and bottom
    // edges and measured from its hinge side, the top one seated in the
    // transom; the door takes every gap whatever stands beside it, the
    // transom the door deduct, and the handle goes on the side it is given.
    bool PivotHinges = false;
    // A door on pivots the builder does not place (the pivot door): no
    // hinges on it or on the panel beside it, every gap taken, the handle on
    // the side it is given, the top out of level unless a wall block holds
    // the top, the logo away from the handle.
    bool PivotDoor = false;
    // A French leaf's glass is the leaf's width less this.
    double FrenchLeafDeduct = 0.3125;
};

extern const LiteRules kRollerLites;
extern const LiteRules kHingedLites;
extern const LiteRules kPivotLites;
extern const LiteRules kPanelLites;
extern const LiteRules kPivotHingeLites;

namespace glass {

// The rules of the running program (the hinged lites when none is set).
const LiteRules& Rules();
// The running program's settings section.
std::string ProgramSection();
inline float Positive(float v) { return v > 0 ? v : 0; }

// Priced square feet raised to the program's SqFtMin (default 2).
double ApplyMinSqFt(double squareFeet);
// Out-of-square units of a lite's conditions: with customer glass and the
// unit's OutOfSquareMode 1 one per condition out of true, with another
// non-zero mode none, otherwise one when any is out.
int16_t OutOfSquareCount(std::initializer_list<float> conditions);
// Pounds per thousand square inches of a thickness text; 0 for a text
// that is none of "3/16", "1/4", "3/8", "1/2".
int WeightFactor(const std::string& thickness);
// "Swiped Edges", "Polished", "Polish 3 sides..." by edge-work code.
std::string EdgeWorkText(float code);
// The edge-work text of a lite's input: a number, else RuntimeError 13.
float EdgeWorkCode(const std::string& text);
// Rounded to two decimals, halves to even.
float Round2(double value);
// The maker's glass prices the unit; or a stock lite with customer glass
// is allowed by the product form's box.
bool StockLitesPriced();
// The roller settings of the running rail's holes, inches: the rail line
// below the door's top, the hole, and the panel holes' edge and span.
struct RailSettings {
    double NchDown = 4, NchHole = 0.625, PnlEdge = 1.25, PnlSpan = 18;
};
RailSettings RailHoleSettings();
// A number the product form shows in a box, 0 without one.
double FormNumber(const char* name);
// The door's pull is the standard one of the running program, no towel bar.
bool StandardPull(float span, float edge, float rise, float towelBar);
// The unit's hinge notch is the standard one of the hinge kind (the
// program's series, with their hinge distance, where it has them); a kind
// without a standard counts as standard.
bool StandardNotch(int32_t type);

}  // namespace glass

}  // namespace heavyglass
