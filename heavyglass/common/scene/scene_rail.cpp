// The roller door's long hardware in the scene: the running rail over the
// door line, the rollers of the leaves with the panel fittings on the
// rail, and the stile where a pair of leaves meets.
#include "heavyglass/common/scene/scene_frame.h"

namespace heavyglass::scene {

namespace {

constexpr float kRailHeight = 60, kRailDepth = 45, kRailFaceOff = 12;
constexpr float kStileWidth = 10;
// Each roller position has a wheel above and one below the rail line.
constexpr float kWheelOff = 73.125f, kWheelRadius = 50, kWheelIn = 225;
constexpr float kFittingRadius = 30;

float Units(double inches) { return static_cast<float>(inches * kScale); }

PlanElement RunningRight(PlanElement e) {
    e.RunMode = 4;
    return e;
}

// The door as a leaf running right from its left edge and bottom, whatever
// its run: the rail and the stile are measured from there.
struct LeftEdge {
    explicit LeftEdge(const ElementFrame& f)
        : leaf(RunningRight(f.e)), frame(leaf, {-f.e.Width / 2, -f.e.Height / 2, f.S.Z}) {}
    PlanElement leaf;
    ElementFrame frame;
};

// An octagon of radius r around (cx, cy) in Z = 0, from straight below
// the centre counter-clockwise; the rest of the thirteen points hold the
// centre. Radius 0 is a point and shows nothing.
ScenePolygon Roller(float cx, float cy, float r) {
    constexpr float k = 0.707f;
    const float d[8][2] = {{0, -1}, {k, -k}, {1, 0}, {k, k}, {0, 1}, {-k, k}, {-1, 0}, {-k, -k}};
    ScenePolygon p(13, Point3{cx, cy, 0});
    for (int i = 0; i < 8; ++i) p[i] = {cx + r * d[i][0], cy + r * d[i][1], 0};
    return p;
}

void AddRollerShapes(PlanModel& m, const PlanElement& e) {
    const RollerLine& r = m.Rail;
    const float sx = -e.Width / 2, line = e.Height / 2 - Units(r.NchDown);
    const float pair = e.DoubleDoor ? kWheelRadius : 0;
    const float pE = Units(1 - r.PnlEdge), pS = Units(1 - r.PnlSpan);
    // The fitting pairs on the panel beside the door and beyond it change
    // places with the handle.
    const float near = r.HandleRight ? 1 : -1;
    const float x5 = near * (sx + pE), x7 = -near * (sx + pE);
    const struct {
        float x, dy, radius;
    } rollers[12] = {
        {sx + kWheelIn, kWheelOff, kWheelRadius},
        {sx + kWheelIn, -kWheelOff, kWheelRadius},
        {-sx - kWheelIn, kWheelOff, kWheelRadius},
        {-sx - kWheelIn, -kWheelOff, kWheelRadius},
        {x5, 0, kFittingRadius},
        {x5 + near * pS, 0, r.FixedBC2 ? kFittingRadius : 0},
        {x7, 0, r.ExtraBC1 ? kFittingRadius : 0},
        {x7 - near * pS, 0, r.ExtraBC2 ? kFittingRadius : 0},
        {sx + e.Width / 2 + kWheelIn, kWheelOff, pair},
        {sx + e.Width / 2 + kWheelIn, -kWheelOff, pair},
        {-sx - e.Width / 2 - kWheelIn, kWheelOff, pair},
        {-sx - e.Width / 2 - kWheelIn, -kWheelOff, pair},
    };
    m.Rollers.clear();
    for (const auto& k : rollers) m.Rollers.push_back(Roller(k.x, line + k.dy, k.radius));
}

}  // namespace

float RailLength(const RollerLine& r) {
    return Units(r.Total + r.FixedSeat + r.FixedSeat2 + r.ExtraSeat + r.ExtraSeat2);
}

float RailStartOffset(const RollerLine& r) {
    const double lap = r.ExtraPanel > 0 ? r.DoorLap : 0;
    const double reach =
        r.HandleRight ? r.Total + r.FixedSeat + r.FixedSeat2 - r.DoorWidth - r.ExtraPanel + lap
                      : r.ExtraPanel + r.ExtraSeat + r.ExtraSeat2 - lap;
    return -Units(reach);
}

void AddRailShapes(PlanModel& m, const ElementFrame& f) {
    const PlanElement& e = f.e;
    if ((e.RunMode != 3 && e.RunMode != 4) || e.Kind == "Door2") return;
    const RollerLine& r = m.Rail;
    const LeftEdge door(f);
    const float u0 = RailStartOffset(r);
    const float v0 = Units(e.HeightInches - r.NchDown - 0.5);
    for (float dz : {kRailFaceOff, -kRailFaceOff})
        AddFace(m, door.frame, u0, v0, RailLength(r), kRailHeight, kRailDepth + dz);
    AddRollerShapes(m, e);
}

void AddMeetingStileShape(PlanModel& m, const ElementFrame& f) {
    if (!f.e.DoubleDoor) return;
    const LeftEdge door(f);
    AddFace(m, door.frame, f.e.Width / 2, 0, -kStileWidth, f.e.Height, m.Rules.DoorDepth);
}

}  // namespace heavyglass::scene
