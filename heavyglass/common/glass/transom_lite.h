// DrawTrans: the fixed transom above a hinged door. Its level condition is
// on its top edge; it carries clamps on its edges (and, for the pivot-hinge
// door, the door's hinges); it is never stock glass.
#pragma once

#include "heavyglass/common/glass/glass_piece.h"

namespace heavyglass {

class DrawTrans : public GlassPiece {
  public:
    std::string Name() const override { return "Trans"; }
    void ProcessData() override;
    void DrawPanel(draw::Picture& picture) const override;

    // A clamp and its cut-out at its edge (names by the unit's glass).
    void AddClip(int32_t type, int32_t edge, int32_t from, float distance);
    // A hinge and a "Standard_Notch" at its edge, whatever its kind; a
    // pivot's seat takes its edge's notch at its distance.
    void AddHinge(int32_t type, int32_t edge, int32_t from, float distance);
    // Ignored when the edge distance is 0.
    void AddHandle(int32_t side, float span, float edge, float rise, float towelBar);
    bool HingeIsOnSide(size_t i, int32_t edge) const;
    bool ClipOnSide(size_t i, int32_t edge) const;

    bool IsStockDoorGlass = false;  // kept; nothing reads it
};

}  // namespace heavyglass
