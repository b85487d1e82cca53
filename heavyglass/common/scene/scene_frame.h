// The frame of one element of the scene, and the fitting builders the scene
// runs while it places an element. Used by scene.cpp and scene_fittings.cpp.
#pragma once

#include <cmath>

#include "heavyglass/common/scene/scene.h"

namespace heavyglass::scene {

// The kind text holds the mark ("But", "Nch", "Dbl", "Lev", "Inline").
inline bool Has(const std::string& kind, const char* mark) {
    return kind.find(mark) != std::string::npos;
}

// The step classes of a kind. Glidara's door-line panels "FixedN" and
// "ExtraN" are notched, twice when they have a second seat; "Fixed" and
// "Extra" are plain like a level panel.
inline bool IsDoorLinePanel(const std::string& kind, const char* mark) {
    return kind == std::string("Fixed") + mark || kind == std::string("Extra") + mark;
}
inline bool IsNotched(const PlanElement& e) {
    return Has(e.Kind, "Nch") || IsDoorLinePanel(e.Kind, "N");
}
inline bool IsDoubleNotched(const PlanElement& e) {
    return Has(e.Kind, "Dbl") || (IsDoorLinePanel(e.Kind, "N") && e.Seat2 > 0);
}
inline bool IsPlainPanel(const PlanElement& e) {
    return Has(e.Kind, "Lev") || IsDoorLinePanel(e.Kind, "");
}

// Element i is the first of its run: the panel beside the centre line.
inline bool FirstOfRun(const PlanModel& m, size_t i) {
    for (size_t k = 0; k < i && k < m.Elements.size(); ++k)
        if (m.Elements[k].RunMode == m.Elements[i].RunMode) return false;
    return true;
}

// A point u along the element from its start S and v up from it; a
// left-running element (and a mirrored door leaf) runs toward -X.
struct ElementFrame {
    ElementFrame(const PlanElement& element, Point3 start)
        : e(element),
          S(start),
          sigma(element.RunMode == 1 || element.RunMode == 3 ? -1.0f : 1.0f),
          c(LengthCos(1, element.Angle)),
          s(LengthSin(1, element.Angle)),
          H(element.Height) {}
    const PlanElement& e;
    Point3 S;
    float sigma, c, s;
    float H;  // the height of the glass as drawn

    float Length() const { return e.Width + e.Seat1 + e.Seat2; }
    Point3 At(float u, float v, float dz = 0) const {
        return {S.X + sigma * u * c, S.Y + v, S.Z + u * s + dz};
    }
    // The element's Left (1) edge is its start edge when it runs right.
    bool StartIsLeft() const { return sigma > 0; }
    // The X of its left and right edge (door leaves stand square).
    float LeftX() const { return sigma > 0 ? S.X : S.X - Length() * c; }
    float RightX() const { return sigma > 0 ? S.X + Length() * c : S.X; }
};

// Every fitting of the element, in the scene's order.
void AddFittingShapes(PlanModel& m, const ElementFrame& f);
// A face from (u0, v0), h up (or down) and w along the element, dz off it.
void AddFace(PlanModel& m, const ElementFrame& f, float u0, float v0, float w, float h, float dz);
// The roller door's running rail with its rollers, and the stile where a
// pair of leaves meets (scene_rail.cpp).
void AddRailShapes(PlanModel& m, const ElementFrame& f);
void AddMeetingStileShape(PlanModel& m, const ElementFrame& f);
// Clamps on the vertical edges (also the transom's).
void AddSideClampShapes(PlanModel& m, const ElementFrame& f);
// The pivot doors' pivots and wall block, by the rules' blocks.
void AddPivotShapes(PlanModel& m, const ElementFrame& f);

}  // namespace heavyglass::scene
