// The cut-sheet pages where a program's differ from the hinged door's, read
// from its profile's row (Program::Pages, profile/page_rules.h): the unit
// line's title by door style, the written unit description of the recap
// page (the pivot doors' forms print it through HeavyGlassForm; the other
// forms print their own) and the pivot-notch templates. The shared pages
// read the row's other fields (titles, KD notes, cut-out pictures) themselves.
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
