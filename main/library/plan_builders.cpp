/*
 * Turns the unit state into elements of the drawing plan. Each builder replaces missing sizes with
 * drawing defaults, puts the hardware on a PlanElement in inches and passes it to mPanel, which
 * scales and places it; SetPlanDimensions then fills the sizes for the panels. Hardware has to be
 * attached before AddPlanElement, which copies the element and draws its handles and bars at that
 * moment. No builder empties the plan, so ClearPlan must run before a rebuild or the elements pile
 * up.
 */
#include "main/library/plan_builders.h"

#include "main/library/plan_model.h"
#include "main/state/shared_variables.h"

namespace hubara::SharedControls {

namespace {

// Zero stands for a size not entered; a negative value is passed through unchanged.
double OrDefault(double value, double fallback) { return value != 0 ? value : fallback; }

// Subtracting from 3 swaps 1 and 2. With whenLeft 1, "Left" gives 1 and "Right" gives 2; an empty
// or differently written side counts as not left.
int IndexOf(const std::string& side, int whenLeft) {
    return side == "Left" ? whenLeft : 3 - whenLeft;
}

// A leaf of a bypass unit: a "Door" of half the unit's width.
PlanElement Leaf(float width, float height, int32_t direction) {
    PlanElement e;
    e.Kind = "Door";
    e.Width = width;
    e.Height = height;
    e.FullHeight = height;
    e.Direction = direction;
    return e;
}

// The hardware of the frameless and heavy-glass bypass leaves.
struct LeafHardware {
    // Bar length, leaf width (half the unit) and half the height, in inches. With the defaults of
    // 54 by 70 these are 21, 27 and 35, and a bar starts (27 - 21) / 2 = 3 inches from the leaf's
    // side.
    double bar, half, mid;
    void PullBar(PlanElement& e) const {
        mPanel::AddElementDetail(e, bar, (half - bar) / 2, mid, 0);
    }
    void TowelBar(PlanElement& e) const {
        mPanel::AddElementDetail(e, bar, (half - bar) / 2, mid, 1);
    }
    // One inch free at each end: a 27 inch leaf gets a 25 inch bar.
    void LongBar(PlanElement& e) const { mPanel::AddElementDetail(e, half - 2, 1, mid, 1); }
    void Knob(PlanElement& e, int side, double edge) const {
        mPanel::AddElementKnob(e, side, edge, mid);
    }
};

enum class BypassLine { Lmb, Tvb };

void AddLeafHardware(BypassLine line, int leaf, const LeafHardware& hw, PlanElement& e) {
    const UnitState& u = Unit();
    const int style = u.HandleStyle;
    const bool lmb = line == BypassLine::Lmb;
    // The knob 4 inches in from the leaf's outer end.
    auto outerKnob = [&] { hw.Knob(e, 2, leaf == 1 ? 4 : hw.half - 4); };
    switch (style) {
        case 2:
        case 4:
        case 10:
        case 13:
        case 16:
        case 17:
            leaf == 1 ? hw.PullBar(e) : hw.TowelBar(e);
            return;
        case 18:
            // Style 18 has hardware on the Lmb line alone, where it follows the knob and towel bar
            // rule below.
            if (!lmb) return;
            [[fallthrough]];
        case 1:
        case 9:
        case 14:
        case 15:
            // A KnobChoice of 1 puts the knob on leaf 1 and the bar on leaf 2; any other value
            // swaps them.
            if ((u.KnobChoice == 1) == (leaf == 1))
                outerKnob();
            else
                hw.TowelBar(e);
            return;
        case 5:
            if (!lmb)
                hw.Knob(e, 2, 4);
            else if (u.KnobChoice == (leaf == 1 ? 2 : 1))
                hw.TowelBar(e);
            return;
        case 3:
        case 11:
            outerKnob();
            return;
        // Side 1 is measured from the mirrored run position, hence the negative distance on leaf
        // 2. With 27 inch leaves, leaf 2 starts at x = 13.5 and the knob lands at -13.5 + 27 + 4 =
        // 17.5, which is 4 inches inside the leaf.
        case 12:
            outerKnob();
            // And 4 inches in from the inner end.
            hw.Knob(e, 1, leaf == 1 ? 4 : -hw.half - 4);
            return;
        case 0:
        case 6:
            // The choice names the leaf left without a bar: 2 gives it to leaf 1, 1 to leaf 2, and
            // another value to neither.
            if (lmb && u.KnobChoice == (leaf == 1 ? 2 : 1)) hw.LongBar(e);
            return;
        default:
            return;
    }
}

void BuildFramelessBypassPlan(BypassLine line) {
    const UnitState& u = Unit();
    const double w = OrDefault(u.DoorWidth, 54.0);
    const double h = OrDefault(u.UnitHeight, 70.0);
    const LeafHardware hw{OrDefault(u.TowelBarSize, w * 0.5 - 6), w * 0.5, h * 0.5};
    for (int leaf = 1; leaf <= 2; ++leaf) {
        // Direction 3 centres the first leaf on x = 0; direction 2 then continues from its right
        // edge.
        PlanElement e = Leaf(static_cast<float>(hw.half), static_cast<float>(h), leaf == 1 ? 3 : 2);
        AddLeafHardware(line, leaf, hw, e);
        mPanel::AddPlanElement(e);
    }
    SetPlanDimensions();
}

}  // namespace

void SetPlanDimensions() {
    const UnitState& u = Unit();
    std::array<double, 9>& p = Unit().PlanCoordinates;
    p = {OrDefault(u.Inline1, 10), OrDefault(u.Inline2, 10), OrDefault(u.Inline3, 10),
         OrDefault(u.Inline4, 10), OrDefault(u.Return1, 20), OrDefault(u.Return2, 20),
         OrDefault(u.Rise1, 10),   OrDefault(u.Rise2, 10),   OrDefault(u.UnitHeight, 70)};
}

void BuildDoorPlan() {
    const UnitState& u = Unit();
    const double w = OrDefault(u.DoorWidth, 24);
    // Unlike OrDefault, this also replaces a negative height.
    const double h = u.UnitHeight > 0 ? u.UnitHeight : 70;
    PlanElement door;
    door.Kind = "Door";
    door.Width = static_cast<float>(w);
    door.Height = static_cast<float>(OrDefault(u.DoorHeight, h));
    door.FullHeight = static_cast<float>(h);
    door.Direction = 3;
    door.NoDoor = u.NoDoor ? -1 : 0;
    // The pull is centred on the door's height.
    if (u.PullSpan != 0) {
        // The added 2 keeps the distance above zero when PullEdge is 0; AddElementHandle drops a
        // handle whose edge distance is 0.
        mPanel::AddElementHandle(door, HingeSideIndex(), u.PullSpan, u.PullEdge + 2,
                                 (door.Height - u.PullSpan) / 2, u.TowelBarSize);
    } else {
        mPanel::AddElementHandle(door, HingeSideIndex(), 6, 2, (door.Height - 6) / 2, 0);
    }
    mPanel::AddPlanElement(door);
    // Must follow the door, because AddPlanElement sets the run ends only while the plan is still
    // empty. A unit of 80 with a door of 70 gets a transom 10 high.
    if (u.TransomOption == 2 || u.TransomOption == 3) {
        PlanElement t;
        t.Width = static_cast<float>(w);
        t.Height = static_cast<float>(u.DoorHeight);
        t.FullHeight = static_cast<float>(h);
        t.TransomWidth = static_cast<float>(w);
        t.TransomHeight = static_cast<float>(h - u.DoorHeight);
        mPanel::AddTransomElement(t);
    }
    SetPlanDimensions();
}

void BuildBypassPlan() {
    const UnitState& u = Unit();
    const double half = OrDefault(u.DoorWidth, 54) / 2;
    const double bar = OrDefault(u.TowelBarSize, half - 6);
    const double h = OrDefault(u.UnitHeight, 70);
    const bool barStyle = u.HandleStyle == 7;
    for (int leaf = 1; leaf <= 2; ++leaf) {
        PlanElement e = Leaf(static_cast<float>(half), static_cast<float>(h), leaf == 1 ? 3 : 2);
        // Without the bar style the bar spans the whole leaf (its edge
        // distance rounds to 0).
        const int kind = leaf == 1 ? 0 : 1;
        // The 0.5 must not become 0: AddElementDetail rejects a zero distance before it rounds, so
        // 0.5 passes the test and is then stored as 0.
        if (barStyle)
            mPanel::AddElementDetail(e, bar, (half - bar) / 2, h / 2, kind);
        else
            mPanel::AddElementDetail(e, half, 0.5, h / 2, kind);
        mPanel::AddPlanElement(e);
    }
    SetPlanDimensions();
}

void BuildLmbPlan() { BuildFramelessBypassPlan(BypassLine::Lmb); }
void BuildTvbPlan() { BuildFramelessBypassPlan(BypassLine::Tvb); }

int ReturnSideIndex() { return IndexOf(Unit().ReturnSide, 1); }
int ReturnSideIndexReversed() { return IndexOf(Unit().ReturnSide, 2); }
int OtherSideIndex() { return IndexOf(Unit().PanelSide, 1); }
int OtherSideIndexReversed() { return IndexOf(Unit().PanelSide, 2); }
int HingeSideIndex() { return IndexOf(Unit().HingeSide, 1); }
int DoorSideIndexReversed() { return IndexOf(Unit().DoorLocation, 2); }
// Anything but an exact "Left" gives "Left", an empty side included.
std::string OppositeReturnSide() { return Unit().ReturnSide == "Left" ? "Right" : "Left"; }
std::string OppositeHand() { return Unit().PanelSide == "Left" ? "Right" : "Left"; }

// These tests overlap: "But Nch Return" is both buttress and notched, so a caller that treats the
// combination differently has to test both words.
bool IsLevel(const std::string& kind) { return kind.find("Lev") != std::string::npos; }
bool IsButtress(const std::string& kind) { return kind.find("But") != std::string::npos; }
bool IsDoubleNotch(const std::string& kind) { return kind.find("Dbl") != std::string::npos; }
bool IsNotched(const std::string& kind) { return kind.find("Nch") != std::string::npos; }
bool IsInline(const std::string& kind) { return kind.find("Inline") != std::string::npos; }

}  // namespace hubara::SharedControls
