// Stock status of a door: see stock_status.h.
#include "main/pricing/stock_status.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/finishes.h"
#include "main/library/glass_sizes.h"
#include "main/library/price_lookup.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/catalogue.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/form.h"

namespace hubara {

namespace StockSizes {

namespace {

// Decides whether a door is a stock size and builds its stock code. Each Check function resets the
// state, runs the size search for its model, lets rules take the stock flag away again, and fills
// the height class and suffix, parts 0 and 4 of the code. Finish must come last: it passes the
// flag to SetStockDoorStatus, which sets SizeClass, has BuildStockCode add the width, glass and
// finish parts, and updates the form's label. The towel-bar tests in between stand apart and only
// read the left and right codes.
std::string& HeightClass() { return Unit().StockCodeParts[0]; }
std::string& Suffix() { return Unit().StockCodeParts[4]; }

bool DoorGlassIsKD() { return ControlText(names::DrGlass1) == "KD"; }

// Every test starts from a door that is no stock size, without a suffix
// and without a height class, so a class of an earlier test never leaks
// into the code of a door that searched nothing.
void StartTest() {
    UnitState& u = Unit();
    u.IsStockSize = 0;
    Suffix().clear();
    HeightClass().clear();
}

// Applies only when a door bead was chosen. It can only take the stock status away, so running it
// after a search that found nothing does no harm.
void BeadRule() {
    UnitState& u = Unit();
    if (u.DoorBeadChosen && ControlText(names::DrBead) != u.StockBead) u.IsStockSize = 0;
}

// The plumb amounts are texts, and only "0" counts as plumb. Doors with KD glass are exempt.
void PlumbRule() {
    UnitState& u = Unit();
    if (u.IsStockSize == 1 && !DoorGlassIsKD() &&
        (u.LeftWallPlumb != "0" || u.RightWallPlumb != "0")) {
        u.IsStockSize = 0;
    }
}

// Strike plates, combos and the 8-inch pull span come on no stock door.
void HandleRules() {
    UnitState& u = Unit();
    if (u.IsStockSize != 1) return;
    if (u.HandleKind == "Strike Plate" || u.HandleKind == "Cp/Tb Combo") u.IsStockSize = 0;
    if (u.PullSpan == 8 && !DoorGlassIsKD()) u.IsStockSize = 0;
}

// One step of a height scale: heights strictly above it take the code, until the next step is
// passed.
struct Threshold {
    double above;
    const char* code;
};

// The code of the highest threshold the height is strictly above.
std::string ClassAbove(double height, std::initializer_list<Threshold> thresholds) {
    std::string code;
    // The last step passed wins, so the list must be in ascending order. With steps 0, 57.75,
    // 66.75 and 71.75 a height of 57.75 still has the first code and 72 has the fourth; a height
    // of 0 has none.
    for (const Threshold& t : thresholds)
        if (height > t.above) code = t.code;
    return code;
}

// Matches listed heights exactly, with no nearest size. The two lowest have a class only when
// framed; an empty class keeps BuildCode from composing the usual code.
std::string HingeHeightClass(double h, bool framed) {
    struct Exact {
        double height;
        const char* framed;
        const char* other;
    };
    static constexpr Exact kClasses[] = {
        {65.75, "QA", ""},          {65.9375, "QA", ""},      {66.9375, "QA", "QAE"},
        {70.9375, "QAV", "QAEV"},   {74.9375, "QAM", "QAEM"}, {79.9375, "QAW", "QAEW"},
        {83.9375, "QAVM", "QAEVM"},
    };
    for (const Exact& c : kClasses)
        if (h == c.height) return framed ? c.framed : c.other;
    return {};
}

void Finish() { SharedControls::SetStockDoorStatus(Unit().IsStockSize); }

}  // namespace

void CheckHingeStock() {
    UnitState& u = Unit();
    StartTest();
    const bool cpull = u.HandleKind == "C-Pull";
    // Model 0 means no search, so a door style other than 1 or 2 stays at the not-stock value set
    // by StartTest.
    int model = 0;
    if (u.DoorStyle == 1) model = cpull ? 38 : 18;
    if (u.DoorStyle == 2) model = cpull ? 20 : 19;
    if (model) {
        SharedControls::FindStockSizeForModel(model);
        if (u.IsStockSize == 1) BeadRule();
    }
    HandleRules();
    const bool transom = u.TransomOption > 1;
    // With a transom option above 1 the door's own height counts, otherwise the unit's. A height
    // of 70.5 with an adjustment of 0.4375 gives 70.9375, which is QAV when framed and QAEV when
    // not.
    const double h = (transom ? u.DoorHeight : u.UnitHeight) + u.ThresholdHeightAdjust;
    HeightClass() = HingeHeightClass(h, u.DoorStyle == 1);
    if (cpull) Suffix() = "CP";
    Finish();
}

void CheckHybridStock() {
    UnitState& u = Unit();
    StartTest();
    const bool cpull = u.HandleKind == "C-Pull";
    // Only style 2 with a C-pull is searched; other hybrid doors stay non-stock, though their
    // height class is still filled.
    if (u.DoorStyle == 2 && cpull) {
        SharedControls::FindStockSizeForModel(60);
        if (u.IsStockSize == 1) BeadRule();
    }
    HandleRules();
    // Takes the unit height as it is, without the transom choice and threshold adjustment of
    // CheckHingeStock.
    const double h = u.UnitHeight;
    if (h == 69.3125)
        HeightClass() = "ZAEV";
    else if (h == 73.3125)
        HeightClass() = "ZAEM";
    else if (h == 78.3125)
        HeightClass() = "ZAEW";
    if (cpull) Suffix() = "CP";
    Finish();
}

void CheckOxbStock() {
    StartTest();
    SharedControls::FindStockSizeForModel(4);
    BeadRule();
    HeightClass() =
        ClassAbove(Unit().UnitHeight, {{0, "GN"}, {57.75, "GM"}, {66.75, "GR"}, {71.75, "GRM"}});
    Finish();
}

void CheckHvbStock() {
    StartTest();
    SharedControls::FindStockSizeForModel(1);
    BeadRule();
    HeightClass() =
        ClassAbove(Unit().UnitHeight, {{0, "BN"}, {58.5, "BM"}, {67.5, "BR"}, {72.5, "BRM"}});
    Finish();
}

void CheckLqbStock() {
    UnitState& u = Unit();
    StartTest();
    // Only handle styles 0 and 7 are searched; with the others the flag stays 0.
    if (u.HandleStyle == 0) SharedControls::FindStockSizeForModel(43);
    if (u.HandleStyle == 7) SharedControls::FindStockSizeByHandles(80);
    BeadRule();
    HeightClass() =
        ClassAbove(u.UnitHeight, {{0, "VN"}, {58.25, "VM"}, {67.25, "VR"}, {72.25, "VRM"}});
    if (u.HandleStyle == 7) Suffix() = "YT";
    Finish();
}

void CheckLmbStock() {
    UnitState& u = Unit();
    StartTest();
    const int style = u.HandleStyle;
    switch (style) {
        case 4:
            SharedControls::FindStockSizeForModel(51);
            break;
        case 6:
            SharedControls::FindStockSizeForModel(48);
            break;
        case 5:
            SharedControls::FindStockSizeByHandles(49);
            break;
        case 2:
        case 10:
        case 12:
        case 16:
        case 17:
            SharedControls::FindStockSizeByHandles(50);
            break;
        case 1:
        case 14:
        case 15:
            SharedControls::FindStockSizeByHandles(52);
            break;
        case 3:
            SharedControls::FindStockSizeByHandles(53);
            break;
        case 18:
            SharedControls::FindStockSizeByHandles(70);
            break;
        // Also takes styles 9 and 11, whose result is set back to 0 after the switch whatever the
        // search found.
        default:
            SharedControls::FindStockSizeForModel(5);
            break;
    }
    if (style == 9 || style == 11) u.IsStockSize = 0;
    if (!DoorGlassIsKD()) BeadRule();
    PlumbRule();
    HeightClass() = ClassAbove(
        u.UnitHeight, {{0, "JN"}, {58.25, "JM"}, {67.25, "JR"}, {72.25, "JRM"}, {76.25, "JRW"}});
    // Appended after the class is known: a style 6 door 73 inches high gets JRM and so JRMK.
    if (style == 6) HeightClass() += "K";
    static const std::pair<int, const char*> kSuffixes[] = {
        {4, "YN"}, {5, "YP"}, {2, "YT"}, {1, "YK"}, {3, "YY"}, {8, "YQ"}, {18, "YF"}};
    for (const auto& [s, code] : kSuffixes)
        if (style == s) Suffix() = code;
    Finish();
}

void CheckTvbStock() {
    UnitState& u = Unit();
    StartTest();
    // A model number of 0 means that there is nothing to search.
    const int model = SharedControls::TvbModelNumber();
    if (model) SharedControls::FindStockSizeByHandles(model);
    if (model == 37 && u.HandleStyle == 17) u.IsStockSize = 0;
    PlumbRule();
    HeightClass() = ClassAbove(u.UnitHeight, {{0, "UN"}, {58, "UR"}, {71, "URM"}, {75, "URW"}});
    // The prefix is added only to an existing class. A lone Z would make part 0 non-empty, and
    // BuildCode would take it for a height class. At 72 inches URM becomes ZURM.
    if (!HeightClass().empty() && ControlText(names::DrBead) == "3/8")
        HeightClass() = "Z" + HeightClass();
    if (u.HandleStyle == 4) Suffix() = "YN";
    if (u.HandleStyle == 1) Suffix() = "YK";
    if (u.HandleStyle == 2) Suffix() = "YT";
    Finish();
}

void CheckHvhStock() {
    StartTest();
    SharedControls::FindStockSizeForModel(47);
    BeadRule();
    // The limits are exclusive: 70 inches is still BDV, and only a greater height is BDM.
    HeightClass() = ClassAbove(Unit().UnitHeight, {{0, "BD"}, {66, "BDV"}, {70, "BDM"}});
    Finish();
}

void CheckHvpStock() {
    StartTest();
    SharedControls::FindStockSizeForModel(2);
    BeadRule();
    HeightClass() = ClassAbove(Unit().UnitHeight, {{0, "BW"}, {66.75, "BWV"}});
    Finish();
}

void InstallStockRules() { SharedControls::RestoreStockRules(); }

namespace {

int Left() { return Unit().TowelBarLeft; }
int Right() { return Unit().TowelBarRight; }
// True when at least one of the two sides has one of the codes.
bool Either(std::initializer_list<int> codes) {
    for (int c : codes)
        if (Left() == c || Right() == c) return true;
    return false;
}
// Number of holes for a towel-bar code. Codes not listed, among them 1, 2 and 132, count as 0.
int Holes(int code) {
    if (code == 12 || code == 13) return 1;
    if ((code >= 4 && code <= 11) || (code >= 14 && code <= 16)) return 2;
    return 0;
}
// Tries both ways round, so it does not matter which side has which code. It takes plain function
// pointers, so the lambdas passed in must not capture anything.
bool OneEach(bool (*first)(int), bool (*second)(int)) {
    return (first(Left()) && second(Right())) || (first(Right()) && second(Left()));
}

}  // namespace

// Code 1 on both sides; one side alone is not enough.
bool HasNoHandles() { return Left() == 1 && Right() == 1; }
bool HasCode14() { return Either({14}); }
bool HasCode15Or16() { return Either({15, 16}); }
bool HasCode8Or9Tbar() { return Either({8, 9}); }
bool HasCode10Or11Tbar() { return Either({10, 11}); }
bool HasThruGlassTbar() { return Either({4, 5, 6, 7}); }
bool IsCode2With132() {
    return OneEach([](int c) { return c == 2; }, [](int c) { return c == 132; });
}
// The two codes may differ: 12 on one side and 13 on the other pass.
bool BothOneHole() { return Holes(Left()) == 1 && Holes(Right()) == 1; }
bool BothTwoHoles() { return Holes(Left()) == 2 && Holes(Right()) == 2; }
bool IsTwoHolesWith132() {
    return OneEach([](int c) { return Holes(c) == 2; }, [](int c) { return c == 132; });
}
// For example 14 on one side and 12 on the other, in either order.
bool IsTwoHolesWithOneHole() {
    return OneEach([](int c) { return Holes(c) == 2; }, [](int c) { return Holes(c) == 1; });
}

}  // namespace StockSizes

namespace SharedControls {

namespace {

// Conditions that rule out a door whose size is stock. Handle style 10, for instance, can be found
// as a stock size by CheckLmbStock and still ends as "Non-Stock" here.
bool DemotedFromStock() {
    const UnitState& u = Unit();
    const std::string glass = ControlText(names::DrGlass1);
    if (u.TransomOption == 3) return true;
    // The wider header counts only on forms whose name does not begin with F.
    if (ExtraHeaderWidth() > 0 && basic::Left(ActiveFormName(), 1) != "F") return true;
    if (u.FinishIndex == 6) return true;
    if (u.HandleKind == "C-Pull" &&
        Catalogue::HasKitCode("CPullNeverStock", ControlCaption(names::optCPull))) {
        return true;
    }
    if (u.HandleStyle == 4 && glass != "KD") return true;
    if (u.HandleStyle >= 8 && u.HandleStyle <= 12) return true;
    return u.PolyStrike;
}

}  // namespace

void SetStockDoorStatus(int isStock) {
    UnitState& u = Unit();
    if (isStock != 1) {
        u.SizeClass = "Custom Door";
        u.StockCode.clear();
    } else {
        // Has to be set before the build, because BuildCode composes a code only for a "Stock
        // Door".
        u.SizeClass = "Stock Door";
        LmoDoorPrint::BuildStockCode();
        if (DemotedFromStock()) {
            // A stock size that is ruled out is "Non-Stock", while a size that was not found is
            // "Custom Door". Both end without a code.
            u.SizeClass = "Non-Stock";
            u.StockCode.clear();
        }
    }
    // The current form may lack this label; the unit state is already set by then.
    if (auto* label = CurrentControl<forms::Control>(names::Label8)) {
        label->Set("Caption", u.SizeClass);
        label->SetToolTipText(u.StockCode);
    }
}

}  // namespace SharedControls

namespace LmoDoorPrint {

namespace {

std::string WidthDigits(const UnitState& u) {
    // The whole inches, however many digits they have.
    std::string digits = basic::Str(basic::Fix(u.DoorWidth));
    // Half inches end in 5 and everything else in 0: 30.5 formats as 30.5000 and gets the 5, while
    // 30 and 30.25 both get 0.
    digits += basic::Right(basic::Format(u.DoorWidth, "00.0000"), 4) == "5000" ? "5" : "0";
    if (u.IsHybrid) digits += u.HingeSide == "Left" ? "L" : "R";
    return digits;
}

// On a form with "Bypass" in its caption the digit is doubled, so Rain is 44 instead of 04; KD is
// 00 on both. Without an active form the plain codes apply, and an unlisted glass gives an empty
// part.
std::string GlassCode(const std::string& glass) {
    const forms::Form* form = Unit().ActiveForm;
    const bool bypass = form && basic::InStr(form->Caption(), "Bypass") > 0;
    if (glass == "KD") return "00";
    if (glass == "Aquatex") return bypass ? "11" : "01";
    if (glass == "Pattern 62") return bypass ? "22" : "02";
    if (glass == "Clear") return bypass ? "33" : "03";
    if (glass == "Rain") return bypass ? "44" : "04";
    return {};
}

// Fills parts 1 to 3 from the unit; parts 0 and 4 must already be there from the Check function. A
// framed C-pull door of class QAV with width digits 300 and clear glass gives QAV300-03, then the
// finish code and CP.
void BuildCode() {
    UnitState& u = Unit();
    auto& parts = u.StockCodeParts;
    parts[1] = WidthDigits(u);
    parts[3] = SharedControls::StockFinishCode(u.FinishIndex);
    parts[2] = GlassCode(ControlText(names::DrGlass1));
    u.StockCode.clear();
    if (u.SizeClass == "Stock Door" && !parts[0].empty())
        u.StockCode = parts[0] + parts[1] + "-" + parts[2] + parts[3] + parts[4];
    // This one size replaces the code composed above and does not need a height class. Only the
    // last character of the finish part is used.
    if (u.SizeClass == "Stock Door" && u.DoorStyle == 2 && u.UnitHeight == 68.25 &&
        u.DoorWidth == 30 && parts[4] == "CP") {
        u.StockCode = Catalogue::KitCode("SpecialFramelessDoor") + basic::Right(parts[3], 1);
    }
    // Comes last so that it also clears the special code.
    if (u.NoDoor) u.StockCode.clear();
}

}  // namespace

void BuildStockCode() {
    // A catalogue that cannot be read leaves the code as far as it was built.
    basic::IgnoringErrors<basic::RuntimeError>(BuildCode);
}

}  // namespace LmoDoorPrint

}  // namespace hubara
