// Canvas: the drawing state and operations of a picture box or printer page
// (scale modes, current point, text, lines, circles, fills, regions, flood
// fill) over any Cairo surface. Picture (raster) and print::Printer (PDF pages)
// derive from it; product forms and the preview draw through it.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace draw {

// Colours as the language's long RGB: 0x00BBGGRR.
using Color = std::int32_t;
constexpr Color RGB(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return c & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xFF; }
constexpr Color vbBlack = 0x000000;
constexpr Color vbWhite = 0xFFFFFF;
constexpr Color vbRed = 0x0000FF;
constexpr Color vbGreen = 0x00FF00;
constexpr Color vbBlue = 0xFF0000;
constexpr Color vbYellow = 0x00FFFF;

// Screen and picture geometry: 96 dpi, 15 twips a pixel.
constexpr double kTwipsPerPixel = 15.0;
constexpr double kTwipsPerInch = 1440.0;

// Values as the language numbers them.
enum class ScaleMode {
    User = 0,
    Twips = 1,
    Points = 2,
    Pixels = 3,
    Characters = 4,
    Inches = 5,
    Millimeters = 6,
    Centimeters = 7,
    HiMetric = 8,
};
enum class FillStyle {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};
enum class DrawStyle {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Transparent = 5,
    InsideSolid = 6,
};
// Raster operations; CopyPen is the default, Invert and XorPen are what
// rubber-band drawing uses.
enum class DrawMode {
    Blackness = 1,
    Invert = 6,
    XorPen = 7,
    Nop = 11,
    CopyPen = 13,
    Whiteness = 16,
};
enum class LineBox { None, Box, BoxFill };  // Line ... , B / BF

// Horizontal text alignment of TextOut (SetTextAlign); y is the text's top.
enum class TextAlign { Left, Center, Right };

// DrawText flags (the subset the system uses).
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

struct PointF {
    double x = 0;
    double y = 0;
};

// Reads the font configuration and opens the default face, which the first
// text measured would otherwise wait for; thread-safe, so a start can do it
// on a helper meanwhile.
void PrepareTextMeasuring();

class Picture;

// Pixels [left, right) x [top, bottom) of a raster; none when empty.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
    void Add(const PixelBox& b) {
        if (b.Empty()) return;
        if (Empty()) {
            *this = b;
            return;
        }
        left = std::min(left, b.left), top = std::min(top, b.top);
        right = std::max(right, b.right), bottom = std::max(bottom, b.bottom);
    }
};

class Canvas {
  public:
    static constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

    Canvas();
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Size of the drawing area in device pixels (96 dpi for pictures; pages
    // are measured at the same 96 dpi so twips convert alike).
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // Changes on every drawing operation, so a host knows to repaint.
    std::uint64_t Revision() const { return revision_; }
    // Starts counting the pixels written from now on. ChangedSinceMark is
    // a box holding every one of them, or none when some write was not
    // counted (only the raster's own box and pixel fills are).
    void MarkPixels() {
        changed_ = {};
        changedAt_ = revision_;
    }
    std::optional<PixelBox> ChangedSinceMark() const {
        if (changedAt_ != revision_ || WrittenUnseen()) return std::nullopt;
        return changed_;
    }
    // The same apart from the mark, for the one viewer that last showed the
    // raster whole: a host repaints only the box drawn on since.
    void MarkShown(const void* viewer) {
        unshown_ = {};
        shownAt_ = revision_;
        shownBy_ = viewer;
    }
    std::optional<PixelBox> UnshownBy(const void* viewer) const {
        if (shownBy_ != viewer || shownAt_ != revision_ || WrittenUnseen()) return std::nullopt;
        return unshown_;
    }

    // Scale. Setting ScaleLeft or calling Scale switches to user scale;
    // setting a mode other than User resets the origin to 0,0.
    ScaleMode GetScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode m);
    double ScaleWidth() const;
    double ScaleHeight() const;
    void SetScaleLeft(double v);
    void Scale(double x1, double y1, double x2, double y2);
    void Scale();  // back to twips
    // Converts a width or height between modes (User means this canvas's scale).
    double ScaleX(double v, ScaleMode from, ScaleMode to) const;
    double ScaleY(double v, ScaleMode from, ScaleMode to) const;
    // Scale units to device pixels and back (positions, including origin).
    double ToPixelX(double x) const;
    double ToPixelY(double y) const;
    double FromPixelX(double px) const;
    double FromPixelY(double py) const;

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double v) { currentX_ = v; }
    void SetCurrentY(double v) { currentY_ = v; }

    // Drawing state.
    Color ForeColor() const { return foreColor_; }
    Color BackColor() const { return backColor_; }
    Color FillColor() const { return fillColor_; }
    void SetForeColor(Color c) { foreColor_ = c; }
    void SetBackColor(Color c);  // clears, as a picture box does
    void SetFillColor(Color c) { fillColor_ = c; }
    void SetFillStyle(draw::FillStyle s) { fillStyle_ = s; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    draw::DrawStyle GetDrawStyle() const { return drawStyle_; }
    void SetDrawStyle(draw::DrawStyle s) { drawStyle_ = s; }
    draw::DrawMode GetDrawMode() const { return drawMode_; }
    void SetDrawMode(draw::DrawMode m) { drawMode_ = m; }
    void SetFontTransparent(bool v) { fontTransparent_ = v; }
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool v) { autoRedraw_ = v; }

    // Font. Size in points; escapement in tenths of a degree, counter-clockwise.
    const std::string& FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    bool FontBold() const { return fontBold_; }
    bool FontItalic() const { return fontItalic_; }
    bool FontUnderline() const { return fontUnderline_; }
    void SetFontName(const std::string& name) { fontName_ = name; }
    void SetFontSize(double points) { fontSize_ = points > 0 ? points : fontSize_; }
    void SetFontBold(bool v) { fontBold_ = v; }
    void SetFontItalic(bool v) { fontItalic_ = v; }
    void SetFontUnderline(bool v) { fontUnderline_ = v; }
    void SetFontEscapement(int tenths) { fontEscapement_ = tenths; }
    // The installed family a Windows font name is drawn with.
    static std::string MappedFontFamily(const std::string& windowsName);

    // Text in scale units of the current font (TextHeight is one line;
    // several lines for text with line breaks).
    double TextWidth(const std::string& text);
    double TextHeight(const std::string& text);
    // Print: text at CurrentX/CurrentY. With newline, CurrentX goes back to
    // 0 (ScaleLeft) and CurrentY one line down; without (a trailing ";"),
    // CurrentX moves past the text.
    void Print(const std::string& text, bool newline = true);
    // Tab(n): CurrentX to column n (1-based) in widths of the font's average
    // character.
    void PrintTab(int column);

    void Cls();  // back colour everywhere, current point 0,0
    // Line from (x1,y1) to (x2,y2); colour -1 means ForeColor. Leaves the
    // current point at (x2,y2).
    void Line(double x1, double y1, double x2, double y2, Color color = -1,
              LineBox box = LineBox::None);
    // Line -(x,y): from the current point.
    void LineTo(double x, double y, Color color = -1, LineBox box = LineBox::None);
    // Circle, ellipse (aspect = height / width) or arc; angles in radians,
    // negative angles draw a radius to that end (a pie).
    void Circle(double x, double y, double radius, Color color = -1, double start = kMissing,
                double end = kMissing, double aspect = 1.0);
    void PSet(double x, double y, Color color = -1);
    Color Point(double x, double y) const;  // -1 outside the picture
    // Paints a picture scaled into (x,y,w,h); missing sizes take the
    // picture's own size; the source rectangle is in source twips.
    void PaintPicture(const Picture& pic, double x, double y, double w = kMissing,
                      double h = kMissing, double srcX = kMissing, double srcY = kMissing,
                      double srcW = kMissing, double srcH = kMissing);

    // Device-context operations in device pixels (the GDI routines).
    // Fills a polygon region with a solid colour (CreatePolygonRgn + FillRgn);
    // alternate = even-odd rule, else winding.
    void FillPolygonRegion(const std::vector<PointF>& pts, Color color, bool alternate = true);
    // Polygon: outline with ForeColor and DrawWidth, filled with FillColor
    // unless FillStyle is Transparent.
    void Polygon(const std::vector<PointF>& pts, bool alternate = true);
    void SetPixel(int x, int y, Color color);
    // MoveToEx / LineTo with ForeColor and DrawWidth; the device position is
    // kept apart from CurrentX/CurrentY.
    void DeviceMoveTo(double x, double y);
    PointF DevicePoint() const { return {deviceX_, deviceY_}; }
    void DeviceLineTo(double x, double y);
    // Fills with FillColor from (x,y) outwards up to pixels of border colour;
    // false when (x,y) is outside or already of that colour.
    bool FloodFill(int x, int y, Color border);
    // Fills with FillColor the pixels connected to (x,y) that have the colour
    // surface; false when (x,y) does not have it.
    bool FloodFillSurface(int x, int y, Color surface);
    // TextOut with the given alignment; y is the top of the text.
    void TextOut(double x, double y, const std::string& text, TextAlign align = TextAlign::Left);
    // Text into a pixel rectangle as DrawText does; returns the height drawn
    // in pixels. With DT_CALCRECT nothing is drawn.
    int DrawText(const std::string& text, int left, int top, int right, int bottom, unsigned flags);

    // Drawing-call log for tests: one readable line per call.
    void EnableLog(bool on) { logging_ = on; }
    bool Logging() const { return logging_; }
    const std::vector<std::string>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    // The texts the logged calls from entry `from` on drew (Print, TextOut,
    // DrawText), in drawing order, line by line: the texts Print put on one
    // line (the same CurrentY, one after the other) share it; empty texts
    // are left out.
    std::vector<std::vector<std::string>> LoggedTextLines(size_t from = 0) const;

  protected:
    // The Cairo context to draw on, and what to do after a drawing.
    virtual cairo_t* Context() = 0;
    // Raster access for Point, SetPixel and flood fill; null on a vector page.
    virtual cairo_surface_t* ImageSurface() const { return nullptr; }
    // The drawing area in device pixels, fractional for paper sizes.
    virtual double ExtentX() const { return PixelWidth(); }
    virtual double ExtentY() const { return PixelHeight(); }
    void Touch() {
        ++revision_;
        filled_ = {};
    }
    // Touch after a drawing whose every pixel FillPixels stored: the raster
    // goes on knowing where it was drawn on since its Cls and since its mark.
    void TouchFilled();
    // TouchFilled after pixels of `box` were written otherwise.
    void TouchWritten(const PixelBox& box) {
        filled_.Add(box);
        TouchFilled();
    }
    // True when pixels may have been written where no drawing saw them.
    virtual bool WrittenUnseen() const { return false; }
    // A raster may owe rows of its back colour, not painted yet: rows
    // [top, bottom) get their real pixels before a drawing or a read there.
    virtual bool Owing() const { return false; }
    virtual void Ready(int /*top*/, int /*bottom*/) const {}
    // Cls owes the back colour everywhere in place of painting it; false
    // when the raster cannot.
    virtual bool OweClear() { return false; }
    // Before a write: pixels the raster shares with another picture are
    // made its own first.
    virtual void OwnPixels() {}
    // Cls on pixels shared with another picture: the raster moves onto
    // pixels of its own that hold the back colour outside `*paint`, with no
    // copy; false when it shares none.
    virtual bool ClearOwnPixels(PixelBox* /*paint*/) { return false; }
    // The box outside which the raster is of its back colour, when known.
    std::optional<PixelBox> Ink() const {
        if (inkAt_ != revision_ || clearedColor_ != backColor_ || WrittenUnseen())
            return std::nullopt;
        return ink_;
    }
    // The raster is all of the back colour now (a new surface painted so):
    // a Cls before anything is drawn has nothing to paint.
    void MarkCleared() {
        clearedAt_ = revision_;
        clearedColor_ = backColor_;
    }
    bool Cleared() const { return clearedAt_ == revision_ && clearedColor_ == backColor_; }
    // Cls painted the whole raster in the back colour and nothing was drawn
    // since (a new surface counts as cleared without this).
    bool PaintedClear() const { return Cleared() && paintedClearAt_ == revision_; }
    bool Raster() const { return ImageSurface() != nullptr; }
    // Formats its line only when a test asked for the log: the plan and
    // the cut sheets draw thousands of primitives that nothing logs.
    template <std::invocable Line>
    void Record(Line&& line) {
        if (logging_) log_.push_back(line());
    }
    void Record(const char* line) {
        if (logging_) log_.push_back(line);
    }
    // Font options every context gets, so text measures alike everywhere.
    static void PrepareContext(cairo_t* cr, bool raster);

  private:
    // The caller's path drawing, called while the call that takes it runs:
    // a reference to the caller's lambda, so a line allocates nothing.
    class PathFn {
      public:
        template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, PathFn> &&
                 std::invocable<const F&, cairo_t*>) PathFn(const F& f)
            : object_(&f),
              call_([](const void* o, cairo_t* cr) { (*static_cast<const F*>(o))(cr); }) {}
        void operator()(cairo_t* cr) const { call_(object_, cr); }

      private:
        const void* object_;
        void (*call_)(const void*, cairo_t*);
    };
    // Strokes or fills a path with the pen or a brush, honouring DrawMode on
    // rasters.
    void Stroke(const PathFn& path, Color color);
    // A line from pixel (x0,y0) to (x1,y1) filled as the pixels the pen
    // covers, where that is whole pixels; false leaves it to Stroke.
    bool StrokeAlongAxis(double x0, double y0, double x1, double y1, Color color);
    // A polygon region that is a box of whole pixels, filled as those;
    // false leaves it to Fill.
    bool FillBoxRegion(const std::vector<PointF>& pts, Color color, bool alternate);
    cairo_surface_t* DirectRaster();
    // Ready for the rows the path now on `cr` covers, `margin` pixels more.
    void ReadyForPath(cairo_t* cr, double margin) const;
    // Ready for the device rows from top to bottom, within the raster.
    void ReadyRows(double top, double bottom) const;
    // Ready for the rows between y0 and y1 of `cr`'s user space.
    void ReadyBetween(cairo_t* cr, double x, double y0, double y1, double margin) const;
    void FillPixels(cairo_surface_t* s, int left, int top, int right, int bottom, Color color);
    void Fill(const PathFn& path, Color color, draw::FillStyle style, bool evenOdd);
    void Combine(const PathFn& paint, Color color);
    // `mask` through Combine when DrawMode is not CopyPen on a raster, else
    // `direct` on the surface's context.
    void Paint(const PathFn& mask, const PathFn& direct, Color color);
    void ApplyPen(cairo_t* cr, Color color) const;
    void SelectFont(cairo_t* cr) const;
    double UnitsPerPixel(ScaleMode mode, bool horizontal) const;
    double PenOffset() const;
    double Snap(double px) const;
    double LineHeightPixels() const;
    double TextWidthPixels(const std::string& text) const;
    // Cairo's own measure of the text; TextWidthPixels adds up the ASCII
    // advances of the font instead where it can.
    double MeasuredTextWidthPixels(const std::string& text) const;
    struct FontMeasures;
    const FontMeasures& MeasuresOfFont() const;
    void DrawTextLine(double xPx, double yPx, const std::string& text);
    bool Flood(int x, int y, Color color, bool stopAtBorder);
    std::string FontDescription() const;

    ScaleMode scaleMode_ = ScaleMode::Twips;
    double scaleLeft_ = 0, scaleTop_ = 0;
    double userWidth_ = 0, userHeight_ = 0;  // user scale extents
    double currentX_ = 0, currentY_ = 0;
    double deviceX_ = 0, deviceY_ = 0;
    Color foreColor_ = vbBlack, backColor_ = vbWhite, fillColor_ = vbBlack;
    draw::FillStyle fillStyle_ = draw::FillStyle::Transparent;
    int drawWidth_ = 1;
    draw::DrawStyle drawStyle_ = draw::DrawStyle::Solid;
    draw::DrawMode drawMode_ = draw::DrawMode::CopyPen;
    bool fontTransparent_ = true;
    bool autoRedraw_ = false;
    std::string fontName_ = "MS Sans Serif";
    double fontSize_ = 8.25;
    bool fontBold_ = false, fontItalic_ = false, fontUnderline_ = false;
    int fontEscapement_ = 0;
    std::uint64_t revision_ = 0;
    // The revision at which Cls last left a raster all of `clearedColor_`:
    // a Cls with nothing drawn since has nothing to paint.
    std::optional<std::uint64_t> clearedAt_;
    std::optional<std::uint64_t> paintedClearAt_;
    Color clearedColor_ = vbWhite;
    bool logging_ = false;
    std::vector<std::string> log_;
    // What FillPixels stored since the last Touch; what was drawn since the
    // last Cls (all else is of its colour) and since the mark, each known
    // while its revision is the raster's.
    PixelBox filled_, ink_, changed_, unshown_;
    std::optional<std::uint64_t> inkAt_, changedAt_, shownAt_;
    const void* shownBy_ = nullptr;
};

}  // namespace draw
