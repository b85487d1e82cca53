// Picture rasters and their size; the file formats are in picture_files.cpp.
#include "platform/draw/picture.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace draw {

namespace {

// Pixel memory all of one colour: `rows` rows of `width` pixels at `stride`.
struct Blank {
    int stride = 0, width = 0, rows = 0;
    Color color = 0;
    // A smaller picture takes the block at the block's stride.
    bool Covers(const Blank& want) const {
        return stride >= want.stride && width >= want.width && rows >= want.rows &&
               color == want.color;
    }
};

// Pixel memory: from the allocator, or laid in the huge-page reserve when
// `laid` holds its length.
struct FreeBlock {
    std::size_t laid = 0;
    void operator()(unsigned char* p) const;
};
using PixelBlock = std::unique_ptr<unsigned char[], FreeBlock>;

constexpr std::size_t kHugePage = 2u << 20;
constexpr std::size_t kSystemPage = 4096;

constexpr std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// Fresh memory for page-sized pictures, laid one block after the other in
// address space mapped in huge pages, a reserve at a time (what is not
// touched holds no memory). Faulted in 4 KiB at a time, a page's first
// paint cost about ten times the paint itself; the kernel zeroes a huge page
// whole as it is first touched. Each block starts on a huge page, so that
// its whole huge pages are taken as such: laid right after a block that
// ended mid-way, a second page of a sheet held no whole huge page and took
// its memory 4 KiB at a time (about 700 faults).
class HugePageReserve {
  public:
    static HugePageReserve& Instance() {
        static auto* reserve = new HugePageReserve;  // pictures may go at exit
        return *reserve;
    }
    // Null when the system maps no more.
    unsigned char* Lay(std::size_t length) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (length > left_ && !Reserve(std::max(kReserve, RoundUp(length, kHugePage))))
            return nullptr;
        unsigned char* block = next_;
        // What the next block skips is address space, never memory.
        const std::size_t span = std::min(RoundUp(length, kHugePage), left_);
        next_ += span;
        left_ -= span;
        ++segments_.back().live;
        Advise(block, length);
        return block;
    }
    // A block's memory goes back at once; its addresses once every block
    // laid beside it is gone: the reserve being laid starts again from its
    // beginning, an earlier one is unmapped. A long session's sheets thus
    // take no more address space than its most pages at once.
    void Free(unsigned char* block, std::size_t length) {
        ::madvise(block, length, MADV_DONTNEED);
        std::lock_guard<std::mutex> lock(mutex_);
        auto in = std::find_if(segments_.begin(), segments_.end(), [&](const Segment& s) {
            return s.base <= block && block < s.base + s.length;
        });
        if (in == segments_.end() || --in->live > 0) return;
        if (std::next(in) == segments_.end()) {
            next_ = in->base;
            left_ = in->length;
        } else {
            ::munmap(in->base, in->length);
            segments_.erase(in);
        }
    }

  private:
    static constexpr std::size_t kReserve = 64u << 20;
    // The huge pages that lie whole in the block are taken as such; the
    // parts at its ends in 4 KiB pages, so that rows a page leaves blank
    // there (it paints only rows drawn on) take no memory: a huge page is
    // zeroed whole however little of it is touched.
    static void Advise(unsigned char* block, std::size_t length) {
        const auto at = reinterpret_cast<std::uintptr_t>(block);
        // Offsets in the block of its first and past its last whole huge page.
        const std::size_t first = std::min<std::size_t>(RoundUp(at, kHugePage) - at, length);
        const std::uintptr_t last = (at + length) / kHugePage * kHugePage;
        const std::size_t end = last > at + first ? last - at : first;
        if (first > 0) ::madvise(block, first, MADV_NOHUGEPAGE);
        if (end > first) ::madvise(block + first, end - first, MADV_HUGEPAGE);
        if (length > end) ::madvise(block + end, length - end, MADV_NOHUGEPAGE);
    }
    struct Segment {
        unsigned char* base;
        std::size_t length;
        std::size_t live = 0;
    };
    bool Reserve(std::size_t length) {
        void* raw = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (raw == MAP_FAILED) return false;
        // Aligned, so that each huge page lies whole in the mapping.
        void* aligned = raw;
        std::size_t space = length + kHugePage;
        std::align(kHugePage, length, aligned, space);
        auto* block = static_cast<unsigned char*>(aligned);
        const std::size_t before = length + kHugePage - space;
        if (before > 0) ::munmap(raw, before);
        ::munmap(block + length, kHugePage - before);
        // The reserve left behind goes as soon as its last block does.
        if (!segments_.empty() && segments_.back().live == 0) {
            ::munmap(segments_.back().base, segments_.back().length);
            segments_.pop_back();
        }
        segments_.push_back({block, length});
        next_ = block;
        left_ = length;
        return true;
    }
    std::mutex mutex_;
    std::vector<Segment> segments_;
    unsigned char* next_ = nullptr;
    std::size_t left_ = 0;
};

void FreeBlock::operator()(unsigned char* p) const {
    if (laid)
        HugePageReserve::Instance().Free(p, laid);
    else
        delete[] p;
}

// Fresh memory of `bytes` for a picture: a page or a sheet's preview (half
// a huge page or more) in the huge-page reserve, a smaller picture from the
// allocator. The sanitizer's build keeps the allocator's, whose bounds it
// checks.
PixelBlock FreshBlock(std::size_t bytes) {
#ifndef __SANITIZE_ADDRESS__
    if (bytes >= kHugePage / 2) {
        const std::size_t length = RoundUp(bytes, kSystemPage);
        if (unsigned char* block = HugePageReserve::Instance().Lay(length))
            return PixelBlock(block, FreeBlock{length});
    }
#endif
    return PixelBlock(new unsigned char[bytes]);
}

// The pixel memory of the last page-sized pictures that went, kept for the
// next ones: a cut sheet makes its page, the glass drawings and the decoded
// pages it shows anew each time, and memory fresh from the system is zeroed
// by it and faulted in page by page on the first paint. A block that went
// all of one colour says so: a new picture on that colour needs no paint.
class SparePixels {
  public:
    static SparePixels& Instance() {
        static SparePixels* spare = new SparePixels;  // pictures may go at exit
        return *spare;
    }
    SparePixels() {
        // Beside the pixels, a sheet's page bytes and decoded pages are as
        // large and as short-lived; the allocator keeps what they free for
        // the next sheet instead of handing it back to the system and
        // faulting it in again page by page.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
    }
    // A block of at least `bytes`: one already as `want` asks when there is
    // one, else the smallest kept one that fits without leaving more than
    // three quarters of itself unused (a glass drawing in a page's block
    // is still cheaper than fresh memory faulted in), one of a single colour
    // last. `*blank` tells whether the block is as `want` asks, and then
    // `*stride` is the block's.
    PixelBlock Take(std::size_t bytes, std::size_t* capacity, const Blank* want, bool* blank,
                    int* stride) {
        *blank = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto best = blocks_.end();
            auto better = [&](const Block& b) {
                if (best == blocks_.end()) return true;
                const bool asked = want && b.blank && b.blank->Covers(*want);
                const bool bestAsked = want && best->blank && best->blank->Covers(*want);
                if (asked != bestAsked) return asked;
                if (b.blank.has_value() != best->blank.has_value()) return !b.blank;
                return b.bytes < best->bytes;
            };
            auto fits = [&](const Block& b) { return bytes <= b.bytes && b.bytes <= 4 * bytes; };
            for (auto it = blocks_.begin(); it != blocks_.end(); ++it)
                if (fits(*it) && better(*it)) best = it;
            if (best != blocks_.end()) {
                *capacity = best->bytes;
                *blank = want && best->blank && best->blank->Covers(*want);
                if (*blank) *stride = best->blank->stride;
                PixelBlock block = std::move(best->data);
                kept_ -= best->bytes;
                blocks_.erase(best);
                return block;
            }
        }
        *capacity = bytes;
        return FreshBlock(bytes);
    }
    // Keeps a block; the oldest go beyond the bound.
    void Give(PixelBlock block, std::size_t bytes, const std::optional<Blank>& blank) {
        if (bytes < kSmallest || bytes > kMostKept) return;
        std::lock_guard<std::mutex> lock(mutex_);
        blocks_.push_back({std::move(block), bytes, blank});
        kept_ += bytes;
        while (kept_ > kMostKept) {
            kept_ -= blocks_.front().bytes;
            blocks_.erase(blocks_.begin());
        }
    }

  private:
    static constexpr std::size_t kSmallest = 1 << 20;
    // A few pages' worth: the page, the glass drawing and a decoded page
    // live at once.
    static constexpr std::size_t kMostKept = 24u << 20;
    struct Block {
        PixelBlock data;
        std::size_t bytes;
        std::optional<Blank> blank;
    };
    std::mutex mutex_;
    std::vector<Block> blocks_;
    std::size_t kept_ = 0;
};

}  // namespace

void PrepareFont(const FontChoice& font) {
    Picture scratch(64, 64);
    scratch.SetScaleMode(ScaleMode::Pixels);
    // A back box: the raster measures its text too.
    scratch.SetFontTransparent(false);
    scratch.SetFontName(font.name);
    scratch.SetFontSize(font.size);
    scratch.SetFontBold(font.bold);
    scratch.SetFontItalic(font.italic);
    scratch.TextHeight("X");
    // Measured, not drawn: the glyph images drawing caches (megabytes for
    // the sheets' fonts) would be held by a process that never shows text
    // in the font.
    std::string printable;
    for (char c = 0x20; c < 0x7F; ++c) printable += c;
    scratch.TextWidth(printable);
}

struct Picture::Pixels {
    // `*blank` tells whether the memory is already as `want` asks.
    Pixels(int stride, int rows, const Blank* want, bool* blank)
        : Stride(stride),
          Rows(rows),
          Data(SparePixels::Instance().Take(
              static_cast<std::size_t>(stride) * static_cast<std::size_t>(rows), &Capacity, want,
              blank, &Stride)) {
        // At a wider stride than asked the block holds fewer rows; the
        // picture's own still fit.
        Rows = std::min(Rows, static_cast<int>(Capacity / static_cast<std::size_t>(Stride)));
    }
    ~Pixels() { SparePixels::Instance().Give(std::move(Data), Capacity, Blank); }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    int Stride, Rows;
    std::size_t Capacity = 0;
    PixelBlock Data;
    // Set as the last picture over the memory goes, when all it showed was
    // one colour.
    std::optional<draw::Blank> Blank;
    // Shown by two pictures at once (AssignShared) while more than one
    // surface is over it: the first of them drawn on takes Spare, and the
    // other keeps this memory. A spare is of SpareColor outside SpareInk.
    bool Cow = false;
    std::shared_ptr<Pixels> Spare;
    PixelBox SpareInk;
    Color SpareColor = 0;
};

namespace {

const cairo_user_data_key_t kPixelsShare{};

// The rows of `box` (within both rasters) from one raster to another.
void CopyBox(unsigned char* to, int toStride, const unsigned char* from, int fromStride,
             const PixelBox& box) {
    if (box.left >= box.right) return;
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(box.left) * 4;
    const auto bytes = static_cast<std::size_t>(box.right - box.left) * 4;
    for (int y = box.top; y < box.bottom; ++y)
        std::memcpy(to + static_cast<std::ptrdiff_t>(y) * toStride + at,
                    from + static_cast<std::ptrdiff_t>(y) * fromStride + at, bytes);
}

void DropShare(void* share) { delete static_cast<std::shared_ptr<void>*>(share); }

void FillBackColor(cairo_t* cr, Color c, double x, double y, double w, double h,
                   cairo_operator_t op) {
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_set_operator(cr, op);
    cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

cairo_surface_t* Picture::SurfaceOverPixels(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        pixels_->Data.get(), CAIRO_FORMAT_ARGB32, w, h, pixels_->Stride);
    // The memory lives while any surface over it does.
    cairo_surface_set_user_data(s, &kPixelsShare, new std::shared_ptr<void>(pixels_), DropShare);
    return s;
}

Picture::Picture(int widthPx, int heightPx) { Create(std::max(1, widthPx), std::max(1, heightPx)); }

Picture::~Picture() {
    LeavePixels();
    // Painted all of the back colour by Cls, drawn on by nobody since, and
    // its surface and memory held by nothing else: the memory goes back as
    // that colour.
    if (surface_ && !handedOut_ && PaintedClear() && owedRows_ == 0 && HoldsPixelsAlone()) {
        cairo_surface_flush(surface_);
        pixels_->Blank = Blank{pixels_->Stride, width_, height_, BackColor()};
    }
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

// The caller has released or keeps the old surface and context.
void Picture::Create(int w, int h, int width, int rows, bool paintBack) {
    cr_ = nullptr;
    surface_ = nullptr;
    handedOut_ = false;
    const Color c = BackColor();
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, std::max(w, width));
    const Blank want{stride, w, h, c};
    bool blank = false;
    LeavePixels();
    pixels_ =
        std::make_shared<Pixels>(stride, std::max(h, rows), paintBack ? &want : nullptr, &blank);
    Adopt(SurfaceOverPixels(w, h));
    opaque_ = paintBack;
    if (!paintBack) return;
    if (!blank && !OweAll()) {
        cairo_set_source_rgb(cr_, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0);
        cairo_paint(cr_);
    }
    MarkCleared();
}

bool Picture::CanOwe(int rows) const {
    // Small pictures are painted at once: their memory is the allocator's,
    // mostly touched already, and their drawings cover most of them. A
    // surface handed out may be read without a word.
    return pixels_ && !handedOut_ &&
           static_cast<std::size_t>(pixels_->Stride) * static_cast<std::size_t>(rows) >=
               kHugePage / 2;
}

bool Picture::OweAll() {
    if (!CanOwe(height_)) return false;
    owed_.assign(static_cast<std::size_t>(height_), 1);
    owedRows_ = height_;
    const Color c = BackColor();
    owedPixel_ = 0xFF000000u | static_cast<std::uint32_t>(RedOf(c)) << 16 |
                 static_cast<std::uint32_t>(GreenOf(c)) << 8 |
                 static_cast<std::uint32_t>(BlueOf(c));
    return true;
}

bool Picture::OweClear() { return OweAll(); }

void Picture::Ready(int top, int bottom) const {
    if (owedRows_ == 0) return;
    top = std::max(top, 0), bottom = std::min(bottom, height_);
    int first = bottom, last = top - 1;
    unsigned char* data = nullptr;
    int stride = 0;
    const auto bytes = static_cast<std::size_t>(width_) * 4;
    const unsigned char* painted = nullptr;
    for (int y = top; y < bottom; ++y) {
        if (!owed_[static_cast<std::size_t>(y)]) continue;
        if (!data) {
            cairo_surface_flush(surface_);
            data = cairo_image_surface_get_data(surface_);
            stride = cairo_image_surface_get_stride(surface_);
        }
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        // White, the pages' colour, is bytes of one value; any other row is
        // copied from the first painted, in wider stores than a pixel loop's.
        if (owedPixel_ == 0xFFFFFFFFu) {
            std::memset(row, 0xFF, bytes);
        } else if (painted) {
            std::memcpy(row, painted, bytes);
        } else {
            auto* pixels = reinterpret_cast<std::uint32_t*>(row);
            std::fill(pixels, pixels + width_, owedPixel_);
            painted = row;
        }
        owed_[static_cast<std::size_t>(y)] = 0;
        --owedRows_;
        first = std::min(first, y), last = y;
    }
    if (!data) return;
    cairo_surface_mark_dirty_rectangle(surface_, 0, first, width_, last - first + 1);
    if (owedRows_ == 0) owed_ = {};
}

void Picture::Adopt(cairo_surface_t* surface) {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = surface;
    opaque_ = false;
    owed_.clear();
    owedRows_ = 0;
    // A loaded picture's surface has memory of its own.
    if (!cairo_surface_get_user_data(surface, &kPixelsShare)) {
        LeavePixels();
        pixels_.reset();
    }
    width_ = cairo_image_surface_get_width(surface);
    height_ = cairo_image_surface_get_height(surface);
    cr_ = cairo_create(surface_);
    ownRefs_ = cairo_surface_get_reference_count(surface_);
    PrepareContext(cr_, true);
    Touch();  // new pixels: no earlier Cls stands for them
}

const unsigned char* Picture::Data() const {
    PayOwed();
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

int Picture::Stride() const { return cairo_image_surface_get_stride(surface_); }

void Picture::Resize(int widthPx, int heightPx) {
    widthPx = std::max(1, widthPx);
    heightPx = std::max(1, heightPx);
    if (widthPx == width_ && heightPx == height_) return;
    if (pixels_ && cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, widthPx) <= pixels_->Stride &&
        heightPx <= pixels_->Rows) {
        // The kept rows hold the old content in place: lay it onto the back
        // colour, as a new surface would, and fill what is new.
        OwnPixels();
        const int oldWidth = width_, oldHeight = height_;
        // All of the back colour: the new size owes it everywhere.
        const bool owe = Cleared() && CanOwe(heightPx);
        if (!owe) PayOwed();
        cairo_surface_flush(surface_);
        Adopt(SurfaceOverPixels(widthPx, heightPx));
        if (owe && OweAll()) {
            opaque_ = true;
            return;
        }
        const Color c = BackColor();
        FillBackColor(cr_, c, 0, 0, std::min(oldWidth, widthPx), std::min(oldHeight, heightPx),
                      CAIRO_OPERATOR_DEST_OVER);
        FillBackColor(cr_, c, oldWidth, 0, widthPx - oldWidth, std::min(oldHeight, heightPx),
                      CAIRO_OPERATOR_SOURCE);
        FillBackColor(cr_, c, 0, oldHeight, widthPx, heightPx - oldHeight, CAIRO_OPERATOR_SOURCE);
        opaque_ = true;
        Touch();
        return;
    }
    cairo_surface_t* oldSurface = surface_;
    cairo_t* oldCr = cr_;
    const int keptWidth = pixels_ ? pixels_->Stride / 4 : 0, keptRows = pixels_ ? pixels_->Rows : 0;
    // Nothing drawn on the old pixels: the new surface of the back colour
    // is the whole picture already.
    const bool blank = Cleared();
    if (!blank) PayOwed();
    Create(widthPx, heightPx, keptWidth, keptRows);
    if (!blank) {
        PayOwed();
        cairo_set_source_surface(cr_, oldSurface, 0, 0);
        cairo_paint(cr_);
        Touch();
    }
    cairo_destroy(oldCr);
    cairo_surface_destroy(oldSurface);
}

void Picture::ResizeTwips(double widthTwips, double heightTwips) {
    Resize(static_cast<int>(std::lround(widthTwips / kTwipsPerPixel)),
           static_cast<int>(std::lround(heightTwips / kTwipsPerPixel)));
}

void Picture::Renew(int widthPx, int heightPx) {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    Create(std::max(1, widthPx), std::max(1, heightPx));
}

void Picture::CreateForOverwrite(int w, int h) {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    Create(w, h, 0, 0, false);
}

bool Picture::CopyInPlace(const Picture& other, const PixelBox& box) {
    // Pixels of the same size that no one else holds are written over in
    // place: a sketch copied after every redraw needs no new surface.
    if (other.width_ != width_ || other.height_ != height_ || !HoldsPixelsAlone() ||
        cairo_image_surface_get_format(surface_) != CAIRO_FORMAT_ARGB32 ||
        cairo_image_surface_get_format(other.surface_) != CAIRO_FORMAT_ARGB32)
        return false;
    const unsigned char* from = other.Data();
    const int fromStride = other.Stride();
    cairo_surface_flush(surface_);
    unsigned char* to = cairo_image_surface_get_data(surface_);
    const int toStride = cairo_image_surface_get_stride(surface_);
    const int left = std::max(box.left, 0), right = std::min(box.right, width_);
    const int top = std::max(box.top, 0), bottom = std::min(box.bottom, height_);
    Ready(top, bottom);
    CopyBox(to, toStride, from, fromStride, {left, top, right, bottom});
    cairo_surface_mark_dirty(surface_);
    opaque_ = other.Opaque();
    TouchWritten({left, top, right, bottom});
    return true;
}

void Picture::Assign(const Picture& other) {
    if (&other == this) return;
    if (CopyInPlace(other, {0, 0, width_, height_})) return;
    other.PayOwed();
    CreateForOverwrite(other.width_, other.height_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr_, other.surface_, 0, 0);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    opaque_ = other.Opaque();
    Touch();
}

void Picture::AssignChanged(const Picture& other) {
    if (&other == this) return;
    const std::optional<PixelBox> changed = other.ChangedSinceMark();
    if (!changed || !CopyInPlace(other, *changed)) Assign(other);
}

std::shared_ptr<Picture> Picture::Within(Picture& page, const PixelBox& box) {
    if (!page.pixels_ || box.left < 0 || box.top < 0 || box.right > page.width_ ||
        box.bottom > page.height_ || box.left >= box.right || box.top >= box.bottom)
        return nullptr;
    // Drawn on through both: shared no more.
    page.OwnPixels();
    page.pixels_->Cow = false;
    page.Ready(box.top, box.bottom);
    cairo_surface_flush(page.surface_);
    const int stride = cairo_image_surface_get_stride(page.surface_);
    unsigned char* at = cairo_image_surface_get_data(page.surface_) +
                        static_cast<std::ptrdiff_t>(box.top) * stride + box.left * 4;
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        at, CAIRO_FORMAT_ARGB32, box.right - box.left, box.bottom - box.top, stride);
    // The page's memory lives while this surface does.
    cairo_surface_set_user_data(s, &kPixelsShare, new std::shared_ptr<void>(page.pixels_),
                                DropShare);
    auto within = std::make_shared<Picture>();
    within->pixels_.reset();
    within->Adopt(s);
    // Drawn on unseen by the page: neither its Cls nor its blank memory may
    // take the box as of the back colour.
    cairo_surface_mark_dirty(page.surface_);
    page.Touch();
    return within;
}

bool Picture::HoldsPixelsAlone() const {
    return pixels_ && pixels_.use_count() == 2 &&
           cairo_surface_get_reference_count(surface_) == ownRefs_;
}

bool Picture::Shared() const { return pixels_ && pixels_->Cow && pixels_.use_count() > 2; }

void Picture::LeavePixels() {
    if (Shared()) pixels_->Spare.reset();
}

std::shared_ptr<Picture::Pixels> Picture::OwnCopy(PixelBox* dirty) {
    *dirty = {0, 0, width_, height_};
    std::shared_ptr<Pixels> spare = std::move(pixels_->Spare);
    if (spare && spare.use_count() == 1 && spare->Stride == pixels_->Stride &&
        spare->Rows >= height_) {
        if (spare->SpareColor == BackColor()) *dirty = spare->SpareInk;
        return spare;
    }
    bool blank = false;
    return std::make_shared<Pixels>(pixels_->Stride, height_, nullptr, &blank);
}

void Picture::MoveOnto(std::shared_ptr<Pixels> pixels) {
    LeavePixels();
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    pixels_ = std::move(pixels);
    surface_ = SurfaceOverPixels(width_, height_);
    cr_ = cairo_create(surface_);
    ownRefs_ = cairo_surface_get_reference_count(surface_);
    PrepareContext(cr_, true);
}

void Picture::OwnPixels() {
    if (!Shared()) return;
    PixelBox box;
    std::shared_ptr<Pixels> own = OwnCopy(&box);
    // Outside what was drawn here since the last Cls and where the new
    // pixels may differ from the back colour, both hold that colour.
    if (const std::optional<PixelBox> ink = Ink())
        box.Add(*ink);
    else
        box = {0, 0, width_, height_};
    cairo_surface_flush(surface_);
    CopyBox(own->Data.get(), own->Stride, cairo_image_surface_get_data(surface_), pixels_->Stride,
            box);
    MoveOnto(std::move(own));
}

bool Picture::ClearOwnPixels(PixelBox* paint) {
    if (!Shared()) return false;
    std::shared_ptr<Pixels> own = OwnCopy(paint);
    MoveOnto(std::move(own));
    return true;
}

void Picture::AssignShared(Picture& other, bool changed) {
    if (&other == this) return;
    const bool shares = pixels_ && pixels_ == other.pixels_;
    // Pixels another picture or a surface handed out can write into, or
    // rows still owed, are copied.
    if (!shares && (!other.HoldsPixelsAlone() || other.handedOut_ || other.owedRows_ > 0 ||
                    cairo_image_surface_get_format(other.surface_) != CAIRO_FORMAT_ARGB32)) {
        if (changed)
            AssignChanged(other);
        else
            Assign(other);
        return;
    }
    // The box the copy would have written in place, as Assign and
    // AssignChanged report it; none where they would have made new pixels.
    const bool inPlace =
        other.width_ == width_ && other.height_ == height_ &&
        (shares ||
         (HoldsPixelsAlone() && cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_ARGB32));
    std::optional<PixelBox> written;
    if (inPlace) {
        const std::optional<PixelBox> box = changed ? other.ChangedSinceMark() : std::nullopt;
        const PixelBox b = box.value_or(PixelBox{0, 0, width_, height_});
        written = PixelBox{std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, width_),
                           std::min(b.bottom, height_)};
    }
    if (!shares) {
        // The pixels shown here, untouched since they were shared, are of
        // their colour outside what was drawn on them then: the spare of
        // the first of the two pictures to be cleared.
        const bool spare = HoldsPixelsAlone() && !handedOut_ && owedRows_ == 0 &&
                           sharedAt_ == Revision() && pixels_->Stride == other.pixels_->Stride &&
                           pixels_->Rows >= other.height_;
        std::shared_ptr<Pixels> old = pixels_;
        width_ = other.width_;
        height_ = other.height_;
        MoveOnto(other.pixels_);
        pixels_->Cow = true;
        handedOut_ = false;
        owed_.clear();
        owedRows_ = 0;
        if (spare && old.use_count() == 1) {
            old->SpareInk = sharedInk_;
            old->SpareColor = sharedColor_;
            pixels_->Spare = std::move(old);
        }
    }
    opaque_ = other.Opaque();
    if (written)
        TouchWritten(*written);
    else
        Touch();
    sharedAt_ = Revision();
    sharedInk_ = other.Ink().value_or(PixelBox{0, 0, width_, height_});
    sharedColor_ = other.BackColor();
}

void Picture::SwapPixels(Picture& other) {
    if (&other == this) return;
    cairo_surface_flush(surface_);
    cairo_surface_flush(other.surface_);
    std::swap(surface_, other.surface_);
    std::swap(pixels_, other.pixels_);
    std::swap(handedOut_, other.handedOut_);
    std::swap(opaque_, other.opaque_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(owed_, other.owed_);
    std::swap(owedRows_, other.owedRows_);
    std::swap(owedPixel_, other.owedPixel_);
    for (Picture* p : {this, &other}) {
        cairo_destroy(p->cr_);
        p->cr_ = cairo_create(p->surface_);
        p->ownRefs_ = cairo_surface_get_reference_count(p->surface_);
        PrepareContext(p->cr_, true);
        p->Touch();
    }
}

}  // namespace draw
