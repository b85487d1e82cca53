/*
 * Works out stock status, measures and holes for one door lite and draws it with its hole
 * dimensions. Handles are appended first, then ProcessData looks for a matching stock glass and
 * computes the custom work only when there is none. DrawPanel reads the same handles and glass
 * thickness, but draws only the first handle.
 */
#include "main/pricing/draw_bypass.h"

#include "main/pricing/glass_item_xml.h"
#include "main/state/shared_variables.h"

namespace hubara {

std::string DrawBypass::Name() const { return Unit().DoorStyle == 4 ? "ByPass" : "Door"; }

void DrawBypass::AddHandle(int32_t location, float span, float edge, float bottom, float tbar,
                           float hole) {
    AppendHandle({location, span, edge, bottom, tbar, hole});
}

void DrawBypass::CheckStockGlass() {
    std::string code;
    // Stock glass needs exactly one handle, and the hole size must fit its kind: 1/2 with a bar,
    // 7/8 without one. Both sizes are exact as floats, so comparing with == works.
    if (handles_.size() == 1) {
        const LiteHandle& h = handles_[0];
        if (h.tbar > 0 && h.hole == 0.5f)
            code = StockGlassCode(*this, edgeWork_ != 0 ? "True" : "False");
        else if (h.tbar == 0 && h.hole == 0.875f)
            code = StockDoorGlassCode(*this);
    }
    // A side out of plumb rules stock glass out even when a code was found, and the part is then
    // cleared.
    stockGlass_ = !code.empty() && plumbL_ == 0 && plumbR_ == 0;
    stockPart_ = stockGlass_ ? code : "";
}

void DrawBypass::ProcessData() {
    CheckStockGlass();
    UpdateMonolithic();
    // Set before the early return, so that stock glass has its weight area too.
    weightArea_ = static_cast<float>(panelWidth_ * panelHeight_);
    if (stockGlass_) return;
    ComputeMeasures();
    // Comes after ComputeMeasures so that the zero is what remains for a lite without edge work.
    if (edgeWork_ == 0) polishedInches_ = 0;
    outOfSquare_ = lite::OutOfSquareCount({bottomLevel_, topLevel_, plumbL_, plumbR_});
    // 3/8 glass hangs from two holes at the top.
    holes_ = HandleHoleCount() + (glassDesc1_ == "3/8" ? 2 : 0);
}

void DrawBypass::PlaceLabel(const std::string& text, double x, double y, char horizontal,
                            char vertical) {
    // The font has to be set before the label is measured, and it stays set afterwards, so callers
    // choose their own again.
    kit_.SetFont(8, kit_.Canvas().FontBold());
    const double w = kit_.LabelWidth(text), h = kit_.LabelHeight();
    // 'L' ends the text at x, 'R' starts it 5 past x, and anything else starts at x.
    const double left = horizontal == 'L' ? x - w : horizontal == 'R' ? x + 5 : x;
    const double top = vertical == 'B' ? y - h : vertical == 'C' ? y - h / 2 : y;
    kit_.PrintAt(left, top, text);
}

void DrawBypass::DrawTopHoles(double x0, double y0) {
    using K = LiteDrawingKit;
    kit_.SetFont(9, false);
    // Without a handle the location is 0, and neither 3/4 dimension is drawn.
    const int location = handles_.empty() ? 0 : handles_[0].location;
    const double y = y0 + 9, up = y - 35;
    kit_.Canvas().SetDrawWidth(1);

    const double lx = x0 + 24;
    kit_.Canvas().Circle(lx, y, 2);
    kit_.Stroke(lx, y, lx, up, 1, K::Dotted);
    kit_.PaintArrow(K::Arrow::Right, lx + 4, up - 2);
    PlaceLabel("4", lx - 3, up, 'L', 'C');
    if (location == 1) {
        kit_.Stroke(lx, y, lx - 35, y, 1, K::Dotted);
        kit_.PaintArrow(K::Arrow::Down, lx - 35 - 2, y + 4);
        PlaceLabel("3/4", lx - 30, y, 'L', 'B');
    }

    // Mirrors the left hole on the 180 wide door outline: with x0 at 80 the holes are at 104 and
    // 236, whatever the real panel width.
    const double rx = x0 + 180 - 24;
    kit_.Canvas().Circle(rx, y, 2);
    kit_.Stroke(rx, y, rx, up, 1, K::Dotted);
    kit_.PaintArrow(K::Arrow::Left, rx - 13, up - 2);
    PlaceLabel("4", rx, up, 'R', 'C');
    if (location == 2) {
        kit_.Stroke(rx, y, rx + 35, y, 1, K::Dotted);
        kit_.PaintArrow(K::Arrow::Down, rx + 35 - 2, y + 4);
        PlaceLabel("3/4", rx + 35, y, 'C', 'B');
    }
    kit_.SetFont(8, false);
    kit_.PrintCentred(x0 + 90, y0 - kit_.LabelHeight(), "3/8\" holes");
}

std::shared_ptr<draw::Picture> DrawBypass::DrawPanel(forms::PictureBox& picture,
                                                     forms::Label& label) {
    kit_.Begin(picture, label, 180, 432);
    if (glassDesc1_ == "3/8") DrawTopHoles(80, 110);
    if (!handles_.empty()) {
        const LiteHandle& h = handles_[0];
        LiteDrawingKit::HoleLayout holes;
        // Location 1 puts the handle holes on the right, opposite the side where DrawTopHoles
        // shows its 3/4 dimension.
        holes.onRight = h.location == 1;
        // Only two symbol sizes: a 7/8 hole is drawn with radius 4, a 1/2 hole with 3.
        holes.radius = h.hole > 0.5f ? 4 : 3;
        holes.plumbL = plumbL_;
        holes.plumbR = plumbR_;
        holes.caption = lite::FormatDimension(h.hole) + "\" hole(s)";
        kit_.DrawHandleHoles(h, holes);
    }
    return FinishDoorDrawing({"Stock door glass"}, HandleOnSide(1, 1));
}

std::shared_ptr<pugi::xml_document> DrawBypass::GlassXml() {
    return DoorFamilyGlassXml(*this, DoorFamilyKind::Bypass);
}

}  // namespace hubara
