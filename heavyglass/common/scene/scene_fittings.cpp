// The fittings of a scene element: clamps and hinges as pairs of faces (one
// on each side of the glass), pulls, towel bars and robe hooks as
// eight-point polylines, the U-channels, their uprights and the header.
#include <cstdlib>
#include <utility>

#include "heavyglass/common/scene/scene_frame.h"

namespace heavyglass::scene {

namespace {

constexpr float kHingeWidth = 95.625f, kHingeHeight = 157.5f;
constexpr float kPullStandOff = 80, kBarStandOff = 120, kHookStandOff = 90, kHookTip = 50;
constexpr float kChannelDepth = 30, kHeaderHeight = 60;

bool RunsAlongPanels(const PlanElement& e) { return e.RunMode == 1 || e.RunMode == 2; }
bool IsChannel(int choice) { return choice == 1 || choice == 2 || choice == 7; }

Point3 Plus(Point3 p, float dx, float dy, float dz) { return {p.X + dx, p.Y + dy, p.Z + dz}; }

void FacePair(PlanModel& m, const ElementFrame& f, float u0, float v0, float w, float h, float dz) {
    AddFace(m, f, u0, v0, w, h, dz);
    AddFace(m, f, u0, v0, w, h, -dz);
}

struct Size {
    float w, h;
};
Size SideClampSize(int type) {
    switch (type) {
        case 9:
        case 19:
            return {45, 45};
        case 0:
        case 8:
            return {45, 135};
        case 17:
        case 18:
            return {101.25f, 157.5f};
        default:
            return {78.75f, 78.75f};
    }
}
Size EdgeClampSize(int type) {
    switch (type) {
        case 9:
        case 19:
            return {45, 45};
        case 8:
        case 10:
            return {135, 45};
        default:
            return {78.75f, 78.75f};
    }
}

// The u of a vertical edge by its EdgeLocation; -1 for an edge that is
// not vertical.
float VerticalEdgeU(const ElementFrame& f, int location) {
    const bool startLeft = f.StartIsLeft();
    switch (location) {
        case 1:
            return startLeft ? 0 : f.Length();
        case 2:
            return startLeft ? f.Length() : 0;
        case 6:
            return f.e.Width;
        case 8:
            return f.e.Width + f.e.Seat1;
        default:
            return -1;
    }
}

}  // namespace

void AddFace(PlanModel& m, const ElementFrame& f, float u0, float v0, float w, float h, float dz) {
    m.Fittings.push_back(
        {f.At(u0, v0, dz), f.At(u0, v0 + h, dz), f.At(u0 + w, v0 + h, dz), f.At(u0 + w, v0, dz)});
}

void AddSideClampShapes(PlanModel& m, const ElementFrame& f) {
    const PlanElement& e = f.e;
    if (!RunsAlongPanels(e) && e.Kind != "Transom") return;
    for (const ClampRecord& c : e.Clamps) {
        const float u = VerticalEdgeU(f, c.Location);
        if (u < 0) continue;
        const Size size = SideClampSize(c.ClampType);
        const float off = c.Offset * kScale;
        float centre = off;
        if (c.MeasuredFrom == 3) centre = f.H - off;
        if (c.MeasuredFrom == 7) centre = e.Rise1 + e.Rise2 + off;
        if (c.MeasuredFrom == 5) centre = e.Rise1 + off;
        // Into the glass: forward from the start edge, back from the others.
        const float w = u == 0 ? size.w : -size.w;
        AddFace(m, f, u, centre - size.h / 2, w, size.h, -10);
        AddFace(m, f, u, centre - size.h / 2, w, size.h, 10);
    }
}

namespace {

void AddEdgeClampShapes(PlanModel& m, const ElementFrame& f) {
    const PlanElement& e = f.e;
    if (!RunsAlongPanels(e)) return;
    const bool onButtress = e.Kind.rfind("But Nch", 0) == 0;
    for (const ClampRecord& c : e.Clamps) {
        float v;
        switch (c.Location) {
            case 3:
                v = f.H;
                break;
            case 4:
                v = onButtress ? e.Rise1 : 0;
                break;
            case 5:
                v = onButtress ? e.Rise1 + e.Rise2 : e.Rise1;
                break;
            case 7:
                v = e.Rise1 + e.Rise2;
                break;
            default:
                continue;
        }
        const float off = c.Offset * kScale;
        float u = off;
        const bool fromFar = (c.MeasuredFrom == 1) != f.StartIsLeft() &&
                             (c.MeasuredFrom == 1 || c.MeasuredFrom == 2);
        if (fromFar) u = f.Length() - off;
        if (c.MeasuredFrom == 6) u = e.Width - off;
        if (c.MeasuredFrom == 8) u = e.Width + e.Seat1 - off;
        const Size size = EdgeClampSize(c.ClampType);
        const float h = c.Location == 3 ? -size.h : size.h;
        AddFace(m, f, u - size.w / 2, v, size.w, h, -10);
        AddFace(m, f, u - size.w / 2, v, size.w, h, 10);
    }
}

void AddHingeShapes(PlanModel& m, const ElementFrame& f) {
    const PlanElement& e = f.e;
    const bool door = IsDoorName(e.Kind);
    for (const HingeRecord& h : e.Hinges) {
        if (h.Where != 3 && h.Where != 4) continue;
        const float off = h.Offset * kScale;
        const float centre = h.Where == 3 ? e.Height - off : off;
        // The anchor edge and the way into the glass.
        float x, dir;
        if (e.Kind == "Door1")
            x = f.LeftX(), dir = 1;
        else if (e.Kind == "Door2")
            x = f.RightX(), dir = -1;
        else if (door)
            x = h.Location == 1 ? f.LeftX() : f.RightX(), dir = h.Location == 1 ? 1 : -1;
        else
            x = f.S.X, dir = f.sigma;
        const float ax = dir * kHingeWidth * f.c, az = kHingeWidth * f.s;
        for (float dz : {10.0f, -10.0f}) {
            const Point3 p0{x, f.S.Y + centre - kHingeHeight / 2, f.S.Z + dz};
            const Point3 p1 = Plus(p0, 0, kHingeHeight, 0);
            m.Fittings.push_back({p0, p1, Plus(p1, ax, 0, az), Plus(p0, ax, 0, az)});
        }
    }
}

// Where a pivot-door block on the hinge side `location` starts, `inset` in
// from the edge, and the way it runs into the glass. A French leaf's blocks
// stand at its outer edge.
std::pair<float, float> PivotAnchor(const ElementFrame& f, int location, float inset) {
    const bool fromLeft = f.e.Kind == "Door1" || (f.e.Kind != "Door2" && location != 2);
    return fromLeft ? std::pair{f.LeftX() + inset, 1.0f} : std::pair{f.RightX() - inset, -1.0f};
}

// A block face from (x, y) running `dir` along the glass, each side of it.
void PivotFacePair(PlanModel& m, const ElementFrame& f, std::pair<float, float> at, float y,
                   float length, float height, float offset) {
    const auto [x, dir] = at;
    const float ax = dir * length * f.c, az = length * f.s;
    for (float dz : {-offset, offset}) {
        const Point3 p0{x, y, f.S.Z + dz};
        const Point3 p1 = Plus(p0, 0, height, 0);
        m.Fittings.push_back({p0, p1, Plus(p1, ax, 0, az), Plus(p0, ax, 0, az)});
    }
}

void AddWallBlockShapes(PlanModel& m, const ElementFrame& f, const PivotBlocks& b) {
    for (const DoorFittingRecord& d : f.e.DoorFittings)
        PivotFacePair(m, f, PivotAnchor(f, d.Location, 0), f.S.Y + f.H - b.WallBlockDrop,
                      b.WallBlockLength, b.WallBlockHeight, b.FaceOffset);
}

}  // namespace

void AddPivotShapes(PlanModel& m, const ElementFrame& f) {
    const PivotBlocks& b = *m.Rules.Pivots;
    if (b.WallBlockFirst) AddWallBlockShapes(m, f, b);
    const float inset =
        b.BlockFromHingeEdge ? static_cast<float>(m.Unit.HngEdge) * kScale - b.Inset : b.Inset;
    const float top = f.S.Y + f.H + b.Proud - b.Height, bottom = f.S.Y - b.Proud;
    for (const HingeRecord& h : f.e.Hinges) {
        const auto at = PivotAnchor(f, h.Location, inset);
        if (b.TopAndBottom || h.Where == 3)
            PivotFacePair(m, f, at, top, b.Length, b.Height, b.FaceOffset);
        if (b.TopAndBottom || h.Where == 4)
            PivotFacePair(m, f, at, bottom, b.Length, b.Height, b.FaceOffset);
    }
    if (!b.WallBlockFirst) AddWallBlockShapes(m, f, b);
}

namespace {

// A C-shaped pull proud of both faces, or a towel bar in front with the
// pull behind; a single-sided pull has nothing behind.
void AddPull(PlanModel& m, const ElementFrame& f, const PullRecord& p, float z) {
    const float edge = p.EdgeDistance * kScale, bar = p.BarSpan * kScale;
    const bool fromRight = p.Location == 1;
    const float x = fromRight ? f.RightX() - edge : f.LeftX() + edge;
    const float yb = f.S.Y + p.Rise * kScale, yt = yb + p.PullSpan * kScale;
    const float xb = bar > 0 ? (fromRight ? x - bar : x + bar) : x;
    const float y0 = bar > 0 ? yt : yb;
    const float out = kPullStandOff;
    const Point3 p4{x, yt, z - out};
    ScenePolygon shape{{xb, y0, z}, {xb, y0, z + out}, {x, yt, z + out}, {x, yt, z}, p4};
    if (p.SingleSided)
        shape.insert(shape.end(), 3, p4);
    else
        shape.insert(shape.end(), {p4, {x, yb, z - out}, {x, yb, z}});
    m.LineShapes.push_back(shape);
}

// The hinged leaf shows its last pull on the panel line; the roller door
// every pull, on its glass behind the line.
void AddHandleShapes(PlanModel& m, const ElementFrame& f) {
    if (f.e.Pulls.empty()) return;
    if (!m.Rules.RollerDoor) return AddPull(m, f, f.e.Pulls.back(), f.S.Z);
    if (f.e.Kind != "Door") return;
    for (const PullRecord& p : f.e.Pulls) AddPull(m, f, p, f.S.Z + m.Rules.DoorDepth);
}

// Out and along vectors (X, Z) of a towel bar on an element running right.
void BarVectors(int angle, float span, float out[2], float along[2]) {
    const float c = LengthCos(1, angle), s = LengthSin(1, angle);
    if (angle == 0 || angle == 180)
        out[0] = 0, out[1] = -kBarStandOff, along[0] = span, along[1] = 0;
    else if (angle == 90)
        out[0] = kBarStandOff, out[1] = 0, along[0] = 0, along[1] = span;
    else if (angle == 270)
        out[0] = -kBarStandOff, out[1] = 0, along[0] = 0, along[1] = -span;
    else
        out[0] = kBarStandOff * s, out[1] = -kBarStandOff * c, along[0] = span * c,
        along[1] = span * s;
}

void AddBar(PlanModel& m, const ElementFrame& f, const TbarRecord& t) {
    const Point3 b = f.At(t.FromSide * kScale, t.FromBottom * kScale);
    float o[2], a[2];
    BarVectors(f.e.Angle, t.Span * kScale, o, a);
    o[0] *= f.sigma;
    a[0] *= f.sigma;
    auto move = [](Point3 p, const float v[2], float k) { return Plus(p, k * v[0], 0, k * v[1]); };
    if (t.BackToBack) {
        const Point3 p1 = move(b, o, -1), p2 = move(p1, a, 1), p3 = move(p2, o, 1);
        const Point3 p5 = move(p3, o, 1), p6 = move(p5, a, -1);
        m.LineShapes.push_back({b, p1, p2, p3, p3, p5, p6, move(p6, o, -1)});
    } else {
        const Point3 p5 = move(b, o, 1), p6 = move(p5, a, 1);
        m.LineShapes.push_back({b, b, b, b, b, p5, p6, move(p6, o, -1)});
    }
}

void AddTbarShapes(PlanModel& m, const ElementFrame& g) {
    const PlanElement& e = g.e;
    const ElementFrame& f = g;
    if (e.Tbars.empty()) return;
    // The roller door's leaf carries its bars as a panel of its run does.
    const bool byRun = m.Rules.RollerDoor;
    if (e.RunMode == 2 || (byRun && e.RunMode == 4)) {
        for (const TbarRecord& t : e.Tbars) AddBar(m, g, t);
    } else if (e.RunMode == 1 || (byRun && e.RunMode == 3)) {
        AddBar(m, g, e.Tbars.back());
    } else if (e.RunMode == 3 || e.RunMode == 4) {
        // A door's bar of location 1 is measured from the leaf's right edge.
        PlanElement right = e, left = e;
        right.RunMode = 3;
        left.RunMode = 4;
        if (e.Tbars.back().Location == 1) {
            AddBar(m, ElementFrame(right, {f.RightX(), f.S.Y, f.S.Z}), e.Tbars.back());
        } else {
            const ElementFrame g2(left, {f.LeftX(), f.S.Y, f.S.Z});
            for (const TbarRecord& t : e.Tbars) AddBar(m, g2, t);
        }
    }
}

void AddHookShapes(PlanModel& m, const ElementFrame& f) {
    if (!RunsAlongPanels(f.e)) return;
    const int a = ((f.e.Angle % 360) + 360) % 360;
    const float c = LengthCos(1, a), s = LengthSin(1, a);
    float ox = 0, oz = -kHookStandOff;
    if (a == 90)
        ox = kHookStandOff, oz = 0;
    else if (a == 270)
        ox = -kHookStandOff, oz = 0;
    else if (a > 0 && a < 180)
        ox = kHookStandOff * c, oz = -kHookStandOff * s;
    else if (a > 180)
        ox = -kHookStandOff * c, oz = kHookStandOff * s;
    ox *= f.sigma;
    for (const HookRecord& h : f.e.Hooks) {
        const Point3 b = f.At(h.Over * kScale, f.H - h.Down * kScale);
        const Point3 p4 = Plus(b, ox, 0, oz);
        m.LineShapes.push_back({b, b, b, b, p4, Plus(p4, 0, kHookTip, 0), p4, b});
    }
}

// The kind classes of the channel builders, tried in this order.
enum class Steps { Plain, DoubleNotch, NotchedButtress, Notch, Buttress, Other };
Steps StepsOf(const PlanElement& e) {
    if (IsPlainPanel(e)) return Steps::Plain;
    if (IsDoubleNotched(e)) return Steps::DoubleNotch;
    if (IsNotched(e)) return Has(e.Kind, "But") ? Steps::NotchedButtress : Steps::Notch;
    if (Has(e.Kind, "But")) return Steps::Buttress;
    return Steps::Other;
}

// 30 at the element's far end when it meets a wall, else 0.
float WallInset(const PlanElement& e) {
    const bool atWall = e.RunMode == 2 ? e.RightAtWall : e.LeftAtWall;
    return atWall ? kChannelDepth : 0;
}

void Run(PlanModel& m, const ElementFrame& f, float v, float u0, float u1) {
    if (u1 > u0) FacePair(m, f, u0, v, u1 - u0, kChannelDepth, 10);
}

void AddChannelShapes(PlanModel& m, const ElementFrame& f) {
    const PlanElement& e = f.e;
    if (!RunsAlongPanels(e)) return;
    const float w = e.Width, ws = e.Width + e.Seat1, l = f.Length(), inset = WallInset(e);
    if (IsChannel(m.Unit.AtBtm)) {
        switch (StepsOf(e)) {
            case Steps::Plain:
                Run(m, f, 0, 0, w - inset);
                break;
            case Steps::Notch:
                Run(m, f, 0, 0, w - kChannelDepth);
                Run(m, f, e.Rise1, w - kChannelDepth, ws - inset);
                break;
            case Steps::DoubleNotch:
            case Steps::NotchedButtress:
                Run(m, f, 0, 0, w - kChannelDepth);
                Run(m, f, e.Rise1, w - kChannelDepth, ws - kChannelDepth);
                Run(m, f, e.Rise1 + e.Rise2, ws - kChannelDepth, l - inset);
                break;
            case Steps::Buttress:
                Run(m, f, e.Rise1, 0, e.Seat1 - inset);
                break;
            case Steps::Other:
                break;
        }
    }
    if (IsChannel(m.Unit.AtTop)) {
        const ElementFrame top = f;
        FacePair(m, top, 0, f.H, l - inset, -kChannelDepth, 10);
    }
}

// An upright 30 wide at u, reaching back toward the start.
void Upright(PlanModel& m, const ElementFrame& f, float u, float v, float h) {
    if (h > 0) FacePair(m, f, u, v, -kChannelDepth, h, 10);
}

void AddWallChannelShapes(PlanModel& m, const ElementFrame& f) {
    const PlanElement& e = f.e;
    if (!RunsAlongPanels(e)) return;
    const bool wallEnd =
        (e.RunMode == 2 ? e.RightAtWall : e.LeftAtWall) && IsChannel(m.Unit.AtWall);
    const bool rises = IsChannel(m.Unit.AtBtm);
    const float w = e.Width, ws = e.Width + e.Seat1, l = f.Length();
    const float r1 = e.Rise1, r12 = e.Rise1 + e.Rise2;
    switch (StepsOf(e)) {
        case Steps::Plain:
            if (wallEnd) Upright(m, f, w, 0, f.H);
            break;
        case Steps::DoubleNotch:
            if (wallEnd) Upright(m, f, l, r12, f.H - r12);
            if (rises) Upright(m, f, ws, r1, e.Rise2), Upright(m, f, w, 0, r1);
            break;
        case Steps::NotchedButtress:
            if (wallEnd) Upright(m, f, l, r12, f.H - r12);
            if (rises) Upright(m, f, ws, r1, e.Rise2);
            break;
        case Steps::Notch:
            if (wallEnd) Upright(m, f, ws, r1, f.H - r1);
            if (rises) Upright(m, f, w, 0, r1);
            break;
        case Steps::Buttress:
            if (wallEnd) Upright(m, f, ws, r1, f.H - r1);
            break;
        case Steps::Other:
            break;
    }
    // A lone run between two walls stands in a channel at its inner end too.
    if (e.InnerEndAtWall && IsChannel(m.Unit.AtWall)) Upright(m, f, kChannelDepth, 0, f.H);
}

// A header along X from x, its bottom at y, `length` long.
void HeaderRun(PlanModel& m, const ElementFrame& f, float x, float y, float length) {
    PlanElement across = f.e;
    across.RunMode = 2;
    across.Angle = 0;
    FacePair(m, ElementFrame(across, {x, y, f.S.Z}), 0, 0, length, kHeaderHeight, 12);
}

// Without a door the header spans the inline panels beside the centre
// line; it is drawn once, with the first of them.
void AddInlineHeaderShapes(PlanModel& m, const ElementFrame& f) {
    const size_t last = m.Elements.size() - 1;
    auto beside = [&m](size_t i) { return Has(m.Elements[i].Kind, "Inline") && FirstOfRun(m, i); };
    if (!beside(last) || m.Unit.HeaderLength <= 0) return;
    for (size_t k = 0; k < last; ++k)
        if (beside(k)) return;
    HeaderRun(m, f, static_cast<float>(m.Unit.HeaderFrom) * kScale, f.S.Y + f.H,
              static_cast<float>(m.Unit.HeaderLength) * kScale);
}

void AddHeaderShapes(PlanModel& m, const ElementFrame& f) {
    const PlanElement& e = f.e;
    const SceneUnit& u = m.Unit;
    if ((e.RunMode == 3 || e.RunMode == 4) && e.Kind != "Door2") {
        // Over the door and the inline panels beside it, at the unit's
        // height; the left chain's end is still the door line's start.
        HeaderRun(m, f, m.LeftEnd.X + static_cast<float>(u.HeaderFrom) * kScale,
                  f.S.Y + e.SecondHeight * kScale, static_cast<float>(u.HeaderLength) * kScale);
    } else if (RunsAlongPanels(e) && !Has(e.Kind, "Inline")) {
        FacePair(m, f, 0, f.H, f.Length(), kHeaderHeight, 12);
    } else if (m.Rules.PanelsOnly) {
        AddInlineHeaderShapes(m, f);
    }
}

}  // namespace

void AddFittingShapes(PlanModel& m, const ElementFrame& f) {
    const ElementFrame& frame = f;
    const bool roller = m.Rules.RollerDoor;
    AddHandleShapes(m, frame);
    if (roller && f.e.Kind == "Door") {
        AddMeetingStileShape(m, frame);
        AddRailShapes(m, frame);
    }
    AddHookShapes(m, frame);
    AddTbarShapes(m, frame);
    if (m.Rules.Pivots)
        AddPivotShapes(m, frame);
    else
        AddHingeShapes(m, frame);
    AddEdgeClampShapes(m, frame);
    AddSideClampShapes(m, frame);
    const SceneUnit& u = m.Unit;
    const bool header = u.AtTop == 5;
    if (IsChannel(u.AtBtm) || IsChannel(u.AtTop)) {
        AddChannelShapes(m, frame);
        // The roller's header comes with the channel runs, over the panels
        // running left only.
        if (roller && header && f.e.RunMode == 1 && !Has(f.e.Kind, "Inline"))
            AddHeaderShapes(m, frame);
    }
    if (!roller && header && (u.HasPanels || !m.Rules.HeaderNeedsPanels)) AddHeaderShapes(m, frame);
    AddWallChannelShapes(m, frame);
}

}  // namespace heavyglass::scene
