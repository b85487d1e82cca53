// The door lite's shop drawing: a 180 x 432 outline whatever the size, its
// out-of-true edges slanted, the cut sizes, hinges, the handle's holes,
// the notes and the top-down view. A roller leaf slants by 4.8 pixels and
// draws its longer pulls; a hinged leaf slants by 9, may be out of level
// at the top and tapered at its sides, and shows its hinges.
#include <cmath>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/lite_drawing.h"
#include "heavyglass/common/glass/lite_rules.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace heavyglass {

namespace {

using glass::LiteDrawing;

// Reads the option from the active window, not from the door being drawn. No window, no such
// control or no value all count as not left; a chosen option may read as "1" or "True".
bool HandleLeftChosen() {
    forms::Form* form = ActiveWindow();
    forms::Control* c = form ? form->Find(names::OptHandleLeft) : nullptr;
    const std::string v = c ? c->Get(c->DefaultProperty()).value_or("") : "";
    return v == "1" || v == "True";
}

// Paints one door lite around a fixed outline, x 80 to 260 and y 110 to 542, so only the printed
// numbers follow the real size. The slant offsets worked out in the constructor shift and lengthen
// the edges so that their corners meet. Level and Side draw edges that are out of true, while
// Horizontal and Vertical draw the straight ones and the dimensions of both kinds.
class DoorPainter {
  public:
    DoorPainter(const DrawDoor& d, draw::Picture& pic)
        : d_(d), k_(pic, 180, 432), hinged_(glass::Rules().HingedDoor), s_(hinged_ ? 9 : 4.8) {
        lo_ = glass::Slant(d.PlumbConditionL, s_);
        ro_ = glass::Slant(d.PlumbConditionR, s_);
        bo_ = d.PanelWidth == 0 ? 0 : glass::Slant(d.BottomLevelCondition, s_);
        // A roller leaf gets no top slant whatever its top condition says; Horizontal likewise
        // draws its top edge straight.
        to_ = d.PanelWidth == 0 || !hinged_ ? 0 : glass::Slant(d.TopLevelCondition, s_);
    }

    void Paint() {
        // The top edge takes up the lean of both sides. With both offsets at 9 it starts at 71 and
        // runs 198, ending at 269, where the right side's upper end lies.
        const double top = 80 - lo_, across = lo_ + 180 + ro_;
        if (!hinged_) Handle();
        if (hinged_) Level(top, 110, false, across, d_.TopLevelCondition);
        Horizontal(top, 110, false, across, d_.fullWidth());
        Side(80, 110, true, 432, d_.PlumbConditionL, d_.TaperHeightL);
        Vertical(80, 110, true, 432, d_.PanelHeight);
        Level(80, 542, true, 180, d_.BottomLevelCondition);
        Horizontal(80, 542, true, 180, d_.PanelWidth);
        // The left edge keeps its 432 and the right one takes up the slants at top and bottom.
        // With both at 9 it starts at 101, runs 450 and ends at 551, where Level puts the right
        // ends of those edges.
        const double rightLength = 432 + bo_ + to_;
        Side(260, 110 - to_, false, rightLength, d_.PlumbConditionR, d_.TaperHeightR);
        // The printed right height is the left one plus the out-of-level amounts, in the same way
        // as the drawn length.
        Vertical(260, 110 - to_, false, rightLength,
                 d_.PanelHeight + d_.BottomLevelCondition + (hinged_ ? d_.TopLevelCondition : 0));
        if (!hinged_) {
            if (d_.DoorPart == "Door") HangerHoles();
            Notes();
            k_.TopDownView(across, 0, 0);
            return;
        }
        // On a hinged leaf the handle comes after the sides, so the white boxes that Notch lays
        // down cannot blank it.
        Handle();
        k_.TopDownView(across, 0, 0);
        Notes();
    }

  private:
    void Horizontal(double x, double y, bool bottom, double length, double value) {
        const float condition = bottom ? d_.BottomLevelCondition : d_.TopLevelCondition;
        // A line is drawn here only where Level has not drawn a slanted one. The roller leaf's top
        // is the exception: Level is never called for it, so it is drawn here even if its
        // condition is not zero.
        if ((!bottom && (!hinged_ || condition == 0)) || (bottom && condition == 0))
            k_.Line(x, y, x + length, y, 2);
        const double at = bottom ? 110 + 432 + 40 : 70;
        k_.DimensionH(x, at, x + length, at, value, false);
        if (!glass::Rules().PivotHinges) return;
        for (const LiteFitting& h : d_.Hinges()) {
            // Location 4 is the bottom edge and 3 the top. From 1 measures from the left end and 2
            // from the right; other fittings are skipped here.
            if (h.Location != (bottom ? 4 : 3) || (h.From != 1 && h.From != 2)) continue;
            const bool leans = (h.From == 1 ? d_.PlumbConditionL : d_.PlumbConditionR) != 0;
            k_.Pivot(x, x + length, y, !bottom, h.From, h.Distance, leans ? 9 : 0, h.Distance);
        }
    }

    // Must follow Side for the same edge: the hinges drawn here blank part of the edge line, so a
    // slanted line has to be there already.
    void Vertical(double x, double y, bool left, double length, double value) {
        if ((left ? d_.PlumbConditionL : d_.PlumbConditionR) == 0) k_.Line(x, y, x, y + length, 2);
        const double d = left ? 10 : k_.Width() - 15;
        k_.DimensionV(d, y, d, y + length, value, hinged_ ? 1 : 0.5);
        const int side = left ? 1 : 2;
        for (const LiteFitting& h : d_.Hinges())
            if (h.Location == side) Hinge(x, y, left, length, value, h);
    }

    void Hinge(double x, double y, bool left, double length, double value, const LiteFitting& h) {
        // An edge without a size has no scale, and the next line would divide by zero.
        if (value == 0) return;
        // Scales the hinge's distance to the drawn edge: 10 on an edge of 80 drawn 432 long gives
        // 54 pixels.
        const double s = h.Distance * length / value;
        const double dx = left ? x + 25 : x - 25;
        const bool slanted = (left ? d_.PlumbConditionL : d_.PlumbConditionR) != 0;
        const double e = d_.PanelHeight, less = left ? 1 : 0;
        // From 3 measures down from the top of the edge; any other value is taken as measured up
        // from the bottom.
        if (h.From == 3) {
            const double offset = slanted ? glass::AngleCutOffset(e, 1.5, s) + 8 - less : 0;
            Notch(x, y + s, left, offset);
            HingeDimension(dx, y, dx, y + s, h.Distance, true);
            return;
        }
        // Measured from the bottom: drawn where it stands, above the bottom.
        const double offset = slanted ? glass::AngleCutOffset(e, 1.5, e - s) + 2 - less : 0;
        Notch(x, y + length - s, left, offset);
        HingeDimension(dx, y + length - s, dx, y + length, h.Distance, false);
    }

    // A positive offset moves the notch outwards, to the left on the left edge and to the right on
    // the right edge; a negative plumb condition turns it inwards. The white box goes first,
    // because it clears the edge line from under the pictures.
    void Notch(double x, double y, bool left, double offset) {
        if ((left ? d_.PlumbConditionL : d_.PlumbConditionR) < 0) offset = -offset;
        if (left) {
            k_.WhiteBox(x - 10 - offset, y - 13, x + 14 - offset, y + 11);
            k_.Picture("hnl", x - 4 - offset, y - 12);
            k_.Line(x - offset, y - 1, x + 24 - offset, y - 1, 1, LiteDrawing::Dot);
            k_.Picture("cl", x - offset - 9, y - 8);
        } else {
            k_.WhiteBox(x - 15 + offset, y - 13, x + 9 + offset, y + 11);
            k_.Picture("hnr", x - 14 + offset, y - 12);
            k_.Line(x + offset, y - 1, x - 24 + offset, y - 1, 1, LiteDrawing::Dot);
            k_.Picture("cl", x + offset - 2, y - 8);
        }
    }

    void HingeDimension(double x1, double y1, double x2, double y2, double value, bool nearLower) {
        k_.Font(9);
        if (!k_.VerticalArrows(x1, y1, x2, y2, value)) return;
        const std::string text = LiteDrawing::DimensionText(value);
        const double h = k_.TextHeight(), w = k_.TextWidth(text);
        // The text stands near the hinge's end of the dimension: that is the lower end when
        // measuring from the top, the upper end otherwise. The white box then opens a gap in the
        // arrow line for it.
        const double top = nearLower ? y2 - 1.75 * h : y1 + h;
        k_.WhiteBox(x1 - 2, top, x1 + 2, top + h);
        k_.Print(x1 - 2 - w / 2, top, text);
        k_.Metric(x1 - 2 + w / 2 + 3, top, value, false);
    }

    // Only a hinged leaf can be tapered. With a plumb condition of zero neither branch draws
    // anything, and Vertical supplies the straight edge.
    void Side(double x, double y, bool left, double length, float plumb, float taper) {
        if (hinged_ && taper > 0)
            Taper(x, y, left, length, plumb, taper);
        else
            Plumb(x, y, left, length, plumb);
    }

    // The lower end stays on the outline and the upper end moves by m, outwards for a positive
    // value. On a hinged leaf's left edge, +9 runs from x 71 at the top to 80 at the bottom, and
    // -9 starts at 89; the dash-dot line shows true plumb.
    void Plumb(double x, double y, bool left, double length, float value) {
        if (value == 0) return;
        const double m = value < 0 ? -s_ : s_;
        const double out = left ? -1 : 1, leader = hinged_ ? 25 : 10, label = hinged_ ? 50 : 20;
        k_.Line(x, y, x, y + length, 1, LiteDrawing::DashDot);
        k_.Line(x + out * m, y, x, y + length, 2);
        k_.Line(x + out * (leader + m), y - 10, x + out * m, y, 1, LiteDrawing::Dot);
        const double lx = x + out * (label + m);
        k_.DimensionH(lx, y - 20, lx, y - 20, value, true);
    }

    // The edge runs straight down, 9 pixels off the outline, as far as b, then slants back to the
    // outline's corner at the bottom. For an edge from 110 with length 432, b is 110 + 216 + 35 =
    // 361. The fixed 9 equals s_, since only a hinged leaf gets here.
    void Taper(double x, double y, bool left, double length, float plumb, float taper) {
        if (plumb == 0) return;
        double k = left ? -9 : 9;
        if (plumb < 0) k = -k;
        const double b = y + length / 2 + 35, out = left ? -1 : 1;
        k_.Line(x + k, b, x + k, y + length, 1, LiteDrawing::DashDot);
        k_.DimensionV(x + out * 50, b, x + out * 50, y + length, taper, 1);
        k_.Line(x + k, y, x + k, b, 2);
        k_.Line(x + k, b, x, y + length, 2);
        const double lx = x + k / 2, ly = y + length - 15;
        k_.Line(lx, ly, lx + out * 45, ly + 25, 1, LiteDrawing::Dot);
        k_.DimensionH(lx + out * 45, ly + 25, lx + out * 45, ly + 25, plumb, true);
    }

    // The left end stays and the right end moves: a positive value lowers it at the bottom and
    // raises it at the top, so the leaf is taller on the right. A hinged bottom edge of positive
    // value runs from (80, 542) to (260, 551).
    void Level(double x, double y, bool bottom, double length, float value) {
        if (value == 0) return;
        const double g = value < 0 ? -s_ : s_, dir = bottom ? 1 : -1;
        const double lead = hinged_ ? 15 : 10, label = hinged_ ? 30 : 20;
        k_.Line(x, y, x + length, y, 1, LiteDrawing::DashDot);
        k_.Line(x, y, x + length, y + dir * g, 2);
        k_.Line(x + length, y, x + length + 10, y + dir * lead, 1, LiteDrawing::Dot);
        k_.DimensionH(x + length + 20, y + dir * label, x + length + 20, y + dir * label, value,
                      true);
    }

    // Only the first handle is drawn, and none without an edge distance. The holes stand at fixed
    // places chosen by the kind of handle; the real distances appear only as text.
    void Handle() {
        if (d_.Handles().empty()) return;
        const LiteHandle& h = d_.Handles().front();
        if (h.Edge <= 0) return;
        k_.Font(9, true);
        // The gap between the two holes: none for a single hole, 42 for every hinged leaf and for
        // spans up to 7, and 108 for a roller leaf's longer pulls.
        const double P = h.Span <= 0 ? 0 : hinged_ || h.Span <= 7 ? 42 : 108;
        const double T = h.TowelBar > 0 ? (hinged_ ? 132 : 144) : 0;
        const double E = hinged_ ? 18 : 24;
        // The lower hole's height above the bottom. A short pull has its holes at y 362 and 320, a
        // long one at 380 and 272, and a single hole sits at 320, level with a short pull's upper
        // hole.
        const double V = h.Rise <= 0 ? 0 : P == 108 ? 162 : P == 42 ? 180 : 222;
        const bool right = h.Side == 2;
        // A negative plumb condition brings the edge 9 pixels inwards, so the holes are set from
        // there. Side 2 is the right edge; any other side is drawn on the left.
        const double R =
            right ? (d_.PlumbConditionR < 0 ? 251 : 260) : (d_.PlumbConditionL < 0 ? 89 : 80);
        const double col = right ? R - E : R + E, away = right ? -1 : 1;
        const double yL = 542 - V, yU = yL - P, th = k_.TextHeight();
        k_.Circle(col, yL);
        // Prints on the leaf's inner side of the holes and returns the text's left end, so the
        // metric value can start at the same x.
        auto beside = [&](double gap, double y, const std::string& text) {
            const double x = right ? col - gap - k_.TextWidth(text) : col + gap;
            k_.Print(x, y, text);
            return x;
        };
        if (P > 0) {
            k_.Circle(col, yU);
            k_.Line(col, yU, col, yL, 1, LiteDrawing::Dot);
            const double x = beside(10, yU + P / 2 - th / 2, LiteDrawing::DimensionText(h.Span));
            k_.Metric(x, yU + P / 2 + th / 2, h.Span, false);
        }
        k_.Line(col, yU, R, yU, 1, LiteDrawing::Dot);
        const std::string edge = LiteDrawing::DimensionText(h.Edge);
        const double ex =
            right ? col + E / 2 - k_.TextWidth(edge) / 2 : R + 5 + k_.TextWidth(edge) / 2;
        k_.Print(ex, yU - th - 2, edge);
        k_.Metric(ex, yU - th - 2 - 0.8 * th, h.Edge, false);
        k_.Line(col, yL, col, 542, 1, LiteDrawing::DashDot);
        const double rx = beside(5, yL + V / 2, LiteDrawing::DimensionText(h.Rise));
        k_.Metric(rx, yL + V / 2 + th, h.Rise, false);
        // The towel bar's far hole lies towards the other edge, level with the upper hole. On a
        // hinged leaf's left side it stands at 98 + 132 = 230, still inside the outline.
        if (T > 0) {
            const double bar = col + away * T;
            k_.Circle(bar, yU);
            k_.Line(col, yU, bar, yU, 1, LiteDrawing::DashDot);
            const std::string text = LiteDrawing::DimensionText(h.TowelBar);
            const double x = (col + bar) / 2 - k_.TextWidth(text) / 2;
            k_.Print(x, yU - th - 2, text);
            k_.Metric(x, yU - 2 * th - 2, h.TowelBar, true);
        }
        k_.Font(8);
        k_.Centred(170, yU + th, "1/2\" holes");
    }

    // The roller leaf's hanger holes at both top corners, with their
    // distances on the handle's side.
    void HangerHoles() {
        const std::string section = glass::ProgramSection();
        const double down = Settings::Number(section, "NchDown", "4");
        const double span = Settings::Number(section, "NchSpan", "3.4375");
        const double edge = Settings::Number(section, "NchEdge", "4.375");
        const double hole = Settings::Number(section, "NchHole", "0.625");
        // Turns the distances into pixels at 6 to the inch. With the defaults g is 14, h is 14 +
        // 21 = 35 and l is 26, so the holes stand at x 106 and 234, y 124 and 145.
        const double g = down > 6 ? 20 : 14, h = g + std::round(span * 6), l = std::round(edge * 6);
        const bool handleLeft = HandleLeftChosen();
        k_.Font(8);
        const double th = k_.TextHeight();
        for (const bool left : {true, false}) {
            const double x0 = left ? 80 : 260, dir = left ? 1 : -1, hx = x0 + dir * l;
            k_.Circle(hx, 110 + g);
            k_.Circle(hx, 110 + h);
            k_.Line(x0, 110 + g, x0, 95, 1, LiteDrawing::Dot);
            k_.Line(hx, 110 + g, hx, 95, 1, LiteDrawing::Dot);
            k_.Line(x0, 95, hx, 95, 1, LiteDrawing::Dot);
            const std::string e = LiteDrawing::DimensionText(edge);
            k_.Print(left ? hx - k_.TextWidth(e) : hx + 5, 85 - th / 2, e);
            k_.Line(hx, 110 + h, hx, 110 + h - 20, 1, LiteDrawing::Dot);
            // Both corners get their holes and edge distance, but the vertical distances are
            // written once, on the handle's side.
            if (left != handleLeft) continue;
            const double side = x0 - dir * 15, spanX = x0 - dir * (left ? 8 : 7);
            k_.Line(x0, 110, side, 110, 1, LiteDrawing::Dot);
            k_.Line(hx, 110 + g, side, 110 + g, 1, LiteDrawing::Dot);
            const std::string d = LiteDrawing::DimensionText(DrawDoor::HangerHoleDown());
            k_.Print(left ? side - k_.TextWidth(d) : side + 5, 110 + g - 6 - th, d);
            k_.Line(side, 110, side, 110 + g);
            k_.Line(hx, 110 + h, spanX, 110 + h, 1, LiteDrawing::Dot);
            const std::string sp = LiteDrawing::DimensionText(span);
            k_.Print(left ? spanX - 1 - k_.TextWidth(sp) : spanX + 1 + 5, 110 + h - 2 - th, sp);
            k_.Line(spanX, 110 + h, spanX, 110 + h - 20);
        }
        k_.Centred(170, 110 + g + span / 2, LiteDrawing::DimensionText(hole) + "\" holes");
    }

    void Notes() {
        LiteDrawing::Notes n;
        k_.Font(8);
        n.top = 110 + (hinged_ ? 3 : 3.5) * k_.TextHeight();
        n.firstSize = hinged_ ? 8 : 8.25;
        n.edgeWork = glass::EdgeWorkText(d_.EdgeWork());
        const std::optional<float> weight = d_.Weight();
        n.weight = weight ? LiteDrawing::Plain(*weight) : "";
        n.stock = d_.StockGlass();
        n.thickness = d_.GlassDesc1;
        n.glass = d_.GlassDesc2;
        n.kd = (!hinged_ || glass::Rules().PivotHinges) && d_.KdThisPanel;
        n.customer = d_.CustomerSupplied;
        k_.PrintNotes(170, n);
        const std::vector<LiteFitting>& hinges = d_.Hinges();
        // A leaf on pivot hinges places its mark by the first hinge and returns, so the handle
        // rule below covers only the other leaves.
        if (glass::Rules().PivotHinges && !hinges.empty()) {
            k_.Bug(LiteDrawing::PivotBugX(hinges.front().From, SharedVariables::Unit().HngEdge,
                                          d_.PlumbConditionL, d_.PlumbConditionR),
                   524);
            return;
        }
        // The mark stands away from the pivot door's first handle.
        const bool markRight = hinged_ ? d_.HingeIsOnSide(1, 2)
                               : glass::Rules().PivotDoor
                                   ? !d_.Handles().empty() && d_.Handles().front().Side == 1
                                   : HandleLeftChosen();
        // A pivot door without handles gets the left place. Other roller leaves follow the form's
        // handle option: left chosen puts the mark at 240, otherwise it goes to 83.
        k_.Bug(markRight ? 240 : 83, 524);
    }

    const DrawDoor& d_;
    LiteDrawing k_;
    // Declared before s_, because members are initialized in this order and s_ is chosen from
    // hinged_.
    bool hinged_;
    double s_;
    double lo_ = 0, ro_ = 0, bo_ = 0, to_ = 0;
};

}  // namespace

void DrawDoor::DrawPanel(draw::Picture& picture) const { DoorPainter(*this, picture).Paint(); }

}  // namespace heavyglass
