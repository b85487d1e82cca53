// Settings text: read, changed and written back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ini/profile_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    modINI::ProfileText text(std::string_view(reinterpret_cast<const char*>(data), size));
    text.Get("General", "QuoteID");
    text.Set("General", "QuoteID", "10001");
    text.RemoveKey("Customer", "StdFactor");
    text.RemoveSection("LmoHinge");
    // The edited text is parsed a second time, so whatever Text() writes out must itself be
    // readable, even when the input around the changed keys was malformed.
    modINI::ProfileText again(text.Text());
    again.Get("General", "QuoteID");
    return 0;
}
