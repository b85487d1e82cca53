// The table cache beside the catalogue: any bytes are refused or read whole,
// never read past.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/db/table_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    db::TableCache cache = db::TableCache::FromBytes(bytes, db::FileStamp{}, "seal", "vusk");
    db::LoadedTable table;
    if (cache.Take("Select * from T", table) && !table.IsEmpty()) table(0, 0);
    return 0;
}
