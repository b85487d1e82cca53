// libjpeg's own encode of an opaque picture in one pass, with the settings
// the page pictures are saved with: the floor of the cut-sheet benchmarks
// and what the tests hold the page encoder's bytes to.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>

// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>

#include "platform/draw/picture.h"

namespace draw::testing {

// Encodes `page` into memory and hands the stream to `take` before it goes.
// `interval`: MCUs between restart markers (none at 0); `dpi`: the density
// written (none at 0).
inline void OnePassJpeg(const Picture& page, int quality, unsigned interval, int dpi,
                        const std::function<void(const unsigned char*, unsigned long)>& take) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &mem, &size);
    info.image_width = static_cast<JDIMENSION>(page.PixelWidth());
    info.image_height = static_cast<JDIMENSION>(page.PixelHeight());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.restart_interval = interval;
    if (dpi > 0) {
        info.density_unit = 1;
        info.X_density = info.Y_density = static_cast<UINT16>(dpi);
    }
    jpeg_start_compress(&info, TRUE);
    const unsigned char* data = page.Data();
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(data + static_cast<std::size_t>(info.next_scanline) *
                                                   page.Stride());
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    take(mem, size);
    std::free(mem);
}

}  // namespace draw::testing
