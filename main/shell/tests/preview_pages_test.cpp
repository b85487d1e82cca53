// The preview's pages: text pages at every marker, glass pages of the drawn
// lites with their factory copies, picture names, logo, order stamp, what
// dealers and in-house users see, editing, printing and closing.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "main/forms/names.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/layout_drawings.h"
#include "main/shell/tests/preview_fixture.h"
#include "platform/basic/dates.h"
#include "platform/basic/numbers.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/ini/ini.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::preview_test {
namespace {

bool Logged(const draw::Picture& pic, const std::string& what) {
    const auto& log = pic.Log();
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.find(what) != std::string::npos; });
}

int LoggedCount(const draw::Picture& pic, const std::string& what) {
    const auto& log = pic.Log();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
        return l.find(what) != std::string::npos;
    }));
}

TEST(PreviewText, PagesSplitAtEveryMarker) {
    EXPECT_EQ(frmRTF::CountTextPages(""), 0);
    EXPECT_EQ(frmRTF::CountTextPages("\r\n"), 0);
    // A text whose markers an edit removed is still drawn.
    EXPECT_EQ(frmRTF::SplitTextPages("\r\nno marker here"),
              std::vector<std::string>{"no marker here"});
    for (int pages : {1, 6, 12}) {
        SCOPED_TRACE(pages);
        const std::vector<std::string> bodies = frmRTF::SplitTextPages(PagedText(pages));
        ASSERT_EQ(static_cast<int>(bodies.size()), pages);
        for (int i = 1; i <= pages; ++i) {
            const std::string& body = bodies[static_cast<size_t>(i - 1)];
            const std::string marker = "Page " + std::to_string(i);
            // Each page ends at its own marker and starts after the one before.
            EXPECT_EQ(body.substr(body.size() - marker.size()), marker);
            const std::string first = "Line " + std::to_string(i) + ".1 text";
            EXPECT_EQ(body.rfind(i == 1 ? first : "\n" + first, 0), 0u) << body;
        }
    }
}

// Only the writer's markers end a page: the same words typed into a
// comment, on a line of their own or not, and "Page 1" inside "Page 10~",
// cut nothing.
TEST(PreviewText, TypedPageWordsDoNotCutThePage) {
    const std::string typed =
        "\r\nComments:\r\nsee Page 1 for the wall\r\nPage 2\r\n"
        "Page 1 again\r\nGlass list\r\n";
    const std::string text = typed + "Page 1~\r\nHardware Page 2\r\nPage 2";
    const std::vector<std::string> bodies = frmRTF::SplitTextPages(text);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], typed.substr(2) + "Page 1");
    EXPECT_EQ(bodies[1], "\nHardware Page 2\r\nPage 2");
    EXPECT_EQ(frmRTF::CountTextPages("\r\nPage 10~\r\nx\r\nPage 11"), 1);
}

TEST_F(PreviewTest, SixthTextPageIsDrawnAndListed) {
    frmRTF f;
    f.Box.SetText(SampleCutSheet());
    f.BuildTextPages();
    ASSERT_EQ(f.PagePictures().size(), 6u);
    EXPECT_EQ(f.cmbPage.ListCount(), 6);
    EXPECT_EQ(f.cmbPage.List(5), "6");
    EXPECT_EQ(f.Label3.Caption(), "of 6");
    auto last = draw::Picture::Load(f.PagePictures()[5]);
    EXPECT_EQ(last->PixelWidth(), 768);
    EXPECT_EQ(last->PixelHeight(), 1018);
    // Its title and sign-off lines stand in the text area.
    EXPECT_GT(DarkShare(*last, 10, 10, 500, 80), 0.01);
}

// A form whose plan sketch is a red box in the middle of its picture.
class SketchForm : public forms::Form {
  public:
    SketchForm() : Form("Fhd035f") {
        draw::Picture& pic = plan.Canvas();
        pic.Cls();
        pic.SetFillStyle(draw::FillStyle::Solid);
        pic.SetFillColor(draw::RGB(255, 0, 0));
        pic.Line(1200, 600, 3300, 2400, draw::RGB(255, 0, 0), draw::LineBox::Box);
    }
    forms::PictureBox& plan =
        Add<forms::PictureBox>(std::string(names::pic1s), {.width = 4500, .height = 3000});
};

// Page 1 shows the plan sketch, and no line of the text runs under it.
TEST_F(PreviewTest, PlanSketchStandsClearOfTheText) {
    SketchForm form;
    Unit().ActiveForm = &form;
    frmRTF f;
    f.Box.SetText(SampleCutSheet());
    f.BuildTextPages();
    ASSERT_FALSE(f.PagePictures().empty());
    auto page = draw::Picture::Load(f.PagePictures()[0]);
    auto at = [&](int x, int y) { return page->Data() + y * page->Stride() + x * 4; };
    auto red = [&](int x, int y) {
        const unsigned char* p = at(x, y);
        return p[2] > 180 && p[1] < 90 && p[0] < 90;
    };
    auto ink = [&](int x, int y) {
        const unsigned char* p = at(x, y);
        return p[0] + p[1] + p[2] < 300 && std::abs(p[2] - p[0]) < 60;
    };
    int redPixels = 0;
    for (int y = 0; y < page->PixelHeight(); ++y) {
        int firstRed = page->PixelWidth(), lastInk = -1;
        for (int x = 0; x < page->PixelWidth(); ++x) {
            if (red(x, y)) {
                firstRed = std::min(firstRed, x);
                ++redPixels;
            } else if (ink(x, y)) {
                lastInk = x;
            }
        }
        if (firstRed < page->PixelWidth()) {
            EXPECT_LT(lastInk, firstRed) << "row " << y;
        }
    }
    // The whole box, at its own size (140 by 120 pixels).
    EXPECT_NEAR(redPixels, 140 * 120, 140 * 12);
    Unit().ActiveForm = nullptr;
}

// Every delivered sketch key on page 1 under a form's title and notes, with
// the built-in logo: the logo's box (bounded by its navy ink) reads as on a
// page without text, a wide sketch having moved below it whole, and the
// page keeps its last line where it was.
// A test of its own (main/CMakeLists.txt): some seconds of pages.
class SketchPages : public PreviewTest {};

TEST_F(SketchPages, EveryDeliveredSketchStandsClearOfTheLogo) {
    std::string dat;
    ASSERT_TRUE(sys::ReadWholeFile(
        sys::testing::TempProgramFolder::TemplateFolder() + "Drawing.dat", &dat));
    std::ofstream(home_ / "Drawing.dat", std::ios::binary) << dat;
    std::vector<std::string> keys;
    std::istringstream lines(dat);
    bool atKey = true;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (atKey && !line.empty()) keys.push_back(line);
        atKey = line == "END";
    }
    ASSERT_GT(keys.size(), 400u);
    UnitState& u = Unit();
    u.DoorWidth = 26, u.Inline1 = 22, u.Inline2 = 22, u.Inline3 = 22, u.Return1 = 30;
    u.Return2 = 30, u.Rise1 = 6, u.Rise2 = 8;
    SharedControls::FormatLayoutDimensions();
    std::string tail;
    for (int i = 0; i < 40; ++i) tail += "\r\n";
    tail += "Page 1";
    auto pageOf = [&](const std::string& text, bool logo) {
        modINI::WriteSetting(modINI::kCustomer, "HideLogo", logo ? "0" : "1", u.SettingsPath);
        frmRTF f;
        f.Box.SetText(text);
        f.BuildTextPages();
        EXPECT_EQ(f.PagePictures().size(), 1u);
        return draw::Picture::Load(f.PagePictures().at(0));
    };
    // The page with its last line alone gives the logo's box.
    const auto bare = pageOf("\r\n\r\n" + tail, true);
    const int w = bare->PixelWidth(), h = bare->PixelHeight(), stride = bare->Stride();
    auto pixel = [stride](const draw::Picture& p, int x, int y) {
        return p.Data() + y * stride + x * 4;
    };
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = pixel(*bare, x, y);
            if (p[0] > 60 && p[2] < 40)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                y1 = std::max(y1, y);
        }
    ASSERT_GT(x1, x0);
    // Pixels of `p` unlike those of `q` in a box (JPEG blur aside).
    auto differs = [&](const draw::Picture& p, const draw::Picture& q, int left, int top, int right,
                       int bottom) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const unsigned char *a = pixel(p, x, y), *b = pixel(q, x, y);
                n += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 120;
            }
        return n;
    };
    int moved = 0;
    std::set<std::string> drawn;
    for (const std::string& key : keys) {
        SharedControls::CutSheetText() =
            "\r\n\r\nLumora Hinge Fhd257\r\n Post:90 Butt Glazed-    Notched Panel-   \r\n";
        SharedControls::AddLayoutDrawing(key);
        // Each drawing once, whichever keys share it.
        if (!drawn.insert(SharedControls::CutSheetText()).second) continue;
        const std::string text = SharedControls::CutSheetText() + tail;
        const auto page = pageOf(text, true), plain = pageOf(text, false);
        // Past the blur of the JPEG blocks at the box's sides.
        EXPECT_EQ(differs(*page, *bare, x0 + 8, y0, x1 - 8, y1), 0)
            << key << ": text under the logo";
        moved += differs(*page, *plain, 0, y1 + 1, x0 - 1, y1 + 60) > 0;
        // The last line where it was without the logo.
        int last = h - 1;
        while (last > y1 && differs(*plain, *bare, 0, last, w - 1, last) == 0) --last;
        EXPECT_EQ(differs(*page, *plain, 0, last - 24, w - 1, last), 0) << key;
    }
    EXPECT_GT(moved, 0);
}

TEST(PreviewText, PadLeftKeepsTheLastCharacters) {
    struct Case {
        const char *text, *expected;
    } cases[] = {{"1A", "00001A"}, {"ABCDEF", "ABCDEF"}, {"1194000", "194000"}};
    for (const Case& c : cases) EXPECT_EQ(frmRTF::PadLeft(c.text, "0", 6), c.expected);
}

TEST_F(PreviewTest, PictureNamesStayUniqueWithinOneClockTick) {
    // 10:00:00 is 36000 s, times 512 = 0x1194000: the last six digits.
    basic::SetClock([] { return basic::DateSerial(2024, 3, 14) + 36000.0 / 86400; });
    // A file of the second name in other letters takes that name too.
    std::ofstream(home_ / "CutSheets" / "TESTER-lmohinge-194001.JPG") << "x";
    frmRTF f;
    f.Box.SetText(PagedText(3));
    f.BuildTextPages();
    basic::ResetClock();
    ASSERT_EQ(f.PagePictures().size(), 3u);
    EXPECT_EQ(f.PagePictures()[0], (home_ / "CutSheets" / "tester-LmoHinge-194000.jpg").string());
    EXPECT_EQ(f.PagePictures()[1], (home_ / "CutSheets" / "tester-LmoHinge-194002.jpg").string());
    EXPECT_EQ(f.PagePictures()[2], (home_ / "CutSheets" / "tester-LmoHinge-194003.jpg").string());
    for (const std::string& p : f.PagePictures()) EXPECT_TRUE(fs::exists(p));
}

TEST_F(PreviewTest, PagePicturesReplaceTheFileAsJpegOfQuality100) {
    const fs::path target = home_ / "CutSheets" / "page.jpg";
    std::ofstream(target) << "an older file, longer than nothing";
    draw::Picture pic(40, 30);
    pic.Line(0, 0, 39, 29, draw::vbBlack, draw::LineBox::BoxFill);
    draw::SavePageAsJpeg(pic, target.string());
    const std::string jpeg = ReadFile(target);
    ASSERT_EQ(jpeg.rfind("\xFF\xD8", 0), 0u);
    // Quality 100 gives quantization tables of all ones.
    int tables = 0;
    for (size_t at = 2; at + 4 < jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF;) {
        const auto byte = [&](size_t i) { return static_cast<unsigned char>(jpeg[i]); };
        const size_t len = byte(at + 2) << 8 | byte(at + 3);
        if (byte(at + 1) == 0xDA) break;
        if (byte(at + 1) == 0xDB) {
            for (size_t t = at + 4; t + 65 <= at + 2 + len; t += 65, ++tables) {
                ASSERT_EQ(byte(t) >> 4, 0);  // 8-bit values
                for (size_t k = 1; k <= 64; ++k) EXPECT_EQ(byte(t + k), 1) << "table " << tables;
            }
        }
        at += 2 + len;
    }
    EXPECT_GE(tables, 1);
}

struct GlassRecordCall {
    std::vector<std::string> fields;
};

TEST_F(PreviewTest, GlassPagesForDrawnLitesWithFactoryCopies) {
    fs::remove_all(home_ / "CutSheets" / "glass");  // as on a fresh program folder
    UnitState& u = Unit();
    u.InHouse = true;
    u.AllocationNumber = 1234;
    auto door = std::make_shared<FakeLite>("Door", false, true);
    auto plain = std::make_shared<FakeLite>("Panel", true, false);
    auto stock = std::make_shared<FakeLite>("Panel", true, true, /*stock=*/true);
    auto kd = std::make_shared<FakeLite>("Panel", false, false);
    kd->SetGlassDesc2("KD");
    auto beyond = std::make_shared<FakeLite>("Panel", false, true);
    u.GlassPieces = {door, plain, stock, kd, nullptr, beyond};

    std::vector<std::vector<std::string>> records;
    PreviewHooks().AddGlassRecord =
        [&](const std::string& q, const std::string& t, const std::string& g, const std::string& w,
            const std::string& h, const std::string& e, const std::string& d) {
            records.push_back({q, t, g, w, h, e, d});
        };

    frmRTF f;
    f.Document.Canvas().EnableLog(true);
    f.Box.SetText(PagedText(1));
    f.BuildTextPages();
    f.BuildGlassPages();
    f.WriteFactoryFiles();

    // Door, stock and KD lites get pages 2 to 4; nothing after the empty slot.
    EXPECT_EQ(f.PagePictures().size(), 4u);
    EXPECT_EQ(f.cmbPage.List(3), "4");
    EXPECT_EQ(f.Label3.Caption(), "of 4");
    EXPECT_EQ(plain->drawn, 0);
    EXPECT_EQ(beyond->drawn, 0);
    const draw::Picture& pic = f.Document.Canvas();
    EXPECT_TRUE(Logged(pic, "\"           Tempered glass dimensions and hole locations\""));
    EXPECT_TRUE(Logged(pic, "\"                    Allocation # 1234\""));
    EXPECT_TRUE(Logged(pic, "\"  1ea. 3/8 Clear, Polished\""));
    EXPECT_TRUE(Logged(pic, "\"Build Date   \" at 4800"));
    EXPECT_TRUE(Logged(pic, "\"  Page 4\""));

    // Only the ordered door glass is recorded, copied and written.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "3/8", "Clear", "", "", "pics\\1234-1.jpg", "Y"}};
    EXPECT_EQ(records, expected);
    EXPECT_TRUE(fs::exists(home_ / "CutSheets/glass/pics/1234-1.jpg"));
    EXPECT_TRUE(fs::exists(home_ / "CutSheets/glass/xml/1234-1.xml"));
    EXPECT_FALSE(fs::exists(home_ / "CutSheets/glass/pics/1234-3.jpg"));
    EXPECT_FALSE(fs::exists(home_ / "CutSheets/glass/xml/1234-4.xml"));

    // Rebuilding the pages (Done) does not order the door glass twice.
    f.BuildTextPages();
    f.BuildGlassPages();
    EXPECT_EQ(records, expected);
    EXPECT_EQ(PagePictureFiles().size(), 4u);
}

// A 2 x 1 24-bit bitmap: a black and a white pixel.
void WriteSmallBmp(const fs::path& path) {
    const unsigned char bmp[] = {
        'B', 'M', 62, 0,   0,   0,   0, 0, 0, 0, 54, 0, 0, 0,  // file header
        40,  0,   0,  0,   2,   0,   0, 0, 1, 0, 0,  0, 1, 0, 24, 0, 0, 0, 0, 0,
        8,   0,   0,  0,   0,   0,   0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0,  // info header
        0,   0,   0,  255, 255, 255, 0, 0};  // one row, padded to 8
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
}

TEST_F(PreviewTest, LogoFollowsTheSettingAndTheLogoFile) {
    // Each case a sheet of its own in one run: a logo put in or taken away
    // shows from the next sheet, in any letter case.
    struct Case {
        const char* hideLogo;
        const char* logoFile;  // "" for none
        const char* painted;   // "" for none
    } cases[] = {{"1", "CutsheetLogo.bmp", ""},
                 {"0", "", "PaintPicture 220x64"},
                 {"0", "CutsheetLogo.bmp", "PaintPicture 2x1"},
                 {"0", "", "PaintPicture 220x64"},
                 {"0", "cutsheetlogo.BMP", "PaintPicture 2x1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hideLogo) + " " + c.logoFile);
        fs::remove(home_ / "Settings" / "Quorvex.ini");
        WriteSetting(std::string("[Customer]\nHideLogo=") + c.hideLogo);
        for (const char* name : {"CutsheetLogo.bmp", "cutsheetlogo.BMP"}) fs::remove(home_ / name);
        if (*c.logoFile) WriteSmallBmp(home_ / c.logoFile);
        // The folder's times grow old enough that a look finding no logo
        // is remembered: the logo put in next must still be seen.
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        frmRTF f;
        f.Document.Canvas().EnableLog(true);
        f.Box.SetText(PagedText(2));
        f.BuildTextPages();
        const draw::Picture& pic = f.Document.Canvas();
        if (*c.painted) {
            EXPECT_EQ(LoggedCount(pic, c.painted), 2);
        } else {
            EXPECT_EQ(LoggedCount(pic, "PaintPicture"), 0);
        }
    }
}

// A 58-byte bitmap claiming the largest picture the reader takes would be
// scaled onto every page: it is refused once, by name, and the built-in
// logo stands in.
TEST_F(PreviewTest, ALogoLargerThanAPageIsRefusedOnce) {
    unsigned char bmp[58] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40};
    const auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    put32(18, 6324);  // width
    put32(22, 6324);  // height: 40 million pixels, white where the data runs short
    bmp[26] = 1;
    bmp[28] = 24;
    std::ofstream(home_ / "CutsheetLogo.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp), sizeof bmp);
    frmRTF f;
    f.Document.Canvas().EnableLog(true);
    f.Box.SetText(PagedText(2));
    f.BuildTextPages();
    f.BuildTextPages();
    EXPECT_EQ(LoggedCount(f.Document.Canvas(), "PaintPicture 220x64"), 4);
    const std::vector<std::string> shown = host_.AllMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Print Preview: The logo " + (home_ / "CutsheetLogo.bmp").string() +
                            " (6324 x 6324 pixels) is larger than a page can show. The built-in "
                            "logo is used.");
}

// Opening shows page 1 as it was drawn, neither read back from its picture
// nor painted again; choosing it again later shows the same page.
TEST_F(PreviewTest, OpeningShowsPageOneOnceAsDrawn) {
    frmRTF f;
    f.Document.Canvas().EnableLog(true);
    f.Box.SetText(PagedText(2));
    f.Show();
    const draw::Picture& doc = f.Document.Canvas();
    EXPECT_EQ(f.cmbPage.Text(), "1");
    EXPECT_EQ(LoggedCount(doc, "PaintPicture 768x1018 at 0,0"), 0);
    EXPECT_GT(DarkShare(doc, 10, 10, 300, 80), 0.01);
    const auto shown = [&] {
        return std::string(reinterpret_cast<const char*>(doc.Data()),
                           static_cast<size_t>(doc.Stride()) * doc.PixelHeight());
    };
    const std::string first = shown();
    f.cmbPage.SetText("2");
    EXPECT_NE(shown(), first);
    f.cmbPage.SetText("1");
    EXPECT_EQ(shown(), first);
    f.Unload();
}

TEST_F(PreviewTest, InHouseOrderPagesCarryTheStampAndModified) {
    UnitState& u = Unit();
    u.InHouse = true;
    u.OrderNumber = "5512-3";
    u.Complaint = "1";
    frmRTF f;
    f.Box.SetText(PagedText(1));
    f.Show();
    draw::Picture& pic = f.Document.Canvas();
    pic.EnableLog(true);
    f.BuildTextPages();
    EXPECT_TRUE(Logged(pic, "Print \"COMPLAINT\" at 9050,1600 font=Arial/10/bold"));
    EXPECT_TRUE(Logged(pic, "Print \"Order: 5512-3\" at 9050"));
    EXPECT_FALSE(Logged(pic, "MODIFIED"));

    // Modify, change a character, Done: in-house, no message, and the stamp.
    pic.ClearLog();
    f.cmdModify.UserClick();
    EXPECT_TRUE(f.Box.Visible());
    EXPECT_FALSE(f.Document.Visible());
    f.Box.UserText(f.Box.Text() + "x");
    f.cmdDone.UserClick();
    EXPECT_TRUE(f.Modified());
    EXPECT_TRUE(Logged(pic, "Print \"MODIFIED\""));
    EXPECT_TRUE(host_.AllMessages().empty());
    f.Unload();
}

TEST_F(PreviewTest, DealerEditShowsTheMessageOnceAndRebuildsFromTheText) {
    frmRTF f;
    f.Box.SetText(SampleCutSheet());
    f.Show();
    ASSERT_EQ(PagePictureFiles().size(), 6u);
    EXPECT_FALSE(f.Modified());
    f.Box.SetText(PagedText(6));  // filled by code, not edited
    EXPECT_FALSE(f.Modified());

    f.cmdModify.UserClick();
    EXPECT_TRUE(PagePictureFiles().empty());
    f.Box.UserText(PagedText(2));
    f.cmdDone.UserClick();

    EXPECT_EQ(host_.AllMessages(),
              (std::vector<std::string>{
                  "Submit order disallowed: Modified output is not allowed to be submitted as "
                  "orders via email or the submit order function. Please use another method to "
                  "communicate what needs to be modified."}));
    EXPECT_EQ(f.cmbPage.ListCount(), 2);
    EXPECT_EQ(f.cmbPage.Text(), "1");
    EXPECT_EQ(PagePictureFiles().size(), 2u);
    // The page list holds the new pages only.
    ASSERT_EQ(f.PagePictures().size(), 2u);
    for (const std::string& page : f.PagePictures()) EXPECT_TRUE(fs::exists(page)) << page;
    EXPECT_FALSE(f.Box.Visible());
    EXPECT_TRUE(f.Document.Visible());
    f.Unload();
}

TEST_F(PreviewTest, DealerAndInHouseSeeTheirControls) {
    WriteSetting("[GENERAL]\nOrderKD=1");
    for (bool inHouse : {false, true}) {
        SCOPED_TRACE(inHouse ? "in-house" : "dealer");
        Unit().InHouse = inHouse;
        Unit().OrderNumber = inHouse ? "5512-3" : "";
        PreviewHooks().ReadOutlookOption = [] { Unit().UseOutlook = Unit().InHouse; };
        frmRTF f;
        f.Box.SetText(PagedText(1));
        f.Show();
        EXPECT_EQ(f.Command2.Visible(), !inHouse);
        EXPECT_EQ(f.check_KD.Visible(), !inHouse);
        EXPECT_EQ(f.check_KD.Value(), forms::vbChecked);
        EXPECT_EQ(f.mnuOutlook.Enabled(), !inHouse);
        EXPECT_EQ(f.mnuOutlook.Checked(), inHouse);
        EXPECT_EQ(f.Confirm.Visible(), inHouse);
        EXPECT_EQ(f.cmbPage.Text(), "1");
        f.Unload();
    }
}

// The page view stands under the commands and ends on the horizontal
// scroll bar, so that the scroll range reaches the page's foot.
TEST_F(PreviewTest, ResizeLaysOutThePageViewAndItsScrollBars) {
    struct Case {
        double insideW, insideH;
        int hMax, hSmall;
        double docLeft;
    } cases[] = {
        {12000, 8000, 0, 0, 112.5},
        // Narrower than the page: 11520 - 8745 = 2775 to scroll across.
        {9000, 8000, 2775, 555, -1387.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.insideW);
        frmRTF f;
        f.SetScaleSize(c.insideW, c.insideH);
        f.Form_Resize();
        const double top = f.picture1.Top();
        EXPECT_GE(top, 900);
        const forms::Control* commands[] = {&f.cmdSubmit, &f.check_KD, &f.Close, &f.cmbMyPrinters};
        for (const forms::Control* b : commands)
            EXPECT_LE(b->Top() + b->Height(), top) << b->Name();
        EXPECT_EQ(f.picture1.Width(), c.insideW - 255);
        EXPECT_EQ(top + f.picture1.Height(), c.insideH - 255);
        EXPECT_EQ(f.VScroll1.Left(), c.insideW - 255);
        EXPECT_EQ(f.VScroll1.Top(), top);
        EXPECT_EQ(f.VScroll1.Height(), f.picture1.Height());
        EXPECT_EQ(f.HScroll1.Top(), c.insideH - 255);
        EXPECT_EQ(f.Document.Left(), c.docLeft);
        // Scrolled to its end, the page's foot stands 500 above the view's.
        const int vMax = static_cast<int>(f.Document.Height() - f.picture1.Height() + 500);
        EXPECT_EQ(f.VScroll1.Max(), vMax);
        EXPECT_EQ(f.VScroll1.LargeChange(), vMax);
        EXPECT_EQ(f.VScroll1.SmallChange(), static_cast<int>(basic::Round(vMax / 5.0)));
        EXPECT_EQ(f.HScroll1.Max(), c.hMax);
        if (c.hMax > 0) {
            EXPECT_EQ(f.HScroll1.SmallChange(), c.hSmall);
        }
        EXPECT_EQ(f.Box.Width(), c.insideW - 100);
        EXPECT_EQ(f.Box.Height(), c.insideH - 100);
    }
}

TEST_F(PreviewTest, ActivationWritesTheFilesInOrder) {
    Unit().QuoteNumber = "Q77";
    Unit().OrderNumber = "5512-3";
    std::vector<std::string> calls;
    PreviewSteps& h = PreviewHooks();
    h.WriteDxfXml = [&](frmRTF&) { calls.push_back("dxf"); };
    h.WriteAllocationFile = [&] { calls.push_back("allocation"); };
    h.WriteGlassFile = [&] { calls.push_back("glass"); };
    h.WriteUnitXml = [&](const std::string& name) { calls.push_back("unit " + name); };
    frmRTF f;
    f.Box.SetText(PagedText(1));
    f.Show();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"dxf", "allocation", "glass", "unit Q77", "unit 5512-3"}));
    f.Unload();
}

// A page that cannot be written is told; the unit file is saved all the
// same, but an unfinished sheet gives the factory nothing.
TEST_F(PreviewTest, APageThatCannotBeWrittenKeepsTheUnitFileAndGivesNoFactoryFiles) {
    Unit().QuoteNumber = "Q77";
    std::vector<std::string> calls;
    PreviewSteps& h = PreviewHooks();
    h.WriteDxfXml = [&](frmRTF&) { calls.push_back("dxf"); };
    h.WriteAllocationFile = [&] { calls.push_back("allocation"); };
    h.WriteGlassFile = [&] { calls.push_back("glass"); };
    h.WriteUnitXml = [&](const std::string& name) { calls.push_back("unit " + name); };
    fs::remove_all(home_ / "CutSheets");
    std::ofstream(home_ / "CutSheets") << "x";
    frmRTF f;
    f.Box.SetText(PagedText(2));
    f.Show();
    EXPECT_EQ(calls, (std::vector<std::string>{"dxf", "unit Q77"}));
    EXPECT_FALSE(f.PagesComplete());
    EXPECT_TRUE(Shown("The file " + (home_ / "CutSheets").string()));
    f.Unload();
}

// A glass copy that cannot be written is told by name and takes the copies
// written before it with it: the factory gets all of a sheet or none, and
// no allocation or glass file.
TEST_F(PreviewTest, AnUnwrittenGlassCopyIsToldAndLeavesNoFactoryFiles) {
    for (const char* blocked : {"pics", "xml"}) {
        SCOPED_TRACE(blocked);
        messages.clear();
        fs::remove_all(home_ / "CutSheets" / "glass");
        fs::create_directories(home_ / "CutSheets" / "glass");
        std::ofstream(home_ / "CutSheets" / "glass" / blocked) << "x";
        UnitState& u = Unit();
        u.InHouse = true;
        u.AllocationNumber = 1234;
        u.GlassPieces = {std::make_shared<FakeLite>("Door", false, true)};
        std::vector<std::string> calls;
        PreviewSteps& h = PreviewHooks();
        h.AddGlassRecord = [](auto&&...) {};
        h.WriteAllocationFile = [&] { calls.push_back("allocation"); };
        h.WriteGlassFile = [&] { calls.push_back("glass"); };
        frmRTF f;
        f.Box.SetText(PagedText(1));
        f.BuildTextPages();
        f.BuildGlassPages();
        f.WriteFactoryFiles();
        EXPECT_TRUE(f.PagesComplete());
        EXPECT_EQ(f.PagePictures().size(), 2u);
        const std::string file =
            std::string(blocked) == "pics" ? "pics/1234-1.jpg" : "xml/1234-1.xml";
        EXPECT_TRUE(Shown("The factory file " + (home_ / "CutSheets/glass" / file).string()))
            << ::testing::PrintToString(messages);
        EXPECT_FALSE(fs::exists(home_ / "CutSheets/glass/pics/1234-1.jpg"));
        EXPECT_FALSE(fs::exists(home_ / "CutSheets/glass/xml/1234-1.xml"));
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(PreviewTest, ThisPagePrintsThePageShown) {
    frmRTF f;
    f.Box.SetText(PagedText(3));
    f.Show();
    EXPECT_EQ(f.cmbMyPrinters.Text(), print::kFilePrinterName);
    f.SelectPrinter("pdf file");
    EXPECT_EQ(print::CurrentPrinter().DeviceName(), print::kFilePrinterName);
    f.cmbPage.UserPick(1);
    f.Command2.UserClick();
    const std::vector<fs::path> jobs = PrintedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(Shell("qpdf --show-npages '" + jobs[0].string() + "'"), "1\n");
    EXPECT_TRUE(f.IsLoaded());  // the preview stays open
    f.Unload();
}

TEST_F(PreviewTest, CutsheetSavesTheAllocationPdfPrintsEveryPageAndCloses) {
    Unit().InHouse = true;
    Unit().AllocationNumber = 1234;
    frmRTF f;
    f.Box.SetText(PagedText(3));
    f.Show();
    f.Command1.UserClick();
    EXPECT_EQ(Shell("qpdf --show-npages '" + (home_ / "CutSheets" / "1234.pdf").string() + "'"),
              "3\n");
    const std::vector<fs::path> jobs = PrintedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(Shell("qpdf --show-npages '" + jobs[0].string() + "'"), "3\n");
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(host_.GetMousePointer(), forms::vbDefault);
}

TEST_F(PreviewTest, ClosingChecksTheOrderPdfAndCleansUp) {
    UnitState& u = Unit();
    for (bool pdfThere : {true, false}) {
        SCOPED_TRACE(pdfThere ? "order PDF there" : "order PDF missing");
        u.InHouse = true;
        u.AllocationNumber = 1234;
        u.OrderNumber = "5512-3 ";
        u.ConfirmationSent = true;
        u.QuoteNumber = "Q77";
        fs::remove(home_ / "CutSheets" / "5512-3.pdf");
        if (pdfThere) std::ofstream(home_ / "CutSheets" / "5512-3.pdf") << "%PDF";
        std::vector<std::string> unitFiles;
        PreviewHooks().WriteUnitXml = [&](const std::string& n) { unitFiles.push_back(n); };
        waits.clear();
        frmRTF f;
        f.Box.SetText(PagedText(2));
        f.Show();
        unitFiles.clear();
        f.SetModified(true);
        f.Close.UserClick();

        EXPECT_EQ(Shown("This order was processed successfully.  Thank you."), pdfThere);
        EXPECT_EQ(Shown("ERROR: * This Cutsheet for this order was not processed successfully."),
                  !pdfThere);
        EXPECT_TRUE(PagePictureFiles().empty());
        EXPECT_TRUE(waits.empty());
        EXPECT_EQ(u.AllocationNumber, 0);
        EXPECT_EQ(unitFiles, std::vector<std::string>{"Q77"});
        EXPECT_FALSE(f.Modified());
        messages.clear();
    }
}

}  // namespace
}  // namespace hubara::preview_test
