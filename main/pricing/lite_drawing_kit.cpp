/*
 * Draws the dimensioned picture of a glass lite: edges, out-of-level and out-of-plumb sides,
 * handle holes, arrows, labels and notes. Begin must come first, because it binds the picture box
 * and label that the drawing methods use without a null test, sizes the canvas and switches it to
 * pixels. The edge methods hand their measures to the dimension methods, which draw the line and
 * arrows, blank a gap with a white box and print the value there. The canvas font and draw width
 * are shared state, and several methods leave them changed, so a caller that needs a certain font
 * sets it again.
 */
#include "main/pricing/lite_drawing_kit.h"

#include <vector>

#include "main/pricing/glass_lite.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"

namespace hubara {
namespace {

// An arrowhead picture: a black triangle on white, 5 x 10 px standing, 10 x
// 5 px lying, its point at the side it points to.
std::shared_ptr<draw::Picture> MakeArrow(LiteDrawingKit::Arrow a) {
    using A = LiteDrawingKit::Arrow;
    const bool standing = a == A::Up || a == A::Down;
    auto pic = std::make_shared<draw::Picture>(standing ? 5 : 10, standing ? 10 : 5);
    pic->Cls();
    std::vector<draw::PointF> pts;
    switch (a) {
        case A::Up:
            pts = {{2.5, 0}, {5, 10}, {0, 10}};
            break;
        case A::Down:
            pts = {{0, 0}, {5, 0}, {2.5, 10}};
            break;
        case A::Left:
            pts = {{0, 2.5}, {10, 0}, {10, 5}};
            break;
        case A::Right:
            pts = {{0, 0}, {10, 2.5}, {0, 5}};
            break;
    }
    pic->FillPolygonRegion(pts, draw::vbBlack);
    return pic;
}

const draw::Picture& ArrowPicture(LiteDrawingKit::Arrow a) {
    using A = LiteDrawingKit::Arrow;
    // Built once, on the first arrow painted, and shared afterwards. The array is indexed by the
    // enum value, so its order must match that of Arrow.
    static const std::shared_ptr<draw::Picture> pics[] = {MakeArrow(A::Up), MakeArrow(A::Down),
                                                          MakeArrow(A::Left), MakeArrow(A::Right)};
    return *pics[static_cast<int>(a)];
}

double Px(double v) { return basic::Round(v); }

}  // namespace

// The margins around the outline hold the dimensions and notes: an outline of 200 by 300 gives a
// picture of 365 by 490 pixels. Calling it again clears the picture and resets the pen.
void LiteDrawingKit::Begin(forms::PictureBox& picture, forms::Label& label, int outlineWidth,
                           int outlineHeight) {
    // The kit keeps plain pointers and owns neither control, so both must outlive its use.
    picture_ = &picture;
    label_ = &label;
    canvas_ = &picture.Canvas();
    canvas_->SetScaleMode(draw::ScaleMode::Twips);
    picture.SetWidth((outlineWidth + 80 + 85) * draw::kTwipsPerPixel);
    picture.SetHeight((outlineHeight + 80 + 80 + 30) * draw::kTwipsPerPixel);
    // Coordinates in the rest of the class are pixels, so this must follow the sizing in twips.
    canvas_->SetScaleMode(draw::ScaleMode::Pixels);
    canvas_->Cls();
    canvas_->SetDrawWidth(1);
    canvas_->SetDrawStyle(draw::DrawStyle::Solid);
    penX_ = penY_ = 0;
    penStyle_ = Solid;
}

// Null before Begin.
std::shared_ptr<draw::Picture> LiteDrawingKit::Image() const {
    return picture_ ? picture_->Picture() : nullptr;
}

int LiteDrawingKit::PictureWidth() const { return canvas_ ? canvas_->PixelWidth() : 0; }

// A start of -1 lifts the pen to the point and stores the style. Another value draws a line from
// the pen to the point and leaves the pen there, so calls can be chained into a path. When
// drawing, the style argument is not used; the stored one applies.
void LiteDrawingKit::myLinePoint(int start, double x, double y, int style, draw::Color color) {
    x = basic::Round(x, 5);
    y = basic::Round(y, 5);
    if (start == -1) {
        penX_ = x;
        penY_ = y;
        penStyle_ = style;
        return;
    }
    const draw::DrawStyle before = canvas_->GetDrawStyle();
    // The cast requires the kit's style numbers to agree with those of DrawStyle.
    canvas_->SetDrawStyle(static_cast<draw::DrawStyle>(penStyle_));
    canvas_->Line(penX_, penY_, x, y, color);
    canvas_->SetDrawStyle(before);
    penX_ = x;
    penY_ = y;
}

// Draws one separate line. It leaves the draw width set, which is why code that draws on the
// canvas directly sets its own width first.
void LiteDrawingKit::Stroke(double x1, double y1, double x2, double y2, int width, int style) {
    canvas_->SetDrawWidth(width);
    myLinePoint(-1, x1, y1, style, draw::vbBlack);
    myLinePoint(0, x2, y2, style, draw::vbBlack);
}

// Measured in the canvas font of the moment, so the font must be set before any layout that uses
// the result.
double LiteDrawingKit::LabelWidth(const std::string& text) const {
    return canvas_->TextWidth(text);
}

// The sample has a tall letter and one that reaches below the line, so the height fits ordinary
// text.
double LiteDrawingKit::LabelHeight() const { return canvas_->TextHeight("Ag"); }

void LiteDrawingKit::SetFont(double size, bool bold) {
    // The label measures in the picture's font.
    canvas_->SetFontSize(size);
    canvas_->SetFontBold(bold);
    label_->SetFontSize(size);
    label_->SetFontBold(bold);
}

void LiteDrawingKit::PrintAt(double x, double y, const std::string& text) {
    canvas_->SetCurrentX(x);
    canvas_->SetCurrentY(y);
    canvas_->Print(text);
}

// x is the middle of the text and y its top. The result is the y just below the line, which lets
// callers stack lines.
double LiteDrawingKit::PrintCentred(double x, double y, const std::string& text) {
    PrintAt(x - LabelWidth(text) / 2, y, text);
    return y + LabelHeight();
}

// Zero means no dimension and gives empty text. The text is made from the rounded value, while
// PrintMetricValue is given the unrounded one.
std::string LiteDrawingKit::DimensionText(double value) {
    if (value == 0) return {};
    return lite::FormatDimension(lite::RoundUpToSixteenth(value));
}

// Wipes what lies under a label, so it must come after the dimension line and before the text.
void LiteDrawingKit::WhiteBox(double left, double top, double width, double height) {
    canvas_->SetDrawWidth(1);
    canvas_->Line(left, top, left + width, top + height, draw::vbWhite, draw::LineBox::BoxFill);
}

void LiteDrawingKit::WidthLabel(double x1, double y1, double x2, double y2, const std::string& text,
                                double value) {
    // Centres the text on the line with 4 pixels of blank space before it. Between x 100 and 200,
    // a text 40 wide gets a box from 126 to 170 and starts at 130. The metric value goes one line
    // lower.
    const double lw = LabelWidth(text), lh = LabelHeight();
    const double left = Px((x1 + x2) / 2 - lw / 2 - 4);
    const double top = Px((y1 + y2) / 2 - 0.8 * lh);
    WhiteBox(left, top, lw + 4, lh);
    PrintAt(left + 4, top, text);
    PrintMetricValue(left + 4, top + lh, value, true);
}

void LiteDrawingKit::DrawWidthDimension(double x1, double y1, double x2, double y2, double value,
                                        bool outside, bool noArrow) {
    if (value == 0) return;
    canvas_->SetFontSize(9);
    const std::string text = basic::Trim(DimensionText(value));
    // With outside set, the arrows stand beyond the ends, point inward and have no line between
    // them. With noArrow just the label appears, so both ends may be the same point, as the outage
    // methods pass them.
    if (!noArrow && outside) {
        PaintArrow(Arrow::Right, x1 - 17, y1 - 2);
        PaintArrow(Arrow::Left, x2 + 10, y2 - 2);
    } else if (!noArrow) {
        Stroke(x1, y1, x2, y2, 1);
        PaintArrow(Arrow::Left, x1, y1 - 2);
        PaintArrow(Arrow::Right, x2 - 10, y2 - 2);
    }
    WidthLabel(x1, y1, x2, y2, text, value);
}

void LiteDrawingKit::DrawDimensionH(double x1, double y1, double x2, double y2, double value,
                                    bool noArrow) {
    if (value == 0) return;
    canvas_->SetFontSize(9);
    const std::string text = basic::Trim(DimensionText(value));
    // Picks the arrow placement by itself: inside when the span exceeds the label by more than 22
    // pixels, otherwise outside. A label 40 wide needs a span over 62.
    if (!noArrow && x2 - x1 > LabelWidth(text) + 22) {
        Stroke(x1, y1, x2, y2, 1);
        PaintArrow(Arrow::Left, x1 - 5, y1 - 2);
        PaintArrow(Arrow::Right, x2 - 5, y2 - 2);
    } else if (!noArrow) {
        PaintArrow(Arrow::Right, x1 - 17, y1 - 2);
        PaintArrow(Arrow::Left, x2 + 10, y2 - 2);
    }
    WidthLabel(x1, y1, x2, y2, text, value);
}

void LiteDrawingKit::DrawHeightDimension(double x1, double y1, double x2, double y2, double value,
                                         Family family) {
    if (value == 0) return;
    canvas_->SetFontSize(9);
    const std::string text = DimensionText(value);
    Stroke(x1, y1, x2, y2, 1);
    const bool panel = family == Family::LeftPanel || family == Family::RightPanel;
    // A small value leaves no room for two arrows, so the upper one is dropped. A value of 5 keeps
    // it on a side panel, where the limit is 4, and loses it elsewhere, where the limit is 6.
    if (basic::Round(value) > (panel ? 4 : 6)) PaintArrow(Arrow::Up, x1 - 2, y1);
    PaintArrow(Arrow::Down, x2 - 2, y2 - 10);
    const double lw = LabelWidth(text), lh = LabelHeight();
    const double left = Px((x1 + x2) / 2 - 10);
    const double top = Px((y1 + y2) / 2 - (family == Family::Transom ? lh / 2 : lh));
    // The gap is 20 pixels wide whatever the text, and tall enough for the value with the smaller
    // metric line under it.
    WhiteBox(left, top, 20, Px(1.75 * lh));
    // Keeps the text inside the picture. Near the left edge it starts 5 pixels before the line and
    // runs right; farther over it ends 5 pixels past the line. At x 10 it starts at 5; at x 350 a
    // text 30 wide starts at 325. A left panel switches sides much farther to the right.
    const double nearLimit = family == Family::LeftPanel ? PictureWidth() - 70 : 70;
    const double textX = x1 < nearLimit ? x1 - 5 : x1 - lw + 5;
    PrintAt(textX, top, text);
    PrintMetricValue(textX, top + lh, value, true);
}

void LiteDrawingKit::PrintMetricValue(double x, double y, double value, bool mm) {
    const UnitState& u = Unit();
    // The second value appears just when both units are asked for and the main output is not
    // metric already.
    if (u.MetricOutput || !u.BothOutput) return;
    const double size = canvas_->FontSize();
    const bool bold = canvas_->FontBold();
    canvas_->SetFontSize(7);
    canvas_->SetFontBold(false);
    canvas_->SetCurrentX(x);
    canvas_->SetCurrentY(y);
    // No position is set between the number and the "mm", so the unit follows wherever this print
    // leaves off.
    canvas_->Print(lite::InchesToMm(value), false);
    if (mm) {
        canvas_->SetFontSize(5);
        canvas_->Print("mm", false);
    }
    // Restored because callers go on measuring and printing in their own font.
    canvas_->SetFontSize(size);
    canvas_->SetFontBold(bold);
}

void LiteDrawingKit::DrawBugMark(double x, double y) {
    const std::string name = canvas_->FontName();
    const double size = canvas_->FontSize();
    canvas_->SetFontName("Script");
    canvas_->SetFontSize(11);
    PrintAt(x, y, "Bug");
    canvas_->SetFontName(name);
    canvas_->SetFontSize(size);
}

// x and y are the top left corner of the picture, not the point. A right arrow is 10 wide, so
// painting it at x2 - 10, y2 - 2 puts its point at x2 on the line.
void LiteDrawingKit::PaintArrow(Arrow arrow, double x, double y) {
    canvas_->PaintPicture(ArrowPicture(arrow), x, y);
}

void LiteDrawingKit::DrawHorizontalEdge(double x, double y, Side side, double length, bool square,
                                        int outlineHeight, double value) {
    // A side that is not square has its edge drawn by the outage methods; the dimension is drawn
    // either way.
    if (square) Stroke(x, y, x + length, y, 2);
    const double dimY = side == TopSide ? 70 : kTop + outlineHeight + 40;
    DrawWidthDimension(x, dimY, x + length, dimY, value, false, false);
}

void LiteDrawingKit::DrawVerticalEdge(double x, double y, Side side, double length, bool square,
                                      double value, Family family) {
    if (square) Stroke(x, y, x, y + length, 2);
    const double dimX = side == LeftSide ? 10 : PictureWidth() - 15;
    DrawHeightDimension(dimX, y, dimX, y + length, value, family);
}

void LiteDrawingKit::DrawLevelOutage(double x, double y, Side side, double length,
                                     double condition) {
    if (condition == 0) return;
    // The slant is a fixed 9 pixels and shows direction, not amount. On the bottom side at y 300 a
    // positive condition ends the edge at 309 and a negative one at 291; on the top side the
    // directions swap. The dash-dot line marks true level.
    const double o = condition < 0 ? -9 : 9;
    const double dir = side == BottomSide ? 1 : -1;
    Stroke(x, y, x + length, y, 1, DashDot);
    Stroke(x, y, x + length, y + dir * o, 2);
    Stroke(x + length, y, x + length + 10, y + dir * 15, 1, Dotted);
    const double lx = x + length + 20, ly = y + dir * 30;
    DrawWidthDimension(lx, ly, lx, ly, condition, false, true);
}

void LiteDrawingKit::DrawPlumbOutage(double x, double y, Side side, double length, double condition,
                                     int leaderRise, int labelRise) {
    if (condition == 0) return;
    const double o = condition < 0 ? -9 : 9;
    const double out = side == LeftSide ? -1 : 1;  // away from the outline
    // The bottom end stays and the top end moves. On the right side at x 280 a positive condition
    // puts the top at 289 and a negative one at 271; on the left side it is mirrored.
    const double topX = x + out * o;
    Stroke(x, y, x, y + length, 1, DashDot);
    Stroke(topX, y, x, y + length, 2);
    Stroke(topX + out * 25, y - leaderRise, topX, y, 1, Dotted);
    const double lx = topX + out * 50, ly = y - labelRise;
    DrawWidthDimension(lx, ly, lx, ly, condition, false, true);
}

void LiteDrawingKit::DrawNotes(const Notes& n) {
    // The font size is set before the first position is worked out, since that position is a
    // multiple of the line height. Each line then starts from the y that the one before returned,
    // so an added line pushes the rest down.
    SetFont(8, canvas_->FontBold());
    const double cx = n.centreX;
    double y = PrintCentred(cx, kTop + n.labelHeights * LabelHeight(), "Not to scale");
    y = PrintCentred(cx, y + 2, "Textured View");
    y = PrintCentred(cx, y + 2, n.polishText);
    SetFont(8, false);
    y = PrintCentred(cx, y + 5, "Weight: " + basic::StrSingle(n.weight));
    if (!n.stockLines.empty()) {
        SetFont(8, true);
        for (const std::string& line : n.stockLines) y = PrintCentred(cx, y + 5, line);
        SetFont(8, false);
    }
    SetFont(n.glass != "Clear" ? 10 : 8, true);
    PrintCentred(cx, y + 2, n.thickness + " " + n.glass + " tempered");
    SetFont(8, false);
}

void LiteDrawingKit::PrintDistance(double x, double y, double value, bool mm) {
    const std::string text = DimensionText(value);
    PrintAt(x, y, text);
    PrintMetricValue(x, y + LabelHeight(), value, mm);
}

void LiteDrawingKit::DrawHandleHoles(const LiteHandle& h, const HoleLayout& l) {
    // An edge distance of 0 means there is no handle to draw.
    if (h.edge == 0) return;
    SetFont(9, true);
    double x0 = l.x0;
    // A negative plumb draws the top of that side 9 pixels inward, so the holes move by the same
    // amount to keep their distance from the edge.
    if (l.onRight && l.plumbR < 0) x0 -= 9;
    if (!l.onRight && l.plumbL < 0) x0 += 9;
    // The distances are fixed pixels, not to scale. A single hole sits 222 above the bottom, which
    // is 180 + 42, so it lands where the upper hole of a pair would. With a height of 400 and y0
    // of 0, a pair is at 220 and 178 and a single hole at 178.
    const double t = h.span != 0 ? 42 : 0;
    const double o = h.tbar != 0 ? 132 : 0;
    const double a = h.bottom == 0 ? 0 : h.span == 0 ? 222 : 180;
    const double lh = LabelHeight();
    const double edgeX = l.onRight ? x0 + l.width : x0;
    const double inward = l.onRight ? -1 : 1;

    const double lowX = edgeX + inward * 18, lowY = l.y0 + l.height - a;
    canvas_->SetDrawWidth(1);
    canvas_->Circle(lowX, lowY, l.radius);
    // Without a span this equals lowY, so the edge and towel bar lines below work for one hole or
    // two.
    const double upY = lowY - t;
    if (h.span != 0) {
        canvas_->Circle(lowX, upY, l.radius);
        Stroke(lowX, lowY, lowX, upY, 1, Dotted);
        const std::string s = DimensionText(h.span);
        const double sx = l.onRight ? lowX - LabelWidth(s) - 10 : lowX + 10;
        PrintDistance(sx, (lowY + upY) / 2 - lh / 2, h.span, false);
    }
    // The edge distance, from the hole to its edge.
    Stroke(edgeX, upY, lowX, upY, 1, Dotted);
    const double ew = LabelWidth(DimensionText(h.edge));
    const double ex = l.onRight ? (lowX + edgeX) / 2 - ew / 2 : edgeX + ew / 2 + 5;
    PrintDistance(ex, upY - lh - 2, h.edge, false);
    if (h.bottom != 0) {
        Stroke(lowX, lowY, lowX, l.y0 + l.height, 1, DashDot);
        const double bw = LabelWidth(DimensionText(h.bottom));
        PrintDistance(l.onRight ? lowX - bw - 5 : lowX + 5, lowY + a / 2, h.bottom, false);
    }
    if (h.tbar != 0) {
        const double tx = lowX + inward * o;
        canvas_->Circle(tx, upY, l.radius);
        Stroke(lowX, upY, tx, upY, 1, DashDot);
        const double tw = LabelWidth(DimensionText(h.tbar));
        PrintDistance((lowX + tx) / 2 - tw / 2, upY - lh - 2, h.tbar, true);
    }
    SetFont(8, false);
    // Centred on the given outline, not on the shifted x0, so the caption stays put when the side
    // is out of plumb.
    PrintCentred(l.x0 + l.width / 2, lowY + lh, l.caption);
}

}  // namespace hubara
