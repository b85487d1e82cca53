// Picture files of any kind (BMP, JPEG, PNG): read or refused, never more.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/basic/error.h"
#include "platform/draw/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        auto picture =
            draw::Picture::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
        picture->Data();
    } catch (const basic::RuntimeError&) {
    }
    return 0;
}
