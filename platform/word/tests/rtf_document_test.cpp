// Tests of the RTF writer: structure Word needs, embedded pictures, page
// set-up, and all-or-nothing saving.
#include "platform/word/rtf_document.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/sys/temp_files.h"
#include "platform/sys/testing/no_room.h"
#include "platform/sys/testing/temp_folder.h"
#include "platform/sys/testing/text_pattern.h"

namespace fs = std::filesystem;

namespace {

// A real JPEG of the given size, grey, with the given JFIF density (0 = none).
std::vector<std::uint8_t> MakeJpeg(int w, int h, int dpi = 0) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    // The error manager must be in place before jpeg_create_compress, which reports its own
    // failures through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    // With buf null and size 0 the library allocates the buffer itself and enlarges it as needed.
    // Both variables are final only after jpeg_finish_compress, and the buffer is the caller's to
    // free.
    jpeg_mem_dest(&c, &buf, &size);
    c.image_width = w;
    c.image_height = h;
    c.input_components = 1;
    c.in_color_space = JCS_GRAYSCALE;
    // Needs in_color_space to be set already, and resets the density fields, so the density has to
    // be chosen after this call.
    jpeg_set_defaults(&c);
    if (dpi > 0) {
        c.density_unit = 1;
        c.X_density = c.Y_density = static_cast<UINT16>(dpi);
    } else {
        // Unit 0 makes the two densities a mere aspect ratio, which ReadJpegInfo ignores in favour
        // of its 96 dpi default.
        c.density_unit = 0;
        c.X_density = c.Y_density = 1;
    }
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(w);
    // jpeg_write_scanlines advances next_scanline, which ends the loop and also shifts the
    // gradient by one step per row.
    while (c.next_scanline < c.image_height) {
        for (int x = 0; x < w; ++x)
            row[x] = static_cast<unsigned char>((x + c.next_scanline) & 0xFF);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    // Copied out before the library's buffer is freed below.
    std::vector<std::uint8_t> out(buf, buf + size);
    jpeg_destroy_compress(&c);
    free(buf);
    return out;
}

// A file that cannot be opened reads as an empty string, so callers notice through their content
// checks.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& p, const std::vector<std::uint8_t>& d) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
}

// Checks the group structure an RTF reader relies on: one outer group that
// opens with \rtf1, braces balanced (escaped ones aside), nothing after it.
::testing::AssertionResult WellFormedRtf(const std::string& rtf) {
    if (rtf.rfind("{\\rtf1", 0) != 0) return ::testing::AssertionFailure() << "no {\\rtf1 header";
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        char c = rtf[i];
        if (c == '\\' && i + 1 < rtf.size() &&
            (rtf[i + 1] == '{' || rtf[i + 1] == '}' || rtf[i + 1] == '\\')) {
            // Skipping the escaped character as a pair matters for a doubled backslash before a
            // brace: the two backslashes are consumed together and the brace still counts as a
            // real one.
            ++i;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth < 0) return ::testing::AssertionFailure() << "unbalanced } at " << i;
            // Back at depth 0 the document group has closed, and only line breaks may follow it.
            if (depth == 0 && rtf.find_first_not_of("\r\n", i + 1) != std::string::npos)
                return ::testing::AssertionFailure() << "text after the document group";
        }
    }
    if (depth != 0) return ::testing::AssertionFailure() << "unclosed groups: " << depth;
    return ::testing::AssertionSuccess();
}

// How often a control word occurs (not as the start of a longer word).
std::size_t CountWord(const std::string& s, const std::string& word) {
    std::size_t n = 0;
    for (std::size_t at = s.find(word); at != std::string::npos; at = s.find(word, at + 1)) {
        std::size_t end = at + word.size();
        // A letter after the match means a longer control word, so counting \par does not count
        // \pard. A digit or a space after it still counts.
        if (end >= s.size() || !std::isalpha(static_cast<unsigned char>(s[end]))) ++n;
    }
    return n;
}

// One picture group as read back: the pixel size, the goal size in twips, and the bytes decoded
// from the hex.
struct Pict {
    long picw, pich, goalw, goalh;
    std::vector<std::uint8_t> data;
};

// Reads every picture group by hand (std::regex recurses per character and
// overflows on picture-sized hex runs).
std::vector<Pict> Picts(const std::string& rtf) {
    std::vector<Pict> out;
    const std::string head = "{\\pict\\jpegblip";
    for (std::size_t at = rtf.find(head); at != std::string::npos; at = rtf.find(head, at + 1)) {
        // Picture data is hex digits and line breaks, so the first closing brace is the one that
        // ends the group.
        std::size_t close = rtf.find('}', at);
        std::string group = rtf.substr(at, close - at);
        std::string first = group.substr(0, group.find('\n'));
        const auto m =
            sys::testing::FindPattern(first, "\\picw{n}\\pich{n}\\picwgoal{n}\\pichgoal{n}");
        // A group whose size words do not match is left out, so tests check the number of results
        // before using them.
        if (!m) continue;
        Pict p{std::stol(m.numbers[0]),
               std::stol(m.numbers[1]),
               std::stol(m.numbers[2]),
               std::stol(m.numbers[3]),
               {}};
        std::string hex;
        // Keeps the hex digits and drops the line breaks that AddJpeg puts after every 64 bytes.
        for (char c : group.substr(first.size()))
            if (std::isxdigit(static_cast<unsigned char>(c))) hex += c;
        // Two digits make one byte; an odd digit at the end would be ignored.
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            p.data.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        out.push_back(std::move(p));
    }
    return out;
}

// Gives each test a temporary folder of its own, so that counting its entries shows whether a save
// left something behind.
class RtfFiles : public ::testing::Test {
  protected:
    // Counts direct entries only, subfolders included.
    std::size_t FileCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }
    // Must stay declared before dir_, which is initialised from it.
    sys::testing::TempFolder folder_;
    fs::path dir_{folder_.path()};
};

}  // namespace

TEST(JpegInfo, ReadsFrameSizeAndDensity) {
    word::JpegInfo info;
    ASSERT_TRUE(word::ReadJpegInfo(MakeJpeg(40, 30, 200), info));
    EXPECT_EQ(info.Width, 40);
    EXPECT_EQ(info.Height, 30);
    EXPECT_DOUBLE_EQ(info.DpiX, 200);

    // Reuses info, which still holds 200 dpi: the default has to come back and not the value of
    // the previous picture.
    ASSERT_TRUE(word::ReadJpegInfo(MakeJpeg(7, 9), info));
    EXPECT_EQ(info.Width, 7);
    EXPECT_DOUBLE_EQ(info.DpiX, 96);  // no density: screen resolution

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
    EXPECT_FALSE(word::ReadJpegInfo(png, info));
    auto cut = MakeJpeg(10, 10);
    // Twelve bytes keep the start marker and part of the first segment, whose stated length now
    // runs past the end.
    cut.resize(12);
    EXPECT_FALSE(word::ReadJpegInfo(cut, info));
}

TEST_F(RtfFiles, PagePicturesOnePerPageWithMarginsAndLetterPaper) {
    // Page pictures as the preview makes them: 8 x 10.6 inches at 96 dpi.
    std::vector<std::string> pages;
    std::vector<std::vector<std::uint8_t>> jpegs;
    for (int i = 0; i < 3; ++i) {
        // Each page is one pixel row shorter than the last, so a swapped order would show in the
        // byte comparison below.
        jpegs.push_back(MakeJpeg(768, 1018 - i));
        fs::path p = dir_ / ("page" + std::to_string(i) + ".jpg");
        WriteBytes(p, jpegs.back());
        pages.push_back(p.string());
    }
    fs::path doc = dir_ / "Order 12.doc";
    std::string error;
    ASSERT_TRUE(word::SaveDocument(doc.string(), pages, word::PageSetup{}, error)) << error;

    std::string rtf = ReadText(doc);
    EXPECT_TRUE(WellFormedRtf(rtf));
    // 612 x 792 points times 20 twips.
    EXPECT_NE(rtf.find("\\paperw12240\\paperh15840"), std::string::npos);
    for (const char* m : {"\\margl600", "\\margr600", "\\margt600", "\\margb600"})
        EXPECT_NE(rtf.find(m), std::string::npos) << m;
    EXPECT_EQ(CountWord(rtf, "\\page"), 2u);
    EXPECT_EQ(CountWord(rtf, "\\pict"), 3u);

    auto picts = Picts(rtf);
    ASSERT_EQ(picts.size(), 3u);
    for (std::size_t i = 0; i < picts.size(); ++i) {
        EXPECT_EQ(picts[i].data, jpegs[i]) << "page " << i + 1 << " in order and intact";
        EXPECT_EQ(picts[i].picw, 768);
        // Shrunk to the 11040 x 14640 twips inside the margins, proportions kept.
        EXPECT_LE(picts[i].goalw, 11040);
        // Width is the tighter limit for all three pages: 11520 twips must shrink to 11040, while
        // the tallest page, at 15270, needs slightly less shrinking to reach 14640. The goal width
        // therefore lands close to 11040.
        EXPECT_LE(picts[i].goalh, 14640);
        EXPECT_GE(picts[i].goalw, 11000);
        // Each side is rounded down on its own, so the proportions agree only within a small
        // tolerance.
        EXPECT_NEAR(double(picts[i].goalw) / picts[i].goalh, double(picts[i].picw) / picts[i].pich,
                    0.002);
    }
    // Nothing left beside the document.
    EXPECT_EQ(FileCount(), 4u);
}

TEST(RtfDocument, SmallPictureKeepsNaturalSizeAndTextIsEscaped) {
    word::Document d;
    std::string error;
    ASSERT_TRUE(d.AddJpeg(MakeJpeg(144, 72, 144), error)) << error;
    // Covers each kind of escape: braces, backslash, tab, a character that fits one 16-bit unit
    // and one that needs a surrogate pair.
    d.AddParagraph("a{b}\\c\tx\u00e9\U0001F600");
    std::string rtf = d.ToRtf();
    EXPECT_TRUE(WellFormedRtf(rtf));
    auto picts = Picts(rtf);
    ASSERT_EQ(picts.size(), 1u);
    EXPECT_EQ(picts[0].goalw, 1440);  // one inch at 144 dpi
    // 72 pixels at 144 dpi are half an inch. Both sides fit inside the default margins, so no
    // shrinking applies.
    EXPECT_EQ(picts[0].goalh, 720);
    EXPECT_NE(rtf.find("a\\{b\\}\\\\c\\tab x\\u233?\\u-10179?\\u-8704?\\par"), std::string::npos);
    EXPECT_EQ(d.PictureCount(), 1);
}

TEST(RtfDocument, OtherPageSetUpIsWrittenInTwips) {
    word::Document d;
    // The fields are width, height, top, bottom, left, right, while the RTF lists left and right
    // first. Four different margins reveal a mix-up, and 54.5 checks that fractions survive as
    // 1090 twips.
    d.Setup() = word::PageSetup{595, 842, 36, 18, 72, 54.5};
    std::string rtf = d.ToRtf();
    EXPECT_NE(rtf.find("\\paperw11900\\paperh16840\\margl1440\\margr1090\\margt720\\margb360"),
              std::string::npos);
    EXPECT_TRUE(WellFormedRtf(rtf));
}

TEST_F(RtfFiles, FailureWritesNothingUnderTheName) {
    // A good first picture makes each case below fail on the second page, after part of the
    // document has been built.
    fs::path good = dir_ / "good.jpg";
    WriteBytes(good, MakeJpeg(20, 20));
    fs::path notJpeg = dir_ / "note.jpg";
    WriteBytes(notJpeg, {'h', 'e', 'l', 'l', 'o'});

    // The message names the picture that failed, or the page that has none.
    struct Case {
        const char* what;
        std::vector<std::string> pictures;
        std::string named;
    } cases[] = {
        {"missing picture", {good.string(), (dir_ / "gone.jpg").string()}, "gone.jpg"},
        {"not a JPEG", {good.string(), notJpeg.string()}, "note.jpg"},
        {"page without a picture", {good.string(), ""}, "Page 2 has no picture"},
    };
    for (const auto& c : cases) {
        fs::path doc = dir_ / "out.doc";
        std::string error;
        EXPECT_FALSE(word::SaveDocument(doc.string(), c.pictures, word::PageSetup{}, error))
            << c.what;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
        EXPECT_FALSE(fs::exists(doc)) << c.what;
    }

    // A target that cannot be replaced: the folder is left as it was.
    fs::create_directory(dir_ / "taken.doc");
    // Counted after the directory is created, so that it is part of the expected number.
    std::size_t before = FileCount();
    std::string error;
    EXPECT_FALSE(word::SaveDocument((dir_ / "taken.doc").string(), {good.string()},
                                    word::PageSetup{}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(dir_ / "taken.doc"));
    EXPECT_EQ(FileCount(), before) << "temporary file removed";

    error.clear();
    // Here the parent folder does not exist, so there is nowhere to put the temporary file either.
    EXPECT_FALSE(word::SaveDocument((dir_ / "no" / "such" / "x.doc").string(), {good.string()},
                                    word::PageSetup{}, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(RtfFiles, FailedSaveKeepsTheEarlierFileAndASecondSaveReplacesIt) {
    fs::path good = dir_ / "good.jpg";
    WriteBytes(good, MakeJpeg(20, 20));
    fs::path doc = dir_ / "cut.doc";
    std::string error;
    ASSERT_TRUE(word::SaveDocument(doc.string(), {good.string()}, word::PageSetup{}, error));
    std::string first = ReadText(doc);

    // Fails while reading the picture, before any writing starts.
    EXPECT_FALSE(
        word::SaveDocument(doc.string(), {(dir_ / "gone.jpg").string()}, word::PageSetup{}, error));
    EXPECT_EQ(ReadText(doc), first);
    {
        // A disk that fills part-way through the document.
        sys::testing::NoRoomBeyond room(first.size() / 2);
        EXPECT_FALSE(word::SaveDocument(doc.string(), {good.string(), good.string()},
                                        word::PageSetup{}, error));
    }
    EXPECT_NE(error.find(doc.string()), std::string::npos) << error;
    EXPECT_EQ(ReadText(doc), first);

    ASSERT_TRUE(
        word::SaveDocument(doc.string(), {good.string(), good.string()}, word::PageSetup{}, error));
    // Two pictures show that the new document took the place of the one-picture file.
    EXPECT_EQ(Picts(ReadText(doc)).size(), 2u);
}

// A writer killed in the middle of a save leaves its temporary behind; it
// has the name the start-up clears.
TEST_F(RtfFiles, TemporaryOfAKilledSaveIsClearedAtTheNextStart) {
    fs::path good = dir_ / "good.jpg";
    WriteBytes(good, MakeJpeg(200, 200));
    // The save runs in a child process because the signal ends the whole process, which would
    // otherwise be the test run.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed by SIGXFSZ once the document passes 100 bytes.
        signal(SIGXFSZ, SIG_DFL);
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        word::SaveDocument((dir_ / "cut.doc").string(), {good.string()}, word::PageSetup{}, error);
        // Reached only if the save was not killed; the parent then fails on WIFSIGNALED. _exit
        // skips destructors and exit handlers, so the child does not clean up the folder it shares
        // with the parent.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(FileCount(), 2u);  // the picture and the temporary

    // An age of zero seconds makes the file just written old enough to be removed.
    EXPECT_EQ(sys::RemoveStaleTempFiles(dir_.string(), std::chrono::seconds(0)), 1);
    EXPECT_EQ(FileCount(), 1u);
    EXPECT_FALSE(fs::exists(dir_ / "cut.doc"));
}
