// myPDF lines, shapes and colours: colour operators, line width, dash
// styles and draw mode; lines, rectangles, ellipses and polygons.
#include <algorithm>
#include <cmath>

#include "pdf/my_pdf.h"
#include "pdf/pdf_format.h"
#include "platform/basic/error.h"

using pdf::Fixed;

namespace {

// Takes both letter cases; any other character raises error 13.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw basic::RuntimeError(13, "Type mismatch");
}

// Cuts toward zero instead of rounding: 7.9 gives "7".
std::string Whole(double v) { return std::to_string(static_cast<long long>(std::trunc(v))); }

}  // namespace

// --- Colours ---

void myPDF::SetColor(ColorTarget target, const RgbColor& c) {
    // Components from 0 to 255 become fractions from 0 to 1 with three decimals, so 128 gives
    // "0.502". Only the operator text is stored here; it reaches the page when a drawing method
    // appends it.
    std::string op =
        Fixed(c.red / 255.0, 3) + " " + Fixed(c.green / 255.0, 3) + " " + Fixed(c.blue / 255.0, 3);
    // In PDF "rg" sets the fill colour and "RG" the stroke colour: text and filled areas use the
    // first, lines the second.
    switch (target) {
        case ColorTarget::Text:
            textColor_ = op + " rg";
            break;
        case ColorTarget::Draw:
            drawColor_ = op + " rg";
            break;
        case ColorTarget::Line:
            lineColor_ = op + " RG";
            break;
    }
}

void myPDF::RejectColor(ColorTarget target, const std::string& value) {
    const std::string lb = pdf::kMessageLineBreak;
    switch (target) {
        case ColorTarget::Text:
            Message("Invalid HTMl color set" + value + "." + lb + "Set color to  black.",
                    std::string("Text Color ") + kVersion);
            break;
        case ColorTarget::Draw:
            Message("Invalid Draw Color set " + value + "." + lb + "Using black.",
                    std::string("Draw Color - ") + kVersion);
            break;
        case ColorTarget::Line:
            Message("Invalid line color set " + value + "." + lb + "Setting line color to black.",
                    std::string("Line Color - ") + kVersion);
            break;
    }
    // The target does not keep its earlier colour; after the message it is black.
    SetColor(target, RgbColor{0, 0, 0});
}

namespace {

// "#RRGGBB" as a colour; false for a text without the leading "#".
bool ParseHtmlColor(std::string_view text, myPDF::RgbColor& c) {
    if (text.empty() || text.front() != '#') return false;
    // Zeros on the left and a cut to the last six digits make any length fit: "#FF" becomes
    // 0000FF, a blue, and "#80FF0000" becomes FF0000. "#" alone is black.
    std::string padded = "000000" + std::string(text.substr(1));
    std::string hex = padded.substr(padded.size() - 6);
    // A character that is no hex digit leaves through HexDigit's error 13, not through the false
    // return, so the setters then neither store a colour nor call RejectColor.
    c.red = HexDigit(hex[0]) * 16 + HexDigit(hex[1]);
    c.green = HexDigit(hex[2]) * 16 + HexDigit(hex[3]);
    c.blue = HexDigit(hex[4]) * 16 + HexDigit(hex[5]);
    return true;
}

// A number with red in the low byte.
myPDF::RgbColor NumberColor(double value) {
    // Blue is taken off first, then green, and red is the rest: 33023 gives blue 0, green 128 and
    // red 255.
    const long long v = static_cast<long long>(std::trunc(value));
    myPDF::RgbColor c;
    c.blue = static_cast<int>(v / 65536);
    c.green = static_cast<int>((v - c.blue * 65536LL) / 256);
    c.red = static_cast<int>(v - c.blue * 65536LL - c.green * 256LL);
    return c;
}

}  // namespace

void myPDF::PDFSetTextColor(const RgbColor& color) { SetColor(ColorTarget::Text, color); }
void myPDF::PDFSetTextColor(std::string_view color) {
    RgbColor c;
    if (ParseHtmlColor(color, c)) {
        SetColor(ColorTarget::Text, c);
    } else {
        RejectColor(ColorTarget::Text, std::string(color));
    }
}
void myPDF::PDFSetTextColor(double color) { SetColor(ColorTarget::Text, NumberColor(color)); }
// Gives the stored operator text, such as "0.000 0.000 0.000 rg", not the colour's numbers.
std::string myPDF::PDFGetTextColor() const { return textColor_; }

void myPDF::PDFSetLineColor(const RgbColor& color) { SetColor(ColorTarget::Line, color); }
void myPDF::PDFSetLineColor(std::string_view color) {
    RgbColor c;
    if (ParseHtmlColor(color, c)) {
        SetColor(ColorTarget::Line, c);
    } else {
        RejectColor(ColorTarget::Line, std::string(color));
    }
}
void myPDF::PDFSetLineColor(double color) { SetColor(ColorTarget::Line, NumberColor(color)); }
std::string myPDF::PDFGetLineColor() const { return lineColor_; }

void myPDF::PDFSetDrawColor(const RgbColor& color) { SetColor(ColorTarget::Draw, color); }
void myPDF::PDFSetDrawColor(std::string_view color) {
    RgbColor c;
    if (ParseHtmlColor(color, c)) {
        SetColor(ColorTarget::Draw, c);
    } else {
        RejectColor(ColorTarget::Draw, std::string(color));
    }
}
void myPDF::PDFSetDrawColor(double color) { SetColor(ColorTarget::Draw, NumberColor(color)); }
std::string myPDF::PDFGetDrawColor() const { return drawColor_; }

// --- Line width, style and draw mode ---

std::string myPDF::DashPattern(int32_t style) {
    // The numbers in brackets are dash and gap lengths in turn, scaled by k_ and cut to whole
    // numbers. With k_ at 1, style 1 gives "[16 8 ] 0 d". An unknown style is reported and drawn
    // solid.
    const double k = k_;
    switch (style) {
        case 0:
            return "[] 0 d";
        case 1:
            return "[" + Whole(16 * k) + " " + Whole(8 * k) + " ] 0 d";
        case 2:
            return "[" + Whole(8 * k) + " " + Whole(7 * k) + " " + Whole(2 * k) + " " +
                   Whole(7 * k) + " ] 0 d";
        case 3:
            return "[" + Whole(8 * k) + " " + Whole(4 * k) + " " + Whole(2 * k) + " " +
                   Whole(4 * k) + " " + Whole(2 * k) + " " + Whole(4 * k) + " ] 0 d";
        default:
            Message("Line style set incorrectly : " + std::to_string(style) + "." +
                        pdf::kMessageLineBreak + "Line style set to solid.",
                    std::string("Line Style - ") + kVersion);
            return "[] 0 d";
    }
}

// The pattern is worked out now, with the k_ of this moment; a later change of k_ does not alter
// the stored text. The line width below is different: it is kept unscaled and multiplied when a
// shape is written.
void myPDF::PDFSetLineStyle(int32_t pLineStyle) { lineStyle_ = DashPattern(pLineStyle); }

void myPDF::PDFSetLineWidth(double pLineWidth) { lineWidth_ = pLineWidth; }

// An empty mode draws the outline, "D" fills, and "DB" fills and strokes. The shapes compare these
// texts to choose their painting operator, and WriteColorLines to choose the colours.
void myPDF::PDFSetDrawMode(int32_t pDrawMode) {
    switch (pDrawMode) {
        case 0:
            drawMode_.clear();
            break;
        case 1:
            drawMode_ = "D";
            break;
        case 2:
            drawMode_ = "DB";
            break;
        default:
            Message("Draw Mode set incorrectly : " + std::to_string(pDrawMode) + "." +
                        pdf::kMessageLineBreak + "Draw mode set to normal",
                    std::string("Object Rectangle - ") + kVersion);
            drawMode_.clear();
            break;
    }
}

// Writes just the colours that the mode paints with: fill for "D", both for "DB", stroke
// otherwise. It must test the same texts as the operator choice in the shapes.
void myPDF::WriteColorLines() {
    if (drawMode_ == "D") {
        AppendLine(drawColor_);
    } else if (drawMode_ == "DB") {
        AppendLine(drawColor_);
        AppendLine(lineColor_);
    } else {
        AppendLine(lineColor_);
    }
}

// --- Shapes ---

namespace {

// Turns the caller's coordinates, with y running down from the top, into PDF's, with y running up
// from the bottom. H is already in scaled units, so only y is multiplied: with k 1 and H 792,
// P(25, 25) gives "25.00 767.00".
struct Conv {
    double k;
    double H;
    std::string P(double x, double y) const { return Fixed(x * k, 2) + " " + Fixed(H - y * k, 2); }
};

}  // namespace

void myPDF::PDFDrawLine(double x1, double y1, double x2, double y2) {
    const Conv c{k_, PageH()};
    AppendLine("%DEBUT_LN/%");
    AppendLine(lineStyle_);
    AppendLine(c.P(x1, y1) + " m");
    AppendLine(c.P(x2, y2) + " l");
    AppendLine(lineColor_);
    AppendLine(Fixed(lineWidth_ * k_, 2) + " w S");
    AppendLine("%FIN_LN/%");
    // The position moves to the lower right corner of the line's bounding box, whichever end the
    // line was drawn from.
    x_ = std::max(x1, x2);
    y_ = std::max(y1, y2);
}

namespace {

// The stroke colour operator in its fill form ("RG" to "rg", "G" to "g").
std::string FillForm(const std::string& stroke) {
    // "RG" is tested before the single "G", because it ends in "G" too and would otherwise turn
    // into "Rg". A text with neither ending comes back as it is.
    if (stroke.size() >= 2 && stroke.compare(stroke.size() - 2, 2, "RG") == 0) {
        return stroke.substr(0, stroke.size() - 2) + "rg";
    }
    if (!stroke.empty() && stroke.back() == 'G') return stroke.substr(0, stroke.size() - 1) + "g";
    return stroke;
}

}  // namespace

void myPDF::PDFDrawLineHor(double X, double Y, double w) {
    // Lasting side effect: the draw colour takes over the line colour and keeps it after this
    // call, so shapes filled later use it until PDFSetDrawColor is called. PDFDrawLineVer does the
    // same, PDFDrawLine does not.
    drawColor_ = FillForm(lineColor_);
    const Conv c{k_, PageH()};
    AppendLine("%DEBUT_LNH/%");
    AppendLine(lineStyle_);
    AppendLine(c.P(X, Y) + " m");
    AppendLine(c.P(X + w, Y) + " l");
    AppendLine(lineColor_);
    AppendLine(Fixed(lineWidth_ * k_, 2) + " w S");
    AppendLine("%FIN_LNH/%");
    x_ = X + w;
    y_ = Y;
}

void myPDF::PDFDrawLineVer(double X, double Y, double h) {
    drawColor_ = FillForm(lineColor_);
    const Conv c{k_, PageH()};
    AppendLine("%DEBUT_LNV/%");
    AppendLine(lineStyle_);
    AppendLine(c.P(X, Y) + " m");
    AppendLine(c.P(X, Y + h) + " l");
    AppendLine(lineColor_);
    AppendLine(Fixed(lineWidth_ * k_, 2) + " w S");
    AppendLine("%FIN_LNV/%");
    // The position ends at the lower end of the line, as PDFDrawLineHor leaves it at the right
    // end.
    x_ = X;
    y_ = Y + h;
}

void myPDF::PDFDrawRectangle(double X, double Y, double w, double h, const std::string& URLLink) {
    const Conv c{k_, PageH()};
    // "f" fills, "B" fills and strokes, "s" closes the path and strokes it.
    const char* op = drawMode_ == "D" ? "f" : (drawMode_ == "DB" ? "B" : "s");
    AppendLine("%DEBUT_RECT/%");
    WriteColorLines();
    AppendLine(lineStyle_);
    // The start point is the top left corner, so the height is negative to make the rectangle grow
    // down the page: Y 10 and h 20 with k 1 and H 792 run from 782 to 762.
    AppendLine(c.P(X, Y) + " " + Fixed(w * k_, 2) + " " + Fixed(-h * k_, 2) + " re " + op);
    AppendLine(Fixed(lineWidth_ * k_, 2) + " w S");
    // The text colour is white when AttachLink runs, whether or not a link is given, and this
    // method does not put the earlier colour back. The ellipse does the same.
    SetColor(ColorTarget::Text, RgbColor{255, 255, 255});
    AttachLink(URLLink, LinkKind::Rectangle, std::trunc(X + 5), std::trunc(Y + h / 2),
               Box{X, Y, w, h});
    AppendLine("%FIN_RECT/%");
    x_ = X;
    y_ = Y + h;
}

void myPDF::PDFDrawEllipse(double X, double Y, double rx, double ry, const std::string& URLLink) {
    // rx and ry are the full width and height of the box whose top left corner is X, Y, not radii.
    // With ry 0 the shape is a circle of diameter rx.
    if (ry == 0) ry = rx;
    const Conv c{k_, PageH()};
    const double cx = X + rx / 2, cy = Y + ry / 2;
    // The control points lie 11/20 of the half axis from the axis points, close to the 0.5523 that
    // makes a Bézier curve follow a quarter circle. For rx 40 the offset ox is 11.
    const double ox = (rx / 2) * 11 / 20, oy = (ry / 2) * 11 / 20;
    const char* op = drawMode_ == "D" ? "h f" : (drawMode_ == "DB" ? "B" : "s");
    WriteColorLines();
    AppendLine(lineStyle_);
    // Four curves, starting at the left point and passing the top, right and bottom points back to
    // the left. Each must begin where the one before ended.
    AppendLine(c.P(X, cy) + " m");
    AppendLine(c.P(X, cy - oy) + " " + c.P(cx - ox, Y) + " " + c.P(cx, Y) + " c");
    AppendLine(c.P(cx + ox, Y) + " " + c.P(X + rx, cy - oy) + " " + c.P(X + rx, cy) + " c");
    AppendLine(c.P(X + rx, cy + oy) + " " + c.P(cx + ox, Y + ry) + " " + c.P(cx, Y + ry) + " c");
    AppendLine(c.P(cx - ox, Y + ry) + " " + c.P(X, cy + oy) + " " + c.P(X, cy) + " c");
    AppendLine(Fixed(lineWidth_ * k_, 2) + " w " + op);
    SetColor(ColorTarget::Text, RgbColor{255, 255, 255});
    AttachLink(URLLink, LinkKind::Ellipse, std::trunc(X - rx / 2), std::trunc(cy - oy),
               Box{X, Y, rx, ry});
    x_ = X;
    // The position is left at the ellipse's left point, at half height, and not at the bottom as
    // after a rectangle.
    y_ = cy;
}

void myPDF::PDFDrawPolygon(const std::vector<double>& pParam) {
    // The list holds x and y in turn. An empty or odd list is refused before the first AppendLine,
    // so no half-written polygon gets into the page.
    if (pParam.empty() || pParam.size() % 2 != 0) {
        throw basic::RuntimeError(9, "Subscript out of range");
    }
    const Conv c{k_, PageH()};
    const char* op = drawMode_ == "D" ? "h f" : (drawMode_ == "DB" ? "B" : "s");
    WriteColorLines();
    AppendLine("%DEBUT_POLY/%");
    AppendLine(lineStyle_);
    AppendLine(c.P(pParam[0], pParam[1]) + " m");
    for (size_t i = 2; i + 1 < pParam.size(); i += 2) {
        AppendLine(c.P(pParam[i], pParam[i + 1]) + " l");
    }
    // The line back to the first point is needed for "B", which strokes without closing the path;
    // the last side would be missing in mode "DB".
    AppendLine(c.P(pParam[0], pParam[1]) + " l");
    AppendLine(Fixed(lineWidth_ * k_, 2) + " w " + op);
    // Unlike the other shapes, a polygon leaves x_ and y_ where they were.
    AppendLine("%FIN_POLY/%");
}
