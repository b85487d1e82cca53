// Axlara's pivot hardware on the parts list: the rows each series and door
// style takes, as a table (series x style -> roles and counts), and the
// stock door glass. The other rows are the shared ones (common/parts).
#pragma once

#include <string>
#include <vector>

namespace heavyglass::modAxlara {

struct PivotRow {
    std::string Role;
    int Count;
};
// The pivot rows of a series and style for `leaves` door leaves hung left,
// right or as a French pair; none for a series or style without any (the
// heavy-duty series has no transom mount).
std::vector<PivotRow> PivotHardware(int series, int style, int leaves, bool hingeLeft,
                                    bool hingeRight);
// The running unit's pivot rows onto the parts list.
void AddPivotParts();
// Rebuilds the unit's part rows: the pivots first, then the hinged door's
// rows, the header with a header door's style.
void AddUnitParts();

}  // namespace heavyglass::modAxlara
