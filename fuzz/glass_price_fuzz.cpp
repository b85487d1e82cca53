// A glass-price file or list file from a dealer: read, written back as the
// dialog writes it, read again; the items must come back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "suite/glass_price.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> items = suite::ReadItems(text);
    std::string written;
    for (const std::string& item : items) written += suite::WriteItem(item) + "\r\n";
    if (suite::ReadItems(written) != items) __builtin_trap();
    suite::ParseGlassPriceFile(text);
    return 0;
}
