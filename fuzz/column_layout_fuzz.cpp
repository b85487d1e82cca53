// The quote browser's column layout file from a user's settings folder:
// every record read must name a column and a position a list can have.
#include <cstddef>
#include <cstdint>
#include <string>

#include "main/shell/quote_browser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string refused;
    for (const hubara::ColumnLayout& r : hubara::ParseColumnLayout(text, &refused))
        if (r.column < 1 || r.column > 1000 || r.position < 0 || r.position > 1000 || r.width < 0)
            __builtin_trap();
    return 0;
}
