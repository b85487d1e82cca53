// File structure of myPDF documents: object numbering and order, comment
// markers, information dictionary, catalog settings, cross references and
// trailer, file creation.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "pdf/output_file.h"
#include "pdf/picture_pages.h"
#include "pdf/tests/pdf_test_support.h"
#include "pdf/tests/test_jpeg.h"
#include "platform/basic/error.h"

namespace pdftest {
namespace {

// A cut sheet as the programs write it: one page picture per page.
void WriteCutSheet(const std::string& path, const std::vector<std::string>& pictures,
                   myPDF::Variant variant = myPDF::Variant::HeavyGlass) {
    // The texts after the options' opening brace end up as title, author, creator and subject, as
    // the information dictionary in the first test below shows.
    pdf::WritePicturePages(pictures, path,
                           {"Quorvex PDF : 1234", "dealer", "Quorvex", "Swingara", variant});
}

class StructureTest : public ::testing::Test {
  protected:
    // The member holds only a path, so the folder itself is created before each test.
    void SetUp() override { fs::create_directory(emptyFolder_); }
    TempFolder dir_;
    // Built from dir_, which therefore has to stay declared above it.
    std::string emptyFolder_ = dir_ / "no-metrics";
};

// With an empty metrics folder no fonts are written, which keeps the document at eight objects:
// information, page content, its length, page tree, resources, picture, page and catalog. The
// trailer size is one more, 9.
TEST_F(StructureTest, OnePageDocumentHasTheDocumentedObjects) {
    // Has to be alive when the writer is created, as new writers list the folder set at that time.
    MetricsFolder noMetrics(emptyFolder_);
    const std::string picture = dir_ / "page1.jpg";
    // The proportions of a 1700 by 2200 page picture.
    const std::string jpeg = WriteJpeg(picture, {170, 220, 3, 80, false});
    const std::string path = dir_ / "one.pdf";
    WriteCutSheet(path, {picture});

    PdfFile f(path);
    ExpectSoundStructure(f);
    EXPECT_EQ(f.size, 9);
    EXPECT_EQ(f.root, 8);
    EXPECT_NE(f.bytes.find("\r\nxref\r\n0 9\r\n0000000000 65535 f\r\n"), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so this tests a prefix
    // without scanning the file.
    EXPECT_EQ(f.bytes.rfind("%PDF-1.6\r\n1 0 obj\r\n<<\r\n/Producer ()\r\n/Author (dealer)\r\n", 0),
              0u);
    // The creation date differs on every run, so it is matched as a number and then checked to be
    // exactly 14 digits.
    const auto info = FindPattern(f.Object(1),
                                  "/CreationDate (D:{n})\r\n/Creator (Quorvex)\r\n"
                                  "/Keywords ()\r\n/Subject (Swingara)\r\n"
                                  "/Title (Quorvex PDF : 1234)\r\n/ModDate ()\r\n>>\r\n");
    ASSERT_TRUE(info);
    EXPECT_EQ(info.numbers[0].size(), 14u);
    EXPECT_EQ(info.numbers[0].find_first_not_of("0123456789"), std::string::npos);

    // The picture is 612 - 2 * 25 = 562 wide and, in its own proportions, 562 * 220 / 170 = 727.29
    // high. It hangs 25 below the top edge, which puts its foot at 792 - 25 - 727.29 = 39.71.
    EXPECT_EQ(f.Object(2),
              "2 0 obj\r\n<< /Length 3 0 R\r\n >>\r\nstream\r\nq\r\n"
              "562.00 0 0 727.29 25.00 39.71 cm /ImgJPEG1 Do Q\r\n"
              "endstream\r\nendobj\r\n");
    // The length counts the line break before "endstream" too, because Stream returns it as part
    // of the data. Pictures differ: there the break lies outside the length.
    EXPECT_EQ(f.Object(3), "3 0 obj\r\n" + std::to_string(f.Stream(2).size()) + "\r\nendobj\r\n");
    // 14 is the marker's 12 characters and its line break, which stand immediately before object
    // 4.
    EXPECT_EQ(f.bytes.compare(f.xref[4] - 14, 14, "%DEBUT_OBJ/%\r\n"), 0);
    // The page tree names object 7, which has a higher number than the tree itself, so the page
    // numbers have to be settled before the pages are written. The resources do the same with
    // picture 6.
    EXPECT_EQ(
        f.Object(4),
        "4 0 obj\r\n<< /Type /Pages\r\n/Kids [\r\n7 0 R\r\n]\r\n/Count 1\r\n>>\r\nendobj\r\n");
    EXPECT_EQ(f.Object(5),
              "5 0 obj\r\n<< /ProcSet [ /PDF /Text /ImageC]\r\n/XObject << \r\n"
              "/ImgJPEG1 6 0 R\r\n>>\r\n/Font << \r\n>>\r\n>>\r\nendobj\r\n");
    EXPECT_EQ(
        f.Object(6).rfind("6 0 obj\r\n<</Type /XObject\r\n/Subtype /Image\r\n"
                          "/Filter [/DCTDecode ]\r\n/Width 170\r\n/Height 220\r\n"
                          "/ColorSpace /DeviceRGB\r\n/BitsPerComponent 8\r\n/Length " +
                              std::to_string(jpeg.size()) + "\r\n/Name /ImgJPEG1>>\r\nstream\r\n",
                          0),
        0u);
    EXPECT_EQ(f.Stream(6), jpeg + "\r\n");  // the file byte for byte, then a line break
    EXPECT_EQ(f.Object(7),
              "7 0 obj\r\n<< /Type /Page\r\n/Parent 4 0 R\r\n"
              "/MediaBox [ 0 0 612 792]\r\n/Resources 5 0 R\r\n"
              "/Contents 2 0 R\r\n>>\r\nendobj\r\n");
    // The closing marker comes between the page's "endobj" and the empty line, the case for which
    // ExpectSoundStructure steps over 12 bytes.
    EXPECT_EQ(f.bytes.compare(f.xref[7] + f.Object(7).size(), 14, "%FIN_OBJ/%\r\n\r\n"), 0);
    // Layout 3 writes no page layout; no zoom opens the first page fitted.
    EXPECT_EQ(f.Object(8),
              "8 0 obj\r\n<<\r\n/Type /Catalog\r\n/Pages 4 0 R\r\n"
              "/OpenAction [7 0 R /Fit]\r\n>>\r\nendobj\r\n");
    EXPECT_EQ(f.bytes.substr(f.bytes.size() - 9), "\r\n%%EOF\r\n");
}

TEST_F(StructureTest, EveryWrittenFileIsReadByThePdfTools) {
    PDF_REQUIRE_TOOLS();
    MetricsFolder noMetrics(emptyFolder_);
    const std::string picture = dir_ / "page.jpg";
    WriteJpeg(picture, {170, 220, 3, 80, false});
    const std::string path = dir_ / "tools.pdf";
    WriteCutSheet(path, {picture});
    CheckWithTools(path);
    std::string info;
    // CheckWithTools returns only the extracted text, so pdfinfo is run again to get its fields.
    RunTool({"pdfinfo", path}, &info);
    EXPECT_EQ(InfoField(info, "Title"), "Quorvex PDF : 1234") << info;
    // The size in brackets is pdfinfo's own name for it, given because 612 by 792 is exactly
    // Letter.
    EXPECT_EQ(InfoField(info, "Page size"), "612 x 792 pts (letter)") << info;
}

// No metrics folder is set here, so the standard fonts are listed and shift the later numbers.
// Object 1 is the information dictionary and each page takes two objects for content and length, 2
// to 7; fonts follow from 8 to 21. The one picture file is used three times and still gives three
// image objects.
TEST_F(StructureTest, LaterPagesAreFramedByMarkersAndNumberedInOrder) {
    const std::string picture = dir_ / "p.jpg";
    WriteJpeg(picture, {60, 80, 3, 80, false});
    const std::string path = dir_ / "three.pdf";
    WriteCutSheet(path, {picture, picture, picture});  // with the 14 standard fonts

    PdfFile f(path);
    ExpectSoundStructure(f);
    // 3 pages, 14 fonts, 3 images: root 22, resources 23, images 24-26, pages 27-29.
    EXPECT_EQ(f.size, 31);
    EXPECT_EQ(f.root, 30);
    EXPECT_NE(f.Object(22).find("/Kids [\r\n27 0 R\r\n28 0 R\r\n29 0 R\r\n]\r\n/Count 3"),
              std::string::npos);
    // Font names count from 1 while their objects start at 8, so object 8 is F1 and object 21 is
    // F14.
    for (int font = 8; font <= 21; ++font) {
        EXPECT_NE(f.Object(font).find("/Subtype /Type1\r\n/Name /F" + std::to_string(font - 7)),
                  std::string::npos);
    }
    EXPECT_NE(f.Object(23).find("/ImgJPEG3 26 0 R\r\n"), std::string::npos);
    EXPECT_NE(f.Object(23).find("/F1 8 0 R \r\n"), std::string::npos);
    // Object 28 is the second page and 4 is its content, since contents take the even numbers 2, 4
    // and 6.
    EXPECT_NE(f.Object(28).find("/Contents 4 0 R"), std::string::npos);

    // From the second page on, the opening marker lies inside the content stream and counts
    // towards its length. The first page has none.
    EXPECT_EQ(f.Stream(2).rfind("%DEBUT_OBJ/%", 0), std::string::npos);
    EXPECT_EQ(f.Stream(4).rfind("%DEBUT_OBJ/%\r\nq\r\n", 0), 0u);
    EXPECT_EQ(f.Stream(6).rfind("%DEBUT_OBJ/%\r\nq\r\n", 0), 0u);
    // Pages closed by PDFNewPage carry markers; the last page's objects do not.
    EXPECT_NE(f.bytes.find("endstream\r\nendobj\r\n%FIN_OBJ/%\r\n\r\n%DEBUT_OBJ/%\r\n3 0 obj\r\n"),
              std::string::npos);
    // The length of the second page, object 5, is followed by the closing marker because another
    // page came after it.
    EXPECT_NE(f.bytes.find(" 0 obj\r\n" + std::to_string(f.Stream(4).size()) +
                           "\r\nendobj\r\n%FIN_OBJ/%\r\n\r\n6 0 obj"),
              std::string::npos);
    // For the last page an empty line follows directly, both after its content and after its
    // length.
    EXPECT_NE(f.bytes.find("endstream\r\nendobj\r\n\r\n7 0 obj\r\n"), std::string::npos);
    EXPECT_NE(f.bytes.find("7 0 obj\r\n" + std::to_string(f.Stream(6).size()) +
                           "\r\nendobj\r\n\r\n8 0 obj"),
              std::string::npos);

    if (HaveTool("qpdf") && HaveTool("pdfinfo") && HaveTool("pdftotext")) {
        CheckWithTools(path);
        std::string info;
        RunTool({"pdfinfo", path}, &info);
        EXPECT_EQ(InfoField(info, "Pages"), "3") << info;
    }
}

// Plain ASCII values are written as they stand; any other value as UTF-16
// after its byte-order mark, so that viewers show it as typed.
TEST_F(StructureTest, InformationValuesAreEscapedAndShownAsTyped) {
    // The texts are UTF-8 in the source and cover the cases that differ: Latin letters, characters
    // from U+2000 on, one whose low byte is zero, and one that needs two UTF-16 units.
    const std::string path = dir_ / "info.pdf";
    const std::string author = "M\xC3\xBCller";  // Müller
    const std::string keywords =
        "\xE2\x82\xAC 5 \xE2\x80\x9Cnew\xE2\x80\x9D \xE2\x80\x93";    // € 5 “new” –
    const std::string subject = "\xC4\x8A\xC4\xA8 \xF0\x9F\x98\x80";  // U+010A U+0128 U+1F600
    {
        // The inner block destroys the writer before the file is read back.
        myPDF pdf;
        pdf.PDFTitle("a(b)c\\d");
        pdf.PDFAuthor(author);
        pdf.PDFKeywords(keywords);
        pdf.PDFSubject(subject);
        pdf.PDFProducer("x\xE4\xB8\x80y");  // x一y
        pdf.PDFFileName(path);
        pdf.PDFBeginDoc();
        pdf.PDFEndPage();
        pdf.PDFEndDoc();
    }
    PdfFile f(path);
    // The value is plain ASCII, so it stays readable; brackets and backslash get a backslash in
    // front, as they would otherwise end or alter the PDF string.
    EXPECT_NE(f.Object(1).find("/Title (a\\(b\\)c\\\\d)\r\n"), std::string::npos);
    // The expected bytes contain zeros, at which a plain literal would stop, so the length is
    // given: 9 for "/Author (", 2 for the byte-order mark, 12 for six letters and 3 for the end
    // make 26.
    EXPECT_NE(f.Object(1).find(std::string("/Author (\xFE\xFF\0M\0\xFC\0l\0l\0e\0r)\r\n", 26)),
              std::string::npos);
    EXPECT_NE(f.Object(1).find(std::string("/Producer (\xFE\xFF\0x\x4E\x00\0y)\r\n", 22)),
              std::string::npos);
    // Bytes 0A and 28 of U+010A and U+0128 are escaped; U+1F600 is a pair.
    EXPECT_NE(f.Object(1).find(
                  std::string("/Subject (\xFE\xFF\x01\\n\x01\\(\0 \xD8\x3D\xDE\x00)\r\n", 27)),
              std::string::npos);
    ExpectSoundStructure(f);
    // Leaves quietly without the tool, so the byte checks above still count as a pass and not as a
    // skipped test.
    if (!HaveTool("pdfinfo")) return;
    std::string info;
    ASSERT_EQ(RunTool({"pdfinfo", path}, &info), 0) << info;
    // The tool has to undo both the escapes and the UTF-16 and give back exactly the text that was
    // set.
    EXPECT_EQ(InfoField(info, "Title"), "a(b)c\\d");
    EXPECT_EQ(InfoField(info, "Author"), author);
    EXPECT_EQ(InfoField(info, "Keywords"), keywords);
    EXPECT_EQ(InfoField(info, "Subject"), subject);
    EXPECT_EQ(InfoField(info, "Producer"), "x\xE4\xB8\x80y");
}

// One viewer setting with the texts the catalog must hold and those it must not.
struct CatalogCase {
    const char* name;
    std::function<void(myPDF&)> setup;
    std::vector<std::string> present;  // in this order
    std::vector<std::string> absent;
};

TEST_F(StructureTest, CatalogCarriesTheViewerSettings) {
    // Zoom modes 1 and 2 are named views, while other values count as percent: 150 gives 1.50 and
    // 3 gives 0.03. The default layout is a single page, and layout 3 leaves the entry out.
    // Preference value 162 turns on three of the six entries and 654321 all six, in the same order
    // of writing.
    const std::vector<CatalogCase> cases = {
        {"unset", [](myPDF&) {}, {"/OpenAction [", " 0 R /Fit]", "/PageLayout /SinglePage"}, {}},
        {"full width", [](myPDF& p) { p.PDFSetZoomMode(1); }, {" 0 R /FitH null]"}, {}},
        {"actual size", [](myPDF& p) { p.PDFSetZoomMode(2); }, {" 0 R /XYZ null null 1]"}, {}},
        {"percent", [](myPDF& p) { p.PDFSetZoomMode(150); }, {" 0 R /XYZ null null 1.50]"}, {}},
        {"zoom 3", [](myPDF& p) { p.PDFSetZoomMode(3); }, {" 0 R /XYZ null null 0.03]"}, {}},
        {"one column", [](myPDF& p) { p.PDFSetLayoutMode(1); }, {"/PageLayout /OneColumn"}, {}},
        {"two columns",
         [](myPDF& p) { p.PDFSetLayoutMode(2); },
         {"/PageLayout /TwoColumnLeft"},
         {}},
        {"viewer default", [](myPDF& p) { p.PDFSetLayoutMode(3); }, {}, {"/PageLayout"}},
        {"thumbs", [](myPDF& p) { p.PDFUseThumbs(true); }, {"/PageMode /UseThumbs\r\n"}, {}},
        {"outlines without bookmarks",
         [](myPDF& p) { p.PDFUseOutlines(true); },
         {"/PageMode /UseOutlines\r\n"},
         {"/Outlines"}},
        {"outlines",
         [](myPDF& p) {
             // The page mode alone does not create an outline: only with a bookmark does the
             // catalog also point to an /Outlines object, as this case and the one before it show
             // together.
             p.PDFUseOutlines(true);
             p.PDFSetBookmark("Top", 0, 10);
         },
         {"/Outlines ", " 0 R\r\n/PageMode /UseOutlines\r\n"},
         {}},
        {"preferences 162",
         [](myPDF& p) { p.PDFSetViewerPreferences(162); },
         {"/ViewerPreferences<<\r\n/HideMenubar true\r\n/HideToolbar true\r\n"
          "/DisplayDocTitle true\r\n>>\r\n"},
         {"/HideWindowUI", "/CenterWindow", "/FitWindow"}},
        {"all preferences",
         [](myPDF& p) { p.PDFSetViewerPreferences(654321); },
         {"/HideMenubar true\r\n/HideToolbar true\r\n/HideWindowUI true\r\n"
          "/DisplayDocTitle true\r\n/CenterWindow true\r\n/FitWindow true\r\n"},
         {}},
    };
    // Looked up once, because each lookup starts a shell.
    const bool tools = HaveTool("qpdf") && HaveTool("pdfinfo") && HaveTool("pdftotext");
    for (const CatalogCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_ / "catalog.pdf";
        {
            myPDF pdf;
            pdf.PDFFileName(path);
            pdf.PDFSetUnit(0);
            // Settings are made before PDFBeginDoc, and for one case that includes a bookmark.
            c.setup(pdf);
            pdf.PDFBeginDoc();
            pdf.PDFEndPage();
            pdf.PDFEndDoc();
        }
        PdfFile f(path);
        ExpectSoundStructure(f);
        const std::string catalog = f.Object(f.root);
        EXPECT_NE(catalog.find("/Type /Catalog"), std::string::npos);
        size_t at = 0;
        for (const std::string& s : c.present) {
            // Each search starts where the previous text was found, so the order is tested as
            // well. After a miss the position is npos, and the texts that follow are reported as
            // missing too.
            at = catalog.find(s, at);
            EXPECT_NE(at, std::string::npos) << s << "\n" << catalog;
        }
        for (const std::string& s : c.absent) EXPECT_EQ(catalog.find(s), std::string::npos) << s;
        if (tools) CheckWithTools(path);
    }
}

// The catalog has room for one page mode. Thumbs are switched on first and outlines second, and
// only the outlines entry may appear.
TEST_F(StructureTest, OutlinesModeWinsWhenBothPageModesAreOn) {
    const std::string path = dir_ / "modes.pdf";
    {
        myPDF pdf;
        pdf.PDFFileName(path);
        pdf.PDFUseThumbs(true);
        pdf.PDFUseOutlines(true);
        pdf.PDFBeginDoc();
        pdf.PDFSetBookmark("Top", 0, 1);
        pdf.PDFEndPage();
        pdf.PDFEndDoc();
    }
    PdfFile f(path);
    const std::string catalog = f.Object(f.root);
    EXPECT_NE(catalog.find(" 0 R\r\n/PageMode /UseOutlines\r\n"), std::string::npos);
    EXPECT_EQ(catalog.find("/UseThumbs"), std::string::npos);
    if (HaveTool("qpdf") && HaveTool("pdfinfo") && HaveTool("pdftotext")) CheckWithTools(path);
}

TEST_F(StructureTest, OutputPathForms) {
    // A path written with the system's separator.
    {
        fs::create_directory(dir_ / "sub");
        myPDF pdf;
        // The backslash is taken as a folder separator when the file is created, yet the getter
        // returns the path as it was given. The file therefore has to turn up as win.pdf inside
        // sub.
        pdf.PDFFileName(dir_ / "sub\\win.pdf");
        EXPECT_EQ(pdf.PDFGetFileName(), dir_ / "sub\\win.pdf");
        pdf.PDFBeginDoc();
        pdf.PDFEndPage();
        pdf.PDFEndDoc();
        EXPECT_TRUE(fs::exists(dir_ / "sub/win.pdf"));
    }
    // A bare file name is created in the current folder.
    {
        const fs::path old = fs::current_path();
        // The current folder belongs to the whole process, so the old one is saved here and put
        // back before the check, which uses a full path.
        fs::current_path(dir_.path());
        {
            myPDF pdf;
            pdf.PDFFileName("bare.pdf");
            pdf.PDFBeginDoc();
            pdf.PDFEndPage();
            pdf.PDFEndDoc();
        }
        fs::current_path(old);
        EXPECT_TRUE(fs::exists(dir_ / "bare.pdf"));
    }
}

// PDFFileName accepts any path without a word; the error arises in PDFBeginDoc, which is the first
// call to write. Both an empty path and a path through a folder that does not exist must give the
// same error number.
TEST_F(StructureTest, FileThatCannotBeCreatedFailsAtTheFirstWrite) {
    for (const std::string& path : {std::string(), dir_ / "missing/folder/x.pdf"}) {
        SCOPED_TRACE(path);
        myPDF pdf;
        pdf.PDFFileName(path);  // silent
        try {
            pdf.PDFBeginDoc();
            FAIL() << "no error";
        } catch (const basic::RuntimeError& e) {
            EXPECT_EQ(e.Number(), 91);
            if (!path.empty()) {  // the file named with the system's cause
                // The cause is taken from strerror, so the comparison holds whatever language the
                // system uses for it.
                EXPECT_EQ(e.Description(), path + " cannot be written: " + std::strerror(ENOENT));
            }
        }
    }
    // The attempt must not create the lacking folders on its way.
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(StructureTest, ExistingFileIsReplaced) {
    const std::string path = dir_ / "again.pdf";
    // The old content is far longer than the new document. If the file were overwritten without
    // being cut, the x bytes would remain at the end and the "%%EOF" check would fail.
    WriteFile(path, std::string(100000, 'x'));
    myPDF pdf;
    pdf.PDFFileName(path);
    pdf.PDFBeginDoc();
    pdf.PDFEndPage();
    pdf.PDFEndDoc();
    ExpectSoundStructure(PdfFile(path));
}

// The function that creates the file is passed in, so failures can be staged without touching the
// disk. It reports through its return value and errno, as open does, and 42 is a made-up
// descriptor that is never opened.
TEST(CreateWithRetry, PermissionDeniedIsTriedOnceMoreAfterAWait) {
    int calls = 0;
    auto start = std::chrono::steady_clock::now();
    int fd = pdf::CreateWithRetry(
        "x",
        [&](const std::string&) {
            if (++calls == 1) {
                errno = EACCES;
                return -1;
            }
            return 42;
        },
        std::chrono::milliseconds(20));
    EXPECT_EQ(fd, 42);
    EXPECT_EQ(calls, 2);
    // A steady clock cannot be set back, so the measured time is at least the 20 milliseconds
    // waited.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));

    calls = 0;
    // No wait is passed here, so the default one applies.
    fd = pdf::CreateWithRetry("x", [&](const std::string&) {
        ++calls;
        errno = EACCES;
        return -1;
    });
    EXPECT_EQ(fd, -1);
    EXPECT_EQ(calls, 2);  // once more only

    calls = 0;
    fd = pdf::CreateWithRetry("x", [&](const std::string&) {
        ++calls;
        // A missing folder will not appear by waiting, so this error has to come back after a
        // single call.
        errno = ENOENT;
        return -1;
    });
    EXPECT_EQ(calls, 1);  // other failures are not retried
}

TEST_F(StructureTest, ConfirmShowsTheGeneratedMessage) {
    Messages messages;
    myPDF pdf;
    pdf.PDFFileName(dir_ / "c.pdf");
    pdf.PDFConfirm(true);
    pdf.PDFBeginDoc();
    pdf.PDFEndPage();
    // Ending a page must not show anything yet; the message belongs to the finished file and comes
    // with PDFEndDoc.
    EXPECT_TRUE(messages.shown.empty());
    pdf.PDFEndDoc();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "Generated PDF file - myPDF 1.6");
    EXPECT_EQ(messages.shown[0].second, "PDF file generated.");
    // A success is a notice, in contrast to the refusals that rejected settings give.
    EXPECT_EQ(messages.kinds[0], myPDF::MessageKind::Notice);
}

TEST_F(StructureTest, ViewOpensTheFinishedFileWithTheDesktopViewer) {
    // A stand-in for xdg-open that records its argument.
    const std::string bin = dir_ / "bin";
    fs::create_directory(bin);
    const std::string record = dir_ / "opened.txt";
    // The script writes to a second name and then renames it. The record thus appears complete in
    // one step, and the waiting loop below cannot read a half-written one.
    WriteFile(bin + "/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + record + ".tmp'\nmv '" +
                                     record + ".tmp' '" + record + "'\n");
    fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
    // Copied into a string before setenv, which may invalidate the pointer getenv returned; an
    // unset PATH becomes an empty text.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Placed in front, so the script is found before an installed xdg-open.
    setenv("PATH", (bin + ":" + oldPath).c_str(), 1);

    // The space in the name shows that the path arrives as one argument and is not split.
    const std::string path = dir_ / "view me.pdf";
    {
        myPDF pdf;
        pdf.PDFFileName(path);
        pdf.PDFView(true);
        pdf.PDFBeginDoc();
        pdf.PDFEndPage();
        pdf.PDFEndDoc();
    }
    // Restored only after PDFEndDoc, which needs the changed PATH to find the script.
    setenv("PATH", oldPath.c_str(), 1);
    // The viewer runs on its own, so the record may come later than PDFEndDoc returns. The loop
    // waits up to 200 times 10 milliseconds, two seconds; if nothing has come by then, ReadFile
    // gives an empty text and the comparison fails.
    for (int i = 0; i < 200 && !fs::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ReadFile(record), path);
}

}  // namespace
}  // namespace pdftest
