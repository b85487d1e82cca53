// DrawDoor: the lite of one door leaf. A roller door hangs from hanger
// holes and takes a free cut-out; a hinged door takes hinges with their
// notches, a top out-of-level edge and tapered sides, and carries its
// handle on the edge away from the hinges. Which version a program has is
// its LiteRules; a stock lite is one of the rules' stock sizes with the
// standard options and no fabrication of its own.
#pragma once

#include "heavyglass/common/glass/glass_piece.h"

namespace heavyglass {

class DrawDoor : public GlassPiece {
  public:
    std::string Name() const override { return "Door"; }
    bool StockGlass() const override { return stockGlass_; }
    // The stock lite's part number after ProcessData, else empty.
    const std::string& StockPart() const { return stockPart_; }
    void ProcessData() override;
    void DrawPanel(draw::Picture& picture) const override;

    // Ignored when the edge distance is 0. A hinged door is given its hinge
    // side and keeps the handle on the other edge.
    void AddHandle(int32_t side, float span, float edge, float rise, float towelBar);
    // A hinge of a hinged door and its notch cut-out (kinds 1 and 3): on
    // `side` 1 or 2, measured from the top (3) or bottom (4). A pivot goes
    // into the top (3) or bottom (4) edge, measured from `from` 1 or 2; an
    // out-of-plumb side moves it so that it stays over the pivot below, and
    // a wall block's top pivot never moves. The recorded distance comes back.
    float AddHinge(int32_t type, int32_t side, int32_t from, float distance);
    // A free cut-out (the roller door's hanger template).
    void AddCutout(const std::string& name) { AddCutoutAt(name, ""); }
    // Hinge i (1-based) sits on that side.
    bool HingeIsOnSide(size_t i, int32_t side) const;

    std::string DoorPart;  // "Door": a leaf hung from rollers
    float TaperHeightL = 0, TaperHeightR = 0;

    // The roller leaf's hanger holes below the top edge.
    static double HangerHoleDown();
    static double LowerHangerHoleDown();

  private:
    // The stock row this lite is, or null.
    const struct StockDoorRow* StockRow() const;
    bool stockGlass_ = false;
    std::string stockPart_;
};

}  // namespace heavyglass
