/*
 * Drives the parts view through a test host that answers its prompts, and checks the captions, the
 * rows and the shared parts list behind them. The fixture fills the parts and glass tables and
 * builds the list from a product with fixed rules; a test then queues its answers, acts on the
 * view and compares. Answers must be queued before the action that asks for them. The same tests
 * run under several program profiles, with a separate group for the one whose glass is shown with
 * a surcharge.
 */
#include <gtest/gtest.h>

#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/parts/frm_parts_show.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/testing/product_form.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/basic/dates.h"

namespace heavyglass {
namespace {

using mParts::PartsList;
using mParts::PartsListRow;
using SharedVariables::Unit;
using testing::ProgramRun;

// A product whose rules list two hinges and a bar, unless the list is locked.
class RuledProduct : public testing::ProductForm {
  public:
    // A rebuild comes through here, so returning before the clear is what keeps a locked list.
    // Unlocked, the rows are made anew and earlier edits are lost.
    void AddUnitParts() override {
        if (Unit().partsLocked) return;
        mParts::ClearPartsList();
        mParts::AddPart("HINGE1", 2, 2);
        mParts::AddPart("BAR", 34.0625 / 98, 1, "34~");
    }
};

// A dealer's unit in the maker's glass on a small parts table, with the
// glass price table of two lites, the second not priced.
class PartsViewTest : public ::testing::TestWithParam<const Program*> {
  protected:
    PartsViewTest() {
        UnitState& u = Unit();
        u.PartsRows.AddRecord({"HINGE1", "Hinge", 50.0, "-CH", 60.0, "-PB", 0.0, "", 0.0, "", 0.0,
                               "", db::GridValue(), db::GridValue(), 70.0, "", db::GridValue(),
                               db::GridValue(), 0.0});
        u.PartsRows.AddRecord({"BAR", "Bar", 10.0, "-CH", 10.0, "", 0.0, "", 0.0, "", 0.0, "",
                               db::GridValue(), db::GridValue(), 10.0, "", db::GridValue(),
                               db::GridValue(), 98.0});
        u.ControlRows.AddRecord({"2030-12-31", "valid through", 1});
        u.ControlRows.AddRecord({"2020-01-01", "switch", 2});
        u.KOVGlassPricing = true;
        u.ColorCode = 0;
        basic::SetClock([] { return basic::DateSerial(2027, 3, 1); });
        mGlass::ResetPriceTable();
        auto& table = mGlass::GlassPriceTable();
        // The first row carries the unit's totals. Each lite after it has its price in cell 0,
        // followed by pairs of a measure and its price: 20 for 900 and 100 for 100 make 1000. The
        // last row has a measure but no price, so the view must leave it out.
        table.front()[1] = "1000";
        table.emplace_back();
        table.back()[0] = "1000", table.back()[1] = "20", table.back()[2] = "900";
        table.back()[3] = "100", table.back()[4] = "100";
        table.emplace_back();
        table.back()[1] = "20";  // area without a price
        // The glass table is filled before this, so the totals count the glass of 1000.
        mParts::BuildPartsList(product);
    }
    ~PartsViewTest() override { basic::ResetClock(); }
    frmPartsShow& Open() {
        view.Show(forms::vbModal);
        return view;
    }
    // Double-clicks row `item` of the parts list.
    void Edit(int item) {
        // Rows of the view count from 1 while PartsList counts from 0: item 2 is PartsList()[1].
        view.plv.SetSelectedIndex(item);
        view.plv_DblClick();
    }
    std::string Row(int item) const {
        const auto& i = view.plv.ListItem(item);
        std::string text = i.text;
        for (const std::string& s : i.subItems) text += " | " + s;
        return text;
    }

    // Members are built in this order, so the program run exists before the host reference, the
    // product and the view, and is destroyed after them.
    ProgramRun run{GetParam() ? *GetParam() : kSwingara};
    forms::testing::TestHost& host = run.host;
    RuledProduct product;
    frmPartsShow view;
};

class PartsView : public PartsViewTest {};

TEST_P(PartsView, ShowsTheRowsThePricedLitesAndThePriceLines) {
    frmPartsShow& v = Open();
    ASSERT_EQ(v.plv.ItemCount(), 2);
    EXPECT_EQ(Row(1), "2 | Hinge |  | 100.00");
    EXPECT_EQ(v.plv.ListItem(1).toolTip, "HINGE1-CH");
    EXPECT_EQ(Row(2), "1 | Bar | 34~ | 5.00");
    // The rows add up to 100.00 + 5.00, and with the maker's glass the list price is 1105.
    EXPECT_EQ(v.lblParts.Caption(), "105");
    EXPECT_EQ(v.lblGlass.Caption(), "1000");
    ASSERT_EQ(v.glv.ItemCount(), 1);
    EXPECT_EQ(v.glv.ListItem(1).text, "1000");
    EXPECT_EQ(v.glv.SubItem(1, 1), "20");
    EXPECT_EQ(v.glv.SubItem(1, 2), "900");
    EXPECT_EQ(v.lblTotal.Caption(), "1105 Unit List Price ea.");
    EXPECT_EQ(v.lblNet.Caption(), mParts::PriceLines().Net);
    EXPECT_FALSE(v.lblCustGlass.Visible());
    EXPECT_EQ(v.cmdLock.Caption(), "Lock Parts List");
}

TEST_P(PartsView, CustomerGlassAndGlassOnRequest) {
    Unit().KOVGlassPricing = false;
    mGlass::GlassPriceTable().front()[2] = "300";
    mParts::PriceSummary();
    frmPartsShow& v = Open();
    EXPECT_EQ(v.lblGlass.Caption(), "300 Customer's Glass Price");
    EXPECT_TRUE(v.lblCustGlass.Visible());
    EXPECT_EQ(v.glv.ItemCount(), 1);
    // Rain: no glass price to show.
    Unit().PriceOnRequest = true;
    // The view is refilled without being reopened, so the labels and rows from the first fill must
    // be cleared by the fill itself.
    v.FillPartsList();
    EXPECT_EQ(v.glv.ItemCount(), 0);
    EXPECT_EQ(v.lblGlass.Caption(), "");
}

TEST_P(PartsView, EditingARowChangesItsQuantityCommentAndPrices) {
    frmPartsShow& v = Open();
    host.Answer("Enter new quantity", "2.5");
    host.Answer("Enter new comment", "spare");
    Edit(2);
    // The number typed goes into both the price quantity and the piece count, and the line price
    // follows: 2.5 x 10.00 = 25.00. With the hinges at 100 the parts come to 125.
    EXPECT_EQ(PartsList()[1], (PartsListRow{"BAR", "2.5", "2.5", "spare", "25.00", "10.00"}));
    EXPECT_EQ(host.Calls().back().title, "Change comment for Bar");
    EXPECT_EQ(v.lblParts.Caption(), "125");
    EXPECT_EQ(v.lblTotal.Caption(), "1125 Unit List Price ea.");
    EXPECT_TRUE(v.Edited());
    // Not a number: nothing changes. Cancel on the comment empties it.
    host.Answer("Enter new quantity", "two");
    Edit(1);
    EXPECT_EQ(PartsList()[0][mParts::PriceQuantity], "2");
    host.Answer("Enter new quantity", "3");
    // Cancelling the comment does not undo the quantity entered before it: the row still goes to 3
    // pieces at 30.00.
    host.Answer("Enter new comment", "Cancel");
    Edit(2);
    EXPECT_EQ(PartsList()[1], (PartsListRow{"BAR", "3", "3", "", "30.00", "10.00"}));
}

TEST_P(PartsView, LockingNeedsAReasonAndKeepsTheRows) {
    frmPartsShow& v = Open();
    host.Answer("Locking the parts list means", "Cancel");
    v.cmdLock_Click();
    EXPECT_FALSE(Unit().partsLocked);
    EXPECT_EQ(v.cmdLock.Caption(), "Lock Parts List");

    host.Answer("Enter new quantity", "4");
    host.Answer("Enter new comment", "");
    Edit(1);
    host.Answer("Locking the parts list means", "site measure");
    v.cmdLock_Click();
    EXPECT_TRUE(Unit().partsLocked);
    EXPECT_EQ(Unit().LockReason, "site measure by dealer");
    EXPECT_EQ(v.cmdLock.Caption(), "Unlock Parts List");
    // Locking does not rebuild, so the edited 4 stands where the rules would list 2.
    EXPECT_EQ(PartsList()[0][mParts::PieceCount], "4");
    // A locked list is not edited, and a recompute keeps it.
    host.Answer("Unlock parts list to make changes", "OK");
    Edit(1);
    mParts::BuildPartsList(product);
    EXPECT_EQ(PartsList()[0][mParts::PieceCount], "4");
    // Unlocking rebuilds the rows from the rules.
    v.cmdLock_Click();
    EXPECT_FALSE(Unit().partsLocked);
    EXPECT_EQ(Unit().LockReason, "");
    EXPECT_EQ(PartsList()[0][mParts::PieceCount], "2");
}

// Closing after an edit asks to lock it: No, and Yes without a reason, keep
// the edits unlocked; Yes with a reason locks them.
TEST_P(PartsView, ClosingAfterAnEditOffersTheLock) {
    const std::pair<const char*, const char*> cases[] = {
        {"No", nullptr}, {"Yes", "Cancel"}, {"Yes", "cut on site"}};
    for (const auto& [lock, reason] : cases) {
        SCOPED_TRACE(std::string(lock) + " " + (reason ? reason : ""));
        // Each pass starts unlocked with fresh rows, so the 5 found after closing comes from that
        // pass's own edit and not from a list locked before.
        mParts::Unlock();
        mParts::BuildPartsList(product);
        frmPartsShow v;
        v.Show(forms::vbModal);
        host.Answer("Enter new quantity", "5");
        host.Answer("Enter new comment", "");
        v.plv.SetSelectedIndex(1);
        v.plv_DblClick();
        host.Answer("Do you want to lock the changes made to the parts list?", lock);
        if (reason) host.Answer("Locking the parts list means", reason);
        v.Unload();
        EXPECT_EQ(PartsList()[0][mParts::PieceCount], "5");
        EXPECT_EQ(Unit().partsLocked, std::string(reason ? reason : "") == "cut on site");
    }
    // Nothing edited: nothing asked.
    frmPartsShow v;
    v.Show(forms::vbModal);
    v.Unload();
    // Three message boxes for the three edited views: the last view, closed without an edit, added
    // none, and the prompts for a reason are not counted as message boxes.
    EXPECT_EQ(host.Count(forms::testing::HostCall::Kind::MsgBox), 3);
}

INSTANTIATE_TEST_SUITE_P(Programs, PartsView, ::testing::Values(&kSwingara, &kAxlara));

class TurnaraPartsView : public PartsViewTest {};

// The pivot-door program shows its glass with the surcharge, and none of
// it while the customer supplies the glass.
TEST_P(TurnaraPartsView, GlassCarriesTheSurcharge) {
    frmPartsShow& v = Open();
    // The surcharge multiplies prices by 1.1405: 1000 becomes 1140.50 and 900 becomes 1026.45. The
    // measures between them, 20 and 100, must stay as they are.
    EXPECT_EQ(v.lblGlass.Caption(), "1140.50");
    EXPECT_EQ(v.glv.ListItem(1).text, "1140.50");
    EXPECT_EQ(v.glv.SubItem(1, 1), "20");       // a measure
    EXPECT_EQ(v.glv.SubItem(1, 2), "1026.45");  // its price
    EXPECT_EQ(v.glv.SubItem(1, 3), "100");
    // Here customer glass blanks the label, the total and the rows, while the programs tested
    // above go on showing the lites and the customer's price.
    Unit().KOVGlassPricing = false;
    v.FillPartsList();
    EXPECT_EQ(v.Label5.Caption(), "");
    EXPECT_EQ(v.lblGlass.Caption(), "");
    EXPECT_EQ(v.glv.ItemCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, TurnaraPartsView, ::testing::Values(&kTurnara));

}  // namespace
}  // namespace heavyglass
