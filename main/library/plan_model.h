// The plan sketch's model (module mShower empties it, module mPanel places
// its elements): one element per door, panel or transom, each turned into an
// eight-point outline in scene space (45 units an inch), and the detail
// polygons of the handles, knobs and towel bars. Every redraw of a form's
// sketch empties it and rebuilds it through the form's setPanels and the plan
// builders; the sketch and the larger view only read it. Also the drawing
// helpers the heavy-glass 3D scene shares (DegToRad, FillPolygon,
// PreviousPanelName).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/canvas.h"

namespace hubara {

// Scene units an inch.
inline constexpr int16_t kPlanScale = 45;

struct PlanPoint {
    float X = 0;
    float Y = 0;
    float Z = 0;
    bool operator==(const PlanPoint&) const = default;
};

// Always eight points; coinciding points express shorter shapes.
struct PlanPolygon {
    std::array<float, 8> X{};
    std::array<float, 8> Y{};
    std::array<float, 8> Z{};
    bool operator==(const PlanPolygon&) const = default;
};

// A pull, a knob (Span 0), or a towel bar drawn at the pull (BarLength);
// whole inches, as Longs: an entry as long as the longest one still places.
struct PlanHandle {
    int32_t Side = 0;  // 1 or 2: which end EdgeDistance is measured from
    int32_t Span = 0;
    int32_t EdgeDistance = 0;
    int32_t Offset = 0;  // lower end above the element's bottom
    int32_t BarLength = 0;
    bool operator==(const PlanHandle&) const = default;
};

// Whole inches, as Longs.
struct PlanTowelBar {
    int32_t FromSide = 0;
    int32_t FromBottom = 0;
    int32_t Length = 0;
    bool operator==(const PlanTowelBar&) const = default;
};

// One door, panel or transom. Sizes are inches until the element is added,
// scene units afterwards.
struct PlanElement {
    int16_t NoDoor = 0;  // -1: the door is an empty opening, no hardware drawn
    std::string Kind;
    float Width = 0;
    float Height = 0;
    float FullHeight = 0;
    float TransomWidth = 0;
    float TransomHeight = 0;
    float Rise1 = 0;
    float Step1 = 0;
    float Rise2 = 0;
    float Step2 = 0;
    int16_t Angle = 0;  // degrees; the run's direction in the x-z plane
    // 1 runs left (may end the unit), 2 right (may end it), 3 left and 4
    // right without counting as an end, 0 a transom.
    int32_t Direction = 0;
    std::string EndCondition;
    int16_t Scale = 0;  // 45 once added
    // Records 1..count: Handles[0] is record 1.
    std::vector<PlanHandle> Handles;
    std::vector<PlanTowelBar> TowelBars;
    int16_t HandleCount() const { return static_cast<int16_t>(Handles.size()); }
    int16_t TowelBarCount() const { return static_cast<int16_t>(TowelBars.size()); }
    bool operator==(const PlanElement&) const = default;
};

struct PlanModel {
    int16_t ElementCount = -1;  // index of the last element
    std::vector<PlanPolygon> Outlines;
    int16_t DetailCount = -1;  // index of the last detail polygon
    std::vector<PlanPolygon> Details;
    std::vector<PlanElement> Elements;
    // Start points of the next element running left (x held mirrored) and
    // of the next one running right.
    PlanPoint LeftEnd;
    PlanPoint RightEnd;
    bool operator==(const PlanModel&) const = default;
};

namespace mShower {

// The program's one plan model, shared by all configuration forms.
PlanModel& Plan();
// Empties the model; the end points stay until the next first element.
void ClearPlan();

// Degrees x pi / 180, pi as 3.14159265358979.
double DegToRad(double degrees);

// A point on the screen in pixels.
struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;
};
// Fills the polygon of the first `count` points with a solid colour,
// alternate filling.
void FillPolygon(draw::Canvas& picture, const std::vector<ScreenPoint>& points, int count,
                 draw::Color color);

// The Kind of the element that element i follows: for a left-running
// element (Direction 1) the one before it, otherwise the first element
// counting down from the second-to-last one that does not run left; "" when
// there is none.
std::string PreviousPanelName(const PlanModel& model, int i);

}  // namespace mShower

namespace mPanel {

// Scales, stores and places one door or panel (nothing when its Width is
// 0). The caller's record is scaled and adjusted with it.
void AddPlanElement(PlanElement& element);
// A transom on top of the first door (nothing when its Width is 0).
void AddTransomElement(PlanElement& element);
// A pull (nothing when span or edgeDistance is 0).
void AddElementHandle(PlanElement& element, int32_t side, double span, double edgeDistance,
                      double offset, double barLength);
// A knob (nothing when edgeDistance is 0).
void AddElementKnob(PlanElement& element, int32_t side, double edgeDistance, double offset);
// detailKind 1: a towel bar (length, from side, from bottom); 0: a towel bar
// drawn at the pull position (bar length, edge distance, offset). Nothing
// when value1 or value2 is 0.
void AddElementDetail(PlanElement& element, double value1, double value2, double value3,
                      int detailKind);

float ScaledSin(double value, double degrees);
float ScaledCos(double value, double degrees);
// "Door", "Door1" or "Door2".
bool IsDoorKind(const std::string& kind);

}  // namespace mPanel

}  // namespace hubara
