// Picture: a picture box's raster (Cairo ARGB32, premultiplied, 96 dpi) with
// the drawing operations of Canvas, and picture files (JPEG in and out, BMP
// and PNG in, PNG out). The forms layer holds pictures as
// std::shared_ptr<draw::Picture>; hosts show Data() and repaint on Revision().
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct stat;

#include "platform/draw/canvas.h"

namespace draw {

class Picture : public Canvas {
  public:
    explicit Picture(int widthPx = 1, int heightPx = 1);
    ~Picture() override;

    int PixelWidth() const override { return width_; }
    int PixelHeight() const override { return height_; }
    const unsigned char* Data() const;  // ARGB32 premultiplied rows
    int Stride() const;
    // Size in twips (Width/Height of the picture box's inner area).
    double TwipsWidth() const { return width_ * kTwipsPerPixel; }
    double TwipsHeight() const { return height_ * kTwipsPerPixel; }
    // New size in pixels; the old content stays at the top left, new area
    // takes the back colour. Within the largest size this picture has had,
    // the same pixel memory is kept (the preview switches page heights).
    void Resize(int widthPx, int heightPx);
    void ResizeTwips(double widthTwips, double heightTwips);
    // New pixels of that size, all of the back colour, the old content
    // dropped: memory kept of that colour is taken as it is, else the fresh
    // memory is painted once (a page drawn anew needs no copy of the old).
    void Renew(int widthPx, int heightPx);
    // Size in hundredths of a millimetre, as a loaded picture reports it.
    double HiMetricWidth() const { return width_ * 2540.0 / 96.0; }
    double HiMetricHeight() const { return height_ * 2540.0 / 96.0; }
    // Copies another picture's pixels and size (Picture = other.Image).
    void Assign(const Picture& other);
    // The same, for a picture that held other's pixels when other's mark
    // was set: only those written since are copied, when that is known.
    void AssignChanged(const Picture& other);
    // Assign (AssignChanged with `changed`) without the copy: the two
    // pictures share other's pixels until either is drawn on, and the first
    // drawn on then takes pixels of its own; on a Cls, the memory this
    // picture showed before, cleared where it was drawn on, in place of a
    // copy. A redrawn sketch and the copy of it a form shows thus write its
    // pixels once. Copies where other's pixels cannot be shared.
    void AssignShared(Picture& other, bool changed);
    // Exchanges pixels and size with another picture, without copying
    // either; each keeps its drawing state and log.
    void SwapPixels(Picture& other);
    // A picture over `box` of `page`'s own pixels: what would be drawn on a
    // picture of that size and then copied there is drawn there in place,
    // without memory of its own. The page counts the box as drawn on, so it
    // is drawn on before the page is again. Null when the box does not lie
    // whole on the page or the page has no pixel memory of its own.
    static std::shared_ptr<Picture> Within(Picture& page, const PixelBox& box);

    // Files. Load detects JPEG, PNG and BMP by content; errors throw
    // basic::RuntimeError (481 "Invalid picture", 53 "File not found").
    static std::shared_ptr<Picture> Load(const std::string& path);
    static std::shared_ptr<Picture> FromBytes(const std::string& bytes);
    // `bytes`, when given, receives the file's bytes and `written` the
    // file's status after the last write.
    void SaveJpeg(const std::string& path, int quality, std::string* bytes = nullptr,
                  struct stat* written = nullptr) const;
    // The picture encoded as a JPEG file's bytes.
    std::string JpegBytes(int quality) const;
    void SavePng(const std::string& path) const;
    // True when every pixel is known to have alpha 255 from how the picture
    // was made: one made on its back colour (or a JPEG) stays so under every
    // drawing operation. A loaded picture with transparency, or one whose
    // surface was handed out, is not known to be.
    bool Opaque() const { return opaque_ && !handedOut_; }
    // The surface for reading pixels (tests, hosts, PDF writers). A caller
    // may write into it, unseen: its pixels are never handed on as blank.
    cairo_surface_t* Surface() const {
        const_cast<Picture*>(this)->OwnPixels();
        PayOwed();
        handedOut_ = true;
        return surface_;
    }
    // Paints the back colour in every row still owed it (see owed_).
    void PayOwed() const { Ready(0, height_); }

  protected:
    cairo_t* Context() override {
        OwnPixels();
        return cr_;
    }
    cairo_surface_t* ImageSurface() const override { return surface_; }
    bool WrittenUnseen() const override { return handedOut_; }
    bool Owing() const override { return owedRows_ > 0; }
    void Ready(int top, int bottom) const override;
    bool OweClear() override;
    void OwnPixels() override;
    bool ClearOwnPixels(PixelBox* paint) override;

  private:
    struct Pixels;
    // A fresh surface of w x h on the back colour (unpainted without
    // `paintBack`), over pixel memory for at least `rows` rows of `width`
    // pixels.
    void Create(int w, int h, int width = 0, int rows = 0, bool paintBack = true);
    // Replaces the surface with an unpainted one of w x h, for a caller that
    // writes every pixel.
    void CreateForOverwrite(int w, int h);
    // A surface of w x h over the kept pixel memory.
    cairo_surface_t* SurfaceOverPixels(int w, int h);
    // Takes over a surface (and its size) in place of the current one.
    void Adopt(cairo_surface_t* surface);
    // Assign's copy of `box` into pixels of the same size held here alone;
    // false (nothing copied) when there are none such.
    bool CopyInPlace(const Picture& other, const PixelBox& box);
    // The pixels are this picture's alone: no other picture shows them and
    // no reference to its surface is held elsewhere.
    bool HoldsPixelsAlone() const;
    // True while another picture shows these pixels (AssignShared).
    bool Shared() const;
    // Pixels of this picture's size for it alone: the shared pixels' spare
    // when it fits, with `*dirty` the box where it may differ from the back
    // colour, else fresh ones (all of it).
    std::shared_ptr<Pixels> OwnCopy(PixelBox* dirty);
    // A surface and context over `pixels`, of this picture's size, in
    // place of the ones it had; the revision stays.
    void MoveOnto(std::shared_ptr<Pixels> pixels);
    // Before pixels_ lets go of pixels it shares: the one picture left
    // keeps no spare.
    void LeavePixels();
    int width_ = 1, height_ = 1;
    // The pixel memory of a picture made here (none for a loaded one), with
    // its row stride and rows; shared with every surface drawn into it.
    std::shared_ptr<Pixels> pixels_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    mutable bool handedOut_ = false;
    bool opaque_ = false;
    // The references to surface_ that it and cr_ hold: more are others'.
    unsigned ownRefs_ = 0;
    // What AssignShared took: the revision it left, and the box outside
    // which the pixels were of `sharedColor_` (their last Cls's) then.
    std::optional<std::uint64_t> sharedAt_;
    PixelBox sharedInk_;
    Color sharedColor_ = 0;
    // Rows of a page-sized raster owed its back colour: a fresh page is not
    // painted, each row is as something first draws there or reads it, and
    // the JPEG encoder reads an owed row as one of that colour. The memory
    // of a row nothing draws on is never written, nor faulted in. Empty when
    // no row is owed.
    mutable std::vector<unsigned char> owed_;
    mutable int owedRows_ = 0;
    std::uint32_t owedPixel_ = 0;
    // Owes every row the back colour, where this raster can; false else.
    bool OweAll();
    bool CanOwe(int rows) const;
    // The rows owed as the encoder reads them; null when none is.
    const unsigned char* OwedRows() const { return owedRows_ > 0 ? owed_.data() : nullptr; }
};

// A font as a canvas selects it.
struct FontChoice {
    std::string name;
    double size = 8.25;
    bool bold = false, italic = false;
};

// Text in `font` is coming: the font is opened and its printable ASCII
// characters measured on a scratch raster, so that the first text in it
// finds the font face and its measures ready in the caches (its glyph
// images are drawn when text is). On the calling thread, as all drawing of
// text: two threads using the library's fonts at once can fail one of its
// assertions, which ends the program.
void PrepareFont(const FontChoice& font);

}  // namespace draw
