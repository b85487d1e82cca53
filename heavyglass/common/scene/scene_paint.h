// Painting the 3-D scene (module mShower): every point turned by the view's
// angles and projected (suite::Project) onto the view's target picture; the
// glass filled, the fittings filled and outlined, the pulls, towel bars and
// hooks drawn as lines, the outlines and the dimension labels (none on the
// small preview pic1s). Also the program's one view, the mouse on the
// preview, and the scene as the larger view (frm3DViewer) draws it.
#pragma once

#include <string>

#include "heavyglass/common/scene/scene.h"
#include "suite/plan_view.h"

namespace forms {
class PictureBox;
}

namespace heavyglass::scene {

// Projection scales: the preview, the larger view, the cut-sheet picture.
inline constexpr int32_t kPreviewScale = 135;
inline constexpr int32_t kCutSheetScale = 600;

// The program's one view.
suite::PlanView& View();

// mShower.DrawScene: into the view's target, in the rules' order. The
// caller clears the picture first.
void DrawScene(const PlanModel& model, const suite::PlanView& view);
// The kind of the element element i follows (mShower.PreviousPanelName).
std::string PreviousPanelName(const PlanModel& model, int i);

// The preview: `picture` becomes the target at scale 135 (the distance
// 5600 when it is 0), sized to the picture, and is cleared.
void TargetPreview(forms::PictureBox& picture);
// A mouse move over the preview from the press point (x0, y0): turns (left
// button), pans (right) or zooms (Shift); values outside their ranges are
// not taken. False when nothing is pressed.
bool TurnPreview(suite::PlanView& view, int button, int shift, double x0, double y0, double x,
                 double y);
// The Reset of the preview: straight view at 1,200,000 / the picture width.
void ResetPreview(suite::PlanView& view);

// The program's scene as the larger view draws it.
class HeavyGlassScene : public suite::PlanScene {
  public:
    suite::PlanView& View() override { return scene::View(); }
    void Paint() override { DrawScene(Scene(), scene::View()); }
};

}  // namespace heavyglass::scene
