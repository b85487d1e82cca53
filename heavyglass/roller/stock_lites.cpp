#include "heavyglass/roller/stock_lites.h"

#include "heavyglass/common/state/unit_state.h"
#include "platform/forms/host.h"

namespace heavyglass::modDereVevo {

namespace {

using SharedVariables::Unit;

constexpr double kStockLiteHeights[] = {75.625, 79.625};

}  // namespace

double StockLiteDoorHeight(int index, double bottomGap) {
    if (index < 1 || index > 2) return 0;
    return kStockLiteHeights[index - 1] + bottomGap;
}

void ApplyStockLite() {
    UnitState& u = Unit();
    u.TvnHalf = false;
    // The test is the pull the lite sets: choosing the lite again keeps
    // the towel bar the dealer gave it.
    if (u.cpSpan != 18 || u.cpEdge != 3 || u.cpRise != 28) {
        u.DoorHandle = 31;
        u.cpSpan = 18;
        u.tbSpan = 0;
        u.cpEdge = 3;
        u.cpRise = 28;
    }
    u.strDoorLev = " Level Curb ";
    u.drLevVal = 0;
    u.strHeadrLev = " Level Soffit ";
    u.drHeadVal = 0;
}

bool ConfirmHandleSideChange() {
    UnitState& u = Unit();
    if (u.ManualClamps.empty()) return true;
    if (forms::MsgBox("Do you want to delete manual Clamps", forms::vbYesNo + forms::vbQuestion) !=
        forms::vbYes)
        return false;
    u.ManualClamps.clear();
    return true;
}

}  // namespace heavyglass::modDereVevo
