// The plan sketch (module mShower's painter and module SharedControls' entry
// points): the three drawing passes of the plan model into the view's target
// picture (glass fill, outlines with the larger view's dimension labels,
// hardware), the turning, panning and zooming of the small sketch by the
// mouse, and the scene through which the larger view draws Hubara's plan.
// Every configuration form's Display redraws its sketch here.
#pragma once

#include "main/library/plan_model.h"
#include "suite/plan_view.h"

namespace hubara {

// Projection factor of the small sketch.
inline constexpr int32_t kSketchScale = 135;
// Colours of the sketch.
inline constexpr draw::Color kGlassTint = draw::RGB(238, 255, 255);
inline constexpr draw::Color kOutlineGrey = draw::RGB(64, 64, 64);
inline constexpr draw::Color kBackFaceGrey = draw::RGB(128, 128, 128);

// The program's plan view (the unit state's).
suite::PlanView& PlanViewState();

namespace mShower {

// Draws the model into the view's target with the view's settings: fill,
// outlines (and labels), details.
void DrawPlan(const PlanModel& model);
void FillPlanOutlines(const PlanModel& model);
void OutlinePlanElements(const PlanModel& model);
void DrawPlanDetails(const PlanModel& model);

// The dimension texts of element i in the larger view (none on pic1s):
// width, rises and steps by its kind, and the end heights of the unit.
void DrawElementLabels(const PlanModel& model, int i);
// Both sides start a pass with no label written.
void ResetLabelCounts();

// Element i is the last one running left (right); element 0 also when no
// later element runs that way.
bool IsLeftEndElement(const PlanModel& model, int i);
bool IsRightEndElement(const PlanModel& model, int i);

}  // namespace mShower

namespace SharedControls {

// The redraw of the open form's sketch that its Display runs: pic1s becomes
// the target at scale 135, the model is rebuilt and drawn, and Image1 gets
// a copy of the finished picture. When the model, the view and pic1s's
// state equal the last drawing's and neither picture was touched since,
// both pictures stay as they are (and no host repaints them).
void DrawPlan();
// Empties the model and lets the open form add its elements again; every
// rebuild goes through here, so no element is ever added twice.
void RebuildPlan();
// The MouseDown and MouseMove of every form's pic1s: the upper-left corner
// resets the view (left button) or opens the larger view; a drag turns
// (left), pans (right) or zooms (Shift) the sketch.
void PlanMouseDown(int button, int shift, double x, double y);
void PlanMouseMove(int button, int shift, double x, double y);

// The view change of a mouse move over the small sketch, from the press
// point (the unit state's DragStart) to (x, y): each value is taken over only
// strictly inside its range.
void TurnPlanSketch(suite::PlanView& view, int button, int shift, double x, double y);

}  // namespace SharedControls

// Hubara's plan model as the scene of the larger view.
class HubaraPlanScene : public suite::PlanScene {
  public:
    suite::PlanView& View() override { return PlanViewState(); }
    void Paint() override { mShower::DrawPlan(mShower::Plan()); }
};

}  // namespace hubara
