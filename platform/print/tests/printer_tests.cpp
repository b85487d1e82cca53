#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/draw/picture.h"
#include "platform/print/cups_connection.h"
#include "platform/print/printer.h"
#include "platform/print/testing/command_output.h"
#include "platform/sys/testing/temp_folder.h"

using namespace print;
namespace fs = std::filesystem;

namespace {

using print::testing::CommandOutput;

std::string PdfInfo(const std::string& path, const std::string& field) {
    std::string info = CommandOutput("pdfinfo '" + path + "' 2>/dev/null");
    auto at = info.find(field + ":");
    if (at == std::string::npos) return "";
    auto end = info.find('\n', at);
    std::string value = info.substr(at + field.size() + 1, end - at - field.size() - 1);
    return value.substr(value.find_first_not_of(' '));
}

std::vector<fs::path> Pdfs(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
    return files;
}

class FilePrinter : public ::testing::Test {
  protected:
    void SetUp() override { config_.fileFolder = (dir_ / "Printed").string(); }
    sys::testing::TempFolder folder_;
    fs::path dir_{folder_.path()};
    PrintConfig config_;
};

}  // namespace

TEST_F(FilePrinter, IsListedAndChosenWhenTheSettingsNameAFolder) {
    auto names = InstalledPrinters(config_);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), kFilePrinterName);
    EXPECT_EQ(DefaultPrinterName(config_), kFilePrinterName);

    int reads = 0;
    PrinterList read([&] {
        ++reads;
        return CupsPrinters{{"Front Desk"}, ""};
    });
    Printer p(config_, read);
    EXPECT_EQ(p.DeviceName(), kFilePrinterName);
    EXPECT_TRUE(p.SelectPrinter("pdf FILE"));
    // The user's own default printer is taken without the server's list.
    sys::testing::ScopedEnv lpdest("LPDEST", "Office");
    EXPECT_TRUE(p.SelectPrinter("office"));
    EXPECT_EQ(p.DeviceName(), "Office");
    EXPECT_EQ(reads, 0);
    // Any other must be on the list.
    EXPECT_FALSE(p.SelectPrinter("No Such Printer"));
    EXPECT_TRUE(p.SelectPrinter("front desk"));
    EXPECT_EQ(p.DeviceName(), "Front Desk");
    EXPECT_FALSE(Printer(PrintConfig{}, read).SelectPrinter(kFilePrinterName));
    // Without a folder for files the user's default is the printer, unread.
    EXPECT_EQ(Printer(PrintConfig{}, read).DeviceName(), "Office");
    EXPECT_EQ(reads, 1);

    // Without any folder the file printer is not offered.
    auto plain = InstalledPrinters(PrintConfig{});
    EXPECT_EQ(std::count(plain.begin(), plain.end(), std::string(kFilePrinterName)), 0);
}

TEST_F(FilePrinter, WritesEveryPageOfAJob) {
    Printer p(config_);
    p.SetDocumentName("Cut sheet 1042");
    p.SetFontName("Courier New");
    p.SetFontSize(10);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) p.NewPage();
        EXPECT_EQ(p.Page(), page);
        p.SetCurrentX(1440);
        p.SetCurrentY(1440);
        p.Print("Page " + std::to_string(page));
        p.Line(1440, 2000, 10800, 2000);
    }
    ASSERT_TRUE(p.EndDoc()) << p.LastError();
    auto files = Pdfs(config_.fileFolder);
    ASSERT_EQ(files.size(), 1u);  // no job file left behind
    EXPECT_EQ(files[0].string(), p.LastOutput());
    EXPECT_EQ(files[0].filename().string().rfind("Cut sheet 1042-", 0), 0u);
    EXPECT_EQ(PdfInfo(p.LastOutput(), "Pages"), "3");
    EXPECT_EQ(PdfInfo(p.LastOutput(), "Page size").rfind("612 x 792 pts", 0), 0u);
    std::string text = CommandOutput("pdftotext '" + p.LastOutput() + "' - 2>/dev/null");
    EXPECT_NE(text.find("Page 3"), std::string::npos);
    EXPECT_EQ(p.Page(), 1);
}

TEST_F(FilePrinter, EachJobGetsItsOwnFile) {
    Printer p(config_);
    for (int i = 0; i < 3; ++i) {
        p.Print("job");
        ASSERT_TRUE(p.EndDoc());
    }
    EXPECT_EQ(Pdfs(config_.fileFolder).size(), 3u);
    // Folder parts in a title stay inside the folder.
    p.SetDocumentName("../../escape");
    p.Print("x");
    ASSERT_TRUE(p.EndDoc());
    EXPECT_EQ(fs::path(p.LastOutput()).parent_path(), fs::path(config_.fileFolder));
}

TEST_F(FilePrinter, KillDocAndEmptyJobsWriteNothing) {
    Printer p(config_);
    EXPECT_TRUE(p.EndDoc());  // nothing drawn
    p.Print("dropped");
    p.KillDoc();
    EXPECT_FALSE(p.JobStarted());
    EXPECT_TRUE(!fs::exists(config_.fileFolder) || Pdfs(config_.fileFolder).empty());
}

// The printed folder behind another user's link takes no job: nothing is
// made in his tree, and the refusal names the link.
TEST_F(FilePrinter, MakesNothingBehindAnotherUsersFolderLink) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    fs::create_directory(dir_ / "elsewhere");
    const fs::path link = dir_ / "CutSheets";
    fs::create_directory_symlink(dir_ / "elsewhere", link);
    ASSERT_EQ(lchown(link.c_str(), 65534, 65534), 0);
    config_.fileFolder = (link / "Printed").string();
    Printer p(config_);
    p.Print("job");
    EXPECT_FALSE(p.EndDoc());
    EXPECT_NE(p.LastError().find(link.string() + " is a link owned by another user"),
              std::string::npos)
        << p.LastError();
    EXPECT_TRUE(fs::is_empty(dir_ / "elsewhere"));
}

TEST_F(FilePrinter, PageSetUpGivesTheSizeInTwips) {
    Printer p(config_);
    EXPECT_DOUBLE_EQ(p.Width(), 12240);
    EXPECT_DOUBLE_EQ(p.Height(), 15840);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 12240);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 15840);
    p.SetOrientation(vbPRORLandscape);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 15840);
    p.SetOrientation(7);  // not an orientation: unchanged
    EXPECT_EQ(p.Orientation(), vbPRORLandscape);
    p.SetOrientation(vbPRORPortrait);
    p.SetPaperSize(vbPRPSLegal);
    EXPECT_DOUBLE_EQ(p.Height(), 20160);

    // A page set-up change takes effect on the next page.
    p.SetPaperSize(vbPRPSLetter);
    p.Print("portrait");
    p.SetOrientation(vbPRORLandscape);
    p.NewPage();
    p.Print("landscape");
    ASSERT_TRUE(p.EndDoc());
    std::string sizes = CommandOutput("pdfinfo -f 1 -l 2 '" + p.LastOutput() + "' 2>/dev/null");
    EXPECT_NE(sizes.find("Page    1 size:  612 x 792"), std::string::npos) << sizes;
    EXPECT_NE(sizes.find("Page    2 size:  792 x 612"), std::string::npos) << sizes;
}

TEST_F(FilePrinter, PagePicturesGoIntoThePdfAsJpeg) {
    fs::create_directories(dir_);
    draw::Picture page(768, 1008);
    page.SetFontName("Courier New");
    page.SetFontSize(10);
    page.DrawText("Shower door 36 x 72", 10, 10, 768, 1008, draw::DT_WORDBREAK);
    std::string jpg = (dir_ / "page.jpg").string();
    page.SaveJpeg(jpg, 100);

    Printer p(config_);
    p.EnableLog(true);
    p.PaintPicture(*draw::Picture::Load(jpg), 250, 250, 11520, 15120);
    ASSERT_TRUE(p.EndDoc());
    EXPECT_EQ(p.Log().front(), "PaintPicture 768x1008 at 250,250 size 11520x15120");
    std::string images = CommandOutput("pdfimages -list '" + p.LastOutput() + "' 2>/dev/null");
    EXPECT_NE(images.find("jpeg"), std::string::npos) << images;
}

// A printer's paper as the printing protocol names it, and a page set-up's
// page placed into its printable area: never larger than the page, never
// off the paper or in its margins.
TEST(PrinterPaper, PagesShrinkIntoThePrintableAreaOfTheNamedPaper) {
    const struct {
        const char* keyword;
        double width, height;  // points; 0: no size
    } names[] = {
        {"iso_a4_210x297mm", 595.28, 841.89},
        {"na_letter_8.5x11in", 612, 792},
        {"na_legal_8.5x14in", 612, 1008},
        {"custom_max_1e400x2mm", 0, 0},
        {"iso_a4", 0, 0},
        {"na_letter_8.5x11ft", 0, 0},
        {"", 0, 0},
        {"x_-3x4in", 0, 0},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.keyword);
        const std::optional<Media> m = MediaNamed(n.keyword);
        ASSERT_EQ(m.has_value(), n.width > 0);
        if (!m) continue;
        EXPECT_NEAR(m->width, n.width, 0.01);
        EXPECT_NEAR(m->height, n.height, 0.01);
    }
    Media a4 = *MediaNamed("iso_a4_210x297mm");
    a4.left = a4.right = a4.top = a4.bottom = 12;
    const struct {
        const char* what;
        Media paper;
        double width, height;
        Placement expected;
    } cases[] = {
        {"Letter on A4 with margins", a4, 612, 792, {595.28, 841.89, 12, 12, (595.28 - 24) / 612}},
        {"Letter on Letter without margins",
         *MediaNamed("na_letter_8.5x11in"),
         612,
         792,
         {612, 792, 0, 0, 1}},
        {"a small page is not enlarged",
         *MediaNamed("na_legal_8.5x14in"),
         612,
         792,
         {612, 1008, 0, 0, 1}},
        {"a landscape page turns the paper",
         a4,
         792,
         612,
         {841.89, 595.28, 12, 12, (595.28 - 24) / 612}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Placement at = PlaceOn(c.paper, c.width, c.height);
        EXPECT_NEAR(at.pageWidth, c.expected.pageWidth, 0.01);
        EXPECT_NEAR(at.pageHeight, c.expected.pageHeight, 0.01);
        EXPECT_NEAR(at.scale, c.expected.scale, 1e-4);
        EXPECT_NEAR(at.y, c.expected.y, 0.01);
        // Centred across the printable area, inside it.
        EXPECT_GE(at.x, c.paper.left - 1e-9);
        EXPECT_NEAR(at.x - c.paper.left, at.pageWidth - c.paper.right - (at.x + c.width * at.scale),
                    0.01);
        EXPECT_LE(at.y + c.height * at.scale, at.pageHeight - c.paper.bottom + 0.01);
    }
}

// The print server's library is loaded only when asked for, and then whole.
TEST(PrintServerLibrary, LoadsWithEveryFunctionTheJobsCall) {
    std::string why;
    const CupsLibrary* cups = Cups(&why);
    ASSERT_NE(cups, nullptr) << why;
    EXPECT_EQ(Cups(), cups);
    EXPECT_NE(cups->cupsServer(), nullptr);
}

// A form shows the last list read at once; a read is waited for only when
// asked, and one under way is not started again.
TEST(PrinterList, GivesTheLastReadAtOnceAndWaitsOnlyWhenAsked) {
    std::mutex mutex;
    std::condition_variable answered;
    int reads = 0, released = 0;
    PrinterList list([&] {
        std::unique_lock lock(mutex);
        const int read = ++reads;
        answered.wait(lock, [&] { return released >= read; });
        return CupsPrinters{{"Counter " + std::to_string(read)}, ""};
    });
    const auto release = [&] {
        std::lock_guard lock(mutex);
        ++released;
        answered.notify_all();
    };
    list.Refresh();
    list.Refresh();
    EXPECT_FALSE(list.Ready());
    release();
    EXPECT_EQ(list.Await().names, std::vector<std::string>{"Counter 1"});
    ASSERT_TRUE(list.Ready());
    EXPECT_EQ(list.Ready()->names, std::vector<std::string>{"Counter 1"});
    // A new read under way: the last one stands until it has answered.
    list.Refresh();
    EXPECT_EQ(list.Ready()->names, std::vector<std::string>{"Counter 1"});
    release();
    EXPECT_EQ(list.Await().names, std::vector<std::string>{"Counter 2"});
    EXPECT_EQ(reads, 2);

    // Without any read, waiting reads at once.
    PrinterList fresh([] { return CupsPrinters{{"Office"}, "Office"}; });
    EXPECT_EQ(fresh.Await().defaultName, "Office");
    const PrintConfig files{.fileFolder = "/tmp", .fallbackFolder = {}};
    EXPECT_EQ(InstalledPrinters(files, fresh.Await()),
              (std::vector<std::string>{"Office", kFilePrinterName}));
    EXPECT_EQ(DefaultPrinterName(PrintConfig{}, fresh.Await()), "Office");
    EXPECT_EQ(DefaultPrinterName(files, fresh.Await()), kFilePrinterName);
}

// A form opened again and again asks the server once in the time given:
// the first time always, again only once the last read is that old.
TEST(PrinterList, AsksAgainOnlyWhenTheLastReadIsOld) {
    int reads = 0;
    PrinterList list([&] { return CupsPrinters{{"Desk " + std::to_string(++reads)}, ""}; });
    list.RefreshWhenOlder(std::chrono::hours(1));
    EXPECT_EQ(list.Await().names, std::vector<std::string>{"Desk 1"});
    list.RefreshWhenOlder(std::chrono::hours(1));
    EXPECT_EQ(list.Await().names, std::vector<std::string>{"Desk 1"});
    list.RefreshWhenOlder(std::chrono::seconds(0));
    EXPECT_EQ(list.Await().names, std::vector<std::string>{"Desk 2"});
    EXPECT_EQ(reads, 2);
}

// A process out of threads still gets its printer list, read in place.
TEST(PrinterList, ReadsInPlaceWhenNoWorkerCanStart) {
    int reads = 0;
    PrinterList list(
        [&] {
            return CupsPrinters{{"Front desk " + std::to_string(++reads)}, ""};
        },
        [](const PrinterList::Reader&) -> std::future<CupsPrinters> {
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        });
    EXPECT_NO_THROW(list.Refresh());
    ASSERT_TRUE(list.Ready());
    EXPECT_EQ(list.Ready()->names, std::vector<std::string>{"Front desk 1"});
    EXPECT_EQ(list.Await().names, std::vector<std::string>{"Front desk 1"});
    EXPECT_EQ(reads, 1);
}

// The user's own default, read without the printing library as the library
// itself would find it: the environment first, then his options file.
TEST(UsersDefaultPrinter, ComesFromTheEnvironmentThenTheOptionsFile) {
    sys::testing::TempFolder home;
    std::filesystem::create_directories(home.path() + ".cups");
    home.Write(".cups/lpoptions", "Dest Other\nDefault Desk/draft media=a4\n");
    const struct {
        const char* name;
        std::string lpdest, printer, expected;
    } cases[] = {
        {"options file", "", "", "Desk/draft"},
        {"LPDEST first", "Hall", "Shop", "Hall"},
        {"then PRINTER", "", "Shop", "Shop"},
        {"PRINTER=lp is no choice", "", "lp", "Desk/draft"},
    };
    sys::testing::ScopedEnv homeEnv("HOME", home.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sys::testing::ScopedEnv lpdest("LPDEST", c.lpdest), printer("PRINTER", c.printer);
        EXPECT_EQ(print::UsersDefaultPrinter(), c.expected);
    }
}
