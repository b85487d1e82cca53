/*
 * Turns the measures, miters and fittings set on a side panel into its priced size, edge work,
 * hole and cutout counts. The setters and Add calls test the plumb conditions and second rise as
 * they stand at that moment, so the dimensions have to be set before them. ProcessData then clears
 * the old results, prices the enclosing blank and ends with CountCutouts, reading the program's
 * rules and the shared unit on the way.
 */
#include "heavyglass/common/glass/panel_lite.h"

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/lite_rules.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/numbers.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace heavyglass {

namespace {
const char* HingeCutout(int32_t type) {
    switch (type) {
        case 1:
            return "Standard_Notch";
        case 3:
            return "Heavy_Notch";
        case 6:
            return "GTG45_HD";
        case 8:
            return "GTG90_HD";
        default:
            return "";
    }
}
}  // namespace

void PanelLite::SetPanelIndex(const std::string& text) { panelIndex_ = basic::CInt(text); }

// On a left lite this is the wall edge and is taken as given. On a right lite it is the door edge,
// and a refused call leaves the former miter standing.
void PanelLite::SetMiterConditionL(float degrees) {
    if (side_ == Side::Left || PlumbConditionL == 0 || glass::Rules().InnerEndAtWall)
        miterL_ = degrees;
}

void PanelLite::SetMiterConditionR(float degrees) {
    if (side_ == Side::Right || PlumbConditionR == 0 || glass::Rules().InnerEndAtWall)
        miterR_ = degrees;
}

LiteFitting PanelLite::AddClip(int32_t type, int32_t location, int32_t from, float distance) {
    // Locations 7 and 8 are the second seat and rise. `from` moves along with the location, since
    // the edge it named belongs to the missing notch; the distance stays as given.
    if (location == 8 && PanelRise2 == 0) {
        location = 6;
        from = 5;
    } else if (location == 7 && PanelStep2 == 0) {
        location = 5;
        from = 6;
    }
    const UnitState& u = SharedVariables::Unit();
    const bool half = side_ == Side::Left ? u.LPnlHalf : u.RPnlHalf;
    clamps_.push_back({type, location, from, distance});
    AddCutoutAt(SharedVariables::ClampCutoutName(type, location, half), location);
    return clamps_.back();
}

void PanelLite::AddHinge(int32_t type, int32_t location, int32_t from, float distance) {
    hinges_.push_back({type, location, from, distance});
    AddCutoutAt(HingeCutout(type), location);
}

void PanelLite::AddTbar(float span, float edge, float bottom, bool fromRight) {
    // A bar at bottom 0 is kept; one without a span or an edge distance is dropped, which also
    // keeps it out of the hole count.
    if (span != 0 && edge != 0) tbars_.push_back({span, edge, bottom, fromRight});
}

void PanelLite::AddHook(float over, float down, bool fromRight) {
    // There is one hook per lite: a later call replaces it, and a zero measure leaves the earlier
    // one in place.
    if (over == 0 || down == 0) return;
    hookOver_ = over;
    hookDown_ = down;
    hookFromRight_ = fromRight;
}

float PanelLite::TbarFromLeft(const LiteTbar& t, float fromEdge) const {
    // With a body of 30 and 1/4 plumb on both sides, 4 from the right gives 30.5 - 0.5 - 4 = 26.
    // The hook at the top keeps the plumb parts in its width.
    return t.FromRight ? fullWidth() - PlumbConditionL - PlumbConditionR - fromEdge : fromEdge;
}

float PanelLite::HookFromLeft() const {
    return hookFromRight_ ? fullWidth() - hookOver_ : hookOver_;
}

float PanelLite::fullWidth() const {
    return PlumbConditionL + PanelWidth + Rise1PlumbCondition + PanelStep1 + Rise2PlumbCondition +
           PanelStep2 + PlumbConditionR;
}

float PanelLite::WallEdgeHeight() const {
    return PanelHeight - PanelRise1 - PanelRise2 + BottomLevelCondition + Step1LevelCondition +
           Step2LevelCondition + (glass::Rules().PanelHinges ? TopLevelCondition : 0);
}

bool PanelLite::CarriesRail() const {
    return PanelType == "Fixed" || PanelType == "Extra" || PanelType == "FixedN" ||
           PanelType == "ExtraN";
}

int PanelLite::RailHoleCount() const {
    // The rail plan placed them (its flags in the unit), as the drawing
    // shows them: the fixed panel's centre hole and maybe a second, the
    // extra panel's one or two.
    const UnitState& u = SharedVariables::Unit();
    // The flags add as 0 or 1. Other panel types fall through to the extra panel's flags, so
    // CountCutouts asks CarriesRail first.
    if (PanelType == "Fixed" || PanelType == "FixedN") return 1 + u.FixedBC2;
    return u.ExtraBC1 + u.ExtraBC2;
}

double PanelLite::RailHoleDrop() const {
    return glass::FormNumber(names::txtUnitHeight) - glass::FormNumber(names::txtDrHeight) +
           glass::RailHoleSettings().NchDown - SharedVariables::Unit().TopGap;
}

void PanelLite::ProcessData() {
    const LiteRules& rules = glass::Rules();
    // CountCutouts adds to the cutout counters without setting them first, so a second run relies
    // on this clearing.
    ClearResults();
    const float top = rules.PanelHinges ? TopLevelCondition : 0;
    monolithic_ = EdgeWork() == 0 && BottomLevelCondition == 0 && Step1LevelCondition == 0 &&
                  Step2LevelCondition == 0 && PlumbConditionL == 0 && PlumbConditionR == 0 &&
                  Rise1PlumbCondition == 0 && Rise2PlumbCondition == 0 && miterL_ == 0 &&
                  miterR_ == 0 && tbars_.empty() && clamps_.empty() && hinges_.empty();
    const float plumb = glass::Positive(PlumbConditionR) + glass::Positive(Rise1PlumbCondition) +
                        glass::Positive(Rise2PlumbCondition) + glass::Positive(PlumbConditionL);
    // One condition is taken, not the sum: the second seat's if positive, then the first's, then
    // the bottom's.
    const float level = Step2LevelCondition > 0   ? Step2LevelCondition
                        : Step1LevelCondition > 0 ? Step1LevelCondition
                                                  : glass::Positive(BottomLevelCondition);
    const double body = PanelWidth + PanelStep1 + PanelStep2;
    // The second step lies above both rises. Body 20, steps 10 and 6, rises 8 and 4, height 70: 36
    // * 70 - 80 - 72 = 2368.
    const double area =
        body * PanelHeight - PanelStep1 * PanelRise1 - PanelStep2 * (PanelRise1 + PanelRise2);
    const int h = PriceSize(body + plumb, PanelHeight + level, area);
    const float wallMiter = side_ == Side::Left ? miterL_ : miterR_;
    const float doorMiter = side_ == Side::Left ? miterR_ : miterL_;
    // A wall miter runs along the notched edge, a door miter the full height: h 72 with rises 8
    // and 4 gives 60 + 72.
    PriceEdges((wallMiter != 0 ? h - PanelRise1 - PanelRise2 : 0.0) + (doorMiter != 0 ? h : 0));
    outOfSquare_ = glass::OutOfSquareCount({BottomLevelCondition, Step1LevelCondition,
                                            Step2LevelCondition, PlumbConditionL, PlumbConditionR,
                                            Rise1PlumbCondition, Rise2PlumbCondition, top});
    notches_ = static_cast<int16_t>((PanelRise1 > 0 ? 1 : 0) + (PanelRise2 > 0 ? 1 : 0));
    CountCutouts();
}

void PanelLite::CountCutouts() {
    const LiteRules& rules = glass::Rules();
    holes_ = static_cast<int16_t>(2 * tbars_.size());
    for (const LiteFitting& h : hinges_) {
        if (h.Type == 8)
            holes_ += 2;
        else
            ++hingeCutouts_;
    }
    for (const LiteFitting& c : clamps_) {
        // Clips of types 1, 8, 17 and 2 together make one clamp cutout and 0 + 2 + 1 holes.
        switch (c.Type) {
            case 1:
                ++clampCutouts_;
                break;
            case 17:
                holes_ += 2;
                break;
            case 18:
                ++hingeCutouts_;
                break;
            case 8:
            case 9:
            case 10:
                break;
            case 19:
                if (rules.OffsetClipDrilled) ++holes_;
                break;
            default:
                ++holes_;
        }
    }
    if (hookOver_ > 0 && hookDown_ > 0) ++holes_;
    if (!rules.RailHoles) return;
    if (CarriesRail()) holes_ += static_cast<int16_t>(RailHoleCount());
    // The return panel is outside CarriesRail and has its single hole whatever the plan's flags
    // say.
    if (PanelType == "Return") ++holes_;
}

}  // namespace heavyglass
