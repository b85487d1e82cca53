// Swingara's written unit description on the cut sheet's recap page: the
// walls, every panel left and right of the door with its sizes, corner,
// level and plumb notes, the door with hinges, seals and sweep, the heights
// and the transom, every deduct that is not the standard one, the channel
// and clamp options, the fittings placed by hand and the extra hardware.
#pragma once

namespace draw {
class Canvas;
}

namespace heavyglass::modSwingara {

// Prints the description from the page's current line down.
void PrintUnitDescription(draw::Canvas& page);

}  // namespace heavyglass::modSwingara
