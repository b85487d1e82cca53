// CutoutLayout: how a row of cut-out pictures is placed on a page or a
// print, as the programs' profiles and the glass pages give it.
#pragma once

namespace heavyglass {

// Places in twips from the first picture's top left corner.
struct CutoutLayout {
    double X = 6000, Y = 500;
    // Below the picture before, this much apart.
    double RowGap = 150;
    // One under the other; else the first alone and the next in pairs.
    bool Column = false;
    // The second of a pair at this x; 0: right beside the first.
    double SecondX = 0;
};

// The glass detail print of the pivot door and the fixed panels: one column.
inline constexpr CutoutLayout kOneColumnDetailCutouts{.X = 7000, .Y = 500, .Column = true};

}  // namespace heavyglass
