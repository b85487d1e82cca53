// Fixara's cut sheet over its product form: the pages a unit gives, the
// title and banner, the written unit description without a door, and the
// files it leaves behind or refuses to write.
#include "heavyglass/common/documents/cut_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "heavyglass/common/documents/product_pages.h"
#include "heavyglass/common/testing/canvas_texts.h"
#include "heavyglass/panel/tests/panel_form_fixture.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

namespace fs = std::filesystem;
using SharedVariables::Unit;

class PanelCutSheetTest : public testing::PanelFormTest {
  protected:
    PanelCutSheetTest() {
        for (const char* key : {"CoverCutsheet", "CoverQuote"})
            modINI::WriteSetting("Fixara", key, "0", Start().SettingsPath);
        host.AnswerOthers(std::nullopt);
    }
    // The viewer over the unit as the form shows it.
    frmMLine& View(frmMLine& viewer) {
        viewer.Document.Canvas().EnableLog(true);
        viewer.Show(forms::vbModal);
        return viewer;
    }
    // The lines of the recap page's unit description, trimmed.
    std::vector<std::string> Described(frmPanelOnly& f) {
        f.display();
        std::vector<std::string> lines =
            testing::PrintedLines([&f](draw::Picture& page) { PrintUnitDescription(f, page); });
        for (std::string& l : lines) l = basic::Trim(l);
        return lines;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return testing::HasLine(lines, line);
    }
};

TEST_F(PanelCutSheetTest, TwoLitesWithoutACoverGiveFourPagesAllDeletedOnClose) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    std::vector<std::string> pictures;
    {
        frmMLine viewer;
        frmMLine& v = View(viewer);
        ASSERT_TRUE(v.Complete());
        // The recap, the parts page and a glass page for each lite.
        EXPECT_EQ(v.PageCount(), 4);
        EXPECT_EQ(v.Doc().CoverPicture, "");
        pictures = v.Doc().Pages;
        // No quote page until the quote is printed.
        EXPECT_EQ(v.Doc().QuotePicture, "");
        for (const std::string& p : pictures)
            EXPECT_EQ(fs::path(p).filename().string().rfind("dealer-Fixara-", 0), 0u) << p;
        std::vector<std::string> unique = pictures;
        std::sort(unique.begin(), unique.end());
        EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end());
        // The title and the banner carry no door.
        EXPECT_EQ(v.UnitTitle(false), "Fixara  Matte Black() ~ Clear");
        EXPECT_EQ(v.UnitTitle(true), "Fixara Matte Black() ~ Clear");
        const auto printed = testing::PrintedLines(v.Document.Canvas());
        EXPECT_TRUE(Has(printed, " Tevana Panel  ")) << printed.front();
        EXPECT_FALSE(Has(printed, "with 1/2\" panels"));
        v.Unload();
    }
    for (const std::string& p : pictures) EXPECT_FALSE(fs::exists(p)) << p;
}

TEST_F(PanelCutSheetTest, TheDescriptionListsOpenEndsAndTheClampDistanceBetweenTheSides) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    Unit().LeftSlots[1].GlassKD = true;
    Unit().HngEdge = 8;
    std::vector<std::string> lines = Described(f);
    EXPECT_TRUE(Has(lines, "Lev Return: The corner is NOT mitered. KD THIS PANEL.")) << lines[3];
    EXPECT_TRUE(Has(lines, "Lev Inline:"));
    EXPECT_TRUE(Has(lines, "Open: The corner is NOT mitered."));
    EXPECT_TRUE(Has(lines, "Left wall: Plumb ~"));
    EXPECT_FALSE(Has(lines, "Wall: "));
    auto height = std::find(lines.begin(), lines.end(), "80 Unit height,");
    ASSERT_NE(height, lines.end());
    EXPECT_NE(*(height - 1), "8\" from edge.");
    // Any other distance stands just above the unit height.
    Unit().HngEdge = 9;
    lines = Described(f);
    height = std::find(lines.begin(), lines.end(), "80 Unit height,");
    ASSERT_NE(height, lines.end());
    EXPECT_EQ(*(height - 1), "9\" from edge.");
    EXPECT_TRUE(Has(lines, "Selected Panel U-Channel Options:"));
}

TEST_F(PanelCutSheetTest, AnOrderNumberThatIsNoPlainFileNameSavesNothing) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    for (const char* number : {"../10000", "a/b", ".."}) {
        host.Answer("Unable to save: ", "OK");
        EXPECT_FALSE(f.SaveUnit(number)) << number;
    }
    EXPECT_FALSE(fs::exists(home / "10000.xml"));
    EXPECT_TRUE(f.SaveUnit("10000"));
    EXPECT_TRUE(fs::exists(home / "Quotes/10000.xml"));
}

}  // namespace
}  // namespace heavyglass
