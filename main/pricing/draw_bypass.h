// DrawBypass: the glass lite of a sliding (bypass) door: the stock test by
// its single pull, hanger holes in 3/8 glass, pull holes of their own
// diameter, the shop drawing on a 180 x 432 px outline and the glass-order
// document. Created by the bypass door helpers.
#pragma once

#include "main/pricing/glass_lite.h"

namespace hubara {

class DrawBypass : public DoorFamilyLite {
  public:
    // "ByPass" on a frameless bypass unit, else "Door".
    std::string Name() const override;
    // Location 1 is the right edge, any other the left.
    void AddHandle(int32_t location, float span, float edge, float bottom, float tbar, float hole);
    void ProcessData() override;
    std::shared_ptr<draw::Picture> DrawPanel(forms::PictureBox& picture,
                                             forms::Label& label) override;
    std::shared_ptr<pugi::xml_document> GlassXml() override;

  private:
    void CheckStockGlass();
    void DrawTopHoles(double x0, double y0);
    // Text at (x, y), 8 pt: horizontal "L" ends it at x, "C" starts it at
    // x, "R" starts it 5 px right; vertical "B" its bottom, "C" its middle,
    // "T" its top at y.
    void PlaceLabel(const std::string& text, double x, double y, char horizontal, char vertical);
};

}  // namespace hubara
