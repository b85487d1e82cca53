/*
 * Turns the unit state into rows of the parts list. Small lookups translate a glass thickness,
 * door style or base plate into a role name, and a shared helper turns the role into a code and
 * adds it once for each door leaf. An empty role means no row, so the lookups need no separate
 * failure result.
 */
#include "heavyglass/pivot/unit_parts.h"

#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivot/mod_turnara.h"

namespace heavyglass::modTurnara {

namespace {

using SharedVariables::Unit;

// Each door leaf gets one of the row.
void EachLeaf(const std::string& role) {
    if (role.empty()) return;
    // The count fills both quantities: with two doors the row is added with 2 and 2.
    const int doors = SharedVariables::DoorCount();
    mParts::AddPart(mParts::PartCode(role), doors, doors);
}

}  // namespace

std::string PivotSetRole(bool halfInch) { return halfInch ? "Pivot set 1/2" : "Pivot set 3/8"; }

std::string TopFittingRole(int doorStyle) {
    static constexpr const char* roles[] = {"Top fitting soffit", "Top fitting header",
                                            "Top fitting wall block"};
    // The range is tested before indexing, so -1 (nothing chosen) or 3 gives an empty role and
    // adds no row.
    return doorStyle >= 0 && doorStyle < 3 ? roles[doorStyle] : "";
}

std::string BasePlateRole(int basePlate) {
    static constexpr const char* roles[] = {"",
                                            "Base plate beige",
                                            "Base plate grey",
                                            "Base plate black",
                                            "Base plate non-centering white",
                                            "Base plate non-centering black"};
    return basePlate >= 0 && basePlate < 6 ? roles[basePlate] : "";
}

void AddUnitParts() {
    const UnitState& u = Unit();
    // Must come before the first row is added; when it returns false the existing rows are left
    // alone.
    if (!mParts::StartUnitParts()) return;
    // A unit without a door skips these rows but still gets its panel rows below.
    if (!u.noDoor) {
        mParts::AddStockDoorGlass();
        EachLeaf(PivotSetRole(u.TvnHalf));
        EachLeaf(TopFittingRole(u.DoorStyleIndex));
        mParts::AddDoorHardware();
        EachLeaf(BasePlateRole(u.BasePlate));
    }
    // The header comes with the style, whatever the top choice; no transom
    // opens, and the beveled glass clamps are open-front by the option.
    mParts::AddPanelRows(
        {.Header = u.DoorStyleIndex == kCurbToHeader, .Operable = false, .FrontByOption = true});
}

}  // namespace heavyglass::modTurnara
