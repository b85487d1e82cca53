// The PDF writer's walk through a JPEG file's markers.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "pdf/my_pdf.h"
#include "platform/basic/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/pdf_jpeg_fuzz_" + std::to_string(getpid()) + ".jpg";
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
