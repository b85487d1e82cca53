// The preview's PDF, Word and export outputs: the order copy and its check
// messages, replacing, cancelled dialogs, unsafe order numbers, failed Word
// saves.
#include <sys/time.h>

#include "main/shell/preview_mail.h"
#include "main/shell/tests/preview_fixture.h"
#include "platform/sys/testing/no_room.h"

namespace hubara::preview_test {
namespace {

class PreviewOutputTest : public PreviewTest {
  protected:
    // A preview with its page pictures built (not shown).
    std::unique_ptr<frmRTF> Preview(int pages) {
        auto f = std::make_unique<frmRTF>();
        f->Box.SetText(PagedText(pages));
        f->BuildTextPages();
        return f;
    }
    std::string Pages(const fs::path& pdf) {
        return Shell("qpdf --show-npages '" + pdf.string() + "'");
    }
};

TEST_F(PreviewOutputTest, OrderNumberGetsACopyAndTheCheckMessages) {
    for (const char* order : {"", "5512-3"}) {
        SCOPED_TRACE(order);
        Unit().OrderNumber = order;
        messages.clear();
        auto f = Preview(3);
        EXPECT_EQ(f->SavePdf("Quorvex"), 1);
        EXPECT_EQ(Pages(home_ / "CutSheets" / "Quorvex.pdf"), "3\n");
        const std::string info =
            Shell("pdfinfo '" + (home_ / "CutSheets" / "Quorvex.pdf").string() + "'");
        for (const char* line :
             {"Title:           Quorvex PDF : Quorvex\n", "Subject:         LmoHinge\n",
              "Author:          tester\n", "Creator:         Quorvex\n"})
            EXPECT_NE(info.find(line), std::string::npos) << line << info;
        const fs::path copy = home_ / "CutSheets" / "5512-3.pdf";
        if (*order) {
            EXPECT_EQ(Pages(copy), "3\n");
            EXPECT_TRUE(Shown("Checking for a valid Cut Sheet file: " + copy.string()));
            EXPECT_TRUE(Shown("The file was Found !"));
        } else {
            EXPECT_FALSE(fs::exists(copy));
            EXPECT_FALSE(Shown(""));
        }
    }
}

TEST_F(PreviewOutputTest, ASecondSaveReplacesTheFirst) {
    EXPECT_EQ(Preview(3)->SavePdf("1234"), 1);
    EXPECT_EQ(Preview(1)->SavePdf("1234"), 1);
    EXPECT_EQ(Pages(home_ / "CutSheets" / "1234.pdf"), "1\n");
}

TEST_F(PreviewOutputTest, ACancelledDialogWritesNothing) {
    auto f = Preview(2);
    host_.QueueFile(std::nullopt);
    EXPECT_EQ(f->SavePdf(""), 0);
    host_.QueueFile(std::nullopt);
    EXPECT_EQ(f->SaveWordDoc(), 0);
    host_.QueueFile(std::nullopt);
    bool exported = false;
    SharedVariables::UnitFileSteps saved = SharedVariables::UnitFile();
    SharedVariables::UnitFile().SaveUnitFile = [&] { exported = true; };
    f->mnuExport_Click();
    SharedVariables::UnitFile() = saved;
    EXPECT_FALSE(exported);
    for (const auto& e : fs::recursive_directory_iterator(home_))
        EXPECT_NE(e.path().extension(), ".pdf") << e.path();
    EXPECT_FALSE(Shown(""));
}

TEST_F(PreviewOutputTest, AnOrderNumberCannotPointTheCopyElsewhere) {
    Unit().OrderNumber = "../Settings/5512";
    auto f = Preview(1);
    // The PDF asked for is written and said to be; the copy is refused by name.
    EXPECT_EQ(f->SavePdf("Quorvex"), 1);
    EXPECT_EQ(Pages(home_ / "CutSheets" / "Quorvex.pdf"), "1\n");
    EXPECT_TRUE(
        Shown("The order number \"../Settings/5512\" cannot name a PDF file: its copy "
              "was NOT Created."));
    EXPECT_FALSE(Shown("The file:  was"));
    EXPECT_FALSE(fs::exists(home_ / "Settings" / "5512.pdf"));
    EXPECT_EQ(host_.GetMousePointer(), forms::vbDefault);
}

TEST_F(PreviewOutputTest, AFailedWordSaveReportsAndWritesNothing) {
    auto f = Preview(2);
    // A page picture that cannot be read: the document cannot be made.
    fs::remove(f->PagePictures()[1]);
    const fs::path doc = home_ / "cut.doc";
    host_.QueueFile(doc.string());
    EXPECT_EQ(f->SaveWordDoc(), 0);
    EXPECT_TRUE(Shown("Failed to create Word document"));
    EXPECT_FALSE(fs::exists(doc));
}

TEST_F(PreviewOutputTest, ExportWritesTheUnitFileToTheChosenPath) {
    auto f = Preview(1);
    const std::string target = (home_ / "unit.xml").string();
    std::string writtenTo;
    SharedVariables::UnitFileSteps saved = SharedVariables::UnitFile();
    SharedVariables::UnitFile().SaveUnitFile = [&] { writtenTo = Unit().ExportPath; };
    host_.QueueFile(target);
    f->mnuExport_Click();
    SharedVariables::UnitFile() = saved;
    EXPECT_EQ(writtenTo, target);
    EXPECT_EQ(Unit().ExportPath, "");
}

// A page picture that cannot be written (the cut-sheet folder is no folder,
// the disk has no room) is told by name, and then nothing is printed, saved
// or sent from the pages that were written.
TEST_F(PreviewOutputTest, AnUnwrittenPageIsToldAndNothingLeavesTheIncompletePages) {
    for (const bool noRoom : {false, true}) {
        SCOPED_TRACE(noRoom);
        messages.clear();
        auto f = std::make_unique<frmRTF>();
        f->Box.SetText(PagedText(3));
        if (noRoom) {
            sys::testing::NoRoomBeyond room(4096);
            f->BuildTextPages();
        } else {
            fs::rename(home_ / "CutSheets", home_ / "kept");
            std::ofstream(home_ / "CutSheets") << "x";
            f->BuildTextPages();
            fs::remove(home_ / "CutSheets");
            fs::rename(home_ / "kept", home_ / "CutSheets");
        }
        EXPECT_FALSE(f->PagesComplete());
        EXPECT_TRUE(Shown("The file " + (home_ / "CutSheets").string()))
            << ::testing::PrintToString(messages);
        EXPECT_EQ(f->SavePdf("Quorvex"), 0);
        EXPECT_TRUE(Shown("The cut sheet is not complete: its page picture "));
        host_.QueueFile((home_ / "cut.doc").string());
        EXPECT_EQ(f->SaveWordDoc(), 0);
        f->Command1_Click();
        messages.clear();
        PreviewOrders::Confirm_Click(*f);
        EXPECT_TRUE(Shown("The cut sheet is not complete: its page picture "));
        EXPECT_FALSE(Unit().ConfirmationSent);
        EXPECT_TRUE(waits.empty());
        EXPECT_FALSE(fs::exists(home_ / "CutSheets" / "Quorvex.pdf"));
        EXPECT_FALSE(fs::exists(home_ / "cut.doc"));
        EXPECT_TRUE(PrintedJobs().empty());
        EXPECT_TRUE(PagePictureFiles().empty());
    }
}

// While the text is being modified its pictures are gone: nothing is saved
// from them until Done has drawn the pages again.
TEST_F(PreviewOutputTest, NothingIsSavedWhileTheTextIsBeingModified) {
    auto f = Preview(2);
    f->cmdModify_Click();
    EXPECT_EQ(f->SavePdf("Quorvex"), 0);
    EXPECT_TRUE(Shown("The cut sheet is being modified. Choose Done"));
    EXPECT_FALSE(fs::exists(home_ / "CutSheets" / "Quorvex.pdf"));
    f->cmdDone_Click();
    EXPECT_EQ(f->SavePdf("Quorvex"), 1);
    EXPECT_EQ(Pages(home_ / "CutSheets" / "Quorvex.pdf"), "2\n");
}

// The copy under the order number replaces a link at its name that points
// nowhere instead of failing on it for good.
TEST_F(PreviewOutputTest, TheOrderCopyReplacesALinkThatNamesNothing) {
    Unit().OrderNumber = "5512-3";
    const fs::path copy = home_ / "CutSheets" / "5512-3.pdf";
    fs::create_symlink(home_ / "nowhere" / "5512-3.pdf", copy);
    EXPECT_EQ(Preview(2)->SavePdf("Quorvex"), 1);
    EXPECT_FALSE(fs::is_symlink(copy));
    EXPECT_EQ(Pages(copy), "2\n");
    EXPECT_FALSE(fs::exists(home_ / "nowhere"));
    EXPECT_TRUE(Shown("The file was Found !"));
}

// What a killed save left beside a document the dealer chose is cleared
// by the next save there.
TEST_F(PreviewOutputTest, TemporariesOfAKilledSaveBesideTheChosenFileAreCleared) {
    fs::create_directories(home_ / "docs");
    const fs::path left = home_ / "docs" / ".cut.pdf.tmp-Ab12Cd";
    std::ofstream(left) << "half a PDF";
    const timeval old[2] = {{1000000000, 0}, {1000000000, 0}};
    utimes(left.c_str(), old);
    host_.QueueFile((home_ / "docs" / "cut.pdf").string());
    EXPECT_EQ(Preview(1)->SavePdf(""), 1);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(home_ / "docs" / "cut.pdf"));
}

}  // namespace
}  // namespace hubara::preview_test
