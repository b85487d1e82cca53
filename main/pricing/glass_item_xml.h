// The glass-order document (GlassItem) of each glass lite, which the
// factory's glass cutting takes in: its elements in the factory's order,
// written always or only when not zero, the hole details and the panels'
// notch and dog-ear elements; and the file the print preview writes.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

namespace hubara {

class GlassPiece;
class DoorFamilyLite;
class PanelLite;

enum class DoorFamilyKind { Door, Transom, Bypass };

std::shared_ptr<pugi::xml_document> DoorFamilyGlassXml(const DoorFamilyLite& lite,
                                                       DoorFamilyKind kind);
std::shared_ptr<pugi::xml_document> PanelGlassXml(const PanelLite& panel);

// Deletes any file at path and saves the lite's document there; a save that
// fails raises RuntimeError 75 naming the path.
void WriteGlassXmlFile(GlassPiece& lite, const std::string& path);

namespace SharedVariables {
// "Left", "Right", "Top", "Bottom", "Seat", "Rise", "Seat2", "Rise2" for the
// edge codes 1 to 8; empty for any other.
std::string SideName(int32_t edge);
}  // namespace SharedVariables

}  // namespace hubara
