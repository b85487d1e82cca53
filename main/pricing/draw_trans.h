// DrawTrans: the glass lite of the transom above a hinged door: priced
// measures, the glass-weight record, a pull hole, the shop drawing on a
// 180 x 150 px outline and the glass-order document. Created by the door
// section of the cut sheet for a unit with a transom.
#pragma once

#include "main/pricing/glass_lite.h"

namespace hubara {

class DrawTrans : public DoorFamilyLite {
  public:
    std::string Name() const override { return "Trans"; }
    // Never stock glass.
    bool StockGlass() const override { return false; }
    void AddHandle(int32_t location, float span, float edge, float bottom, float tbar);
    // Handle i exists and is measured from that edge.
    bool HingeIsOnSide(size_t i, int32_t side) const { return HandleOnSide(i, side); }
    void ProcessData() override;
    std::shared_ptr<draw::Picture> DrawPanel(forms::PictureBox& picture,
                                             forms::Label& label) override;
    std::shared_ptr<pugi::xml_document> GlassXml() override;

  private:
    void DrawHandleHole();

    GlassWeightRecord weightRecord_;
};

}  // namespace hubara
