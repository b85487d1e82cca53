// Test pictures for the pdf tests and benchmark: JPEG files made with
// libjpeg (grey, RGB or CMYK, baseline or progressive) from a simple drawn
// pattern, so no binary picture is kept in the repository.
#pragma once

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace pdftest {

struct JpegSpec {
    int width = 64;
    int height = 48;
    int components = 3;  // 1 grey, 3 RGB, 4 CMYK
    int quality = 90;
    bool progressive = false;
};

// The bytes of a JPEG picture: lines of "text" on white, as a page picture
// of a cut sheet looks.
inline std::string MakeJpeg(const JpegSpec& spec) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(spec.width);
    cinfo.image_height = static_cast<JDIMENSION>(spec.height);
    cinfo.input_components = spec.components;
    cinfo.in_color_space =
        spec.components == 1 ? JCS_GRAYSCALE : (spec.components == 4 ? JCS_CMYK : JCS_RGB);
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, spec.quality, TRUE);
    if (spec.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(spec.width) * spec.components);
    unsigned seed = 12345;
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        const bool textRow = (y % 24) >= 6 && (y % 24) < 16;
        for (int x = 0; x < spec.width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const bool ink = textRow && x > 20 && x < spec.width - 20 && ((seed >> 16) % 3 == 0);
            for (int c = 0; c < spec.components; ++c) {
                unsigned char v = ink ? 30 : 255;
                if (spec.components == 4) v = ink ? 200 : 0;
                row[static_cast<size_t>(x) * spec.components + c] = v;
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return bytes;
}

inline std::string WriteJpeg(const std::string& path, const JpegSpec& spec) {
    std::string bytes = MakeJpeg(spec);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return bytes;
}

}  // namespace pdftest
