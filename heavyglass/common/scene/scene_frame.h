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
// Clamps on the vertical edges (also the transom's).
void AddSideClampShapes(PlanModel& m, const ElementFrame& f);

}  // namespace heavyglass::scene
