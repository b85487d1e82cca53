// GlassItem: the glass-order document of a heavy-glass lite, which the
// factory's glass cutting takes in: the placeholders its order system
// fills, the glass, the outline and the out-of-square amount of every
// edge, the edge work, and each hole, hinge cut-out and clamp cut-out with
// its position. One writer serves the four lite kinds; what a kind writes
// differently is a row of its own. The cut-sheet viewer saves a document
// per lite for in-house users; the drawing-export hand-off joins them.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

namespace heavyglass {

class GlassPiece;

namespace glass {

// The lite's document. A notched panel whose width or wall-edge height is
// 0 has no notch geometry to give: no document, *error names the lite.
std::unique_ptr<pugi::xml_document> GlassXml(const GlassPiece& lite, std::string* error);
// Writes the lite's document to path through a temporary file and a
// rename, so a failed write leaves no half file. False with *error naming
// the file (or the lite) and why.
bool WriteGlassXml(const GlassPiece& lite, const std::string& path, std::string* error);

// The document's text of a number: the shortest decimal text of the single,
// "0.5" for one half.
std::string NumberText(double value);

}  // namespace glass

namespace SharedVariables {
// The distance of a clamp's hole from the edge it sits on, by clamp kind,
// the glass-to-glass style and the half-inch glass of the lite's side;
// empty for a kind without one.
std::string ClampHoleInset(int32_t clampType, bool halfInchGlass);
}  // namespace SharedVariables

}  // namespace heavyglass
