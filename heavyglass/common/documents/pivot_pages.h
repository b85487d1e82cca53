// The cut-sheet pages of the programs whose pages differ from the hinged
// door's: the pivot doors (Axlara's pivot-hinge door, Turnara's pivot door)
// with the unit line's title by door style, their written unit description
// and their pivot-notch templates; the roller bypass (Glidara) with its
// parts-page title line; and the fixed panels (Fixara), whose description
// has no door. Each row also says where the glass pages put
// their KD notes and cut-out pictures and whether they carry the cut-out
// note. A program's profile points at its row (Program::Pages); the shared
// pages read it where they differ. The pivot forms need no override:
// HeavyGlassForm's unit description prints the row's.
#pragma once

#include <memory>
#include <string>

#include "heavyglass/common/profile/page_rules.h"

namespace draw {
class Canvas;
class Picture;
}  // namespace draw

namespace heavyglass {

class GlassPiece;

// The running program's row; null for the hinged door's pages.
const PageRules* RunningPages();

// The unit line's title: `lead` (empty: the door style and two blanks),
// the finish and the door glass.
std::string PivotUnitTitle(const PageRules& rules, const std::string& lead = {});

// The written unit description of the recap page, from the page's
// current position.
void PrintPivotUnitDescription(draw::Canvas& page, const PageRules& rules);

// The template of a pivot-notch cut-out of `lite` (cut-out j, 1-based)
// drawn on the product form's notch picture; null for any other cut-out.
std::shared_ptr<draw::Picture> PivotNotchPicture(const GlassPiece& lite, int j);

}  // namespace heavyglass
