// What a program's glass lites do differently: a row of the program's
// profile (Program::Lites), read by the lite classes through glass::Rules()
// (glass/lite_rules.h).
#pragma once

#include <cstdint>
#include <span>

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

// The glasses the 1/2-inch panels of the pivot door and the fixed panels
// come in: no Satenglas.
inline constexpr const char* kHalfInchGlassesNoSatenglas[] = {"KD", "Bronze", "Clear", "Grey",
                                                              "ShowerGuard"};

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

}  // namespace heavyglass
