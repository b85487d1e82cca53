#include "heavyglass/hinge/mod_swingara.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "heavyglass/common/dialogs/choice_lists.h"
#include "heavyglass/common/dialogs/handles.h"
#include "heavyglass/common/form/form_names.h"
#include "heavyglass/common/form/heavy_glass_form.h"
#include "heavyglass/common/start.h"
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

// The coating's catalogue code prefix; the class digit follows the dash.
constexpr const char* kCoatingPrefix = "PLR";

bool Has(const std::string& text, const char* mark) { return text.find(mark) != std::string::npos; }

const std::vector<PanelSlot>& SlotsOf(bool left) {
    return left ? Unit().LeftSlots : Unit().RightSlots;
}

const PanelSlot& SlotAt(bool left, int i) { return SlotsOf(left).at(static_cast<size_t>(i)); }

std::string FormText(const char* name) { return FormValue(name); }

int LastPostIndex(bool left) {
    forms::Form* form = ActiveWindow();
    auto* posts =
        form ? form->FindArray(left ? names::PostLeftOfDoor : names::PostRightOfDoor) : nullptr;
    return posts ? posts->UBound() : kLastPanelSlot;
}

bool IsWallBeyond(bool left, int post) {
    return post <= LastPostIndex(left) && basic::Left(SlotAt(left, post + 1).Kind, 4) == "Wall";
}

// Magnitude of a level or plumb text: 0 for the neutral word, else the
// fraction of its first five characters; negated by the negative word.
float SignedValue(const std::string& text, const char* neutral, const char* negative) {
    double v = text == neutral ? 0 : SharedControls::ParseFraction(basic::Left(text, 5));
    const std::string neg = negative;
    if (basic::Right(text, basic::Len(neg)) == neg) v = -v;
    return static_cast<float>(v);
}

float Plumb(const std::string& t) { return SignedValue(t, "Plumb", "in"); }
float Level(const std::string& t) { return SignedValue(t, "Level", "rise"); }
float Soffit(const std::string& t) { return SignedValue(t, "Level", "drop"); }

float WallAngle(bool left) {
    const std::vector<PanelSlot>& side = SlotsOf(left);
    const int n = static_cast<int>(side.size());
    for (int k = 0; k < n; ++k) {
        const std::string& kind = side[left ? n - 1 - k : k].Kind;
        if (basic::Left(kind, 4) != "Wall" || basic::Len(kind) <= 4) continue;
        const double read = basic::Val(basic::Replace(basic::Mid(kind, 6), "deg", ""));
        if (read == 45) return 90;
        if (read == -45) return -90;
        if (read == 22) return 135;
        if (read == -22) return -135;
        return static_cast<float>(read);
    }
    return 0;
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

bool DoorBesideLevelOrNotchInline() {
    return IsLevelOrNotchInline(SlotAt(true, 0).Kind) ||
           IsLevelOrNotchInline(SlotAt(false, 0).Kind);
}

double DoorAndInlinesWidth() {
    double width = ToNumber(FormText(names::txtDoorWidth));
    if (IsInline(SlotAt(false, 0).Kind)) width += SlotAt(false, 0).Width;
    if (IsInline(SlotAt(true, 0).Kind)) width += SlotAt(true, 0).Width;
    return width;
}

bool UnitEqualsDoorHeight() {
    const std::string unit = FormText(names::txtUnitHeight);
    return unit == FormText(names::txtDrHeight) || unit == FormText(names::txtDrHeight2);
}

bool HasTransom() { return FormText(names::ckTransom) == "1"; }

bool HasAdjustablePost() {
    for (int i = 1; i < kSlotCount; ++i)
        for (bool left : {true, false}) {
            const int a = std::abs(SlotAt(left, i).Post);
            if (a != 0 && a != 90 && a != 135 && a != 180) return true;
        }
    return false;
}

bool IsAdjustablePostAngle(int angle) {
    const int a = std::abs(angle);
    return a > 90 && a < 180 && a != 135;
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
float LeftWallPlumbValue() { return Plumb(FormText("cmbLeftWallPlumb")); }
float RightWallPlumbValue() { return Plumb(FormText("cmbRightWallPlumb")); }
float LeftWallPlumbAfter(int post) {
    return IsWallBeyond(true, post) ? Plumb(Unit().LeftWallPlumb) : 0;
}
float RightWallPlumbAfter(int post) {
    return IsWallBeyond(false, post) ? Plumb(Unit().RightWallPlumb) : 0;
}

double PlumbAtDoorHeight(double unitHeight, double plumb, double doorHeight) {
    if (unitHeight == 0) return 0;
    return SharedControls::RoundUpTo16th(doorHeight / unitHeight * plumb);
}

void FillLevelList(forms::ComboBox& combo) { ChoiceLists::FillLevelList(combo); }

void FillPlumbList(forms::ComboBox& combo, bool noInItems) {
    ChoiceLists::FillPlumbList(combo, noInItems);
}

void FillSixteenthsList(forms::ComboBox& combo, int first, int last) {
    ChoiceLists::FillSixteenthsList(combo, first, last);
}

std::string CutAngleText(double angle) {
    const std::string reverse = angle < 0 ? "Reverse " : "";
    if (angle == 0 || angle == 180) return reverse + "Sq Cut ";
    return reverse + basic::StrSingle(static_cast<float>((180 - std::fabs(angle)) / 2)) + " deg ";
}

float JointExtraLength(double angle) {
    static const std::pair<double, double> table[] = {{180, 3},     {157, 0.125},  {135, 0.3125},
                                                      {123, 0.375}, {112, 0.5625}, {101, 0.6875},
                                                      {90, 0.8125}};
    double allowance = 0;
    for (const auto& [least, value] : table)
        if (std::fabs(angle) >= least) {
            allowance = value;
            break;
        }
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

std::string CoatingOrderCode() {
    if (!Unit().Pellor) return "";
    const int n = SharedVariables::CountGlazedLites();
    if (n == 0) return "";
    return std::string(kCoatingPrefix) + "-" + (n == 1 ? "1" : n == 2 ? "2" : "3");
}

double ToNumber(const std::string& text) { return basic::IsNumeric(text) ? basic::CDbl(text) : 0; }

bool IsEven(double value) { return std::fmod(basic::Round(value), 2) == 0; }

std::string RestoreLeadingBlank(const std::string& text) {
    return basic::InStr(text, "/") == 2 ? " " + text : text;
}

int ColorIndexFromText(const std::string& text) {
    if (basic::IsNumeric(text)) return basic::CInt(text);
    static const char* const names[] = {"Chrome", "Polished Brass", "Nickel", "ORBz"};
    for (int i = 0; i < 4; ++i)
        if (text == names[i]) return i;
    return -1;
}

std::string AskSaveFileName(const std::string& title, const std::string& filter,
                            const std::string& defaultExt) {
    return SharedVariables::AskFileName(true, title, filter, defaultExt);
}

std::string AskOpenFileName(const std::string& title, const std::string& filter,
                            const std::string& defaultExt) {
    return SharedVariables::AskFileName(false, title, filter, defaultExt);
}

}  // namespace heavyglass::modSwingara

namespace heavyglass::modSwingara {

namespace {

bool Ticked(const char* name) { return FormTicked(name); }

// The sides the door hangs on: left for hinge left or French, right for
// hinge right or French.
bool HingedLeft() { return Ticked("OptHngLeft") || Ticked(names::optFrench); }
bool HingedRight() { return Ticked("OptHngRight") || Ticked(names::optFrench); }

template <class Test>
bool OnHingedSide(Test test) {
    return (HingedLeft() && test(SlotAt(true, 0))) || (HingedRight() && test(SlotAt(false, 0)));
}

int Handle() { return Unit().DoorHandle; }
bool HandleIn(std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), Handle()) != codes.end();
}

// The duty's standard notch: hole, span and edge.
struct StandardNotchOf {
    double Hole, Span, Edge;
};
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
bool LowerHingeNearButtress() {
    const double e = Unit().HngEdge;
    return OnHingedSide([e](const PanelSlot& s) {
        return IsButtress(s.Kind) && e - 5 < s.ButtressHeight && s.ButtressHeight < e + 3;
    });
}
bool UpperHingeNearButtress() {
    const float x = static_cast<float>(ToNumber(FormText(names::txtUnitHeight)) -
                                       ToNumber(FormText(names::txtDrHeight)) + Unit().HngEdge);
    return OnHingedSide([x](const PanelSlot& s) {
        const float h = static_cast<float>(s.HeightR);
        return IsButtress(s.Kind) && h - 5 <= x && x <= h + 3;
    });
}
bool HingeSidePanelIsHalfInch() {
    return (Unit().LPnlHalf && HingedLeft()) || (Unit().RPnlHalf && HingedRight());
}
bool StrikeSidePanelIsHalfInch() {
    if (Ticked(names::optFrench)) return false;
    return (Unit().RPnlHalf && Ticked("OptHngLeft")) || (Unit().LPnlHalf && Ticked("OptHngRight"));
}

bool IsDeluxeHandle() { return HandleIn({2, 12, 14, 20, 21}); }
bool IsLadderHandle() { return HandleIn({9, 13, 15, 22, 23}); }
bool IsSquareHandle() { return Handle() == 29; }
bool UsesSupportBars() {
    const auto& x = Unit().xHardware;
    return x[0] > 0 && x[1] + x[2] + x[9] + x[10] > 1;
}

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
    const bool standard = !DutyNotch() || (!IsNonStandardNotchHole() && !IsNonStandardNotchSpan() &&
                                           !IsNonStandardNotchEdge());
    Settings::TellNonStandard(standard, "Non-standard notch dimensions being used", quiet);
    u.StandardNotch = standard;
    return standard;
}

bool HasPanels() {
    auto panel = [](const std::string& k) { return !k.empty() && k[0] != 'W'; };
    return panel(SlotAt(true, 0).Kind) || panel(SlotAt(false, 0).Kind);
}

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

std::optional<int> TowelBarSpan() { return Handles::TowelBarSpan(); }

}  // namespace heavyglass::modSwingara
