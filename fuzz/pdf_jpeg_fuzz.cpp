// The PDF writer's walk through a JPEG file's markers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "pdf/my_pdf.h"
#include "platform/basic/error.h"
#include "platform/sys/testing/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A folder of its own, gone as the fuzzer ends.
    static const sys::testing::TempFolder folder;
    static const std::string path = folder.path() + "input.jpg";
    static bool quiet = [] {
        myPDF::SetMessageSink([](const std::string&, const std::string&, myPDF::MessageKind) {});
        return true;
    }();
    (void)quiet;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    try {
        myPDF pdf;
        pdf.PDFImageWidth(path);
        pdf.PDFImageHeight(path);
    } catch (const basic::RuntimeError&) {
    }
    return 0;
}
