/*
 * Turns scene points into whole target pixels: the constructor takes the sines and cosines of the
 * three angles once, and each call rotates, divides by depth and rounds. The view is held by
 * reference, so it must outlive the projection; a changed angle needs a new projection, while pan,
 * distance and scale are read at each call.
 */
#include "suite/plan_view.h"

#include <cmath>

#include "platform/basic/numbers.h"

namespace suite {

ScreenPoint Project(const PlanView& view, float x, float y, float z) {
    return Projection(view)(x, y, z);
}

Projection::Projection(const PlanView& view)
    : view_(view),
      cr_(std::cos(view.Roll)),
      sr_(std::sin(view.Roll)),
      cq_(std::cos(view.Yaw)),
      sq_(std::sin(view.Yaw)),
      cp_(std::cos(view.Pitch)),
      sp_(std::sin(view.Pitch)) {}

ScreenPoint Projection::operator()(float x, float y, float z) const {
    const PlanView& view = view_;
    const float cr = cr_, sr = sr_, cq = cq_, sq = sq_, cp = cp_, sp = sp_;
    const float x1 = x * cr - y * sr;
    const float y1 = x * sr + y * cr;
    const float x2 = x1 * cq + z * sq;
    const float z2 = z * cq - x1 * sq;
    const float y3 = y1 * cp + z2 * sp;
    const float z3 = z2 * cp - y1 * sp;
    ScreenPoint p;
    // With Distance 5600 and z3 -600 the depth is 5000; at Scale 1000 and PanX 0, an x2 of 500
    // lands 100 pixels right of centre.
    p.Depth = view.Distance + z3;
    const float scale = static_cast<float>(view.Scale);
    const float sx = static_cast<float>(view.Width) / 2 + scale * (view.PanX + x2) / p.Depth;
    const float sy = static_cast<float>(view.Height) / 2 + scale * (view.PanY - y3) / p.Depth;
    // A point at the eye has no place; it is kept at the centre.
    if (std::isfinite(sx) && std::isfinite(sy) && std::fabs(sx) < 2e9f && std::fabs(sy) < 2e9f) {
        // The 2e9 bound keeps both values within 32 bits.
        p.X = basic::CLng(sx);
        p.Y = basic::CLng(sy);
    } else {
        p.X = view.Width / 2;
        p.Y = view.Height / 2;
    }
    return p;
}

}  // namespace suite
