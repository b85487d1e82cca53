// The view of a plan sketch or 3D preview that each of the six programs
// keeps one of (target picture, scale, eye distance, pan and turn), the
// perspective projection of a scene point onto the target, and the scene
// interface the larger view draws through: Hubara's plan model and the
// heavy-glass 3D scenes implement it.
#pragma once

#include <cstdint>

namespace forms {
class PictureBox;
}

namespace suite {

struct PlanView {
    // The target's inner size in its scale units (pixels).
    int32_t Width = 0;
    int32_t Height = 0;
    // Pan offsets in scene units, before the perspective divide.
    float PanX = 0;
    float PanY = 0;
    float Distance = 0;  // eye distance in scene units
    // Rotation angles in radians; no control turns Roll.
    float Pitch = 0;
    float Yaw = 0;
    float Roll = 0;
    forms::PictureBox* Target = nullptr;
    int32_t Scale = 0;  // projection factor
    bool operator==(const PlanView&) const = default;
};

// The eye distance of the straight view.
inline constexpr float kStartDistance = 5600;

// A scene point on the target picture, in whole pixels. Depth is the
// distance from the eye; a point with depth <= 0 lies behind it.
struct ScreenPoint {
    int32_t X = 0;
    int32_t Y = 0;
    float Depth = 0;
    bool InFront() const { return Depth > 0; }
};

// Roll about z, yaw about y, pitch about x, then the perspective divide.
ScreenPoint Project(const PlanView& view, float x, float y, float z);

// Project for the many points of one drawing: the turn's sines and cosines
// are worked out once, not for every point.
class Projection {
  public:
    explicit Projection(const PlanView& view);
    ScreenPoint operator()(float x, float y, float z) const;

  private:
    const PlanView& view_;
    float cr_, sr_, cq_, sq_, cp_, sp_;
};

// What a view draws: the program's current scene, painted into its view's
// target with the view's settings.
class PlanScene {
  public:
    virtual ~PlanScene() = default;
    virtual PlanView& View() = 0;
    virtual void Paint() = 0;
};

}  // namespace suite
