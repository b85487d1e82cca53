#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/basic/error.h"
#include "platform/basic/testing/raised_error.h"
#include "platform/draw/band_choice.h"
#include "platform/draw/picture.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/draw/testing/one_pass_jpeg.h"
#include "platform/sys/testing/no_room.h"
#include "platform/sys/testing/temp_folder.h"

using namespace draw;
namespace fs = std::filesystem;

namespace {

class PictureFiles : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return folder_ / name; }
    void Write(const std::string& name, const std::string& bytes) const {
        folder_.Write(name, bytes);
    }
    sys::testing::TempFolder folder_;
};

std::string Le32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}
std::string Le16(std::uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

// A BMP with a 40-byte header; rows bottom-up unless height is negative.
std::string Bmp(int w, int h, int bpp, const std::string& palette, const std::string& rows,
                std::uint32_t compression = 0) {
    std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(palette.size());
    std::string info = Le32(40) + Le32(static_cast<std::uint32_t>(w)) +
                       Le32(static_cast<std::uint32_t>(h)) + Le16(1) +
                       Le16(static_cast<std::uint16_t>(bpp)) + Le32(compression) +
                       Le32(static_cast<std::uint32_t>(rows.size())) + Le32(3780) + Le32(3780) +
                       Le32(static_cast<std::uint32_t>(palette.size() / 4)) + Le32(0);
    return "BM" + Le32(offset + static_cast<std::uint32_t>(rows.size())) + Le32(0) + Le32(offset) +
           info + palette + rows;
}

bool Near(Color a, Color b, int tolerance) {
    return std::abs(RedOf(a) - RedOf(b)) <= tolerance &&
           std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
           std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

}  // namespace

TEST_F(PictureFiles, JpegAtQuality100KeepsSizeAndColours) {
    Picture p(120, 80);
    p.SetScaleMode(ScaleMode::Pixels);
    p.Line(0, 0, 59, 79, RGB(200, 30, 40), LineBox::BoxFill);
    p.Line(60, 0, 119, 79, RGB(20, 90, 220), LineBox::BoxFill);
    p.SaveJpeg(Path("page.jpg"), 100);

    auto back = Picture::Load(Path("page.jpg"));
    back->SetScaleMode(ScaleMode::Pixels);
    EXPECT_EQ(back->PixelWidth(), 120);
    EXPECT_EQ(back->PixelHeight(), 80);
    EXPECT_TRUE(Near(back->Point(20, 40), RGB(200, 30, 40), 6));
    EXPECT_TRUE(Near(back->Point(100, 40), RGB(20, 90, 220), 6));

    // A low quality gives a smaller file of the same picture.
    p.SaveJpeg(Path("low.jpg"), 10);
    EXPECT_LT(fs::file_size(Path("low.jpg")), fs::file_size(Path("page.jpg")));
}

// JPEG has no alpha: see-through parts of a loaded picture are laid onto
// white, opaque parts keep their colour.
TEST_F(PictureFiles, JpegLaysSeeThroughPixelsOntoWhite) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 48, 16);
    cairo_t* cr = cairo_create(s);
    cairo_rectangle(cr, 0, 0, 16, 16);  // opaque blue
    cairo_set_source_rgba(cr, 0, 0, 1, 1);
    cairo_fill(cr);
    cairo_rectangle(cr, 16, 0, 16, 16);  // half see-through red
    cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
    cairo_fill(cr);
    cairo_destroy(cr);  // 32..47 stays fully see-through
    ASSERT_EQ(cairo_surface_write_to_png(s, Path("alpha.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);

    auto seeThrough = Picture::Load(Path("alpha.png"));
    EXPECT_FALSE(seeThrough->Opaque());
    seeThrough->SaveJpeg(Path("alpha.jpg"), 100);
    auto back = Picture::Load(Path("alpha.jpg"));
    EXPECT_TRUE(back->Opaque());
    back->SetScaleMode(ScaleMode::Pixels);
    EXPECT_TRUE(Near(back->Point(8, 8), RGB(0, 0, 255), 6));
    EXPECT_TRUE(Near(back->Point(24, 8), RGB(255, 128, 128), 6));
    EXPECT_TRUE(Near(back->Point(40, 8), RGB(255, 255, 255), 6));
}

// One see-through pixel anywhere in a row, in the middle of the row's
// pixels or among the last few of an odd width, is laid onto white too.
TEST_F(PictureFiles, JpegFindsALoneSeeThroughPixel) {
    struct Case {
        int width, column;
    } cases[] = {{64, 0}, {64, 7}, {64, 8}, {64, 37}, {64, 63}, {21, 16}, {21, 19}, {21, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + " column " + std::to_string(c.column));
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, 8);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, c.column, 3, 1, 1);
        cairo_fill(cr);
        cairo_destroy(cr);
        ASSERT_EQ(cairo_surface_write_to_png(s, Path("dot.png").c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);

        Picture::Load(Path("dot.png"))->SaveJpeg(Path("dot.jpg"), 100);
        auto back = Picture::Load(Path("dot.jpg"));
        back->SetScaleMode(ScaleMode::Pixels);
        EXPECT_GT(RedOf(back->Point(c.column, 3)), 160);
        EXPECT_LT(RedOf(back->Point(c.column, 6)), 40);
    }
}

// A kept page's bytes are its file's for as long as that file stands at the
// path: not after another file took its place, nor once forgotten.
TEST_F(PictureFiles, KeptPageBytesAreTheFileWhileItStands) {
    Picture p(120, 80);
    p.SetScaleMode(ScaleMode::Pixels);
    p.Line(10, 10, 100, 60, RGB(200, 30, 40), LineBox::BoxFill);
    const std::string path = Path("kept.jpg");
    auto fileBytes = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };

    SavePageAsJpeg(p, path, true);
    auto kept = SavedPageBytes(path);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, fileBytes());

    std::string other = *kept;
    other[300] = static_cast<char>(other[300] ^ 1);
    Write("other.jpg", other);
    fs::rename(Path("other.jpg"), path);  // same size, another file
    EXPECT_FALSE(SavedPageBytes(path));

    SavePageAsJpeg(p, path, true);
    Write("kept.jpg", "short");  // the same file rewritten
    EXPECT_FALSE(SavedPageBytes(path));

    SavePageAsJpeg(p, path, true);
    ForgetSavedPage(path);
    EXPECT_FALSE(SavedPageBytes(path));
    SavePageAsJpeg(p, path);
    EXPECT_FALSE(SavedPageBytes(path));
    SavePageAsJpeg(p, path, true);
    fs::remove(path);
    EXPECT_FALSE(SavedPageBytes(path));
}

std::string OnePass(const Picture& p, int quality, unsigned interval) {
    std::string bytes;
    draw::testing::OnePassJpeg(p, quality, interval, 96,
                               [&](const unsigned char* mem, unsigned long n) {
                                   bytes.assign(reinterpret_cast<const char*>(mem), n);
                               });
    return bytes;
}

// The restart interval a stream declares before its scan, 0 without one.
unsigned RestartInterval(const std::string& jpeg) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(jpeg.at(i)); };
    for (size_t at = 2; byte(at + 1) != 0xDA; at += 2 + (byte(at + 2) << 8) + byte(at + 3))
        if (byte(at + 1) == 0xDD) return (byte(at + 4) << 8) | byte(at + 5);
    return 0;
}

// However many processors share a tall picture's encode, its bytes are
// those of one pass with the restart interval they declare: a page, one
// whose last band ends in a part row, and pictures too short to share.
TEST_F(PictureFiles, JpegOfATallPictureIsOnePassesStream) {
    for (int h : {1056, 1100, 200, 9}) {
        SCOPED_TRACE(h);
        Picture p(816, h);
        p.SetScaleMode(ScaleMode::Pixels);
        for (int y = 0; y < h; y += 23) p.Line(0, y, 815, h - 1 - y, RGB(20 + y % 200, 90, 220));
        p.Line(100, h / 3, 700, h / 2, RGB(200, 30, 40), LineBox::BoxFill);
        p.SetCurrentX(40);
        p.SetCurrentY(h / 2);
        p.Print("Glass 29 7/8 x 70 15/16");
        const std::string bytes = p.JpegBytes(kPageJpegQuality);
        EXPECT_EQ(bytes, OnePass(p, kPageJpegQuality, RestartInterval(bytes)));
        p.SaveJpeg(Path("page.jpg"), kPageJpegQuality);
        std::ifstream in(Path("page.jpg"), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    }
}

// A failed write is reported as a full disk, and only a file the save made
// is taken away.
TEST_F(PictureFiles, JpegWriteFailureIsDiskFull) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Picture p(400, 400);
    EXPECT_EQ(basic::test_support::ErrorOf([&] { p.SaveJpeg("/dev/full", 100); }), 61);
    EXPECT_TRUE(fs::exists("/dev/full"));
    EXPECT_EQ(basic::test_support::ErrorOf([&] { p.SaveJpeg(Path("no/folder/p.jpg"), 100); }), 75);
}

// A disk that fills up part-way: the one-pass encode and the banded one of a
// page-tall picture (where processors allow) both report it, and leave no
// cut picture behind.
TEST_F(PictureFiles, AJpegWriteThatFallsShortIsDiskFullAndLeavesNoFile) {
    for (const auto& [w, h] : {std::pair{400, 400}, {816, 1056}}) {
        SCOPED_TRACE(h);
        Picture p(w, h);
        p.SetScaleMode(ScaleMode::Pixels);
        for (int y = 0; y < h; y += 7) p.Line(0, y, w - 1, h - 1 - y, RGB(20 + y % 200, 90, 220));
        int error = 0;
        {
            sys::testing::NoRoomBeyond room(4096);
            error = basic::test_support::ErrorOf([&] { p.SaveJpeg(Path("page.jpg"), 100); });
        }
        EXPECT_EQ(error, 61);
        EXPECT_FALSE(fs::exists(Path("page.jpg")));
    }
}

TEST_F(PictureFiles, PngRoundTrip) {
    Picture p(30, 20);
    p.SetScaleMode(ScaleMode::Pixels);
    p.PSet(4, 5, vbRed);
    p.SavePng(Path("shot.png"));
    auto back = Picture::Load(Path("shot.png"));
    back->SetScaleMode(ScaleMode::Pixels);
    EXPECT_EQ(back->PixelWidth(), 30);
    EXPECT_EQ(back->Point(4, 5), vbRed);
    EXPECT_EQ(back->Point(5, 5), vbWhite);
}

TEST_F(PictureFiles, ReadsBmpOfTheCommonDepths) {
    // 24 bits, 2 x 2, bottom-up: bottom row red, blue; top row green, white.
    std::string rows24 = std::string("\x00\x00\xFF\xFF\x00\x00", 6) + std::string(2, '\0') +
                         std::string("\x00\xFF\x00\xFF\xFF\xFF", 6) + std::string(2, '\0');
    // 8 bits with a palette, 3 x 2, top-down: indices 0 1 2 / 2 1 0.
    std::string palette = std::string("\x00\x00\x00\x00", 4) + std::string("\x00\x00\xFF\x00", 4) +
                          std::string("\xFF\xFF\xFF\x00", 4);
    std::string rows8 = std::string("\x00\x01\x02\x00", 4) + std::string("\x02\x01\x00\x00", 4);
    // 1 bit, 8 x 1: alternating.
    std::string mono = std::string("\x00\x00\x00\x00", 4) + std::string("\xFF\xFF\xFF\x00", 4);
    std::string rows1 = std::string("\xAA\x00\x00\x00", 4);
    // RLE8, 4 x 1: a run of three index 1, then one index 2, end of bitmap.
    std::string rle = std::string("\x03\x01\x01\x02\x00\x00\x00\x01", 8);
    Write("24.bmp", Bmp(2, 2, 24, "", rows24));
    Write("8.bmp", Bmp(3, -2, 8, palette, rows8));
    Write("1.bmp", Bmp(8, 1, 1, mono, rows1));
    Write("rle.bmp", Bmp(4, 1, 8, palette, rle, 1));

    auto px = [](const std::shared_ptr<Picture>& p, int x, int y) {
        p->SetScaleMode(ScaleMode::Pixels);
        return p->Point(x, y);
    };
    auto b24 = Picture::Load(Path("24.bmp"));
    EXPECT_EQ(px(b24, 0, 1), vbRed);
    EXPECT_EQ(px(b24, 1, 1), vbBlue);
    EXPECT_EQ(px(b24, 0, 0), vbGreen);
    EXPECT_EQ(px(b24, 1, 0), vbWhite);
    auto b8 = Picture::Load(Path("8.bmp"));
    EXPECT_EQ(b8->PixelWidth(), 3);
    EXPECT_EQ(px(b8, 0, 0), vbBlack);
    EXPECT_EQ(px(b8, 1, 0), vbRed);
    EXPECT_EQ(px(b8, 2, 0), vbWhite);
    EXPECT_EQ(px(b8, 0, 1), vbWhite);
    auto b1 = Picture::Load(Path("1.bmp"));
    EXPECT_EQ(px(b1, 0, 0), vbWhite);
    EXPECT_EQ(px(b1, 1, 0), vbBlack);
    auto r = Picture::Load(Path("rle.bmp"));
    EXPECT_EQ(px(r, 2, 0), vbRed);
    EXPECT_EQ(px(r, 3, 0), vbWhite);
}

TEST_F(PictureFiles, BadFilesRaiseTheLanguagesErrors) {
    try {
        Picture::Load(Path("missing.bmp"));
        FAIL();
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 53);
    }
    Write("text.jpg", "not a picture");
    Write("cut.jpg", std::string("\xFF\xD8\xFF\xE0", 4));
    Write("cut.bmp", "BM1234");
    for (const char* name : {"text.jpg", "cut.jpg", "cut.bmp"}) {
        try {
            Picture::Load(Path(name));
            FAIL() << name;
        } catch (const basic::RuntimeError& e) {
            EXPECT_EQ(e.Number(), 481) << name;
        }
    }
}

void ExpectInvalidPicture(const std::string& bytes, const std::string& what) {
    try {
        Picture::FromBytes(bytes);
        ADD_FAILURE() << what << ": read";
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 481) << what;
    }
}

std::string Be16(std::uint16_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }

// The same file with bytes at `at` replaced.
std::string Patched(std::string bytes, size_t at, const std::string& with) {
    return bytes.replace(at, with.size(), with);
}

TEST_F(PictureFiles, RefusesBmpHeadersItDoesNotSupport) {
    std::string rows24(16, '\x40');
    std::string good = Bmp(2, 2, 24, "", rows24);
    ASSERT_NO_THROW(Picture::FromBytes(good));
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"header size near 2^32", Patched(good, 14, Le32(0xFFFFFFF8u))},
        {"header size past the file", Patched(good, 14, Le32(200))},
        {"RLE8 at 24 bits", Bmp(4, 1, 24, "", std::string("\x03\x01\x00\x01", 4), 1)},
        {"RLE4 at 32 bits", Bmp(4, 1, 32, "", std::string("\x03\x01\x00\x01", 4), 2)},
        {"RLE8 at 16 bits", Bmp(4, 1, 16, "", std::string("\x03\x01\x00\x01", 4), 1)},
        {"bit fields at 8 bits", Bmp(2, 2, 8, std::string(12, '\xFF'), std::string(8, '\0'), 3)},
        {"pixel data offset past the end", Patched(good, 10, Le32(5000))},
        {"zero width", Bmp(0, 2, 24, "", rows24)},
    };
    for (int bpp : {0, 2, 3, 5, 6, 7, 12, 64})
        cases.push_back({"bits per pixel", Bmp(2, 2, bpp, "", std::string(64, '\x7F'))});
    for (const auto& c : cases) ExpectInvalidPicture(c.bytes, c.what);
}

// A file cut short (a logo copied half-way) shows what it holds and white
// where its rows are missing, reading nothing past its end.
TEST_F(PictureFiles, BmpShorterThanItsHeaderShowsWhatItHolds) {
    auto px = [](const std::shared_ptr<Picture>& p, int x, int y) {
        p->SetScaleMode(ScaleMode::Pixels);
        return p->Point(x, y);
    };
    // 24 bits, 2 x 3 bottom-up: the bottom row red, blue; half the next row.
    const std::string bottom = std::string("\x00\x00\xFF\xFF\x00\x00", 6) + std::string(2, '\0');
    std::string cut = Bmp(2, 3, 24, "", bottom + std::string("\x00\xFF\x00", 3));
    auto b24 = Picture::FromBytes(cut);
    ASSERT_EQ(b24->PixelWidth(), 2);
    ASSERT_EQ(b24->PixelHeight(), 3);
    EXPECT_EQ(px(b24, 0, 2), vbRed);
    EXPECT_EQ(px(b24, 1, 2), vbBlue);
    for (int y : {0, 1})
        for (int x : {0, 1}) EXPECT_EQ(px(b24, x, y), vbWhite) << x << "," << y;

    // RLE8, 4 x 2, ending inside an absolute run of four indices.
    const std::string palette =
        std::string("\x00\x00\x00\x00", 4) + std::string("\x00\x00\xFF\x00", 4);
    auto rle = Picture::FromBytes(Bmp(4, -2, 8, palette, std::string("\x00\x04\x01\x00", 4), 1));
    EXPECT_EQ(px(rle, 0, 0), vbRed);
    EXPECT_EQ(px(rle, 1, 0), vbBlack);
    EXPECT_EQ(px(rle, 2, 0), vbWhite);
    EXPECT_EQ(px(rle, 0, 1), vbWhite);
}

TEST_F(PictureFiles, RefusesPicturesFarBeyondAPageBeforeReadingThem) {
    // Tiny files that claim 30000 x 30000 pixels, or a very long strip.
    ExpectInvalidPicture(Bmp(30000, 30000, 24, "", std::string(4, '\0')), "bmp 30000 x 30000");
    ExpectInvalidPicture(Bmp(20000, 20000, 8, std::string(1024, '\0'), ""), "bmp 20000 x 20000");
    ExpectInvalidPicture(Bmp(1, 1000000, 24, "", ""), "bmp strip");

    // A real JPEG whose frame header claims 40000 pixels across, and a PNG
    // whose header claims 30000 x 30000.
    Picture small(8, 8);
    small.SaveJpeg(Path("small.jpg"), 80);
    std::ifstream in(Path("small.jpg"), std::ios::binary);
    std::string jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t sof = jpeg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    ExpectInvalidPicture(Patched(jpeg, sof + 7, Be16(40000)), "jpeg 40000 wide");
    ExpectInvalidPicture(Patched(jpeg, sof + 5, Be16(40000)), "jpeg 40000 high");
    small.SavePng(Path("small.png"));
    std::ifstream pin(Path("small.png"), std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(pin)), std::istreambuf_iterator<char>());
    std::string side = Be16(0) + Be16(30000);
    ExpectInvalidPicture(Patched(Patched(png, 16, side), 20, side), "png 30000 x 30000");
    // A large but sane page still reads.
    EXPECT_EQ(Picture::FromBytes(Patched(jpeg, sof + 7, Be16(4096)))->PixelWidth(), 4096);
}

// Files that once crashed or overran a reader: each is refused or read,
// never more.
TEST_F(PictureFiles, DamagedFilesOnRecordAreRefusedOrRead) {
    fs::path folder = fs::path(QUORVEX_TEST_DIR) / "pictures";
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        ++seen;
        try {
            auto p = Picture::Load(entry.path().string());
            EXPECT_GT(p->PixelWidth(), 0);
        } catch (const basic::RuntimeError& e) {
            EXPECT_EQ(e.Number(), 481) << entry.path();
        }
    }
    EXPECT_GT(seen, 0);
}

TEST_F(PictureFiles, LoadedPictureHasItsHiMetricSize) {
    Picture p(96, 48);
    p.SavePng(Path("logo.png"));
    auto logo = Picture::Load(Path("logo.png"));
    EXPECT_DOUBLE_EQ(logo->HiMetricWidth(), 2540);
    EXPECT_DOUBLE_EQ(logo->HiMetricHeight(), 1270);
}

// Bands are taken while the wall time they save is at least the processor
// time they add, each way measured first; the way not taken is tried again
// every sixteenth encode.
TEST(BandChoiceTest, BandsWhileTheWallTimeSavedPaysForTheProcessorTime) {
    struct Machine {
        const char* what;
        double bandedWall, bandedCpu, singleWall, singleCpu;
        bool bands;
    } const machines[] = {
        {"quiet, warm processors", 5, 11, 10, 10, true},
        {"cold second processor", 8, 13, 10, 10, false},
        {"busy: workers get their processor late", 10, 10.5, 10, 10, false},
        {"saved just pays", 6, 14, 10, 10, true},
    };
    for (const Machine& m : machines) {
        SCOPED_TRACE(m.what);
        draw::BandChoice choice;
        ASSERT_TRUE(choice.Band());
        choice.Record(true, 1000, m.bandedWall, m.bandedCpu);
        ASSERT_FALSE(choice.Band());
        choice.Record(false, 1000, m.singleWall, m.singleCpu);
        EXPECT_EQ(choice.Pays(), m.bands);
        int other = 0;
        for (int i = 0; i < 32; ++i) other += choice.Band() != m.bands;
        EXPECT_EQ(other, 2);
    }
}
