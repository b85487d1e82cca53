/*
 * Turns elements filled in inches into scene outlines and fitting shapes, all kept in one
 * PlanModel. Each added panel or door is scaled, stored, placed at the end of the left or right
 * chain, outlined and handed to the fitting builders, and then its far edge becomes the chain's
 * new end. The first element after a clear fixes the floor and both chain ends, so the order of
 * adding decides where everything stands. The small record adders only append to an element, so
 * they must be called before that element is added.
 */
#include "heavyglass/common/scene/scene.h"

#include <cmath>

#include "heavyglass/common/scene/scene_frame.h"
#include "platform/basic/numbers.h"

namespace heavyglass::scene {

namespace {

bool IsButtressOnStep(const std::string& k) { return k == "But Return" || k == "But Inline"; }
bool IsNotchedButtress(const std::string& k) {
    return k == "But Nch Return" || k == "But Nch Inline";
}

// Halves go to the even inch: 2.5 gives 2 and 3.5 gives 4.
int16_t WholeInches(double v) { return static_cast<int16_t>(basic::CInt(v)); }

// The eight outline points: up the start edge, along the top, down the far
// edge to the second step and back along both steps to the bottom edge.
ScenePolygon Outline(const ElementFrame& f) {
    const PlanElement& e = f.e;
    const float w = e.Width, ws = e.Width + e.Seat1, l = f.Length();
    const float r1 = e.Rise1, r12 = e.Rise1 + e.Rise2;
    const float height = f.H;
    // With no seats or rises the last four points all fall on (w, 0), so a plain panel still has
    // eight points.
    const float uv[8][2] = {{0, 0},    {0, height}, {l, height}, {l, r12},
                            {ws, r12}, {ws, r1},    {w, r1},     {w, 0}};
    ScenePolygon p;
    for (const auto& [u, v] : uv) p.push_back(f.At(u, v));
    return p;
}

// Works in place, so a second call on the same element would multiply by 45 again. HeightInches,
// SecondHeight and the fitting records stay in inches.
void ScaleLengths(PlanElement& e) {
    for (float* v : {&e.Width, &e.Height, &e.Rise1, &e.Seat1, &e.Rise2, &e.Seat2}) *v *= kScale;
    e.Scale = static_cast<int16_t>(kScale);
}

// The copy is taken before the caller changes rises or angle further. The empty outline keeps both
// lists at the same index until the caller fills it through back().
void Store(PlanModel& m, const PlanElement& e) {
    m.Elements.push_back(e);
    m.Outlines.emplace_back();
    m.PanelCount = static_cast<int16_t>(m.Elements.size() - 1);
}

// The roller door line laps: the door over the fixed panel beside it, and
// the extra panel over the door, so the chain toward each moves back.
void LapDoorLine(PlanModel& m, const PlanElement& e) {
    // Runs after the chain ends have moved. With the handle right, a 30 inch door (1350 units) and
    // a 1 inch lap put LeftEnd.X at -675 + 45 = -630.
    const RollerLine& r = m.Rail;
    const float lap = static_cast<float>(r.DoorLap) * kScale;
    if (e.Kind == "Door") {
        if (r.HandleRight)
            m.LeftEnd.X = -e.Width / 2 + lap;
        else
            m.RightEnd.X = e.Width / 2 - lap;
    } else if ((e.Kind == "Fixed" || e.Kind == "FixedN") && r.ExtraPanel > 0) {
        if (r.HandleRight)
            m.RightEnd.X -= lap;
        else
            m.LeftEnd.X += lap;
    }
}

Point3 StartOf(const PlanModel& m, const PlanElement& e, bool first) {
    // The door as first element covers -Width/2 to Width/2 either way.
    if (first && e.Kind == "Door") return e.RunMode == 3 ? m.RightEnd : m.LeftEnd;
    return (e.RunMode == 1 || e.RunMode == 3) ? m.LeftEnd : m.RightEnd;
}

}  // namespace

PlanModel& Scene() {
    static PlanModel model;
    return model;
}

double DegToRad(double degrees) { return degrees * 3.14159265358979 / 180; }
float LengthSin(double length, double angle) {
    return static_cast<float>(length * std::sin(DegToRad(angle)));
}
float LengthCos(double length, double angle) {
    return static_cast<float>(length * std::cos(DegToRad(angle)));
}
bool IsDoorName(const std::string& kind) {
    return kind == "Door" || kind == "Door1" || kind == "Door2";
}

// Rules, Unit and Rail survive, and so do the old chain ends, which the next first element
// overwrites.
void ClearScene(PlanModel& m) {
    m.PanelCount = -1;
    m.Outlines.clear();
    m.Elements.clear();
    m.LineShapes.clear();
    m.Fittings.clear();
    m.Rollers.clear();
}

void AddPanelToScene(PlanModel& m, PlanElement& e) {
    ScaleLengths(e);
    // Must be read before Store, which makes the list non-empty.
    const bool first = m.Elements.empty();
    Store(m, e);
    if (first) {
        // Centres the first element on Y = 0: 80 inches is 3600 units, so the floor is at -1800.
        m.FloorY = -e.Height / 2;
        const float half = e.Kind == "Door" ? e.Width / 2 : 0;
        m.LeftEnd = {-half, m.FloorY, 0};
        m.RightEnd = {half, m.FloorY, 0};
    }
    Point3 s = StartOf(m, e, first);
    // The towel-bar builders take the angle within one turn.
    if (!e.Tbars.empty() && e.Angle > 359) e.Angle = static_cast<int16_t>(e.Angle - 360);
    float height = e.Height;
    if (IsButtressOnStep(e.Kind)) {
        if (m.Rules.ButtressStandsOnStep) s.Y += e.Rise1 + e.Rise2;
        // The start point already carries the rises, so they must not count again in the outline
        // or the chain's end. The stored copy keeps them.
        e.Rise1 = e.Rise2 = 0;
    }
    const bool tallNotch = IsNotchedButtress(e.Kind) && m.Rules.NotchedButtressFullHeight;
    if (tallNotch) height += e.Rise1;
    ElementFrame f(e, s);
    f.H = height;
    // The roller door hangs behind the panel line; its fittings do not.
    ElementFrame glass = f;
    if (e.Kind == "Door") glass.S.Z += m.Rules.DoorDepth;
    const bool emptyOpening = m.Unit.NoDoor && IsDoorName(e.Kind);
    m.Outlines.back() = emptyOpening ? ScenePolygon(8) : Outline(glass);
    // Must come before the chain ends move, because the header over a door starts from LeftEnd.
    AddFittingShapes(m, f);
    // A zero-width element adds nothing to its chain.
    if (e.Width != 0) {
        Point3 end = f.At(f.Length(), e.Rise1 + e.Rise2);
        if (tallNotch) end.Y += e.Rise1;
        if (e.RunMode == 1 || e.RunMode == 3) m.LeftEnd = end;
        if (e.RunMode == 2 || e.RunMode == 4) m.RightEnd = end;
    }
    if (m.Rules.RollerDoor) LapDoorLine(m, e);
}

// Needs the door added first, since that sets FloorY. Height is where the transom's bottom edge
// stands, and TransomHeight is its own size.
void AddTransomToScene(PlanModel& m, PlanElement& e) {
    ScaleLengths(e);
    e.TransomWidth *= kScale;
    e.TransomHeight *= kScale;
    e.Kind = "Transom";
    e.RunMode = 0;
    Store(m, e);
    const Point3 s{-e.Width / 2, m.FloorY + e.Height, 0};
    ElementFrame f(e, s);
    f.H = e.TransomHeight;
    m.Outlines.back() = Outline(f);
    // The door's top pivot sits in the transom's bottom edge.
    if (m.Rules.Pivots) AddPivotShapes(m, f);
    AddSideClampShapes(m, f);
}

void AddClamp(PlanElement& e, int clampType, int location, double offset, int measuredFrom) {
    e.Clamps.push_back({clampType, location, measuredFrom, static_cast<float>(offset)});
}

void AddHinge(PlanElement& e, int location, int where, double offset) {
    e.Hinges.push_back({location, where, static_cast<float>(offset)});
}

void AddDoorFitting(PlanElement& e, int location) { e.DoorFittings.push_back({location}); }

void AddHook(PlanElement& e, int location, double over, double down) {
    if (over == 0 || down == 0) return;
    e.Hooks.push_back({location, WholeInches(over), WholeInches(down)});
}

void AddHandle(PlanElement& e, int location, double span, double edgeDistance, double rise,
               double barSpan, bool singleSided) {
    // One zero alone is still accepted, unlike in AddHook.
    if (span == 0 && edgeDistance == 0) return;
    e.Pulls.push_back({location, WholeInches(span), WholeInches(edgeDistance), WholeInches(rise),
                       WholeInches(barSpan), singleSided});
}

void AddTbar(PlanElement& e, int location, double span, double fromSide, double fromBottom,
             bool backToBack) {
    if (span == 0 || fromSide == 0) return;
    // The record takes the span after both distances, unlike the parameters.
    e.Tbars.push_back({location, WholeInches(fromSide), WholeInches(fromBottom), WholeInches(span),
                       static_cast<int16_t>(backToBack ? 1 : 0)});
}

}  // namespace heavyglass::scene
