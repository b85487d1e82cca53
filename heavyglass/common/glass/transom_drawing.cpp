// The transom's shop drawing: a 180 x 150 outline, its out-of-true sides
// and top slanted by 9 pixels, the cut sizes, the clamps on its sides at
// mid-height with their distances, the hinges on its bottom edge, the
// notes and the top-down view.
#include "heavyglass/common/glass/lite_drawing.h"
#include "heavyglass/common/glass/lite_rules.h"
#include "heavyglass/common/glass/transom_lite.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

namespace {

using glass::LiteDrawing;

// Works in fixed pixel positions: the nominal outline runs from (80, 110) to (260, 260). For the
// top and the sides the helpers work in pairs. Horizontal and Vertical draw a straight edge only
// when its condition is 0, and Level and Plumb draw the slanted one only when it is not.
class TransomPainter {
  public:
    TransomPainter(const DrawTrans& t, draw::Picture& pic) : t_(t), k_(pic, 180, 150) {
        lo_ = glass::Slant(t.PlumbConditionL);
        ro_ = glass::Slant(t.PlumbConditionR);
        // Without a panel width both stay 0, so the right side keeps its nominal start at 110.
        to_ = t.PanelWidth == 0 ? 0 : glass::Slant(t.TopLevelCondition);
        bo_ = t.PanelWidth == 0 ? 0 : glass::Slant(t.BottomLevelCondition);
    }

    void Paint() {
        // The top starts lo_ before the nominal corner and adds both side offsets to the 180, so
        // it follows the sides where they lean.
        const double across = lo_ + 180 + ro_;
        Level(80 - lo_, 110, across, t_.TopLevelCondition);
        Horizontal(80 - lo_, 110, false, across, t_.fullWidth());
        Plumb(80, 110, true, 150, t_.PlumbConditionL);
        Vertical(80, 110, true, 150, t_.PanelHeight);
        Horizontal(80, 260, true, 180, t_.PanelWidth);
        // A top out of level moves its right end, so the right side starts to_ higher and is drawn
        // longer by as much. Its cut height takes in the level condition: a height of 20 with 0.25
        // shows 20 on the left and 20.25 on the right.
        Plumb(260, 110 - to_, false, 150 + bo_ + to_, t_.PlumbConditionR);
        Vertical(260, 110 - to_, false, 150 + to_, t_.PanelHeight + t_.TopLevelCondition);
        k_.Font(9);
        k_.TopDownView(across, 0, 0);
        Notes();
    }

  private:
    void Horizontal(double x, double y, bool bottom, double length, double value) {
        if ((bottom ? t_.BottomLevelCondition : t_.TopLevelCondition) == 0)
            k_.Line(x, y, x + length, y, 2);
        // Both dimension lines stand 40 clear of the outline: 300 is 40 below the bottom at 260,
        // and 70 is 40 above the top at 110.
        const double at = bottom ? 110 + 150 + 40 : 70;
        k_.DimensionH(x, at, x + length, at, value, false);
        if (!bottom) return;
        for (const LiteFitting& h : t_.Hinges()) {
            if (h.From != 1 && h.From != 2) continue;
            // The side a hinge is measured from decides the correction. With a plumb condition of
            // -0.25, a distance of 3 is passed on as 3.25, together with a shift of 9 pixels.
            const float plumb = h.From == 1 ? t_.PlumbConditionL : t_.PlumbConditionR;
            k_.Pivot(x, x + 180, y, false, h.From, h.Distance, plumb < 0 ? 9 : 0,
                     plumb < 0 ? h.Distance - plumb : h.Distance);
        }
    }

    void Vertical(double x, double y, bool left, double length, double value) {
        const float plumb = left ? t_.PlumbConditionL : t_.PlumbConditionR;
        if (plumb == 0) k_.Line(x, y, x, y + length, 2);
        // For the left edge the box position is (110 + 110 + 150) / 2.3, about 161, while the
        // middle is at 185.
        const double d = left ? 10 : k_.Width() - 15;
        // The height's box stands above the middle of the edge (beside
        // pivots at the middle itself).
        k_.DimensionV(d, y, d, y + length, value, 0.5,
                      glass::Rules().PivotHinges ? -1 : (y + y + length) / 2.3);
        const int side = left ? 1 : 2;
        const double yc = y + 75;
        for (const LiteFitting& c : t_.Clamps()) {
            if (c.Location != side) continue;
            // At mid-height a side slanted by 9 has moved about half of that, so its clamps move
            // 3.5 or 4.5 with it: outward for a positive plumb condition, inward for a negative
            // one.
            double p = plumb != 0 ? (left ? 3.5 : 4.5) : 0;
            if (plumb < 0) p = -p;
            if (left) {
                k_.Picture(c.Type == 1 ? "cll" : "chl", x - 4 - p, yc - 12);
                k_.Line(x - 24 - p, yc - 1, x + 24 - p, yc - 1, 1, LiteDrawing::Dot);
                k_.Picture("cl", x - 16 - p, yc - 7);
            } else {
                k_.Picture(c.Type == 1 ? "clr" : "chr", x - 19 + p, yc - 12);
                k_.Line(x + 24 + p, yc - 1, x - 24 + p, yc - 1, 1, LiteDrawing::Dot);
                k_.Picture("cl", x + 2 + p, yc - 7);
            }
            const double dx = left ? x - 25 : x + 25;
            ClampDimension(dx, yc, dx, y + length, c.Distance);
        }
    }

    void ClampDimension(double x1, double y1, double x2, double y2, double value) {
        // Without arrows there is no value to print. The white box has to come before the text, or
        // it would cover it.
        if (!k_.VerticalArrows(x1, y1, x2, y2, value)) return;
        const std::string text = LiteDrawing::DimensionText(value);
        const double h = k_.TextHeight(), top = basic::Round(y1 + h);
        k_.WhiteBox(x1 - 2, top, x1 + 2, top + h);
        const double left = x1 - 2 - k_.TextWidth(text) / 2;
        k_.Print(left, top, text);
        k_.Metric(left + k_.TextWidth(text) + 3, top, value, false);
    }

    void Plumb(double x, double y, bool left, double length, float value) {
        if (value == 0) return;
        // The foot of the edge stays at x and its top moves. For the left edge at 80 the solid
        // line starts at 71 for a positive value and at 89 for a negative one, beside the dash-dot
        // vertical.
        const double m = value < 0 ? -9 : 9, out = left ? -1 : 1;
        k_.Line(x, y, x, y + length, 1, LiteDrawing::DashDot);
        k_.Line(x + out * m, y, x, y + length, 2);
        k_.Line(x + out * (m + 25), y - 5, x + out * m, y, 1, LiteDrawing::Dot);
        const double lx = x + out * (m + 50);
        k_.DimensionH(lx, y - 10, lx, y - 10, value, true);
    }

    void Level(double x, double y, double length, float value) {
        if (value == 0) return;
        // The left end stays and the right end moves: from 110 up to 101 for a positive value,
        // down to 119 for a negative one.
        const double m = value < 0 ? -9 : 9;
        k_.Line(x, y, x + length, y, 1, LiteDrawing::DashDot);
        k_.Line(x, y, x + length, y - m, 2);
        k_.Line(x + length, y, x + length + 10, y - 15, 1, LiteDrawing::Dot);
        k_.DimensionH(x + length + 20, y - 30, x + length + 20, y - 30, value, true);
    }

    void Notes() {
        k_.Font(8);
        LiteDrawing::Notes n;
        // Uses the text height of the font set just above, so the font has to be chosen first.
        n.top = 110 + 0.5 * k_.TextHeight();
        n.edgeWork = glass::EdgeWorkText(t_.EdgeWork());
        const std::optional<float> weight = t_.Weight();
        n.weight = weight ? LiteDrawing::Plain(*weight) : "";
        n.thickness = t_.GlassDesc1;
        n.glass = t_.GlassDesc2;
        n.kd = t_.KdThisPanel;
        n.customer = t_.CustomerSupplied;
        k_.PrintNotes(170, n);
        const std::vector<LiteFitting>& pivots = t_.Hinges();
        // The empty test guards front(). In the other branch HingeIsOnSide counts from 1 and asks
        // about the first hinge; with no hinges it answers false and the mark goes to 83.
        if (glass::Rules().PivotHinges && !pivots.empty())
            k_.Bug(LiteDrawing::PivotBugX(pivots.front().From, SharedVariables::Unit().HngEdge,
                                          t_.PlumbConditionL, t_.PlumbConditionR),
                   242);
        else
            k_.Bug(t_.HingeIsOnSide(1, 2) ? 240 : 83, 242);
    }

    const DrawTrans& t_;
    LiteDrawing k_;
    double lo_ = 0, ro_ = 0, to_ = 0, bo_ = 0;
};

}  // namespace

void DrawTrans::DrawPanel(draw::Picture& picture) const { TransomPainter(*this, picture).Paint(); }

}  // namespace heavyglass
