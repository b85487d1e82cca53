#include "heavyglass/common/parts/door_parts.h"

#include "heavyglass/common/form/form_names.h"
#include "heavyglass/common/form/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass::mParts {

namespace {

using DoorModule::StrikeSidePanelIsHalfInch;
using SharedVariables::Unit;

double EntryNumber(const char* name) { return DoorModule::ToNumber(FormValue(name)); }

void AddDoorGlass() {
    const std::string& stock = mGlass::GlassPieces().StockDoorPart;
    if (!stock.empty() && !Unit().noDoor && !FormTicked(names::ckGlassKD)) {
        const int doors = SharedVariables::DoorCount();
        AddPart(stock, doors, doors);
    }
}

void AddDamsAndHandle() {
    const UnitState& u = Unit();
    AddDams(EntryNumber(names::txtDoorWidth) + 2);
    if (u.DoorHandle > 0 && u.DoorHandle != 6) {
        const int doors = SharedVariables::DoorCount();
        AddPart(PartCode("Handle " + std::to_string(u.DoorHandle)), doors, doors);
    }
}

void AddSeals() {
    const UnitState& u = Unit();
    const int doors = SharedVariables::DoorCount();
    const std::string length =
        basic::Str(SharedControls::RoundUpEven(EntryNumber(names::txtDrHeight) + 1)) + "~ ";
    auto seal = [&](const std::string& role) { AddPart(PartCode(role), doors, doors, length); };
    const char* hingeSeals[] = {nullptr, "Bulb seal", "V-seal", "L-seal", nullptr, "T-seal"};
    if (u.HingeSeal == 4)
        seal(u.TvnHalf ? "Wall seal 1/2" : "Wall seal 3/8");
    else if (u.HingeSeal > 0 && u.HingeSeal <= 5 && hingeSeals[u.HingeSeal])
        seal(hingeSeals[u.HingeSeal]);
    const bool french = FormTicked(names::optFrench);
    bool jamb = false;
    switch (u.DoorStrike) {
        case 4: {
            const bool half = (u.LPnlHalf && (FormTicked("OptHngLeft") || french)) ||
                              (u.RPnlHalf && (FormTicked("OptHngRight") || french));
            seal(half ? "H-seal 1/2" : "H-seal 3/8");
            break;
        }
        case 1:
            seal("Bulb seal");
            break;
        case 2:
            seal("V-seal");
            break;
        case 3:
            seal("L-seal");
            break;
        case 7:
            seal("T-seal");
            break;
        case 5:
        case 6:
            if (!StrikeSidePanelIsHalfInch()) {
                seal(u.DoorStrike == 5 ? "Strike jamb 180" : "Strike jamb 135");
                jamb = true;
            }
            break;
        default:
            break;
    }
    auto taped = [](int code, std::initializer_list<int> kinds) {
        for (int k : kinds)
            if (code == k) return true;
        return false;
    };
    if (!jamb && (taped(u.HingeSeal, {1, 2, 5}) || taped(u.DoorStrike, {1, 2, 7})))
        AddPart(PartCode("Mounting tape"), doors, doors);
}

void AddSweep() {
    const UnitState& u = Unit();
    if (u.DoorSweep < 1 || u.DoorSweep > 3 || (u.DoorSweep == 3 && u.TvnHalf)) return;
    const double width = EntryNumber(names::txtDoorWidth);
    const char* roles[] = {nullptr, "Stick-on sweep",
                           u.TvnHalf ? "Dual wipe sweep 1/2" : "Dual wipe sweep 3/8",
                           "H-wipe sweep"};
    const std::string role = roles[u.DoorSweep];
    if (width <= 32) {
        AddPart(PartCode(role + " precut"), 1, 1);
        return;
    }
    std::string length;
    HeavyGlassForm* form = ActiveForm();
    if (FormTicked(names::optFrench) && form)
        length = basic::Str(basic::Round(form->D1().value_or(0)) + 2) + "~" +
                 basic::Str(basic::Round(form->D2().value_or(0)) + 2);
    else
        length = basic::Str(basic::Round(width) + 2);
    AddPart(PartCode(role), (width + 2) / (u.DoorSweep == 1 ? 144 : 98), 1, length);
}

// The bar a manual record orders with the door's handle family; empty
// for a span the family lacks.
std::string DoorTowelBarRole(const ManualTbarRecord& t) {
    using namespace DoorModule;
    return TowelBarRole(t, IsPlainHandle()    ? HandleFamily::Plain
                           : IsDeluxeHandle() ? HandleFamily::Deluxe
                           : IsLadderHandle() ? HandleFamily::Ladder
                                              : HandleFamily::Other);
}

}  // namespace

void AddDoorUnitParts(const DoorPartRules& rules) {
    UnitState& u = Unit();
    u.PriceOnRequest = basic::UCase(FormValue(names::cmbDrGlass)) == "RAIN";
    if (u.glassOnly) {
        ClearPartsList();
        AddDoorGlass();
        return;
    }
    if (u.partsLocked) return;
    ClearPartsList();
    LastHeader() = {};
    if (!u.noDoor) {
        if (rules.HingesFirst && rules.Hinges) rules.Hinges();
        AddDoorGlass();
        if (!rules.HingesFirst && rules.Hinges) rules.Hinges();
        AddDamsAndHandle();
        AddSeals();
        AddSweep();
    }
    if (u.AtTop == 6) AddSleeveOverClamps();
    AddTowelBarsAndHooks(DoorTowelBarRole);
    if (u.Threshold) {
        const ThresholdRuns t = ComputeThresholdLengths(EntryNumber(names::txtDoorWidth));
        AddPart(PartCode("Threshold"), t.Total / 98, 1, t.Cuts);
    }
    if (rules.Header) AddHeader(EntryNumber(names::txtDoorWidth), HeaderEndExtra());
    if (!u.NoChannel && DoorModule::HasPanels()) AddChannels();
    AddClamps(rules.OperableTransom, rules.FrontByOption);
    AddInstallPacks();
    AddExtraHardware();
}

}  // namespace heavyglass::mParts
