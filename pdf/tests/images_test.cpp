// JPEG pictures in myPDF: name and marker checks, size and colour space
// from the file's own markers, placement, and multi-page picture documents.
#include "pdf/picture_pages.h"
#include "pdf/tests/pdf_test_support.h"
#include "pdf/tests/test_jpeg.h"

namespace pdftest {
namespace {

// Each test gets a fixture object of its own, so names such as p.jpg can recur between tests
// without clashing.
class Images : public ::testing::Test {
  protected:
    std::string Picture(const std::string& name, const JpegSpec& spec) {
        std::string path = dir_ / name;
        WriteJpeg(path, spec);
        return path;
    }
    TempFolder dir_;
};

// Each bad path goes through a whole one-page document: PDFImage and PDFImageWidth are both called
// on it, and the finished PDF must still be well formed with no picture in it.
TEST_F(Images, RefusedFilesShowTheirMessageAndPlaceNothing) {
    const std::string bad = dir_ / "bad.jpg";
    // A JPEG ends with the two-byte marker FF D9. Zeroing those bytes leaves the name, the start
    // and the JFIF header intact, so only the end is wrong.
    std::string badMarker = MakeJpeg({});
    badMarker[badMarker.size() - 2] = 0;
    badMarker[badMarker.size() - 1] = 0;
    WriteFile(bad, badMarker);
    const std::string small = dir_ / "small.jpg";
    WriteFile(small, MakeJpeg({}).substr(0, 200));
    std::string resolution = MakeJpeg({});
    // Offset 13 holds the unit only in a JFIF header: start marker, segment marker and length take
    // two bytes each, "JFIF" with its zero five and the version two, which makes 13 bytes before
    // it.
    ASSERT_EQ(resolution.substr(6, 4), "JFIF");
    resolution[13] = 7;  // the JFIF resolution unit
    const std::string res = dir_ / "res.jpeg";
    WriteFile(res, resolution);
    // A well-formed picture, refused for its upper-case extension alone. Lower-case ".jpeg" passes
    // that check, since res.jpeg gets as far as its resolution.
    const std::string upper = Picture("page.JPG", {});

    struct Case {
        std::string path;
        std::string title;
        std::string text;
    };
    const std::vector<Case> cases = {
        {dir_ / "picture", "Image File - myPDF 1.6",
         "File " + dir_ / "picture" + " does not have an extension\nInvalid filename specified."},
        {upper, "Image File - myPDF 1.6",
         "Image format not supported.\nOnly JPEG images are supported.\n"
         "Impossible to include image in PDF file."},
        {small, "File Image - myPDF 1.6", "File Image is non JPEG\nCannot add image to PDF file."},
        {dir_ / "missing.jpg", "File Image - myPDF 1.6",
         "File Image is non JPEG\nCannot add image to PDF file."},
        {bad, "File Image - myPDF 1.6", "Invalid JPEG marker\nCannot add iamge to PDF file."},
        {res, "File Image - myPDF 1.6",
         "Invalid image resolution7Valid resolution is: 0, 1, 2.\nCannot add image to PDF file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Messages messages;
        const std::string out = dir_ / "refused.pdf";
        // Starts at -1 so that the 0 expected below has to come from PDFImageWidth.
        double width = -1;
        const std::string content = DrawPage(out, [&](myPDF& p) {
            p.PDFImage(c.path, 10, 10, 100, 0, "");
            width = p.PDFImageWidth(c.path);
        });
        EXPECT_EQ(content, "");
        EXPECT_EQ(width, 0);
        // Two calls on the bad file, two messages. ASSERT stops here on an empty list, which the
        // next lines would index.
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[0].first, c.title);
        EXPECT_EQ(messages.shown[0].second, c.text);
        PdfFile f(out);
        ExpectSoundStructure(f);
        EXPECT_EQ(f.bytes.find("/ImgJPEG"), std::string::npos);
    }
}

TEST_F(Images, SizeAndColourSpaceComeFromTheFrameHeader) {
    struct Case {
        JpegSpec spec;
        // Follows from the third number of the spec, the colour components: 1 gives DeviceGray, 3
        // DeviceRGB, 4 DeviceCMYK.
        const char* colorSpace;
    };
    const Case cases[] = {
        {{64, 48, 3, 90, false}, "DeviceRGB"},
        {{50, 70, 1, 90, false}, "DeviceGray"},
        {{33, 21, 3, 75, true}, "DeviceRGB"},  // progressive
        {{40, 40, 4, 90, false}, "DeviceCMYK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colorSpace);
        const std::string picture = Picture("p.jpg", c.spec);
        const std::string out = dir_ / "cs.pdf";
        double w = 0, h = 0;
        DrawPage(out, [&](myPDF& p) {
            w = p.PDFImageWidth(picture);
            h = p.PDFImageHeight(picture);
            p.PDFImage(picture, 0, 0, 0, 0, "");
        });
        EXPECT_EQ(w, c.spec.width);
        EXPECT_EQ(h, c.spec.height);
        PdfFile f(out);
        ExpectSoundStructure(f);
        // One page and 14 fonts: the image is object 20.
        const std::string image = f.Object(20);
        // Each page takes two objects, so with 14 fonts the root is number 2 * pages + 16. One
        // page gives root 18, resources 19 and the first image 20.
        EXPECT_NE(image.find("/Width " + std::to_string(c.spec.width) + "\r\n/Height " +
                             std::to_string(c.spec.height) + "\r\n/ColorSpace /" + c.colorSpace +
                             "\r\n/BitsPerComponent 8\r\n"),
                  std::string::npos);
        EXPECT_EQ(f.Stream(20), ReadFile(picture) + "\r\n");
    }
}

TEST_F(Images, PlacementAndSizes) {
    const std::string picture = Picture("p.jpg", {64, 48, 3, 90, false});
    const std::string tall = Picture("tall.jpg", {170, 220, 3, 60, false});
    int16_t x = 0, y = 0;
    const std::string content = DrawPage(dir_ / "place.pdf", [&](myPDF& p) {
        p.PDFImage(picture, 10, 10, 0, 0, "");    // one pixel a point
        p.PDFImage(picture, 10, 100, 0, 96, "");  // width from the height
        p.PDFImage(tall, 25, 25, p.PDFGetPageWidth() - 50, 0, "");
        x = p.PDFGetX();
        y = p.PDFGetY();
    });
    // PDF counts y from the bottom of the 792 point page, so the last number is 792 - top -
    // height: 792 - 10 - 48 = 734. Height 96 is twice 48, so the second picture is 128 wide. The
    // third is 612 - 50 = 562 wide and 562 * 220 / 170 = 727.29 high.
    EXPECT_EQ(content,
              "q\r\n64.00 0 0 48.00 10.00 734.00 cm /ImgJPEG1 Do Q\r\n"
              "q\r\n128.00 0 0 96.00 10.00 596.00 cm /ImgJPEG2 Do Q\r\n"
              "q\r\n562.00 0 0 727.29 25.00 39.71 cm /ImgJPEG3 Do Q\r\n");
    // The position moves to the picture's bottom right corner, in whole points: 25 + 562 = 587,
    // and 25 + 727.29 = 752.29 reads as 752.
    EXPECT_EQ(x, 587);
    EXPECT_EQ(y, 752);
}

TEST_F(Images, SegmentWalkStopsAtTheEndOfTheFile) {
    // A frame header, a comment, then a last segment whose length would lie
    // beyond the file.
    std::string bytes = "\xFF\xD8";
    // The explicit length 19 is needed because the literal contains zero bytes, which would
    // otherwise end the string. Height 0x30 = 48 stands before width 0x40 = 64.
    bytes += std::string(
        "\xFF\xC0\x00\x11\x08\x00\x30\x00\x40\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
    // The length 0x0112 is 274: its own two bytes and 272 letters. The next segment would
    // therefore start at offset 2 + 19 + 276 = 297.
    bytes += std::string("\xFF\xFE\x01\x12", 4) + std::string(272, 'c');
    // Only three bytes are left at offset 297, while a marker and its length need four, so reading
    // that length would run past the end.
    bytes += std::string("\x00\xFF\xD9", 3);
    ASSERT_EQ(bytes.size(), 300u);
    const std::string path = dir_ / "edge.jpg";
    WriteFile(path, bytes);
    myPDF pdf;
    EXPECT_EQ(pdf.PDFImageWidth(path), 64);
    EXPECT_EQ(pdf.PDFImageHeight(path), 48);

    // Pictures of many sizes are all read right, whatever their scan data.
    for (int w = 17; w < 400; w += 37) {
        // The name stays the same while the content changes, so one myPDF object has to read the
        // file anew each time. The odd step of 37 makes w alternate between odd and even, so
        // progressive and other pictures take turns.
        const std::string p = Picture("s.jpg", {w, 400 - w, 3, 50 + w % 50, w % 2 == 0});
        EXPECT_EQ(pdf.PDFImageWidth(p), w);
        EXPECT_EQ(pdf.PDFImageHeight(p), 400 - w);
    }
}

TEST_F(Images, MultiPagePictureDocument) {
    const std::vector<std::string> pictures = {
        Picture("p1.jpg", {306, 396, 3, 85, false}),
        Picture("p2.jpg", {306, 396, 1, 85, false}),
        Picture("p3.jpeg", {306, 396, 3, 85, true}),
        Picture("p4.jpg", {306, 396, 4, 85, false}),
    };
    const std::string path = dir_ / "pictures.pdf";
    pdf::WritePicturePages(
        pictures, path, {"Quorvex PDF : ", "", "", ""}, [&](myPDF& pdf, size_t i) {
            if (i == 0) pdf.PDFImage(pictures[0], 25, 500, 100, 0, "");  // the same file again
        });
    PdfFile f(path);
    ExpectSoundStructure(f);
    // 4 pages, 14 fonts: root 24, resources 25, five images 26-30.
    const std::string resources = f.Object(25);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NE(resources.find("/ImgJPEG" + std::to_string(i) + " " + std::to_string(25 + i) +
                                 " 0 R\r\n"),
                  std::string::npos);
    }
    EXPECT_EQ(f.Stream(26), f.Stream(27));  // embedded twice
    // Object 4 holds the content of the second page. The first page used the names ImgJPEG1 and
    // ImgJPEG2, so the second picture is number 3.
    EXPECT_NE(f.Stream(4).find("/ImgJPEG3 Do Q"), std::string::npos);

    PDF_REQUIRE_TOOLS();
    CheckWithTools(path);
    std::string info;
    RunTool({"pdfinfo", path}, &info);
    EXPECT_EQ(InfoField(info, "Pages"), "4") << info;
    if (HaveTool("pdfimages")) {
        std::string list;
        EXPECT_EQ(RunTool({"pdfimages", "-list", path}, &list), 0);
        // pdfimages prints two heading lines and then one line for each image.
        EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 2 + 5) << list;
        EXPECT_NE(list.find("gray"), std::string::npos) << list;
        EXPECT_NE(list.find("cmyk"), std::string::npos) << list;
    }
}

// Bytes the caller still holds stand for the file they name, checked as a
// file's would be; for any other picture the file is read.
TEST_F(Images, PictureBytesFromTheCallerStandForTheFile) {
    // No file is written under this name or under broken.jpg, so their bytes can come from the
    // callback alone.
    const std::string held = dir_ / "held.jpg";
    const std::string read = Picture("read.jpg", {64, 48, 1, 85, false});
    const std::string broken = dir_ / "broken.jpg";
    const auto heldBytes = std::make_shared<const std::string>(MakeJpeg({80, 20, 3, 90, false}));
    const auto brokenBytes = std::make_shared<const std::string>(heldBytes->substr(0, 200));
    pdf::PicturePagesDocument document{"Quorvex PDF : ", "", "", ""};
    std::vector<std::string> asked;
    document.pictureBytes = [&](const std::string& path) -> std::shared_ptr<const std::string> {
        asked.push_back(path);
        if (path == held) return heldBytes;
        return path == broken ? brokenBytes : nullptr;
    };
    Messages messages;
    const std::string path = dir_ / "held.pdf";
    pdf::WritePicturePages({held, read, broken}, path, document);

    EXPECT_EQ(asked, (std::vector<std::string>{held, read, broken}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].second.find("non JPEG"), std::string::npos);
    PdfFile f(path);
    ExpectSoundStructure(f);
    std::vector<std::string> images;
    // Object numbers run from 1 to size - 1. Searching them all finds the images without fixing
    // their numbers here.
    for (int n = 1; n < f.size; ++n) {
        if (f.Object(n).find("/Subtype /Image") != std::string::npos) images.push_back(f.Stream(n));
    }
    ASSERT_EQ(images.size(), 2u);
    // Each stream ends with the line break before "endstream".
    EXPECT_TRUE(images[0] == *heldBytes + "\r\n");
    // Relies on MakeJpeg giving the same bytes for the same spec as when read.jpg was written.
    EXPECT_TRUE(images[1] == MakeJpeg({64, 48, 1, 85, false}) + "\r\n");
}

}  // namespace
}  // namespace pdftest
