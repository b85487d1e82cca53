// The dimension labels of the larger view: see DrawElementLabels in
// plan_sketch.h.
#include <string>

#include "main/forms/names.h"
#include "main/library/dimensions.h"
#include "main/library/plan_builders.h"
#include "main/library/plan_sketch.h"
#include "main/state/shared_variables.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"
#include "suite/plan_view.h"

namespace hubara::mShower {

namespace {

using draw::TextAlign;

// Labels of the current pass already written on each side.
int leftLabelCount = 0;
int rightLabelCount = 0;

// A projected point, in the coordinates of the target picture.
struct Pt {
    double x = 0, y = 0;
};
Pt Mid(Pt a, Pt b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Writes dimension texts of one element onto the target.
class LabelWriter {
  public:
    // Projects the eight outline corners once. Corners 0 and 1 are the bottom and top where the
    // element starts, 2 is the top of the far end, and 3 to 7 go down over the steps to the far
    // bottom. The index is not checked here, and e_ refers into the model, so Elements must not
    // change while the writer is in use.
    LabelWriter(draw::Canvas& c, const PlanModel& m, int i) : c_(c), e_(m.Elements[i]) {
        const suite::Projection project(PlanViewState());
        const PlanPolygon& o = m.Outlines[i];
        for (int k = 0; k < 8; ++k) {
            const suite::ScreenPoint s = project(o.X[k], o.Y[k], o.Z[k]);
            p[k] = {static_cast<double>(s.X), static_cast<double>(s.Y)};
        }
    }
    // The element's size in inches.
    double Inches(float stored) const { return e_.Scale != 0 ? stored / e_.Scale : stored; }
    // The blanks keep left and right aligned texts off the glass edge; code that measures the bare
    // number has to trim them.
    static std::string Text(double inches) {
        return "   " + SharedControls::FormatDimension(inches) + "   ";
    }
    double TH(const std::string& text) { return c_.TextHeight(text); }
    // The text of a value with its top at y + dy x its height + extra.
    void Write(double inches, TextAlign align, double x, double y, double dy = 0,
               double extra = 0) {
        // A dy of -0.5 centres the line on y: text 12 high at y = 100 starts at 94. A dy of 0.5
        // leaves half a line of space above it.
        const std::string t = Text(inches);
        c_.TextOut(x, y + dy * TH(t) + extra, t, align);
    }
    // Direction 1 alone; the plan model's own RunsLeft counts direction 3 as well.
    bool RunsLeft() const { return e_.Direction == 1; }
    // Rises toward the run's outside, steps toward its inside.
    TextAlign Outward() const { return RunsLeft() ? TextAlign::Left : TextAlign::Right; }
    TextAlign Inward() const { return RunsLeft() ? TextAlign::Right : TextAlign::Left; }

    draw::Canvas& c_;
    const PlanElement& e_;
    Pt p[8];
};

// Gives each further element on a side one more line of offset: 0 for the first, then one text
// height, then two. Every call counts, so it may run once per element and pass. Direction 3 is not
// counted and gets 0.
double StackOffset(LabelWriter& w) {
    int* count = w.e_.Direction == 1   ? &leftLabelCount
                 : w.e_.Direction == 2 ? &rightLabelCount
                                       : nullptr;
    if (!count) return 0;
    ++*count;
    return (*count - 1) * w.TH("H");
}

void ButtressLabels(LabelWriter& w, const PlanModel& m, int i) {
    const PlanElement& e = w.e_;
    const std::string previous = PreviousPanelName(m, i);
    // The rise is written where the buttress begins, beside a door or level panel; a buttress that
    // follows another one leaves it out.
    if (previous == "Door" || previous == "Lev Return" || previous == "Lev Inline") {
        const float rise = e.Rise2 != 0 ? e.Rise2 : e.Rise1;
        if (rise != 0) w.Write(w.Inches(rise), w.Outward(), w.p[0].x, w.p[0].y, 1.6);
    }
    // With no steps, corner 3 is the far bottom corner, so this is the middle of the lower edge.
    const Pt mid = Mid(w.p[0], w.p[3]);
    w.Write(w.Inches(e.Width), TextAlign::Center, mid.x, mid.y, 0.5);
}

void NotchedButtressLabels(LabelWriter& w) {
    const PlanElement& e = w.e_;
    // Rises sit beside the middle of the upright edges 6-7 and 4-5, steps below the level edges
    // 5-6 and 3-4.
    w.Write(w.Inches(e.Rise1), w.Outward(), w.p[6].x, Mid(w.p[6], w.p[7]).y, -0.5);
    w.Write(w.Inches(e.Rise2), w.Outward(), w.p[4].x, Mid(w.p[4], w.p[5]).y, -0.5);
    w.Write(w.Inches(e.Step1), w.Inward(), w.p[6].x, Mid(w.p[5], w.p[6]).y, 0.5);
    w.Write(w.Inches(e.Step2), w.Inward(), w.p[4].x, Mid(w.p[3], w.p[4]).y, 0.5);
}

void NotchedLabels(LabelWriter& w, double stack) {
    const PlanElement& e = w.e_;
    const Pt mid = Mid(w.p[0], w.p[7]);
    // Only the width takes the stack offset; the rise and the step stay at their own edges.
    w.Write(w.Inches(e.Width), TextAlign::Center, mid.x, mid.y, 0.5, stack);
    w.Write(w.Inches(e.Rise1), w.Outward(), w.p[6].x, Mid(w.p[6], w.p[7]).y, -0.5);
    w.Write(w.Inches(e.Step1), w.Inward(), w.p[6].x, Mid(w.p[5], w.p[6]).y, 0.5);
}

void WidthLabel(LabelWriter& w, double stack) {
    const PlanElement& e = w.e_;
    const bool door = mPanel::IsDoorKind(e.Kind);
    if (door && Unit().NoDoor) return;
    const double inches = w.Inches(e.Width);
    // A label that fits under its element needs no stacking.
    const double bare = w.c_.TextWidth(basic::Trim(LabelWriter::Text(inches)));
    // Compares the trimmed text with the projected lower edge. A door's label stays on the first
    // line whatever its width.
    if (bare < w.p[0].x - w.p[5].x || door) stack = 0;
    const Pt mid = Mid(w.p[0], w.p[5]);
    w.Write(inches, TextAlign::Center, mid.x, mid.y, 0.5, stack);
}

// Glass height at an end of the unit: a notched or stepped glass is shorter
// on its stepped side.
float EndHeight(const PlanElement& e, bool leftEnd) {
    const bool but = SharedControls::IsButtress(e.Kind), nch = SharedControls::IsNotched(e.Kind);
    if (but && nch) return e.Height - (leftEnd ? e.Rise2 : e.Rise1);
    // In stored units, which the caller converts: a 70 inch glass with a 12 inch rise shows 58.
    if (nch) return e.Height - e.Rise1;
    return e.Height;
}

void EndHeights(LabelWriter& w, const PlanModel& m, int i) {
    const PlanElement& e = w.e_;
    if (IsLeftEndElement(m, i)) {
        const Pt at = Mid(w.p[2], w.p[3]);
        w.Write(w.Inches(EndHeight(e, true)), TextAlign::Right, at.x, at.y);
    }
    // The outline of a direction 3 door is mirrored, so its starting edge 0-1 lies on the right
    // and edge 2-3 on the left.
    if (IsRightEndElement(m, i)) {
        // A door alone carries its height on both sides.
        const Pt at = e.Direction == 3 ? Mid(w.p[0], w.p[1]) : Mid(w.p[2], w.p[3]);
        w.Write(w.Inches(EndHeight(e, false)), TextAlign::Left, at.x, at.y);
    }
}

}  // namespace

// Has to run before each drawing pass; otherwise the counts carry over and the labels move further
// down with every redraw.
void ResetLabelCounts() { leftLabelCount = rightLabelCount = 0; }

void DrawElementLabels(const PlanModel& model, int i) {
    forms::PictureBox* target = PlanViewState().Target;
    if (!target || basic::EqualsNoCase(target->Name(), names::pic1s)) return;
    // Both lists are checked because LabelWriter indexes both without a test of its own.
    if (i < 0 || i >= static_cast<int>(model.Elements.size()) ||
        i >= static_cast<int>(model.Outlines.size()))
        return;
    LabelWriter w(target->Canvas(), model, i);
    // Taken before the kind is looked at, so buttress panels, which ignore the offset, still use
    // up a line on their side.
    const double stack = StackOffset(w);
    const std::string& kind = w.e_.Kind;
    const bool but = SharedControls::IsButtress(kind), nch = SharedControls::IsNotched(kind);
    if (but && !nch) {
        ButtressLabels(w, model, i);
    } else if (but && nch) {
        NotchedButtressLabels(w);
    } else if (nch) {
        NotchedLabels(w, stack);
    } else if (kind != "Transom") {
        WidthLabel(w, stack);
    }
    // Runs for every kind, so a transom, which gets no width label, can still get an end height.
    EndHeights(w, model, i);
}

}  // namespace hubara::mShower
