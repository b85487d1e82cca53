// Glass lines of the cut sheet (module SharedControls): under the glass
// heading each lite gets one order line: the door glass, each plain panel,
// or a pointer to a panel's shop drawing on a later page (which also makes
// the panel's glass lite). The lines carry the out-of-square fillers and,
// for in-house users, record the stock glass or the glazing part with the
// glass area for the weight, and the lite in the glass list.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace hubara {
class PanelLite;
}

namespace hubara::SharedControls {

// Edge kinds: panel 1, 2 polished verticals (butt glazed), 3 polished,
// 5 polished top; door 2 holes, 3 polished, 4 and 5 polished with holes,
// 6 polished with a 7/8 hole.
void AddPanelGlassLine(const std::string& width, const std::string& height, int outOfSquareH,
                       int outOfSquareV, int edgeKind);
// A drawing flag other than "0" or empty points to a detail drawing.
void AddDoorGlassLine(int quantity, const std::string& width, const std::string& height,
                      const std::string& bead, int glazingLength, int edgeKind,
                      const std::string& drawingFlag);
// Side "Left" or "Right"; the towel bar is "span,edge,bottom".
void AddPanelDrawing(const std::string& side, const std::string& width, const std::string& height,
                     double slope, float plumb, int outOfSquareH, int outOfSquareV, int edgeKind,
                     const std::string& towelBar = {}, std::optional<float> miter = std::nullopt);
// A new shop-drawing lite of a panel on `side` ("Left" or "Right"), added to
// the unit's glass pieces.
std::shared_ptr<PanelLite> NewPanelLite(const std::string& side);
// The drawing line of a lite the form makes itself.
void AddDetailDrawingLine(int outOfSquareH, int outOfSquareV);
void RecordOutOfSquareParts(int outOfSquareH, int outOfSquareV);

// Catalogue parts: the filler by the panel bead and direction ("H" or "V"),
// the glazing of a glass thickness, the door glazing of the form's line and
// door bead; empty when the catalogue has none.
std::string OutOfSquarePart(const std::string& direction);
std::string BeadPart(const std::string& bead);
std::string DoorGlazingPart();
// The form is of a frameless bypass line (Lmb, Tvb).
bool IsFramelessBypassForm();

}  // namespace hubara::SharedControls
