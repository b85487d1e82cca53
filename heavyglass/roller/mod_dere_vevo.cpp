/*
 * Resets the shared unit state for a new configuration and answers questions about it for the
 * roller door. Kind and handle tests work on the text or code passed in, while the towel-bar span
 * and the standard-value tests read the one shared unit. TowelBarSpan also writes to that unit,
 * storing the span it looks up. The size-box check works on the form's control itself and may show
 * a message and replace its text.
 */
#include "heavyglass/roller/mod_dere_vevo.h"

#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/reset.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"

namespace heavyglass::modDereVevo {

namespace {

using SharedVariables::Unit;

// A case-sensitive search anywhere in the text, so one kind can answer several tests: "Dbl Nch
// Return" is a return, notched and double notched.
bool Has(const std::string& kind, const char* mark) { return kind.find(mark) != std::string::npos; }

}  // namespace

// Only the members named here are reset; a field added to UnitState keeps its old value across a
// new unit until it joins the list.
void ResetUnit() {
    UnitState& u = Unit();
    ResetFields(
        u, &UnitState::Qty, &UnitState::NoInstall, &UnitState::NoChannel, &UnitState::drLevSide,
        &UnitState::drLevMove, &UnitState::drLevVal, &UnitState::LeftSlots, &UnitState::RightSlots,
        &UnitState::AcrylicDam, &UnitState::MetalDam, &UnitState::OptionalGuide,
        &UnitState::strHandle, &UnitState::DoorStrike, &UnitState::clampFace, &UnitState::DoorKD,
        &UnitState::PanelInstall, &UnitState::AtWall, &UnitState::AtTop, &UnitState::AtBtm,
        &UnitState::WallGap, &UnitState::BtmGap, &UnitState::TopGap, &UnitState::Pellor,
        &UnitState::PellorWash, &UnitState::ManualClamps, &UnitState::ManualTbars,
        &UnitState::ManualHooks, &UnitState::xHardware, &UnitState::partsLocked,
        &UnitState::LockReason, &UnitState::OptionsConfirmed, &UnitState::KOVGlassPricing,
        &UnitState::StockLiteIndex, &UnitState::StartStockDoor, &UnitState::EntryErrorFlag,
        &UnitState::OverrideAnswer, &UnitState::CurrentSlot, &UnitState::ColorCode,
        &UnitState::DoorGlassIndex, &UnitState::FixedDoorWidth, &UnitState::Comments,
        &UnitState::Complaint, &UnitState::ReturnEmail, &UnitState::ordpart, &UnitState::ordnumber,
        &UnitState::BuildDate, &UnitState::ShipDate, &UnitState::ordship, &UnitState::glassOnly);
    // These start from set values instead. Of the two glasses only the descriptions are emptied,
    // so their other data stays.
    u.strDoorLev = "Level";
    u.DoorHandle = 1;
    u.DoorGlass.Description.clear();
    u.PanelGlass.Description.clear();
    AutoFittings() = AutoFittingLists{};
}

int ColorIndexFromText(const std::string& text) {
    // The number is not checked against the finish list: "7" gives 7, so a caller must test the
    // range before using it as an index.
    if (basic::IsNumeric(text)) return basic::CInt(text);
    // The hinged programs' names of the same three finishes.
    static const char* const older[] = {"Chrome", "Nickel", "ORBz"};
    // Both name lists must keep the same order, because the shared index is the answer: "Brushed
    // Stainless" and "Nickel" both give 1. Case has to match.
    for (int i = 0; i < static_cast<int>(std::size(older)); ++i)
        if (text == kColorNames[i] || text == older[i]) return i;
    return -1;
}

bool AcceptSize(forms::TextBox& box, const std::string& message, const std::string& reset) {
    const std::string text = basic::Trim(box.Text());
    // One digit is required and the other signs are limited: "12 1/2" goes on to the sixteenth
    // check, "abc" and "12in" are refused here.
    const bool digits = text.find_first_of("0123456789") != std::string::npos;
    if (!digits || text.find_first_not_of("0123456789./- m") != std::string::npos) {
        forms::MsgBox(message, forms::Buttons::OK, forms::Icon::Critical, "Error");
        box.SetText(reset);
        box.SetFocus();
        return false;
    }
    return SharedControls::AcceptSixteenth(box, message, reset);
}

// A text that is not a number as a whole gives 0, so "12abc" does not pass as 12.
double ToNumber(const std::string& text) { return basic::IsNumeric(text) ? basic::Val(text) : 0; }

bool IsReturn(const std::string& kind) { return Has(kind, "Return"); }
bool IsLevel(const std::string& kind) { return Has(kind, "Lev"); }
bool IsButtress(const std::string& kind) { return Has(kind, "But"); }
bool IsNotchedPanel(const std::string& kind) {
    return Has(kind, "Nch") || kind == "FixedN" || kind == "ExtraN";
}
// The seats count only for the door-line kinds; a slot's kind says it in its text.
bool IsDoubleNotched(const std::string& kind, double fixedSeat2, double extraSeat2) {
    return Has(kind, "Dbl") || (kind == "FixedN" && fixedSeat2 > 0) ||
           (kind == "ExtraN" && extraSeat2 > 0);
}

bool IsPlainHandle(int code) {
    return SharedVariables::HandleFamilyOf(code) == HandleFamily::Plain;
}
bool IsDeluxeHandle(int code) {
    return SharedVariables::HandleFamilyOf(code) == HandleFamily::Deluxe;
}
bool IsLadderHandle(int code) {
    return SharedVariables::HandleFamilyOf(code) == HandleFamily::Ladder;
}
bool IsSingleSidedHandle(int code) { return code >= 33 && code <= 38; }

// The looked-up bar stays in tbSpan, so a later change of handle does not alter the span until
// tbSpan is 0 again. A handle with standard bar 0 is looked up on each call.
float TowelBarSpan() {
    UnitState& u = Unit();
    if (u.tbSpan != 0) return static_cast<float>(basic::CInt(u.tbSpan));
    u.tbSpan = SharedVariables::StandardTowelBar(u.DoorHandle);
    return u.tbSpan;
}

// A 60 inch door with an 8 inch pull gives 30 - 3 = 27; an 80 inch door with a 24 inch pull gives
// 37 - 12 = 25.
double DefaultPullRise(double doorHeight, double pullSpan) {
    const double rise = doorHeight >= 65 ? 37 : SharedControls::RoundUpEven(doorHeight / 2);
    return pullSpan <= 8 ? rise - 3 : rise - pullSpan / 2;
}

double HandleEdgeOffset(int code, double cpEdge) {
    // Code -1 counts as a handle and 0 as none. Code 5 with cpEdge 3 gives 3; code 33 gives 0
    // because it falls in the second range below.
    const bool hasEdge = code == -1 || code > 0;
    const bool bar = (code >= 16 && code <= 19) || (code >= 32 && code <= 38);
    return hasEdge && !bar ? cpEdge : 0;
}

bool CheckDoorDeducts(bool quiet) {
    // The first argument is true when everything is standard, hence the negated tests joined by
    // "and": one odd value makes it false.
    return Settings::TellNonStandard(!IsNonStandardBottomGap() && !IsNonStandardDoorLap(),
                                     "Non-standard door deducts are being used", quiet);
}
bool CheckRollerLocations(bool quiet) {
    const bool standard = !IsNonStandardRailDrop() && !IsNonStandardNotchSpan() &&
                          !IsNonStandardNotchHole() && !IsNonStandardNotchEdge();
    return Settings::TellNonStandard(standard, "Non-standard Roller locations being used", quiet);
}
bool CheckBarClampLocations(bool quiet) {
    return Settings::TellNonStandard(!IsNonStandardClampEdge() && !IsNonStandardClampSpan(),
                                     "Non-standard bar clamp locations being used", quiet);
}
bool IsNonStandardRailDrop() { return Unit().nchDown != 4; }

// These tests compare exactly, so the slightest difference counts. That works because the
// standards are sums of binary fractions, such as 3.4375 = 3 7/16, which floating point holds
// without rounding.
bool IsNonStandardDoorLap() { return Unit().DoorLap != 2; }
bool IsNonStandardBottomGap() { return Unit().drBtmGap != 0.375; }
bool IsNonStandardClampEdge() { return Unit().pnlEdge != 1.25; }
bool IsNonStandardClampSpan() { return Unit().pnlSpan != 18; }
bool IsNonStandardNotchHole() { return Unit().nchHole != 0.625; }
bool IsNonStandardNotchSpan() { return Unit().nchSpan != 3.4375; }
bool IsNonStandardNotchEdge() { return Unit().nchEdge != 4.375; }

}  // namespace heavyglass::modDereVevo
