// The lite builder (module mGlass): the unit's lites in GlassPieces, across
// the enclosure from the left wall to the right wall (left panels outermost
// first, the door leaves, the transom, the right panels), each sized from
// the form's entries, the panel slots, the door deducts and the edge
// choices, given its fittings from the layout pass's lists and priced at
// once. A lite's index fixes its glass page, its price row and its factory
// file number. The recompute's glass step runs it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "heavyglass/common/glass/glass_piece.h"

namespace heavyglass {

// What the builder reads of the product form.
struct GlassFormValues {
    double DoorWidth = 0, DoorHeight = 0, UnitHeight = 0;
    bool HingeLeft = false, HingeRight = false, French = false;
    double D1 = 0, D2 = 0;
    bool DoorKD = false, CustomerGlass = false, Operable = false, ToSoffit = false, Transom = false;
    std::string GlassName;  // the door glass name (DoorGlassName)
    int HingeCount = 2;
    float TowelBarSpan = 0;  // of the door's handle
};
// The values of the active form (nothing set without one).
GlassFormValues ReadGlassFormValues();

namespace mGlass {

struct GlassBuild {
    std::vector<std::unique_ptr<GlassPiece>> Pieces;  // GlassPieces, index 1 at [0]
    std::vector<std::string> Errors, Warnings;        // lines for the form's boxes
    std::string StockDoorPart;
    bool StockDoorGlass = false;
};
// The running unit's lites.
GlassBuild& GlassPieces();

// Empties the price table and rebuilds the lites from the active form.
void BuildGlassPieces();
// The same from given values.
void BuildGlassLites(const GlassFormValues& form);

// Each lite of the last build: its index, name and size, its price row
// and its glass-order document, for the scenarios' print-state.
std::string Describe();

// The hinge notch of a door hung on a panel at a post angle (the angle's
// size: a post turned either way takes the same hinge).
int HingeTypeForPost(int postAngle);

}  // namespace mGlass

}  // namespace heavyglass
