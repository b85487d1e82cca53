// myPDF text: a text at a point (optionally rotated and underlined) and
// cells, whose text is wrapped into lines with optional fill and frame.
#include <cmath>

#include "pdf/my_pdf.h"
#include "pdf/pdf_format.h"
#include "pdf/win_ansi.h"
#include "platform/basic/error.h"

using pdf::Fixed;

namespace {

// Counts only the plain space, code 32, which is the character that the PDF operator Tw widens in
// these one-byte strings.
int Blanks(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == ' ' ? 1 : 0;
    return n;
}

}  // namespace

// The margin is kept in points whatever the document's unit, so code that works in user units must
// divide it by k_.
void myPDF::PDFSetCellMargin(double cellMargin) { cMargin_ = pdf::RoundEven(cellMargin); }

double myPDF::PDFGetCellMargin() const { return cMargin_; }

// Stores the code that CellLine compares against. "FJ" also makes PDFCell reset the word spacing
// at its end, so a new code needs a branch in both places.
void myPDF::PDFSetAlignement(int32_t alignment) {
    switch (alignment) {
        case 0:
            alignment_ = "C";
            break;
        case 1:
            alignment_ = "L";
            break;
        case 2:
            alignment_ = "R";
            break;
        case 3:
            alignment_ = "FJ";
            break;
        default:
            Message("Invalid alignment set. : " + std::to_string(alignment) + "." +
                        pdf::kMessageLineBreak + "Using left alignment.",
                    std::string("Alignment - ") + kVersion);
            alignment_ = "L";
            break;
    }
}

// Justified text, and an alignment that is still empty, both read as "Left".
std::string myPDF::PDFGetAlignement() const {
    if (alignment_ == "C") return "Center";
    if (alignment_ == "R") return "Right";
    return "Left";
}

// The angle is in degrees, anticlockwise, and lasts for one TextOut, which sets it back to 0.
// CellLine does not read it.
void myPDF::PDFSetRotation(double pAngle) { rotation_ = pAngle; }

// Converts once, here, so that TextOut measures and escapes the one-byte text that is written to
// the page.
void myPDF::PDFTextOut(const std::string& str_Text, double X, double Y) {
    TextOut(pdf::ToWinAnsi(str_Text), X, Y);
}

void myPDF::TextOut(const std::string& text, double X, double Y) {
    // 0 stands for the cursor, separately for each coordinate, so text cannot be put at exactly 0
    // this way.
    if (X == 0) X = x_;
    if (Y == 0) Y = y_;
    const double size = EffectiveSize();
    const int font = FontNumber();
    const double width = CurrentWidth(text);
    const double H = PageH();
    const std::string underline = underline_ ? UnderlineRect(text, X, Y, false) : std::string();
    const bool colour = !textColor_.empty();

    // The colour is set inside q and Q, so it ends with this text. The Q below must depend on the
    // same condition, or the graphics states no longer pair up.
    if (colour) AppendLine("q " + textColor_ + " ");
    AppendLine("%DEBUT_TEXT/%");
    AppendLine("BT");
    if (rotation_ != 0) {
        const double theta = rotation_ * 3.1416 / 180;
        const double c = std::cos(theta), s = std::sin(theta);
        // Tm takes the rotation matrix and the position together. PDF's y axis points up from the
        // bottom of the page, hence H - Y * k_.
        AppendLine(Fixed(c, 5) + " " + Fixed(s, 5) + " " + Fixed(-s, 5) + " " + Fixed(c, 5) + " " +
                   Fixed(X * k_, 2) + " " + Fixed(H - Y * k_, 2) + " Tm");
        rotation_ = 0;
    } else {
        AppendLine(Fixed((X + lMargin_) * k_, 2) + " " + Fixed(H - Y * k_, 2) + " Td");
    }
    AppendLine("/F" + std::to_string(font) + " " + Fixed(size, 2) + " Tf");
    AppendLine("(" + pdf::Escape(text) + ") Tj");
    AppendLine("ET");
    // The underline is a filled rectangle, and path operators may not stand between BT and ET. It
    // comes before Q so that it takes the text's colour.
    if (underline_) AppendLine(underline);
    if (colour) AppendLine("Q");
    AppendLine("%FIN_TEXT/%");
    underline_ = false;
    x_ = X + width;
    y_ = Y + size;
}

// Returns the underline as a filled rectangle. With cellForm, x and y are already page positions
// in points; otherwise they are user units and are converted here. The height is negative, so the
// bar grows downwards, and it follows the width: W = 100 gives -0.20.
std::string myPDF::UnderlineRect(const std::string& text, double x, double y, bool cellForm) {
    const double size = EffectiveSize();
    const double H = PageH();
    const double up = pdf::RoundEven(CurrentWidth("up"));
    const int blanks = Blanks(text);
    double W = CurrentWidth(text) + blanks * CurrentWidth(" ") + wordSpacing_ * blanks;
    // Word spacing is set only while a justified cell is drawn. The margins taken off here are the
    // (n + 1) that CellLine left out when it shared out the space.
    if (wordSpacing_ != 0) W -= (blanks + 1) * cMargin_;
    double rx, ry, rw;
    if (cellForm) {
        rx = x;
        ry = y - 3;
        rw = W - cMargin_;
    } else {
        rx = pdf::RoundEven(x * k_ + lMargin_ * k_);
        ry = H - y * k_ + up * size / 1000 - 2;
        rw = W;
    }
    return Fixed(rx, 2) + " " + Fixed(ry, 2) + " " + Fixed(rw, 2) + " " + Fixed(-0.002 * W, 2) +
           " re f";
}

// 0 to 5 have codes of their own. Any other number is read as a set of digits, each naming an
// edge: 45 gives "LR" and 2345 gives "LRTB", whatever the digits' order. A number without 2 to 5
// in it gives an empty border.
void myPDF::PDFSetBorder(int32_t border) {
    switch (border) {
        case 0:
            border_ = "0";
            return;
        case 1:
            border_ = "1";
            return;
        case 2:
            border_ = "T";
            return;
        case 3:
            border_ = "B";
            return;
        case 4:
            border_ = "L";
            return;
        case 5:
            border_ = "R";
            return;
        default:
            break;
    }
    const std::string digits = std::to_string(border);
    border_.clear();
    if (digits.find('4') != std::string::npos) border_ += "L";
    if (digits.find('5') != std::string::npos) border_ += "R";
    if (digits.find('2') != std::string::npos) border_ += "T";
    if (digits.find('3') != std::string::npos) border_ += "B";
}

void myPDF::PDFSetFill(bool bFill) { fill_ = bFill; }

void myPDF::PDFCell(const std::string& str_Text, double X, double Y, double w, double h,
                    const std::string& URLLink) {
    // Checked before any output, so a refused call leaves the page as it was.
    if (border_ != "0" && border_ != "1") throw basic::RuntimeError(13, "Type mismatch");
    // Kept in a local, because CellLine sets border_ back to "0" with the first line it draws.
    const bool framed = border_ == "1";
    const std::string text = pdf::ToWinAnsi(str_Text);
    const double size = EffectiveSize();
    const double H = PageH();
    // Character widths are taken at 10 points, so the limit holds for every size.
    const std::vector<int>& widths = WidthTable(fontName_);
    // The limit is scaled to match widths taken at 10 points: a 60 point cell with margins of 3 at
    // size 5 gives 54 * 10 / 5 = 108.
    const double limit = (w * k_ - 2 * cMargin_) * 10 / size;
    const double shifted = X - cMargin_ / k_;  // the cell margin is in points

    AppendLine("%DEBUT_CELL/%");
    double y = Y;
    bool first = true;
    // Writes text[from, to) as a line that is not the last, so it gets no bottom edge. CellLine
    // leaves y_ at the line's bottom, which becomes the top of the next one.
    auto line = [&](size_t from, size_t to, double x) {
        CellLine(text.substr(from, to - from), x, y, w, h, framed ? (first ? "LRT" : "LR") : "");
        y = y_;
        first = false;
    };

    size_t start = 0;  // first character of the line being measured
    size_t i = 0;
    double l = 0;
    size_t blank = std::string::npos;
    // `l` is the width of the characters from `start` up to `i`, and `blank` is the last blank
    // among them or npos. Each time a line is written, all of these must be set anew together.
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            // A line break in the text starts a new line.
            line(start, i, shifted);
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i = i + 1;
            l = 0;
            blank = std::string::npos;
            continue;
        }
        // The sum is rounded after each character, not once at the end, so changing this can move
        // the place where a line breaks.
        l = pdf::RoundEven(l + widths[c] * 10.0 / 1000.0);
        // Noted before the limit is checked, so a blank that itself passes the limit is still the
        // place to break and is not carried to the next line.
        if (c == ' ') blank = i;
        if (l > limit) {
            if (blank == std::string::npos) {
                // A single character wider than the limit still gets a line to itself. Without the
                // i + 1 the line would be empty and the loop would not move on.
                const size_t end = i == start ? i + 1 : i;
                line(start, end, X);
                start = end;
            } else {
                line(start, blank, shifted);
                start = blank + 1;
            }
            // Goes back to the start of the new line, so the part of a word carried over is
            // measured again.
            i = start;
            l = 0;
            blank = std::string::npos;
            continue;
        }
        ++i;
    }
    // The rest is written even when it is empty, so an empty text still gives one line and a
    // framed cell gets its bottom edge. If no line came before, this one needs the top edge too.
    CellLine(text.substr(start), shifted, y, w, h, framed ? (first ? "LRTB" : "LRB") : "");

    underline_ = false;
    if (alignment_ == "FJ") {
        AppendLine("0 Tw");
        wordSpacing_ = 0;
    }
    AppendLine("%FIN_CELL/%");
    // y_ - Y is the height of all the lines together, so the link covers the whole wrapped cell.
    if (!URLLink.empty()) AddLinkArea(X * k_, H - Y * k_, w * k_, (y_ - Y) * k_, URLLink);
}

// Draws one line of a cell: colours, fill and edges first, then the text over them. x, y, w and h
// are in user units. `border` lists the edges to draw and is separate from border_. The cursor is
// left at the line's right end and bottom, and PDFCell takes the next y from there.
void myPDF::CellLine(const std::string& text, double x, double y, double w, double h,
                     const std::string& border) {
    const double size = EffectiveSize();
    const double H = PageH();
    const int font = FontNumber();
    const double width = CurrentWidth(text);

    if (!lineColor_.empty()) {
        std::string lc = lineColor_;
        while (!lc.empty() && lc.front() == ' ') lc.erase(lc.begin());
        while (!lc.empty() && lc.back() == ' ') lc.pop_back();
        AppendLine(lc);
    }
    if (!drawColor_.empty()) AppendLine(drawColor_);

    const std::string x0 = Fixed(x * k_, 2), x1 = Fixed((x + w) * k_, 2);
    const std::string y0 = Fixed(H - y * k_, 2), y1 = Fixed(H - (y + h) * k_, 2);
    std::string box;
    if (fill_ || border == "1") {
        const char* op = !fill_ ? "S" : (border == "1" ? "B" : "f");
        box = x0 + " " + y0 + " " + Fixed(w * k_, 2) + " " + Fixed(-h * k_, 2) + " re " + op + "\r";
    }
    // An empty border comes here too: the line width is written but no edge is added.
    if (border != "0" && border != "1") {
        AppendLine(Fixed(lineWidth_ * k_, 2) + " w");
        auto has = [&](char letter) {
            return border.find(letter) != std::string::npos ||
                   border.find(static_cast<char>(letter - 'A' + 'a')) != std::string::npos;
        };
        // Each edge is a stroked path of its own, so the lines of a wrapped cell can leave out the
        // edges between them.
        if (has('L')) box += x0 + " " + y0 + " m " + x0 + " " + y1 + " l S\r";
        if (has('T')) box += x0 + " " + y0 + " m " + x1 + " " + y0 + " l S \r";
        if (has('R')) box += x1 + " " + y0 + " m " + x1 + " " + y1 + " l S \r";
        if (has('B')) box += x0 + " " + y1 + " m " + x1 + " " + y1 + " l S \r";
    }
    border_ = "0";

    const double tw = pdf::RoundEven(width);
    const std::string align = alignment_.empty() ? "L" : alignment_;
    // `dx` is the distance in points from the line's left edge to the text.
    double dx = 0;
    if (align == "R") {
        dx = pdf::RoundEven(w * k_ - cMargin_ - tw);
    } else if (align == "C") {
        dx = pdf::RoundEven((w * k_ - tw) / 2);
    } else if (align == "L") {
        dx = 2 * cMargin_;
    } else if (align == "FJ") {
        dx = 2 * cMargin_;
        int n = Blanks(text);
        // Avoids a division by zero for a line of one word. The spacing written then has no blank
        // to act on.
        if (n == 0) n = 1;
        // Already in points, as the text operators take it.
        wordSpacing_ = (w * k_ - (n + 1) * cMargin_ - width) / n;
        AppendLine(Fixed(wordSpacing_, 3) + " Tw");
    }
    // Written before the text, because a fill painted later would cover it.
    if (!box.empty()) AppendLine(box);

    const double tx = x * k_ + dx;
    // The baseline lies half the line height plus 0.3 of the font size below the top: for Y = 100,
    // h = 12 and size 10 that is 792 - (100 + 6 + 3) = 683.
    const double ty = H - (y * k_ + 0.5 * h * k_ + 0.3 * size);
    const std::string underline = underline_ ? UnderlineRect(text, tx, ty, true) : std::string();
    const bool colour = !textColor_.empty();
    if (colour) {
        AppendLine("q " + textColor_ + " ");
        if (underline_) AppendLine(underline);
    }
    AppendLine("BT");
    AppendLine("/F" + std::to_string(font) + " " + std::to_string(static_cast<int>(size)) + " Tf");
    AppendLine(Fixed(tx, 2) + " " + Fixed(ty, 2) + " Td");
    AppendLine("(" + pdf::Escape(text) + ") Tj");
    AppendLine("ET");
    if (colour) AppendLine("Q");

    lastCellX_ = x;
    lastCellY_ = y;
    x_ = x + w;
    y_ = y + h;
}
