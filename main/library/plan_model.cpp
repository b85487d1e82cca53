/*
 * Holds the plan as elements with outlines and detail shapes in scene units, and builds them from
 * sizes in inches. Handles, knobs and bars are first collected on a PlanElement; AddPlanElement
 * then scales it, places it at the left or right end of the run, adds its shapes and moves that
 * end on. The two run ends are shared state, so the order of calls decides where a panel stands.
 * ClearPlan starts a new plan. Elements and Outlines grow together, so one index serves both.
 */
#include "main/library/plan_model.h"

#include <cmath>

#include "platform/basic/numbers.h"

namespace hubara {

namespace {

// Distance of a pull's or bar's face off the glass, and of a towel bar's
// posts, in scene units.
constexpr float kPullStandOff = 80;
constexpr float kPostLength = 120;

// Matches the whole name, so the notched kinds, which are placed differently, do not pass.
bool IsButtressOnTop(const std::string& kind) {
    return kind == "But Return" || kind == "But Inline";
}
bool IsNotchedOnButtress(const std::string& kind) {
    return kind == "But Nch Return" || kind == "But Nch Inline";
}
// A direction 3 door is laid out with the left run.
bool RunsLeft(int32_t direction) { return direction == 1 || direction == 3; }

void SetPoint(PlanPolygon& p, int i, float x, float y, float z) {
    p.X[i] = x;
    p.Y[i] = y;
    p.Z[i] = z;
}

// Appends a detail polygon and returns it.
PlanPolygon& NewDetail(PlanModel& m) {
    // DetailCount is the index of the last detail, not their number: -1 when empty, 0 after the
    // first. The returned reference holds until the next call, which may move the vector's
    // storage.
    m.Details.emplace_back();
    m.DetailCount = static_cast<int16_t>(m.Details.size() - 1);
    return m.Details.back();
}

void AddElementHandleShapes(PlanModel& m, const PlanElement& e, const PlanPoint& c) {
    for (const PlanHandle& h : e.Handles) {
        const float edge = h.EdgeDistance * kPlanScale;
        const float span = h.Span * kPlanScale;
        const float bar = h.BarLength * kPlanScale;
        // For a centred door, side 1 measures in from the right edge and side 2 from the left. A
        // 24 inch door with an edge distance of 2 has its pull at x = 10 or x = -10, before
        // scaling.
        const float x = h.Side == 1 ? -c.X - edge : c.X + edge;
        const float y0 = c.Y + h.Offset * kPlanScale;
        const float y1 = y0 + span;
        PlanPolygon& p = NewDetail(m);
        // With a bar, the first two points go to the bar's far end at the upper height, so the
        // front shape follows the bar and not the lower leg.
        if (bar > 0) {
            const float bx = h.Side == 1 ? x - bar : x + bar;
            SetPoint(p, 0, bx, y1, 0);
            SetPoint(p, 1, bx, y1, kPullStandOff);
        } else {
            SetPoint(p, 0, x, y0, 0);
            SetPoint(p, 1, x, y0, kPullStandOff);
        }
        SetPoint(p, 2, x, y1, kPullStandOff);
        SetPoint(p, 3, x, y1, 0);
        SetPoint(p, 4, x, y1, -kPullStandOff);
        // Repeats the corner before it, since a polygon has eight points.
        SetPoint(p, 5, x, y1, -kPullStandOff);
        SetPoint(p, 6, x, y0, -kPullStandOff);
        SetPoint(p, 7, x, y0, 0);
    }
}

// Offsets (x, z) of the posts and the bar of a towel bar from its foot.
struct BarOffsets {
    float out[2] = {0, 0};
    float along[2] = {0, 0};
    float back[2] = {0, 0};
};

// The bar of an element running right (left = false) or left, at angle w.
BarOffsets TowelBarOffsets(int w, float length, bool left) {
    // Sine and cosine of the angle for a length of 1, used by the slanted cases. The right angles
    // are written out because a rounded cosine of 90 degrees is not exactly 0. An angle below 0 or
    // from 360 up matches no case and leaves every offset 0, which collapses the bar onto its
    // foot.
    const float c = mPanel::ScaledCos(1, w), s = mPanel::ScaledSin(1, w);
    const float post = kPostLength;
    const float m = left ? -1.0f : 1.0f;  // the left form runs along -x
    BarOffsets o;
    auto set = [&o](float ox, float oz, float ax, float az, float bx, float bz) {
        o.out[0] = ox, o.out[1] = oz, o.along[0] = ax, o.along[1] = az;
        o.back[0] = bx, o.back[1] = bz;
    };
    if (w == 0 || w == 180) {
        set(0, -post, m * length, 0, 0, post);
    } else if (w == 90) {
        set(m * post, 0, 0, length, -m * post, 0);
    } else if (w == 270) {
        set(-m * post, 0, 0, -length, m * post, 0);
    } else if (w > 0 && w < 180) {
        set(m * post * c, -post * s, m * length * c, length * s, -m * post * c, post * s);
    } else if (w > 180 && w < 360) {
        set(-m * post * c, post * s, m * length * c, length * s, m * post * c, -post * s);
    }
    return o;
}

void AddTowelBarShape(PlanModel& m, PlanElement& e, const PlanTowelBar& bar, const PlanPoint& c,
                      bool left) {
    // Takes off a single turn, so 370 becomes 10 and 360 becomes 0, as TowelBarOffsets needs.
    if (e.Angle > 359) e.Angle = static_cast<int16_t>(e.Angle - 360);
    const float from = bar.FromSide * kPlanScale;
    const float y = c.Y + bar.FromBottom * kPlanScale;
    const float fx = mPanel::ScaledCos(from, e.Angle), fz = mPanel::ScaledSin(from, e.Angle);
    const float footX = left ? -c.X - fx : c.X + fx;
    const float footZ = c.Z + fz;
    const BarOffsets o = TowelBarOffsets(e.Angle, bar.Length * kPlanScale, left);
    PlanPolygon& p = NewDetail(m);
    // The bar needs four distinct points; the foot fills the first five places. The remaining
    // three each build on the one before: out along the post, along the bar, and back to the
    // glass.
    for (int i = 0; i <= 4; ++i) SetPoint(p, i, footX, y, footZ);
    SetPoint(p, 5, footX + o.out[0], y, footZ + o.out[1]);
    SetPoint(p, 6, p.X[5] + o.along[0], y, p.Z[5] + o.along[1]);
    SetPoint(p, 7, p.X[6] + o.back[0], y, p.Z[6] + o.back[1]);
}

// The three rises and steps of an outline: L0 = W, L1 = W + S1, L2 = W + S1 + S2.
PlanPolygon Outline(const PlanPoint& c, float w, float h, float r1, float s1, float r2, float s2,
                    int angle) {
    const float lengths[3] = {w, w + s1, w + s1 + s2};
    float dx[3], dz[3];
    for (int i = 0; i < 3; ++i) {
        dx[i] = mPanel::ScaledCos(lengths[i], angle);
        dz[i] = mPanel::ScaledSin(lengths[i], angle);
    }
    // Corners run from the starting bottom up, across and down the steps. At angle 0 with W 30, S1
    // 6 and R1 12, and no second step, corner 7 is at (30, 0), 6 at (30, 12), 5 at (36, 12) and 2
    // at (36, h), relative to c. With no rises or steps, corners 3 to 7 coincide and the outline
    // is a plain rectangle.
    PlanPolygon p;
    SetPoint(p, 0, c.X, c.Y, c.Z);
    SetPoint(p, 1, c.X, c.Y + h, c.Z);
    SetPoint(p, 2, c.X + dx[2], c.Y + h, c.Z + dz[2]);
    SetPoint(p, 3, c.X + dx[2], c.Y + r1 + r2, c.Z + dz[2]);
    SetPoint(p, 4, c.X + dx[1], c.Y + r1 + r2, c.Z + dz[1]);
    SetPoint(p, 5, c.X + dx[1], c.Y + r1, c.Z + dz[1]);
    SetPoint(p, 6, c.X + dx[0], c.Y + r1, c.Z + dz[0]);
    SetPoint(p, 7, c.X + dx[0], c.Y, c.Z + dz[0]);
    return p;
}

// Hardware positions are kept in whole inches, so a fraction is lost here: 0.5 becomes 0.
int32_t WholeInches(double v) { return basic::CLng(v); }

}  // namespace

namespace mShower {

// One model for the whole program, created at the first call.
PlanModel& Plan() {
    static PlanModel model;
    return model;
}

void ClearPlan() {
    PlanModel& m = Plan();
    // Both counts hold the last index, so an empty plan is -1.
    m.ElementCount = -1;
    m.DetailCount = -1;
    m.Outlines.clear();
    m.Elements.clear();
    m.Details.clear();
}

double DegToRad(double degrees) { return degrees * 3.14159265358979 / 180; }

void FillPolygon(draw::Canvas& picture, const std::vector<ScreenPoint>& points, int count,
                 draw::Color color) {
    std::vector<draw::PointF> pts;
    // Stops at the shorter of count and the list, so a count that is too large reads nothing past
    // the end.
    for (int i = 0; i < count && i < static_cast<int>(points.size()); ++i)
        pts.push_back({static_cast<double>(points[i].x), static_cast<double>(points[i].y)});
    if (pts.empty()) return;
    picture.FillPolygonRegion(pts, color, true);
}

// In the left run this is the element added just before, or an empty name for the first. Otherwise
// the search goes back from the last but one element, whatever i is, and passes over the left run,
// whose panels may have been added in between.
std::string PreviousPanelName(const PlanModel& model, int i) {
    const int last = static_cast<int>(model.Elements.size()) - 1;
    if (i >= 0 && i <= last && model.Elements[i].Direction == 1)
        return i >= 1 ? model.Elements[i - 1].Kind : std::string();
    for (int j = last - 1; j >= 0; --j)
        if (model.Elements[j].Direction != 1) return model.Elements[j].Kind;
    return {};
}

}  // namespace mShower

namespace mPanel {

float ScaledSin(double value, double degrees) {
    return static_cast<float>(value * std::sin(mShower::DegToRad(degrees)));
}
float ScaledCos(double value, double degrees) {
    return static_cast<float>(value * std::cos(mShower::DegToRad(degrees)));
}

bool IsDoorKind(const std::string& kind) {
    return kind == "Door" || kind == "Door1" || kind == "Door2";
}

void AddPlanElement(PlanElement& e) {
    // A panel without a width is skipped and the run end stays where it was.
    if (e.Width == 0) return;
    PlanModel& m = mShower::Plan();
    e.Scale = kPlanScale;
    // Scales the caller's own element in place, so adding the same object twice would scale it
    // twice. FullHeight is not in the list and stays in inches.
    for (float* v : {&e.Width, &e.Height, &e.Rise1, &e.Step1, &e.Rise2, &e.Step2}) *v *= kPlanScale;
    const bool first = m.Elements.empty();
    // The copy is taken before the placement below changes rises and height, so the labels still
    // find the entered values.
    m.Elements.push_back(e);
    m.Outlines.emplace_back();
    m.ElementCount = static_cast<int16_t>(m.Elements.size() - 1);
    // A first door is centred on x = 0; any other first element starts both runs at 0. The base
    // lies half the height below zero, and later panels stand on it whatever their own height.
    if (first) {
        const bool door = e.Kind == "Door";
        m.RightEnd = {door ? e.Width / 2 : 0, -e.Height / 2, 0};
        m.LeftEnd = {door ? -e.Width / 2 : 0, -e.Height / 2, 0};
    }
    const bool left = RunsLeft(e.Direction);
    PlanPoint c = left ? m.LeftEnd : m.RightEnd;
    // The rises lift the starting point onto the buttress and are then cleared. Left in place,
    // they would cut steps into the outline and be added again when the run end moves on.
    if (IsButtressOnTop(e.Kind)) {
        c.Y += e.Rise1 + e.Rise2;
        e.Rise1 = 0;
        e.Rise2 = 0;
    }
    // The outline measures its height from the foot of the rise, so the rise is added to the glass
    // height.
    if (IsNotchedOnButtress(e.Kind)) e.Height += e.Rise1;

    PlanPolygon& outline = m.Outlines.back();
    outline = Outline(c, e.Width, e.Height, e.Rise1, e.Step1, e.Rise2, e.Step2, e.Angle);
    // The left run is computed toward +x and mirrored here. A 24 inch door moves LeftEnd from -12
    // to 12, and a 10 inch panel after it spans 12 to 22, drawn from -12 to -22.
    if (left)
        for (float& x : outline.X) x = -x;

    AddElementHandleShapes(m, e, c);
    if (left) {
        if (!e.TowelBars.empty()) AddTowelBarShape(m, e, e.TowelBars.back(), c, true);
    } else {
        for (const PlanTowelBar& bar : e.TowelBars) AddTowelBarShape(m, e, bar, c, false);
    }

    const float run = e.Width + e.Step1 + e.Step2;
    c.X += ScaledCos(run, e.Angle);
    c.Y += e.Rise1 + e.Rise2;
    if (IsNotchedOnButtress(e.Kind)) c.Y += e.Rise1;
    c.Z += ScaledSin(run, e.Angle);
    (left ? m.LeftEnd : m.RightEnd) = c;
}

void AddTransomElement(PlanElement& t) {
    // The run ends are neither read nor moved here, and this must not be the first element:
    // AddPlanElement would then no longer set them.
    if (t.Width == 0) return;
    PlanModel& m = mShower::Plan();
    t.Scale = kPlanScale;
    for (float* v : {&t.Width, &t.Height, &t.TransomWidth, &t.TransomHeight}) *v *= kPlanScale;
    t.Kind = "Transom";
    m.Elements.push_back(t);
    m.ElementCount = static_cast<int16_t>(m.Elements.size() - 1);
    // Starts at the top of a centred door: a Height of 70 puts the lower edge at 35, and a
    // TransomHeight of 10 the upper one at 45, before scaling.
    const float x0 = -t.Width / 2, y0 = t.Height / 2, th = t.TransomHeight;
    const float dx = ScaledCos(t.TransomWidth, t.Angle), dz = ScaledSin(t.TransomWidth, t.Angle);
    PlanPolygon p;
    for (int i = 0; i <= 2; ++i) SetPoint(p, i, x0, y0, 0);
    SetPoint(p, 3, x0, y0 + th, 0);
    SetPoint(p, 4, x0 + dx, y0 + th, dz);
    SetPoint(p, 5, x0 + dx, y0 + th, dz);
    SetPoint(p, 6, x0 + dx, y0, dz);
    SetPoint(p, 7, x0, y0, 0);
    m.Outlines.push_back(p);
}

void AddElementHandle(PlanElement& e, int32_t side, double span, double edgeDistance, double offset,
                      double barLength) {
    // Tested before rounding; a handle with a zero span or edge distance is dropped without an
    // error.
    if (span == 0 || edgeDistance == 0) return;
    e.Handles.push_back({side, WholeInches(span), WholeInches(edgeDistance), WholeInches(offset),
                         WholeInches(barLength)});
}

// Stored directly with span 0, which AddElementHandle would refuse. Its shape shrinks to a line
// through the glass at one height, standing out on both faces.
void AddElementKnob(PlanElement& e, int32_t side, double edgeDistance, double offset) {
    if (edgeDistance == 0) return;
    e.Handles.push_back({side, 0, WholeInches(edgeDistance), WholeInches(offset), 0});
}

// The values are the bar's length, its distance from the side and its height. Kind 1 adds a towel
// bar, kind 0 a handle on side 1 with no span but a bar; any other kind adds nothing.
void AddElementDetail(PlanElement& e, double value1, double value2, double value3, int detailKind) {
    if (value1 == 0 || value2 == 0) return;
    if (detailKind == 1) {
        e.TowelBars.push_back({WholeInches(value2), WholeInches(value3), WholeInches(value1)});
    } else if (detailKind == 0) {
        e.Handles.push_back({1, 0, WholeInches(value2), WholeInches(value3), WholeInches(value1)});
    }
}

}  // namespace mPanel

}  // namespace hubara
