// Painting the 3-D scene (module mShower): every point turned by the view's
// angles and projected (suite::Project) onto the view's target picture; the
// glass filled, the fittings filled and outlined, the pulls, towel bars and
// hooks drawn as lines, the outlines and the dimension labels (none on the
// small preview pic1s). Also the program's one view, the mouse on the
// preview, and the scene as the larger view (frm3DViewer) draws it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "heavyglass/common/scene/scene.h"
#include "platform/draw/canvas.h"
#include "suite/plan_view.h"

namespace draw {
class Picture;
}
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
// The same onto `canvas`, which stands for the target's picture.
void DrawScene(const PlanModel& model, const suite::PlanView& view, draw::Canvas& canvas);
// The kind of the element element i follows (mShower.PreviousPanelName).
std::string PreviousPanelName(const PlanModel& model, int i);

// The preview: `picture` becomes the target at scale 135 (the distance
// 5600 when it is 0), sized to the picture, and is cleared.
void TargetPreview(forms::PictureBox& picture);
// The same with `canvas` standing for the picture's own.
void TargetPreview(forms::PictureBox& picture, draw::Picture& canvas);
// A mouse move over the preview from the press point (x0, y0): turns (left
// button), pans (right) or zooms (Shift); values outside their ranges are
// not taken. False when nothing is pressed.
bool TurnPreview(suite::PlanView& view, int button, int shift, double x0, double y0, double x,
                 double y);
// The Reset of the preview: straight view at 1,200,000 / the picture width.
void ResetPreview(suite::PlanView& view);

// What a program's own panel labels (SceneRules::Labels) draw with: one
// element, its outline projected (points 0 to 7), the height of the text
// "H" and the stacking offset of a panel ((its place in its run - 1) x TH).
struct LabelPen {
    const PlanModel& m;
    int index;
    const PlanElement& e;
    const std::vector<draw::PointF>& p;
    draw::Canvas& c;
    double th, offset;

    void Text(draw::PointF at, const std::string& text, draw::TextAlign align) const {
        c.TextOut(at.x, at.y, text, align);
    }
    // A scene length in inches, the pad either side of its fraction.
    std::string Length(double sceneLength, const char* pad) const;
};
draw::PointF Mid(draw::PointF a, draw::PointF b);
// The rise and seat of a notched element's first step beside its points 6,
// and with `second` those of its second step beside points 4: rises
// toward the run, seats the other way.
void StepLabels(const LabelPen& pen, const char* pad, bool second);
// "Lev Total " and the total under the door's width label at `mid`.
void LevelTotalLabel(const LabelPen& pen, draw::PointF mid);
// The glass heights (inches) at the ends that meet a wall: the left one
// right of its far edge, the right one left of the door's edge (run 3) or
// of the far edge.
void WallHeightLabels(const LabelPen& pen, std::optional<double> left, std::optional<double> right,
                      const char* pad);

// The program's scene as the larger view draws it.
class HeavyGlassScene : public suite::PlanScene {
  public:
    suite::PlanView& View() override { return scene::View(); }
    void Paint() override { DrawScene(Scene(), scene::View()); }
};

}  // namespace heavyglass::scene
