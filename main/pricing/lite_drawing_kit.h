// The drawing kit of the glass lites' shop drawings: the canvas in pixels
// (outline top-left at (80, 110)), the pen, straight and out-of-square
// edges, the dimension labels with their arrows (drawn in code), the
// millimetre values, handle holes, centred note lines and the logo mark.
// Hubara's lites draw with it; the heavy-glass lites use the same steps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/draw/canvas.h"

namespace draw {
class Picture;
}
namespace forms {
class Label;
class PictureBox;
}  // namespace forms

namespace hubara {

struct LiteHandle;

class LiteDrawingKit {
  public:
    static constexpr int kLeft = 80;  // the outline's top-left corner
    static constexpr int kTop = 110;

    // Edge codes of the lites.
    enum Side { LeftSide = 1, RightSide = 2, TopSide = 3, BottomSide = 4 };
    // Line styles of the pen.
    enum Style { Solid = 0, Dotted = 2, DashDot = 3 };
    // Where a height dimension's text and box stand: the door's and bypass's;
    // the transom's (box from half a label height above the middle); the
    // panels' (the up arrow from 5 inches on), the left panel's text to the
    // right of the line unless near the picture's right side.
    enum class Family { Door, Transom, LeftPanel, RightPanel };
    // The four arrowheads, each painted with its top-left corner at a point.
    enum class Arrow { Up, Down, Left, Right };

    // Keeps picture and label, sizes the picture to the outline plus its
    // margins, pixel scale, cleared.
    void Begin(forms::PictureBox& picture, forms::Label& label, int outlineWidth,
               int outlineHeight);
    // The picture's image, for DrawPanel to return.
    std::shared_ptr<draw::Picture> Image() const;
    draw::Canvas& Canvas() const { return *canvas_; }
    int PictureWidth() const;

    // The pen: start -1 moves it and keeps the style; otherwise draws from
    // the pen to (x, y) in the kept style and moves it there.
    void myLinePoint(int start, double x, double y, int style, draw::Color color);
    // A stroke of `width` px in a style.
    void Stroke(double x1, double y1, double x2, double y2, int width, int style = Solid);

    // Text measures of the current font, pixels.
    double LabelWidth(const std::string& text) const;
    double LabelHeight() const;
    void SetFont(double size, bool bold);
    // Text with its top-left corner at (x, y).
    void PrintAt(double x, double y, const std::string& text);
    // Text centred on x with its top at y; returns y of the next line below.
    double PrintCentred(double x, double y, const std::string& text);

    // A dimension value's text: the value rounded up to the sixteenth,
    // formatted; empty for 0.
    static std::string DimensionText(double value);

    // Width dimension from (x1, y1) to (x2, y2): line with inside arrows,
    // arrows outside without a line, or no arrows; a white box with the
    // text and its millimetre value.
    void DrawWidthDimension(double x1, double y1, double x2, double y2, double value, bool outside,
                            bool noArrow);
    // The panels' width dimension: inside arrows with the line while the
    // label fits between, else outside arrows.
    void DrawDimensionH(double x1, double y1, double x2, double y2, double value, bool noArrow);
    void DrawHeightDimension(double x1, double y1, double x2, double y2, double value,
                             Family family);
    // The millimetre value at (x, y) when both units are shown and metric
    // output is off; "mm" after it with the flag.
    void PrintMetricValue(double x, double y, double value, bool mm);
    // "Bug" in Script 11 pt.
    void DrawBugMark(double x, double y);
    void PaintArrow(Arrow arrow, double x, double y);

    // Door family edges. Straight edge when `square`, then its dimension:
    // the top at y = 70, the bottom 40 px below the outline; the left at
    // x = 10, the right 15 px inside the picture's right side.
    void DrawHorizontalEdge(double x, double y, Side side, double length, bool square,
                            int outlineHeight, double value);
    void DrawVerticalEdge(double x, double y, Side side, double length, bool square, double value,
                          Family family);
    // True-level line, the sloped edge 9 px off at the far end, a leader and
    // the condition as a label; nothing for 0.
    void DrawLevelOutage(double x, double y, Side side, double length, double condition);
    // True-plumb line, the slanted edge 9 px off at the top, a leader from
    // 25 px outside and `leaderRise` px above, the label 50 px outside and
    // `labelRise` px above; nothing for 0.
    void DrawPlumbOutage(double x, double y, Side side, double length, double condition,
                         int leaderRise, int labelRise);

    // The notes block centred on x: "Not to scale" `labelHeights` label
    // heights below the outline's top, "Textured View", the polish text, the
    // weight, the stock lines in bold, then the glass in bold (10 pt unless
    // it is "Clear"); afterwards 8 pt, not bold.
    struct Notes {
        double centreX = kLeft + 90;
        double labelHeights = 3;
        std::string polishText;
        float weight = 0;
        std::vector<std::string> stockLines;
        std::string thickness, glass;
    };
    void DrawNotes(const Notes& notes);

    // The first handle's holes on an outline at (x0, y0) of W x H px, with
    // the distances labelled and a caption below; `onRight` holes measured
    // from the right edge, `radius` of the circles, the plumb conditions
    // shift the edge a negative plumb moves in.
    struct HoleLayout {
        double x0 = kLeft, y0 = kTop, width = 180, height = 432;
        bool onRight = false;
        double radius = 3;
        float plumbL = 0, plumbR = 0;
        std::string caption;
    };
    void DrawHandleHoles(const LiteHandle& handle, const HoleLayout& layout);

  private:
    // The white box with the text of a width dimension and its millimetre
    // value, centred on the line from (x1, y1) to (x2, y2).
    void WidthLabel(double x1, double y1, double x2, double y2, const std::string& text,
                    double value);
    // The text of a distance label at (x, y) with its millimetre value.
    void PrintDistance(double x, double y, double value, bool mm);
    void WhiteBox(double left, double top, double width, double height);

    forms::PictureBox* picture_ = nullptr;
    forms::Label* label_ = nullptr;
    draw::Canvas* canvas_ = nullptr;
    double penX_ = 0, penY_ = 0;
    int penStyle_ = Solid;
};

}  // namespace hubara
