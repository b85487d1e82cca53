// The logo in the corner of every cut-sheet page of the six programs: the
// program folder's CutsheetLogo.bmp, else the built-in one. Hubara's print
// preview and the heavy-glass viewers paint it.
#pragma once

#include <memory>
#include <string>

namespace draw {
class Picture;
}

namespace suite {

// The logo; one too large for a page (`maxWidth` x `maxHeight` twips, at
// the pages' 0.57 twips a hundredth of a millimetre) is told once in a box
// titled `title`, and the built-in logo stands in while the file stays as
// it is. A file that cannot be read leaves the built-in one.
std::shared_ptr<const draw::Picture> CutSheetLogo(const std::string& programFolder, double maxWidth,
                                                  double maxHeight, const std::string& title = {});

}  // namespace suite
