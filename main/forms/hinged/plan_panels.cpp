// The plan panels of the hinged forms: see plan_panels.h.
#include "main/forms/hinged/plan_panels.h"

#include "main/state/shared_variables.h"

namespace hubara::plan {

// Reads the current unit on each call; i must be a valid place, as a negative one would wrap to a
// huge index.
double Value(int i) { return Unit().PlanCoordinates[static_cast<size_t>(i)]; }

PlanElement Element(const Panel& p) {
    PlanElement e;
    e.Kind = p.kind;
    e.EndCondition = p.endCondition;
    e.Width = static_cast<float>(p.width);
    e.FullHeight = static_cast<float>(Value(kHeight));
    e.Rise1 = static_cast<float>(p.rise);
    // Needs FullHeight and Rise1 set first: 80 less a rise of 12 gives 68. A given height is used
    // as is.
    e.Height = p.height ? static_cast<float>(*p.height) : e.FullHeight - e.Rise1;
    e.Step1 = static_cast<float>(p.step);
    e.Direction = p.direction;
    e.Angle = static_cast<int16_t>(p.angle);
    return e;
}

void Add(const Panel& panel) {
    PlanElement e = Element(panel);
    mPanel::AddPlanElement(e);
}

}  // namespace hubara::plan
