// DrawDoor: the glass lite of a hinged door leaf: stock door glass, the
// priced measures with the three-side polish rule, handle holes, the shop
// drawing on a 180 x 432 px outline and the glass-order document. Created by
// the door section of the cut sheet.
#pragma once

#include "main/pricing/glass_lite.h"

namespace hubara {

class DrawDoor : public DoorFamilyLite {
  public:
    std::string Name() const override { return "Door"; }
    // Location: the edge the holes are measured from (1 left, 2 right).
    void AddHandle(int32_t location, float span, float edge, float bottom, float tbar);
    void ProcessData() override;
    std::shared_ptr<draw::Picture> DrawPanel(forms::PictureBox& picture,
                                             forms::Label& label) override;
    std::shared_ptr<pugi::xml_document> GlassXml() override;
    // Handle i exists and is not measured from that edge.
    bool HandleOffSide(size_t i, int32_t side) const;

  private:
    void CheckStockGlass();
};

}  // namespace hubara
