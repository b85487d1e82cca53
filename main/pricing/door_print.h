// The door part of a hinged unit's cut sheet (module LmoDoorPrint): the
// extrusion cut lists of the framed, frameless, French, hybrid, steam and
// transom doors with their shop notes and stock-length allocations, the
// glass block with the door and transom lines, the door and operable
// transom lites, and the strike-side parts. The forms' Cutsheet calls them
// in this order: its own panel and jamb lines, StrikeParts (or
// HybridStrikeParts), FramedDoorSection (or HybridDoorSection),
// GlassSection, its panel glass lines, then the hardware. BuildStockCode
// lives with the stock status.
#pragma once

#include <string>

namespace hubara::LmoDoorPrint {

void FramedDoorSection();
void HybridDoorSection();
// Rebuilds GlassPieces with the door lite, then writes the glass heading
// and the door and transom glass lines. Runs before the form adds its
// panel lites.
void GlassSection();
// Adds the door lite, and the transom lite of an operable transom.
void MakeDoorGlassPiece();
// The H-post, or with PolyStrike the poly strike; the height is the unit's.
void StrikeParts(double unitHeight);
// The poly strike of a hybrid door by its strike length.
void HybridStrikeParts(double strikeLength);
// What the glass next to the strike side is made narrower by.
double StrikeSideDeduction();
// Records one sleeve for a hinge jamb of that length; its part number.
std::string SleevePart(double length);
// 1 for a right-hinged door, 2 for a left-hinged one, else 0.
int HandleSideCode();

}  // namespace hubara::LmoDoorPrint
