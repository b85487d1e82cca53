/*
 * Turns the door line's values into the unit's parts rows and the error lines shown with them. The
 * values come off the open form or from the caller; the running rail is planned from them and from
 * the first wall slot of each side, and the plan's class, length and clamp flags decide the rail,
 * clamp and mounting rows. The plan and the error lines sit in function-local statics, while the
 * cut lines and hole flags are copied into the unit state. A run clears the errors first, and a
 * full run plans the rail before it adds any row.
 */
#include "heavyglass/roller/unit_parts.h"

#include <algorithm>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/roller/mod_dere_vevo.h"
#include "platform/basic/numbers.h"

namespace heavyglass::modDereVevo {

namespace {

using mParts::AddPart;
using mParts::PartCode;
using SharedVariables::Unit;

constexpr int kRailClasses[] = {60, 72, 80, 120};

bool StartsWithWall(const std::string& kind) { return kind.rfind("Wall", 0) == 0; }

// The wall plumb counts only where the slot kind begins with "Wall"; any other end gets 0,
// whatever text the plumb field still holds.
roller::RailEnd EndOf(const PanelSlot& slot0, const std::string& wallPlumb) {
    roller::RailEnd end;
    end.Return = IsReturn(slot0.Kind);
    end.Wall = StartsWithWall(slot0.Kind);
    end.WallPlumb = end.Wall ? SharedVariables::PlumbValue(wallPlumb) : 0;
    return end;
}

roller::RailPanel RailPanelOf(double width, const PanelNotch& n) {
    return {.Width = width,
            .Seat = n.Seat,
            .RisePlm = n.RisePlm,
            .Seat2 = n.Seat2,
            .Rise2Plm = n.Rise2Plm};
}

// One plan shared by all callers: a reference to it stays valid, but shows the newest plan after
// the next PlanRailIntoUnit.
roller::RailPlan& Plan() {
    static roller::RailPlan plan;
    return plan;
}

std::vector<std::string>& Errors() {
    static std::vector<std::string> lines;
    return lines;
}

// Splits the plan's text at CR LF and appends each piece in order. A line counts once its CR LF
// follows it; a tail without one is not taken.
void KeepRailErrors(const roller::RailPlan& plan) {
    std::string text = plan.Errors;
    for (size_t end; (end = text.find("\r\n")) != std::string::npos; text.erase(0, end + 2))
        Errors().push_back(text.substr(0, end));
}

void AddDoorStockLite(const DoorLineValues& v) {
    const std::string& stock = mGlass::GlassPieces().StockDoorPart;
    if (stock.empty() || v.DoorKD) return;
    const int doors = SharedVariables::DoorCount();
    AddPart(stock, doors, doors);
}

void AddRailAndKit(const DoorLineValues& v, const roller::RailPlan& plan) {
    const UnitState& u = Unit();
    const int doors = SharedVariables::DoorCount();
    int mounting = 0;
    if (plan.Class > 0) {
        AddPart(RunningRailPart(plan.Class), 1, 1, plan.LengthText);
        // The mountings add up: class 80 and above brings 2, a double door 2 more, so class 120
        // with a double door starts at 4 and class 60 with a single door at 0.
        mounting = (plan.Class >= 80 ? 2 : 0) + (v.DoubleDoor ? 2 : 0);
    }
    const bool guide38 = u.OptionalGuide && !u.TvnHalf;
    if (Start().InHouse) {
        AddPart(PartCode("Roller kit"), doors, doors);
        AddPart(PartCode(u.OptionalGuide ? "Deluxe guide" : "Standard guide"), doors, doors);
    } else {
        AddPart(PartCode(u.OptionalGuide ? "Roller kit deluxe guide" : "Roller kit standard guide"),
                doors, doors);
    }
    if (guide38) AddPart(PartCode("Deluxe guide 3/8"), 1, 1);
    if (!v.DoubleDoor && (plan.ExtraBC2 || plan.ExtraBC1)) {
        // ExtraBC2 wins over ExtraBC1, 2 clamps against 1. Each clamp also takes a mounting, so a
        // single door on class 80 with ExtraBC2 ends at 2 + 2 = 4; the mounting row must therefore
        // come after this.
        const int clamps = plan.ExtraBC2 ? 2 : 1;
        AddPart(PartCode("Rail bar clamp"), clamps, clamps);
        mounting += clamps;
    }
    if (mounting > 0) AddPart(PartCode("Rail mounting"), mounting, mounting);
    const int returns = IsReturn(u.LeftSlots[0].Kind) + IsReturn(u.RightSlots[0].Kind);
    if (returns > 0) AddPart(PartCode("Return panel"), returns, returns);
}

void AddHandle() {
    const int code = Unit().DoorHandle;
    // Code 6, like 0 and below, orders neither a handle nor a companion.
    if (code <= 0 || code == 6) return;
    const int doors = SharedVariables::DoorCount();
    const std::string part = PartCode("Handle " + std::to_string(code));
    // A code the catalogue has no part for orders nothing.
    if (!part.empty()) AddPart(part, doors, doors);
    if ((code >= 16 && code <= 19) || (code >= 33 && code <= 38))
        AddPart(PartCode("Towel bar companion"), doors, doors);
}

void AddSeals(const DoorLineValues& v) {
    const UnitState& u = Unit();
    // One even height serves both seals under different caps: 84 is listed as 80 for the F-seal
    // and 84 for the strike, 100 as 80 and 98.
    const int even = SharedControls::RoundUpEven(v.DoorHeight);
    if (v.FSeal) {
        const int n = v.ExtraPanel > 0 ? 2 : 1;
        AddPart(PartCode(u.TvnHalf ? "F-seal 1/2" : "F-seal 3/8"), n, n,
                basic::Str(std::min(even, 80)) + "~ ");
    }
    const std::string strike = basic::Str(std::min(even, 98)) + "~ ";
    if (u.DoorStrike == 1) {
        AddPart(PartCode("Bulb seal"), 1, 1, strike);
        AddPart(PartCode("Clear tape"), 1, 1);
    } else if (u.DoorStrike == 2) {
        AddPart(PartCode("Door seal 3/8"), 1, 1, strike);
    }
}

// The channel pieces of the fixed or the extra panel of the door line,
// whole inches, no shortest cut. The wall piece is the panel's own wall.
void AddDoorLinePanelChannels(const DoorLineValues& v, bool fixed, mParts::ChannelRuns& runs) {
    const UnitState& u = Unit();
    const PanelNotch& n = fixed ? v.Fixed : v.Extra;
    auto inch = [](double d) { return static_cast<double>(SharedControls::RoundUpToInch(d)); };
    const double w = inch(fixed ? v.FixedWidth : v.ExtraPanel), h = inch(v.UnitHeight);
    const double s1 = inch(n.Seat), s2 = inch(n.Seat2), r1 = inch(n.Rise), r2 = inch(n.Rise2);
    auto isChannel = [](int choice) { return choice == 1 || choice == 2 || choice == 7; };
    // Gets back the side AddChannels started from: with the handle on the left, the fixed panel
    // (true != true) is on the right and the extra panel on the left.
    const bool onLeft = fixed != v.HandleLeft;
    // The wall piece is the height less both rises, plus 2: 80 high with one rise of 4 gives 80 -
    // 4 - 0 + 2 = 78.
    if (isChannel(u.AtWall) && StartsWithWall(u.Slots(onLeft)[0].Kind))
        mParts::AddChannelPiece(runs.Wall, runs.WallCuts, h - r1 - r2 + 2);
    if (!isChannel(u.AtBtm)) return;
    // Each step of the notched edge is a piece of its own, 2 over its size, and zero sizes are
    // skipped: width 20, rise 4 and seat 6 give 22, 6 and 8.
    for (double d : {w, r1, s1, r2, s2})
        if (d > 0) mParts::AddChannelPiece(runs.Bottom, runs.BottomCuts, d + 2);
    if (!isChannel(u.AtTop)) return;
    // The rises are left out along the top, so the same panel gives 22 and 8.
    for (double d : {w, s1, s2})
        if (d > 0) mParts::AddChannelPiece(runs.Top, runs.TopCuts, d + 2);
}

void AddChannels(const DoorLineValues& v) {
    const int unpriced = mParts::AddChannels([&v](bool left, mParts::ChannelRuns& runs) {
        // The door line's panel on this side: the fixed panel stands away
        // from the handle, the extra panel beside it.
        const bool fixed = left != v.HandleLeft;
        if (fixed || v.ExtraPanel > 0) AddDoorLinePanelChannels(v, fixed, runs);
    });
    if (unpriced > 0)
        Errors().push_back(
            "! X-Hi Profile U-channel is not made for 1/2\" glass: choose another "
            "channel.");
}

}  // namespace

// Sizes and ticks are read by control name, the double door, fixed width and notches from the
// active form's optional members. Without an active form, or where a member has no value, these
// stay a single door, width 0 and default notches.
DoorLineValues DoorLineFromForm() {
    DoorLineValues v;
    auto number = [](const char* name) { return ToNumber(FormValue(name)); };
    v.Total = number(names::txtTotal);
    v.DoorWidth = number(names::txtDoorWidth);
    v.ExtraPanel = number(names::txtPanel);
    v.UnitHeight = number(names::txtUnitHeight);
    v.DoorHeight = number(names::txtDrHeight);
    v.HandleLeft = FormTicked(names::OptHandleLeft);
    v.DoorKD = FormTicked(names::ckDoorKD);
    v.FSeal = FormTicked(names::mnuFseal);
    v.IncludeGtg = FormTicked(names::mnuIncludeGTG);
    if (const HeavyGlassForm* form = ActiveForm()) {
        v.DoubleDoor = form->doubleDoor().value_or(false);
        v.FixedWidth = form->myFixed().value_or(0);
        v.Fixed = form->FixedNotch().value_or(PanelNotch{});
        v.Extra = form->ExtraNotch().value_or(PanelNotch{});
    }
    return v;
}

roller::RailInputs RailInputsOf(const DoorLineValues& v) {
    const UnitState& u = Unit();
    roller::RailInputs in;
    in.Total = v.Total;
    in.Fixed = RailPanelOf(v.FixedWidth, v.Fixed);
    in.Extra = RailPanelOf(v.ExtraPanel, v.Extra);
    in.Left = EndOf(u.LeftSlots[0], u.LeftWallPlumb);
    in.Right = EndOf(u.RightSlots[0], u.RightWallPlumb);
    in.HandleLeft = v.HandleLeft;
    in.PnlEdge = u.pnlEdge;
    in.PnlSpan = u.pnlSpan;
    return in;
}

// Replaces the shared plan whole, then copies its lines and flags, so the unit and the plan agree
// on return. A later call changes the plan a caller still refers to.
const roller::RailPlan& PlanRailIntoUnit(const DoorLineValues& v) {
    roller::RailPlan& plan = Plan();
    plan = roller::PlanRunningRail(RailInputsOf(v));
    UnitState& u = Unit();
    u.cutInst1 = plan.cutInst1;
    u.cutInst2 = plan.cutInst2;
    u.cutInst3 = plan.cutInst3;
    u.FixedBC2 = plan.FixedBC2;
    u.ExtraBC1 = plan.ExtraBC1;
    u.ExtraBC2 = plan.ExtraBC2;
    return plan;
}

std::string RunningRailPart(int railClass) {
    for (int c : kRailClasses)
        if (c == railClass) return PartCode("Running rail " + std::to_string(c));
    return {};
}

bool IsRunningRail(const std::string& code) {
    // PartCode can come back empty, so without this test a blank code could pass for a class that
    // has no part.
    if (code.empty()) return false;
    for (int c : kRailClasses)
        if (RunningRailPart(c) == code) return true;
    return false;
}

// The lines are read from the unit, not the plan, so a locked list shows the ones stored with it.
// A rail row gets three entries, even if some are empty.
std::vector<std::string> RailRowNotes(const std::string& code) {
    if (!IsRunningRail(code)) return {};
    const UnitState& u = Unit();
    return {u.cutInst1, u.cutInst2, u.cutInst3};
}

void AddUnitParts(const DoorLineValues& v) {
    UnitState& u = Unit();
    Errors().clear();
    // Glass only still plans the rail, because the panels' holes depend on its flags, but lists no
    // hardware beyond the door's stock lite.
    if (u.glassOnly) {
        KeepRailErrors(PlanRailIntoUnit(v));
        mParts::ClearPartsList();
        AddDoorStockLite(v);
        return;
    }
    // Returns before the list is cleared, which keeps the locked rows. An empty cutInst1 means no
    // rail lines are there yet, so the rail is planned for its lines, flags and errors without
    // touching the rows.
    if (u.partsLocked) {
        // A locked list keeps the rail lines it was stored with.
        if (u.cutInst1.empty()) KeepRailErrors(PlanRailIntoUnit(v));
        return;
    }
    mParts::ClearPartsList();
    const roller::RailPlan& plan = PlanRailIntoUnit(v);
    KeepRailErrors(plan);
    AddRailAndKit(v, plan);
    AddDoorStockLite(v);
    mParts::AddDams(v.DoorWidth);
    AddHandle();
    AddSeals(v);
    if (u.AtTop == 6) mParts::AddSleeveOverClamps();
    mParts::AddTowelBarsAndHooks(
        [family = SharedVariables::HandleFamilyOf(u.DoorHandle)](const ManualTbarRecord& t) {
            return mParts::TowelBarRole(t, family);
        });
    if (!u.NoChannel) AddChannels(v);
    mParts::AddClamps(false, true);
    mParts::AddInstallPacks();
    mParts::AddExtraHardware();
}

void AddUnitParts() { AddUnitParts(DoorLineFromForm()); }

const std::vector<std::string>& PartsErrors() { return Errors(); }

// Lines copies the errors when it is called, so a row made once shows what the latest run found.
LiveErrorRow PartsErrorRow() {
    return {.Key = "PartsErrors", .Box = CheckBox::Error, .Lines = [] { return Errors(); }};
}

}  // namespace heavyglass::modDereVevo
