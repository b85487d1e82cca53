// frmSwingara's commands and size entries: the quote questions of the cut
// sheet, the price view behind the blocking check, the date stamp, and
// sizes accepted as sixteenths.
#include <gtest/gtest.h>

#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/dialogs/extra_hardware.h"
#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/tests/swingara_fixture.h"
#include "platform/basic/dates.h"
#include "platform/sys/paths.h"
#include "suite/quote_rows.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;

// Holds the unit by reference, so a value set through u is the one the form reads, and what the
// form's commands store can be checked directly.
class SwingaraCommandsTest : public testing::SwingaraTest {
  protected:
    SwingaraCommandsTest() {
        u.OptionsConfirmed = true;
        u.KOVGlassPricing = true;
    }
    UnitState& u = Unit();
};

// Takes AskSaveQuote through five calls on one unit: declined, saved, saved again, opened from a
// quote, and imported from a file. Each call starts from the state the one before it left, so the
// blocks cannot be reordered.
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
    // Kept for two later comparisons: saving again must give the same number, while saving the
    // imported unit as a new quote must give a different one.
    const std::string saved = u.CutSheetQuote;
    EXPECT_FALSE(saved.empty());
    EXPECT_EQ(u.CurrentQuote, saved);
    // The quote's file was written with its row: the next cut sheet holds
    // that quote and keeps its number.
    host.Answer("Save changes to this quote?", "Yes");
    f.AskSaveQuote(none);
    EXPECT_TRUE(sys::IsRegularFile(suite::QuoteFilePath(saved)));
    EXPECT_EQ(u.CutSheetQuote, saved);

    // Opened from quote 12345: its own number, whatever the file is called.
    f.menus.mnuSave->SetEnabled(true);
    // The quote number and the file name differ on purpose. A number taken from the path would
    // show as 00123 in the title or in CutSheetQuote.
    u.CurrentQuote = "12345";
    u.UnitFilePath = home / "Quotes/A-00123.xml";
    host.Answer("Save changes to this quote?", "Yes");
    f.AskSaveQuote(none);
    EXPECT_EQ(u.CutSheetQuote, "12345");
    EXPECT_EQ(host.Boxes().back().title, "Quote: 12345");
    // A unit imported from door.xml holds no quote: a file name is no number.
    u.CurrentQuote.clear();
    u.UnitFilePath = home / "door.xml";
    // Refusing the change leads to a second question, and only that Yes gives the unit a new
    // number.
    host.Answer("Save changes to this quote?", "No");
    host.Answer("Save as a new quote?", "Yes");
    f.AskSaveQuote(none);
    EXPECT_EQ(host.Boxes().back().title, "Quote: ");
    EXPECT_NE(u.CutSheetQuote, "");
    EXPECT_NE(u.CutSheetQuote, saved);
}

TEST_F(SwingaraCommandsTest, TheDateStampNamesTheUserAndTheDay) {
    // The clock is fixed so that the stamp reads the same on every run. It is put back at the end,
    // because later tests would otherwise see this day too.
    basic::SetClock([] { return basic::DateSerial(2024, 3, 14); });
    Start().UserName = "user1";
    frmSwingara& f = Form();
    f.notes.CoverText.SetText("Call first");
    f.Get<forms::CommandButton>("cmdDateStamp").Click();
    // The stamp goes behind the text already there, separated by a space, and replaces nothing.
    EXPECT_EQ(f.notes.CoverText.Text(), "Call first Quoted by user1 on 03/14/24");
    basic::ResetClock();
}

TEST_F(SwingaraCommandsTest, SizesAreAcceptedAsSixteenths) {
    frmSwingara& f = Form();
    f.txtDoorWidth.SetText("28 7/16");
    f.txtDoorWidth.LostFocus();
    EXPECT_EQ(f.txtDoorWidth.Text(), "28.4375");
    // Without panels the total opening follows the door width alone.
    EXPECT_EQ(f.txtTotal.Text(), "28.4375");
    // 28.45 is 455.2 sixteenths. It goes up to 456, which is 28.5; rounding to the nearest would
    // give 455, or 28.4375.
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

TEST_F(SwingaraCommandsTest, TheStockLitesDoorHeight) {
    frmSwingara& f = Form();
    u.StockLiteIndex = 1;
    u.drBtmGap = 0.375, u.drTopGap = 0.1875;
    // This is 71.625 plus the bottom gap of 0.375. The top gap does not count here, and the
    // threshold below adds 0.5.
    EXPECT_DOUBLE_EQ(f.StockLiteDoorHeight(), 72);
    u.Threshold = true;
    EXPECT_DOUBLE_EQ(f.StockLiteDoorHeight(), 72.5);
    u.Threshold = false;
    // Panels not to soffit under a header that reaches the unit height.
    u.RightSlots[0].Kind = "Inline";
    u.PanelInstall = 0, u.AtTop = 5;
    f.txtDrHeight.SetText("80");
    f.txtUnitHeight.SetText("80");
    // The sum is 73.4375: under the header the top gap and a further 1.25 are added to the 72 of
    // the plain case. With the unit at 84 the door no longer reaches the header, and the height
    // falls back to 72.
    EXPECT_DOUBLE_EQ(f.StockLiteDoorHeight(), 71.625 + 0.375 + 0.1875 + 1.25);
    f.txtUnitHeight.SetText("84");
    EXPECT_DOUBLE_EQ(f.StockLiteDoorHeight(), 72);
}

class SwingaraLevelTest : public SwingaraCommandsTest {
  protected:
    // A door with an inline panel on each side, the unit as tall as given.
    frmSwingara& Unit80(const char* unit) {
        // The 80 in the name is the door height; the unit height is the argument, for example 104.
        // Both edges of door and unit start equal, so any difference found later comes from the
        // level dialog.
        frmSwingara& f = Form();
        f.txtDoorWidth.SetText("30");
        for (auto* side : {&u.LeftSlots, &u.RightSlots}) {
            (*side)[0].Kind = "Lev Inline";
            (*side)[0].HeightL = (*side)[0].HeightR = 80;
        }
        for (forms::TextBox* b : {&f.txtDrHeight, &f.txtDrHeight2}) b->SetText("80");
        for (forms::TextBox* b : {&f.txtUnitHeight, &f.txtUnitHeight2}) b->SetText(unit);
        return f;
    }
    // The dealer's answer in the level detail: curb and soffit, OK or level.
    void Answer(const char* curb, const char* level, const char* soffit, const char* head,
                bool setToLevel = false) {
        // The handler runs only when the dialog opens, after this method has returned, so it
        // captures by copy. The copied pointers stay valid because the tests pass string literals.
        host.onModal = [=, this](forms::Form& form) {
            auto* d = dynamic_cast<frmLevelDetail*>(&form);
            // Other modal forms are left alone.
            if (!d) return;
            // Recorded before anything is picked, so it shows what the form handed to the dialog
            // and not the answers given here.
            prepared = {d->AppliesTo, d->ForHeight, d->cmbDoorHt.Text(), d->cmbLevelSide.Text()};
            d->cmbLevelMovement.UserPick(d->cmbLevelMovement.FindEntry(curb));
            d->cmbHeadMovement.UserPick(d->cmbHeadMovement.FindEntry(soffit));
            for (auto [box, text] :
                 {std::pair{&d->txtLevelValue, level}, {&d->txtHeadValue, head}}) {
                box->SetFocus();
                box->UserText(text);
            }
            (setToLevel ? d->cmdLevel : d->cmdOK).UserClick();
        };
    }
    std::vector<std::string> prepared;
};

TEST_F(SwingaraLevelTest, TheRightEdgeFollowsTheCurbAndThePanelsTheirEdge) {
    frmSwingara& f = Unit80("80");
    EXPECT_FALSE(f.UnitTallerThanDoor());
    Answer("Fall", "0.5", "Rise", "0");
    f.cmdLevel.UserClick();
    // The left edge is the one the height is given for and the right edge is the one that moves,
    // as the following heights show.
    EXPECT_EQ(prepared, (std::vector<std::string>{"Door Height", "80", "Left", "Right"}));
    EXPECT_EQ(u.drLevVal, 0.5);
    EXPECT_EQ(f.txtDrHeight2.Text(), "80.5");
    // The unit is no taller than the door, so its right edge moves along with the door's: 80 +
    // 0.5.
    EXPECT_EQ(f.txtUnitHeight2.Text(), "80.5");
    EXPECT_TRUE(f.txtDrHeight2.Visible() && f.txtUnitHeight2.Visible());
    EXPECT_EQ(u.RightSlots[0].HeightL, 80.5);
    // Slot 4 holds no panel and started at 0, so the shift alone remains.
    EXPECT_EQ(u.RightSlots[4].HeightR, 0.5) << "every position moves, panel or not";
    // The left panel stands at the edge that did not move.
    EXPECT_EQ(u.LeftSlots[0].HeightR, 80);
    EXPECT_EQ(u.strDoorLev, " The curb should Fall by 0.5 inches ");

    // Set to Level: the moving edge takes the other edge's heights again.
    Answer("Fall", "0.5", "Rise", "0", true);
    // The fall of 0.5 is still entered in the dialog, but the level button overrides it: the value
    // becomes 0 and the second heights are hidden again.
    f.cmdLevel.UserClick();
    EXPECT_EQ(u.drLevVal, 0);
    EXPECT_EQ(f.txtDrHeight2.Text(), "80");
    EXPECT_EQ(u.RightSlots[0].HeightL, 80);
    EXPECT_FALSE(f.txtDrHeight2.Visible());
    EXPECT_EQ(u.strDoorLev, " Level Curb ");
}

TEST_F(SwingaraLevelTest, AboveTheDoorTheSoffitMovesOnlyTheUnitHeight) {
    frmSwingara& f = Unit80("104");
    // Compared as texts, 104 would sort before 80 and the answer would be false.
    EXPECT_TRUE(f.UnitTallerThanDoor()) << "104 is taller than 80 as numbers";
    Answer("Fall", "0", "Rise", "0.25");
    f.cmdLevel.UserClick();
    EXPECT_EQ(prepared[0], "Unit Height");
    EXPECT_EQ(prepared[1], "104");
    EXPECT_EQ(u.drHeadVal, 0.25);
    EXPECT_EQ(f.txtUnitHeight2.Text(), "104.25");
    EXPECT_EQ(f.txtDrHeight2.Text(), "80");
    // The right panel takes the soffit's 0.25 although the door beside it keeps its 80.
    EXPECT_EQ(u.RightSlots[0].HeightR, 80.25);
}

TEST_F(SwingaraLevelTest, TheLeftEdgeMovesWhenTheLevelSideIsLeft) {
    frmSwingara& f = Unit80("80");
    // Must be set before the click, since the dialog takes its level side from the unit.
    u.drLevSide = "Left";
    host.onModal = [this](forms::Form& form) {
        auto* d = dynamic_cast<frmLevelDetail*>(&form);
        if (!d) return;
        prepared = {d->ForHeight, d->cmbDoorHt.Text(), d->cmbLevelSide.Text()};
        d->cmbLevelMovement.UserPick(d->cmbLevelMovement.FindEntry("Rise"));
        d->txtLevelValue.SetFocus();
        d->txtLevelValue.UserText("0.5");
        d->cmdOK.UserClick();
    };
    f.cmdLevel.UserClick();
    EXPECT_EQ(prepared, (std::vector<std::string>{"80", "Right", "Left"}));
    EXPECT_EQ(u.drLevVal, 0.5) << "a left rise is the right edge lower: the value turns";
    // A rise of 0.5 on the left shortens that edge: 80 - 0.5 = 79.5. The stored value is positive,
    // the same as for a fall of 0.5 on the right.
    EXPECT_EQ(f.txtDrHeight.Text(), "79.5");
    EXPECT_EQ(f.txtUnitHeight.Text(), "79.5");
    // A left panel meets the door with its right edge and a right panel with its left edge, so
    // HeightR is checked here and HeightL on the line after.
    EXPECT_EQ(u.LeftSlots[0].HeightR, 79.5);
    EXPECT_EQ(u.RightSlots[0].HeightL, 80);
}

TEST_F(SwingaraCommandsTest, TheFrenchLeavesComeFromTheirDialog) {
    frmSwingara& f = Form();
    f.txtDoorWidth.SetText("60");
    f.optFrench.UserClick();
    EXPECT_TRUE(f.cmdFrench.Visible() && f.cmdFrench.Enabled());
    // The leaves start as equal halves of the 60-inch door.
    EXPECT_EQ(f.D1(), 30);
    host.onModal = [](forms::Form& form) {
        auto* d = dynamic_cast<frmFrench*>(&form);
        if (!d) return;
        d->txtD1.SetFocus();
        d->txtD1.UserText("28 1/2");
        d->cmdOK.UserClick();
    };
    f.cmdFrench.UserClick();
    EXPECT_EQ(f.D1(), 28.5);
    // Only the first leaf was entered; the second is the rest of the door, 60 - 28.5.
    EXPECT_EQ(f.D2(), 31.5) << "the recompute keeps leaves that add up to the door";
}

TEST_F(SwingaraCommandsTest, BothHardwareMenusOpenTheExtraHardware) {
    frmSwingara& f = Form();
    int item = 19;
    // Captures item by reference: the handler is installed once but fills a different box at each
    // opening, 19 for the first menu and 20 for the second. The second menu therefore cannot pass
    // on the count the first one left.
    host.onModal = [&](forms::Form& form) {
        auto* d = dynamic_cast<frmHardware*>(&form);
        if (!d) return;
        d->vCH(item).SetText("2");
        d->Unload();
    };
    for (forms::Menu* menu : {f.menus.mnuXHardware, f.menus.mnuAddSupport}) {
        EXPECT_TRUE(menu->Enabled()) << menu->Name();
        menu->UserClick();
        EXPECT_EQ(u.xHardware[item], 2) << menu->Name();
        ++item;
    }
}

TEST_F(SwingaraCommandsTest, AnErrorLineStopsThePriceView) {
    frmSwingara& f = Form();
    // Glass, hinge type and sizes are filled in, which leaves the finish as the entry this test
    // omits on purpose.
    f.glassFrame.cmbDrGlass.SetText("Clear");
    f.cmbHingeType.SetListIndex(0);
    f.txtDoorWidth.SetText("30");
    f.txtDrHeight.SetText("72");
    f.txtUnitHeight.SetText("72");
    host.Answer("Correct errors before continuing", "OK");
    f.commands.Command2.Click();  // no finish chosen
    EXPECT_EQ(host.Boxes().back().text, "Correct errors before continuing");
    EXPECT_EQ(u.EntryErrorFlag, 1);
}

}  // namespace
}  // namespace heavyglass
