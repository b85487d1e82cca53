#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/draw/first_page.h"
#include "platform/draw/picture.h"

using namespace draw;

namespace {

// A white picture measured in pixels, so that positions are pixel positions.
struct PixelPicture : Picture {
    PixelPicture(int w, int h) : Picture(w, h) { SetScaleMode(ScaleMode::Pixels); }
};

bool IsDark(Color c) { return RedOf(c) + GreenOf(c) + BlueOf(c) < 300; }

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

Box DarkBox(const Picture& p) {
    Box b;
    for (int y = 0; y < p.PixelHeight(); ++y)
        for (int x = 0; x < p.PixelWidth(); ++x)
            if (IsDark(p.Point(x, y))) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

bool SamePixels(const Picture& a, const Picture& b) {
    return a.PixelWidth() == b.PixelWidth() && a.PixelHeight() == b.PixelHeight() &&
           std::memcmp(a.Data(), b.Data(), static_cast<size_t>(a.Stride()) * a.PixelHeight()) == 0;
}

}  // namespace

TEST(DrawScale, ConvertsBetweenModes) {
    Picture p(100, 50);
    struct Case {
        double value;
        ScaleMode from, to;
        double expected;
    } cases[] = {
        {1440, ScaleMode::Twips, ScaleMode::Inches, 1},
        {15, ScaleMode::Twips, ScaleMode::Pixels, 1},
        {2540, ScaleMode::HiMetric, ScaleMode::Twips, 1440},
        {1440, ScaleMode::Twips, ScaleMode::Points, 72},
        {96, ScaleMode::Pixels, ScaleMode::HiMetric, 2540},
        {10, ScaleMode::Millimeters, ScaleMode::Centimeters, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(p.ScaleX(c.value, c.from, c.to), c.expected, 1e-9) << c.value;
}

TEST(DrawScale, ModesAndUserScaleGiveTheDrawingArea) {
    Picture p(100, 50);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 1500);  // twips by default
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 750);
    p.SetScaleMode(ScaleMode::Pixels);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 100);
    p.SetScaleMode(ScaleMode::HiMetric);
    EXPECT_NEAR(p.ScaleWidth(), 100 * 2540 / 96.0, 1e-9);

    p.Scale(-10, 10, 10, -10);  // y up, origin in the middle
    EXPECT_EQ(p.GetScaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(p.ToPixelX(0), 50);
    EXPECT_DOUBLE_EQ(p.ToPixelY(0), 25);
    EXPECT_DOUBLE_EQ(p.ToPixelY(10), 0);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), -20);

    p.SetScaleMode(ScaleMode::Twips);
    p.SetScaleLeft(1500);  // switches to user scale, keeping the extent
    EXPECT_EQ(p.GetScaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 1500);
    EXPECT_DOUBLE_EQ(p.ToPixelX(1515), 1);
}

TEST(DrawLog, RecordsReadableCalls) {
    Picture p(200, 200);
    p.EnableLog(true);
    p.Line(10, 10, 200, 10);
    p.Line(0, 0, 150, 300, vbRed, LineBox::BoxFill);
    p.SetDrawWidth(2);
    p.Circle(100, 100, 50, vbBlue);
    p.SetDrawWidth(1);
    p.PSet(5, 5, vbGreen);
    p.SetFontName("Courier New");
    p.SetFontSize(10);
    p.SetCurrentX(75);
    p.SetCurrentY(300);
    p.Print("Order: 12-345");
    p.Cls();
    std::vector<std::string> expected = {
        "Line 10,10-200,10 color=0",
        "Line 0,0-150,300 color=255 BF",
        "Circle 100,100 r=50 color=16711680",
        "PSet 5,5 color=65280",
        "Print \"Order: 12-345\" at 75,300 font=Courier New/10 color=0",
        "Cls",
    };
    EXPECT_EQ(p.Log(), expected);
}

TEST(DrawText, PrintAdvancesAsTheLanguageDoes) {
    Picture p(400, 400);
    p.SetFontName("Courier New");
    p.SetFontSize(10);
    double h = p.TextHeight("X");
    EXPECT_GT(h, 0);
    p.SetCurrentX(300);
    p.Print("abc", false);  // Print "abc";
    EXPECT_DOUBLE_EQ(p.CurrentX(), 300 + p.TextWidth("abc"));
    EXPECT_DOUBLE_EQ(p.CurrentY(), 0);
    p.Print("def");
    EXPECT_DOUBLE_EQ(p.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(p.CurrentY(), h);
    p.Print("one\r\ntwo");
    EXPECT_DOUBLE_EQ(p.CurrentY(), 3 * h);
    EXPECT_DOUBLE_EQ(p.TextHeight("a\r\nb"), 2 * h);
    // CR, LF and CR LF each end a line; a break at the end starts one.
    EXPECT_DOUBLE_EQ(p.TextHeight("a\rb\nc"), 3 * h);
    EXPECT_DOUBLE_EQ(p.TextHeight("a\r\r\nb\n"), 4 * h);
    EXPECT_DOUBLE_EQ(p.TextWidth("ab\r\nabcd"), p.TextWidth("abcd"));
}

TEST(DrawText, FontNamesMapToMetricCompatibleFonts) {
    EXPECT_EQ(Canvas::MappedFontFamily("Courier New"), "Liberation Mono");
    EXPECT_EQ(Canvas::MappedFontFamily("ARIAL"), "Liberation Sans");
    EXPECT_EQ(Canvas::MappedFontFamily("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(Canvas::MappedFontFamily("Tahoma"), "DejaVu Sans");

    // Courier New 10 is 0.6 em a character: 8 pixels, 120 twips.
    Picture p(600, 100);
    p.SetFontName("Courier New");
    p.SetFontSize(10);
    EXPECT_NEAR(p.TextWidth("0123456789"), 1200, 2);
    EXPECT_NEAR(p.TextWidth("iiiii"), p.TextWidth("WWWWW"), 1e-6);

    // The drawn text is the mapped font's, pixel for pixel.
    auto drawn = [](const std::string& font) {
        auto q = std::make_unique<Picture>(300, 40);
        q->SetFontName(font);
        q->SetFontSize(12);
        q->Print("Shower Door 36 x 72");
        return q;
    };
    auto courier = drawn("Courier New"), mono = drawn("Liberation Mono");
    auto arial = drawn("Arial"), sans = drawn("Liberation Sans");
    EXPECT_FALSE(DarkBox(*courier).Empty());
    EXPECT_TRUE(SamePixels(*courier, *mono));
    EXPECT_TRUE(SamePixels(*arial, *sans));
    EXPECT_FALSE(SamePixels(*arial, *courier));
}

// Widths are Cairo's own, to the last bit, whatever the font and text:
// line breaks and centred or right-aligned text depend on them.
TEST(DrawText, TextWidthIsCairosMeasureExactly) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_surface_destroy(s);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);

    const std::string texts[] = {
        "     2    KVJ-1108-9      U-Channel     72        wall jambs, cut square",
        "Frameless Door & Inline Panel - Fhd035f",
        "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii.",
        "WAV AWAY To Ty 1/16 {[~|]} ` !\"#$%'()*+,-./:;<=>?@^_",
        " ",
        "Gr\303\266\303\237e 3/8",  // UTF-8
        "Gr\366\337e",              // Latin-1
        "tab\there",
    };
    struct Font {
        const char* name;
        double size;
        bool bold, italic;
    } fonts[] = {{"Courier New", 10, false, false},
                 {"Arial", 12, true, false},
                 {"Arial", 12, false, false},
                 {"Times New Roman", 9.75, false, true},
                 {"Courier New", 8, false, false}};
    Picture p(10, 10);
    p.SetScaleMode(ScaleMode::Pixels);
    for (int round = 0; round < 2; ++round) {  // the second round reads what the first kept
        for (const Font& f : fonts) {
            p.SetFontName(f.name);
            p.SetFontSize(f.size);
            p.SetFontBold(f.bold);
            p.SetFontItalic(f.italic);
            cairo_select_font_face(cr, Canvas::MappedFontFamily(f.name).c_str(),
                                   f.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                   f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, f.size * 96.0 / 72.0);
            for (const std::string& text : texts) {
                SCOPED_TRACE(std::string(f.name) + " " + text);
                const std::string utf8 = text == "Gr\366\337e" ? "Gr\303\266\303\237e" : text;
                cairo_text_extents_t te;
                cairo_text_extents(cr, utf8.c_str(), &te);
                EXPECT_EQ(p.TextWidth(text), te.x_advance);
            }
        }
    }
    cairo_destroy(cr);
}

TEST(DrawText, EscapementTurnsTheText) {
    PixelPicture flat(300, 300), turned(300, 300);
    for (PixelPicture* p : {&flat, &turned}) {
        p->SetFontName("Arial");
        p->SetFontSize(14);
    }
    turned.SetFontEscapement(900);  // 90 degrees, reading upwards
    flat.TextOut(100, 200, "WWWWWW");
    turned.TextOut(100, 200, "WWWWWW");
    Box f = DarkBox(flat), t = DarkBox(turned);
    ASSERT_FALSE(f.Empty());
    ASSERT_FALSE(t.Empty());
    EXPECT_GT(f.right - f.left, 3 * (f.bottom - f.top));
    EXPECT_GT(t.bottom - t.top, 3 * (t.right - t.left));
    EXPECT_LE(t.bottom, 201);  // runs up from the start point
    EXPECT_GE(t.left, 99);
}

TEST(DrawText, TextOutAlignsOnTheGivenPoint) {
    PixelPicture p(400, 100);
    p.SetFontName("Arial");
    p.SetFontSize(12);
    p.TextOut(200, 10, "Width", TextAlign::Right);
    Box b = DarkBox(p);
    EXPECT_LE(b.right, 200);
    EXPECT_GE(b.right, 195);
    PixelPicture c(400, 100);
    c.SetFontName("Arial");
    c.SetFontSize(12);
    c.TextOut(200, 10, "Width", TextAlign::Center);
    Box cb = DarkBox(c);
    EXPECT_NEAR((cb.left + cb.right) / 2.0, 200, 2);
    EXPECT_GE(cb.top, 10);
}

TEST(DrawText, DrawTextWrapsWordsInTheRectangle) {
    PixelPicture p(400, 200);
    p.SetFontName("Courier New");
    p.SetFontSize(10);  // 8 pixels a character
    unsigned flags = DT_WORDBREAK | DT_NOPREFIX;
    // 20 characters fit in 160 pixels: the third word goes to the next line.
    int one = p.DrawText("aaaaaaaaa", 0, 0, 160, 200, flags | DT_CALCRECT);
    EXPECT_EQ(p.DrawText("aaaaaaaaa bbbbbbbbb cccc", 0, 0, 160, 200, flags | DT_CALCRECT),
              static_cast<int>(std::ceil(2 * p.TextHeight("a") - 1e-9)));
    EXPECT_EQ(p.DrawText("line\r\nline\r\n\r\nline", 0, 0, 160, 200, flags | DT_CALCRECT),
              static_cast<int>(std::ceil(4 * p.TextHeight("a") - 1e-9)));
    // A word wider than the rectangle stays whole on its own line.
    EXPECT_EQ(p.DrawText("x " + std::string(40, 'y') + " z", 0, 0, 160, 200, flags | DT_CALCRECT),
              static_cast<int>(std::ceil(3 * p.TextHeight("a") - 1e-9)));
    EXPECT_GT(one, 0);
    EXPECT_TRUE(DarkBox(p).Empty());  // measuring draws nothing

    p.DrawText("aaaaaaaaa bbbbbbbbb cccc", 10, 10, 170, 200, flags);
    Box b = DarkBox(p);
    EXPECT_GE(b.left, 10);
    EXPECT_LE(b.right, 170);
    EXPECT_GT(b.bottom - b.top, one);  // two lines
}

TEST(DrawText, PrefixCharactersUnlessNoPrefix) {
    auto draw = [](const std::string& text, unsigned flags) {
        auto p = std::make_unique<Picture>(200, 40);
        p->SetFontName("Courier New");
        p->SetFontSize(10);
        p->DrawText(text, 0, 0, 200, 40, flags);
        return p;
    };
    EXPECT_TRUE(SamePixels(*draw("A&B", 0), *draw("AB", DT_NOPREFIX)));
    EXPECT_TRUE(SamePixels(*draw("A&&B", 0), *draw("A&B", DT_NOPREFIX)));
    EXPECT_FALSE(SamePixels(*draw("A&B", DT_NOPREFIX), *draw("AB", DT_NOPREFIX)));
}

TEST(DrawShapes, BoxFillUsesTheLineColourCornerToCorner) {
    PixelPicture p(50, 50);
    p.Line(10, 10, 20, 30, vbRed, LineBox::BoxFill);
    EXPECT_EQ(p.Point(10, 10), vbRed);
    EXPECT_EQ(p.Point(20, 30), vbRed);
    EXPECT_EQ(p.Point(15, 20), vbRed);
    EXPECT_EQ(p.Point(21, 20), vbWhite);
    EXPECT_EQ(p.Point(9, 10), vbWhite);
    EXPECT_DOUBLE_EQ(p.CurrentX(), 20);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 30);
}

TEST(DrawShapes, BoxOutlineFilledByFillStyle) {
    PixelPicture p(50, 50);
    p.Line(10, 10, 30, 30, vbBlack, LineBox::Box);
    EXPECT_EQ(p.Point(10, 20), vbBlack);
    EXPECT_EQ(p.Point(30, 30), vbBlack);
    EXPECT_EQ(p.Point(20, 20), vbWhite);  // transparent fill by default
    p.SetFillStyle(FillStyle::Solid);
    p.SetFillColor(vbYellow);
    p.Line(10, 10, 30, 30, vbBlack, LineBox::Box);
    EXPECT_EQ(p.Point(20, 20), vbYellow);
    EXPECT_EQ(p.Point(10, 20), vbBlack);
}

TEST(DrawShapes, LinesFollowWidthStyleAndMode) {
    PixelPicture p(120, 60);
    p.Line(0, 5, 119, 5);
    for (int x = 0; x < 120; ++x) ASSERT_EQ(p.Point(x, 5), vbBlack) << x;
    EXPECT_EQ(p.Point(5, 4), vbWhite);

    p.SetDrawStyle(DrawStyle::Dash);
    p.Line(0, 20, 119, 20);
    int gaps = 0;
    for (int x = 0; x < 120; ++x) gaps += p.Point(x, 20) == vbWhite;
    EXPECT_GT(gaps, 10);
    EXPECT_LT(gaps, 60);
    p.SetDrawStyle(DrawStyle::Solid);

    p.SetDrawWidth(3);
    p.Line(10, 40, 100, 40, vbBlue);
    EXPECT_EQ(p.Point(50, 39), vbBlue);
    EXPECT_EQ(p.Point(50, 41), vbBlue);
    EXPECT_EQ(p.Point(50, 43), vbWhite);
    p.SetDrawWidth(1);

    // Xor twice gives the background back; Invert turns white black.
    p.SetDrawMode(DrawMode::XorPen);
    p.Line(0, 50, 119, 50, vbRed);
    EXPECT_EQ(p.Point(60, 50), RGB(0, 255, 255));
    p.Line(0, 50, 119, 50, vbRed);
    EXPECT_EQ(p.Point(60, 50), vbWhite);
    p.SetDrawMode(DrawMode::Invert);
    p.Line(0, 55, 119, 55);
    EXPECT_EQ(p.Point(60, 55), vbBlack);
    p.Line(0, 5, 119, 5);
    EXPECT_EQ(p.Point(60, 5), vbWhite);
}

TEST(DrawShapes, CircleArcsAndFills) {
    PixelPicture p(100, 100);
    p.Circle(50, 50, 20);
    EXPECT_EQ(p.Point(70, 50), vbBlack);
    EXPECT_EQ(p.Point(50, 30), vbBlack);
    EXPECT_EQ(p.Point(50, 50), vbWhite);

    PixelPicture f(100, 100);
    f.SetFillStyle(FillStyle::Solid);
    f.SetFillColor(vbGreen);
    f.Circle(50, 50, 20, vbBlack, Canvas::kMissing, Canvas::kMissing, 0.5);  // flat ellipse
    EXPECT_EQ(f.Point(50, 50), vbGreen);
    EXPECT_EQ(f.Point(65, 50), vbGreen);
    EXPECT_EQ(f.Point(50, 35), vbWhite);  // beyond the half-height radius

    // Upper half arc only: angles run counter-clockwise from three o'clock.
    PixelPicture a(100, 100);
    a.Circle(50, 50, 20, vbBlack, 0, 3.14159265);
    EXPECT_EQ(a.Point(50, 30), vbBlack);
    EXPECT_EQ(a.Point(50, 70), vbWhite);
}

TEST(DrawShapes, PSetPointAndPixels) {
    PixelPicture p(20, 20);
    p.PSet(3, 4, vbRed);
    EXPECT_EQ(p.Point(3, 4), vbRed);
    EXPECT_EQ(p.Point(4, 4), vbWhite);
    EXPECT_EQ(p.Point(-1, 4), -1);
    EXPECT_EQ(p.Point(20, 0), -1);
    p.SetPixel(10, 10, vbBlue);
    EXPECT_EQ(p.Point(10, 10), vbBlue);

    // In twips, Point reads the pixel that PSet sets for the same place.
    Picture t(20, 20);
    t.PSet(158, 67, vbGreen);  // pixel 10.53, 4.47
    EXPECT_EQ(t.Point(158, 67), vbGreen);
    EXPECT_EQ(t.Point(165, 60), vbGreen);
    EXPECT_EQ(t.Point(150, 60), vbWhite);
}

TEST(DrawShapes, FloodFillStopsAtTheBorder) {
    PixelPicture p(60, 60);
    p.Line(10, 10, 40, 40, vbBlack, LineBox::Box);
    p.SetFillColor(vbBlue);
    EXPECT_TRUE(p.FloodFill(20, 20, vbBlack));
    EXPECT_EQ(p.Point(11, 11), vbBlue);
    EXPECT_EQ(p.Point(39, 39), vbBlue);
    EXPECT_EQ(p.Point(10, 20), vbBlack);
    EXPECT_EQ(p.Point(5, 5), vbWhite);
    EXPECT_EQ(p.Point(45, 20), vbWhite);
    EXPECT_FALSE(p.FloodFill(10, 10, vbBlack));  // starts on the border

    p.SetFillColor(vbRed);
    EXPECT_TRUE(p.FloodFillSurface(20, 20, vbBlue));
    EXPECT_EQ(p.Point(30, 30), vbRed);
    EXPECT_EQ(p.Point(5, 5), vbWhite);
    EXPECT_FALSE(p.FloodFillSurface(5, 5, vbBlue));
}

TEST(DrawShapes, PolygonRegionAlternateFillLeavesTheHole) {
    // A five-pointed star drawn in one stroke: its centre is inside twice.
    std::vector<PointF> star;
    for (int i = 0; i < 5; ++i) {
        double a = -3.14159265 / 2 + i * 4 * 3.14159265 / 5;
        star.push_back({50 + 40 * std::cos(a), 50 + 40 * std::sin(a)});
    }
    PixelPicture alt(100, 100), wind(100, 100);
    alt.FillPolygonRegion(star, RGB(238, 255, 255), true);
    wind.FillPolygonRegion(star, RGB(238, 255, 255), false);
    EXPECT_EQ(alt.Point(50, 52), vbWhite);
    EXPECT_EQ(wind.Point(50, 52), RGB(238, 255, 255));
    EXPECT_EQ(alt.Point(50, 18), RGB(238, 255, 255));  // in the top point
    EXPECT_EQ(alt.Point(5, 5), vbWhite);

    PixelPicture poly(100, 100);
    poly.SetFillStyle(FillStyle::Solid);
    poly.SetFillColor(RGB(192, 192, 192));
    poly.Polygon({{10, 10}, {80, 10}, {80, 60}, {10, 60}});
    EXPECT_EQ(poly.Point(40, 30), RGB(192, 192, 192));
    EXPECT_EQ(poly.Point(10, 30), vbBlack);
    EXPECT_EQ(poly.Point(80, 30), vbBlack);
}

TEST(DrawShapes, DeviceLinesUseTheirOwnPosition) {
    Picture p(50, 50);  // twips: device lines are in pixels regardless
    p.SetCurrentX(300);
    p.DeviceMoveTo(5, 5);
    p.DeviceLineTo(5, 40);
    EXPECT_EQ(p.Point(75, 300), vbBlack);
    EXPECT_DOUBLE_EQ(p.CurrentX(), 300);
}

// Lines along a row or column are filled as boxes without Cairo: the
// pixels must be Cairo's stroke of the same pen, at every length, width,
// style and place, clipped ones included.
TEST(DrawShapes, LinesGiveCairosStrokePixels) {
    struct Case {
        int x0, y0, x1, y1, width;
        DrawStyle style;
    } cases[] = {
        {3, 5, 30, 5, 1, DrawStyle::Solid},      {30, 5, 3, 5, 1, DrawStyle::Solid},
        {3, 5, 30, 5, 2, DrawStyle::Solid},      {30, 5, 3, 5, 2, DrawStyle::Solid},
        {4, 2, 5, 2, 2, DrawStyle::Solid},       {7, 3, 7, 25, 1, DrawStyle::InsideSolid},
        {7, 25, 7, 3, 1, DrawStyle::Solid},      {7, 3, 7, 25, 2, DrawStyle::Solid},
        {7, 25, 7, 3, 2, DrawStyle::Solid},      {9, 9, 9, 9, 1, DrawStyle::Solid},
        {9, 9, 9, 9, 2, DrawStyle::Solid},       {9, 9, 9, 9, 2, DrawStyle::Dash},
        {2, 3, 31, 22, 1, DrawStyle::Solid},     {2, 3, 31, 22, 2, DrawStyle::Solid},
        {5, 12, 35, 12, 3, DrawStyle::Solid},    {0, 12, 39, 12, 1, DrawStyle::Dash},
        {20, 0, 20, 29, 1, DrawStyle::Dot},      {20, 0, 20, 29, 2, DrawStyle::Dot},
        {-5, 0, 10, 0, 2, DrawStyle::Solid},     {0, -5, 0, 10, 2, DrawStyle::Solid},
        {39, 10, 39, 40, 2, DrawStyle::Solid},   {25, 29, 60, 29, 2, DrawStyle::Solid},
        {10, 29, 10, 29, 2, DrawStyle::Solid},   {0, 0, 0, 0, 2, DrawStyle::Solid},
        {-10, -3, -10, 20, 1, DrawStyle::Solid}, {-1000, 14, 1000, 14, 2, DrawStyle::Solid},
        {12, 30, 12, 31, 2, DrawStyle::Solid},   {40, 8, 44, 8, 2, DrawStyle::Solid},
        {41, 8, 44, 8, 2, DrawStyle::Solid},
    };
    const Color colors[] = {RGB(64, 64, 64), RGB(1, 128, 255)};
    // A device context's pen, stroked by Cairo through pixel centres.
    auto cairoLine = [](Picture& pic, const Case& c, Color color) {
        cairo_t* cr = cairo_create(pic.Surface());
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgb(cr, RedOf(color) / 255.0, GreenOf(color) / 255.0,
                             BlueOf(color) / 255.0);
        cairo_set_line_width(cr, c.width);
        const double dash[] = {18, 6}, dot[] = {3, 3};
        const bool styled =
            c.width == 1 && (c.style == DrawStyle::Dash || c.style == DrawStyle::Dot);
        if (styled) cairo_set_dash(cr, c.style == DrawStyle::Dash ? dash : dot, 2, 0);
        cairo_set_line_cap(cr, styled        ? CAIRO_LINE_CAP_BUTT
                               : c.width > 1 ? CAIRO_LINE_CAP_ROUND
                                             : CAIRO_LINE_CAP_SQUARE);
        cairo_set_line_join(cr, c.width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
        cairo_move_to(cr, c.x0 + 0.5, c.y0 + 0.5);
        cairo_line_to(cr, c.x1 + 0.5, c.y1 + 0.5);
        cairo_stroke(cr);
        cairo_destroy(cr);
    };
    for (const Case& c : cases) {
        for (Color color : colors) {
            SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << "-" << c.x1 << "," << c.y1
                                            << " width " << c.width << " style "
                                            << static_cast<int>(c.style) << " color " << color);
            // Over a line of another colour, so that what covers it shows.
            PixelPicture device(40, 30), line(40, 30), cairo(40, 30);
            for (Picture* p : {static_cast<Picture*>(&device), static_cast<Picture*>(&line),
                               static_cast<Picture*>(&cairo)})
                p->Line(0, 4, 39, 26, vbRed);
            device.SetDrawWidth(c.width);
            device.SetDrawStyle(c.style);
            device.SetForeColor(color);
            device.DeviceMoveTo(c.x0, c.y0);
            const auto before = device.Revision();
            device.DeviceLineTo(c.x1, c.y1);
            EXPECT_NE(device.Revision(), before);
            EXPECT_EQ(device.DevicePoint().x, c.x1);
            EXPECT_EQ(device.DevicePoint().y, c.y1);
            line.SetDrawWidth(c.width);
            line.SetDrawStyle(c.style);
            line.Line(c.x0, c.y0, c.x1, c.y1, color);
            cairoLine(cairo, c, color);
            EXPECT_TRUE(SamePixels(device, cairo));
            EXPECT_TRUE(SamePixels(line, cairo));
        }
    }
}

// Regions that are boxes of whole pixels, and single pixels, are filled
// without Cairo: the pixels must be Cairo's fill of the same shape.
TEST(DrawShapes, BoxRegionsAndPixelsGiveCairosFillPixels) {
    const std::vector<std::vector<PointF>> regions = {
        {{3, 4}, {30, 4}, {30, 20}, {3, 20}},
        {{3, 4}, {3, 20}, {30, 20}, {30, 4}},
        {{5, 6}, {5, 6}, {25, 6}, {25, 6}, {25, 18}, {25, 18}, {5, 18}, {5, 18}},
        {{3, 4}, {30, 4}, {30, 20}, {3, 20}, {3, 4}, {30, 4}, {30, 20}, {3, 20}},
        {{3, 4}, {30, 4}, {30, 20}, {30, 4}},
        {{8, 4}, {8, 25}, {8, 4}},
        {{-5, -5}, {12, -5}, {12, 9}, {-5, 9}},
        {{30, 20}, {60, 20}, {60, 50}, {30, 50}},
        {{41, 2}, {60, 2}, {60, 9}, {41, 9}},
        {{3, 4}, {30, 4}, {30, 12}, {15, 12}, {15, 20}, {3, 20}},
        {{3, 4}, {30, 20}, {3, 20}},
        {{3.5, 4}, {30, 4}, {30, 20.25}, {3.5, 20.25}},
        {{2, 2}, {90, 2}, {90, 55}, {2, 55}},
        {{-5, -5}, {120, -5}, {120, 70}, {-5, 70}},
    };
    const Color color = RGB(238, 255, 255);
    auto start = [](PixelPicture& p) { p.Line(0, 4, 39, 26, vbRed); };
    for (size_t i = 0; i < regions.size(); ++i) {
        for (bool alternate : {true, false}) {
            SCOPED_TRACE(testing::Message() << "region " << i << " alternate " << alternate);
            PixelPicture region(100, 60), cairo(100, 60);
            start(region);
            start(cairo);
            const auto before = region.Revision();
            region.FillPolygonRegion(regions[i], color, alternate);
            EXPECT_NE(region.Revision(), before);
            cairo_t* cr = cairo_create(cairo.Surface());
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_set_source_rgb(cr, RedOf(color) / 255.0, GreenOf(color) / 255.0,
                                 BlueOf(color) / 255.0);
            cairo_move_to(cr, regions[i][0].x, regions[i][0].y);
            for (const PointF& p : regions[i]) cairo_line_to(cr, p.x, p.y);
            cairo_close_path(cr);
            cairo_set_fill_rule(cr, alternate ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr);
            cairo_destroy(cr);
            EXPECT_TRUE(SamePixels(region, cairo));
        }
    }
    PixelPicture pixels(40, 30), cairo(40, 30);
    const int at[][2] = {{0, 0}, {39, 29}, {17, 11}, {-1, 5}, {40, 5}, {5, 30}, {5, -1}};
    for (const auto& xy : at) {
        pixels.SetPixel(xy[0], xy[1], vbBlue);
        cairo_t* cr = cairo_create(cairo.Surface());
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_rectangle(cr, xy[0], xy[1], 1, 1);
        cairo_fill(cr);
        cairo_destroy(cr);
    }
    EXPECT_TRUE(SamePixels(pixels, cairo));
    EXPECT_EQ(pixels.Point(17, 11), vbBlue);

    pixels.SetBackColor(color);
    cairo_t* cr = cairo_create(cairo.Surface());
    cairo_set_source_rgb(cr, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    EXPECT_TRUE(SamePixels(pixels, cairo));
}

TEST(DrawPictures, PaintPictureScales) {
    PixelPicture src(10, 10);
    src.SetBackColor(vbRed);
    PixelPicture dst(50, 50);
    dst.PaintPicture(src, 5, 5, 20, 20);
    EXPECT_EQ(dst.Point(5, 5), vbRed);
    EXPECT_EQ(dst.Point(24, 24), vbRed);
    EXPECT_EQ(dst.Point(26, 26), vbWhite);
    EXPECT_EQ(dst.Point(4, 4), vbWhite);

    PixelPicture natural(50, 50);
    natural.PaintPicture(src, 0, 0);
    EXPECT_EQ(natural.Point(9, 9), vbRed);
    EXPECT_EQ(natural.Point(10, 10), vbWhite);
}

TEST(DrawPictures, ResizeKeepsContentAndRevisionMoves) {
    PixelPicture p(10, 10);
    auto r0 = p.Revision();
    p.PSet(2, 2, vbRed);
    EXPECT_GT(p.Revision(), r0);
    auto r1 = p.Revision();
    p.Resize(30, 20);
    EXPECT_GT(p.Revision(), r1);
    EXPECT_EQ(p.PixelWidth(), 30);
    EXPECT_EQ(p.PixelHeight(), 20);
    EXPECT_GE(p.Stride(), 30 * 4);
    EXPECT_EQ(p.Point(2, 2), vbRed);
    EXPECT_EQ(p.Point(25, 15), vbWhite);
    p.ResizeTwips(11520, 15264);
    EXPECT_EQ(p.PixelWidth(), 768);
    EXPECT_EQ(p.PixelHeight(), 1018);

    PixelPicture copy(1, 1);
    copy.Assign(p);
    EXPECT_TRUE(SamePixels(copy, p));
    p.Cls();
    EXPECT_EQ(p.Point(2, 2), vbWhite);
    EXPECT_EQ(copy.Point(2, 2), vbRed);
}

// A copy of the same size is written over in place, unless its surface is
// held elsewhere: what the holder has stays as it was.
TEST(DrawPictures, AssignCopiesPixelsAndLeavesAHeldSurfaceAlone) {
    PixelPicture red(30, 20), blue(30, 20), copy(30, 20);
    red.Line(2, 2, 20, 15, vbRed, LineBox::BoxFill);
    blue.Line(5, 5, 25, 18, vbBlue, LineBox::BoxFill);
    copy.Assign(red);
    EXPECT_TRUE(SamePixels(copy, red));
    const auto revision = copy.Revision();
    const unsigned char* pixels = copy.Data();
    copy.Assign(blue);
    EXPECT_TRUE(SamePixels(copy, blue));
    EXPECT_EQ(copy.Data(), pixels);
    EXPECT_NE(copy.Revision(), revision);
    blue.Cls();
    EXPECT_EQ(copy.Point(10, 10), vbBlue);

    cairo_surface_t* held = cairo_surface_reference(copy.Surface());
    copy.Assign(red);
    EXPECT_TRUE(SamePixels(copy, red));
    cairo_surface_flush(held);
    const auto* kept = reinterpret_cast<const std::uint32_t*>(
        cairo_image_surface_get_data(held) + 10 * cairo_image_surface_get_stride(held));
    EXPECT_EQ(kept[22] & 0xFFFFFF, 0xFFu);  // blue in Cairo's layout
    cairo_surface_destroy(held);
}

// The preview switches one picture between page heights: rows that were cut
// off and come back, or columns that come back, must show the back colour
// and never what stood there before.
TEST(DrawPictures, ResizeWithinTheLargestSizeShowsNoOldContent) {
    PixelPicture p(40, 60);
    p.Line(0, 0, 39, 59, vbRed, LineBox::BoxFill);
    p.Resize(40, 20);
    EXPECT_EQ(p.Point(5, 5), vbRed);
    p.Resize(40, 60);
    EXPECT_EQ(p.Point(5, 5), vbRed);
    EXPECT_EQ(p.Point(5, 30), vbWhite);
    p.Resize(20, 60);
    p.Resize(40, 60);
    EXPECT_EQ(p.Point(5, 5), vbRed);
    EXPECT_EQ(p.Point(30, 5), vbWhite);
    // Growing past the largest size keeps the content as well.
    p.Resize(80, 90);
    EXPECT_EQ(p.Point(5, 5), vbRed);
    EXPECT_EQ(p.Point(70, 85), vbWhite);
}

// A Cls right after another (SetBackColor clears a raster) paints nothing;
// anything that changed the pixels in between must still be cleared away.
// A copy that takes only what changed is known to have changed there
// alone, to its own mark and to the viewer that showed it last; another
// viewer, or a drawing Cairo made, leaves where unknown.
TEST(DrawPictures, ACopyTakingWhatChangedKnowsWhereItChanged) {
    PixelPicture drawn(30, 20), copy(30, 20);
    auto box = [](Picture& p, double l, double t, double r, double b, Color c) {
        p.FillPolygonRegion({{l, t}, {r, t}, {r, b}, {l, b}}, c);
    };
    box(drawn, 2, 2, 12, 7, vbRed);
    copy.Assign(drawn);
    drawn.MarkPixels();
    const int viewer = 0, other = 0;
    copy.MarkPixels();
    copy.MarkShown(&viewer);
    box(drawn, 15, 10, 25, 15, vbBlue);
    copy.AssignChanged(drawn);
    EXPECT_TRUE(SamePixels(copy, drawn));
    for (const std::optional<PixelBox>& changed :
         {copy.ChangedSinceMark(), copy.UnshownBy(&viewer)}) {
        ASSERT_TRUE(changed);
        EXPECT_EQ(std::make_tuple(changed->left, changed->top, changed->right, changed->bottom),
                  std::make_tuple(15, 10, 25, 15));
    }
    EXPECT_FALSE(copy.UnshownBy(&other));
    copy.Circle(5, 5, 3, vbBlue);
    EXPECT_FALSE(copy.UnshownBy(&viewer));
}

// A copy sharing a sketch's pixels shows, frame after frame, what a copy
// of them shows, and reports the same box changed to the viewer that
// showed it, whichever of the two was drawn on between frames: neither
// sees the other's drawing, and a Cls leaves none of an older frame.
TEST(DrawPictures, ASharedCopyShowsWhatACopyShows) {
    // Each change takes the drawn picture, then the copy.
    using Change = std::function<void(Picture&, Picture&)>;
    const std::vector<std::pair<const char*, Change>> between = {
        {"nothing", [](Picture&, Picture&) {}},
        {"a pixel on the drawn picture", [](Picture& d, Picture&) { d.SetPixel(0, 0, vbRed); }},
        {"a line on the drawn picture", [](Picture& d, Picture&) { d.Line(0, 19, 29, 0, vbRed); }},
        {"a line on the copy", [](Picture&, Picture& c) { c.Line(0, 19, 29, 0, vbGreen); }},
        {"a Cls of the copy", [](Picture&, Picture& c) { c.Cls(); }},
        {"a Cls of the drawn picture, then a line on the copy",
         [](Picture& d, Picture& c) {
             d.Cls();
             c.Line(0, 19, 29, 0, vbGreen);
         }},
        {"the drawn picture's surface written into",
         [](Picture& d, Picture&) {
             cairo_surface_t* s = d.Surface();
             cairo_surface_flush(s);
             reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s))[1] = 0xFF00FF00u;
             cairo_surface_mark_dirty(s);
         }},
        {"a picture within the drawn one",
         [](Picture& d, Picture&) {
             Picture::Within(d, {20, 2, 28, 8})->SetPixel(1, 1, vbRed);
         }},
    };
    const int viewer = 0;
    for (const auto& [what, change] : between) {
        SCOPED_TRACE(what);
        PixelPicture drawn(30, 20), sharedDrawn(30, 20), copy(30, 20), shared(30, 20);
        std::uint64_t copyAt = 0, sharedAt = 0;
        for (int frame = 0; frame < 6; ++frame) {
            SCOPED_TRACE(frame);
            // Large and small boxes by turns, a frame's apart from the last.
            const double l = 2 + frame % 3, t = frame % 2 ? 12 : 3, r = frame % 2 ? 9 : 26;
            for (Picture* p : {&drawn, &sharedDrawn}) {
                p->Cls();
                p->FillPolygonRegion({{l, t}, {r, t}, {r, t + 5}, {l, t + 5}},
                                     RGB(0, 40 * frame, 0));
                p->SetPixel(15, 10, vbRed);
            }
            // Only what changed, onto a copy untouched since, as the plan does.
            if (frame > 0 && copy.Revision() == copyAt)
                copy.AssignChanged(drawn);
            else
                copy.Assign(drawn);
            shared.AssignShared(sharedDrawn, frame > 0 && shared.Revision() == sharedAt);
            copyAt = copy.Revision(), sharedAt = shared.Revision();
            ASSERT_TRUE(SamePixels(shared, copy));
            ASSERT_TRUE(SamePixels(sharedDrawn, drawn));
            const std::optional<PixelBox> a = copy.UnshownBy(&viewer),
                                          b = shared.UnshownBy(&viewer);
            ASSERT_EQ(a.has_value(), b.has_value());
            if (a) {
                EXPECT_EQ(std::make_tuple(a->left, a->top, a->right, a->bottom),
                          std::make_tuple(b->left, b->top, b->right, b->bottom));
            }
            for (Picture* p : {&drawn, &sharedDrawn}) p->MarkPixels();
            for (Picture* p : {&copy, &shared}) p->MarkShown(&viewer);
            change(drawn, copy);
            change(sharedDrawn, shared);
            ASSERT_TRUE(SamePixels(shared, copy));
            ASSERT_TRUE(SamePixels(sharedDrawn, drawn));
        }
    }
}

TEST(DrawPictures, ClsAfterAChangeClearsIt) {
    const std::vector<std::pair<const char*, std::function<void(PixelPicture&)>>> changes = {
        {"a drawing", [](PixelPicture& p) { p.PSet(2, 2, vbRed); }},
        {"a text", [](PixelPicture& p) { p.TextOut(0, 0, "WWWW"); }},
        {"swapped pixels",
         [](PixelPicture& p) {
             PixelPicture red(20, 20);
             red.Line(0, 0, 19, 19, vbRed, LineBox::BoxFill);
             p.SwapPixels(red);
         }},
        {"assigned pixels",
         [](PixelPicture& p) {
             PixelPicture red(20, 20);
             red.Line(0, 0, 19, 19, vbRed, LineBox::BoxFill);
             p.Assign(red);
         }},
        // A Cls clears only where boxes and pixels went since the last one
        // while nothing else was drawn; any other drawing clears it all.
        {"boxes between clears",
         [](PixelPicture& p) {
             p.Line(1, 1, 3, 3, vbRed, LineBox::BoxFill);
             p.Cls();
             p.Line(12, 14, 18, 18, vbRed, LineBox::BoxFill);
             p.PSet(0, 19, vbRed);
         }},
        {"a box, then a slanted line",
         [](PixelPicture& p) {
             p.Line(1, 1, 3, 3, vbRed, LineBox::BoxFill);
             p.Line(0, 19, 19, 0, vbRed);
             p.PSet(2, 2, vbRed);
         }},
        {"a box, then pixels written into its surface",
         [](PixelPicture& p) {
             p.Line(1, 1, 3, 3, vbRed, LineBox::BoxFill);
             cairo_surface_t* s = p.Surface();
             cairo_surface_flush(s);
             auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                                     17 * cairo_image_surface_get_stride(s));
             row[17] = 0xFFFF0000u;
             cairo_surface_mark_dirty(s);
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        PixelPicture p(20, 20);
        p.SetBackColor(vbBlue);
        p.Cls();
        change(p);
        p.Cls();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) ASSERT_EQ(p.Point(x, y), vbBlue) << x << "," << y;
    }
    PixelPicture p(20, 20);
    p.SetBackColor(vbBlue);
    p.SetBackColor(vbGreen);
    p.Cls();
    EXPECT_EQ(p.Point(5, 5), vbGreen);
}

// A page-sized picture takes over the memory of one that went; it starts on
// its back colour all the same, never with the other's pixels.
TEST(DrawPictures, ANewPageShowsNoneOfAnEarlierPagesPixels) {
    {
        PixelPicture old(800, 1000);
        old.Line(0, 0, 799, 999, vbRed, LineBox::BoxFill);
    }
    for (int grow = 0; grow < 2; ++grow) {
        PixelPicture fresh(700, 1000);
        if (grow) fresh.Resize(800, 1000);
        const unsigned char* data = fresh.Data();
        bool white = true;
        for (int y = 0; y < fresh.PixelHeight(); ++y) {
            const unsigned char* row = data + static_cast<size_t>(y) * fresh.Stride();
            for (int x = 0; x < 4 * fresh.PixelWidth(); ++x) white = white && row[x] == 0xFF;
        }
        EXPECT_TRUE(white) << grow;
        fresh.Line(0, 0, fresh.PixelWidth() - 1, 999, vbRed, LineBox::BoxFill);
    }
}

// Fresh memory for page-sized pictures lies in memory mapped in huge pages,
// each picture's from the start of a huge page, so that the system faults
// its whole huge pages in at once: one made right after a picture that ends
// mid-way still gets them.
TEST(DrawPictures, EachFreshPageStartsOnAHugePage) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's build keeps the allocator's memory, whose bounds it checks";
#endif
    constexpr std::uintptr_t kHuge = 2u << 20;
    // Sizes no other picture of the run has had: neither takes kept memory.
    // The first ends mid-way through a huge page.
    PixelPicture preview(1234, 1357), page(1301, 1411);
    const auto first = reinterpret_cast<std::uintptr_t>(preview.Data());
    const auto second = reinterpret_cast<std::uintptr_t>(page.Data());
    const std::uintptr_t bytes = 1234u * 1357u * 4u, pageBytes = 1301u * 1411u * 4u;
    ASSERT_NE((first + bytes) % kHuge, 0u);
    EXPECT_EQ(second % kHuge, 0u);
    EXPECT_GE(second, first + bytes);
    // Its whole huge pages are advised as such ("hg"); its end past the last
    // of them in small pages ("nh"), which a row left blank there never takes.
    auto flags = [](std::uintptr_t at) {
        std::ifstream maps("/proc/self/smaps");
        bool holds = false;
        for (std::string line; std::getline(maps, line);) {
            std::uintptr_t from = 0, to = 0;
            char dash = 0;
            if (std::istringstream(line) >> std::hex >> from >> dash >> to && dash == '-')
                holds = from <= at && at < to;
            else if (holds && line.rfind("VmFlags:", 0) == 0)
                return line;
        }
        return std::string();
    };
    EXPECT_NE(flags(second).find(" hg"), std::string::npos);
    EXPECT_NE(flags(second + pageBytes - 1).find(" nh"), std::string::npos);
    page.Line(0, 0, 1300, 1410, vbRed, LineBox::BoxFill);
    EXPECT_EQ(page.Point(1300, 1410), vbRed);
    EXPECT_EQ(preview.Point(1233, 1356), vbWhite);
}

// A long session's fresh pages take back the addresses of those gone: its
// address space stays what its most pages at once need.
TEST(DrawPictures, FreshPagesGoneGiveTheirAddressSpaceBack) {
    auto mappedKiB = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmSize:", 0) == 0) return std::stol(line.substr(7));
        return 0L;
    };
    // In a child, so that the blocks it leaves kept are no other test's.
    EXPECT_EXIT(
        {
            const long before = mappedKiB();
            // Each larger than the last, so no kept block fits it: all are fresh.
            for (int i = 0; i < 200; ++i) {
                PixelPicture page(1400 + i, 1400);
                page.Line(0, 0, page.PixelWidth() - 1, 0, vbRed, LineBox::BoxFill);
            }
            const long grown = mappedKiB() - before;
            std::fprintf(stderr, "200 pages of 7.8 MB each took %ld KiB more\n", grown);
            std::_Exit(grown < (256L << 10) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "took");
}

// The pictures of one cut sheet (the page, a glass drawing, a page read back)
// live at once: when they go, each hands its memory to one of the next, and
// a picture that overwrites every pixel (a decoded page, a copy) shows
// nothing of what the memory held.
TEST(DrawPictures, PicturesThatWentTogetherAreMadeAgainInTheirMemory) {
    std::vector<const unsigned char*> before;
    std::string jpeg;
    {
        PixelPicture page(768, 1018), drawing(660, 733), shown(768, 1008);
        for (PixelPicture* p : {&page, &drawing, &shown}) {
            p->Line(0, 0, p->PixelWidth() - 1, p->PixelHeight() - 1, vbRed, LineBox::BoxFill);
            before.push_back(p->Data());
        }
        const PixelPicture white(768, 1018);
        const std::string path = ::testing::TempDir() + "/kept_memory_page.jpg";
        white.SaveJpeg(path, 100, &jpeg);
        std::remove(path.c_str());
    }
    PixelPicture page(768, 1018), drawing(660, 733);
    std::shared_ptr<Picture> read = Picture::FromBytes(jpeg);
    Picture copy;
    copy.Assign(page);
    std::vector<const unsigned char*> after = {page.Data(), drawing.Data(), read->Data(),
                                               copy.Data()};
    int reused = 0;
    for (const unsigned char* p : after) reused += std::count(before.begin(), before.end(), p) > 0;
    EXPECT_GE(reused, 3);
    EXPECT_EQ(read->Point(0, 0), vbWhite);
    EXPECT_EQ(read->Point(767, 1017), vbWhite);
    EXPECT_EQ(copy.Point(100, 100), vbWhite);
    EXPECT_EQ(page.Point(767, 1017), vbWhite);
}

// A page cleared as it goes (the preview's, as it closes) hands its memory
// on as blank, and the next page of its size and colour is not painted
// again; memory that anything may have drawn into since the clear is.
TEST(DrawPictures, MemoryHandedOnBlankOnlyWhenNothingDrewSinceTheClear) {
    struct Case {
        const char* what;
        std::function<void(Picture&)> last;
    } cases[] = {
        {"cleared", [](Picture& p) { p.Cls(); }},
        {"drawn on after the clear",
         [](Picture& p) {
             p.Cls();
             p.Line(0, 0, 99, 99, vbRed, LineBox::BoxFill);
         }},
        {"cleared in another colour", [](Picture& p) { p.SetBackColor(vbRed); }},
        {"written through its surface",
         [](Picture& p) {
             p.Cls();
             cairo_surface_t* s = p.Surface();
             cairo_surface_flush(s);
             std::memset(cairo_image_surface_get_data(s), 0, 4 * 100);
             cairo_surface_mark_dirty(s);
         }},
    };
    // A size no other test keeps, so the memory is the one that went.
    constexpr int kW = 1300, kH = 1310;
    for (const Case& c : cases) {
        const unsigned char* memory = nullptr;
        {
            PixelPicture gone(kW, kH);
            gone.Line(0, 0, kW - 1, kH - 1, vbBlue, LineBox::BoxFill);
            c.last(gone);
            memory = gone.Data();
        }
        PixelPicture next(kW, kH);
        ASSERT_EQ(next.Data(), memory) << c.what;
        const unsigned char* d = next.Data();
        bool white = true;
        for (int y = 0; y < kH && white; ++y)
            white = std::all_of(d + y * next.Stride(), d + y * next.Stride() + 4 * kW,
                                [](unsigned char b) { return b == 0xFF; });
        EXPECT_TRUE(white) << c.what;
        next.Line(0, 0, 9, 9, vbBlack, LineBox::BoxFill);
        EXPECT_EQ(next.Point(5, 5), vbBlack) << c.what;
    }
}

// A font made ready changes no measure and no pixel of the text drawn in
// it: a child that made nothing ready draws the same.
TEST(DrawText, PreparedFontsMeasureAndDrawAlike) {
    // A size no other test selects, so that the child meets it fresh.
    const FontChoice font{"Times New Roman", 13.25, true, true};
    const std::string text = "Quorvex 1/2\" x 78 Wj";
    auto draw = [&] {
        PixelPicture p(260, 40);
        p.SetFontName(font.name);
        p.SetFontSize(font.size);
        p.SetFontBold(font.bold);
        p.SetFontItalic(font.italic);
        p.SetFontTransparent(false);
        p.SetBackColor(RGB(250, 240, 200));
        p.TextOut(3, 4, text);
        std::string out(1, DarkBox(p).Empty() ? 'n' : 'y');
        const double width = p.TextWidth(text), height = p.TextHeight(text);
        out.append(reinterpret_cast<const char*>(&width), sizeof width);
        out.append(reinterpret_cast<const char*>(&height), sizeof height);
        for (int y = 0; y < p.PixelHeight(); ++y)
            out.append(reinterpret_cast<const char*>(p.Data()) + y * p.Stride(),
                       4 * static_cast<size_t>(p.PixelWidth()));
        return out;
    };
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string drawn = draw();
        const bool sent =
            ::write(pipe[1], drawn.data(), drawn.size()) == static_cast<ssize_t>(drawn.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string fresh;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) fresh.append(buffer, n);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    PrepareFont(font);
    const std::string prepared = draw();
    ASSERT_EQ(prepared.size(), fresh.size());
    EXPECT_TRUE(prepared == fresh);
    EXPECT_EQ(prepared[0], 'y');  // the text was drawn
}

// A font is made ready on the calling thread and done when the call
// returns: a thread left drawing it would use the font library beside the
// thread that draws the pages, which can end the program in one of its
// assertions.
TEST(DrawText, AFontIsMadeReadyOnTheCallingThread) {
    const auto threads = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                             std::filesystem::directory_iterator());
    };
    const auto before = threads();
    PrepareFont({"Courier New", 11.5, false, true});
    EXPECT_EQ(threads(), before);
}

// A thread measures its first text while another thread loads a library
// (the start loads its network library so): its measuring context asks
// nothing of the dynamic loader, so it does not wait for that load to end.
TEST(DrawText, AThreadMeasuresWhileALibraryLoads) {
    int told[2], go[2];
    ASSERT_EQ(::pipe(told), 0);
    ASSERT_EQ(::pipe(go), 0);
    const std::string ends = std::to_string(told[1]) + " " + std::to_string(go[0]);
    ::setenv("QUORVEX_LOADER_HOLD", ends.c_str(), 1);
    std::thread loader([&] {
        const std::string path = std::string(QUORVEX_BINARY_DIR) + "/tests/draw_loader_hold.so";
        void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        const char failed = 0;
        if (!library && ::write(told[1], &failed, 1) != 1) std::abort();
    });
    char stopped = 0;
    ASSERT_EQ(::read(told[0], &stopped, 1), 1);
    ASSERT_EQ(stopped, 1) << ::dlerror();
    // The loader's lock is held until `go` is written.
    std::future<double> width = std::async(std::launch::async, [] {
        PixelPicture p(40, 20);
        return p.TextWidth("Continue");
    });
    const bool measured = width.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    const char answer = 1;
    EXPECT_EQ(::write(go[1], &answer, 1), 1);
    loader.join();
    ::unsetenv("QUORVEX_LOADER_HOLD");
    for (int fd : {told[0], told[1], go[0], go[1]}) ::close(fd);
    EXPECT_TRUE(measured);
    EXPECT_GT(width.get(), 0);
}

// The preview moves its first page aside and back without copying it: the
// pixels and sizes change places, and each picture goes on drawing with its
// own state and log.
TEST(DrawPictures, SwappedPicturesExchangePixelsAndKeepTheirDrawing) {
    Picture page(40, 30), spare(20, 10);
    page.EnableLog(true);
    page.Line(0, 0, 39, 29, vbBlack, LineBox::BoxFill);
    const unsigned char* drawn = page.Data();
    page.SwapPixels(spare);
    EXPECT_EQ(page.PixelWidth(), 20);
    EXPECT_EQ(page.PixelHeight(), 10);
    EXPECT_EQ(spare.PixelWidth(), 40);
    EXPECT_EQ(spare.Data(), drawn);
    EXPECT_EQ(spare.Point(5, 5), vbBlack);
    EXPECT_EQ(page.Point(5, 5), vbWhite);
    EXPECT_FALSE(spare.Logging());
    page.Line(0, 0, 19, 9, vbBlack, LineBox::BoxFill);
    EXPECT_EQ(page.Point(5, 5), vbBlack);
    EXPECT_EQ(page.Log().size(), 2u);
    page.SwapPixels(spare);
    EXPECT_EQ(page.Data(), drawn);
    EXPECT_EQ(page.PixelWidth(), 40);
}

// A picture within a box of a page draws on the page's own pixels just as
// a picture of that size drawn alone and copied there would; the page then
// counts the box as drawn on, so its next Cls clears it, and a box that
// leaves the page is refused.
TEST(DrawPictures, APictureWithinAPageDrawsWhereItsCopyWouldStand) {
    auto scene = [](Picture& p) {
        p.SetScaleMode(ScaleMode::Pixels);
        p.SetBackColor(RGB(230, 230, 250));
        p.Cls();
        p.SetDrawWidth(3);
        p.Line(2, 3, 57, 31, vbBlue);
        p.Circle(30, 20, 11.5, vbRed);
        p.TextOut(4, 8, "Door 30 3/8", TextAlign::Left);
    };
    PixelPicture alone(60, 40), copied(120, 90), page(120, 90);
    scene(alone);
    for (PixelPicture* p : {&copied, &page}) p->Cls();
    copied.PaintPicture(alone, 40, 30);
    auto within = Picture::Within(page, {40, 30, 100, 70});
    ASSERT_TRUE(within);
    scene(*within);
    within.reset();
    EXPECT_EQ(std::memcmp(page.Data(), copied.Data(), static_cast<size_t>(page.Stride()) * 90), 0);
    page.Cls();
    EXPECT_EQ(page.Point(50, 50), vbWhite);
    EXPECT_EQ(page.Point(41, 31), vbWhite);
    EXPECT_FALSE(Picture::Within(page, {80, 30, 121, 70}));
    EXPECT_FALSE(Picture::Within(page, {-1, 0, 10, 10}));
}

// Page 1 moved aside leaves the page its size on its back colour, nothing
// of the pixels it took: the page's next Cls has nothing to paint, so its
// memory is written once before the next page is drawn. Page 1 comes back
// as it was drawn.
TEST(DrawPictures, APageAfterTheFirstIsItsBackColourWithoutAnotherPaint) {
    PixelPicture page(300, 200);
    page.SetBackColor(vbWhite);
    page.Line(0, 0, 299, 199, vbRed, LineBox::BoxFill);
    FirstPage first;
    first.Drawn();
    first.MoveAside(page);
    ASSERT_EQ(page.PixelWidth(), 300);
    ASSERT_EQ(page.PixelHeight(), 200);
    const auto revision = page.Revision();
    page.Cls();
    EXPECT_EQ(page.Revision(), revision) << "the page was painted again";
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 300; x += 7) ASSERT_EQ(page.Point(x, y), vbWhite) << x << "," << y;
    page.PSet(5, 5, vbBlue);
    ASSERT_TRUE(first.Show(page));
    EXPECT_EQ(page.Point(5, 5), vbRed);
}

// A page owes its back colour to the rows nothing drew on, unpainted; every
// reader gets what a page painted whole holds. The page was red before its
// Cls, so a row read or drawn on without its paint shows red.
TEST(DrawPictures, RowsOwedTheirBackColourReadAsPaintedThroughEveryReader) {
    auto scene = [](Picture& p, bool paintWhole) {
        p.SetScaleMode(ScaleMode::Pixels);
        p.Line(0, 0, p.PixelWidth() - 1, p.PixelHeight() - 1, vbRed, LineBox::BoxFill);
        p.Cls();
        if (paintWhole) p.PayOwed();
        p.SetDrawWidth(2);
        p.Line(20, 100, 700, 140, vbBlue);
        p.Circle(400, 500, 30, vbGreen);
        p.TextOut(10, 300, "Door 30 3/8", TextAlign::Left);
        p.Line(5, 800, 600, 810, vbBlack, LineBox::BoxFill);
        p.PSet(3, 950, vbBlue);
        p.SetPixel(700, 900, vbBlue);
        p.FillPolygonRegion({{10, 850}, {90, 850}, {90, 860}, {10, 860}}, vbGreen);
    };
    PixelPicture page(800, 1000), whole(800, 1000);
    scene(page, false);
    scene(whole, true);
    const size_t bytes = static_cast<size_t>(whole.Stride()) * 1000;
    EXPECT_EQ(page.JpegBytes(100), whole.JpegBytes(100));
    EXPECT_EQ(page.Point(400, 20), vbWhite);
    {
        auto within = Picture::Within(page, {100, 600, 300, 700});
        ASSERT_TRUE(within);
        EXPECT_EQ(within->Point(50, 50), vbWhite);
    }
    FirstPage first;
    first.Drawn();
    first.MoveAside(page);
    page.PSet(1, 1, vbRed);
    ASSERT_TRUE(first.Show(page));
    PixelPicture copy(10, 10), pasted(800, 1000);
    copy.Assign(page);
    pasted.PaintPicture(page, 0, 0);
    for (const Picture* p : std::vector<const Picture*>{&copy, &pasted, &page})
        EXPECT_EQ(std::memcmp(p->Data(), whole.Data(), bytes), 0);
}

namespace {

// Every pixel's alpha, read through Data(), which hands no surface out.
bool EveryPixelOpaque(const Picture& p) {
    const unsigned char* rows = p.Data();
    for (int y = 0; y < p.PixelHeight(); ++y)
        for (int x = 0; x < p.PixelWidth(); ++x)
            if (rows[y * p.Stride() + x * 4 + 3] != 255) return false;
    return true;
}

}  // namespace

// Hosts skip what lies beneath an opaque picture, so Opaque() must never be
// true of a picture with a see-through pixel.
TEST(DrawPictures, APictureIsKnownOpaqueFromHowItWasMade) {
    Picture drawn(40, 30);
    drawn.SetScaleMode(ScaleMode::Pixels);
    drawn.Line(0, 0, 39, 29, vbRed);
    drawn.Circle(20, 15, 9.5, vbBlue);
    drawn.SetDrawWidth(3);
    drawn.Line(3.5, 25, 36.2, 4.1, vbGreen);
    drawn.Print("Ag");
    drawn.SetDrawMode(DrawMode::Invert);
    drawn.Line(0, 29, 39, 0);
    drawn.SetDrawMode(DrawMode::CopyPen);
    drawn.SetFillColor(vbYellow);
    drawn.FloodFill(1, 28, vbRed);
    drawn.Resize(60, 50);
    drawn.Resize(30, 20);
    EXPECT_TRUE(drawn.Opaque());
    EXPECT_TRUE(EveryPixelOpaque(drawn));
    Picture copy;
    copy.Assign(drawn);
    EXPECT_TRUE(copy.Opaque());

    // Written through its surface: anything may be there now.
    Picture cleared(10, 10);
    cairo_t* cr = cairo_create(cleared.Surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(cleared.Surface());
    EXPECT_FALSE(cleared.Opaque());
    EXPECT_FALSE(EveryPixelOpaque(cleared));
    copy.Assign(cleared);
    EXPECT_FALSE(copy.Opaque());
    // Also when the copy is written over the pixels of one of its size.
    Picture sameSize(10, 10);
    sameSize.Line(0, 0, 9, 9, vbRed);
    EXPECT_TRUE(sameSize.Opaque());
    sameSize.Assign(cleared);
    EXPECT_FALSE(sameSize.Opaque());
    EXPECT_FALSE(EveryPixelOpaque(sameSize));
    // A see-through picture painted onto an opaque one leaves it opaque.
    drawn.PaintPicture(cleared, 0, 0);
    EXPECT_TRUE(drawn.Opaque());
    EXPECT_TRUE(EveryPixelOpaque(drawn));
    drawn.SwapPixels(copy);
    EXPECT_FALSE(drawn.Opaque());
    EXPECT_TRUE(copy.Opaque());
    // Resizing lays the old pixels onto the back colour.
    drawn.Resize(12, 12);
    EXPECT_TRUE(drawn.Opaque());
    EXPECT_TRUE(EveryPixelOpaque(drawn));
}
