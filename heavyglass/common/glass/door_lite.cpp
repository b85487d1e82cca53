/*
 * Records the handles, hinges and cut-outs put on a door leaf, then works out whether the leaf is
 * a stock lite or must be priced as cut glass. The caller sets the sizes and out-of-plumb values
 * first, because AddHinge reads them to place a pivot, and adds fittings before ProcessData, which
 * counts them from the lists. ProcessData asks StockRow first and stops early on a match;
 * otherwise it works out size, edges, out-of-square sides, holes and hinge cut-outs.
 */
#include "heavyglass/common/glass/door_lite.h"

#include <algorithm>

#include "heavyglass/common/glass/lite_rules.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/text.h"

namespace heavyglass {

namespace {

// How far an out-of-plumb side moves a pivot on the top (3) or bottom edge,
// measured from side `from`: the top one follows a side leaning out, the
// bottom one a side leaning in.
float PivotCorrection(int32_t edge, int32_t from, float left, float right) {
    const float lean = from == 1 ? left : from == 2 ? right : 0;
    // A pivot 2.5 from a left side of 0.25 gets 2.75 at the top and stays at 2.5 at the bottom;
    // with -0.25 the top stays and the bottom gets 2.75.
    if (edge == 3)
        return lean > 0 && SharedVariables::Unit().DoorStyleIndex != CurbToWallBlock ? lean : 0;
    return lean < 0 ? -lean : 0;
}

}  // namespace

// With the default settings the hole is 4 - 1.6875 = 2.3125 down, and the lower one 2.3125 +
// 3.4375 = 5.75.
double DrawDoor::HangerHoleDown() {
    return Settings::Number(glass::ProgramSection(), "NchDown", "4") - 1.6875;
}

double DrawDoor::LowerHangerHoleDown() {
    return HangerHoleDown() + Settings::Number(glass::ProgramSection(), "NchSpan", "3.4375");
}

void DrawDoor::AddHandle(int32_t side, float span, float edge, float rise, float towelBar) {
    if (edge == 0) return;
    const LiteRules& rules = glass::Rules();
    // Turns the hinge side into the opposite edge. Programs with pivot hinges pass the handle's
    // own edge, so it must not be turned for them.
    if (rules.HingedDoor && !rules.PivotHinges) side = side == 1 ? 2 : 1;
    handles_.push_back({side, span, edge, rise, towelBar});
}

float DrawDoor::AddHinge(int32_t type, int32_t side, int32_t from, float distance) {
    if (glass::Rules().PivotHinges) {
        // `side` is the edge the pivot sits in, `from` the side it is measured from.
        distance += PivotCorrection(side, from, PlumbConditionL, PlumbConditionR);
        hinges_.push_back({type, side, from, distance});
        AddCutoutAt(side == 3 ? "Standard_Notch" : "Standard_Notch_Btm", side, distance);
        return distance;
    }
    hinges_.push_back({type, side, from, distance});
    AddCutoutAt(type == 1 ? "Standard_Notch" : type == 3 ? "Heavy_Notch" : "", side);
    return distance;
}

bool DrawDoor::HingeIsOnSide(size_t i, int32_t side) const {
    return i >= 1 && i <= hinges_.size() && hinges_[i - 1].Location == side;
}

const StockDoorRow* DrawDoor::StockRow() const {
    const LiteRules& rules = glass::Rules();
    const UnitState& u = SharedVariables::Unit();
    // Type 0 stands for no hinges, so a row with FirstHingeType 0 matches a bare leaf. Sizes are
    // compared exactly.
    const int32_t firstHinge = hinges_.empty() ? 0 : hinges_.front().Type;
    const auto row = std::find_if(rules.StockDoors.begin(), rules.StockDoors.end(), [&](auto& r) {
        return r.Width == PanelWidth && r.Height == PanelHeight && r.FirstHingeType == firstHinge &&
               (!r.Warehouse07Only || Settings::Text("General", "Warehouse", "07") == "07");
    });
    if (row == rules.StockDoors.end()) return nullptr;
    const float towelBar = handles_.empty() ? 0 : handles_.front().TowelBar;
    if (!glass::StockLitesPriced() || basic::UCase(GlassDesc2) != "CLEAR" || GlassDesc1 != "3/8" ||
        BottomLevelCondition != 0 || PlumbConditionL != 0 || PlumbConditionR != 0 ||
        !glass::StandardPull(u.cpSpan, u.cpEdge, u.cpRise, towelBar))
        return nullptr;
    // A hinged leaf needs the two hinges of its row, the first at the row's distance, so the
    // caller must add the top hinge first; a third hinge rules stock out. A roller leaf is judged
    // by its hanger settings instead.
    const bool standard =
        rules.RollerDoor
            ? Settings::Number(glass::ProgramSection(), "NchDown", "4") == 4 &&
                  Settings::Number(glass::ProgramSection(), "NchEdge", "4.375") == 4.375
            : !KdThisPanel && TopLevelCondition == 0 &&
                  (row->FirstHingeType == 0
                       ? hinges_.empty()
                       : hinges_.size() == 2 && hinges_.front().Distance == row->HingeDistance &&
                             glass::StandardNotch(firstHinge));
    return standard ? &*row : nullptr;
}

void DrawDoor::ProcessData() {
    const LiteRules& rules = glass::Rules();
    ClearResults();
    const StockDoorRow* stock = StockRow();
    stockGlass_ = stock != nullptr;
    stockPart_ = stock ? stock->Part : "";
    monolithic_ = EdgeWork() == 0 && BottomLevelCondition == 0 && PlumbConditionL == 0 &&
                  PlumbConditionR == 0 && handles_.empty() && hinges_.empty();
    const double trueArea = static_cast<double>(PanelWidth) * PanelHeight;
    // A stock lite comes off the shelf: only its weight area counts.
    if (stockGlass_) {
        trueArea_ = trueArea;
        return;
    }
    // Positive values enlarge the charged size: 28 wide with 0.25 left and -0.25 right is priced
    // as 28.25, while trueArea stays 28 times the height.
    PriceSize(PanelWidth + glass::Positive(PlumbConditionL) + glass::Positive(PlumbConditionR),
              PanelHeight + glass::Positive(BottomLevelCondition), trueArea);
    PriceEdges(0);
    outOfSquare_ =
        rules.HingedDoor
            ? glass::OutOfSquareCount(
                  {PlumbConditionL, PlumbConditionR, BottomLevelCondition, TopLevelCondition})
            : glass::OutOfSquareCount({PlumbConditionL, BottomLevelCondition, PlumbConditionR});
    for (const LiteHandle& h : handles_) holes_ += HandleHoles(h);
    if (rules.RollerDoor && DoorPart == "Door") holes_ += 4;
    hingeCutouts_ = static_cast<int16_t>(hinges_.size());
}

}  // namespace heavyglass
