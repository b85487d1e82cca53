/*
 * Prices and draws one hinged door leaf. ProcessData settles the stock question first, and only
 * cut glass goes on to the measures, polish, out-of-square count and holes. DrawPanel hands on the
 * stock part as ProcessData last left it, so ProcessData has to run first.
 */
#include "main/pricing/draw_door.h"

#include "main/pricing/glass_item_xml.h"
#include "platform/basic/numbers.h"

namespace hubara {

void DrawDoor::AddHandle(int32_t location, float span, float edge, float bottom, float tbar) {
    AppendHandle({location, span, edge, bottom, tbar, 0.5f});
}

bool DrawDoor::HandleOffSide(size_t i, int32_t side) const {
    // Handles count from 1, so testing i >= 1 first keeps i - 1 from wrapping below zero; a
    // missing handle gives false.
    return i >= 1 && i <= handles_.size() && handles_[i - 1].location != side;
}

void DrawDoor::CheckStockGlass() {
    const std::string code = StockGlassCode(*this, edgeWork_ != 0 ? "True" : "False");
    // A plumb condition on either side rules out stock glass even when a code was found.
    stockGlass_ = !code.empty() && plumbL_ == 0 && plumbR_ == 0;
    stockPart_ = stockGlass_ ? code : "";
}

void DrawDoor::ProcessData() {
    CheckStockGlass();
    UpdateMonolithic();
    weightArea_ = static_cast<float>(panelWidth_ * panelHeight_);
    // Stock glass is taken from the shelf: nothing to price or drill.
    if (stockGlass_) return;
    const int32_t pricedHeight = ComputeMeasures();
    // Three-side polish leaves one height out: 200 polished inches at a priced height of 80 become
    // 120.
    if (edgeWork_ == 2) polishedInches_ = polishAmt_ - static_cast<float>(pricedHeight);
    if (edgeWork_ == 0) polishedInches_ = 0;
    outOfSquare_ = lite::OutOfSquareCount({bottomLevel_, topLevel_, plumbL_, plumbR_});
    holes_ = HandleHoleCount();
}

std::shared_ptr<draw::Picture> DrawDoor::DrawPanel(forms::PictureBox& picture,
                                                   forms::Label& label) {
    kit_.Begin(picture, label, 180, 432);
    if (!handles_.empty()) {
        LiteDrawingKit::HoleLayout holes;
        holes.onRight = handles_[0].location == 2;
        holes.plumbL = plumbL_;
        holes.plumbR = plumbR_;
        holes.caption = "1/2\" holes";
        kit_.DrawHandleHoles(handles_[0], holes);
    }
    return FinishDoorDrawing({"Stock door glass", stockPart_}, HandleOffSide(1, 2));
}

std::shared_ptr<pugi::xml_document> DrawDoor::GlassXml() {
    return DoorFamilyGlassXml(*this, DoorFamilyKind::Door);
}

}  // namespace hubara
