// Where the PDF writer's bytes go: a temporary file beside the target that
// becomes the target only when the document is complete.
#include "pdf/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "pdf/tests/pdf_test_support.h"
#include "platform/basic/error.h"
#include "platform/sys/testing/temp_folder.h"

namespace {

using namespace pdftest;
using TempDir = sys::testing::TempFolder;

// Counts the entries directly in the folder, leaving out subfolders and what is in them.
int FilesIn(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += !e.is_directory();
    return n;
}

TEST(OutputFile, ALinkAtTheTargetIsReplacedNeverFollowed) {
    TempDir dir;
    fs::create_directories((dir / "elsewhere"));
    // The link points to a file that does not exist, so a writer opening the target through it
    // would create owned.pdf.
    fs::create_symlink((dir / "elsewhere/owned.pdf"), (dir / "cut.pdf"));
    myPDF pdf;
    pdf.PDFFileName((dir / "cut.pdf"));
    pdf.PDFBeginDoc();
    pdf.PDFEndPage();
    pdf.PDFEndDoc();
    EXPECT_FALSE(fs::exists((dir / "elsewhere/owned.pdf")));
    EXPECT_FALSE(fs::is_symlink((dir / "cut.pdf")));
    EXPECT_EQ(ReadFile((dir / "cut.pdf")).rfind("%PDF-1.6", 0), 0u);
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(OutputFile, AFullDiskLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const std::string target = (dir / "cut.pdf");
    WriteFile(target, "old");
    std::string temp;
    int fd = pdf::CreateForWriting(target, &temp);
    ASSERT_GE(fd, 0);
    // On Linux each write to /dev/full fails as if the disk were full. dup2 puts it behind the
    // descriptor of the temporary file, whose name stays in the folder.
    int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    ::dup2(full, fd);
    ::close(full);
    {
        pdf::OutputFile out(fd, temp, target);
        try {
            // Large enough to reach the disk during Write, unlike the 16 bytes further down.
            out.Write(std::string(100000, 'x'));
            ADD_FAILURE() << "no error";
        } catch (const basic::RuntimeError& e) {
            // 61 is the Visual Basic error "Disk full".
            EXPECT_EQ(e.Number(), 61);
        }
    }
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(FilesIn(dir.path()), 1);

    // Small pieces go out together: the refusal comes at the close.
    fd = pdf::CreateForWriting(target, &temp);
    ASSERT_GE(fd, 0);
    full = ::open("/dev/full", O_WRONLY);
    ::dup2(full, fd);
    ::close(full);
    pdf::OutputFile small(fd, temp, target);
    small.Write("%PDF-1.6\n", "1 0 obj");
    // Bytes counts what was accepted, written out or not: 9 + 7 = 16.
    EXPECT_EQ(small.Bytes(), 16);
    try {
        small.Close();
        ADD_FAILURE() << "no error";
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 61);
    }
    EXPECT_EQ(ReadFile(target), "old");
    // Here the object still exists, so the failed Close itself must have removed the temporary
    // file.
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(OutputFile, AnUnfinishedDocumentLeavesNothingNew) {
    TempDir dir;
    {
        // Destroyed without PDFEndDoc: neither target nor temporary file may remain.
        myPDF pdf;
        pdf.PDFFileName((dir / "cut.pdf"));
        pdf.PDFBeginDoc();
    }
    EXPECT_EQ(FilesIn(dir.path()), 0);
}

}  // namespace
