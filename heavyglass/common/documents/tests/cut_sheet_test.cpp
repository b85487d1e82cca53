// The cut-sheet viewer over a small product form: the pages a unit gives,
// dealers against in-house users, the header's texts and places, the glass
// pages' cut-out pictures, the factory files, and the outputs (PDF, Word,
// mail, submit, KD, the drawing hand-off) with their refusals.
#include "heavyglass/common/documents/cut_sheet.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "heavyglass/common/documents/mail.h"
#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/testing/product_form.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/draw/picture.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/ini/ini.h"
#include "platform/print/printer.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/testing/recording_program.h"

namespace heavyglass {
namespace {

namespace fs = std::filesystem;
using SharedVariables::Unit;
using testing::ProgramRun;

// The product form the viewer reads: the named controls of the pages and
// a unit file it writes as asked.
class Product : public testing::ProductForm {
  public:
    Product() {
        cmbColor.SetText("Chrome");
        pic1s.Canvas();
        pic2.Canvas();
    }
    // The name is recorded before the failure check, so `saved` lists the attempts and not just
    // the files written. The fixed content says Clear and 0 so that the KD test can see both
    // values rewritten.
    bool SaveUnit(const std::string& name) override {
        saved.push_back(name);
        if (failSave) return false;
        std::ofstream(Start().ProgramFolder + "Quotes/" + name + ".xml")
            << "<TvnUnit><scmbDrGlass>Clear</scmbDrGlass><OrderAsKD>0</OrderAsKD></TvnUnit>";
        return true;
    }
    bool PrintUnitDescription(draw::Canvas& page) override {
        page.Print("UNIT DESCRIPTION");
        return true;
    }
    // Gives the notes to one part code only, which lets a test check that they are printed once
    // and not for the other rows.
    std::vector<std::string> PartRowNotes(const std::string& code) override {
        return code == notedPart ? notes : std::vector<std::string>{};
    }
    std::string notedPart;
    std::vector<std::string> notes;

    // These initialisers add the controls before the constructor body runs, so the body may use
    // pic1s, pic2 and cmbColor although they are declared below it.
    forms::PictureBox& pic1s = Add<forms::PictureBox>("pic1s", {.width = 1500, .height = 900});
    forms::PictureBox& pic2 = Add<forms::PictureBox>("pic2", {.width = 1500, .height = 900});
    forms::TextBox& txtError = Add<forms::TextBox>("txtError", {.width = 4500, .height = 1200});
    forms::TextBox& txtWarn = Add<forms::TextBox>("txtWarn", {.width = 4500, .height = 1200});
    forms::ComboBox& cmbColor = Add<forms::ComboBox>("cmbColor");
    forms::CheckBox& ckGlassKD = Add<forms::CheckBox>("ckGlassKD");
    forms::CheckBox& ckItemizePrice = Add<forms::CheckBox>("ckItemizePrice");
    forms::TextBox& CoverText = Add<forms::TextBox>("CoverText");
    std::vector<std::string> saved;
    bool failSave = false;
};

// Runs each test in its own program run with a product form and, once Open is called, a viewer.
// The glass pieces and the price table are global and outlive a test, so the constructor empties
// them before anything is added. Settings and unit fields that shape the document have to be set
// before Open, because showing the viewer builds the pages.
class CutSheetTest : public ::testing::Test {
  protected:
    CutSheetTest() {
        mGlass::GlassPieces() = mGlass::GlassBuild{};
        mGlass::ResetPriceTable();
        run.host.AnswerOthers(std::nullopt);
        modOutlook::UseOutlook() = false;
    }
    // Lites left in the global build would otherwise reach whatever test runs next in the same
    // process.
    ~CutSheetTest() override { mGlass::GlassPieces() = mGlass::GlassBuild{}; }

    void Set(const char* section, const char* key, const char* value) {
        modINI::WriteSetting(section, key, value, Start().SettingsPath);
    }
    // A lite in GlassPieces (its index is the next one).
    template <class Lite>
    Lite& AddLite(float w, float h, const char* glass = "Clear") {
        auto lite = std::make_unique<Lite>();
        lite->GlassDesc1 = "3/8";
        lite->GlassDesc2 = glass;
        lite->SetEdgeWork("1");
        lite->PanelWidth = w;
        lite->PanelHeight = h;
        lite->ProcessData();
        // The reference is taken before the move. Moving the unique_ptr into Pieces does not move
        // the lite itself, so the reference stays good for the caller.
        Lite& ref = *lite;
        mGlass::GlassPieces().Pieces.push_back(std::move(lite));
        // Adds a price row for every lite so the table grows with the pieces; the itemized price
        // test below finds the first lite's row at index 1.
        mGlass::GlassPriceTable().emplace_back();
        return ref;
    }
    // An in-house user with the factory folders of a delivered program folder.
    void InHouse() {
        // Has to come before Open, since the build decides then whether factory files are written.
        // The pics and xml folders under glass are not made here.
        Start().InHouse = true;
        for (const char* folder : {"CutSheets/allocations", "CutSheets/glass"})
            fs::create_directories(run.home / folder);
    }
    // Opens the viewer, which builds the document.
    frmMLine& Open() {
        // The new viewer is constructed before the assignment destroys an old one. Tests that open
        // twice therefore reset `viewer` first, so that two viewers never overlap.
        viewer = std::make_unique<frmMLine>();
        // The log is switched on before Show because the pages are drawn during Show; later it
        // would miss them and Drew would find nothing.
        viewer->Document.Canvas().EnableLog(true);
        viewer->Show(forms::vbModal);
        return *viewer;
    }
    // A logged drawing call holding every part.
    bool Drew(std::initializer_list<std::string> parts) const {
        // All parts must occur in the same logged call, in any order. Parts spread over two calls
        // do not count as a match.
        const auto& log = viewer->Document.Canvas().Log();
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) {
            for (const std::string& p : parts)
                if (l.find(p) == std::string::npos) return false;
            return true;
        });
    }
    std::vector<std::string> Files(const std::string& folder) const {
        std::vector<std::string> names;
        // With the error code a missing folder gives an empty list instead of an exception, so a
        // test can ask about folders that were never made.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(run.home / folder, ec))
            if (e.is_regular_file()) names.push_back(e.path().filename());
        // Directory order is unspecified, so the names are sorted to compare with a fixed list.
        // Subfolders are left out and not searched.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared first so that it is built before the form and the viewer and destroyed after them;
    // both work with the program state it sets up.
    ProgramRun run{kSwingara};
    Product form;
    std::unique_ptr<frmMLine> viewer;
};

TEST_F(CutSheetTest, PadLeftAndPictureNamesPerProgramAndUser) {
    EXPECT_EQ(frmMLine::PadLeft("1F", '0', 6), "00001F");
    // Text longer than the width loses characters on the left: 1234567 at width 6 keeps its last
    // six, 234567.
    EXPECT_EQ(frmMLine::PadLeft("1234567", '0', 6), "234567");
    frmMLine v;
    const std::string a = v.NewPictureFileName();
    EXPECT_EQ(a.rfind("dealer-Swingara-", 0), 0u) << a;
    // Ten characters follow the prefix; only the length is checked, as the characters themselves
    // differ from call to call.
    EXPECT_EQ(a.size(), std::string("dealer-Swingara-").size() + 10);
    // Glidara's pictures carry its section word, not its program word.
    Start().Program = &kGlidara;
    EXPECT_EQ(v.NewPictureFileName().rfind("dealer-DereVevo-", 0), 0u);
    Start().Program = &kSwingara;
    // A name on disk is never handed out again, however fast pages come.
    std::ofstream(run.home / ("CutSheets/" + a)) << "x";
    EXPECT_NE(v.NewPictureFileName(), a);
}

TEST_F(CutSheetTest, DealerDocumentHasCoverRecapPartsAndOneGlassPagePerLite) {
    AddLite<DrawDoor>(30, 80);
    AddLite<DrawRightPanel>(20, 80);
    frmMLine& v = Open();
    ASSERT_TRUE(v.Complete());
    // Five pages are the cover, the recap, the parts page and one glass page for each of the two
    // lites.
    EXPECT_EQ(v.PageCount(), 5);
    EXPECT_EQ(v.Doc().Pages[0], v.Doc().CoverPicture);
    EXPECT_EQ(v.Doc().Pages[1], v.Doc().RecapPicture);
    EXPECT_EQ(v.cmbPage.ListCount(), 5);
    EXPECT_EQ(v.Label3.Caption(), "of 5");
    EXPECT_EQ(v.Doc().QuotePicture, "");
    // A dealer: no number, no confirmation, the page button and KD box.
    EXPECT_EQ(Unit().AllocationNumber, 0);
    EXPECT_FALSE(v.Confirm.Visible());
    EXPECT_TRUE(v.Command2.Visible());
    EXPECT_TRUE(v.check_KD.Visible());
    EXPECT_FALSE(Drew({"Allocation"}));
    EXPECT_TRUE(Drew({"Print \"UNIT DESCRIPTION\""}));
    EXPECT_TRUE(Drew({"Print \"Glass Order Sheet\""}));
    EXPECT_TRUE(Drew({"Print \"Right Panel 1 - "}));
    // The names are copied while the viewer is loaded, because the check after Unload needs them.
    std::vector<std::string> pictures = v.Doc().Pages;
    pictures.push_back(v.Doc().QuotePicture);
    v.Unload();
    for (const std::string& p : pictures) EXPECT_FALSE(fs::exists(p)) << p;
    EXPECT_TRUE(Files("CutSheets").empty());
}

// The screen shows page 1 as it was drawn, not its saved picture read
// back; any other page shows its picture on a raster of the page's size,
// and page 1 comes back unchanged after it.
TEST_F(CutSheetTest, PageOneShowsAsDrawnAndOtherPagesAtThePageSize) {
    AddLite<DrawDoor>(30, 80);
    AddLite<DrawRightPanel>(20, 80);
    frmMLine& v = Open();
    ASSERT_EQ(v.PageCount(), 5);
    const draw::Picture& shown = v.Document.Canvas();
    const int w = static_cast<int>(frmMLine::kPageWidth / draw::kTwipsPerPixel);
    const int h = static_cast<int>(frmMLine::kPageHeight / draw::kTwipsPerPixel);
    // Every row's pixels, as the raster holds them.
    auto pixels = [](const draw::Picture& p) {
        std::string rows;
        // Rows are copied one by one, 4 bytes a pixel, because the stride may be longer than the
        // visible row and any padding bytes must not take part in the comparison.
        for (int y = 0; y < p.PixelHeight(); ++y)
            rows.append(reinterpret_cast<const char*>(p.Data()) +
                            static_cast<size_t>(y) * static_cast<size_t>(p.Stride()),
                        static_cast<size_t>(p.PixelWidth()) * 4);
        return rows;
    };
    ASSERT_EQ(std::make_pair(shown.PixelWidth(), shown.PixelHeight()), std::make_pair(w, h));
    const std::string first = pixels(shown);
    // Page 3 is the parts page and page 5 the last glass page. The list counts from 0, so page 3
    // is picked as entry 2.
    for (int page : {3, 5}) {
        v.cmbPage.UserPick(page - 1);
        ASSERT_EQ(std::make_pair(shown.PixelWidth(), shown.PixelHeight()), std::make_pair(w, h));
        const auto saved = draw::LoadSavedPage(v.Doc().Pages[static_cast<size_t>(page - 1)]);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both rasters as text when they
        // differ.
        EXPECT_TRUE(pixels(shown) == pixels(*saved)) << "page " << page;
    }
    // Proves that page 5 really replaced page 1 on the screen; without it the last check could
    // pass on a view that never changed.
    EXPECT_FALSE(pixels(shown) == first);
    v.cmbPage.UserPick(0);
    EXPECT_TRUE(pixels(shown) == first);
}

TEST_F(CutSheetTest, TwoDoorLeavesGetAPageEachAndNoDoorGetsNone) {
    AddLite<DrawDoor>(30, 80);
    AddLite<DrawDoor>(28, 80);
    // Counts the door page titles in the log. The viewer is read when the lambda is called, so the
    // same lambda serves the second viewer as well.
    auto doorPages = [this] {
        const auto& log = viewer->Document.Canvas().Log();
        return std::count_if(log.begin(), log.end(), [](const std::string& l) {
            return l.rfind("Print \"Door\"", 0) == 0;
        });
    };
    EXPECT_EQ(Open().PageCount(), 5);
    EXPECT_EQ(doorPages(), 2);
    viewer.reset();
    // Both door lites stay in the glass build, yet neither gets a page: 5 pages fall to the cover,
    // the recap and the parts page.
    Unit().noDoor = true;
    EXPECT_EQ(Open().PageCount(), 3);
    EXPECT_EQ(doorPages(), 0);
}

TEST_F(CutSheetTest, CoverOffStartsWithTheRecapAndCaptionFollowsHideList) {
    Set("Swingara", "CoverCutsheet", "0");
    Set("Customer", "HideList", "1");
    // The price lines are global, so they are filled before Open builds the document and emptied
    // right after it, before the checks, to keep them out of later tests.
    mParts::PriceLines() = {};
    mParts::PriceLines().List = "900 Unit List Price ea.";
    mParts::PriceLines().Net = "450 Unit Net Price ea.";
    mParts::PriceLines().CustomerGlass = "300 Customer's Glass Price";
    AddLite<DrawDoor>(30, 80);
    frmMLine& v = Open();
    mParts::PriceLines() = {};
    EXPECT_EQ(v.Doc().Pages.front(), v.Doc().RecapPicture);
    // Drawn for the quote print all the same.
    EXPECT_TRUE(draw::SavedPageBytes(v.Doc().CoverPicture));
    // Without the cover the document has the recap, the parts page and one glass page.
    EXPECT_EQ(v.PageCount(), 3);
    // HideList drops the list price from the caption; each line that remains is led by four
    // spaces.
    EXPECT_EQ(v.Caption(), "    450 Unit Net Price ea.    300 Customer's Glass Price");
}

TEST_F(CutSheetTest, PriceLinesAndHeaderTexts) {
    Set("Customer", "HideList", "1");
    Set("Customer", "HideWarning", "1");
    Unit().glassOnly = true;
    Unit().Complaint = "1";
    Unit().ordnumber = "A100-1";
    form.txtError.SetText("Errors: \r\n! Door too wide");
    // A local viewer is used because this test calls the print methods itself instead of reading
    // what Show drew.
    frmMLine v;
    v.Show(forms::vbModal);
    draw::Picture& page = v.Document.Canvas();
    // Throws away any calls logged while the viewer was shown, so the checks below see just the
    // header, unit line and price lines printed here.
    page.ClearLog();
    page.EnableLog(true);
    v.Prices.List = "900 Unit List Price ea.";
    v.Prices.Net = "450 Unit Net Price ea.";
    v.ClearPage();
    v.PrintPageHeader("UnitRecap");
    v.PrintUnitLine("Swingara  Chrome  Clear");
    v.PrintPriceLines();
    viewer.reset();
    // Does the same as Drew for the local viewer's page, since Drew reads the fixture's viewer.
    auto has = [&](std::initializer_list<std::string> parts) {
        return std::any_of(page.Log().begin(), page.Log().end(), [&](const std::string& l) {
            for (const std::string& p : parts)
                if (l.find(p) == std::string::npos) return false;
            return true;
        });
    };
    EXPECT_FALSE(has({"Unit List Price"}));
    // The part \",900 \" with its comma is the vertical place of the printed line, not the 900 of
    // the list price. The net price is printed at that height with the list line hidden.
    EXPECT_TRUE(has({"Print \"450 Unit Net Price ea.\"", ",900 "}));
    // The complaint mark follows the order number on the same line, so both must be found in one
    // drawing call.
    EXPECT_TRUE(has({"Order Number     A100-1  COMPLAINT"}));
    EXPECT_TRUE(has({"Print \"GLASS ONLY\""}));
    EXPECT_TRUE(has({"TextOut 125,290 \"  GLASS ONLY  \""}));
    // An error line shows whatever HideWarning says, in dark red.
    EXPECT_TRUE(has({"DrawText \"Errors: ", "Door too wide"}));
}

TEST_F(CutSheetTest, InHouseWritesFactoryFilesOnlyForSuppliedGlass) {
    InHouse();
    Unit().Parts = {{"TVH100", "2", "2", "", "116", "58"}};
    AddLite<DrawDoor>(30, 80);
    // The two panels leave the factory's glass in different ways: this one by its glass text KD,
    // the next one with clear glass and its KdThisPanel flag set. Both ways must keep a lite out
    // of the factory files.
    AddLite<DrawRightPanel>(20, 80, "KD");
    AddLite<DrawLeftPanel>(20, 80);
    mGlass::GlassPieces().Pieces[2]->KdThisPanel = true;
    frmMLine& v = Open();
    ASSERT_TRUE(v.Complete());
    // Copied now because Unload sets the unit's number back to 0, while the file names are checked
    // against it.
    const int n = Unit().AllocationNumber;
    ASSERT_NE(n, 0);
    // KD lites still get their pages: cover, recap and parts page plus three glass pages make 6.
    EXPECT_EQ(v.PageCount(), 6);
    // Only the door holds the factory's glass; the numbers keep the lites' places.
    EXPECT_EQ(Files("CutSheets/glass/pics"),
              std::vector<std::string>{std::to_string(n) + "-1.jpg"});
    EXPECT_EQ(Files("CutSheets/glass/xml"), std::vector<std::string>{std::to_string(n) + "-1.xml"});
    EXPECT_TRUE(Drew({"Allocation Procedure Number " + std::to_string(n)}));
    v.Unload();
    EXPECT_EQ(Unit().AllocationNumber, 0);
    // The factory pictures stay.
    EXPECT_EQ(Files("CutSheets/glass/pics").size(), 1u);
}

TEST_F(CutSheetTest, AllKdGlassGivesPagesButNoFactoryFiles) {
    InHouse();
    Unit().Parts = {{"TVH100", "2", "2", "", "116", "58"}};
    AddLite<DrawDoor>(30, 80, "KD");
    AddLite<DrawRightPanel>(20, 80, "KD");
    frmMLine& v = Open();
    // Three fixed pages and two glass pages; KD glass changes the files written, not the page
    // count.
    EXPECT_EQ(v.PageCount(), 5);
    EXPECT_TRUE(Files("CutSheets/glass/pics").empty());
}

TEST_F(CutSheetTest, APageThatCannotBeSavedStopsTheBuildAndNothingLeavesTheSheet) {
    InHouse();
    Unit().ordnumber = "A100-2";  // shows the in-house Confirmation
    AddLite<DrawDoor>(30, 80);
    // Takes away the folder the page pictures belong in, together with the factory folders InHouse
    // has just made, so the first page already fails.
    fs::remove_all(run.home / "CutSheets");
    run.host.Answer("The file ", "OK");
    frmMLine& v = Open();
    EXPECT_FALSE(v.Complete());
    // One message and no more: the build stops at the first page that fails instead of going on to
    // report the others.
    ASSERT_EQ(run.host.Messages().size(), 1u);
    EXPECT_NE(run.host.Messages()[0].find("dealer-Swingara-"), std::string::npos)
        << run.host.Messages()[0];
    EXPECT_TRUE(Unit().Allocations.empty());
    EXPECT_FALSE(fs::exists(run.home / "CutSheets/glass"));
    // Nothing half made is printed, saved or sent: each output says so.
    run.host.AnswerOthers(forms::vbOK);
    EXPECT_EQ(v.SavePdf("x"), 0);
    EXPECT_EQ(v.SaveWordDocument(), 0);
    v.PrintCurrentPage();
    v.cmdQuotePrint.UserClick();
    v.Command1.UserClick();
    v.cmdSubmit.UserClick();
    int refused = 0;
    // The comparison adds 1 for each refusal. The message from the build has another text and is
    // not counted, so the six calls above must give exactly 6.
    for (const std::string& m : run.host.Messages())
        refused += m.find("The cut sheet is not complete: its page picture ") != std::string::npos;
    EXPECT_EQ(refused, 6) << ::testing::PrintToString(run.host.Messages());
    // The confirmation program is not started: a missing one would be named.
    Set("General", "ConfirmProgram", (run.home / "no-confirm").c_str());
    const size_t before = run.host.Messages().size();
    v.Confirm.UserClick();
    ASSERT_EQ(run.host.Messages().size(), before + 1)
        << ::testing::PrintToString(run.host.Messages());
    EXPECT_NE(run.host.Messages().back().find("The cut sheet is not complete"), std::string::npos);
    EXPECT_TRUE(v.IsLoaded());
    // None of the refused outputs got as far as asking the form for a unit file.
    EXPECT_TRUE(form.saved.empty());
}

// A factory file that cannot be written takes those written before it
// away: the factory gets a sheet whole or not at all, and no allocation
// file, and the saved unit files carry no allocation records.
TEST_F(CutSheetTest, AnUnwrittenFactoryFileLeavesNoneOfTheSheetsFactoryFiles) {
    InHouse();
    Unit().Parts = {{"TVH100", "2", "2", "", "116", "58"}};
    Unit().CurrentQuote = "30000";
    AddLite<DrawDoor>(30, 80);
    AddLite<DrawLeftPanel>(20, 80);
    // A plain file takes the name of the xml folder, so no file can be written below it. The
    // pictures have a usable folder, which leaves something to be taken away again.
    std::ofstream(run.home / "CutSheets/glass/xml") << "no folder";
    run.host.Answer("The factory file ", "OK");
    frmMLine& v = Open();
    // The page pictures themselves were made, so the sheet counts as complete even though its
    // factory files failed.
    EXPECT_TRUE(v.Complete());
    EXPECT_TRUE(Files("CutSheets/glass/pics").empty());
    EXPECT_TRUE(Files("CutSheets/allocations").empty());
    // The one name left is the blocking file made above; Files lists regular files only.
    EXPECT_EQ(Files("CutSheets/glass"), std::vector<std::string>{"xml"});  // no glass file
    EXPECT_TRUE(Unit().Allocations.empty());
    // The unit file is still saved, once, under the current quote number.
    EXPECT_EQ(form.saved, std::vector<std::string>{"30000"});
}

// A door with cut-outs the program has no picture of: each is named in a
// frame of 160 x 110 pixels.
struct CutDoor : DrawDoor {
    void Cut(const std::string& name) { AddCutoutAt(name, 1); }
};

TEST_F(CutSheetTest, CutoutPicturesStandAloneThenInPairsAndNoneIsLeftOut) {
    using Places = std::vector<std::string>;
    // The first picture stands alone at 3600 and each further row lies 1750 lower, at 5350 and
    // 7100. From the second row on two pictures share a row, at 6000 and 8000, so five pictures
    // take three rows and two pictures take two.
    for (const auto& [count, places] :
         {std::pair<int, Places>{2, {"6000,3600", "6000,5350"}},
          {5, {"6000,3600", "6000,5350", "8000,5350", "6000,7100", "8000,7100"}}}) {
        // AddLite appends, so the build is emptied in each round; otherwise glass page 1 would
        // still show the door of the round before.
        mGlass::GlassPieces() = mGlass::GlassBuild{};
        mGlass::ResetPriceTable();
        CutDoor& door = AddLite<CutDoor>(30, 80);
        for (int i = 0; i < count; ++i) door.Cut("Cut" + std::to_string(i));
        frmMLine v;
        draw::Picture& page = v.Document.Canvas();
        page.EnableLog(true);
        v.PrintGlassPage(1);
        Places painted;
        for (const std::string& l : page.Log())
            if (l.rfind("PaintPicture 160x110 at ", 0) == 0)
                painted.push_back(l.substr(24, l.find(' ', 24) - 24));
        EXPECT_EQ(painted, places) << count;
    }
}

TEST_F(CutSheetTest, ALongItemizedPriceListStaysAboveTheUnitLine) {
    AddLite<DrawDoor>(30, 80);
    GlassPriceRow& row = mGlass::GlassPriceTable()[1];
    // Fills all sixteen price columns, the odd ones with 3 and the even ones with 12.5, so that no
    // line of the list is left out for want of a value.
    for (int k = 1; k <= 16; ++k) row[k] = k % 2 ? "3" : "12.5";
    row[0] = "100";
    form.ckItemizePrice.SetValue(forms::vbChecked);
    frmMLine v;
    draw::Picture& page = v.Document.Canvas();
    page.EnableLog(true);
    v.PrintGlassPage(1);
    double last = 0;
    int lines = 0;
    for (const std::string& l : page.Log()) {
        if (l.rfind("Print \"TOTAL\" at ", 0) != 0 && l.rfind("Print \"SqFt\"", 0) != 0 &&
            l.rfind("Print \"Notch\"", 0) != 0)
            continue;
        // The vertical place is the number after the first comma that follows \" at \". After the
        // loop `last` holds the place of the last of the three lines in the log.
        const size_t comma = l.find(',', l.find(" at "));
        last = std::stod(l.substr(comma + 1));
        ++lines;
    }
    // All three lines must have been found; otherwise `last` could be 0 or an earlier line and the
    // limit below would prove nothing.
    ASSERT_EQ(lines, 3);
    // The line's place plus the height of its text is its lower edge, and that edge must stay
    // above 2205.
    EXPECT_LT(last + page.TextHeight("X"), 2205);
}

TEST_F(CutSheetTest, ZeroPieceRowsAreNeitherPrintedNorAllocated) {
    // The second row has 0 in its third and fifth fields but 1 in its second, so it is left out
    // although not all its numbers are zero.
    Unit().Parts = {{"TVH100", "2", "2", "", "116", "58"}, {"TVH110", "1", "0", "", "0", "64"}};
    frmMLine& v = Open();
    (void)v;
    // An ASSERT, because the next line reads the first allocation and must not do so on an empty
    // list.
    ASSERT_EQ(Unit().Allocations.size(), 1u);
    EXPECT_EQ(Unit().Allocations[0].Part, "TVH100");
    EXPECT_FALSE(Drew({"TVH110"}));
}

TEST_F(CutSheetTest, PdfHasOnePagePerPictureAtTheLetterPlace) {
    AddLite<DrawDoor>(30, 80);
    frmMLine& v = Open();
    ASSERT_EQ(v.SavePdf("unit"), 1);
    std::ifstream in(run.home / "CutSheets/unit.pdf", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string pdf = s.str();
    size_t pages = 0;
    // The line end is part of the search text so that the page tree's /Type /Pages entry is not
    // counted as a page.
    for (size_t at = pdf.find("/Type /Page\r\n"); at != std::string::npos;
         at = pdf.find("/Type /Page\r\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, static_cast<size_t>(v.PageCount()));
    // US Letter; each picture 25 points in from the top left, 562 wide and as
    // high as its proportions make it (749.33 for a 7.5 x 10 page).
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 612 792]"), std::string::npos);
    // A PDF places pictures from the bottom left: 792 less the 25 points at the top less the
    // height of 749.33 gives 17.67. Across, 25 + 562 + 25 fills the 612.
    EXPECT_NE(pdf.find("562.00 0 0 749.33 25.00 17.67 cm"), std::string::npos);
    EXPECT_NE(pdf.find("/Subject (Swingara)"), std::string::npos);
    // A cancelled dialog writes nothing and tells nothing.
    run.host.QueueFile(std::nullopt);
    EXPECT_EQ(v.SavePdf(""), 0);
    EXPECT_TRUE(run.host.Messages().empty());
}

// The pages stay in memory while only this process reads them (the view,
// the PDF); the Word document and the confirmation program read files,
// which are written then, as they were drawn.
TEST_F(CutSheetTest, PageFilesAreWrittenOnlyForTheOutputsThatReadFiles) {
    AddLite<DrawDoor>(30, 80);
    Unit().ordnumber = "A100-2";
    frmMLine& v = Open();
    ASSERT_TRUE(v.Complete());
    EXPECT_EQ(v.SavePdf("x"), 1);
    // The PDF is the only file in the folder, so its pages were taken from memory and not written
    // out on the way.
    EXPECT_EQ(Files("CutSheets"), std::vector<std::string>{"x.pdf"});
    sys::testing::RecordingProgram confirm{run.home / "confirm"};
    confirm.Write();
    Set("General", "ConfirmProgram", confirm.Path().c_str());
    v.Confirm_Click();
    // The confirmation gets the first page alone, so that page is now a file and the last one
    // still is not.
    EXPECT_TRUE(fs::exists(v.Doc().Pages.front()));
    EXPECT_FALSE(fs::exists(v.Doc().Pages.back()));
    run.host.QueueFile((run.home / "unit.doc"));
    EXPECT_EQ(v.SaveWordDocument(), 1);
    for (const std::string& page : v.Doc().Pages) {
        std::string bytes;
        ASSERT_TRUE(sys::ReadWholeFile(page, &bytes)) << page;
        // Compares the file with the saved page byte for byte, so a picture that was compressed
        // again on its way to disk would fail here.
        EXPECT_TRUE(draw::SavedPageBytes(page) && *draw::SavedPageBytes(page) == bytes) << page;
    }
    std::vector<std::string> pictures = v.Doc().Pages;
    v.Unload();
    for (const std::string& p : pictures) EXPECT_FALSE(fs::exists(p)) << p;
}

// The quote page is drawn for the quote print alone: the print has the
// cover, the recap and the quote page.
TEST_F(CutSheetTest, TheQuotePrintDrawsTheQuotePageItPrints) {
    AddLite<DrawDoor>(30, 80);
    frmMLine& v = Open();
    EXPECT_EQ(v.Doc().QuotePicture, "");
    run.host.Answer("The cut sheet was saved as ", "OK");
    v.cmdQuotePrint.UserClick();
    // The quote print closes the viewer when it is done, which is why nothing below uses `v`
    // again.
    EXPECT_FALSE(v.IsLoaded());
    EXPECT_TRUE(Files("CutSheets").empty());
    std::string pdf;
    ASSERT_TRUE(sys::ReadWholeFile(print::CurrentPrinter().LastOutput(), &pdf));
    auto count = [&](const std::string& what) {
        size_t n = 0;
        // A hit followed by an s is not counted. This keeps /Type /Pages out of the number of
        // /Type /Page entries.
        for (size_t at = pdf.find(what); at != std::string::npos; at = pdf.find(what, at + 1))
            n += pdf.compare(at, what.size() + 1, what + "s") != 0;
        return n;
    };
    // Each page with its picture.
    EXPECT_EQ(count("/Type /Page"), 3u);
    EXPECT_EQ(count("/Subtype /Image"), 3u);
}

TEST_F(CutSheetTest, AFailedWordSaveWritesNothingUnderTheChosenName) {
    frmMLine& v = Open();
    // The folder of this name does not exist, so the document cannot be written there.
    const std::string target = (run.home / "missing/unit.doc");
    run.host.QueueFile(target);
    run.host.Answer("Failed to create Word document", "OK");
    EXPECT_EQ(v.SaveWordDocument(), 0);
    EXPECT_FALSE(fs::exists(target));
    // A second save with a usable folder must work, so the failure has not spoiled the viewer or
    // its pages.
    run.host.QueueFile((run.home / "unit.doc"));
    EXPECT_EQ(v.SaveWordDocument(), 1);
    EXPECT_TRUE(fs::exists(run.home / "unit.doc"));
}

// The address the dealer typed goes out though it cannot be stored, and
// the store's failure is told with the reason.
TEST_F(CutSheetTest, AReturnAddressThatCannotBeStoredIsToldAndStillSent) {
    frmMLine& v = Open();
    const std::string settings = Start().SettingsPath;
    // This write makes sure there is a settings file before its mode is changed; chmod fails on a
    // missing file.
    modINI::WriteSetting("general", "UseSSL", "1", settings);
    ASSERT_EQ(chmod(settings.c_str(), 0444), 0);
    run.host.Answer("Enter email address", "typed@dealer.test");
    run.host.Answer("The setting Email", "OK");
    EXPECT_TRUE(v.PrepareSend());
    EXPECT_EQ(Unit().ReturnEmail, "typed@dealer.test");
    const std::vector<std::string> told = run.host.Messages();
    // The first message is the question for the address and the second the failed store.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], "Quorvex: The setting Email of section [" + Start().UserName +
                           "] could not be saved in " + settings + ": " + settings +
                           " is read-only for this user.");
}

TEST_F(CutSheetTest, SendingNeedsTheReturnAddressThePdfAndTheDataFile) {
    frmMLine& v = Open();
    // Cancel on the address ends the send; nothing is written.
    run.host.Answer("Enter email address", "Cancel");
    run.host.Answer("No return e-mail address", "OK");
    EXPECT_FALSE(v.PrepareSend());
    // The missing PDF shows that the send ended at the address, before any file was made.
    EXPECT_FALSE(fs::exists(run.home / "CutSheets/Swingara.pdf"));
    modINI::WriteSetting("dealer", "Email", "me@example.com", Start().SettingsPath);
    // The files of an earlier send never go out in place of these: a data
    // file that cannot be written stops the send, and the old one is gone.
    std::ofstream(run.home / "Quotes/SwingaraData.xml") << "old";
    form.failSave = true;
    run.host.Answer("The unit data file ", "OK");
    EXPECT_FALSE(v.PrepareSend());
    EXPECT_FALSE(fs::exists(run.home / "Quotes/SwingaraData.xml"));
    // A PDF that cannot be written stops it with its message.
    form.failSave = false;
    fs::remove(run.home / "CutSheets/Swingara.pdf");
    // A folder with something in it takes the PDF's name, so the file cannot be created or simply
    // put in its place.
    fs::create_directories(run.home / "CutSheets/Swingara.pdf/x");
    // The empty text accepts whatever this box says; the check below goes by the title instead.
    run.host.Answer("", "OK");
    EXPECT_FALSE(v.PrepareSend());
    EXPECT_EQ(run.host.Boxes().back().title, "Failed to create PDF");
    fs::remove_all(run.home / "CutSheets/Swingara.pdf");
    // With the address stored, the form saving again and the PDF's name free, the same viewer can
    // now send, so the earlier refusals left nothing behind.
    EXPECT_TRUE(v.PrepareSend());
    EXPECT_EQ(Unit().ReturnEmail, "me@example.com");
}

TEST_F(CutSheetTest, KdOrderRewritesTheDataFileAndCancelKeepsTheSetting) {
    modINI::WriteSetting("dealer", "Email", "me@example.com", Start().SettingsPath);
    frmMLine& v = Open();
    EXPECT_EQ(v.check_KD.Value(), forms::vbUnchecked);
    // Cancel refuses the lasting setting but not the order at hand: the box becomes checked while
    // OrderKD stays 0.
    run.host.Answer("This will turn ON \"Order as KD\" for this and subsequent orders.", "Cancel");
    v.check_KD_MouseDown();
    EXPECT_EQ(v.check_KD.Value(), forms::vbChecked);
    EXPECT_EQ(modINI::ReadIni("GENERAL", "OrderKD", "0", Start().SettingsPath), "0");
    ASSERT_TRUE(v.PrepareSend());
    std::ifstream in(run.home / "Quotes/SwingaraData.xml");
    std::stringstream s;
    s << in.rdbuf();
    // The form wrote Clear and 0 into this file, so KD and 1 can only come from the viewer's
    // rewriting after the save.
    EXPECT_NE(s.str().find("<scmbDrGlass>KD</scmbDrGlass>"), std::string::npos) << s.str();
    EXPECT_NE(s.str().find("<OrderAsKD>1</OrderAsKD>"), std::string::npos);
    run.host.Answer("This will turn OFF", "OK");
    v.check_KD_MouseDown();
    // The default is empty here, so reading 0 means that OK really wrote the setting. The check
    // after Cancel has 0 as its default and passes for a missing key too.
    EXPECT_EQ(modINI::ReadIni("GENERAL", "OrderKD", "", Start().SettingsPath), "0");
}

TEST_F(CutSheetTest, SubmitAndConfirmationTakeEachValueAsOneArgument) {
    Unit().customername = "O\"Neil; Sons";
    Unit().Comments = "Bath \"A\"";
    Unit().ordnumber = "A100-2";
    frmMLine& v = Open();
    // Semicolons part the fields of the argument, so the one in the customer's name becomes a
    // comma while the quotation marks stay. The fields are the subject, the PDF and the data file.
    EXPECT_EQ(v.SubmitArgument(), "Swingara (O\"Neil, Sons) Bath \"A\";" +
                                      (run.home / "CutSheets/Swingara.pdf") + ";" +
                                      (run.home / "Quotes/SwingaraData.xml"));
    // The prefix is the order number up to its hyphen: A100-2 gives A100.
    EXPECT_EQ(v.OrderNumberPrefix(), "A100");
    // A missing outside program is named.
    run.host.Answer("File not found: ", "OK");
    v.mnuDXF_Click();
    EXPECT_NE(run.host.Messages().back().find("Torvik"), std::string::npos);
}

TEST_F(CutSheetTest, TheOutsideProgramsGetTheirLineAsOneArgumentWithoutAShell) {
    Unit().customername = "O\"Neil";
    Unit().Comments = "Bath \"A\"; rear $(x)";
    // A quotation mark, a semicolon and a command substitution: a shell would act on each of them,
    // and the semicolon would also split the line's own fields.
    Unit().ordnumber = "A100-2";
    modINI::WriteSetting("dealer", "Email", "me@example.com", Start().SettingsPath);
    frmMLine& v = Open();
    const std::string dxf = run.home / "Quotes/myDxf-dealer.xml";
    // Each entry has a setting, the click method that uses it and the line expected; the first
    // tuple fixes the types for the other two. The confirmation line holds the order prefix, the
    // first page's picture, an empty field and the comments with their semicolon turned into a
    // comma.
    for (const auto& [key, click, line] :
         {std::tuple{"ConfirmProgram", &frmMLine::Confirm_Click,
                     "A100;" + v.Doc().Pages.front() + ";;Bath \"A\", rear $(x)"},
          {"SubmitProgram", &frmMLine::cmdSubmit_Click, v.SubmitArgument()},
          {"DxfProgram", &frmMLine::mnuDXF_Click, dxf}}) {
        sys::testing::RecordingProgram program{run.home / key};
        program.Write();
        Set("General", key, program.Path().c_str());
        (v.*click)();
        // The whole line has to come back unchanged behind the 1, so one split at its spaces or
        // with $(x) replaced would not match.
        EXPECT_EQ(program.Sent(), "1:" + line) << key;
    }
}

TEST_F(CutSheetTest, DrawingHandOffLeavesOutLitesWithoutLineNumber) {
    AddLite<DrawDoor>(30, 80);
    // Opening the viewer already writes the hand-off file, so no separate call is needed for the
    // first reading.
    Open();
    std::ifstream in(run.home / "Quotes/myDxf-dealer.xml");
    std::stringstream s;
    s << in.rdbuf();
    // The file starts directly with its Items element, without an XML declaration before it.
    EXPECT_EQ(s.str().rfind("<Items", 0), 0u) << s.str();
    EXPECT_NE(s.str().find("<GlassItem>"), std::string::npos);
    // With the build emptied, writing again must replace the file: a GlassItem left from the first
    // writing would show that old content survived.
    mGlass::GlassPieces() = mGlass::GlassBuild{};
    viewer->WriteDxfXml();
    std::ifstream again(run.home / "Quotes/myDxf-dealer.xml");
    std::stringstream t;
    t << again.rdbuf();
    EXPECT_EQ(t.str().find("GlassItem"), std::string::npos) << t.str();
}

TEST_F(CutSheetTest, AFailedSendIsToldAndDeletesNothing) {
    // Points the mail at a port of this same machine where no mail server is expected, so the
    // connection fails and no message can leave.
    Set("General", "SmtpServer", "smtp://127.0.0.1:9");
    const std::string file = (run.home / "CutSheets/attached.txt");
    std::ofstream(file) << "x";
    run.host.Answer("The message could not be sent", "OK");
    EXPECT_EQ(modOutlook::SendMail("s", "to@example.com", "b", {file}), 0);
    // The attachment must outlive a failed send.
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(CutSheetTest, APartsNotesFollowItsRowAndALongCutListIsRepeatedWhereTheProgramSays) {
    const std::string cuts = "33~33~33~33~33~33~33~33~33~";  // 27 characters
    Unit().Parts = {{"TVH100", "1", "1", "", "58", "58"}, {"TVU038", "1", "1", cuts, "3", "3"}};
    form.notedPart = "TVH100";
    form.notes = {"Use header: 60\"", "Final length: 58 1/4\" with 2 holes"};
    // The closing quotation mark belongs to the search text, so a longer printed line that merely
    // begins the same way is not counted.
    auto printed = [this](const std::string& text) {
        const auto& log = viewer->Document.Canvas().Log();
        return std::count_if(log.begin(), log.end(), [&](const std::string& l) {
            return l.rfind("Print \"" + text + "\"", 0) == 0;
        });
    };
    Open();
    EXPECT_EQ(printed("Use header: 60\""), 1);
    EXPECT_EQ(printed("Final length: 58 1/4\" with 2 holes"), 1);
    EXPECT_EQ(printed(cuts), 1);
    // The first viewer goes away before the program is changed, so it is closed under the program
    // it was opened with.
    viewer.reset();
    Start().Program = &kGlidara;
    Open();
    // The same cut list that was printed once under the first program is printed twice here; the
    // program is all that has changed.
    EXPECT_EQ(printed(cuts), 2);
}

TEST_F(CutSheetTest, MiteredHeadersOnAHeaderTopListTheirPiecesOnThePartsPage) {
    // Semicolons part a piece into cells. The first piece is expected below as four cells: its
    // number 1, the length and the two ends, with the spaces around them kept.
    mParts::LastHeader().PieceList = {"40 1/2 ; 45 deg Left End ; Sq Cut Right End ",
                                      "22 ; Sq Cut Left End ; 45 deg Right End "};
    const std::vector<std::string> heading = {
        "Headers: Measurements are long point to long point."};
    const std::vector<std::string> first = {"1", "40 1/2 ", " 45 deg Left End ",
                                            " Sq Cut Right End "};
    // The parts page is the third: cover, recap, parts.
    auto partsPage = [this] {
        viewer.reset();
        // Pages count from 0 here, so 2 is the third page. The check for its title guards against
        // a changed page order, which would make the cases that expect no list pass for the wrong
        // reason.
        const forms::PageText page = Open().DrawnPages()->at(2);
        EXPECT_NE(std::find(page.begin(), page.end(), std::vector<std::string>{"Parts Page"}),
                  page.end());
        return page;
    };
    // The list needs mitered headers, top 5 and a program other than Glidara. Three cases each
    // break just one of these conditions, so every condition is shown to matter by itself.
    const std::tuple<bool, int, const Program*, bool> cases[] = {
        {true, 5, &kSwingara, true}, {false, 5, &kSwingara, false}, {true, 4, &kSwingara, false},
        {true, 5, &kFixara, true},   {true, 5, &kTurnara, true},    {true, 5, &kGlidara, false}};
    for (auto [mitered, top, program, listed] : cases) {
        SCOPED_TRACE(std::string(program->Word) + (mitered ? " mitered" : "") + " top " +
                     std::to_string(top));
        Start().Program = program;
        Unit().MiterHeaders = mitered;
        Unit().AtTop = top;
        // Called after the program and the unit fields are set, because it opens a new viewer and
        // the page is drawn from the values of that moment.
        const forms::PageText page = partsPage();
        EXPECT_EQ(std::find(page.begin(), page.end(), heading) != page.end(), listed);
        EXPECT_EQ(std::find(page.begin(), page.end(), first) != page.end(), listed);
    }
    // The header record is global, so its pieces are removed before another test can print them.
    mParts::LastHeader() = {};
}

}  // namespace
}  // namespace heavyglass
