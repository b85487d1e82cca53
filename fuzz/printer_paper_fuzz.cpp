// A printer's paper as its print server names it (the media name, its size
// and margins in hundredths of a millimetre), and a page placed on it: the
// placement stays on the paper and never enlarges the page.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/print/printer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Four margins first, then the name.
    int32_t margins[4] = {};
    const size_t head = std::min(size, sizeof margins);
    std::memcpy(margins, data, head);
    const std::string keyword(reinterpret_cast<const char*>(data) + head, size - head);
    std::optional<print::Media> paper = print::MediaNamed(keyword);
    if (!paper) return 0;
    const auto points = [](int32_t v) { return std::abs(v % 100000) * 72.0 / 2540.0; };
    paper->left = points(margins[0]);
    paper->right = points(margins[1]);
    paper->top = points(margins[2]);
    paper->bottom = points(margins[3]);
    for (const auto& [w, h] : {std::pair{612.0, 792.0}, std::pair{792.0, 612.0}}) {
        const print::Placement at = print::PlaceOn(*paper, w, h);
        if (!(at.scale > 0 && at.scale <= 1) || !std::isfinite(at.x) || !std::isfinite(at.y) ||
            at.x < -1e-6 || at.y < -1e-6 || at.x + w * at.scale > at.pageWidth + 1e-6 ||
            at.y + h * at.scale > at.pageHeight + 1e-6)
            std::abort();
    }
    return 0;
}
