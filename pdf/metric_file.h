// Reading character widths from the text of a font-metric (".afm") file, as
// myPDF measures text. Used by myPDF and its tests.
#pragma once

#include <string_view>
#include <vector>

namespace pdf {

// Widths in thousandths of the font size for the codes 0 to 255 (256
// entries). The metrics start after the line holding "StartCharMetrics" and
// end at a line holding "-1 ;" or "EndCharMetrics"; each line gives its code
// as the second word before the first ";" ("C 32") and its width as the
// second word after it ("WX 250"). Codes below the first code read or above
// the last one get 0, as do codes the file does not give.
std::vector<int> ParseMetricWidths(std::string_view text);

// What the writer knows of a font: its widths (above) and the lowest and
// highest point of its glyphs in thousandths of the size, from the file's
// "FontBBox" line (-250 and 1000 when it has none).
struct FontMetrics {
    std::vector<int> widths;
    int bottom = -250;
    int top = 1000;
};
FontMetrics ParseMetricFile(std::string_view text);

}  // namespace pdf
