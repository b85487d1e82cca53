/*
 * Projects the plan model's polygons through the shared plan view and draws them on the picture
 * box that the view names as its target. A form's redraw sets target, scale and size, rebuilds the
 * model, and then either keeps the pictures because nothing changed since the last drawing, or
 * clears, draws and hands a copy to Image1. A mouse drag changes the view and redraws the model as
 * it stands, without a rebuild. The passes paint over each other, so fill, outlines and details
 * have to run in that order.
 */
#include "main/library/plan_sketch.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/state/shared_variables.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"
#include "suite/frm_3d_viewer.h"

namespace hubara {

suite::PlanView& PlanViewState() { return Unit().PlanView; }

namespace {

// Null while the view has no target; the three passes and ClearTarget test for it and then do
// nothing.
draw::Canvas* TargetCanvas() {
    forms::PictureBox* target = PlanViewState().Target;
    return target ? &target->Canvas() : nullptr;
}

void MarkCentre(draw::Canvas& c) {
    const suite::PlanView& v = PlanViewState();
    c.SetPixel(v.Width / 2, v.Height / 2, draw::vbRed);
}

// The points of a polygon in front of the eye, in order.
std::vector<mShower::ScreenPoint> VisiblePoints(const suite::Projection& project,
                                                const PlanPolygon& p) {
    // Points behind the eye are dropped, not clipped, so the result has 0 to 8 points. With two of
    // them behind, the remaining six are joined directly to each other.
    std::vector<mShower::ScreenPoint> pts;
    for (int i = 0; i < 8; ++i) {
        const suite::ScreenPoint s = project(p.X[i], p.Y[i], p.Z[i]);
        if (s.InFront()) pts.push_back({s.X, s.Y});
    }
    return pts;
}

void ClearTarget() {
    if (draw::Canvas* c = TargetCanvas()) c->Cls();
}

// The upper-left corner of the sketch, 10 by 10 units.
bool InCorner(double x, double y) { return x < 10 && y < 10; }

// What the passes read besides the model: the view and the canvas state
// that no pass sets itself (width and colour are set before every line).
struct SketchInputs {
    // Held by value: the shared model is emptied and refilled in place on each redraw, so a
    // reference to it would compare equal to itself.
    PlanModel model;
    suite::PlanView view;
    int pixelWidth = 0, pixelHeight = 0;
    draw::Color back = 0;
    draw::DrawMode mode = draw::DrawMode::CopyPen;
    draw::DrawStyle style = draw::DrawStyle::Solid;

    SketchInputs() = default;
    SketchInputs(const PlanModel& m, const suite::PlanView& v, const draw::Picture& c)
        : model(m),
          view(v),
          pixelWidth(c.PixelWidth()),
          pixelHeight(c.PixelHeight()),
          back(c.BackColor()),
          mode(c.GetDrawMode()),
          style(c.GetDrawStyle()) {}
    // Compares every member, so a canvas setting that a pass starts to rely on has to become a
    // member too, or a change of it would leave the old sketch standing.
    bool operator==(const SketchInputs&) const = default;
};

// The last sketch DrawPlan drew: its inputs, the pictures it left (each at
// its revision then) and the pen it left, so that the same inputs on the
// untouched pictures leave them as they are and the hosts repaint nothing.
struct DrawnSketch {
    SketchInputs inputs;
    // Weak, so that this record keeps no picture alive; once a picture is gone, lock() gives null
    // and the match in Holds fails.
    std::weak_ptr<draw::Picture> target, copy;
    std::uint64_t targetRevision = 0, copyRevision = 0;
    draw::Color fore = 0;
    int width = 1;
    draw::PointF device;

    // Cheap identity and revision tests come first, the comparison of the whole model last.
    // Without an image control only the canvas has to match.
    bool Holds(const SketchInputs& now, const draw::Picture& canvas,
               const forms::Image* image) const {
        if (target.lock().get() != &canvas || canvas.Revision() != targetRevision) return false;
        if (image) {
            const std::shared_ptr<draw::Picture> shown = image->Picture();
            if (!shown || shown != copy.lock() || shown->Revision() != copyRevision) return false;
        }
        return inputs == now;
    }
};

// One record for the whole program: drawing on another form's pic1s replaces it, and going back to
// the first form then draws afresh.
DrawnSketch& LastSketch() {
    static DrawnSketch last;
    return last;
}

}  // namespace

namespace mShower {

// Does not clear the target itself; the sketch's redraws below call Cls first.
void DrawPlan(const PlanModel& model) {
    FillPlanOutlines(model);
    OutlinePlanElements(model);
    DrawPlanDetails(model);
}

void FillPlanOutlines(const PlanModel& model) {
    draw::Canvas* c = TargetCanvas();
    if (!c) return;
    const suite::Projection project(PlanViewState());
    // Bounded by both lists, so an element without an outline, or an outline without an element,
    // is skipped.
    for (size_t i = 0; i < model.Elements.size() && i < model.Outlines.size(); ++i) {
        const std::vector<ScreenPoint> pts = VisiblePoints(project, model.Outlines[i]);
        const bool noDoor = model.Elements[i].NoDoor != 0;
        FillPolygon(*c, pts, static_cast<int>(pts.size()), noDoor ? draw::vbWhite : kGlassTint);
        MarkCentre(*c);
    }
    ResetLabelCounts();
}

void OutlinePlanElements(const PlanModel& model) {
    draw::Canvas* c = TargetCanvas();
    if (!c) return;
    const suite::Projection project(PlanViewState());
    for (size_t i = 0; i < model.Elements.size() && i < model.Outlines.size(); ++i) {
        MarkCentre(*c);
        const std::vector<ScreenPoint> pts = VisiblePoints(project, model.Outlines[i]);
        const bool noDoor = model.Elements[i].NoDoor != 0;
        c->SetDrawWidth(noDoor ? 1 : 2);
        c->SetForeColor(noDoor ? draw::vbBlack : kOutlineGrey);
        // With all points behind the eye there is no pts[0] to start from. Otherwise the last line
        // closes the shape back to its first point.
        if (!pts.empty()) {
            c->DeviceMoveTo(pts[0].x, pts[0].y);
            for (size_t k = 1; k < pts.size(); ++k) c->DeviceLineTo(pts[k].x, pts[k].y);
            c->DeviceLineTo(pts[0].x, pts[0].y);
        }
        DrawElementLabels(model, static_cast<int>(i));
    }
    ResetLabelCounts();
}

void DrawPlanDetails(const PlanModel& model) {
    draw::Canvas* c = TargetCanvas();
    // The first element decides for the whole unit: if it is an empty opening, no detail polygon
    // of any element is drawn.
    if (!c || model.Elements.empty() || model.Elements[0].NoDoor != 0) return;
    c->SetDrawWidth(2);
    const suite::Projection project(PlanViewState());
    for (const PlanPolygon& p : model.Details) {
        suite::ScreenPoint s[8];
        for (int k = 0; k < 8; ++k) s[k] = project(p.X[k], p.Y[k], p.Z[k]);
        c->DeviceMoveTo(s[0].X, s[0].Y);
        // The colour goes by the index of the point a line ends at, so lines to points 1 to 3 are
        // grey and those to 4 to 7 black. The path stays open: no line runs from point 7 back to
        // point 0.
        for (int k = 1; k < 8; ++k) {
            // The part on the positive-z face is grey.
            c->SetForeColor(k <= 3 ? kBackFaceGrey : draw::vbBlack);
            c->DeviceLineTo(s[k].X, s[k].Y);
        }
    }
}

// The scan keeps the highest index with Direction 1. Directions 1, 2, 1 give last = 2, so element
// 2 is the left end and element 0 is not; with 2, 2 last stays -1 and element 0 counts as the left
// end. Directions 3 and 4 never match.
bool IsLeftEndElement(const PlanModel& model, int i) {
    const int n = static_cast<int>(model.Elements.size());
    if (i < 0 || i >= n) return false;
    int last = -1;
    for (int k = 0; k < n; ++k)
        if (model.Elements[k].Direction == 1) last = k;
    return last == i || (i == 0 && last <= 0);
}

// Mirror of IsLeftEndElement for Direction 2. A unit of a single element is therefore both its
// left and its right end.
bool IsRightEndElement(const PlanModel& model, int i) {
    const int n = static_cast<int>(model.Elements.size());
    if (i < 0 || i >= n) return false;
    int last = -1;
    for (int k = 0; k < n; ++k)
        if (model.Elements[k].Direction == 2) last = k;
    return last == i || (i == 0 && last <= 0);
}

}  // namespace mShower

namespace SharedControls {

void RebuildPlan() {
    mShower::ClearPlan();
    if (ProductForm* form = CurrentProductForm()) form->setPanels();
}

void DrawPlan() {
    auto* pic1s = CurrentControl<forms::PictureBox>(names::pic1s);
    if (!pic1s) return;
    draw::Picture& canvas = pic1s->Canvas();
    // Has to come before ScaleWidth and ScaleHeight are read below, as they are given in the
    // current scale mode.
    canvas.SetScaleMode(draw::ScaleMode::Pixels);
    suite::PlanView& view = PlanViewState();
    view.Target = pic1s;
    view.Scale = kSketchScale;
    // Only a distance of 0 gets the start value, so a zoom set by the mouse survives the redraw.
    if (view.Distance == 0) view.Distance = suite::kStartDistance;
    view.Width = static_cast<int32_t>(canvas.ScaleWidth());
    view.Height = static_cast<int32_t>(canvas.ScaleHeight());
    RebuildPlan();
    auto* image = CurrentControl<forms::Image>(names::Image1);
    // Taken after the rebuild and before any drawing, so it describes what the passes are about to
    // read.
    SketchInputs inputs(mShower::Plan(), view, canvas);
    DrawnSketch& last = LastSketch();
    if (last.Holds(inputs, canvas, image)) {
        // The canvas as the redraw would leave it.
        canvas.SetCurrentX(0);
        canvas.SetCurrentY(0);
        canvas.SetForeColor(last.fore);
        canvas.SetDrawWidth(last.width);
        canvas.DeviceMoveTo(last.device.x, last.device.y);
        return;
    }
    canvas.Cls();
    mShower::DrawPlan(mShower::Plan());
    std::shared_ptr<draw::Picture> copy;
    if (image) {
        // The copy the last drawing made, untouched and held by the image
        // alone, takes the new drawing; any other picture there is kept.
        copy = image->Picture();
        const bool ours = copy && copy == last.copy.lock();
        // The two owners are the image and the local `copy`; the record's pointer is weak and does
        // not count. A third owner would see its picture change if it were drawn over.
        const bool kept = ours && copy.use_count() == 2 && copy->Revision() == last.copyRevision;
        if (!kept) copy = std::make_shared<draw::Picture>();
        // A copy kept of this canvas's last drawing takes only what changed
        // since; it shares the canvas's pixels until the next Cls there.
        copy->AssignShared(canvas, kept && last.target.lock().get() == &canvas);
        canvas.MarkPixels();
        // The copy it holds already shows by its revision, only where it
        // changed.
        if (image->Picture() != copy) image->SetPicture(copy);
    }
    last.inputs = std::move(inputs);
    last.target = pic1s->Picture();
    // Revisions are read after all drawing and copying, so this redraw's own changes do not look
    // like someone else's next time.
    last.targetRevision = canvas.Revision();
    last.copy = copy;
    last.copyRevision = copy ? copy->Revision() : 0;
    last.fore = canvas.ForeColor();
    last.width = canvas.DrawWidth();
    last.device = canvas.DevicePoint();
}

void PlanMouseDown(int button, int, double x, double y) {
    Unit().DragStart = {static_cast<float>(x), static_cast<float>(y)};
    if (!InCorner(x, y)) return;
    if (button == forms::vbLeftButton) {
        suite::PlanView& view = PlanViewState();
        // Pan and turning go back to 0, while Distance, and with it the zoom, is kept.
        view.PanX = view.PanY = 0;
        view.Pitch = view.Yaw = view.Roll = 0;
        ClearTarget();
        mShower::DrawPlan(mShower::Plan());
        return;
    }
    // Any button but the left one gets here. The larger view works on the same plan view, and the
    // form's Display afterwards makes pic1s the target again at the sketch's own scale and size.
    ProductForm* form = CurrentProductForm();
    {
        HubaraPlanScene scene;
        suite::frm3DViewer viewer(scene);
        viewer.Show(forms::vbModal);
    }
    if (form) form->Display();
}

void PlanMouseMove(int button, int shift, double x, double y) {
    auto* pic1s = CurrentControl<forms::PictureBox>(names::pic1s);
    if (pic1s && pic1s->ToolTipText().empty())
        pic1s->SetToolTipText("Upper Left Corner: RightClick=Larger View; LeftClick=Reset Pic");
    // Plain hovering ends here, so only a drag or a held key costs a redraw.
    if (button == 0 && shift == 0) return;
    TurnPlanSketch(PlanViewState(), button, shift, x, y);
    ClearTarget();
    mShower::DrawPlan(mShower::Plan());
    forms::DoEvents();
}

void TurnPlanSketch(suite::PlanView& view, int button, int shift, double x, double y) {
    const DragPoint& d = Unit().DragStart;
    // A value outside the range leaves the field at the last accepted one instead of clamping it.
    // Values count from the press point and are not added up: 50 units down gives Pitch 0.02 * 50
    // = 1.0, while 70 would give 1.4 and changes nothing.
    auto inside = [](float& field, double value, double lo, double hi) {
        if (value > lo && value < hi) field = static_cast<float>(value);
    };
    if (button == forms::vbLeftButton && shift == 0) {
        inside(view.Pitch, 0.02 * (y - d.Y), -0.3, 1.2);
        inside(view.Yaw, 0.04 * (d.X - x), -3, 3);
    }
    if (button == forms::vbRightButton) {
        inside(view.PanX, 30 * (x - d.X), -3300, 3300);
        inside(view.PanY, 30 * (y - d.Y), -2000, 1500);
    }
    // Needs no button, so moving with Shift alone zooms from the last press point. Left with Shift
    // only zooms, right with Shift pans as well. 20 units down set Distance to the start distance
    // plus 1000.
    if (shift == forms::vbShiftMask) {
        const double z = 50 * (y - d.Y);
        if (z > -3000 && z < 5600) view.Distance = static_cast<float>(suite::kStartDistance + z);
    }
}

}  // namespace SharedControls

}  // namespace hubara
