// The drawing kit of the heavy-glass shop drawings: a picture in pixels
// with the outline's top-left corner at (80, 110), lines of the pen's
// widths and styles, texts measured and placed by their top-left corner,
// the dimension texts (inches and sixteenths, millimetres beside them when
// both are asked for), arrowheads and the cut-out pictograms by their keys,
// and the "Bug" mark. Every lite kind draws its schematic with it.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/canvas.h"

namespace draw {
class Picture;
}

namespace heavyglass::glass {

class LiteDrawing {
  public:
    static constexpr int kLeft = 80, kTop = 110;
    enum Style { Solid = 0, Dash = 1, Dot = 2, DashDot = 3 };

    // Clears the picture and makes it the outline plus its margins (80 + 85
    // across, 80 + 80 + 30 down), in pixels, Tahoma 8.25 pt.
    LiteDrawing(draw::Picture& picture, int outlineWidth, int outlineHeight);

    int Width() const;
    void Line(double x1, double y1, double x2, double y2, int width = 1, int style = Solid);
    void Font(double size, bool bold = false);
    double TextWidth(const std::string& text) const;
    double TextHeight() const;
    // Text with its top-left corner at (x, y).
    void Print(double x, double y, const std::string& text);
    // Text centred on x, its top at y; the y below it.
    double Centred(double x, double y, const std::string& text);
    void WhiteBox(double left, double top, double right, double bottom);
    void Circle(double x, double y, double radius = 3);
    // "UP", "DW" (5 x 10) and "LT", "RT" (10 x 5) arrowheads, and the
    // cut-out pictograms: each placed with its top-left corner at (x, y).
    void Picture(const std::string& key, double x, double y);
    // The pictograms placed so far, "KEY x,y".
    const std::vector<std::string>& Placed() const { return placed_; }

    // A dimension value: rounded up to the sixteenth, "28 7/16" (or
    // millimetres with the metric switch); empty for 0.
    static std::string DimensionText(double value);
    // Millimetres at (x, y) in 7 pt when both units are shown and the
    // metric switch is off, "mm" in 5 pt after them with the flag.
    void Metric(double x, double y, double value, bool unit);
    // "Bug" in Script 11 pt.
    void Bug(double x, double y);
    // A pivot in the top or bottom edge at y, running from `left` to `right`:
    // 6 pixels an inch from the side it is measured from (1 left, 2 right),
    // `nudge` pixels further in; its notch picture, a dotted centre line 20
    // pixels into the glass ending in the centre mark, and `shown` outside
    // the edge.
    void Pivot(double left, double right, double y, bool top, int from, double distance,
               double nudge, double shown);
    // Where the "Bug" mark of a pivot-hinge lite stands across: in from the
    // side its first pivot is measured from by the hinge distance and 2
    // inches, 1 1/2 more when a side leans in.
    static double PivotBugX(int firstFrom, double hingeEdge, float plumbL, float plumbR);
    // A number as the notes write it, a blank before it when not negative.
    static std::string Plain(double value);

    // Horizontal dimension: the line and its arrows (none when label-only),
    // a white box with the text `raise` label heights above the middle.
    void DimensionH(double x1, double y1, double x2, double y2, double value, bool labelOnly,
                    double raise = 0.8);
    // The line of a vertical dimension with its arrowheads ("UP" only for
    // a value above 6); false for 0, which draws nothing.
    bool VerticalArrows(double x1, double y1, double x2, double y2, double value);
    // Vertical dimension with its box `boxTop` label heights above the
    // middle (the middle taken as `middle`, default halfway).
    void DimensionV(double x1, double y1, double x2, double y2, double value, double boxTop,
                    double middle = -1);
    // The top-down view of two miter angles over a drawn width.
    void TopDownView(double drawnWidth, double miterL, double miterR);

    struct Notes {
        double top = 0;
        std::string edgeWork;
        std::string weight;
        std::string thickness, glass;
        bool stock = false, kd = false, customer = false;
        double size = 8;  // of the notes; "Not to scale" in `firstSize`
        double firstSize = 8;
    };
    // Centred on x: "Not to scale", "Textured View", the edge work, the
    // weight, the stock line, the glass in bold (10 pt unless "Clear"), KD
    // and customer-supplied lines. Afterwards 8 pt, not bold.
    void PrintNotes(double x, const Notes& notes);

  private:
    draw::Picture& pic_;
    std::vector<std::string> placed_;
};

// -9, 0 or 9 by the sign of a condition (`step` for other slants).
double Slant(float condition, double step = 9);
// How far a fitting's picture moves in on a slanted edge: (a - c) x
// tan(1 / cos(b / a) degrees) up to the whole inch; 0 when a is 0.
double AngleCutOffset(double a, double b, double c);

}  // namespace heavyglass::glass
