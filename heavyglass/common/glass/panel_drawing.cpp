// The panel lites' shop drawing: the outline 180 x 432 pixels (a notch
// takes a fixed share of it; where the program says, a plain landscape
// lite is 180 x 150), every out-of-true edge moved 9 pixels
// toward its sign, the cut sizes, miters, clamps, hinges, towel-bar and
// robe-hook holes, the notes and the top-down view. Told for the left lite;
// the right lite is its mirror, with the door-side edge on its left.
#include <algorithm>
#include <cmath>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/glass/lite_drawing.h"
#include "heavyglass/common/glass/lite_rules.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

namespace {

using glass::AngleCutOffset;
using glass::LiteDrawing;

// These numbers are compared with the Location and From of clamps and hinges, so they must keep
// the values stored there. From names the edge a distance is measured from.
enum Edge { Left = 1, Right = 2, Top = 3, Bottom = 4, Seat1 = 5, Rise1 = 6, Seat2 = 7, Rise2 = 8 };

// Lives for one drawing. The constructor settles the pixel sizes and slants, and Paint then walks
// the outline with them. Shapes are schematic while the printed texts come from the lite's real
// measures, so a change to the pixels never changes a dimension. The font is state of k_, which is
// why methods set it before they measure text.
class PanelPainter {
  public:
    PanelPainter(const PanelLite& p, draw::Picture& pic)
        : p_(p),
          left_(p.StandsOn() == PanelLite::Side::Left),
          hinged_(glass::Rules().PanelHinges),
          k_(pic, Size(p).first, Size(p).second) {
        // The shares always add up to 180 across: 60 + 60 + 60 with two steps, 90 + 90 with one,
        // 180 without. Down, a notched lite is 252 + 90 + 90 or 252 + 180, both 432. A second step
        // wins, whatever the first one is.
        const bool two = p.PanelStep2 > 0, one = !two && p.PanelStep1 > 0;
        const bool body = !two && !one && p.PanelWidth > 0;
        s2_ = two ? 60 : 0;
        s1_ = two ? 60 : one ? 90 : 0;
        b_ = two ? 60 : one ? 90 : body ? 180 : 0;
        r2_ = two ? 90 : 0;
        r1_ = two ? 90 : one ? 180 : 0;
        h_ = two || one ? 252 : body ? Size(p).second : 0;
        W_ = b_ + s1_ + s2_;
        H_ = h_ + r1_ + r2_;
        pl_ = glass::Slant(p.PlumbConditionL);
        pr_ = glass::Slant(p.PlumbConditionR);
        // A condition left on an edge of no length must not shift the rest of the outline, so its
        // slant is taken as 0.
        q1_ = p.PanelRise1 == 0 ? 0 : glass::Slant(p.Rise1PlumbCondition);
        q2_ = p.PanelRise2 == 0 ? 0 : glass::Slant(p.Rise2PlumbCondition);
        lb_ = p.PanelWidth == 0 ? 0 : glass::Slant(p.BottomLevelCondition);
        l1_ = p.PanelStep1 == 0 ? 0 : glass::Slant(p.Step1LevelCondition);
        l2_ = p.PanelStep2 == 0 ? 0 : glass::Slant(p.Step2LevelCondition);
        // Only programs with panel hinges let the top run out of level; elsewhere the condition is
        // ignored here and in Level.
        t_ = hinged_ && p.PanelWidth != 0 ? glass::Slant(p.TopLevelCondition) : 0;
    }

    // Static because the constructor needs it to build k_ before the pixel members are set. A lite
    // with neither step nor width has no size at all.
    static std::pair<int, int> Size(const PanelLite& p) {
        const bool steps = p.PanelStep2 > 0 || p.PanelStep1 > 0;
        if (!steps && p.PanelWidth <= 0) return {0, 0};
        const bool landscape =
            glass::Rules().LandscapeBodies && !steps && p.PanelWidth > p.PanelHeight;
        return {180, landscape ? 150 : 432};
    }

    void Paint() {
        // The upper corners sit outside the feet by the slants, so the top is longer than W_. With
        // pl_ 9 and the others 0, a plain lite's top starts at 71, runs 189 and ends at 260, right
        // above the other foot.
        const double topLength = pl_ + b_ + q1_ + s1_ + q2_ + s2_ + pr_;
        TopEdge(80 - pl_, 110, topLength);
        // The foot of the right-hand edge in both lites, which is the wall edge only in the right
        // lite.
        const double wallX = 80 + b_ + s1_ + s2_ + q1_ + q2_;
        // Level slants add up toward the wall: each seat drops at its wall end, the rise there
        // starts from that lower point, and the wall edge takes up the sum. Its top also moves by
        // t_, hence the start at 110 - t_.
        const double wallLength = h_ + lb_ + l1_ + l2_ + t_;
        if (left_) {
            // From the wall down the steps to the door side. With two steps and nothing out of
            // true, the seats lie at y 362 and 452 and the bottom at 542, with the rises at x 140
            // and 200. Each piece starts where the one before it ends, so a changed share or slant
            // must be carried into all the later ones.
            Side(Left, 80, 110 - t_, wallLength, p_.WallEdgeHeight());
            Seat(Seat2, 80, 110 + h_ + lb_ + l1_, s2_);
            Rise(Rise2, 80 + s2_ + q2_, 110 + h_ + lb_ + l1_, r2_);
            Seat(Seat1, 80 + s2_ + q2_, 110 + h_ + r2_ + lb_, s1_);
            Rise(Rise1, 80 + s2_ + q2_ + s1_ + q1_, 110 + h_ + r2_ + lb_, r1_);
            Seat(Bottom, 80 + s2_ + q2_ + s1_ + q1_, 110 + H_, b_);
            Side(Right, wallX, 110, H_, p_.PanelHeight);
        } else {
            // The same pieces from the door side outward, so here the steps lie to the right of
            // the bottom edge.
            Side(Left, 80, 110, H_, p_.PanelHeight);
            Seat(Bottom, 80, 110 + H_, b_);
            Rise(Rise1, 80 + b_, 110 + h_ + r2_ + lb_, r1_);
            Seat(Seat1, 80 + b_ + q1_, 110 + h_ + r2_ + lb_, s1_);
            Rise(Rise2, 80 + b_ + q1_ + s1_, 110 + h_ + lb_ + l1_, r2_);
            Seat(Seat2, 80 + b_ + q1_ + s1_ + q2_, 110 + h_ + lb_ + l1_, s2_);
            Side(Right, wallX, 110 - t_, wallLength, p_.WallEdgeHeight());
        }
        RailHoles();
        TowelBars();
        Hook();
        Notes();
        // Takes the top length with its slants, so the view below matches the width drawn above.
        k_.TopDownView(topLength, p_.MiterConditionL(), p_.MiterConditionR());
    }

  private:
    bool WallSide(int edge) const { return left_ ? edge == Left : edge == Right; }
    float Plumb(int edge) const {
        switch (edge) {
            case Left:
                return p_.PlumbConditionL;
            case Right:
                return p_.PlumbConditionR;
            case Rise1:
                return p_.Rise1PlumbCondition;
            case Rise2:
                return p_.Rise2PlumbCondition;
            default:
                return 0;
        }
    }
    float Level(int edge) const {
        switch (edge) {
            case Bottom:
                return p_.BottomLevelCondition;
            case Seat1:
                return p_.Step1LevelCondition;
            case Seat2:
                return p_.Step2LevelCondition;
            case Top:
                return hinged_ ? p_.TopLevelCondition : 0;
            default:
                return 0;
        }
    }
    // The real measure for the dimension text and the scale of fittings. Left, Right and Top give
    // 0 because their callers pass the measure themselves.
    double Value(int edge) const {
        switch (edge) {
            case Bottom:
                return p_.PanelWidth;
            case Seat1:
                return p_.PanelStep1;
            case Seat2:
                return p_.PanelStep2;
            case Rise1:
                return p_.PanelRise1;
            case Rise2:
                return p_.PanelRise2;
            default:
                return 0;
        }
    }

    // The panels' width dimension: arrows inside with the line while the
    // text fits between them, else outside without a line.
    void WidthDimension(double a, double b, double c, double d, double value, bool labelOnly) {
        if (value == 0) return;
        k_.Font(9);
        const std::string text = LiteDrawing::DimensionText(value);
        const double w = k_.TextWidth(text), t = k_.TextHeight();
        // Six pixels are kept free at each end of the text. A plain lite's bottom leaves 166
        // between the arrows, so a text under 154 fits; a 60 pixel step leaves 46, so only one
        // under 34 does.
        if (!labelOnly && c - a > w + 12) {
            k_.Line(a, b, c, d);
            k_.Picture("LT", a - 5, b - 2);
            k_.Picture("RT", c - 5, d - 2);
        } else if (!labelOnly) {
            k_.Picture("RT", a - 17, b - 2);
            k_.Picture("LT", c + 10, d - 2);
        }
        const double x1 = (a + c) / 2 - w / 2 - 4, y1 = (b + d) / 2 - 1.5 * t;
        // The box clears what is already drawn under the text, so it has to come before the print.
        k_.WhiteBox(x1, y1, x1 + w + 4, y1 + t);
        k_.Print(x1 + 4, y1, text);
        k_.Metric(x1 + 4 + w, y1, value, true);
    }

    // Draws the level reference as a dash-dot line and the real edge as a solid one, with the
    // condition printed past the wall end. Only the wall end moves; the door-side end stays on the
    // reference. Callers draw the plain edge themselves when the condition is 0.
    void LevelMark(int edge, double x, double y, double n) {
        const float v = Level(edge);
        if (v == 0 || (edge == Seat1 && p_.PanelStep1 == 0) ||
            (edge == Seat2 && p_.PanelStep2 == 0))
            return;
        const double o = v < 0 ? -9 : 9, lead = hinged_ ? 15 : 10, label = hinged_ ? 30 : 20;
        // Positive means outward: down for the bottom and the seats, up for the top, as y grows
        // downward. At 0.25 the bottom's wall end drops 9 pixels and the top's rises 9.
        const double up = edge == Top ? -1 : 1;
        k_.Line(x, y, x + n, y, 1, LiteDrawing::DashDot);
        if (left_) {
            k_.Line(x, y + up * o, x + n, y, 2);
            k_.Line(x, y, x - 10, y + up * lead, 1, LiteDrawing::Dot);
            WidthDimension(x - 20, y + up * label, x - 20, y + up * label, v, true);
        } else {
            k_.Line(x, y, x + n, y + up * o, 2);
            k_.Line(x + n, y, x + n + 10, y + up * lead, 1, LiteDrawing::Dot);
            WidthDimension(x + n + 20, y + up * label, x + n + 20, y + up * label, v, true);
        }
    }

    void TopEdge(double x, double y, double n) {
        LevelMark(Top, x, y, n);
        if (Level(Top) == 0) k_.Line(x, y, x + n, y, 2);
        WidthDimension(x + 7, 70, x + n - 7, 70, p_.fullWidth(), false);
        // W_ and not n tells whether there is glass, since n can be above 0 from slants alone.
        Clamps(Top, x, y, n, W_);
    }

    void Seat(int edge, double x, double y, double n) {
        LevelMark(edge, x, y, n);
        if (Level(edge) == 0) k_.Line(x, y, x + n, y, 2);
        // The bottom's dimension goes 40 below the edge, a seat's 20 above it, inside the glass.
        // With one step that is 110 + 432 - 180 - 20 = 342 for a seat at 362; level slants are not
        // followed.
        const double at = edge == Bottom  ? 110 + H_ + 40
                          : edge == Seat1 ? 110 + H_ - r1_ - 20
                                          : 110 + H_ - r1_ - r2_ - 20;
        WidthDimension(x + 7, at, x + n - 7, at, Value(edge), false);
        Clamps(edge, x, y, n, n);
    }

    // Clamps of these types get no pictogram, yet Clamps still counts them when it spaces the
    // others.
    static bool Drawn(const LiteFitting& c) {
        return c.Type != 8 && c.Type != 9 && c.Type != 10 && c.Type != 19;
    }

    // Places the clamps of a horizontal edge by a schematic distance from the end they are
    // measured from, 6 pixels an inch as far as there is room.
    void Clamps(int edge, double x, double y, double n, double schematic) {
        if (schematic <= 0) return;
        int count = 0;
        for (const LiteFitting& c : p_.Clamps())
            if (c.Location == edge) ++count;
        for (const LiteFitting& c : p_.Clamps()) {
            if (c.Location != edge || !Drawn(c) || c.Distance <= 0) continue;
            double P;
            if (hinged_) {
                // Two clamps from the same end at 4 and 30 inches of a 180 pixel edge: the spacing
                // is 60, the first lands at 24, the second is held to 60 and doubled to 120
                // because the first lies before it. Without the doubling, far clamps would crowd
                // the near one.
                const double spacing = n / (count + 1);
                P = 6 * c.Distance > spacing ? spacing : 6 * c.Distance;
                const bool behind =
                    std::any_of(p_.Clamps().begin(), p_.Clamps().end(), [&](const LiteFitting& o) {
                        return o.Location == edge && o.From == c.From && o.Distance < c.Distance;
                    });
                if (behind) P *= 2;
            } else {
                const double fallback = edge == Bottom  ? b_ / 3
                                        : edge == Seat1 ? s1_ - 20
                                        : edge == Seat2 ? s2_ - 20
                                                        : W_ / 3.0;
                // Only two places are used: on a plain bottom the limit is 180 / 3 = 60, so a
                // clamp at 4 inches is drawn at 24 and one at 12 inches, being 72, at 60.
                P = 6 * c.Distance > fallback ? fallback : 24;
            }
            // A rise bounds a seat on its wall side, so it means the left end in a left lite and
            // the right end in a right one. A clamp measured from any other edge is not drawn.
            const bool fromStart =
                left_ ? (c.From == Left || c.From == Rise1 || c.From == Rise2) : c.From == Left;
            const bool fromEnd =
                left_ ? c.From == Right : (c.From == Right || c.From == Rise1 || c.From == Rise2);
            if (!fromStart && !fromEnd) continue;
            const double at = fromStart ? x + P : x + n - P;
            EdgePictogram(edge, at, y, n, c);
        }
    }

    // Draws one clamp with its distance, moved by s up or down so that it follows a sloping edge.
    // Beyond 10 inches s stays 0.
    void EdgePictogram(int edge, double x, double y, double n, const LiteFitting& c) {
        const float level = Level(edge);
        double s = 0;
        if ((edge != Top || hinged_) && level != 0 && c.Distance < 10) {
            const bool doorEnd = left_ ? c.From == Right : c.From == Left;
            const double L = hinged_ ? n / 6 : n;
            s = doorEnd ? AngleCutOffset(L, 1.5, c.Distance)
                        : AngleCutOffset(L, 1.5, hinged_ ? L - c.Distance : L - 6 * c.Distance) +
                              (hinged_ ? 6 : 2);
            // The offset is computed without regard to direction; the sign of the condition is
            // applied here. The top then subtracts s and the other edges add it, so positive is
            // outward on both.
            if (level < 0) s = -s;
        }
        k_.Font(9);
        const std::string text = LiteDrawing::DimensionText(c.Distance);
        const double w = k_.TextWidth(text);
        double tx;
        if (hinged_)
            tx = c.From == Left    ? x - w - 2
                 : c.From == Right ? x + 4
                 : edge == Top     ? x + 4
                                   : x - w - 2;
        else if (edge == Top)
            tx = c.From == Left ? x + 3 : x - 3 - w;
        else
            tx = c.From == Right ? x - 3 - w : x + 3;
        if (edge == Top) {
            k_.Picture(c.Type == 1 ? "clt" : "cht", x - 12, y - 4 - s);
            k_.Line(x - 1, y - 12 - s, x - 1, y + 12 - s, 1, LiteDrawing::Dot);
            k_.Print(tx, y - 16 - s, text);
        } else {
            k_.Picture(c.Type == 1 ? "clb" : "chb", x - 12, y - 19 + s);
            k_.Line(x - 1, y + 12 + s, x - 1, y - 12 + s, 1, LiteDrawing::Dot);
            k_.Print(tx, y + 4 + s, text);
        }
        if (hinged_) k_.Metric(tx + w, edge == Top ? y - 16 - s : y + 4 + s, c.Distance, true);
    }

    // The counterpart of LevelMark for upright edges: a dash-dot plumb line, the real edge as a
    // solid line from its moved top to its fixed foot, and the condition beside the top.
    void PlumbMark(int edge, double x, double y, double n) {
        const float v = Plumb(edge);
        if (v == 0 || (edge == Rise1 && p_.PanelRise1 == 0) ||
            (edge == Rise2 && p_.PanelRise2 == 0))
            return;
        const double o = v < 0 ? -9 : 9;
        const float miter = edge == Left    ? p_.MiterConditionL()
                            : edge == Right ? p_.MiterConditionR()
                                            : 0;
        const double m = WallSide(edge) && v > 0 && miter != 0 ? 5 : 0;
        k_.Line(x + m, y, x + m, y + n, 1, LiteDrawing::DashDot);
        // The top end moves: out on the left edge (and a left lite's rises).
        const bool leftward = edge == Left || (left_ && (edge == Rise1 || edge == Rise2));
        // A left edge at +0.25 has its top 9 pixels to the left, a right edge 9 to the right; a
        // negative condition leans either one inward.
        k_.Line(leftward ? x - o : x + o, y, x, y + n, 2);
        const bool labelLeft = edge == Left || (!left_ && (edge == Rise1 || edge == Rise2));
        const double out = labelLeft ? -1 : 1;
        k_.Line(x + out * 25, y - 10, x, y, 1, LiteDrawing::Dot);
        WidthDimension(x + out * 50, y - 20, x + out * 50, y - 20, v, true);
    }

    // Marks the miter just inside the edge, dashed for a positive condition and solid for a
    // negative one. Meant for the two outer edges only, since anything but Left is handled as the
    // right edge.
    void MiterLine(int edge, double x, double y, double n) {
        const float miter = edge == Left ? p_.MiterConditionL() : p_.MiterConditionR();
        if (miter == 0) return;
        const int style = miter > 0 ? LiteDrawing::Dash : LiteDrawing::Solid;
        // On these edges the line runs parallel to the tilt: a left wall edge with slant 9 gets it
        // from x - 5 at the top to x + 4 at the foot. On the others it stays upright.
        const bool follows = WallSide(edge) || (hinged_ && !left_ && edge == Left);
        const double o = follows ? glass::Slant(Plumb(edge)) : 0;
        if (edge == Left)
            k_.Line(x + 4 - o, y, x + 4, y + n, 1, style);
        else
            k_.Line(x - 5 + o, y, x - 5, y + n, 1, style);
    }

    void VerticalDimension(double a, double b, double c, double d, double value) {
        k_.Font(9);
        // VerticalArrows decides whether the dimension is shown; when it returns false no text may
        // follow.
        if (!k_.VerticalArrows(a, b, c, d, value)) return;
        const std::string text = LiteDrawing::DimensionText(value);
        const double w = k_.TextWidth(text), t = k_.TextHeight();
        const double x1 = (a + c) / 2 - 10, y1 = (b + d) / 2 - (hinged_ ? t : t / 2);
        k_.WhiteBox(x1, y1, x1 + 20, y1 + 1.75 * t);
        // Near the right border the text ends at a + 5 instead of starting at a - 5, so a long one
        // does not run out of the picture. The right edge's dimension, at Width() - 15, always
        // takes this way.
        const double x = a < k_.Width() - 70 ? a - 5 : a - w + 5;
        k_.Print(x, y1, text);
        k_.Metric(x, y1 + t, value, true);
    }

    // PlumbMark has already drawn the solid edge when it is out of plumb, so the straight line is
    // added only for a plumb one. The dimension stands at the border of the picture, clear of the
    // labels beside the edge.
    void Side(int edge, double x, double y, double n, double value) {
        MiterLine(edge, x, y, n);
        PlumbMark(edge, x, y, n);
        if (Plumb(edge) == 0) k_.Line(x, y, x, y + n, 2);
        VerticalDimension(edge == Left ? 10 : k_.Width() - 15, y,
                          edge == Left ? 10 : k_.Width() - 15, y + n, value);
        SideFittings(edge, x, y, n, value);
    }

    void Rise(int edge, double x, double y, double n) {
        PlumbMark(edge, x, y, n);
        if (Plumb(edge) == 0) k_.Line(x, y, x, y + n, 2);
        // Inside the glass, which lies to the right of a left lite's rises and to the left of a
        // right lite's. The fittings' labels go to the other side.
        const double dx = left_ ? x + 18 : x - 18;
        VerticalDimension(dx, y, dx, y + n, Value(edge));
        SideFittings(edge, x, y, n, Value(edge));
    }

    // Label beside a vertical edge: left of the wall side of a left lite
    // and of every left edge, right of the others.
    double LabelX(int edge, double x) const {
        const double gap = hinged_ && left_ ? 28 : 25;
        const bool leftOf = left_ ? edge != Right : edge == Left;
        return leftOf ? x - gap : x + gap;
    }

    void SideFittings(int edge, double x, double y, double n, double value) {
        // SideFitting divides by value, so an edge without length must stop here.
        if (value == 0) return;
        const float plumb = Plumb(edge);
        for (const LiteFitting& c : p_.Clamps())
            if (c.Location == edge && Drawn(c)) SideFitting(edge, x, y, n, value, c, plumb, false);
        // Clamps may sit on a rise too, but hinges are drawn on the two outer edges only.
        for (const LiteFitting& h : p_.Hinges())
            if (h.Location == edge && (edge == Left || edge == Right))
                SideFitting(edge, x, y, n, value, h, plumb, true);
    }

    void SideFitting(int edge, double x, double y, double n, double value, const LiteFitting& f,
                     float plumb, bool hinge) {
        // To scale, unlike the horizontal edges: 12 inches on a 72 inch edge of 432 pixels is 12 *
        // 432 / 72 = 72 pixels.
        const double pos = f.Distance * n / value;
        const bool sideEdge = edge == Left || edge == Right;
        const double less = edge == Left ? 1 : 0;
        double lx = LabelX(edge, x);
        double point, s = 0;
        // Any From but Top is measured up from the foot. Both branches set the point of the
        // pictogram and run the label's line between that point and the end it is measured from.
        if (f.From == Top) {
            point = y + pos;
            if (sideEdge && plumb != 0) s = AngleCutOffset(p_.PanelHeight, 1.5, pos) + 3 - less;
            DistanceLabel(lx, y, lx, y + pos, f.Distance, true);
        } else {
            point = y + n - pos;
            const double e = hinge ? p_.PanelHeight : h_;
            if (sideEdge && plumb != 0)
                s = AngleCutOffset(e, 1.5, e - pos) - less;
            else if (edge == Rise1 && p_.Rise1PlumbCondition != 0 && h_ != 0)
                s = 9 * pos / h_ * (p_.Rise1PlumbCondition > 0 ? -1 : 1);
            // A long run up from the foot changes sides by mirroring the label about the edge. On
            // a 72 inch panel this starts above 33 inches: with the edge at 80, a label at 52
            // moves to 108.
            if (hinge && f.Distance > p_.PanelHeight / 2 - 3) lx = 2 * x - lx;
            DistanceLabel(lx, y + n - pos, lx, y + n, f.Distance, false);
        }
        SidePictogram(edge, x, point, s, f, hinge);
    }

    void SidePictogram(int edge, double x, double y, double s, const LiteFitting& f, bool hinge) {
        const bool rightward = left_ ? edge == Right : edge != Left;
        // On the outer edges s comes without the sign of the plumb condition, which is applied
        // here. The code below adds s on a right-hand edge and subtracts it on a left-hand one, so
        // a positive s moves outward on both.
        if ((edge == Left    ? p_.PlumbConditionL
             : edge == Right ? p_.PlumbConditionR
                             : (left_ ? p_.PlumbConditionL : p_.PlumbConditionR)) < 0)
            s = -s;
        const double mark = hinge ? 8 : 7;
        if (rightward) {
            std::string key = f.Type == 1 ? "clr" : "chr";
            double px = x - 19 + s;
            // Clamp types 17 and 18 borrow the hinge pictures except on the door-side edge, where
            // they get the ordinary clamp picture. The left-hand branch below does the same for a
            // left lite.
            if (hinge || (!left_ && (f.Type == 17 || f.Type == 18))) {
                key = (hinge ? f.Type == 8 : f.Type == 17) ? "HHR" : "HNR";
                px = x - 14 + s;
            }
            k_.Picture(key, px, y - 12);
            k_.Line(x + 24 + s, y - 1, x - 24 + s, y - 1, 1, LiteDrawing::Dot);
            k_.Picture("cl", x + 2 + s, y - mark);
        } else {
            std::string key = f.Type == 1 ? "cll" : "chl";
            if (hinge)
                key = f.Type == 8 ? "HHL" : "HNL";
            else if (left_ && f.Type == 17)
                key = "HHL";
            else if (left_ && f.Type == 18)
                key = "HNL";
            k_.Picture(key, x - 4 - s, y - 12);
            k_.Line(x - 24 - s, y - 1, x + 24 - s, y - 1, 1, LiteDrawing::Dot);
            k_.Picture("cl", x - 16 - s, y - mark);
        }
    }

    void DistanceLabel(double a, double b, double c, double d, double value, bool flag) {
        k_.Font(9);
        const std::string text = LiteDrawing::DimensionText(value);
        const double w = k_.TextWidth(text), t = k_.TextHeight();
        k_.Line(a, b, c, d);
        // The text stays near the fitting at either end: flag is set when the line runs down from
        // the top, so the fitting is at its lower end, and clear when it runs up from the foot.
        const double x1 = a - 2, y1 = flag ? d - 1.75 * t : b + t;
        k_.WhiteBox(x1, y1, x1 + 4, y1 + t);
        k_.Print(x1 - w / 2, y1, text);
        k_.Metric(x1 + w / 2 + 3, y1, value, false);
    }

    // The roller bypass's running-rail holes near the top of the door-side
    // edge, a schematic 6 pixels an inch in from it: one in a return, one
    // or two in the fixed panel, and in the extra panel where the rail plan
    // put them.
    void RailHoles() {
        if (!glass::Rules().RailHoles) return;
        const UnitState& u = SharedVariables::Unit();
        const std::string& type = p_.PanelType;
        const bool isReturn = type == "Return";
        const bool fixed = type == "Fixed" || type == "FixedN";
        const bool extra = (type == "Extra" || type == "ExtraN") && u.ExtraBC1;
        // The extra panel needs ExtraBC1 for its first hole; a return or fixed panel always has
        // one.
        if (!isReturn && !fixed && !extra) return;
        const glass::RailSettings rail = glass::RailHoleSettings();
        const bool taller =
            glass::FormNumber(names::txtUnitHeight) > glass::FormNumber(names::txtDrHeight);
        // The height only hints at the real drop, which is printed beside it. With NchDown 4 and a
        // unit no taller than the door, y is 134; with NchDown 7 and a taller unit it is 110 + 24
        // * 1.3 = 141.2.
        const double y = 110 + 24 * (1 + (rail.NchDown > 6 ? 0.2 : 0) + (taller ? 0.1 : 0));
        // From the door-side edge into the glass.
        const double edgeX = left_ ? 80 + W_ : 80, in = left_ ? -1 : 1;
        k_.Font(8);
        const double th = k_.TextHeight();
        // A text starting `gap` past x; on a right lite it ends 5 before x.
        auto after = [&](double x, double gap, double top, const std::string& text) {
            k_.Print(left_ ? x + gap : x - 5 - k_.TextWidth(text), top, text);
        };
        const double inset = isReturn ? (u.TvnHalf ? 1.375 : 1.125) : rail.PnlEdge;
        // A return's inset is drawn to the 6 pixel scale, so 1.125 inches is 6.75 pixels. A
        // panel's takes one of two places: 12 pixels in up to an edge distance of 3 inches, 30
        // beyond. The text shows the true inset.
        const double x1 = edgeX + in * 6 * (isReturn ? inset : rail.PnlEdge > 3 ? 5 : 2);
        k_.Circle(x1, y);
        k_.Line(edgeX, 110, edgeX, 110 - 17, 1, LiteDrawing::Dot);
        k_.Line(x1, y, x1, 110 - 17, 1, LiteDrawing::Dot);
        k_.Line(edgeX, 110 - 17, x1, 110 - 17, 1, LiteDrawing::Dot);
        after(x1, isReturn ? -5 : 3, 110 - 25 - th / 2, LiteDrawing::DimensionText(inset));
        // The drop below the top, beside the door-side edge.
        const double dropX = left_ ? edgeX + 8 : 80 - 4;
        k_.Line(edgeX, 110, dropX, 110, 1, LiteDrawing::Dot);
        k_.Line(x1, y, dropX, y, 1, LiteDrawing::Dot);
        k_.Line(dropX, 110, dropX, y, 1, LiteDrawing::Dot);
        after(dropX, 6, y - 1 - th, LiteDrawing::DimensionText(p_.RailHoleDrop()));
        const std::string hole = LiteDrawing::DimensionText(rail.NchHole) + "\"";
        if (isReturn) {
            const std::string caption = hole + " hole";
            const double w = k_.TextWidth(caption);
            k_.Print(left_ ? 80 + 0.95 * W_ - w : 80 + 0.1 * W_, y - th / 2, caption);
            return;
        }
        const std::string caption = hole + " holes";
        const double w = k_.TextWidth(caption);
        k_.Print(left_ ? x1 - 0.15 * w - w : x1 + 0.25 * w, y, caption);
        // The second hole has its own switch, one for the fixed panel and one for the extra panel.
        if (!(fixed ? u.FixedBC2 : u.ExtraBC2)) return;
        // Again two places: a span of 18 gives 84 pixels, one below 16 gives 54. In a left lite
        // with the first hole at 248, the second lands at 164 or 194.
        const double x2 = x1 + in * 6 * (rail.PnlSpan < 16 ? 9 : 14);
        k_.Circle(x2, y);
        k_.Line(x2, y, x2, 110 - 10, 1, LiteDrawing::Dot);
        after(x2, 5, 110 - 17 - th / 2, LiteDrawing::DimensionText(rail.PnlSpan));
        k_.Line(x2, 110 - 10, x1, 110 - 10, 1, LiteDrawing::Dot);
    }

    void TowelBars() {
        bool raised = false;
        for (const LiteTbar& t : p_.Tbars()) {
            raised = raised || t.Bottom > 0;
            // Drawn at the edge the dealer measured it from.
            const bool right = t.FromRight;
            // The holes stand 18 pixels in and 132 apart whatever the bar measures. On a 180 wide
            // lite that is x 98 and 230 from the left, or 242 and 110 from the right.
            const double x1 = right ? 80 + W_ - 18 : 80 + 18, x2 = right ? x1 - 132 : x1 + 132;
            const double edgeX = right ? x1 + 18 : x1 - 18, mid = (x1 + x2) / 2;
            const double y = raised ? 110 + H_ - 222 : 110 + H_;
            // Beside pivots the bar's measures stand out in bold.
            k_.Font(9, glass::Rules().PivotHinges);
            const double th = k_.TextHeight();
            k_.Circle(x1, y);
            k_.Circle(x2, y);
            k_.Line(x1, y, edgeX, y, 1, LiteDrawing::Dot);
            const std::string e = LiteDrawing::DimensionText(t.Edge);
            k_.Print(right ? x1 - k_.TextWidth(e) : x1, y - 3 - th, e);
            k_.Line(x1, y, x1, 110 + H_, 1, LiteDrawing::DashDot);
            const std::string b = LiteDrawing::DimensionText(t.Bottom);
            k_.Print(right ? x1 - 5 - k_.TextWidth(b) : x1 + 5, (y + 110 + H_) / 2, b);
            k_.Line(x1, y, x2, y, 1, LiteDrawing::DashDot);
            const std::string span = LiteDrawing::DimensionText(t.Span);
            k_.Print(mid - k_.TextWidth(span) / 2, y - 3 - th, span);
            k_.Metric(mid + k_.TextWidth(span) / 2, y - 3 - th, t.Span, true);
            k_.Font(8);
            k_.Centred(mid, y + 4, "1/2\" Holes");
        }
    }

    void Hook() {
        // Both distances are needed; with either one 0 there is no hook.
        if (p_.HookOver() == 0 || p_.HookDown() == 0) return;
        k_.Font(8);
        const bool right = p_.HookFromRight();
        // The hole is always drawn in the middle of the width and 20 pixels below the top.
        // HookFromRight only chooses the edge the line runs to and the side of the texts.
        const double c = 80 + W_ / 2.0, edgeX = right ? 80 + W_ : 80;
        k_.Circle(c, 130);
        k_.Line(edgeX, 130, c, 130, 1, LiteDrawing::Dot);
        const std::string over = LiteDrawing::DimensionText(p_.HookOver());
        const double ox = (right ? c + W_ / 4.0 : c - W_ / 4.0) - k_.TextWidth(over) / 2;
        k_.Print(ox, 130 - k_.TextHeight(), over);
        k_.Metric(ox + k_.TextWidth(over), 130 - k_.TextHeight(), p_.HookOver(), true);
        k_.Line(c, 110, c, 130, 1, LiteDrawing::Dot);
        const std::string down = LiteDrawing::DimensionText(p_.HookDown());
        const double dx = right ? c - 12 - k_.TextWidth(down) : c + 8;
        k_.Print(dx, 111, down);
        k_.Metric(dx + k_.TextWidth(down), 111, p_.HookDown(), false);
        k_.Print(80 - W_ / 4.0, 130, "1/2\" Hole");
    }

    void Notes() {
        k_.Font(8.25);
        LiteDrawing::Notes n;
        // Measured with the font set just above, so the notes start 3 or 3.5 text lines below the
        // top.
        n.top = 110 + (hinged_ ? 3 : 3.5) * k_.TextHeight();
        n.firstSize = 8.25;
        n.size = 8.25;
        n.edgeWork = glass::EdgeWorkText(p_.EdgeWork());
        const std::optional<float> weight = p_.Weight();
        // A lite without a known weight gets an empty text, not a 0.
        n.weight = weight ? LiteDrawing::Plain(*weight) : "";
        n.thickness = p_.GlassDesc1;
        n.glass = p_.GlassDesc2;
        n.kd = !hinged_ && p_.KdThisPanel;
        n.customer = p_.CustomerSupplied;
        k_.PrintNotes(80 + W_ / 2.0, n);
        // At the wall end of the bottom edge, past any steps: with one step x is 173 in a left
        // lite and 150 in a right one.
        k_.Bug(left_ ? 80 + s1_ + s2_ + 3 : 80 + b_ - 20, 110 + H_ - 18);
    }

    const PanelLite& p_;
    bool left_, hinged_;
    LiteDrawing k_;
    double s2_ = 0, s1_ = 0, b_ = 0, r2_ = 0, r1_ = 0, h_ = 0, W_ = 0, H_ = 0;
    double pl_ = 0, pr_ = 0, q1_ = 0, q2_ = 0, lb_ = 0, l1_ = 0, l2_ = 0, t_ = 0;
};

}  // namespace

// The painter keeps a reference to this lite and the picture, which is fine as it is gone when the
// call returns.
void PanelLite::DrawPanel(draw::Picture& picture) const { PanelPainter(*this, picture).Paint(); }

}  // namespace heavyglass
