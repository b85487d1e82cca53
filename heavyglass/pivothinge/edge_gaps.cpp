/*
 * Derives Axlara's edge tables from the shared hinged ones by copying them and changing a few
 * rows. Each table is built on the first call and returned by reference from then on. The rules
 * stored in the rows are functions that read the form and unit state whenever they run, so the
 * lasting table does not freeze their results.
 */
#include "heavyglass/pivothinge/edge_gaps.h"

#include <algorithm>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::modAxlara {

namespace {

// The entries are compared as the dealer typed them.
double DoorReachesUnit() {
    return FormValue(names::txtUnitHeight) == FormValue(names::txtDrHeight) ? 0.75 : 0;
}

// Only style 0 looks at the heights; the other styles get back the value passed in.
double OpenTop(int style, double present) { return style == 0 ? DoorReachesUnit() : present; }
double SleeveOver(int, double) { return DoorReachesUnit(); }
double PanelClamp(int style, double present) {
    return style == 3 ? SharedVariables::Unit().setbClamp : present;
}

}  // namespace

const EdgeGapTable& EdgeGaps() {
    static const EdgeGapTable table = [] {
        EdgeGapTable t = HingedEdgeGaps();
        for (GapRow& row : t.Top) {
            if (row.Choice == kOpenTop) {
                row.ByStyle[1] = 0.375;
                row.ByStyle[2] = 0.5;
                row.Rule = OpenTop;
            }
            if (row.Choice == kSleeveOver) row.Rule = SleeveOver;
            if (row.Choice == kEdgeClamp) row.Rule = PanelClamp;
        }
        return t;
    }();
    return table;
}

const std::array<InstallStyleRow, 5>& InstallStyles() {
    static const std::array<InstallStyleRow, 5> styles = [] {
        std::array<InstallStyleRow, 5> rows = heavyglass::InstallStyles();
        // Header leaves both lists, so a style neither enables nor clears that button.
        for (InstallStyleRow& row : rows)
            for (std::vector<int>* list : {&row.TopEnabled, &row.TopCleared})
                list->erase(std::remove(list->begin(), list->end(), kHeader), list->end());
        return rows;
    }();
    return styles;
}

}  // namespace heavyglass::modAxlara
