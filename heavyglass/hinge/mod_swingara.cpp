/*
 * Works out facts about the hinged unit for its other parts: joint allowances, hinge surroundings,
 * notch and hinge count. Form entries and the shared unit are read afresh at each call, so answers
 * follow the current state and nothing is cached here. The hinge questions go through
 * OnHingedSide, which looks at the slot beside the door, and the notch questions compare the unit
 * with DutyNotch. IsStandardNotch also writes its answer back to the unit.
 */
#include "heavyglass/hinge/mod_swingara.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

namespace heavyglass::modSwingara {

namespace {

using SharedVariables::Unit;

const std::vector<PanelSlot>& SlotsOf(bool left) { return Unit().Slots(left); }

const PanelSlot& SlotAt(bool left, int i) { return SlotsOf(left).at(static_cast<size_t>(i)); }

std::string FormText(const char* name) { return FormValue(name); }

}  // namespace

// Compares the entries as text, so equal heights match only when they are written alike.
bool UnitEqualsDoorHeight() {
    const std::string unit = FormText(names::txtUnitHeight);
    return unit == FormText(names::txtDrHeight) || unit == FormText(names::txtDrHeight2);
}

bool HasTransom() { return FormText(names::ckTransom) == "1"; }

// The sign is ignored and both ends are excluded: -120 qualifies, while 90, 135 and 180 do not.
bool IsAdjustablePostAngle(int angle) {
    const int a = std::abs(angle);
    return a > 90 && a < 180 && a != 135;
}

// Scales the plumb in proportion to height: 0.5 over a unit of 80 gives 70 / 80 * 0.5 = 0.4375 at
// a door of 70. A unit height of 0 would divide by zero and gives 0.
double PlumbAtDoorHeight(double unitHeight, double plumb, double doorHeight) {
    if (unitHeight == 0) return 0;
    return SharedControls::RoundUpTo16th(doorHeight / unitHeight * plumb);
}

float JointExtraLength(double angle) {
    // The rows must run from the largest angle down, as the first one reached wins: 140 passes 180
    // and 157 and takes 0.3125 from the 135 row. Below 90 the allowance stays 0.
    static const std::pair<double, double> table[] = {{180, 3},     {157, 0.125},  {135, 0.3125},
                                                      {123, 0.375}, {112, 0.5625}, {101, 0.6875},
                                                      {90, 0.8125}};
    double allowance = 0;
    for (const auto& [least, value] : table)
        if (std::fabs(angle) >= least) {
            allowance = value;
            break;
        }
    // A negative angle takes 85 percent of the allowance, rounded up: -90 gives 0.690625 before
    // rounding.
    if (angle < 0) allowance = SharedControls::RoundUpTo16th(0.85 * allowance);
    return static_cast<float>(allowance);
}

float AngleCutOffset(double a, double b, double c) {
    if (a == 0) return 0;
    const float r = static_cast<float>(b / a);
    const double s = 1 / std::cos(r);
    const double t = std::tan(s * std::numbers::pi / 180);
    return static_cast<float>(SharedControls::RoundUpToInch((a - c) * t));
}

// The angle's sign does not matter and each band includes its lower end, so -30 with 3/8" glass
// gives 1.5.
float AngledWallExtra(double wallAngle, bool halfInch) {
    const double w = std::fabs(wallAngle);
    if (w >= 45) return halfInch ? 1.625f : 1.5625f;
    if (w >= 30) return halfInch ? 1.5625f : 1.5f;
    return halfInch ? 1.5f : 1.375f;
}

std::string DoorThicknessText() { return ThicknessText(Unit().TvnHalf); }
std::string ThicknessText(bool halfInch) { return halfInch ? "1/2" : "3/8"; }
float HalfThickness(bool halfInch) { return halfInch ? 0.25f : 0.1875f; }
std::string CoatingWashText() { return Unit().PellorWash ? "QXT WASH" : ""; }

std::string CoatingOrderCode() { return mParts::CoatingItemCode(); }

// Rounds first, so 3.6 counts as 4 and is even.
bool IsEven(double value) { return std::fmod(basic::Round(value), 2) == 0; }

// A number is taken as the index itself without a range check. A name must match exactly, and an
// unknown one gives -1.
int ColorIndexFromText(const std::string& text) {
    if (basic::IsNumeric(text)) return basic::CInt(text);
    static const char* const names[] = {"Chrome", "Polished Brass", "Nickel", "ORBz"};
    for (int i = 0; i < 4; ++i)
        if (text == names[i]) return i;
    return -1;
}

}  // namespace heavyglass::modSwingara

namespace heavyglass::modSwingara {

namespace {

bool Ticked(const char* name) { return FormTicked(name); }

// The sides the door hangs on: left for hinge left or French, right for
// hinge right or French.
bool HingedLeft() { return Ticked("OptHngLeft") || Ticked(names::optFrench); }
bool HingedRight() { return Ticked("OptHngRight") || Ticked(names::optFrench); }

// Applies the test to slot 0 of the hinged side. A French door has two such sides, and one that
// passes is enough.
template <class Test>
bool OnHingedSide(Test test) {
    return (HingedLeft() && test(SlotAt(true, 0))) || (HingedRight() && test(SlotAt(false, 0)));
}

// The duty's standard notch: hole, span and edge.
struct StandardNotchOf {
    double Hole, Span, Edge;
};
// Duties other than 1 and 3 have no standard notch, which callers must allow for.
std::optional<StandardNotchOf> DutyNotch() {
    if (Unit().HngType == 1) return StandardNotchOf{0.625, 2.25, 1.5};
    if (Unit().HngType == 3) return StandardNotchOf{0.625, 2.75, 1.5625};
    return std::nullopt;
}

}  // namespace

bool HingesOnGlass() {
    return OnHingedSide([](const PanelSlot& s) { return s.Kind != "Wall"; });
}
bool HingeSideIsButtress() {
    return OnHingedSide([](const PanelSlot& s) { return IsButtress(s.Kind); });
}
bool ButtressBelowDoorMiddle() {
    const float half = static_cast<float>(ToNumber(FormText(names::txtDrHeight)) / 2);
    return OnHingedSide([half](const PanelSlot& s) {
        return IsButtress(s.Kind) && static_cast<float>(s.ButtressHeight) < half;
    });
}
// Both ends are excluded: with an edge of 8 the buttress height must lie between 3 and 11.
bool LowerHingeNearButtress() {
    const double e = Unit().HngEdge;
    return OnHingedSide([e](const PanelSlot& s) {
        return IsButtress(s.Kind) && e - 5 < s.ButtressHeight && s.ButtressHeight < e + 3;
    });
}
bool UpperHingeNearButtress() {
    // The hinge's distance from the top of the unit: 84 - 72 + 8 = 20. Buttress heights from 17 to
    // 25 then count as near, ends included.
    const float x = static_cast<float>(ToNumber(FormText(names::txtUnitHeight)) -
                                       ToNumber(FormText(names::txtDrHeight)) + Unit().HngEdge);
    return OnHingedSide([x](const PanelSlot& s) {
        const float h = static_cast<float>(s.HeightR);
        return IsButtress(s.Kind) && h - 5 <= x && x <= h + 3;
    });
}

// This test and the two after it call the notch non-standard when the duty has none to compare
// with or when nchType is not 0.
bool IsNonStandardNotchHole() {
    return !DutyNotch() || Unit().nchType != 0 || Unit().nchHole != DutyNotch()->Hole;
}
bool IsNonStandardNotchSpan() {
    return !DutyNotch() || Unit().nchType != 0 || Unit().nchSpan != DutyNotch()->Span;
}
bool IsNonStandardNotchEdge() {
    return !DutyNotch() || Unit().nchType != 0 || Unit().nchEdge != DutyNotch()->Edge;
}

bool IsStandardNotch(bool quiet) {
    UnitState& u = Unit();
    // A duty without a standard notch counts as standard here, so it must be tested first: the
    // three checks would each answer the opposite.
    const bool standard = !DutyNotch() || (!IsNonStandardNotchHole() && !IsNonStandardNotchSpan() &&
                                           !IsNonStandardNotchEdge());
    Settings::TellNonStandard(standard, "Non-standard notch dimensions being used", quiet);
    u.StandardNotch = standard;
    return standard;
}

// The ticked box forces 3 whatever the duty; otherwise an unknown duty gives 0. The limits double
// for a French door, so at duty 3 a single door of 37 exceeds 36.75 and gets 3 hinges, while a
// French pair may reach 73.5 on 2 if its weight allows.
int HingeCount() {
    const int n = Ticked(names::optFrench) ? 2 : 1;
    if (Ticked("ck3Hinges")) return 3;
    double width, weight;
    if (Unit().HngType == 1)
        width = 30.75 * n, weight = 80.0 * n;
    else if (Unit().HngType == 3)
        width = 36.75 * n, weight = 110.0 * n;
    else
        return 0;
    return DoorWeight() > weight || ToNumber(FormText(names::txtDoorWidth)) > width ? 3 : 2;
}

}  // namespace heavyglass::modSwingara
