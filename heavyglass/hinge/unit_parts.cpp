#include "heavyglass/hinge/unit_parts.h"

#include <cmath>
#include <cstdlib>

#include "heavyglass/common/form/form_names.h"
#include "heavyglass/common/form/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/form.h"
#include "platform/ini/ini.h"

namespace heavyglass::modSwingara {

namespace {

using mParts::AddPart;
using mParts::PartCode;
using SharedVariables::Unit;

double EntryNumber(const char* name) { return ToNumber(FormValue(name)); }

// "standard beveled", "heavy square", ...: the hinge family of the series
// and face, empty for a series or face without glass-to-glass hinges.
std::string GlassHingeFamily() {
    const UnitState& u = Unit();
    if ((u.HngType != 1 && u.HngType != 3) || (u.HngFace != 1 && u.HngFace != 2)) return {};
    return std::string(u.HngType == 3 ? "heavy" : "standard") +
           (u.HngFace == 2 ? " square" : " beveled");
}

std::string GlassHinge(const std::string& family, int angle, bool adjustable) {
    return PartCode("Glass hinge " + family + " " + std::to_string(angle) +
                    (adjustable ? " adjustable" : ""));
}

// Hinge rows of one hinged edge: the first item beside it decides.
void AddEdgeHinges(const PanelSlot& item, double itemHeight, int hinges) {
    const UnitState& u = Unit();
    const bool buttress = IsButtress(item.Kind);
    const std::string gtg = GtgHingePrefix(item.Post);
    if (buttress && u.HngEdge >= item.ButtressHeight + 4) {
        AddPart(gtg, hinges, hinges);
        return;
    }
    const double doorHeight = EntryNumber(names::txtDrHeight);
    if (buttress && itemHeight - 5 > u.HngEdge + (EntryNumber(names::txtUnitHeight) - doorHeight)) {
        int onWall = 1;
        AddPart(HingePartPrefix(), 1, 1);
        if (hinges == 3 && item.ButtressHeight >= doorHeight / 2) {
            AddPart(HingePartPrefix(), 1, 1);
            ++onWall;
        }
        AddPart(gtg, hinges - onWall, hinges - onWall);
        return;
    }
    AddPart(buttress ? HingePartPrefix() : gtg, hinges, hinges);
}

void AddDoorGlass() {
    const std::string& stock = mGlass::GlassPieces().StockDoorPart;
    if (!stock.empty() && !Unit().noDoor && !FormTicked(names::ckGlassKD)) {
        const int doors = SharedVariables::DoorCount();
        AddPart(stock, doors, doors);
    }
}

void AddHinges() {
    const UnitState& u = Unit();
    const int doors = SharedVariables::DoorCount();
    const int hinges = HingeCount();
    if (!HingesOnGlass()) {
        AddPart(HingePartPrefix(), hinges * doors, hinges * doors);
        return;
    }
    const bool french = FormTicked(names::optFrench);
    if (FormTicked("OptHngLeft") || french)
        AddEdgeHinges(u.LeftSlots[0], u.LeftSlots[0].HeightR, hinges);
    if (FormTicked("OptHngRight") || french)
        AddEdgeHinges(u.RightSlots[0], u.RightSlots[0].HeightL, hinges);
}

void AddDamsAndHandle() {
    const UnitState& u = Unit();
    mParts::AddDams(EntryNumber(names::txtDoorWidth) + 2);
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
std::string TowelBarRole(const ManualTbarRecord& t) {
    return mParts::TowelBarRole(t, IsPlainHandle()    ? mParts::HandleFamily::Plain
                                   : IsDeluxeHandle() ? mParts::HandleFamily::Deluxe
                                   : IsLadderHandle() ? mParts::HandleFamily::Ladder
                                                      : mParts::HandleFamily::Other);
}

}  // namespace

std::string HingeRole() {
    const UnitState& u = Unit();
    std::string family = "beveled";
    if (u.BackPlate == 1 && u.HngFace == 1)
        family = "offset";
    else if (u.BackPlate == 0 && u.HngFace == 2)
        family = "square";
    return std::string("Wall hinge ") + (u.HngType == 3 ? "heavy " : "standard ") + family +
           (u.HngRange != 0 ? " adjustable" : "");
}

std::string HingePartPrefix() { return PartCode(HingeRole()); }

std::string GtgHingePrefix(int angle) {
    const UnitState& u = Unit();
    const int a = std::abs(angle);
    if (a == 0) return HingePartPrefix();
    const std::string family = GlassHingeFamily();
    if (family.empty()) return {};
    std::string prefix;
    if (a == 135) prefix = GlassHinge(family, 135, false);
    if (a < 203 && angle > 157) prefix = GlassHinge(family, 180, true);
    if (a == 90) prefix = GlassHinge(family, 90, false);
    if (a == 135 && u.HngType == 3 && u.HngRange == 1) prefix = GlassHinge(family, 135, true);
    // A fixed hinge without a price falls back to the adjustable one.
    if (prefix.empty() || mParts::ItemPrice(prefix) == 0) {
        if (a > 112 && a < 158) return GlassHinge(family, 135, true);
        if (a > 157 && a < 203) return GlassHinge(family, 180, true);
        if (a > 67 && a <= 112) return GlassHinge(family, 90, true);
    }
    return prefix;
}

bool IsPlainHandle() {
    const int h = Unit().DoorHandle;
    return (h >= -3 && h <= 1) || (h >= 3 && h <= 8) || h == 10 || h == 11 ||
           (h >= 16 && h <= 19) || (h >= 24 && h <= 28) || (h >= 30 && h <= 32);
}

int DefaultPullRise() {
    const double height = EntryNumber(names::txtDrHeight);
    const int r = height >= 65 ? 35 : SharedControls::RoundUpEven(height / 2);
    const float span = Unit().cpSpan;
    return span <= 8 ? r - 3 : static_cast<int>(r - span / 2);
}

std::string WarehouseCode() {
    static const std::string code = Settings::Text(modINI::kGeneral, "Warehouse", "07");
    return code;
}

void AddUnitParts() {
    UnitState& u = Unit();
    u.PriceOnRequest = basic::UCase(FormValue(names::cmbDrGlass)) == "RAIN";
    if (u.glassOnly) {
        mParts::ClearPartsList();
        AddDoorGlass();
        return;
    }
    if (u.partsLocked) return;
    mParts::ClearPartsList();
    mParts::LastHeader() = {};
    if (!u.noDoor) {
        AddDoorGlass();
        AddHinges();
        AddDamsAndHandle();
        AddSeals();
        AddSweep();
    }
    if (u.AtTop == 6) mParts::AddSleeveOverClamps();
    mParts::AddTowelBarsAndHooks(TowelBarRole);
    if (u.Threshold) {
        const mParts::ThresholdRuns t =
            mParts::ComputeThresholdLengths(EntryNumber(names::txtDoorWidth));
        AddPart(PartCode("Threshold"), t.Total / 98, 1, t.Cuts);
    }
    if (u.AtTop == 5 && HasPanels())
        mParts::AddHeader(EntryNumber(names::txtDoorWidth), mParts::HeaderEndExtra());
    if (!u.NoChannel && HasPanels()) mParts::AddChannels();
    mParts::AddClamps(FormTicked(names::mnuOperable), false);
    mParts::AddInstallPacks();
    mParts::AddExtraHardware();
}

}  // namespace heavyglass::modSwingara
