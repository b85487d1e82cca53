/*
 * Takes the hinged products' edge-gap table and replaces the rules of two top rows, so that those
 * gaps depend on the door height.
 */
#include "heavyglass/pivot/edge_gaps.h"

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"

namespace heavyglass::modTurnara {

namespace {

// The entries are compared as the dealer typed them.
double BelowTheDoorsTop() {
    return FormValue(names::txtUnitHeight) == FormValue(names::txtDrHeight) ? 1.5 : 0;
}

// Styles 1 and 2 take fixed gaps; a style outside 0 to 2 keeps the gap passed in.
double OpenTop(int style, double present) {
    switch (style) {
        case 0:
            return BelowTheDoorsTop();
        case 1:
            return 0.375;
        case 2:
            return 0.5;
        default:
            return present;
    }
}

double SleeveOver(int, double) { return BelowTheDoorsTop(); }

}  // namespace

const EdgeGapTable& EdgeGaps() {
    // Built on the first call and shared by reference afterwards.
    static const EdgeGapTable table = [] {
        EdgeGapTable t = HingedEdgeGaps();
        for (GapRow& row : t.Top) {
            if (row.Choice == kOpenTop) row.Rule = OpenTop;
            if (row.Choice == kSleeveOver) row.Rule = SleeveOver;
        }
        return t;
    }();
    return table;
}

}  // namespace heavyglass::modTurnara
