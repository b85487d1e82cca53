/*
 * Prices and draws the transom lite above a door. ProcessData computes the measures before
 * recording the glass weight, which needs the priced square feet. DrawPanel places everything on
 * an outline with its corner at 80, 110 and its bottom at 260, and shows the first handle only.
 */
#include "main/pricing/draw_trans.h"

#include "main/pricing/glass_item_xml.h"

namespace hubara {

void DrawTrans::AddHandle(int32_t location, float span, float edge, float bottom, float tbar) {
    AppendHandle({location, span, edge, bottom, tbar, 0.5f});
}

void DrawTrans::ProcessData() {
    UpdateMonolithic();
    ComputeMeasures();
    weightArea_ = static_cast<float>(panelWidth_ * panelHeight_);
    // The bottom rests on the door's header: it does not count.
    outOfSquare_ = lite::OutOfSquareCount({topLevel_, plumbR_, plumbL_});
    if (glassDesc2_ != "KD") weightRecord_.Record(pricedSqFt_, glassDesc1_);
    holes_ = 0;
    // A handle adds one hole, and only with a positive bottom distance: bottoms of 2 and 0 count
    // as one.
    for (const LiteHandle& h : handles_)
        if (h.bottom > 0) ++holes_;
}

void DrawTrans::DrawHandleHole() {
    if (handles_.empty()) return;
    const LiteHandle& h = handles_[0];
    kit_.SetFont(9, true);
    const double x = 80 + 180 - 90;
    // The hole is centred at x = 170, and 30 px above the bottom edge, at 230; without a bottom
    // distance it sits on the edge at 260.
    const double y = h.bottom > 0 ? 110 + 150 - 30 : 110 + 150;
    const double lh = kit_.LabelHeight();
    kit_.Canvas().SetDrawWidth(1);
    kit_.Canvas().Circle(x, y, 3);
    kit_.Stroke(x, y, 80 + 180, y, 1, LiteDrawingKit::Dotted);
    const std::string edge = LiteDrawingKit::DimensionText(h.edge);
    // The label is centred on the 90 px leader, whose middle is x + 45.
    kit_.PrintAt(x + 45 - kit_.LabelWidth(edge) / 2, y - lh - 2, edge);
    if (h.bottom > 0) {
        kit_.Stroke(x, y, x, 110 + 150, 1, LiteDrawingKit::DashDot);
        const std::string bottom = LiteDrawingKit::DimensionText(h.bottom);
        kit_.PrintAt(x - kit_.LabelWidth(bottom) - 8, y + 30.0 / 4, bottom);
    }
    kit_.SetFont(9, false);
}

std::shared_ptr<draw::Picture> DrawTrans::DrawPanel(forms::PictureBox& picture,
                                                    forms::Label& label) {
    kit_.Begin(picture, label, 180, 150);
    DrawHandleHole();
    EdgeSteps steps;
    steps.height = 150;
    steps.bottomOutage = false;
    steps.rightLabelWithBottom = false;
    steps.plumbLeaderRise = 5;
    steps.plumbLabelRise = 10;
    DrawEdges(steps);
    LiteDrawingKit::Notes notes = NotesBlock();
    notes.labelHeights = 0.5;
    kit_.DrawNotes(notes);
    // The mark goes to the right corner when the first handle is measured from the right,
    // otherwise to the left, also when there is no handle.
    if (HingeIsOnSide(1, 2))
        kit_.DrawBugMark(240, 242);
    else
        kit_.DrawBugMark(83, 242);
    return kit_.Image();
}

std::shared_ptr<pugi::xml_document> DrawTrans::GlassXml() {
    return DoorFamilyGlassXml(*this, DoorFamilyKind::Transom);
}

}  // namespace hubara
