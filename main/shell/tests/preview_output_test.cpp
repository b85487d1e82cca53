// The preview's PDF, Word and export outputs: the order copy and its check
// messages, replacing, cancelled dialogs, unsafe order numbers, failed Word
// saves.
#include "main/shell/tests/preview_fixture.h"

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
    EXPECT_EQ(f->SavePdf("Quorvex"), 0);
    EXPECT_TRUE(Shown("Bad file name or number"));
    EXPECT_TRUE(Shown("The file:  was NOT Created.  This is a problem."));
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

}  // namespace
}  // namespace hubara::preview_test
