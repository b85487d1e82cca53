/*
 * Answers questions about the unit being designed: what stands beside the door and beyond a post,
 * how far it is out of level or plumb, what the door glass weighs and which deducts differ from
 * the standard. Nothing is kept here; each call works from the shared unit state and the controls
 * of the active form, so both must be filled first. Slots are numbered outward from the door, with
 * slot 0 beside it and slot i+1 beyond post i. TowelBarSpan also writes back to the unit state.
 */
#include "heavyglass/common/state/door_module.h"

#include <array>
#include <cmath>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/choice_lists.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/form.h"

namespace heavyglass::DoorModule {

namespace {

using SharedVariables::Unit;

bool Has(const std::string& text, const char* mark) { return text.find(mark) != std::string::npos; }

const std::vector<PanelSlot>& SlotsOf(bool left) { return Unit().Slots(left); }

const PanelSlot& SlotAt(bool left, int i) { return SlotsOf(left).at(static_cast<size_t>(i)); }

std::string FormText(const char* name) { return FormValue(name); }

int LastPostIndex(bool left) {
    forms::Form* form = ActiveWindow();
    auto* posts =
        form ? form->FindArray(left ? names::PostLeftOfDoor : names::PostRightOfDoor) : nullptr;
    return posts ? posts->UBound() : kLastPanelSlot;
}

// The bound is tested first because the slot read lies one further out than the post; && then
// skips SlotAt for a post past the last one.
bool IsWallBeyond(bool left, int post) {
    return post <= LastPostIndex(left) && basic::Left(SlotAt(left, post + 1).Kind, 4) == "Wall";
}

// Magnitude of a level or plumb text: 0 for the neutral word, else the
// fraction of its first five characters; negated by the negative word.
float SignedValue(const std::string& text, const char* neutral, const char* negative) {
    // Five characters hold a fraction up to "13/16", so the direction word is cut off before
    // ParseFraction, which raises on a whole part that is no number. "3/16 in" is read as "3/16 "
    // and gives -0.1875 as a plumb.
    double v = text == neutral ? 0 : SharedControls::ParseFraction(basic::Left(text, 5));
    const std::string neg = negative;
    if (basic::Right(text, basic::Len(neg)) == neg) v = -v;
    return static_cast<float>(v);
}

float Plumb(const std::string& t) { return SignedValue(t, "Plumb", "in"); }
// Level and Soffit share the neutral word but take opposite signs: "3/16 drop" is 0.1875 as a
// level and -0.1875 as a soffit.
float Level(const std::string& t) { return SignedValue(t, "Level", "rise"); }
float Soffit(const std::string& t) { return SignedValue(t, "Level", "drop"); }

// The left side is searched from its last slot back, the right side from slot 0 on, which matters
// only when a side holds more than one angled wall.
float WallAngle(bool left) {
    const std::vector<PanelSlot>& side = SlotsOf(left);
    const int n = static_cast<int>(side.size());
    for (int k = 0; k < n; ++k) {
        const std::string& kind = side[left ? n - 1 - k : k].Kind;
        if (basic::Left(kind, 4) != "Wall" || basic::Len(kind) <= 4) continue;
        // The angle starts at the sixth character: "Wall 45deg" leaves "45", returned as 90.
        // Angles other than 45 and 22 come back as read, sign included.
        const double read = basic::Val(basic::Replace(basic::Mid(kind, 6), "deg", ""));
        if (read == 45) return 90;
        if (read == -45) return -90;
        if (read == 22) return 135;
        if (read == -22) return -135;
        return static_cast<float>(read);
    }
    return 0;
}

bool Ticked(const char* name) { return FormTicked(name); }

// The sides the door hangs on: left for hinge left or French, right for
// hinge right or French.
bool HingedLeft() { return Ticked("OptHngLeft") || Ticked(names::optFrench); }
bool HingedRight() { return Ticked("OptHngRight") || Ticked(names::optFrench); }

// The deduct of an edge choice against its standard: choices None, Low, Hi,
// Clips and Clamp in that order, X-Hi (7) as Hi; any other is never standard.
struct StandardDeduct {
    double UnitState::*Field;
    double Value;
};
// `row` is indexed by the choice number, so its entries must keep the order of the choices. The
// exact == works because the standards, such as 0.0625 and 0.1875, are held in a double without
// rounding.
bool IsStandardDeduct(const UnitState& u, int choice, const std::array<StandardDeduct, 5>& row) {
    if (choice == 7) choice = 2;
    if (choice < 0 || choice > 4) return false;
    return u.*row[static_cast<size_t>(choice)].Field == row[static_cast<size_t>(choice)].Value;
}

}  // namespace

bool IsLevel(const std::string& kind) { return Has(kind, "Lev"); }
bool IsButtress(const std::string& kind) { return Has(kind, "But"); }
bool IsNotched(const std::string& kind) { return Has(kind, "Nch"); }
bool IsDoubleNotch(const std::string& kind) { return Has(kind, "Dbl"); }
bool IsInline(const std::string& kind) { return Has(kind, "Inline"); }
bool IsLevelOrNotchInline(const std::string& kind) {
    return kind == "Lev Inline" || kind == "Nch Inline";
}

bool IsWallLeftOf(int post) { return IsWallBeyond(true, post); }
bool IsWallRightOf(int post) { return IsWallBeyond(false, post); }
bool IsAngledWallLeftOf(int post) {
    return IsWallLeftOf(post) && SlotAt(true, post + 1).Kind != "Wall";
}
bool IsAngledWallRightOf(int post) {
    return IsWallRightOf(post) && SlotAt(false, post + 1).Kind != "Wall";
}

double DoorAndInlinesWidth() {
    double width = ToNumber(FormText(names::txtDoorWidth));
    if (IsInline(SlotAt(false, 0).Kind)) width += SlotAt(false, 0).Width;
    if (IsInline(SlotAt(true, 0).Kind)) width += SlotAt(true, 0).Width;
    return width;
}

float LeftWallAngle() { return WallAngle(true); }
float RightWallAngle() { return WallAngle(false); }

float LeftPlumb1Value(int i) { return Plumb(SlotAt(true, i).Plumb1); }
float LeftPlumb2Value(int i) { return Plumb(SlotAt(true, i).Plumb2); }
float RightPlumb1Value(int i) { return Plumb(SlotAt(false, i).Plumb1); }
float RightPlumb2Value(int i) { return Plumb(SlotAt(false, i).Plumb2); }
float LeftLevel1Value(int i) { return Level(SlotAt(true, i).Level1); }
float LeftLevel2Value(int i) { return Level(SlotAt(true, i).Level2); }
float LeftLevel3Value(int i) { return Level(SlotAt(true, i).Level3); }
float RightLevel1Value(int i) { return Level(SlotAt(false, i).Level1); }
float RightLevel2Value(int i) { return Level(SlotAt(false, i).Level2); }
float RightLevel3Value(int i) { return Level(SlotAt(false, i).Level3); }
float LeftSoffitValue(int i) { return Soffit(SlotAt(true, i).Soffit); }
float RightSoffitValue(int i) { return Soffit(SlotAt(false, i).Soffit); }
// These two read the plumb from the form's controls; the After pair below reads the one held in
// the unit, and only where a wall follows the post.
float LeftWallPlumbValue() { return Plumb(FormText("cmbLeftWallPlumb")); }
float RightWallPlumbValue() { return Plumb(FormText("cmbRightWallPlumb")); }
float LeftWallPlumbAfter(int post) {
    return IsWallBeyond(true, post) ? Plumb(Unit().LeftWallPlumb) : 0;
}
float RightWallPlumbAfter(int post) {
    return IsWallBeyond(false, post) ? Plumb(Unit().RightWallPlumb) : 0;
}

void FillLevelList(forms::ComboBox& combo) { ChoiceLists::FillLevelList(combo); }

void FillPlumbList(forms::ComboBox& combo, bool noInItems) {
    ChoiceLists::FillPlumbList(combo, noInItems);
}

void FillSixteenthsList(forms::ComboBox& combo, int first, int last) {
    ChoiceLists::FillSixteenthsList(combo, first, last);
}

// Each side of the joint takes half of what the angle lacks to 180: 90 gives 45, 135 gives 22.5,
// and -90 gives 45 with "Reverse " in front.
std::string CutAngleText(double angle) {
    const std::string reverse = angle < 0 ? "Reverse " : "";
    if (angle == 0 || angle == 180) return reverse + "Sq Cut ";
    return reverse + basic::StrSingle(static_cast<float>((180 - std::fabs(angle)) / 2)) + " deg ";
}

// The right leaf is a subtraction, not a second rounding, so the leaves add up to the width:
// 57.0625 halves to 28.53125, the left becomes 28.5625 and the right 28.5.
std::pair<double, double> FrenchLeaves(double width) {
    const double left = SharedControls::RoundUpTo16th(width / 2);
    return {left, width - left};
}

double ToNumber(const std::string& text) { return basic::IsNumeric(text) ? basic::CDbl(text) : 0; }

std::string RestoreLeadingBlank(const std::string& text) {
    // A slash in second place means a one-digit numerator at the very start. "13/16" and the
    // already padded " 1/4" have it third, so a second call changes nothing.
    return basic::InStr(text, "/") == 2 ? " " + text : text;
}

bool HasPanels() {
    // Without the empty test an empty kind would count as a panel, since its k[0] is the null
    // character and not W.
    auto panel = [](const std::string& k) { return !k.empty() && k[0] != 'W'; };
    return panel(SlotAt(true, 0).Kind) || panel(SlotAt(false, 0).Kind);
}

// PanelInstall wins over AtTop, and neither counts when no panel stands beside the door. The area
// is rounded to whole square inches before the weight per square inch is applied: a 30.375 by
// 80.375 door without panels is 30 by 80, or 2400, hence 84 pounds, or 110.4 with TvnHalf.
double DoorWeight() {
    const UnitState& u = Unit();
    const double w = ToNumber(FormText(names::txtDoorWidth)) - 0.375;
    double deduct = 0.375;
    if (HasPanels()) {
        if (u.PanelInstall != 0)
            deduct = 0.75;
        else if (u.AtTop == 5)
            deduct = 2;
    }
    const double h = ToNumber(FormText(names::txtDrHeight)) - deduct;
    const double area = basic::Round(w * h);
    return basic::Round(area * (u.TvnHalf ? 0.046 : 0.035), 2);
}

bool HingeSidePanelIsHalfInch() {
    return (Unit().LPnlHalf && HingedLeft()) || (Unit().RPnlHalf && HingedRight());
}
bool StrikeSidePanelIsHalfInch() {
    // Both leaves of a French door are hinged, so there is no strike side to test.
    if (Ticked(names::optFrench)) return false;
    return (Unit().RPnlHalf && Ticked("OptHngLeft")) || (Unit().LPnlHalf && Ticked("OptHngRight"));
}

bool DoorBesideLevelOrNotchInline() {
    return IsLevelOrNotchInline(Unit().LeftSlots[0].Kind) ||
           IsLevelOrNotchInline(Unit().RightSlots[0].Kind);
}

bool IsPlainHandle() {
    return SharedVariables::HandleFamilyOf(Unit().DoorHandle) == HandleFamily::Plain;
}
bool IsDeluxeHandle() {
    return SharedVariables::HandleFamilyOf(Unit().DoorHandle) == HandleFamily::Deluxe;
}
bool IsLadderHandle() {
    return SharedVariables::HandleFamilyOf(Unit().DoorHandle) == HandleFamily::Ladder;
}
bool IsSquareHandle() { return Unit().DoorHandle == 29; }

bool UsesSupportBars() {
    const auto& x = Unit().xHardware;
    return x[0] > 0 && x[1] + x[2] + x[9] + x[10] > 1;
}

std::optional<int> TowelBarSpan() {
    UnitState& u = Unit();
    forms::Form* f = ActiveWindow();
    const forms::Control* noDoor = f ? f->Find("optNoDoor") : nullptr;
    // Either the unit's flag or a ticked optNoDoor is enough; a form without that control counts
    // as unticked. Leaving here also keeps tbSpan untouched.
    if (u.noDoor || (noDoor && noDoor->Get("Value").value_or("0") == "1")) return std::nullopt;
    const int span = SharedVariables::DoorTowelBarSpan();
    if (u.tbSpan == 0) u.tbSpan = static_cast<float>(span);
    return span;
}

bool CheckDoorDeducts() {
    const UnitState& u = Unit();
    const DoorGaps& standard = RunningProgram().StandardGaps;
    // A negative TopGap in the profile sets no standard for the top, so whatever gap the unit has
    // passes.
    const bool topGap = standard.TopGap < 0 || u.drTopGap == standard.TopGap;
    return Settings::TellNonStandard(u.drBtmGap == standard.BtmGap &&
                                         u.drDeduct == standard.Deduct && topGap &&
                                         !u.drDeductInline,
                                     "Non-standard door deducts are being used");
}

bool CheckWallDeducts() {
    const UnitState& u = Unit();
    // Only the field of the current choice is checked: AtWall 1 wants walldLow at 0.1875, and 7
    // uses the Hi entry, so walldHigh must be 0.3125.
    return Settings::TellNonStandard(IsStandardDeduct(u, u.AtWall,
                                                      {{{&UnitState::walldNone, 0.0625},
                                                        {&UnitState::walldLow, 0.1875},
                                                        {&UnitState::walldHigh, 0.3125},
                                                        {&UnitState::walldClip, 0.125},
                                                        {&UnitState::walldClamp, 0.0625}}}),
                                     "Non-standard wall deducts being used ");
}

bool CheckSettingBlockDeducts() {
    const UnitState& u = Unit();
    return Settings::TellNonStandard(IsStandardDeduct(u, u.AtBtm,
                                                      {{{&UnitState::setbNone, 0.0625},
                                                        {&UnitState::setbLow, 0.125},
                                                        {&UnitState::setbHigh, 0.125},
                                                        {&UnitState::setbClip, 0.0625},
                                                        {&UnitState::setbClamp, 0.0625}}}),
                                     "Non-standard panel deducts(settitng blocks) being used ");
}

std::string AskSaveFileName(const std::string& title, const std::string& filter,
                            const std::string& defaultExt) {
    return SharedVariables::AskFileName(true, title, filter, defaultExt);
}

std::string AskOpenFileName(const std::string& title, const std::string& filter,
                            const std::string& defaultExt) {
    return SharedVariables::AskFileName(false, title, filter, defaultExt);
}

bool HasAdjustablePost() {
    for (int i = 1; i < kSlotCount; ++i)
        for (bool left : {true, false}) {
            // The sign does not matter, so -90 is as standard as 90, and 0 never counts as
            // adjustable. SlotAt is asked for each slot below kSlotCount, so both sides must hold
            // that many.
            const int a = std::abs(SlotAt(left, i).Post);
            if (a != 0 && a != 90 && a != 135 && a != 180) return true;
        }
    return false;
}

}  // namespace heavyglass::DoorModule
