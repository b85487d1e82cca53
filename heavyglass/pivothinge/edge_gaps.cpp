#include "heavyglass/pivothinge/edge_gaps.h"

namespace heavyglass::modAxlara {

const EdgeGapTable& EdgeGaps() {
    static const EdgeGapTable table = [] {
        EdgeGapTable t = HingedEdgeGaps();
        for (GapRow& row : t.Top) {
            if (row.Choice == kOpenTop) {
                row.Fixed.reset();
                row.ByStyle[1] = 0.375;
                row.ByStyle[2] = 0.5;
                row.HeightsStyle = 0;
            }
            if (row.Choice == kSleeveOver) {
                row.Fixed.reset();
                row.HeightsStyle = GapRow::kAnyStyle;
            }
            if (row.Choice == kPanelClamp) row.OnlyStyle = 3;
        }
        return t;
    }();
    return table;
}

}  // namespace heavyglass::modAxlara
