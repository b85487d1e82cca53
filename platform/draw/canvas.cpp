// Canvas drawing over Cairo. Coordinates are converted from scale units to
// device pixels (96 dpi) here; a page context maps pixels to points itself.
#include "platform/draw/canvas.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/basic/text.h"
#include "platform/draw/picture.h"

namespace draw {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgbf {
    double r, g, b;
};

Rgbf ToRgbf(Color c) { return {RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0}; }

// Pixel value of an opaque colour in Cairo's ARGB32 layout.
std::uint32_t ToPixel(Color c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
           (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
}

Color FromPixel(std::uint32_t p) {
    unsigned a = p >> 24;
    unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (a != 0 && a != 255) {  // premultiplied
        r = std::min(255u, (r * 255 + a / 2) / a);
        g = std::min(255u, (g * 255 + a / 2) / a);
        b = std::min(255u, (b * 255 + a / 2) / a);
    }
    return RGB(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
}

std::string Num(double v) {
    if (std::isnan(v)) return "-";
    double r = std::round(v);
    char buf[32];
    if (std::fabs(v - r) < 1e-9) {
        std::snprintf(buf, sizeof buf, "%.0f", r);
    } else {
        std::snprintf(buf, sizeof buf, "%.2f", v);
        std::string s = buf;
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    }
    return buf;
}

// Cairo takes UTF-8 only; bytes that are not valid UTF-8 are read as Latin-1
// (the system's texts are single-byte where they come from old files).
std::string ValidUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool ok = n > 0 && i + n <= s.size();
        for (size_t k = 1; ok && k < n; ++k)
            ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (ok && n > 1 && c < 0xC2) ok = false;  // overlong
        if (ok) {
            out.append(s, i, n);
            i += n;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
            ++i;
        }
    }
    return out;
}

// The lines of `text`; CR, LF and CR LF each end one. Each line is taken
// whole, not a character at a time: a sheet's page splits thousands.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    for (const char* p = begin;; ++p) {
        if (p == end) {
            lines.emplace_back(start, p);
            return lines;
        }
        if (*p != '\r' && *p != '\n') continue;
        lines.emplace_back(start, p);
        if (*p == '\r' && p + 1 != end && p[1] == '\n') ++p;
        start = p + 1;
    }
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

std::string ColorText(Color c) { return std::to_string(c); }

// Context used for measuring text, so that a picture and a page measure alike.
// One a thread that draws text; all of them ask Cairo for the same scaled
// fonts, whose caches every thread shares. Its font options are a raster's
// (PrepareContext), so that a text measured and then drawn takes one scaled
// font, whose glyphs are loaded and measured once, not one each.
cairo_t* MeasureContext() {
    // Destroyed as its thread ends, by a key's destructor: a thread_local object's
    // would be registered under the dynamic loader's lock, which a library
    // loading on the helper holds for tens of milliseconds at the start.
    static const pthread_key_t key = [] {
        pthread_key_t k{};
        pthread_key_create(&k, [](void* cr) { cairo_destroy(static_cast<cairo_t*>(cr)); });
        return k;
    }();
    thread_local cairo_t* cr = nullptr;
    if (cr) return cr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cr = cairo_create(s);
    cairo_surface_destroy(s);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
    pthread_setspecific(key, cr);
    return cr;
}

// 8 x 8 hatch tile for the hatched fill styles.
cairo_pattern_t* HatchPattern(Color color, draw::FillStyle style) {
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_surface_flush(tile);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(tile));
    int stride = cairo_image_surface_get_stride(tile) / 4;
    std::uint32_t px = ToPixel(color);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            bool on = false;
            switch (style) {
                case draw::FillStyle::HorizontalLine:
                    on = y == 0;
                    break;
                case draw::FillStyle::VerticalLine:
                    on = x == 0;
                    break;
                case draw::FillStyle::UpwardDiagonal:
                    on = x + y == 7;
                    break;
                case draw::FillStyle::DownwardDiagonal:
                    on = x == y;
                    break;
                case draw::FillStyle::Cross:
                    on = x == 0 || y == 0;
                    break;
                case draw::FillStyle::DiagonalCross:
                    on = x == y || x + y == 7;
                    break;
                default:
                    break;
            }
            data[y * stride + x] = on ? px : 0;
        }
    }
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
    return p;
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::PrepareContext(cairo_t* cr, bool raster) {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
    // Shapes on a raster are drawn hard-edged, as the screen's device context
    // draws them, so colours stay exact for Point and flood fill.
    if (raster) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
}

// ---- scale -------------------------------------------------------------

double Canvas::UnitsPerPixel(ScaleMode mode, bool horizontal) const {
    switch (mode) {
        case ScaleMode::User: {
            double extent = horizontal ? ExtentX() : ExtentY();
            if (extent <= 0) extent = 1;
            return (horizontal ? userWidth_ : userHeight_) / extent;
        }
        case ScaleMode::Twips:
            return kTwipsPerPixel;
        case ScaleMode::Points:
            return 0.75;
        case ScaleMode::Pixels:
            return 1.0;
        case ScaleMode::Characters:
            return horizontal ? kTwipsPerPixel / 120.0 : kTwipsPerPixel / 240.0;
        case ScaleMode::Inches:
            return 1.0 / 96.0;
        case ScaleMode::Millimeters:
            return 25.4 / 96.0;
        case ScaleMode::Centimeters:
            return 2.54 / 96.0;
        case ScaleMode::HiMetric:
            return 2540.0 / 96.0;
    }
    return kTwipsPerPixel;
}

void Canvas::SetScaleMode(ScaleMode m) {
    if (m == ScaleMode::User) {
        if (scaleMode_ != ScaleMode::User) {
            userWidth_ = ScaleWidth();
            userHeight_ = ScaleHeight();
        }
    } else {
        scaleLeft_ = scaleTop_ = 0;
    }
    scaleMode_ = m;
}

double Canvas::ScaleWidth() const { return ExtentX() * UnitsPerPixel(scaleMode_, true); }
double Canvas::ScaleHeight() const { return ExtentY() * UnitsPerPixel(scaleMode_, false); }

void Canvas::SetScaleLeft(double v) {
    SetScaleMode(ScaleMode::User);
    scaleLeft_ = v;
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
    if (x2 == x1 || y2 == y1) return;
    scaleMode_ = ScaleMode::User;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    userWidth_ = x2 - x1;
    userHeight_ = y2 - y1;
}

void Canvas::Scale() { SetScaleMode(ScaleMode::Twips); }

double Canvas::ScaleX(double v, ScaleMode from, ScaleMode to) const {
    ScaleMode f = from == ScaleMode::User ? scaleMode_ : from;
    ScaleMode t = to == ScaleMode::User ? scaleMode_ : to;
    return v / UnitsPerPixel(f, true) * UnitsPerPixel(t, true);
}
double Canvas::ScaleY(double v, ScaleMode from, ScaleMode to) const {
    ScaleMode f = from == ScaleMode::User ? scaleMode_ : from;
    ScaleMode t = to == ScaleMode::User ? scaleMode_ : to;
    return v / UnitsPerPixel(f, false) * UnitsPerPixel(t, false);
}

double Canvas::ToPixelX(double x) const {
    return (x - scaleLeft_) / UnitsPerPixel(scaleMode_, true);
}
double Canvas::ToPixelY(double y) const {
    return (y - scaleTop_) / UnitsPerPixel(scaleMode_, false);
}
double Canvas::FromPixelX(double px) const {
    return scaleLeft_ + px * UnitsPerPixel(scaleMode_, true);
}
double Canvas::FromPixelY(double py) const {
    return scaleTop_ + py * UnitsPerPixel(scaleMode_, false);
}

// On a raster, positions go to whole pixels and pens run through pixel
// centres; pages keep the exact positions.
double Canvas::Snap(double px) const { return Raster() ? std::floor(px + 0.5) : px; }
double Canvas::PenOffset() const { return Raster() ? 0.5 : 0.0; }

void Canvas::SetBackColor(Color c) {
    backColor_ = c;
    if (Raster()) Cls();
}

// ---- fonts and text ------------------------------------------------------

std::string Canvas::MappedFontFamily(const std::string& windowsName) {
    std::string n = basic::LCase(windowsName);
    if (n == "courier new" || n == "courier" || n == "lucida console" || n == "consolas")
        return "Liberation Mono";
    if (n == "times new roman" || n == "times" || n == "ms serif" || n == "georgia")
        return "Liberation Serif";
    if (n == "tahoma" || n == "verdana" || n == "segoe ui") return "DejaVu Sans";
    if (n == "arial" || n == "helvetica" || n == "ms sans serif" || n == "microsoft sans serif" ||
        n == "system" || n.empty())
        return "Liberation Sans";
    return windowsName;
}

void Canvas::SelectFont(cairo_t* cr) const {
    cairo_select_font_face(cr, MappedFontFamily(fontName_).c_str(),
                           fontItalic_ ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           fontBold_ ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, fontSize_ * 96.0 / 72.0);
}

void PrepareTextMeasuring() {
    cairo_t* cr = MeasureContext();
    cairo_select_font_face(cr, Canvas::MappedFontFamily("").c_str(), CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
}

// What is measured of one font, each part once, when first asked: a
// character's advance is looked up only when a text has it, as a start
// measures a few dozen characters in each of many label sizes. Cairo's
// width of a text in the printable ASCII range is the sum of its
// characters' advances, added left to right; adding them here in the same
// order gives the same double, without a glyph lookup per character.
struct Canvas::FontMeasures {
    std::string fontName;
    bool bold = false, italic = false;
    double size = 0;
    // NaN until measured; any thread may fill one, each gets the same value.
    mutable std::atomic<double> lineHeight{std::nan("")};
    mutable std::atomic<double> advance[0x7F - 0x20];
    FontMeasures() {
        for (auto& a : advance) a.store(std::nan(""), std::memory_order_relaxed);
    }
};

double Canvas::LineHeightPixels() const {
    const FontMeasures& m = MeasuresOfFont();
    double height = m.lineHeight.load(std::memory_order_relaxed);
    if (std::isnan(height)) {
        cairo_t* cr = MeasureContext();
        SelectFont(cr);
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        height = fe.ascent + fe.descent;
        m.lineHeight.store(height, std::memory_order_relaxed);
    }
    return height;
}

const Canvas::FontMeasures& Canvas::MeasuresOfFont() const {
    // Shared by every thread that measures, and never freed: one may still
    // measure while the program ends.
    static std::mutex mutex;
    static auto* fonts = new std::vector<const FontMeasures*>;
    std::lock_guard<std::mutex> lock(mutex);
    for (const FontMeasures* f : *fonts)
        if (f->size == fontSize_ && f->bold == fontBold_ && f->italic == fontItalic_ &&
            f->fontName == fontName_)
            return *f;
    auto* f = new FontMeasures;
    f->fontName = fontName_;
    f->bold = fontBold_;
    f->italic = fontItalic_;
    f->size = fontSize_;
    fonts->push_back(f);
    return *f;
}

double Canvas::TextWidthPixels(const std::string& text) const {
    if (text.empty()) return 0;
    const FontMeasures& m = MeasuresOfFont();
    cairo_t* cr = nullptr;
    double width = 0;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7F) return MeasuredTextWidthPixels(text);
        double advance = m.advance[c - 0x20].load(std::memory_order_relaxed);
        if (std::isnan(advance)) {
            if (!cr) {
                cr = MeasureContext();
                SelectFont(cr);
            }
            const char one[2] = {ch, 0};
            cairo_text_extents_t te;
            cairo_text_extents(cr, one, &te);
            advance = te.x_advance;
            m.advance[c - 0x20].store(advance, std::memory_order_relaxed);
        }
        width += advance;
    }
    return width;
}

double Canvas::MeasuredTextWidthPixels(const std::string& text) const {
    cairo_t* cr = MeasureContext();
    SelectFont(cr);
    cairo_text_extents_t te;
    cairo_text_extents(cr, ValidUtf8(text).c_str(), &te);
    return te.x_advance;
}

double Canvas::TextWidth(const std::string& text) {
    double widest = 0;
    for (const auto& line : SplitLines(text)) widest = std::max(widest, TextWidthPixels(line));
    return widest * std::fabs(UnitsPerPixel(scaleMode_, true));
}

double Canvas::TextHeight(const std::string& text) {
    double lines = static_cast<double>(SplitLines(text).size());
    return lines * LineHeightPixels() * std::fabs(UnitsPerPixel(scaleMode_, false));
}

std::string Canvas::FontDescription() const {
    std::string s = fontName_ + "/" + Num(fontSize_);
    if (fontBold_) s += "/bold";
    if (fontItalic_) s += "/italic";
    if (fontUnderline_) s += "/underline";
    if (fontEscapement_ != 0) s += "/esc=" + std::to_string(fontEscapement_);
    return s;
}

// One line of text with its top-left corner at (xPx, yPx), turned by the
// escapement about that corner.
void Canvas::DrawTextLine(double xPx, double yPx, const std::string& text) {
    if (text.empty()) return;
    cairo_t* cr = Context();
    if (!cr) return;
    std::string utf8 = ValidUtf8(text);
    cairo_save(cr);
    SelectFont(cr);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // Only a back box or a line under the text needs its width.
    cairo_text_extents_t te{};
    if (!fontTransparent_ || fontUnderline_) cairo_text_extents(cr, utf8.c_str(), &te);
    double height = fe.ascent + fe.descent;
    // Spaces alone, on no box and under no line, write no pixel.
    if (Owing() &&
        (!fontTransparent_ || fontUnderline_ || utf8.find_first_not_of(' ') != std::string::npos)) {
        if (fontEscapement_ == 0)
            ReadyBetween(cr, xPx, yPx, yPx + height, height);
        else
            Ready(0, PixelHeight());
    }
    cairo_translate(cr, xPx, yPx);
    if (fontEscapement_ != 0) cairo_rotate(cr, -fontEscapement_ / 10.0 * kPi / 180.0);
    if (!fontTransparent_) {
        Rgbf b = ToRgbf(backColor_);
        cairo_set_source_rgb(cr, b.r, b.g, b.b);
        cairo_rectangle(cr, 0, 0, te.x_advance, height);
        cairo_fill(cr);
    }
    Rgbf f = ToRgbf(foreColor_);
    cairo_set_source_rgb(cr, f.r, f.g, f.b);
    cairo_move_to(cr, 0, fe.ascent);
    cairo_show_text(cr, utf8.c_str());
    double thick = std::max(1.0, fontSize_ * 96.0 / 72.0 / 14.0);
    if (fontUnderline_) {
        cairo_rectangle(cr, 0, fe.ascent + fe.descent * 0.35, te.x_advance, thick);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    Touch();
}

void Canvas::Print(const std::string& text, bool newline) {
    Record([&] {
        return std::string("Print " + Quote(text) + " at " + Num(currentX_) + "," + Num(currentY_) +
                           " font=" + FontDescription() + " color=" + ColorText(foreColor_));
    });
    auto lines = SplitLines(text);
    double lineHeight = LineHeightPixels() * UnitsPerPixel(scaleMode_, false);
    for (size_t i = 0; i < lines.size(); ++i) {
        DrawTextLine(ToPixelX(currentX_), ToPixelY(currentY_), lines[i]);
        bool last = i + 1 == lines.size();
        if (last && !newline) {
            currentX_ += TextWidthPixels(lines[i]) * UnitsPerPixel(scaleMode_, true);
        } else {
            currentX_ = scaleLeft_;
            currentY_ += lineHeight;
        }
    }
}

void Canvas::PrintTab(int column) {
    if (column < 1) column = 1;
    double target =
        scaleLeft_ + (column - 1) * TextWidthPixels("x") * UnitsPerPixel(scaleMode_, true);
    if (currentX_ > target + 1e-9) {
        currentY_ += LineHeightPixels() * UnitsPerPixel(scaleMode_, false);
    }
    currentX_ = target;
}

void Canvas::TextOut(double x, double y, const std::string& text, TextAlign align) {
    const char* names[] = {"left", "center", "right"};
    Record([&] {
        return std::string("TextOut " + Num(x) + "," + Num(y) + " " + Quote(text) +
                           " align=" + names[static_cast<int>(align)] +
                           " font=" + FontDescription() + " color=" + ColorText(foreColor_));
    });
    double w = TextWidthPixels(text);
    double shift = align == TextAlign::Center ? w / 2 : align == TextAlign::Right ? w : 0;
    // The alignment shift runs along the turned baseline.
    double a = fontEscapement_ / 10.0 * kPi / 180.0;
    DrawTextLine(x - shift * std::cos(a), y + shift * std::sin(a), text);
}

int Canvas::DrawText(const std::string& text, int left, int top, int right, int bottom,
                     unsigned flags) {
    Record([&] {
        return std::string("DrawText " + Quote(text) + " rect=" + std::to_string(left) + "," +
                           std::to_string(top) + "," + std::to_string(right) + "," +
                           std::to_string(bottom) + " flags=" + std::to_string(flags) +
                           " font=" + FontDescription());
    });
    std::string body = text;
    if (!(flags & DT_NOPREFIX)) {  // "&x" marks a mnemonic, "&&" is "&"
        std::string out;
        for (size_t i = 0; i < body.size(); ++i) {
            if (body[i] == '&' && i + 1 < body.size()) {
                ++i;
            } else if (body[i] == '&') {
                continue;
            }
            out += body[i];
        }
        body = out;
    }
    std::vector<std::string> lines;
    if (flags & DT_SINGLELINE) {
        std::string one;
        for (char c : body)
            if (c != '\r' && c != '\n') one += c;
        lines.push_back(one);
    } else {
        double width = right - left;
        for (const auto& para : SplitLines(body)) {
            if (!(flags & DT_WORDBREAK)) {
                lines.push_back(para);
                continue;
            }
            // Greedy breaking at blanks; a word wider than the rectangle
            // stands alone on its line.
            // Advances add up, so a line's width grows by each piece's own
            // width; only a sum near the edge is measured whole.
            size_t pos = 0;
            std::string line;
            double lineWidth = 0;
            bool first = true;
            while (pos <= para.size()) {
                size_t spaceEnd = para.find_first_not_of(' ', pos);
                if (spaceEnd == std::string::npos) {
                    if (first) line = para.substr(pos);
                    break;
                }
                size_t wordEnd = para.find(' ', spaceEnd);
                if (wordEnd == std::string::npos) wordEnd = para.size();
                const std::string piece = para.substr(pos, wordEnd - pos);
                double candidateWidth = lineWidth + TextWidthPixels(piece);
                if (!first && std::fabs(candidateWidth - width) < 0.5)
                    candidateWidth = TextWidthPixels(line + piece);
                if (!first && candidateWidth > width) {
                    lines.push_back(line);
                    line = para.substr(spaceEnd, wordEnd - spaceEnd);
                    lineWidth = TextWidthPixels(line);
                } else {
                    line += piece;
                    lineWidth = candidateWidth;
                }
                first = false;
                pos = wordEnd;
            }
            lines.push_back(line);
        }
    }
    double lineHeight = LineHeightPixels();
    int height = static_cast<int>(std::ceil(lines.size() * lineHeight - 1e-9));
    if (flags & DT_CALCRECT) return height;
    cairo_t* cr = Context();
    if (!cr) return height;
    cairo_save(cr);
    if (!(flags & DT_NOCLIP)) {
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        cairo_clip(cr);
    }
    double y = top;
    for (const auto& line : lines) {
        if (y >= bottom && !(flags & DT_NOCLIP)) break;
        double x = left;
        if (flags & DT_CENTER) x = (left + right - TextWidthPixels(line)) / 2.0;
        if (flags & DT_RIGHT) x = right - TextWidthPixels(line);
        DrawTextLine(x, y, line);
        y += lineHeight;
    }
    cairo_restore(cr);
    Touch();
    return height;
}

// ---- pens, brushes and raster operations ---------------------------------

void Canvas::ApplyPen(cairo_t* cr, Color color) const {
    Rgbf c = ToRgbf(color);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_set_line_width(cr, drawWidth_);
    cairo_set_line_join(cr, drawWidth_ > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    // Styled pens exist only one pixel wide; wider pens draw solid.
    static const double dash[] = {18, 6};
    static const double dot[] = {3, 3};
    static const double dashDot[] = {9, 6, 3, 6};
    static const double dashDotDot[] = {9, 3, 3, 3, 3, 3};
    const double* pattern = nullptr;
    int count = 0;
    if (drawWidth_ == 1) {
        switch (drawStyle_) {
            case draw::DrawStyle::Dash:
                pattern = dash, count = 2;
                break;
            case draw::DrawStyle::Dot:
                pattern = dot, count = 2;
                break;
            case draw::DrawStyle::DashDot:
                pattern = dashDot, count = 4;
                break;
            case draw::DrawStyle::DashDotDot:
                pattern = dashDotDot, count = 6;
                break;
            default:
                break;
        }
    }
    cairo_set_dash(cr, pattern, count, 0);
    cairo_set_line_cap(cr, pattern          ? CAIRO_LINE_CAP_BUTT
                           : drawWidth_ > 1 ? CAIRO_LINE_CAP_ROUND
                                            : CAIRO_LINE_CAP_SQUARE);
}

// Draws through an A8 mask and combines it with the raster by the draw
// mode's bit operation (Invert, XorPen, ...).
void Canvas::Combine(const PathFn& paint, Color color) {
    OwnPixels();
    cairo_surface_t* target = ImageSurface();
    int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    Ready(0, h);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* m = cairo_create(mask);
    PrepareContext(m, true);
    paint(m);
    cairo_destroy(m);
    cairo_surface_flush(mask);
    cairo_surface_flush(target);
    const unsigned char* md = cairo_image_surface_get_data(mask);
    int ms = cairo_image_surface_get_stride(mask);
    unsigned char* td = cairo_image_surface_get_data(target);
    int ts = cairo_image_surface_get_stride(target);
    std::uint32_t pen = ToPixel(color) & 0xFFFFFF;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(td + y * ts);
        for (int x = 0; x < w; ++x) {
            if (md[y * ms + x] < 128) continue;
            std::uint32_t& p = row[x];
            switch (drawMode_) {
                case draw::DrawMode::Invert:
                    p = 0xFF000000u | (~p & 0xFFFFFF);
                    break;
                case draw::DrawMode::XorPen:
                    p = 0xFF000000u | ((p ^ pen) & 0xFFFFFF);
                    break;
                case draw::DrawMode::Blackness:
                    p = 0xFF000000u;
                    break;
                case draw::DrawMode::Whiteness:
                    p = 0xFFFFFFFFu;
                    break;
                case draw::DrawMode::Nop:
                    break;
                case draw::DrawMode::CopyPen:
                    p = 0xFF000000u | pen;
                    break;
            }
        }
    }
    cairo_surface_mark_dirty(target);
    cairo_surface_destroy(mask);
}

void Canvas::Paint(const PathFn& mask, const PathFn& direct, Color color) {
    if (drawMode_ != draw::DrawMode::CopyPen && Raster()) {
        Combine(mask, color);
    } else {
        cairo_t* cr = Context();
        if (!cr) return;
        cairo_save(cr);
        direct(cr);
        cairo_restore(cr);
    }
    Touch();
}

void Canvas::Stroke(const PathFn& path, Color color) {
    if (drawStyle_ == draw::DrawStyle::Transparent && drawWidth_ == 1) return;
    auto stroke = [&](cairo_t* cr) {
        path(cr);
        // Half the pen, or a one-pixel pen's mitred corner (the limit 10).
        ReadyForPath(cr, std::max(drawWidth_, 6) + 2);
        ApplyPen(cr, color);
        cairo_stroke(cr);
    };
    Paint(stroke, stroke, color);
}

// The raster's pixels to set directly, when it is one Cairo draws on in
// memory: null leaves the drawing to Cairo.
cairo_surface_t* Canvas::DirectRaster() {
    OwnPixels();
    cairo_surface_t* s = ImageSurface();
    if (!s || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return nullptr;
    return s;
}

void Canvas::ReadyRows(double top, double bottom) const {
    if (!std::isfinite(top) || !std::isfinite(bottom)) {
        Ready(0, PixelHeight());
        return;
    }
    const double h = PixelHeight();
    Ready(static_cast<int>(std::floor(std::clamp(top, 0.0, h))),
          static_cast<int>(std::ceil(std::clamp(bottom, 0.0, h))));
}

void Canvas::ReadyBetween(cairo_t* cr, double x, double y0, double y1, double margin) const {
    double xa = x, xb = x;
    cairo_user_to_device(cr, &xa, &y0);
    cairo_user_to_device(cr, &xb, &y1);
    ReadyRows(std::min(y0, y1) - margin, std::max(y0, y1) + margin);
}

void Canvas::ReadyForPath(cairo_t* cr, double margin) const {
    if (!Owing()) return;
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    if (!cairo_has_current_point(cr) && x0 == x1 && y0 == y1) return;  // no path
    // The box's corners, wherever the user space turns them.
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (double x : {x0, x1}) {
        for (double y : {y0, y1}) {
            double dx = x, dy = y;
            cairo_user_to_device(cr, &dx, &dy);
            top = std::min(top, dy), bottom = std::max(bottom, dy);
        }
    }
    ReadyRows(top - margin, bottom + margin);
}

// Widest box, in pixels, whose rows are each stored pixel by pixel.
constexpr int kNarrowFill = 4;

// Whole pixels [left, right) x [top, bottom) in an opaque colour, as Cairo
// fills a box of them. The first row of a wider box is stored pixel by
// pixel and copied to the others, whose copies store wider words than
// Cairo's fill.
void Canvas::FillPixels(cairo_surface_t* s, int left, int top, int right, int bottom, Color color) {
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, cairo_image_surface_get_width(s));
    bottom = std::min(bottom, cairo_image_surface_get_height(s));
    if (left >= right || top >= bottom) return;
    Ready(top, bottom);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto row = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride) +
               left;
    };
    const std::uint32_t pixel = ToPixel(color);
    const int width = right - left;
    if (width <= kNarrowFill) {
        // A pen's line down a column: a call that copies a few bytes a row
        // costs more than storing them.
        for (int y = top; y < bottom; ++y) std::fill(row(y), row(y) + width, pixel);
    } else {
        std::uint32_t* first = row(top);
        std::fill(first, first + width, pixel);
        const auto bytes = static_cast<std::size_t>(width) * 4;
        for (int y = top + 1; y < bottom; ++y) std::memcpy(row(y), first, bytes);
    }
    cairo_surface_mark_dirty_rectangle(s, left, top, right - left, bottom - top);
    filled_.Add({left, top, right, bottom});
}

void Canvas::TouchFilled() {
    const PixelBox box = filled_;
    const bool ink = inkAt_ == revision_, changed = changedAt_ == revision_,
               unshown = shownAt_ == revision_;
    Touch();
    if (ink) ink_.Add(box), inkAt_ = revision_;
    if (changed) changed_.Add(box), changedAt_ = revision_;
    if (unshown) unshown_.Add(box), shownAt_ = revision_;
}

namespace {
// Whole numbers of this size stay exact as int.
bool WholePixel(double v) { return std::fabs(v) < (1 << 28) && v == std::floor(v); }
}  // namespace

// A solid pen one or two pixels wide along a row or a column through pixel
// centres covers whole pixels, and Cairo's stroke of it is boxes: the
// segment's own pixels, with a two-pixel pen also the column to the left
// of a column's, or on a row the pixel before its start and the row above
// less its first two pixels (its round ends). A pen one pixel wide draws
// nothing for a single point. Filled here, the line costs no path, pen or
// polygon; any other line goes to Cairo.
bool Canvas::StrokeAlongAxis(double x0, double y0, double x1, double y1, Color color) {
    if (drawMode_ != draw::DrawMode::CopyPen) return false;
    const bool solid =
        drawStyle_ == draw::DrawStyle::Solid || drawStyle_ == draw::DrawStyle::InsideSolid;
    if (drawWidth_ != 2 && !(drawWidth_ == 1 && solid)) return false;
    if (x0 != x1 && y0 != y1) return false;
    if (!WholePixel(x0) || !WholePixel(y0) || !WholePixel(x1) || !WholePixel(y1)) return false;
    cairo_surface_t* s = DirectRaster();
    if (!s) return false;
    const int l = static_cast<int>(std::min(x0, x1)), r = static_cast<int>(std::max(x0, x1));
    const int t = static_cast<int>(std::min(y0, y1)), b = static_cast<int>(std::max(y0, y1));
    if (drawWidth_ == 1) {
        if (l != r || t != b) FillPixels(s, l, t, r + 1, b + 1, color);
    } else if (t == b) {
        FillPixels(s, l - 1, t, r + 1, t + 1, color);
        FillPixels(s, l + 1, t - 1, r + 1, t, color);
    } else {
        FillPixels(s, l - 1, t, r + 1, b + 1, color);
    }
    TouchFilled();
    return true;
}

// A region of whole-pixel corners walked only along the sides of their
// bounding box is that box, held as many times as the walk goes round it
// (its area over the box's): the pixels whose centres lie inside are the
// box's own when the rule counts it in. Any other region goes to Cairo.
bool Canvas::FillBoxRegion(const std::vector<PointF>& pts, Color color, bool alternate) {
    cairo_surface_t* s = DirectRaster();
    if (!s) return false;
    double l = pts[0].x, r = l, t = pts[0].y, b = t;
    for (const PointF& p : pts) {
        if (!WholePixel(p.x) || !WholePixel(p.y)) return false;
        l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    }
    long long twiceArea = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const PointF& p = pts[i];
        const PointF& q = pts[(i + 1) % pts.size()];
        if ((p.x != l && p.x != r) || (p.y != t && p.y != b)) return false;
        if (p.x != q.x && p.y != q.y) return false;
        twiceArea += static_cast<long long>(p.x) * static_cast<long long>(q.y) -
                     static_cast<long long>(q.x) * static_cast<long long>(p.y);
    }
    const long long box = static_cast<long long>(r - l) * static_cast<long long>(b - t);
    const long long turns = box == 0 ? 0 : twiceArea / (2 * box);
    if (alternate ? turns % 2 != 0 : turns != 0)
        FillPixels(s, static_cast<int>(l), static_cast<int>(t), static_cast<int>(r),
                   static_cast<int>(b), color);
    TouchFilled();
    return true;
}

void Canvas::Fill(const PathFn& path, Color color, draw::FillStyle style, bool evenOdd) {
    if (style == draw::FillStyle::Transparent) return;
    auto rule = evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
    Paint(
        [&](cairo_t* m) {
            path(m);
            cairo_set_fill_rule(m, rule);
            cairo_fill(m);
        },
        [&](cairo_t* cr) {
            path(cr);
            ReadyForPath(cr, 2);
            cairo_set_fill_rule(cr, rule);
            if (style == draw::FillStyle::Solid) {
                Rgbf c = ToRgbf(color);
                cairo_set_source_rgb(cr, c.r, c.g, c.b);
            } else {
                cairo_pattern_t* p = HatchPattern(color, style);
                cairo_set_source(cr, p);
                cairo_pattern_destroy(p);
            }
            cairo_fill(cr);
        },
        color);
}

// ---- shapes --------------------------------------------------------------

void Canvas::Cls() {
    Record("Cls");
    currentX_ = scaleLeft_;
    currentY_ = scaleTop_;
    // SetBackColor clears a raster, and the callers clear again after it.
    if (Raster() && Cleared()) return;
    // Only what was drawn since the last Cls differs from its colour.
    const std::optional<PixelBox> ink = Ink();
    PixelBox paint;
    const bool moved = ClearOwnPixels(&paint);
    cairo_t* cr = Context();
    if (!cr) return;
    if (cairo_surface_t* s = DirectRaster()) {
        PixelBox box{0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
        if (ink) box = *ink;
        if (moved) {
            // The pixels shown before differ from the colour only where
            // they were drawn on, whatever the new pixels had.
            FillPixels(s, paint.left, paint.top, paint.right, paint.bottom, backColor_);
            filled_ = box;
        } else if (OweClear()) {
            filled_.Add(box);
        } else {
            FillPixels(s, box.left, box.top, box.right, box.bottom, backColor_);
        }
        TouchFilled();
        ink_ = {};
        inkAt_ = revision_;
    } else {
        cairo_save(cr);
        Rgbf b = ToRgbf(backColor_);
        cairo_set_source_rgb(cr, b.r, b.g, b.b);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_restore(cr);
        Touch();
    }
    clearedAt_ = revision_;
    paintedClearAt_ = revision_;
    clearedColor_ = backColor_;
}

void Canvas::Line(double x1, double y1, double x2, double y2, Color color, LineBox box) {
    if (color == -1) color = foreColor_;
    Record([&] {
        return std::string("Line " + Num(x1) + "," + Num(y1) + "-" + Num(x2) + "," + Num(y2) +
                           " color=" + ColorText(color) +
                           (box == LineBox::Box       ? " B"
                            : box == LineBox::BoxFill ? " BF"
                                                      : "") +
                           (drawWidth_ != 1 ? " width=" + std::to_string(drawWidth_) : "") +
                           (drawStyle_ != draw::DrawStyle::Solid
                                ? " style=" + std::to_string(static_cast<int>(drawStyle_))
                                : ""));
    });
    double px1 = Snap(ToPixelX(x1)), py1 = Snap(ToPixelY(y1));
    double px2 = Snap(ToPixelX(x2)), py2 = Snap(ToPixelY(y2));
    currentX_ = x2;
    currentY_ = y2;
    double off = PenOffset();
    if (box == LineBox::None) {
        if (StrokeAlongAxis(px1, py1, px2, py2, color)) return;
        Stroke(
            [&](cairo_t* cr) {
                cairo_move_to(cr, px1 + off, py1 + off);
                cairo_line_to(cr, px2 + off, py2 + off);
            },
            color);
        return;
    }
    double l = std::min(px1, px2), r = std::max(px1, px2);
    double t = std::min(py1, py2), b = std::max(py1, py2);
    // A filled box covers both corner pixels; on a page it is the exact area.
    double extra = Raster() ? 1 : 0;
    if (box == LineBox::BoxFill) {
        Fill([&](cairo_t* cr) { cairo_rectangle(cr, l, t, r - l + extra, b - t + extra); }, color,
             draw::FillStyle::Solid, false);
        return;
    }
    Fill([&](cairo_t* cr) { cairo_rectangle(cr, l, t, r - l + extra, b - t + extra); }, fillColor_,
         fillStyle_, false);
    Stroke([&](cairo_t* cr) { cairo_rectangle(cr, l + off, t + off, r - l, b - t); }, color);
}

void Canvas::LineTo(double x, double y, Color color, LineBox box) {
    Line(currentX_, currentY_, x, y, color, box);
}

void Canvas::Circle(double x, double y, double radius, Color color, double start, double end,
                    double aspect) {
    if (color == -1) color = foreColor_;
    Record([&] {
        std::string rec =
            "Circle " + Num(x) + "," + Num(y) + " r=" + Num(radius) + " color=" + ColorText(color);
        if (!std::isnan(start) || !std::isnan(end)) rec += " arc=" + Num(start) + ".." + Num(end);
        if (aspect != 1.0) rec += " aspect=" + Num(aspect);
        return rec;
    });
    currentX_ = x;
    currentY_ = y;
    double off = PenOffset();
    double cx = Snap(ToPixelX(x)) + off, cy = Snap(ToPixelY(y)) + off;
    double rpx = std::fabs(radius / UnitsPerPixel(scaleMode_, true));
    if (aspect <= 0) aspect = 1.0;
    double rx = aspect <= 1 ? rpx : rpx / aspect;
    double ry = aspect <= 1 ? rpx * aspect : rpx;
    if (rx <= 0 || ry <= 0) return;
    bool arc = !std::isnan(start) || !std::isnan(end);
    double a1 = std::isnan(start) ? 0 : start, a2 = std::isnan(end) ? 2 * kPi : end;
    bool pie1 = a1 < 0, pie2 = a2 < 0;
    a1 = std::fabs(a1);
    a2 = std::fabs(a2);
    if (a2 <= a1) a2 += 2 * kPi;
    bool closed = !arc || (pie1 && pie2);
    auto path = [&](cairo_t* cr) {
        cairo_new_path(cr);
        if (arc && pie1) cairo_move_to(cr, cx, cy);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        // Angles run counter-clockwise on the screen, whose y grows downwards.
        if (arc)
            cairo_arc_negative(cr, 0, 0, 1, -a1, -a2);
        else
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        if (arc && pie2) cairo_line_to(cr, cx, cy);
        if (closed) cairo_close_path(cr);
    };
    if (closed) Fill(path, fillColor_, fillStyle_, false);
    Stroke(path, color);
}

void Canvas::PSet(double x, double y, Color color) {
    if (color == -1) color = foreColor_;
    Record([&] {
        return std::string("PSet " + Num(x) + "," + Num(y) + " color=" + ColorText(color));
    });
    currentX_ = x;
    currentY_ = y;
    double px = Snap(ToPixelX(x)), py = Snap(ToPixelY(y));
    if (drawWidth_ <= 1) {
        Fill([&](cairo_t* cr) { cairo_rectangle(cr, px, py, 1, 1); }, color, draw::FillStyle::Solid,
             false);
    } else {
        double off = PenOffset();
        Fill([&](cairo_t* cr) { cairo_arc(cr, px + off, py + off, drawWidth_ / 2.0, 0, 2 * kPi); },
             color, draw::FillStyle::Solid, false);
    }
}

Color Canvas::Point(double x, double y) const {
    cairo_surface_t* s = ImageSurface();
    if (!s) return -1;
    // The same pixel that PSet at (x, y) sets.
    int px = static_cast<int>(std::floor(ToPixelX(x) + 0.5));
    int py = static_cast<int>(std::floor(ToPixelY(y) + 0.5));
    if (px < 0 || py < 0 || px >= cairo_image_surface_get_width(s) ||
        py >= cairo_image_surface_get_height(s))
        return -1;
    Ready(py, py + 1);
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    return FromPixel(reinterpret_cast<const std::uint32_t*>(d + py * stride)[px]);
}

void Canvas::PaintPicture(const Picture& pic, double x, double y, double w, double h, double srcX,
                          double srcY, double srcW, double srcH) {
    double upx = UnitsPerPixel(scaleMode_, true), upy = UnitsPerPixel(scaleMode_, false);
    double sx = std::isnan(srcX) ? 0 : srcX / upx;
    double sy = std::isnan(srcY) ? 0 : srcY / upy;
    double sw = std::isnan(srcW) ? pic.PixelWidth() - sx : srcW / upx;
    double sh = std::isnan(srcH) ? pic.PixelHeight() - sy : srcH / upy;
    double dw = std::isnan(w) ? sw : w / upx;
    double dh = std::isnan(h) ? sh : h / upy;
    Record([&] {
        return std::string("PaintPicture " + std::to_string(pic.PixelWidth()) + "x" +
                           std::to_string(pic.PixelHeight()) + " at " + Num(x) + "," + Num(y) +
                           " size " + Num(dw * upx) + "x" + Num(dh * upy));
    });
    if (sw == 0 || sh == 0 || dw == 0 || dh == 0) return;
    cairo_t* cr = Context();
    if (!cr) return;
    double dx = ToPixelX(x), dy = ToPixelY(y);
    if (Owing()) ReadyBetween(cr, dx, dy, dy + dh, 1);
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_rectangle(cr, std::min(0.0, dw), std::min(0.0, dh), std::fabs(dw), std::fabs(dh));
    cairo_clip(cr);
    cairo_scale(cr, dw / sw, dh / sh);
    // An opaque picture's every pixel (sampled or padded) hides what lies
    // beneath: on a raster it is copied, which blending it would equal.
    if (Raster() && pic.Opaque()) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, pic.Surface(), -sx, -sy);
    // Edge pixels repeat outwards, so a scaled picture keeps its edge colour;
    // a page keeps the picture as it is (and a JPEG as its own data).
    if (Raster()) cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             Raster() && std::fabs(dw - sw) < 1e-9 && std::fabs(dh - sh) < 1e-9
                                 ? CAIRO_FILTER_NEAREST
                                 : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    Touch();
}

// ---- device-context operations -------------------------------------------

namespace {
std::string PointsText(const std::vector<PointF>& pts) {
    std::string s;
    for (const auto& p : pts) s += (s.empty() ? "" : " ") + Num(p.x) + "," + Num(p.y);
    return s;
}
}  // namespace

void Canvas::FillPolygonRegion(const std::vector<PointF>& pts, Color color, bool alternate) {
    Record([&] {
        return std::string("FillPolygonRegion " + PointsText(pts) + " color=" + ColorText(color) +
                           (alternate ? " alternate" : " winding"));
    });
    if (pts.size() < 3) return;
    if (FillBoxRegion(pts, color, alternate)) return;
    // A region holds the pixels whose centres lie inside the polygon.
    draw::DrawMode saved = drawMode_;
    drawMode_ = draw::DrawMode::CopyPen;
    Fill(
        [&](cairo_t* cr) {
            cairo_move_to(cr, pts[0].x, pts[0].y);
            for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
            cairo_close_path(cr);
        },
        color, draw::FillStyle::Solid, alternate);
    drawMode_ = saved;
}

void Canvas::Polygon(const std::vector<PointF>& pts, bool alternate) {
    Record([&] {
        return std::string("Polygon " + PointsText(pts) + " color=" + ColorText(foreColor_) +
                           " fill=" +
                           (fillStyle_ == draw::FillStyle::Transparent ? std::string("none")
                                                                       : ColorText(fillColor_)));
    });
    if (pts.size() < 2) return;
    auto path = [&](cairo_t* cr) {
        double off = PenOffset();
        cairo_move_to(cr, pts[0].x + off, pts[0].y + off);
        for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x + off, pts[i].y + off);
        cairo_close_path(cr);
    };
    Fill(path, fillColor_, fillStyle_, alternate);
    Stroke(path, foreColor_);
}

void Canvas::SetPixel(int x, int y, Color color) {
    Record([&] {
        return std::string("SetPixel " + std::to_string(x) + "," + std::to_string(y) +
                           " color=" + ColorText(color));
    });
    if (cairo_surface_t* s = DirectRaster()) {
        FillPixels(s, x, y, x + 1, y + 1, color);  // nothing off the raster
        TouchFilled();
        return;
    }
    draw::DrawMode saved = drawMode_;
    drawMode_ = draw::DrawMode::CopyPen;
    Fill([&](cairo_t* cr) { cairo_rectangle(cr, x, y, 1, 1); }, color, draw::FillStyle::Solid,
         false);
    drawMode_ = saved;
}

void Canvas::DeviceMoveTo(double x, double y) {
    deviceX_ = x;
    deviceY_ = y;
}

void Canvas::DeviceLineTo(double x, double y) {
    Record([&] {
        return std::string("LineTo " + Num(deviceX_) + "," + Num(deviceY_) + "-" + Num(x) + "," +
                           Num(y) + " color=" + ColorText(foreColor_) +
                           (drawWidth_ != 1 ? " width=" + std::to_string(drawWidth_) : ""));
    });
    double x0 = deviceX_, y0 = deviceY_, off = PenOffset();
    deviceX_ = x;
    deviceY_ = y;
    if (StrokeAlongAxis(x0, y0, x, y, foreColor_)) return;
    Stroke(
        [&](cairo_t* cr) {
            cairo_move_to(cr, x0 + off, y0 + off);
            cairo_line_to(cr, x + off, y + off);
        },
        foreColor_);
}

bool Canvas::Flood(int x, int y, Color color, bool stopAtBorder) {
    OwnPixels();
    cairo_surface_t* s = ImageSurface();
    if (!s) return false;
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    Ready(0, h);
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    auto at = [&](int px, int py) -> std::uint32_t& {
        return reinterpret_cast<std::uint32_t*>(d + py * stride)[px];
    };
    std::uint32_t key = ToPixel(color) & 0xFFFFFF;
    auto inside = [&](int px, int py) {
        bool same = (at(px, py) & 0xFFFFFF) == key;
        return stopAtBorder ? !same : same;
    };
    if (!inside(x, y)) return false;
    std::uint32_t fill = ToPixel(fillColor_);
    std::vector<unsigned char> done(static_cast<size_t>(w) * h, 0);
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        if (done[static_cast<size_t>(sy) * w + sx] || !inside(sx, sy)) continue;
        int l = sx, r = sx;
        while (l > 0 && !done[static_cast<size_t>(sy) * w + l - 1] && inside(l - 1, sy)) --l;
        while (r + 1 < w && !done[static_cast<size_t>(sy) * w + r + 1] && inside(r + 1, sy)) ++r;
        for (int i = l; i <= r; ++i) done[static_cast<size_t>(sy) * w + i] = 1;
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool open = false;
            for (int i = l; i <= r; ++i) {
                bool ok = !done[static_cast<size_t>(ny) * w + i] && inside(i, ny);
                if (ok && !open) stack.emplace_back(i, ny);
                open = ok;
            }
        }
    }
    for (size_t i = 0; i < done.size(); ++i)
        if (done[i]) at(static_cast<int>(i % w), static_cast<int>(i / w)) = fill;
    cairo_surface_mark_dirty(s);
    Touch();
    return true;
}

std::vector<std::vector<std::string>> Canvas::LoggedTextLines(size_t from) const {
    std::vector<std::vector<std::string>> lines;
    std::string lastPrintY;
    // Empty texts draw nothing: they open no line.
    bool afterPrint = false, rowOpen = false;
    for (size_t i = from; i < log_.size(); ++i) {
        const std::string& call = log_[i];
        // The text stands in quotes before the call's next field, as Record wrote it.
        auto quoted = [&call](size_t open, const char* next) {
            const size_t close = call.rfind(next);
            return close == std::string::npos || close <= open
                       ? std::string()
                       : call.substr(open + 1, close - open - 1);
        };
        if (call.rfind("Print \"", 0) == 0) {
            const size_t at = call.rfind("\" at ");
            const std::string text = quoted(6, "\" at ");
            const size_t comma = call.find(',', at + 5);
            const std::string y = comma == std::string::npos
                                      ? ""
                                      : call.substr(comma + 1, call.find(' ', comma) - comma - 1);
            if (!afterPrint || y != lastPrintY) rowOpen = false;
            if (!text.empty()) {
                if (!rowOpen) lines.emplace_back();
                lines.back().push_back(text);
                rowOpen = true;
            }
            lastPrintY = y;
            afterPrint = true;
            continue;
        }
        std::string text;
        if (call.rfind("TextOut ", 0) == 0)
            text = quoted(call.find('"'), "\" align=");
        else if (call.rfind("DrawText \"", 0) == 0)
            text = quoted(9, "\" rect=");
        else
            continue;
        if (!text.empty()) lines.push_back({text});
        afterPrint = rowOpen = false;
    }
    return lines;
}

bool Canvas::FloodFill(int x, int y, Color border) {
    Record([&] {
        return std::string("FloodFill " + std::to_string(x) + "," + std::to_string(y) +
                           " border=" + ColorText(border) + " fill=" + ColorText(fillColor_));
    });
    return Flood(x, y, border, true);
}

bool Canvas::FloodFillSurface(int x, int y, Color surface) {
    Record([&] {
        return std::string("FloodFillSurface " + std::to_string(x) + "," + std::to_string(y) +
                           " surface=" + ColorText(surface) + " fill=" + ColorText(fillColor_));
    });
    return Flood(x, y, surface, false);
}

}  // namespace draw
