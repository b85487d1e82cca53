// frmSwingara's commands and size entries: the quote questions of the cut
// sheet, the price view behind the blocking check, the date stamp, and
// sizes accepted as sixteenths.
#include <gtest/gtest.h>

#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/tests/swingara_fixture.h"
#include "platform/basic/dates.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;

class SwingaraCommandsTest : public testing::SwingaraTest {
  protected:
    SwingaraCommandsTest() {
        u.OptionsConfirmed = true;
        u.KOVGlassPricing = true;
    }
    UnitState& u = Unit();
};

TEST_F(SwingaraCommandsTest, TheQuoteOfTheCutSheet) {
    frmSwingara& f = Form();
    host.Answer("Enter Contact", "");
    host.Answer("Enter Contact", "");
    // A new configuration: asked; No gives a cut sheet without a number.
    host.Answer("Save to database?", "No");
    std::string none;
    f.AskSaveQuote(none);
    EXPECT_EQ(u.CutSheetQuote, "");
    host.Answer("Save to database?", "Yes");
    f.AskSaveQuote(none);
    const std::string saved = u.CutSheetQuote;
    EXPECT_FALSE(saved.empty());
    EXPECT_EQ(u.CurrentQuote, saved);
    // The next cut sheet asks nothing and uses that number.
    f.AskSaveQuote(none);
    EXPECT_EQ(u.CutSheetQuote, saved);

    // Opened from quote 12345: its own number, whatever the file is called.
    f.mnuSave.SetEnabled(true);
    u.CurrentQuote = "12345";
    u.UnitFilePath = home / "Quotes/A-00123.xml";
    host.Answer("Save changes to this quote?", "Yes");
    f.AskSaveQuote(none);
    EXPECT_EQ(u.CutSheetQuote, "12345");
    EXPECT_EQ(host.Boxes().back().title, "Quote: 12345");
    // A unit imported from door.xml holds no quote: a file name is no number.
    u.CurrentQuote.clear();
    u.UnitFilePath = home / "door.xml";
    host.Answer("Save changes to this quote?", "No");
    host.Answer("Save as a new quote?", "Yes");
    f.AskSaveQuote(none);
    EXPECT_EQ(host.Boxes().back().title, "Quote: ");
    EXPECT_NE(u.CutSheetQuote, "");
    EXPECT_NE(u.CutSheetQuote, saved);
}

TEST_F(SwingaraCommandsTest, TheDateStampNamesTheUserAndTheDay) {
    basic::SetClock([] { return basic::DateSerial(2024, 3, 14); });
    Start().UserName = "user1";
    frmSwingara& f = Form();
    f.CoverText.SetText("Call first");
    f.cmdDateStamp.Click();
    EXPECT_EQ(f.CoverText.Text(), "Call first Quoted by user1 on 03/14/24");
    basic::ResetClock();
}

TEST_F(SwingaraCommandsTest, SizesAreAcceptedAsSixteenths) {
    frmSwingara& f = Form();
    f.txtDoorWidth.SetText("28 7/16");
    f.txtDoorWidth.LostFocus();
    EXPECT_EQ(f.txtDoorWidth.Text(), "28.4375");
    EXPECT_EQ(f.txtTotal.Text(), "28.4375");
    f.txtDoorWidth.SetText("28.45");
    f.txtDoorWidth.LostFocus();
    EXPECT_EQ(f.txtDoorWidth.Text(), "28.5");
    // A text that is no size is refused, reset, and keeps the focus.
    host.AnswerOthers("OK");
    f.txtDoorWidth.SetText("abc");
    f.txtDoorWidth.LostFocus();
    EXPECT_EQ(f.txtDoorWidth.Text(), "0");
    EXPECT_EQ(host.Boxes().back().text, "Width Not a valid 16th");
    EXPECT_EQ(f.ActiveControl(), &f.txtDoorWidth);
}

TEST_F(SwingaraCommandsTest, AnErrorLineStopsThePriceView) {
    frmSwingara& f = Form();
    f.cmbDrGlass.SetText("Clear");
    f.cmbHingeType.SetListIndex(0);
    f.txtDoorWidth.SetText("30");
    f.txtDrHeight.SetText("72");
    f.txtUnitHeight.SetText("72");
    host.Answer("Correct errors before continuing", "OK");
    f.Command2.Click();  // no finish chosen
    EXPECT_EQ(host.Boxes().back().text, "Correct errors before continuing");
    EXPECT_EQ(u.EntryErrorFlag, 1);
}

}  // namespace
}  // namespace heavyglass
