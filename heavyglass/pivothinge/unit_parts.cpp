/*
 * Turns the pivot series, door style and hinge sides of a unit into rows for its parts list. A
 * fixed table names the hardware roles by series and style; PivotHardware filters it and works out
 * the counts from its arguments alone. AddPivotParts supplies those arguments from the shared unit
 * state and the form's ticks, and AddUnitParts hands it to the common door routine as the hinge
 * step. The unit state and hinge options therefore have to be settled before the list is built.
 */
#include "heavyglass/pivothinge/unit_parts.h"

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/door_parts.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::modAxlara {

namespace {

// Which leaves a row is for: each leaf, or the leaves hung on one side.
enum class Hand { EachLeaf, EachLeafTwice, Left, Right };

// One role for one series and style. Several rows may share the same pair, and their order here is
// kept in the result.
struct PivotTableRow {
    int Series, Style;
    const char* Role;
    Hand For;
};

// In the order the list shows them: the mount first, then the pivot set.
constexpr PivotTableRow kPivotTable[] = {
    {1, CurbToWallBlock, "Pivot wall-block mount standard", Hand::EachLeaf},
    {1, CurbToWallBlock, "Pivot set standard", Hand::EachLeaf},
    {1, CurbToSoffit, "Pivot set standard", Hand::EachLeafTwice},
    {1, CurbToHeader, "Pivot header mount standard", Hand::EachLeaf},
    {1, CurbToHeader, "Pivot set standard", Hand::EachLeaf},
    {1, CurbToTransom, "Pivot transom mount standard", Hand::EachLeaf},
    {1, CurbToTransom, "Pivot set standard", Hand::EachLeaf},
    {4, CurbToWallBlock, "Pivot wall-block mount heavy duty left", Hand::Left},
    {4, CurbToWallBlock, "Pivot wall-block mount heavy duty right", Hand::Right},
    {4, CurbToWallBlock, "Pivot set heavy duty", Hand::EachLeaf},
    {4, CurbToHeader, "Pivot header mount heavy duty", Hand::EachLeaf},
    {4, CurbToHeader, "Pivot set heavy duty", Hand::EachLeaf},
    {4, CurbToSoffit, "Pivot set heavy duty", Hand::EachLeafTwice},
};

}  // namespace

// Walks the whole table and keeps the matching rows; a pair without rows gives an empty list. For
// series 4 at a wall block, a single leaf hinged left yields one left mount and one set, while two
// leaves yield one mount of each hand and two sets.
std::vector<PivotRow> PivotHardware(int series, int style, int leaves, bool hingeLeft,
                                    bool hingeRight) {
    const bool french = leaves == 2;
    std::vector<PivotRow> rows;
    for (const PivotTableRow& r : kPivotTable) {
        if (r.Series != series || r.Style != style) continue;
        int count = 0;
        switch (r.For) {
            case Hand::EachLeaf:
                count = leaves;
                break;
            case Hand::EachLeafTwice:
                // Twice per leaf, as the soffit rows have no separate mount: one leaf takes 2
                // sets, two leaves take 4.
                count = 2 * leaves;
                break;
            case Hand::Left:
                // A pair of leaves has one hung on each side, so the hinge options count for a
                // single door only.
                count = french || hingeLeft ? 1 : 0;
                break;
            case Hand::Right:
                count = french || hingeRight ? 1 : 0;
                break;
        }
        // Roles for the other hand come out as zero and are left out, so callers get no empty
        // rows.
        if (count > 0) rows.push_back({r.Role, count});
    }
    return rows;
}

void AddPivotParts() {
    const UnitState& u = SharedVariables::Unit();
    const int leaves = SharedVariables::DoorCount();
    // The role is a key that PartCode turns into the part's code, so the texts in the table must
    // match what it looks up.
    for (const PivotRow& row : PivotHardware(u.HngType, u.DoorStyleIndex, leaves,
                                             FormTicked("OptHngLeft"), FormTicked("OptHngRight")))
        mParts::AddPart(mParts::PartCode(row.Role), row.Count, row.Count);
}

// The header flag follows the door style, read at the moment of the call; AddPivotParts is passed
// as a function and reads the unit when the common routine runs it.
void AddUnitParts() {
    mParts::AddDoorUnitParts({.Hinges = AddPivotParts,
                              .HingesFirst = true,
                              .Header = SharedVariables::Unit().DoorStyleIndex == CurbToHeader,
                              .OperableTransom = FormTicked(names::mnuOperable),
                              .FrontByOption = true});
}

}  // namespace heavyglass::modAxlara
