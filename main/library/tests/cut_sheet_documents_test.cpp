// Tests of the cut sheet and quote documents: the save questions, the
// document head, the quote table's hidden prices, the stop on an invalid
// height and the pagination.
#include "main/library/cut_sheet_documents.h"

#include "main/forms/testing/test_product_form.h"
#include "main/library/tests/cut_sheet_fixture.h"
#include "platform/basic/error.h"

namespace hubara::testing {
namespace {

using namespace hubara::SharedControls;

// Runs the quote save, the document head, the quote table and the pagination against the shared
// Unit() state, then reads the composed text back line by line. The fixture replaces two entries
// of the shared step table: saving counts its calls and hands out Q42, and the preview keeps its
// text in shown_. The base SetUp comes first because it resets the unit and the text that the
// steps work on.
class Documents : public CutSheetTest {
  protected:
    void SetUp() override {
        CutSheetTest::SetUp();
        // The qualifier is needed: inside this class plain Documents names the class, not the
        // function that returns the step table.
        SharedControls::Documents().SaveQuote = [this](const std::string&) {
            ++saves_;
            return std::string("Q42");
        };
        SharedControls::Documents().ShowPreviewForm = [this](const std::string& text) {
            shown_ = text;
        };
    }
    void TearDown() override {
        // The steps capture this fixture, so the table is emptied before the fixture is destroyed;
        // otherwise the next caller would reach a dead object.
        SharedControls::Documents() = DocumentSteps{};
        CutSheetTest::TearDown();
    }
    int saves_ = 0;
    std::string shown_;
};

TEST_F(Documents, SaveQuestions) {
    host_.Answer("Save to Quote database?", "No");
    EXPECT_EQ(OfferQuoteSave(""), "");
    EXPECT_EQ(Unit().QuoteNumber, "");

    host_.Answer("Save to Quote database?", "Yes");
    EXPECT_EQ(OfferQuoteSave(""), "Q42");
    EXPECT_EQ(saves_, 1);

    // With a number already held the question changes, and Yes returns the same Q42 without
    // another call of the save step.
    host_.Answer("Save changes to this quote?", "Yes");
    EXPECT_EQ(OfferQuoteSave(""), "Q42");
    EXPECT_EQ(saves_, 1) << "the current quote keeps its number";
    EXPECT_EQ(host_.Boxes().back().title, "Quote: Q42");

    Unit().ExportPath = "/tmp/unit.xml";
    // Declining both questions drops the quote number but leaves the export path as it was.
    host_.Answer("Save changes to this quote?", "No");
    host_.Answer("Save as New Quote number?", "No");
    EXPECT_EQ(OfferQuoteSave(""), "");
    EXPECT_EQ(Unit().QuoteNumber, "");
    EXPECT_EQ(Unit().ExportPath, "/tmp/unit.xml");
}

TEST_F(Documents, HeadOfAnInHouseCutSheetAndOfItsQuote) {
    TestProductForm form("Fhd010f");
    form.SetCaption("Door Only");
    form.Load();
    Unit().InHouse = true;
    folder_.Set("general", "AllocN", "2345");
    Unit().QuoteNumber = "Q7";
    Unit().TransomOption = 1;
    StartCutSheet();
    EXPECT_EQ(Text(),
              "\r\nAllocation Procedure Number 2345\r\nQuote Number Q7\r\nSTEAM  Door Only\r\n");

    Unit().AllocationNumber = 0;
    Unit().PrintingQuote = true;
    StartCutSheet();
    // Index 1 is where the first run put the allocation line, so the empty value also shows that
    // StartCutSheet begins the text anew instead of appending.
    EXPECT_EQ(Lines()[1], "") << "a quote has no allocation number";
}

TEST_F(Documents, QuoteTableHidesTheListPriceAndFactor) {
    TestProductForm form("Fhd010f");
    form.Load();
    form.price->Factor.SetCaption("0.55");
    form.doorGlass->DrBead.SetText("3/16");
    form.doorGlass->DrGlass1.SetText("Clear");
    Unit().ListPrice = 1234.5;
    Unit().NetPrice = 678.975;
    Unit().SizeClass = "Custom Door";
    folder_.Set("Customer", "HideList", "1");
    host_.Answer("Save to Quote database?", "No");
    AddQuoteTable();
    const std::vector<std::string> lines = Lines();
    // ASSERT, not EXPECT: the fixed indexes below would read past the end of a shorter table.
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[3], "Custom Door Size   ");
    EXPECT_EQ(lines[4], "  Door   3/16 Clear") << "a door-only form has no panel line";
    EXPECT_EQ(lines[6], "Quote# ......  / tester");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "Net  Price....$678.98");
}

TEST_F(Documents, SteamDoorFormShowsPanelGlassOnlyWithAFixedTransom) {
    TestProductForm form("Fhd011Sf");
    form.Load();
    Unit().TransomOption = 1;
    EXPECT_TRUE(IsDoorOnlyForm());
    Unit().TransomOption = 2;
    EXPECT_FALSE(IsDoorOnlyForm());
}

class HeightRefused : public TestProductForm {
  public:
    using TestProductForm::TestProductForm;
    // Only raises the flag and prices nothing, so both commands meet an invalid height as soon as
    // they ask the form for its price.
    void Price_Click() override { Unit().HeightInvalid = 1; }
};

TEST_F(Documents, InvalidHeightEndsBothCommandsAndClearsThePrintingFlag) {
    HeightRefused form("Fhd035f");
    form.Load();
    PrintQuote();
    EXPECT_FALSE(Unit().PrintingQuote);
    PrintCutSheet("");
    EXPECT_FALSE(Unit().PrintingQuote);
    EXPECT_EQ(shown_, "");
    // No CsLayout call and an empty shown_ prove that neither command got as far as composing or
    // previewing.
    EXPECT_EQ(form.Count("CsLayout"), 0);
}

// A preview that cannot finish is told, never taken for a finished document.
TEST_F(Documents, APreviewThatFailsIsTold) {
    SharedControls::Documents().ShowPreviewForm = [](const std::string&) {
        throw basic::RuntimeError(75, "Path/File access error: /x/CutSheets");
    };
    host_.Answer("Path/File access error: /x/CutSheets", "OK");
    ShowPreview();
    EXPECT_EQ(host_.TakeMessages().size(), 1u);
    EXPECT_FALSE(Unit().PrintingQuote);
}

TEST_F(Documents, PagesArePaddedToTheirMarkers) {
    ASSERT_EQ(PageLineCount(), 60);
    // The 40 lines fill indexes 0 to 39, blanks fill 40 to 58 and the marker takes 59.
    for (int i = 0; i < 40; ++i) AddCutSheetLine("line " + std::to_string(i));
    PaginatePreview(false);
    std::vector<std::string> lines = Lines();
    EXPECT_EQ(lines[39], "line 39");
    EXPECT_EQ(lines[58], "");
    EXPECT_EQ(lines[59], "Page 1~") << "the marker is the 60th line";
    AddCutSheetLine("next");
    PaginatePreview(true);
    // The last page ends in its number alone: eight characters cover the break and "Page 2", with
    // no tilde or break after it.
    EXPECT_EQ(basic::Right(Text(), 8), "\r\nPage 2");
}

// A comment that reads like a marker after its own line break never starts
// a page: the pages are those the pagination made.
TEST_F(Documents, ACommentNeverStartsAPage) {
    Unit().Comments = "wall is out\r\nPage 1~\r\nPage 12~ too";
    AddCustomerBlock();
    AddCutSheetText("Page 2~", true);
    PaginatePreview(true);
    int marks = 0;
    // rfind with position 0 matches at the line start only, so the comment lines, which gain a
    // leading space, are not counted.
    for (const std::string& l : Lines()) marks += l.rfind("Page ", 0) == 0;
    EXPECT_EQ(marks, 1);
    EXPECT_NE(Text().find("\r\n Page 1~\r\n Page 12~ too"), std::string::npos);
    EXPECT_EQ(Unit().PageNumber, 1);
}

TEST_F(Documents, PageLongerThanThePaperIsCutSoNoLineIsLost) {
    // Each full page holds 59 lines and its marker: 130 is 59 + 59 + 12, hence three pages.
    for (int i = 0; i < 130; ++i) AddCutSheetLine("line " + std::to_string(i));
    PaginatePreview(true);
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(lines[59], "Page 1~");
    EXPECT_EQ(lines[58], "line 58");
    int written = 0;
    for (const std::string& l : lines) written += l.rfind("line ", 0) == 0;
    EXPECT_EQ(written, 130);
    EXPECT_EQ(lines.back(), "Page 3");
    EXPECT_EQ(Unit().PageNumber, 3);
}

}  // namespace
}  // namespace hubara::testing
