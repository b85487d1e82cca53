// Picture files: JPEG in and out (libjpeg-turbo), PNG in and out (Cairo's
// PNG support), BMP in (own reader: 1, 4, 8, 16, 24 and 32 bits, RLE).
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>

#include "platform/basic/error.h"
#include "platform/draw/band_choice.h"
#include "platform/draw/picture.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/sys/parallel.h"

namespace draw {

namespace {

[[noreturn]] void InvalidPicture() { throw basic::RuntimeError(481, "Invalid picture"); }

// Pages and logos are far smaller; a damaged or hostile header must not make
// the reader take gigabytes.
constexpr long kMaxSide = 16000;
constexpr long long kMaxPixels = 40'000'000;

bool SizeFits(long long w, long long h) {
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

// A new ARGB32 surface; null when Cairo could not make it.
cairo_surface_t* NewSurface(long w, long h) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

// ---- JPEG ------------------------------------------------------------------

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(err->jump, 1);
}

void JpegSilent(j_common_ptr, int) {}

// Decodes into the surface that `target` makes for the picture's size (the
// picture's own pixel memory); false on a damaged file or a size refused.
// Only plain locals live across the jump.
bool DecodeJpeg(const unsigned char* bytes, size_t size,
                const std::function<cairo_surface_t*(long w, long h)>& target) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilent;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA;  // Cairo's byte order on little-endian
    if (!SizeFits(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    cairo_surface_t* surface = target(info.output_width, info.output_height);
    if (!surface) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = data + static_cast<size_t>(info.output_scanline) * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    cairo_surface_mark_dirty(surface);
    return true;
}

// Encoded bytes go to the file as libjpeg hands them over, through one
// buffer; a failed write stops the encode.
struct FileDest {
    jpeg_destination_mgr mgr;
    std::FILE* file;
    std::string* keep;  // receives the bytes as well, when given
    bool writeFailed;
    unsigned char buffer[64 * 1024];
};

void WriteOut(j_compress_ptr info, size_t n) {
    auto* d = reinterpret_cast<FileDest*>(info->dest);
    if (d->file && std::fwrite(d->buffer, 1, n, d->file) != n) {
        d->writeFailed = true;
        std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
    }
    if (d->keep) d->keep->append(reinterpret_cast<const char*>(d->buffer), n);
}

void DestInit(j_compress_ptr info) {
    auto* d = reinterpret_cast<FileDest*>(info->dest);
    d->mgr.next_output_byte = d->buffer;
    d->mgr.free_in_buffer = sizeof d->buffer;
}

boolean DestFlush(j_compress_ptr info) {
    WriteOut(info, sizeof FileDest::buffer);
    DestInit(info);
    return TRUE;
}

void DestTerm(j_compress_ptr info) {
    auto* d = reinterpret_cast<FileDest*>(info->dest);
    WriteOut(info, sizeof d->buffer - d->mgr.free_in_buffer);
}

// JPEG has no alpha: a row with any transparency is laid onto white (the
// pixels are premultiplied, so white shows through as 255 - alpha). Opaque
// rows, all of a drawn page, are encoded where they stand.

// True when every pixel of the row has alpha 255; four independent ANDs of
// two pixels each keep the check far below the encode's own cost.
bool AllOpaque(const unsigned char* row, int w) {
    constexpr std::uint64_t kAlphas = 0xFF000000FF000000ull;
    std::uint64_t a[4] = {kAlphas, kAlphas, kAlphas, kAlphas};
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        for (int k = 0; k < 4; ++k) {
            std::uint64_t two;
            std::memcpy(&two, row + 4 * (x + 2 * k), sizeof two);
            a[k] &= two;
        }
    }
    bool opaque = ((a[0] & a[1] & a[2] & a[3]) & kAlphas) == kAlphas;
    for (; x < w; ++x) opaque = opaque && row[4 * x + 3] == 0xFF;
    return opaque;
}

const unsigned char* OpaqueRow(const unsigned char* row, int w, unsigned char* flat) {
    if (AllOpaque(row, w)) return row;
    int x = 0;
    while (x < w && row[4 * x + 3] == 0xFF) ++x;
    std::memcpy(flat, row, static_cast<size_t>(4) * x);
    for (; x < w; ++x) {
        const unsigned char* p = row + 4 * x;
        unsigned char* q = flat + 4 * x;
        const unsigned white = 255u - p[3];
        for (int c = 0; c < 3; ++c) q[c] = static_cast<unsigned char>(std::min(255u, p[c] + white));
        q[3] = 0xFF;
    }
    return flat;
}

// The rows of a picture owed their back colour (one flag a row, null when
// none is) and that colour's pixel.
struct OwedRows {
    const unsigned char* rows = nullptr;
    std::uint32_t pixel = 0;
};

// Encodes premultiplied BGRA rows into `file` (none: into `keep` alone) in one pass. 0 when
// written, else the error number (481 the encoder failed, 61 a write failed).
int EncodeOnePass(const unsigned char* data, int stride, int w, int h, int quality, std::FILE* file,
                  std::string* keep, const OwedRows& owed, unsigned restartInterval = 0) {
    jpeg_compress_struct info;
    JpegError err;
    // Not value-initialised: the buffer is only written, and zeroing 64 KB
    // would fault in a worker's fresh memory for nothing.
    std::unique_ptr<FileDest> dest(new FileDest);
    std::vector<unsigned char> flat(static_cast<size_t>(4) * w);
    // An owed row reads as a row of its colour, its memory untouched.
    std::vector<std::uint32_t> owedRow(owed.rows ? static_cast<size_t>(w) : 0, owed.pixel);
    dest->file = file;
    dest->keep = keep;
    dest->writeFailed = false;
    dest->mgr.init_destination = DestInit;
    dest->mgr.empty_output_buffer = DestFlush;
    dest->mgr.term_destination = DestTerm;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilent;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        return dest->writeFailed ? 61 : 481;
    }
    jpeg_create_compress(&info);
    info.dest = &dest->mgr;
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.density_unit = 1;  // dots per inch
    info.X_density = 96;
    info.Y_density = 96;
    info.restart_interval = restartInterval;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const JDIMENSION y = info.next_scanline;
        auto row = owed.rows && owed.rows[y]
                       ? reinterpret_cast<JSAMPROW>(owedRow.data())
                       : const_cast<JSAMPROW>(
                             OpaqueRow(data + static_cast<size_t>(y) * stride, w, flat.data()));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return 0;
}

// A page's encode is most of what a cut sheet waits for, so a tall picture
// is encoded in bands at once, each band a stream of its own, joined with
// restart markers into the stream one pass with that restart interval
// writes: the same bytes, the same pixels.
constexpr int kMcuSide = 16;  // the defaults subsample colour 2x2
// A band's own costs (its encoder's set-up, the join, the worker's wake) are
// tens of microseconds: a band of fewer pixels than this saves no more.
constexpr long kMinBandPixels = 160 * 1024;
constexpr int kMinBandMcuRows = 8;
// Two bands a processor: a worker that is slow to get its processor on a
// busy machine leaves the bands it has not taken to the others.
constexpr int kBandsPerProcessor = 2;
constexpr int kMaxBands = 4;

// Where a one-pass stream's frame height and entropy-coded data are.
struct StreamParts {
    size_t heightAt = 0, scanAt = 0, dataAt = 0;
};

bool FindParts(const std::string& jpeg, StreamParts& parts) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(jpeg[i]); };
    size_t at = 2;
    while (at + 4 <= jpeg.size() && byte(at) == 0xFF) {
        const unsigned char marker = byte(at + 1);
        const size_t length = (static_cast<size_t>(byte(at + 2)) << 8) | byte(at + 3);
        if (marker == 0xC0) parts.heightAt = at + 5;
        if (marker == 0xDA) {
            parts.scanAt = at;
            parts.dataAt = at + 2 + length;
            return parts.heightAt != 0 && parts.dataAt + 2 <= jpeg.size() &&
                   byte(jpeg.size() - 2) == 0xFF && byte(jpeg.size() - 1) == 0xD9;
        }
        at += 2 + length;
    }
    return false;
}

int Bands(int w, int h) {
    const int mcuRows = (h + kMcuSide - 1) / kMcuSide;
    const int processors = sys::UsableProcessors();
    if (processors < 2) return 1;
    const long bySize = static_cast<long>(w) * h / kMinBandPixels;
    const int bands =
        static_cast<int>(std::min<long>({static_cast<long>(processors) * kBandsPerProcessor,
                                         kMaxBands, bySize, mcuRows / kMinBandMcuRows}));
    if (bands < 2) return 1;
    const long interval =
        static_cast<long>((mcuRows + bands - 1) / bands) * ((w + kMcuSide - 1) / kMcuSide);
    return interval <= 0xFFFF ? bands : 1;  // the restart interval is 16 bits
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The rows of each band of `bands`, a whole number of MCU rows.
int BandRows(int h, int bands) {
    const int mcuRows = (h + kMcuSide - 1) / kMcuSide;
    return (mcuRows + bands - 1) / bands * kMcuSide;
}

// The restart interval that joins bands of `bandRows`.
unsigned RestartInterval(int w, int bandRows) {
    return static_cast<unsigned>(bandRows / kMcuSide * ((w + kMcuSide - 1) / kMcuSide));
}

// What a banded encode's threads cost: the workers' processor time, and
// the caller's own parts (wall and processor time, rows), which show what
// the whole picture would cost on the caller's one thread.
struct BandCosts {
    double workersCpu = 0;
    double callerWall = 0, callerCpu = 0;
    long callerRows = 0;
};

int EncodeInBands(const unsigned char* data, int stride, int w, int h, int quality, int bands,
                  std::FILE* file, std::string* keep, const OwedRows& owed, BandCosts* costs) {
    const int bandRows = BandRows(h, bands);
    std::vector<std::string> streams(static_cast<size_t>(bands));
    std::vector<int> errors(static_cast<size_t>(bands));
    std::vector<double> cpu(static_cast<size_t>(bands)), wall(static_cast<size_t>(bands));
    std::vector<char> byCaller(static_cast<size_t>(bands));
    const std::thread::id caller = std::this_thread::get_id();
    sys::RunInParts(bands, [&](int i) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuSeconds();
        const int top = i * bandRows;
        std::string& out = streams[static_cast<size_t>(i)];
        out.reserve(static_cast<size_t>(w) * static_cast<size_t>(bandRows));
        errors[static_cast<size_t>(i)] = EncodeOnePass(
            data + static_cast<size_t>(top) * stride, stride, w, std::min(bandRows, h - top),
            quality, nullptr, &out, {owed.rows ? owed.rows + top : nullptr, owed.pixel});
        cpu[static_cast<size_t>(i)] = ThreadCpuSeconds() - c0;
        wall[static_cast<size_t>(i)] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        byCaller[static_cast<size_t>(i)] = std::this_thread::get_id() == caller;
    });
    for (size_t i = 0; i < cpu.size(); ++i) {
        if (!byCaller[i]) {
            costs->workersCpu += cpu[i];
            continue;
        }
        costs->callerWall += wall[i];
        costs->callerCpu += cpu[i];
        costs->callerRows += std::min(bandRows, h - static_cast<int>(i) * bandRows);
    }
    std::vector<StreamParts> parts(static_cast<size_t>(bands));
    for (size_t i = 0; i < streams.size(); ++i) {
        if (errors[i] != 0) return errors[i];
        if (!FindParts(streams[i], parts[i])) return 481;
    }
    // The first band's headers with the whole height, the interval before
    // the scan, then each band's data after the marker that restarts it.
    const std::string& first = streams[0];
    const StreamParts& head = parts[0];
    size_t size = head.dataAt + 6 + 2;
    for (size_t i = 0; i < streams.size(); ++i)
        size += streams[i].size() - 2 - parts[i].dataAt + (i > 0 ? 2 : 0);
    std::string joined;
    std::string& jpeg = keep ? *keep : joined;
    jpeg.clear();
    jpeg.reserve(size);
    jpeg.append(first, 0, head.scanAt);
    jpeg[head.heightAt] = static_cast<char>(h >> 8);
    jpeg[head.heightAt + 1] = static_cast<char>(h & 0xFF);
    const unsigned interval = RestartInterval(w, bandRows);
    jpeg += {
        '\xFF', '\xDD', 0, 4, static_cast<char>(interval >> 8), static_cast<char>(interval & 0xFF)};
    jpeg.append(first, head.scanAt, head.dataAt - head.scanAt);
    for (size_t i = 0; i < streams.size(); ++i) {
        if (i > 0) jpeg += {'\xFF', static_cast<char>(0xD0 + (i - 1) % 8)};
        jpeg.append(streams[i], parts[i].dataAt, streams[i].size() - 2 - parts[i].dataAt);
    }
    jpeg += {'\xFF', '\xD9'};
    if (file && std::fwrite(jpeg.data(), 1, jpeg.size(), file) != jpeg.size()) return 61;
    return 0;
}

}  // namespace

BandChoice& PageBandChoice() {
    static BandChoice* choice = new BandChoice;  // encodes may run at exit
    return *choice;
}

void ExpectPageSave() {
    // Workers woken for a page encoded on one thread would wake for nothing.
    if (sys::UsableProcessors() > 1 && PageBandChoice().Pays())
        sys::ExpectParts(std::min(sys::UsableProcessors(), kMaxBands));
}

namespace {

// As EncodeOnePass, into an empty `keep`; a tall picture in bands where
// processors allow.
int EncodeJpeg(const unsigned char* data, int stride, int w, int h, int quality, std::FILE* file,
               std::string* keep, const OwedRows& owed) {
    const int possible = Bands(w, h);
    BandChoice& choice = PageBandChoice();
    const int bands = possible > 1 && choice.Band() ? possible : 1;
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = ThreadCpuSeconds();
    BandCosts costs;
    int error = 0;
    if (bands > 1) {
        error = EncodeInBands(data, stride, w, h, quality, bands, file, keep, owed, &costs);
    } else {
        // About what a page at quality 100 takes: no regrowth copies.
        if (keep) keep->reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
        // With the bands' restart interval the bytes are the bands' own,
        // whichever way the picture went.
        error = EncodeOnePass(data, stride, w, h, quality, file, keep, owed,
                              possible > 1 ? RestartInterval(w, BandRows(h, possible)) : 0);
    }
    // Only pictures that could be banded tell the choice anything.
    if (error != 0 || possible <= 1) return error;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = ThreadCpuSeconds() - c0 + costs.workersCpu;
    const long pixels = static_cast<long>(w) * h;
    if (bands == 1) {
        choice.Record(false, pixels, wall, cpu);
    } else {
        choice.Record(true, pixels, wall, cpu);
        // The caller's own bands are the one-thread way measured alongside.
        choice.Record(false, static_cast<long>(w) * costs.callerRows, costs.callerWall,
                      costs.callerCpu);
    }
    return error;
}

// ---- PNG -------------------------------------------------------------------

struct ByteReader {
    const unsigned char* data;
    size_t size;
    size_t pos;
};

cairo_status_t ReadBytes(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<ByteReader*>(closure);
    if (r->pos + length > r->size) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* DecodePng(const unsigned char* bytes, size_t size) {
    // The first chunk is IHDR: width and height, big-endian, at 16 and 20.
    auto be32 = [&](size_t at) {
        return (static_cast<std::uint32_t>(bytes[at]) << 24) | (bytes[at + 1] << 16) |
               (bytes[at + 2] << 8) | bytes[at + 3];
    };
    if (size < 24 || !SizeFits(be32(16), be32(20))) return nullptr;
    ByteReader reader{bytes, size, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadBytes, &reader);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

// ---- BMP -------------------------------------------------------------------

std::uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Value of a bit-field channel scaled to 0..255.
unsigned Channel(std::uint32_t v, std::uint32_t mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    std::uint32_t m = mask >> shift;
    return static_cast<unsigned>((((v & mask) >> shift) * 255 + m / 2) / m);
}

struct BmpHeader {
    long w = 0, h = 0;
    int bpp = 0;
    bool topDown = false;
    std::uint32_t compression = 0, offset = 0;
    std::uint32_t rMask = 0x00FF0000, gMask = 0x0000FF00, bMask = 0x000000FF, aMask = 0;
    std::vector<std::uint32_t> palette;
};

// Reads and checks the header; false for anything the reader does not
// support, before any pixel memory is taken.
bool ReadBmpHeader(const unsigned char* b, size_t size, BmpHeader& hd) {
    if (size < 26 || b[0] != 'B' || b[1] != 'M') return false;
    hd.offset = U32(b + 10);
    std::uint64_t hsize = U32(b + 14);
    std::uint32_t colours = 0;
    size_t paletteEntry;
    if (hsize == 12) {  // OS/2 core header
        hd.w = U16(b + 18);
        hd.h = static_cast<std::int16_t>(U16(b + 20));
        hd.bpp = U16(b + 24);
        paletteEntry = 3;
    } else {
        if (hsize < 40 || hsize > 124 || size < 14 + hsize) return false;
        hd.w = static_cast<std::int32_t>(U32(b + 18));
        hd.h = static_cast<std::int32_t>(U32(b + 22));
        hd.bpp = U16(b + 28);
        hd.compression = U32(b + 30);
        colours = U32(b + 46);
        paletteEntry = 4;
    }
    size_t paletteAt = 14 + hsize;
    hd.topDown = hd.h < 0;
    if (hd.h < 0) hd.h = -hd.h;
    if (!SizeFits(hd.w, hd.h)) return false;
    int bpp = hd.bpp;
    bool indexed = bpp == 1 || bpp == 4 || bpp == 8;
    if (!indexed && bpp != 16 && bpp != 24 && bpp != 32) return false;
    switch (hd.compression) {
        case 0:
            break;
        case 1:  // RLE8
            if (bpp != 8) return false;
            break;
        case 2:  // RLE4
            if (bpp != 4) return false;
            break;
        case 3:
        case 6: {  // bit fields
            if (bpp != 16 && bpp != 32) return false;
            size_t at = hsize >= 52 ? 14 + 40 : paletteAt;
            if (at + 12 > size) return false;
            hd.rMask = U32(b + at), hd.gMask = U32(b + at + 4), hd.bMask = U32(b + at + 8);
            if (hsize >= 56 || hd.compression == 6)
                hd.aMask = at + 16 <= size ? U32(b + at + 12) : 0;
            if (hsize < 52) paletteAt += hd.compression == 6 ? 16 : 12;
            break;
        }
        default:
            return false;
    }
    if (bpp == 16 && hd.compression == 0) hd.rMask = 0x7C00, hd.gMask = 0x03E0, hd.bMask = 0x001F;
    if (indexed) {
        size_t n = colours ? colours : (1u << bpp);
        if (n > 256) n = 256;
        for (size_t i = 0; i < n && paletteAt + i * paletteEntry + 3 <= size; ++i) {
            const unsigned char* p = b + paletteAt + i * paletteEntry;
            hd.palette.push_back(0xFF000000u | (p[2] << 16) | (p[1] << 8) | p[0]);
        }
        hd.palette.resize(256, 0xFF000000u);
    }
    return hd.offset < size;
}

class BmpPixels {
  public:
    BmpPixels(cairo_surface_t* s, const BmpHeader& hd)
        : data_(cairo_image_surface_get_data(s)),
          stride_(cairo_image_surface_get_stride(s)),
          hd_(hd) {}
    std::uint32_t& operator()(long x, long y) const {
        long row = hd_.topDown ? y : hd_.h - 1 - y;
        return reinterpret_cast<std::uint32_t*>(data_ + row * stride_)[x];
    }

  private:
    unsigned char* data_;
    int stride_;
    const BmpHeader& hd_;
};

void DecodeBmpRle(const BmpHeader& hd, const unsigned char* src, size_t avail,
                  const BmpPixels& pixel) {
    bool four = hd.compression == 2;
    const auto& palette = hd.palette;
    long x = 0, y = 0;
    size_t i = 0;
    while (i + 1 < avail && y < hd.h) {
        unsigned n = src[i], v = src[i + 1];
        i += 2;
        if (n > 0) {
            for (unsigned k = 0; k < n && x < hd.w; ++k, ++x)
                pixel(x, y) = palette[four ? ((k & 1) ? v & 0xF : v >> 4) : v];
        } else if (v == 0) {
            x = 0, ++y;
        } else if (v == 1) {
            break;
        } else if (v == 2) {
            if (i + 1 >= avail) break;
            x += src[i], y += src[i + 1];
            i += 2;
        } else {
            size_t bytes = four ? (v + 1) / 2 : v;
            for (unsigned k = 0; k < v && i + (four ? k / 2 : k) < avail; ++k, ++x) {
                unsigned c =
                    four ? ((k & 1) ? src[i + k / 2] & 0xF : src[i + k / 2] >> 4) : src[i + k];
                if (x < hd.w) pixel(x, y) = palette[c];
            }
            i += bytes + (bytes & 1);
        }
    }
}

std::uint32_t BmpPixel(const BmpHeader& hd, const unsigned char* r, long x) {
    const auto& palette = hd.palette;
    switch (hd.bpp) {
        case 1:
            return palette[(r[x / 8] >> (7 - x % 8)) & 1];
        case 4:
            return palette[(x & 1) ? r[x / 2] & 0xF : r[x / 2] >> 4];
        case 8:
            return palette[r[x]];
        case 24:
            return 0xFF000000u | (r[x * 3 + 2] << 16) | (r[x * 3 + 1] << 8) | r[x * 3];
        default: {
            std::uint32_t v = hd.bpp == 16 ? U16(r + x * 2) : U32(r + x * 4);
            unsigned a = hd.aMask ? Channel(v, hd.aMask) : 255;
            unsigned rr = Channel(v, hd.rMask) * a / 255, gg = Channel(v, hd.gMask) * a / 255,
                     bb = Channel(v, hd.bMask) * a / 255;
            return (a << 24) | (rr << 16) | (gg << 8) | bb;
        }
    }
}

cairo_surface_t* DecodeBmp(const unsigned char* b, size_t size) {
    BmpHeader hd;
    if (!ReadBmpHeader(b, size, hd)) return nullptr;
    cairo_surface_t* s = NewSurface(hd.w, hd.h);
    if (!s) return nullptr;
    cairo_surface_flush(s);
    // White where the data runs short.
    std::memset(cairo_image_surface_get_data(s), 0xFF,
                static_cast<size_t>(cairo_image_surface_get_stride(s)) * hd.h);
    BmpPixels pixel(s, hd);
    const unsigned char* src = b + hd.offset;
    size_t avail = size - hd.offset;
    if (hd.compression == 1 || hd.compression == 2) {
        DecodeBmpRle(hd, src, avail, pixel);
    } else {
        size_t rowBytes = ((static_cast<size_t>(hd.w) * hd.bpp + 31) / 32) * 4;
        for (long y = 0; y < hd.h && (y + 1) * rowBytes <= avail; ++y) {
            const unsigned char* r = src + y * rowBytes;
            for (long x = 0; x < hd.w; ++x) pixel(x, y) = BmpPixel(hd, r, x);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace

std::shared_ptr<Picture> Picture::FromBytes(const std::string& bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    bool jpeg = n > 3 && b[0] == 0xFF && b[1] == 0xD8;
    std::shared_ptr<Picture> pic;
    if (jpeg) {
        // Into pixel memory of the picture's own, which a page shown and let
        // go hands on to the next.
        if (!DecodeJpeg(b, n, [&](long w, long h) {
                pic = std::make_shared<Picture>();
                pic->CreateForOverwrite(static_cast<int>(w), static_cast<int>(h));
                return pic->surface_;
            }))
            InvalidPicture();
        pic->opaque_ = true;  // the decoder writes alpha 255
    } else {
        cairo_surface_t* s = nullptr;
        if (n > 8 && std::memcmp(b, "\x89PNG", 4) == 0)
            s = DecodePng(b, n);
        else if (n > 2 && b[0] == 'B' && b[1] == 'M')
            s = DecodeBmp(b, n);
        if (!s) InvalidPicture();
        pic = std::make_shared<Picture>();
        pic->Adopt(s);
    }
    if (jpeg) {
        // A page drawn from this picture embeds the file's own JPEG data;
        // Cairo drops it as soon as the picture is drawn on.
        auto* copy = new std::string(bytes);
        cairo_surface_set_mime_data(
            pic->surface_, CAIRO_MIME_TYPE_JPEG,
            reinterpret_cast<const unsigned char*>(copy->data()), copy->size(),
            [](void* p) { delete static_cast<std::string*>(p); }, copy);
    }
    return pic;
}

std::shared_ptr<Picture> Picture::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw basic::RuntimeError(53, "File not found");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(bytes);
}

void Picture::SaveJpeg(const std::string& path, int quality, std::string* bytes,
                       struct stat* written) const {
    quality = std::clamp(quality, 1, 100);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw basic::RuntimeError(75, "Path/File access error");
    if (bytes) bytes->clear();
    cairo_surface_flush(surface_);
    int error = EncodeJpeg(cairo_image_surface_get_data(surface_), Stride(), width_, height_,
                           quality, file, bytes, {OwedRows(), owedPixel_});
    // The file as it stands after the last write (closing writes nothing more).
    if (error == 0 && written && (std::fflush(file) != 0 || fstat(fileno(file), written) != 0))
        error = 61;
    if (std::fclose(file) != 0 && error == 0) error = 61;
    if (error == 0) return;
    // No half-written picture stays behind for a reader to take as a page.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    if (error == 61) throw basic::RuntimeError(61, "Disk full");
    throw basic::RuntimeError(481, "Invalid picture");
}

std::string Picture::JpegBytes(int quality) const {
    std::string bytes;
    cairo_surface_flush(surface_);
    if (EncodeJpeg(cairo_image_surface_get_data(surface_), Stride(), width_, height_,
                   std::clamp(quality, 1, 100), nullptr, &bytes, {OwedRows(), owedPixel_}) != 0)
        throw basic::RuntimeError(481, "Invalid picture");
    return bytes;
}

void Picture::SavePng(const std::string& path) const {
    PayOwed();
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw basic::RuntimeError(75, "Path/File access error");
}

}  // namespace draw
