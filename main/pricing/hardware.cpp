/*
 * Chooses the part numbers of a unit's hardware from its style, handle, glass and finish. The Add
 * functions look up a catalogue role with PartCode, and Column appends the finish and passes the
 * result to AddHardwareLine, so the order of the calls is the order of the columns. The handle
 * part functions return their text instead of writing it. Nothing is stored here: Unit() and the
 * form's controls are read at the moment of the call and must be filled in before it.
 */
#include "main/pricing/hardware.h"

#include <initializer_list>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/part_codes.h"
#include "main/pricing/stock_kits.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"

namespace hubara::Hardware {

namespace {

using SharedControls::AddHardwareLine;
using SharedControls::PartCode;

bool OneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// F() and Fs() differ only for finish 1 and 9, where F() gives "1" and "9" and Fs() gives "0" for
// both.
std::string F() { return FinishDigit(Unit().FinishIndex); }
std::string Fs() { return FinishDigit(Unit().FinishIndex, -1); }
std::string DoorGlass() { return ControlText(names::DrGlass1); }
// Finish index 6 has the same finish character as index 0, so it has to be tested by index here.
bool KnockDownOrPainted() { return DoorGlass() == "KD" || Unit().FinishIndex == 6; }

// A column of a part with its finish; nothing when the catalogue lacks it.
void Column(const std::string& part, const std::string& finish = {}) {
    // The part is tested before the finish is added; otherwise a failed lookup would be written as
    // a lone finish character.
    if (!part.empty()) AddHardwareLine(part + finish);
}

void FramedDoorColumns() {
    const UnitState& u = Unit();
    Column(PartCode("FramedDoorBase"), Fs());
    if (u.HandleKind == "Standard") Column(PartCode("FramedStandardHandle"), F());
    if (KnockDownOrPainted()) Column(PartCode("FramedKnockDown"), Fs());
    // Called whatever the handle is; it returns by itself when there is no kit caption or no part
    // for it.
    AddCPullKitParts();
}

void FramelessDoorColumns() {
    // A kit code of either kind suppresses only the columns below. The combo and transom columns
    // are added by AddHingedDoorHardware and still appear.
    if (SharedControls::DoorKitCode() || SharedControls::HybridDoorKitCode()) return;
    const UnitState& u = Unit();
    const std::string bead = ControlText(names::DrBead);
    // The bead text is also the catalogue variant, so other beads get no standard handle column.
    if (u.HandleKind == "Standard" && (bead == "1/4" || bead == "3/16"))
        Column(PartCode("FramelessStandardHandle", bead), F());
    if (u.HandleKind == "Strike Plate") Column(PartCode("StrikePlate"), F());
    if (u.HandleKind == "C-Pull") {
        AddCPullKitParts();
        Column(PartCode("StrikePlate"), F());
    }
    if (KnockDownOrPainted()) Column(PartCode("FramelessKnockDown"));
}

void ComboColumns() {
    const UnitState& u = Unit();
    const int size = basic::CInt(u.TowelBarSize);
    const std::string variant = std::to_string(size);
    if (u.DoorStyle == 2) {
        if (OneOf(size, {18, 20, 24})) {
            // Size 20 takes the ComboSpan8 role at any pull span, while 18 and 24 take it only at
            // a span of 8.
            const char* role = u.PullSpan == 8 || size == 20 ? "ComboSpan8" : "Combo";
            Column(PartCode(role, variant), F() + "B");
        }
        // Written for every size, even one without a combo part.
        Column(PartCode("StrikePlate"), F());
        return;
    }
    if (!OneOf(size, {18, 20, 24})) return;
    const int f = u.FinishIndex;
    // Only these pairs of size and finish end in "B": size 20 in finish 8 ends in "RB", size 24 in
    // the same finish in "R".
    const bool lettered = (size == 18 && OneOf(f, {0, 9})) || (size == 20 && OneOf(f, {0, 8, 9})) ||
                          (size == 24 && f == 9);
    Column(PartCode("FramedCombo", variant), F() + (lettered ? "B" : ""));
}

void OperableTransomColumns() {
    SharedControls::AddCutSheetColumn("", true);
    SharedControls::AddCutSheetColumn("", false);
    Column(PartCode("StrikePlate"), F());
    // Parts 1 and 2 use the fallback finish, so in finish 9 they end in "0" while part 3 and the
    // strike plate end in "9".
    Column(PartCode("OperableTransom", "1"), Fs());
    Column(PartCode("OperableTransom", "2"), Fs());
    Column(PartCode("OperableTransom", "3"), F());
    if (KnockDownOrPainted()) Column(PartCode("FramelessKnockDown"));
}

bool StockDoor() { return Unit().SizeClass == "Stock Door"; }

}  // namespace

std::string FinishDigit(int finishIndex, int silverFallback) {
    // Only -1 turns the fallback on; any other value behaves like the default 0.
    const bool fallback = silverFallback == -1;
    switch (finishIndex) {
        case 0:
        case 6:
            return "0";
        case 1:
            return fallback ? "0" : "1";
        case 2:
            return "2";
        case 3:
            return "3";
        case 7:
            return "7";
        case 8:
            // A letter, which is why the finish character is handled as text and not as a number.
            return "R";
        case 9:
            return fallback ? "0" : "9";
        default:
            return {};
    }
}

// The stock door and no-door tests guard the door columns only; a stock door with a combo handle
// or an operable transom still gets those columns.
void AddHingedDoorHardware() {
    const UnitState& u = Unit();
    if (!StockDoor() && !u.NoDoor) {
        if (u.DoorStyle == 1) FramedDoorColumns();
        if (u.DoorStyle == 2) FramelessDoorColumns();
    }
    if (u.HandleKind == "Cp/Tb Combo") ComboColumns();
    if (u.TransomOption == 3) OperableTransomColumns();
}

void AddCPullKitParts() {
    // The option's caption is the kit name, used both for the lookup and for the letter rule
    // below.
    const std::string kit = ControlCaption(names::optCPull);
    const std::string part = PartCode("CPullKit", kit);
    if (kit.empty() || part.empty()) return;
    const int f = Unit().FinishIndex;
    // In finish 2 a CK-6C part ends in "2B" and a CK-8C part in "2".
    const bool lettered =
        (kit == "CK-6C" && OneOf(f, {0, 2, 6, 7, 8, 9})) || (kit == "CK-8C" && OneOf(f, {0, 8, 9}));
    Column(part, F() + (lettered ? "B" : ""));
}

// The kit letter is tested before the bar style, so a "D" kit with style 15 takes the TowelBarD
// family. Only the last family adds "B" after the finish.
std::string TowelBarPart(double length) {
    const std::string letter = SharedControls::CPullStyleLetter();
    const int style = Unit().HandleStyle;
    const std::string variant = basic::Str(length);
    std::string part, suffix;
    if (letter == "D")
        part = PartCode("TowelBarD", variant);
    else if (letter == "L" || OneOf(style, {15, 17}))
        part = PartCode("TowelBarLadder", variant);
    else if (OneOf(style, {14, 16}))
        part = PartCode("TowelBarDeluxe", variant);
    else {
        part = PartCode("TowelBar", variant);
        suffix = "B";
    }
    // Testing the part first keeps the result empty when there is no bar, instead of a bare finish
    // ending.
    return part.empty() ? std::string() : part + F() + suffix;
}

std::string KnobPart() { return PartCode("Knob") + F(); }
std::string TbarPullPart() { return PartCode("TbarPull") + F(); }
std::string PullPart() {
    return PartCode("FingerPull", Unit().HandleStyle == 18 ? "18" : "") + F();
}

void AddOxbHardware() {
    if (StockDoor()) return;
    Column(PartCode("OxbBase"), F());
    // Only KD glass adds the knock-down parts on this line; finish 6 does so on the Hvb and Lqb
    // lines.
    if (DoorGlass() == "KD") {
        Column(PartCode("BypassKnockDown"), Fs());
        Column(PartCode("BypassKnockDownFixed"));
    }
}

void AddHvbHardware() {
    if (StockDoor()) return;
    Column(PartCode("HvbBase"), F());
    if (KnockDownOrPainted()) {
        Column(PartCode("BypassKnockDown"), Fs());
        // This part number carries no finish ending.
        Column(PartCode("BypassKnockDownFixed"));
    }
}

void AddLqbHardware() {
    if (StockDoor()) return;
    Column(PartCode("LqbBase"), Fs());
    if (Unit().HandleStyle == 0) Column(PartCode("LqbStandardBar"), F());
    if (KnockDownOrPainted()) Column(PartCode("LqbKnockDown"), Fs());
}

// The heavy-glass frameless line writes its hardware for stock doors too.
void AddTvbHardware() {
    const std::string bead = ControlText(names::DrBead);
    // The bead is the variant of both lookups, so another bead writes no columns.
    if (bead != "1/4" && bead != "3/8") return;
    Column(PartCode("TvbHardware1", bead), Fs());
    Column(PartCode("TvbHardware2", bead), F());
}

void AddLmbHardware() {
    if (StockDoor()) return;
    switch (Unit().HandleStyle) {
        case 0:
            Column(PartCode("LmbAcrylicBar"), F());
            Column(PartCode("LmbCommonHandle"), Fs());
            break;
        case 8:
            Column(PartCode("LmbFingerPull"), F());
            Column(PartCode("LmbCommonHandle"), Fs());
            break;
        case 6:
            Column(PartCode("LmbMetalBar"), F());
            Column(PartCode("LmbMetalBar2"), Fs());
            break;
        case 5:
            // This style takes the full finish before "YP": finish 1 ends in "1YP", where the
            // other styles' common handle ends in "0".
            Column(PartCode("LmbCommonHandle"), F() + "YP");
            break;
        default:
            Column(PartCode("LmbCommonHandle"), Fs());
            break;
    }
    // The base follows the handle parts here, whereas the Oxb, Hvb and Lqb lines write it first.
    Column(PartCode("LmbBase"), Fs());
}

}  // namespace hubara::Hardware
