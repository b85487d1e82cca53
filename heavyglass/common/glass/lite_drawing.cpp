/*
 * Draws the parts of a shop drawing on a picture: lines, texts, dimensions, pivots, pictograms and
 * the notes. The larger methods are built from Line, Print, Picture and WhiteBox, and all share
 * the picture's pen, fill and font. Line, WhiteBox and Picture put pen or fill back to plain
 * values afterwards, but a font stays until it is changed, so text must be measured in the font it
 * is printed with. Coordinates are pixels, while dimension values are inches.
 */
#include "heavyglass/common/glass/lite_drawing.h"

#include <cmath>

#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"

namespace heavyglass::glass {

namespace {
struct PictureSize {
    const char* key;
    int w, h;
};
// Keys are matched without regard to case, and a key not listed here is drawn 23 by 23.
constexpr PictureSize kSizes[] = {
    {"UP", 5, 10},   {"DW", 5, 10},   {"LT", 10, 5},   {"RT", 10, 5},   {"hnl", 18, 23},
    {"hnr", 18, 23}, {"HHL", 18, 23}, {"HHR", 18, 23}, {"HNL", 18, 23}, {"HNR", 18, 23},
    {"cl", 11, 14},  {"hnt", 23, 18}, {"hnb", 23, 18}};
}  // namespace

double Slant(float condition, double step) {
    return condition < 0 ? -step : condition > 0 ? step : 0;
}

double AngleCutOffset(double a, double b, double c) {
    // Leaves before b / a would divide by zero.
    if (a == 0) return 0;
    const double degrees = 1 / std::cos(static_cast<float>(b / a));
    return SharedControls::RoundUpToInch((a - c) * std::tan(degrees * M_PI / 180));
}

// Only a reference to the picture is kept, so it must outlive this object. An outline of 240 by
// 400 makes a picture of 405 by 590.
LiteDrawing::LiteDrawing(draw::Picture& picture, int outlineWidth, int outlineHeight)
    : pic_(picture) {
    pic_.Resize(outlineWidth + 165, outlineHeight + 190);
    pic_.SetScaleMode(draw::ScaleMode::Pixels);
    pic_.SetBackColor(draw::vbWhite);
    pic_.Cls();
    pic_.SetFontName("Tahoma");
    pic_.SetFontSize(8.25);
    pic_.SetFontBold(false);
    pic_.SetForeColor(draw::vbBlack);
}

int LiteDrawing::Width() const { return pic_.PixelWidth(); }

void LiteDrawing::Line(double x1, double y1, double x2, double y2, int width, int style) {
    pic_.SetDrawWidth(width);
    // The style number is cast straight to the picture's own type, so the values of Style must
    // stay equal to those of draw::DrawStyle.
    pic_.SetDrawStyle(static_cast<draw::DrawStyle>(style));
    pic_.Line(basic::Round(x1, 5), basic::Round(y1, 5), basic::Round(x2, 5), basic::Round(y2, 5),
              draw::vbBlack);
    // Boxes and circles draw with the current pen, so it goes back to a thin solid line here.
    pic_.SetDrawWidth(1);
    pic_.SetDrawStyle(draw::DrawStyle::Solid);
}

void LiteDrawing::Font(double size, bool bold) {
    pic_.SetFontSize(size);
    pic_.SetFontBold(bold);
}

double LiteDrawing::TextWidth(const std::string& text) const { return pic_.TextWidth(text); }
double LiteDrawing::TextHeight() const { return pic_.TextHeight("X"); }

void LiteDrawing::Print(double x, double y, const std::string& text) {
    pic_.SetCurrentX(x);
    pic_.SetCurrentY(y);
    pic_.Print(text);
}

double LiteDrawing::Centred(double x, double y, const std::string& text) {
    Print(x - TextWidth(text) / 2, y, text);
    return y + TextHeight();
}

// Blanks out what lies beneath, such as a dimension line, so that a text printed next stays
// readable. Call it before printing the text.
void LiteDrawing::WhiteBox(double left, double top, double right, double bottom) {
    pic_.SetFillStyle(draw::FillStyle::Solid);
    pic_.SetFillColor(draw::vbWhite);
    pic_.Line(left, top, right, bottom, draw::vbWhite, draw::LineBox::BoxFill);
    pic_.SetFillStyle(draw::FillStyle::Transparent);
}

void LiteDrawing::Circle(double x, double y, double radius) {
    pic_.Circle(x, y, radius, draw::vbBlack);
}

void LiteDrawing::Picture(const std::string& key, double x, double y) {
    int w = 23, h = 23;
    for (const PictureSize& s : kSizes)
        if (basic::EqualsNoCase(s.key, key)) w = s.w, h = s.h;
    // Arrowheads are recorded too, under the key exactly as it was passed.
    placed_.push_back(key + " " + basic::Trim(basic::Str(x)) + "," + basic::Trim(basic::Str(y)));
    // Arrowheads are solid triangles; a pictogram is its outline with the
    // clamp's notch drawn as a filled square in the middle.
    pic_.SetFillStyle(draw::FillStyle::Solid);
    pic_.SetFillColor(draw::vbBlack);
    std::vector<draw::PointF> pts;
    if (key == "UP") pts = {{x + 2.5, y}, {x + 5, y + 10}, {x, y + 10}};
    if (key == "DW") pts = {{x, y}, {x + 5, y}, {x + 2.5, y + 10}};
    if (key == "LT") pts = {{x, y + 2.5}, {x + 10, y}, {x + 10, y + 5}};
    if (key == "RT") pts = {{x, y}, {x + 10, y + 2.5}, {x, y + 5}};
    // No points means that the key is not one of the four arrowheads, which are matched here in
    // exact case.
    if (!pts.empty()) {
        pic_.Polygon(pts);
    } else {
        pic_.SetFillStyle(draw::FillStyle::Transparent);
        // The far corner is inclusive, hence the - 1: a pictogram 23 wide at x 100 runs from 100
        // to 122.
        pic_.Line(x, y, x + w - 1, y + h - 1, draw::vbBlack, draw::LineBox::Box);
        pic_.Line(x + w / 2.0 - 2, y + h / 2.0 - 2, x + w / 2.0 + 2, y + h / 2.0 + 2, draw::vbBlack,
                  draw::LineBox::BoxFill);
    }
    pic_.SetFillStyle(draw::FillStyle::Transparent);
}

void LiteDrawing::Pivot(double left, double right, double y, bool top, int from, double distance,
                        double nudge, double shown) {
    // x is the left edge of the 11-pixel centre mark, so the pivot's axis is at x + 5. At distance
    // 3 without a nudge, a left edge of 80 puts the axis at 103, and a right edge of 320 puts it
    // at 299. Any value of from other than 1 measures from the right.
    const double x = from == 1 ? left + distance * 6 + nudge : right - distance * 6 - 8 - nudge;
    const double in = top ? 1 : -1;
    // The notch picture is 23 wide, so starting 6 pixels before x puts its middle on the same
    // axis.
    Picture(top ? "hnt" : "hnb", x - 6, top ? y : y - 15);
    Line(x + 5, y, x + 5, y + in * 20, 1, Dot);
    Picture("cl", x, top ? y + 20 : y - 30);
    const std::string text = DimensionText(shown);
    Print(basic::Round(x + 5 - TextWidth(text) / 2) + 4, top ? y - 4 - TextHeight() : y + 4, text);
}

double LiteDrawing::PivotBugX(int firstFrom, double hingeEdge, float plumbL, float plumbR) {
    // Two leaning sides still add 1.5 only once. A hinge distance of 3 gives 30 pixels, so the
    // mark stands at 113 or, from the right, at 210; with a lean it is 39 pixels, giving 122 or
    // 201.
    const double in = 6 * (hingeEdge + 2 + (plumbL < 0 || plumbR < 0 ? 1.5 : 0));
    return firstFrom == 2 ? 240 - in : 83 + in;
}

std::string LiteDrawing::DimensionText(double value) {
    if (value == 0) return "";
    // Rounding comes before formatting: 28.4 becomes 28.4375 and reads "28 7/16".
    return basic::Trim(SharedControls::FormatFraction(SharedControls::RoundUpTo16th(value)));
}

std::string LiteDrawing::Plain(double value) {
    // Narrowing to single precision first keeps the tail of a double out of the text; 22.5 reads "
    // 22.5" and -22.5 reads "-22.5".
    const std::string text = basic::Trim(basic::StrSingle(static_cast<float>(value)));
    return value < 0 ? text : " " + text;
}

void LiteDrawing::Metric(double x, double y, double value, bool unit) {
    const UnitState& u = SharedVariables::Unit();
    // With the metric switch on, the dimension text is already in millimetres, so a second figure
    // would repeat it.
    if (u.MetricOutput || !u.BothOutput) return;
    const double size = pic_.FontSize();
    const bool bold = pic_.FontBold();
    Font(7);
    // Converts the value as given, not the rounded-up inches: 28.4 gives 721, although the inch
    // text beside it reads 28 7/16.
    const std::string mm = basic::Trim(basic::Str(basic::Round(value * 25.4)));
    Print(x, y, mm);
    if (unit) {
        // Measured while the 7 pt font is still set, because the number was printed in it.
        const double after = x + TextWidth(mm);
        Font(5);
        Print(after, y, "mm");
    }
    Font(size, bold);
}

void LiteDrawing::Bug(double x, double y) {
    const std::string name = pic_.FontName();
    const double size = pic_.FontSize();
    pic_.SetFontName("Script");
    pic_.SetFontSize(11);
    Print(x, y, "Bug");
    pic_.SetFontName(name);
    pic_.SetFontSize(size);
}

void LiteDrawing::DimensionH(double x1, double y1, double x2, double y2, double value,
                             bool labelOnly, double raise) {
    if (value == 0) return;
    Font(9, pic_.FontBold());
    const std::string text = DimensionText(value);
    if (!labelOnly) {
        Line(x1, y1, x2, y2);
        Picture("LT", x1, y1 - 2);
        Picture("RT", x2 - 10, y2 - 2);
    }
    const double w = TextWidth(text), h = TextHeight();
    // The box starts 4 pixels before the text, which keeps the text itself centred. Between x 80
    // and 320 a text 30 wide gets a box from 181 to 215 and is printed at 185.
    const double left = std::round((x1 + x2) / 2 - w / 2 - 4);
    const double top = std::round((y1 + y2) / 2 - raise * h);
    WhiteBox(left, top, left + w + 4, top + h);
    Print(left + 4, top, text);
    Metric(left + 4, top + h, value, true);
}

bool LiteDrawing::VerticalArrows(double x1, double y1, double x2, double y2, double value) {
    if (value == 0) return false;
    Line(x1, y1, x2, y2);
    // The value is rounded before the test, so 6.4 gets only the lower arrowhead and 6.6 gets
    // both.
    if (basic::Round(value) > 6) Picture("UP", x1 - 2, y1);
    Picture("DW", x2 - 2, y2 - 10);
    return true;
}

void LiteDrawing::DimensionV(double x1, double y1, double x2, double y2, double value,
                             double boxTop, double middle) {
    // The font is set even when the value is 0 and nothing is drawn, unlike in DimensionH, which
    // returns first.
    Font(9, pic_.FontBold());
    if (!VerticalArrows(x1, y1, x2, y2, value)) return;
    const std::string text = DimensionText(value);
    const double w = TextWidth(text), h = TextHeight();
    // Any negative middle means halfway, so a caller's own middle has to be 0 or more.
    const double mid = middle < 0 ? (y1 + y2) / 2 : middle;
    const double left = (x1 + x2) / 2 - 10;
    const double top = std::round(mid - boxTop * h);
    // The height of 1.75 labels leaves room for the millimetre line under the inch text.
    WhiteBox(left, top, left + 20, top + 1.75 * h);
    // Left of x 70 the text starts 5 pixels before the line; elsewhere it ends 5 pixels past it,
    // so a text 30 wide on a line at 350 is printed from 325 to 355.
    const double x = x1 < 70 ? x1 - 5 : x1 - w + 5;
    Print(x, top, text);
    Metric(x, top + h, value, true);
}

void LiteDrawing::TopDownView(double drawnWidth, double miterL, double miterR) {
    auto drawn = [](double m) {
        const double a = std::fabs(m);
        if (a == 0 || a == 90 || a == 180) return 0.0;
        return (a > 45 ? 45 : a) * (m < 0 ? -1 : 1);
    };
    // One pixel stands for 5 degrees, with angles capped at 45: 22.5 slants the end by 4.5 pixels
    // and -60 by -9. Angles of 0, 90 and 180 draw a straight end, and the labels below show the
    // uncapped angle.
    const double l = drawn(miterL) / 5, r = drawn(miterR) / 5;
    Line(80, 30, 80 - l, 35);
    Line(80 - l, 35, 80 + drawnWidth, 35);
    Line(80 + drawnWidth, 35, 80 + drawnWidth - r, 30);
    Line(80 + drawnWidth - r, 30, 80, 30);
    Centred(80 + drawnWidth / 2, 15, "Top Down View");
    const std::string left = Plain(miterL);
    Print(80 - 15 - TextWidth(left), 26, left);
    Print(80 + drawnWidth + 7, 26, Plain(miterR));
}

void LiteDrawing::PrintNotes(double x, const Notes& n) {
    Font(n.firstSize);
    // Each Centred call returns the y under its line, so an optional line that is left out closes
    // the gap, and its font must be set before the call.
    double y = Centred(x, n.top, "Not to scale");
    Font(n.size);
    y = Centred(x, y + 2, "Textured View");
    y = Centred(x, y + 2, n.edgeWork);
    y = Centred(x, y + 5, "Weight: " + n.weight);
    if (n.stock) {
        Font(n.size, true);
        y = Centred(x, y + 5, "Stock door glass");
    }
    Font(n.glass == "Clear" ? n.size : 10, true);
    y = Centred(x, y + 2, n.thickness + " " + n.glass + " tempered");
    if (n.kd) y = Centred(x, y, "KD This Panel");
    if (n.customer) Centred(x, y, "Customer Supplied");
    Font(8);
}

}  // namespace heavyglass::glass
