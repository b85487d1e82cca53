/*
 * Draws the placed scene as flat polygons and lines on the view's target picture, then writes the
 * inch dimensions beside them. TargetPreview points the shared view at a picture, sizes it and
 * clears it, so it has to run before DrawScene. DrawScene builds one Painter, which projects each
 * shape point by point and paints layer over layer with no depth sorting, so later layers cover
 * earlier ones. The label helpers then place text by fixed point numbers of the projected outline,
 * using either the program's own label rule or the shared one. The turning and reset functions
 * change only the view, and the change shows at the next drawing.
 */
#include "heavyglass/common/scene/scene_paint.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "heavyglass/common/scene/scene_frame.h"
#include "heavyglass/common/state/dimensions.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"
#include "suite/frm_3d_viewer.h"
#include "suite/plan_view.h"

namespace heavyglass::scene {

namespace {

constexpr draw::Color kGlassFill = draw::RGB(238, 255, 255);
constexpr draw::Color kFittingFill = draw::RGB(192, 192, 192);
constexpr draw::Color kBackSide = draw::RGB(128, 128, 128);
constexpr draw::Color kRailRollerFill = draw::RGB(64, 64, 64);
// The preview's turning, panning and zooming.
constexpr suite::TurnRanges kPreviewTurn{.PanFactor = 30,
                                         .PanX = 3300,
                                         .PanYLow = -2000,
                                         .PanYHigh = 1500,
                                         .ZoomFactor = 50,
                                         .ZoomLow = -3000,
                                         .ZoomHigh = 3000};

constexpr const char* kPad3 = "   ";

// Lives for one drawing. It holds references, so the model, view and canvas must outlive it, and
// the projection is taken from the view at construction, so a later change to the view would not
// reach it.
struct Painter {
    const PlanModel& m;
    const suite::PlanView& view;
    draw::Canvas& c;
    // The view's turn worked out once for every point the paint projects.
    const suite::Projection project{view};
    // How many panels of run 1 and run 2 have been labelled so far; Labels turns the count into
    // the stacking offset.
    int leftLabels = 0, rightLabels = 0;

    // The points of a shape in front of the eye, in order, and whether all were.
    std::vector<draw::PointF> Project(const ScenePolygon& shape, bool* all = nullptr) const {
        // Points behind the eye are dropped and the rest close up, so an index into the result
        // matches the shape's own index only when the all flag comes back true.
        std::vector<draw::PointF> pts;
        for (const Point3& p : shape) {
            const suite::ScreenPoint s = project(p.X, p.Y, p.Z);
            if (s.InFront()) pts.push_back({static_cast<double>(s.X), static_cast<double>(s.Y)});
        }
        if (all) *all = pts.size() == shape.size();
        return pts;
    }
    // PaintPanels sets this pixel before each fill, which can cover it; DrawPanelLabels sets it
    // again once the glass is filled.
    void Mark() {
        c.SetPixel(basic::CLng(view.Width / 2.0), basic::CLng(view.Height / 2.0), draw::vbRed);
    }
    void Fill(const std::vector<draw::PointF>& pts, draw::Color colour) {
        if (!pts.empty()) c.FillPolygonRegion(pts, colour, true);
    }
    // The final line back to the first point closes the shape. An empty list has to leave early
    // because pts[0] is read.
    void Outline(const std::vector<draw::PointF>& pts) {
        if (pts.empty()) return;
        c.SetForeColor(draw::vbBlack);
        c.SetDrawWidth(1);
        c.DeviceMoveTo(pts[0].x, pts[0].y);
        for (size_t k = 1; k < pts.size(); ++k) c.DeviceLineTo(pts[k].x, pts[k].y);
        c.DeviceLineTo(pts[0].x, pts[0].y);
    }

    void PaintPanels() {
        for (const ScenePolygon& outline : m.Outlines) {
            Mark();
            Fill(Project(outline), kGlassFill);
        }
    }
    void PaintFittings() {
        for (const ScenePolygon& face : m.Fittings) {
            const std::vector<draw::PointF> pts = Project(face);
            Fill(pts, kFittingFill);
            Outline(pts);
        }
    }
    // Pulls, towel bars and hooks; the part behind the glass (the segments
    // ending at points 1 to 3) in grey.
    void DrawLineShapes() {
        // The small preview gets lines one pixel wide in place of three.
        const bool small = view.Target && basic::LCase(view.Target->Name()) == "pic1s";
        for (const ScenePolygon& shape : m.LineShapes) {
            // Stays false until a point in front of the eye has been reached, so the first visible
            // point moves the pen and each later one draws. A hidden point is skipped and its
            // visible neighbours are joined directly. The colour follows the shape's own index:
            // with point 2 hidden, the line from 1 to 3 is still grey because k is 3.
            bool moved = false;
            for (size_t k = 0; k < shape.size(); ++k) {
                const suite::ScreenPoint s = project(shape[k].X, shape[k].Y, shape[k].Z);
                if (!s.InFront()) continue;
                c.SetDrawWidth(small ? 1 : 3);
                c.SetForeColor(k >= 1 && k <= 3 ? kBackSide : draw::vbBlack);
                if (moved)
                    c.DeviceLineTo(s.X, s.Y);
                else
                    c.DeviceMoveTo(s.X, s.Y);
                moved = true;
                c.SetDrawWidth(1);
                c.SetForeColor(draw::vbBlack);
            }
        }
    }
    // The roller discs from their first eight points; a disc of radius 0
    // is a point and shows nothing.
    void PaintRollers() {
        for (const ScenePolygon& roller : m.Rollers) {
            // The points after the eighth hold the disc's centre and would pull the outline
            // inward, so they are cut off.
            const ScenePolygon octagon(roller.begin(),
                                       roller.begin() + std::min<size_t>(8, roller.size()));
            const auto same = [&](const Point3& q) {
                return q.X == octagon[0].X && q.Y == octagon[0].Y;
            };
            // With radius 0 all eight points equal the centre exactly, so the comparison needs no
            // tolerance. Without this test Outline would still leave a dot there.
            if (octagon.empty() || std::all_of(octagon.begin(), octagon.end(), same)) continue;
            const std::vector<draw::PointF> pts = Project(octagon);
            Fill(pts, kRailRollerFill);
            Outline(pts);
        }
    }
    // Outline i belongs to element i, so the two lists must keep the same order; the loop ends
    // with the shorter one.
    void DrawPanelLabels() {
        for (size_t i = 0; i < m.Outlines.size() && i < m.Elements.size(); ++i) {
            Mark();
            bool all = false;
            const std::vector<draw::PointF> pts = Project(m.Outlines[i], &all);
            Outline(pts);
            // Labels picks corners by number, up to point 7, so an outline with a dropped point
            // gets its lines but no text.
            if (all) Labels(pts, static_cast<int>(i));
        }
        leftLabels = rightLabels = 0;
    }

    // The glass height at each end, in inches.
    std::pair<double, double> WallHeights(const PlanElement& e) const {
        // Heights and rises are scene units and need dividing by the scale, while the levels are
        // added as they are, already in inches. Labels has turned away a scale of 0 before this
        // runs.
        const double s = e.Scale, h = e.Height / s;
        const double l4 = e.LeftLevel4, r4 = e.RightLevel4;
        const bool butt = Has(e.Kind, "But"), nch = IsNotched(e);
        // The cases overlap, so their order matters: a notched buttress would also match the plain
        // buttress test below.
        if (butt && nch) {
            const double g = (e.Height - e.Rise2) / s;
            const double gr = m.Rules.NotchedButtressRightFromRise1 ? (e.Height - e.Rise1) / s : g;
            return {g + e.LeftLevel2 + e.LeftLevel3 + l4, gr + e.RightLevel2 + e.RightLevel3 + r4};
        }
        if (butt) return {h + e.LeftLevel2 + l4, h + e.RightLevel2 + r4};
        // Must come before the single notch test, since a FixedN panel with a second seat passes
        // both. With Height 7200, Rise1 300, Rise2 200 and Scale 100 the glass part is 67 here;
        // the single notch case would give 69.
        if (IsDoubleNotched(e)) {
            const double g = (e.Height - e.Rise1 - e.Rise2) / s;
            return {g + e.LeftLevel1 + e.LeftLevel2 + e.LeftLevel3 + l4,
                    g + e.RightLevel1 + e.RightLevel2 + e.RightLevel3 + r4};
        }
        if (nch) {
            const double g = (e.Height - e.Rise1) / s;
            return {g + e.LeftLevel1 + e.LeftLevel2 + l4, g + e.RightLevel1 + e.RightLevel2 + r4};
        }
        if (IsDoorName(e.Kind)) return {h, h + e.DoorRightLevel + e.HeadLevel};
        if (e.Kind == "Transom") {
            const double t = e.TransomHeight / s;
            return {t, t + e.HeadLevel};
        }
        return {h + e.LeftLevel1 + l4, h + e.RightLevel1 + r4};
    }

    void Labels(const std::vector<draw::PointF>& p, int i) {
        if (!view.Target || basic::LCase(view.Target->Name()) == "pic1s") return;
        const PlanElement& e = m.Elements[i];
        // Returns before the counters move, so an element without a scale takes no place in the
        // stack.
        if (e.Scale == 0) return;
        const double th = c.TextHeight("H");
        int counter = 0;
        if (e.RunMode == 1) counter = ++leftLabels;
        if (e.RunMode == 2) counter = ++rightLabels;
        // The first panel of a run gets offset 0 and the third 2 x th; elements outside runs 1 and
        // 2 keep 0. The pen refers to locals, so a label rule must not keep it after the call.
        const LabelPen pen{m, i, e, p, c, th, counter > 0 ? (counter - 1) * th : 0};
        if (m.Rules.Labels)
            m.Rules.Labels(pen);
        else
            SharedLabels(pen);
    }

    void SharedLabels(const LabelPen& pen) {
        const PlanElement& e = pen.e;
        const std::vector<draw::PointF>& p = pen.p;
        const double th = pen.th, s = e.Scale, offset = pen.offset;
        const int i = pen.index;
        const bool door = IsDoorName(e.Kind);
        const bool emptyOpening = door && m.Unit.NoDoor;
        const bool nch = IsNotched(e);
        if (Has(e.Kind, "But")) {
            if (!nch) {
                const std::string prev = PreviousPanelName(m, i);
                // The second rise wins when there is one; the first is used only when the second
                // is 0.
                const float rise = e.Rise2 != 0 ? e.Rise2 : e.Rise1;
                // Panels alone: the first panel of a run follows nothing.
                const bool besideDoor = prev == "Door" || prev.empty();
                if ((besideDoor || prev == "Lev Return" || prev == "Lev Inline") && rise != 0)
                    pen.Text({p[0].x, p[0].y + 1.6 * th}, pen.Length(rise, kPad3),
                             e.RunMode == 1 ? draw::TextAlign::Left : draw::TextAlign::Right);
                const draw::PointF mid = Mid(p[0], p[3]);
                pen.Text({mid.x, mid.y + th / 2}, pen.Length(e.Seat1, kPad3),
                         draw::TextAlign::Center);
            } else {
                StepLabels(pen, kPad3, IsDoubleNotched(e));
            }
        }
        // A notched buttress matches neither this branch nor the next, so it shows its steps and
        // wall heights but no width.
        if (!nch && e.Kind != "Transom" && !emptyOpening) {
            // A pair of roller leaves is measured leaf by leaf.
            const std::string text =
                e.DoubleDoor ? "   " + SharedControls::FormatFraction(e.Width / s / 2) + "     " +
                                   SharedControls::FormatFraction(e.Width / s / 2) + "   "
                             : pen.Length(e.Width, kPad3);
            const draw::PointF mid = Mid(p[0], p[5]);
            // The blanks of the pad are trimmed before measuring, so only the visible text has to
            // fit. A panel label that is too wide moves down by its offset, clear of its
            // neighbours' labels: with th 12, the third panel of a run moves 24. A door label
            // stays in place.
            const bool fits = c.TextWidth(basic::Trim(text)) < p[0].x - p[5].x;
            const double y = (fits || door ? 0 : offset) + th / 2 + mid.y;
            pen.Text({mid.x, y}, text, draw::TextAlign::Center);
            if (e.Kind == "Door" || e.Kind == "Door1") LevelTotalLabel(pen, mid);
        } else if (nch && !Has(e.Kind, "But")) {
            // The width of a notched panel runs between points 0 and 7, since points 3 to 6 belong
            // to its steps. Its offset is applied whether or not the text fits.
            const draw::PointF mid = Mid(p[0], p[7]);
            pen.Text({mid.x, offset + th / 2 + mid.y}, pen.Length(e.Width, kPad3),
                     draw::TextAlign::Center);
            StepLabels(pen, kPad3, IsDoubleNotched(e));
        }
        // An empty opening has no glass to measure.
        if (emptyOpening) return;
        const bool panelsOnly = m.Rules.PanelsOnly;
        if (panelsOnly && (e.RunMode == 1 || e.RunMode == 2) &&
            FirstOfRun(m, static_cast<size_t>(i)))
            pen.Text(Mid(p[1], p[2]), pen.Length(e.Height, kPad3),
                     e.RunMode == 2 ? draw::TextAlign::Right : draw::TextAlign::Left);
        // With panels alone, run 1 passes on only its left height and run 2 only its right; an
        // empty optional suppresses that label.
        const auto [left, right] = WallHeights(e);
        // Panels alone label a wall only at the outer end of a run.
        WallHeightLabels(pen, panelsOnly && e.RunMode != 1 ? std::nullopt : std::optional(left),
                         panelsOnly && e.RunMode != 2 ? std::nullopt : std::optional(right), kPad3);
    }
};

}  // namespace

// Needs a scale other than 0. A length of 6000 at scale 100 is written as 60 between the pads.
std::string LabelPen::Length(double sceneLength, const char* pad) const {
    return pad + SharedControls::FormatFraction(sceneLength / e.Scale) + pad;
}

draw::PointF Mid(draw::PointF a, draw::PointF b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Going down from point 7, the outline climbs the first rise to 6, crosses the first seat to 5,
// then takes the second rise to 4 and the second seat to 3. Each label sits at the middle of its
// own edge, half a text height off. Renumbering the outline's points would move these labels to
// the wrong edges.
void StepLabels(const LabelPen& pen, const char* pad, bool second) {
    const PlanElement& e = pen.e;
    const std::vector<draw::PointF>& p = pen.p;
    const double th = pen.th;
    const auto toward = e.RunMode == 1 ? draw::TextAlign::Left : draw::TextAlign::Right;
    const auto back = e.RunMode == 1 ? draw::TextAlign::Right : draw::TextAlign::Left;
    pen.Text({p[6].x, Mid(p[7], p[6]).y - th / 2}, pen.Length(e.Rise1, pad), toward);
    if (second) pen.Text({p[4].x, Mid(p[5], p[4]).y - th / 2}, pen.Length(e.Rise2, pad), toward);
    pen.Text({p[6].x, Mid(p[5], p[6]).y + th / 2}, pen.Length(e.Seat1, pad), back);
    if (second) pen.Text({p[4].x, Mid(p[3], p[4]).y + th / 2}, pen.Length(e.Seat2, pad), back);
}

void LevelTotalLabel(const LabelPen& pen, draw::PointF mid) {
    // The total is already in inches, so it is not divided by the scale; 0 or less writes nothing.
    if (pen.e.LevelTotal > 0)
        pen.Text({mid.x, mid.y + 2.25 * pen.th},
                 "Lev Total " + SharedControls::FormatFraction(pen.e.LevelTotal),
                 draw::TextAlign::Center);
}

void WallHeightLabels(const LabelPen& pen, std::optional<double> left, std::optional<double> right,
                      const char* pad) {
    const PlanElement& e = pen.e;
    const std::vector<draw::PointF>& p = pen.p;
    auto inches = [pad](double v) { return pad + SharedControls::FormatFraction(v) + pad; };
    if (e.LeftAtWall && left) pen.Text(Mid(p[2], p[3]), inches(*left), draw::TextAlign::Right);
    if (e.RightAtWall && right) {
        // The right height shares the far edge with the left one unless a later line moves it. The
        // transom test comes last and so overrides the run 3 position.
        draw::PointF at = Mid(p[2], p[3]);
        if (e.RunMode == 3) at = Mid(p[0], p[1]);
        if (e.Kind == "Transom") at = {Mid(p[4], p[5]).x, Mid(p[5], p[6]).y};
        pen.Text(at, inches(*right), draw::TextAlign::Left);
    }
}

suite::PlanView& View() {
    // Created at the first call and kept until the program ends, so angles, pan and distance carry
    // over from one drawing to the next.
    static suite::PlanView view;
    return view;
}

std::string PreviousPanelName(const PlanModel& m, int i) {
    const int n = static_cast<int>(m.Elements.size());
    // In run 1 the neighbour is simply the element before it in the list, and the first element
    // has none.
    if (i >= 0 && i < n && m.Elements[i].RunMode == 1) return i > 0 ? m.Elements[i - 1].Kind : "";
    // For the other runs i plays no part: the search starts just before the last element and steps
    // back over run 1. With runs 1, 1, 3, 2 it stops at index 2, the run 3 element. If only run 1
    // elements are left, or there is a single element, the result is empty.
    int k = n - 2;
    while (k >= 0 && m.Elements[k].RunMode == 1) --k;
    return k >= 0 ? m.Elements[k].Kind : "";
}

void DrawScene(const PlanModel& model, const suite::PlanView& view) {
    if (view.Target) DrawScene(model, view, view.Target->Canvas());
}

void DrawScene(const PlanModel& model, const suite::PlanView& view, draw::Canvas& canvas) {
    // A target is needed even with a separate canvas, because its name decides between small and
    // full drawing.
    if (!view.Target) return;
    Painter p{model, view, canvas};
    p.PaintPanels();
    // In this order the fittings cover the labels and the roller discs are not painted; in the
    // other order the outlines and labels come last and stay on top.
    if (model.Rules.FittingsOverLabels) {
        p.DrawPanelLabels();
        p.PaintFittings();
        p.DrawLineShapes();
    } else {
        p.PaintFittings();
        p.DrawLineShapes();
        p.PaintRollers();
        p.DrawPanelLabels();
    }
}

void TargetPreview(forms::PictureBox& picture) { TargetPreview(picture, picture.Canvas()); }

void TargetPreview(forms::PictureBox& picture, draw::Picture& canvas) {
    // Set before the width and height are read below, so that the view gets its size in pixels.
    canvas.SetScaleMode(draw::ScaleMode::Pixels);
    canvas.Cls();
    suite::PlanView& view = View();
    // The view keeps only a pointer, so the picture must stay alive as long as the view may be
    // drawn.
    view.Target = &picture;
    view.Scale = kPreviewScale;
    // Only a distance of 0 is replaced, so one that is already set survives each new targeting.
    if (view.Distance == 0) view.Distance = suite::kStartDistance;
    view.Width = static_cast<int32_t>(canvas.ScaleWidth());
    view.Height = static_cast<int32_t>(canvas.ScaleHeight());
}

bool TurnPreview(suite::PlanView& view, int button, int shift, double x0, double y0, double x,
                 double y) {
    // Leaves the view untouched, and the false result tells the caller that nothing needs
    // redrawing.
    if (button == 0 && shift == 0) return false;
    suite::TurnView(view, kPreviewTurn, button, shift, x0, y0, x, y);
    return true;
}

void ResetPreview(suite::PlanView& view) {
    view.PanX = view.PanY = 0;
    view.Pitch = view.Yaw = view.Roll = 0;
    // The distance shrinks as the picture widens: 400 pixels give 3000, 800 give 1500. Before the
    // view has a width the old distance stays, which also avoids dividing by 0.
    if (view.Width > 0) view.Distance = 1200000.0f / static_cast<float>(view.Width);
}

}  // namespace heavyglass::scene
