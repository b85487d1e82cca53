// The read-back check of picture documents: a sound document of pictures
// passes with its page count; each kind of damage is named.
#include "pdf/picture_check.h"

#include "pdf/picture_pages.h"
#include "pdf/tests/pdf_test_support.h"
#include "pdf/tests/test_jpeg.h"

namespace pdftest {
namespace {

// Builds real picture documents in a temporary folder and hands back their bytes, so that a test
// can damage a copy in memory.
class PictureCheck : public ::testing::Test {
  protected:
    // A document of `pages` pictures; `onPage` may draw more on a page.
    std::string Document(int pages, const std::function<void(myPDF&, std::size_t)>& onPage = {}) {
        std::vector<std::string> pictures;
        for (int i = 0; i < pages; ++i) {
            pictures.push_back(dir_ / ("page" + std::to_string(i) + ".jpg"));
            // The width grows with the index, so no two pages carry the same picture.
            WriteJpeg(pictures.back(), {.width = 40 + i, .height = 30});
        }
        const std::string path = dir_ / "doc.pdf";
        pdf::WritePicturePages(pictures, path, {}, onPage);
        return ReadFile(path);
    }
    TempFolder dir_;
};

TEST_F(PictureCheck, ASoundDocumentGivesItsPageCount) {
    for (int pages : {1, 3}) {
        const pdf::PicturePdfCheck c = pdf::CheckPicturePdf(Document(pages));
        EXPECT_TRUE(c.ok()) << c.error;
        EXPECT_EQ(c.pages, pages);
    }
}

TEST_F(PictureCheck, ASecondPictureOnAPageIsRefused) {
    const std::string extra = dir_ / "extra.jpg";
    WriteJpeg(extra, {});
    // The index counts from 0, so index 1 is the page that the message calls page 2.
    const std::string doc = Document(2, [&](myPDF& pdf, std::size_t index) {
        if (index == 1) pdf.PDFImage(extra, 30, 30, 50, 0, "");
    });
    EXPECT_EQ(pdf::CheckPicturePdf(doc).error, "page 2 draws 2 pictures, not one");
}

TEST_F(PictureCheck, DamageIsNamed) {
    const std::string sound = Document(2);
    // Changes the first occurrence only. The dictionary and operator replacements below are as
    // long as the text they replace, so all offsets stay right and only the intended damage is
    // found.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = sound;
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    // The table's entry of object 1 pointed at the file's start.
    std::string misplaced = sound;
    const size_t table = std::stoul(sound.substr(sound.rfind("startxref") + 11));
    // Starting at the table, this skips "xref" and its line break (6 bytes), the rest of the count
    // line, and the 20 bytes of the free entry. The next ten digits are the offset of object 1.
    misplaced.replace(sound.find("\r\n", table + 6) + 2 + 20, 10, "0000000000");
    const std::string xref = sound.substr(sound.rfind("startxref"));
    struct Case {
        std::string bytes;
        std::string error;
    };
    // Half the file has lost its tail and with it startxref; cutting 7 bytes removes just the
    // "%%EOF" line. Replacing the tail with offset 12 leaves the objects and the table as they
    // were.
    const std::vector<Case> cases = {
        {"", "the file does not start with %PDF-"},
        {"GIF89a", "the file does not start with %PDF-"},
        {sound.substr(0, sound.size() / 2), "no startxref"},
        {sound.substr(0, sound.size() - 7), "no %%EOF after startxref"},
        {replaced(xref, "startxref\r\n12\r\n%%EOF\r\n"),
         "startxref does not point at the cross-reference table"},
        {misplaced, "cross reference of object 1 misses its object"},
        {replaced("/Count 2", "/Count 3"), "the page tree counts 3 pages but lists 2"},
        {replaced("/ImgJPEG2 Do", "/ImgJPEG1 Do"), "page 2 repeats another page's picture"},
        {replaced("/DCTDecode", "/JPXDecode"), "page 1 draws /ImgJPEG1, which is no JPEG picture"},
    };
    // Compares the whole error text, so a case fails too when another check speaks up first.
    for (const Case& c : cases) {
        EXPECT_EQ(pdf::CheckPicturePdf(c.bytes).error, c.error) << c.error;
    }
}

TEST_F(PictureCheck, AStreamOfTheWrongLengthIsRefused) {
    std::string doc = Document(1);
    // One digit of the picture's length changed, every offset kept.
    const size_t length = doc.find("/Length ", doc.find("/Subtype /Image")) + 8;
    const size_t last = doc.find_first_not_of("0123456789", length) - 1;
    // A length ending in 0 grows by one and any other shrinks by one, 810 to 811 or 812 to 811.
    // The number of digits never changes, so nothing after it moves.
    doc[last] = doc[last] == '0' ? '1' : static_cast<char>(doc[last] - 1);
    const pdf::PicturePdfCheck c = pdf::CheckPicturePdf(doc);
    EXPECT_NE(c.error.find("the stream is not /Length bytes long"), std::string::npos) << c.error;
}

}  // namespace
}  // namespace pdftest
