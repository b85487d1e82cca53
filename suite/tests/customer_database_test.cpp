// The customer database dialog on the delivered schema: deleting the chosen
// customer only, saving an edit, and the discount boxes and factor code.
#include "suite/customer_database.h"

#include <gtest/gtest.h>

#include "platform/db/connection.h"
#include "platform/forms/testing/form_checks.h"
#include "platform/forms/testing/test_host.h"
#include "platform/ini/ini.h"
#include "platform/sys/testing/temp_folder.h"
#include "suite/customers.h"
#include "suite/factor_code.h"
#include "suite/order_header.h"

namespace suite {
namespace {

// Runs two dialogs, the customer database and the order header, against a temporary program folder
// filled from the template. Both starting rows are ACME GLASS of TULSA, told apart by number
// alone. The tests drive the dialogs' controls and then mostly query the table over a new
// connection, so they check what was stored and not just what the dialog shows. Message boxes go
// to the test host, and the answer to one is queued before the click that raises it.
class CustomerDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db::Connection c = Customer();
        // The template's own customers go first, so the row and item counts in the tests depend on
        // nothing but the rows inserted here.
        c.Execute("DELETE FROM CustomerData1");
        // One name under two numbers: a delete or an edit that went by name would touch both rows
        // and be noticed.
        for (const char* number : {"100", "200"})
            c.Execute("INSERT INTO CustomerData1 VALUES ('ACME GLASS', ?, 'B500', 'TULSA', 'OK')",
                      {number});
    }
    // Opens a new connection at each call. Tests read a row set after the temporary connection it
    // came from is gone, so a RowSet has to stay usable without its Connection.
    db::Connection Customer() {
        return OpenCustomerDb(folder.path(), DatabasePassword(folder.path()));
    }
    sys::testing::TempProgramFolder folder{sys::testing::TempProgramFolder::Fill::FromTemplate};
    forms::testing::TestHost host;
    // Takes a reference to host, so it is declared after it and is destroyed before it.
    forms::ScopedHost scoped{host};
};

TEST_F(CustomerDatabaseTest, DeletingRemovesTheChosenCustomerOnly) {
    frmData dialog;
    dialog.Load();
    ASSERT_EQ(dialog.lv.ItemCount(), 2);
    dialog.selectCustomer("200");
    // selectCustomer moves the selection in the list. The test then hands that index to SelectItem
    // itself, and the boxes are expected to show customer 200.
    dialog.SelectItem(dialog.lv.SelectedIndex());
    EXPECT_EQ(dialog.txtNumber.Text(), "200");
    // The question gives the name, which both rows share. The number left in the table is what
    // proves that the right one went.
    host.Answer("Are you sure you want to Delete ACME GLASS?", "Yes");
    dialog.cmdDelete.UserClick();
    db::RowSet left = Customer().Query("SELECT [Customer#] FROM CustomerData1");
    ASSERT_EQ(left.RecordCount(), 1);
    EXPECT_EQ(left.Fields(0).ToString(), "100");
    // The list has to drop the row as well, without the dialog being loaded again.
    EXPECT_EQ(dialog.lv.ItemCount(), 1);
}

TEST_F(CustomerDatabaseTest, SavingAnEditRebuildsTheFactorCode) {
    frmData dialog;
    dialog.Load();
    dialog.selectCustomer("100");
    dialog.SelectItem(dialog.lv.SelectedIndex());
    // Box 1 is the standard discount: B500 is read as 500 thousandths and shown with three
    // decimals.
    EXPECT_EQ(dialog.Factor(1).Text(), "0.500");
    // Box 0 is the hinge discount. 0.45 differs from the standard 0.5, so it earns its own group
    // and B500 becomes B500C450.
    dialog.Factor(0).SetText("0.45");
    dialog.cmdSave.UserClick();
    db::RowSet row =
        Customer().Query("SELECT FactorCode FROM CustomerData1 WHERE [Customer#] = '100'");
    EXPECT_EQ(row.Fields(0).ToString(), "B500C450");
    // A number not in the table raises an error, so a caller can't go on with the former selection
    // by mistake.
    EXPECT_THROW(dialog.selectCustomer("999"), basic::RuntimeError);
}

// A dealer adds a customer from the keyboard alone: each entry typed, then
// Enter to the next box in tab order, the factor code box left empty.
TEST_F(CustomerDatabaseTest, AddingFromTheKeyboardKeepsEachDiscountTyped) {
    frmData dialog;
    dialog.Show();
    dialog.mnuAddCustomer.UserClick();
    // The entries follow the tab order: number, name, city, state, factor code, then the standard,
    // hinge and third discounts. So .45 lands in the standard box and gives B450, .5 gives C500
    // and .4 gives S400.
    for (const char* entry : {"300", "beta", "reno", "nv", "", ".45", ".5", ".4"}) {
        // Typing goes to whichever box has the focus, so a change of tab order puts an entry in
        // the wrong place and the stored row shows it. The check below stops the test if the focus
        // is on something other than a text box.
        auto* box = dynamic_cast<forms::TextBox*>(dialog.ActiveControl());
        ASSERT_NE(box, nullptr) << "before " << entry;
        box->UserText(entry);
        dialog.PressKey(nullptr, forms::vbKeyReturn);
    }
    // Passing the empty factor code box with Enter must not raise a message.
    EXPECT_EQ(host.Messages(), std::vector<std::string>{});
    dialog.cmdSave.UserClick();
    db::RowSet row = Customer().Query(
        "SELECT CustomerName, FactorCode FROM CustomerData1 WHERE [Customer#] = '300'");
    ASSERT_EQ(row.RecordCount(), 1);
    // Typed as beta: the name is stored in capitals.
    EXPECT_EQ(row.Fields(0).ToString(), "BETA");
    EXPECT_EQ(row.Fields(1).ToString(), "B450C500S400");

    // Nothing to build the code from: saving says what is missing.
    dialog.mnuAddCustomer.UserClick();
    // The discount boxes stay empty, so the standard discount is what stops the save.
    for (forms::TextBox* box :
         {&dialog.txtNumber, &dialog.txtName, &dialog.txtCity, &dialog.txtState})
        box->SetText("X");
    host.Answer("Standard Discount Required", "OK");
    dialog.cmdSave.UserClick();
    // The two starting rows and BETA: the refused save has added nothing.
    EXPECT_EQ(Customer().Query("SELECT * FROM CustomerData1").RecordCount(), 3);
    dialog.Unload();
}

// Every box of the two dialogs carries its caption; the customer dialog's
// discounts stand in the order their tab order reaches them.
TEST_F(CustomerDatabaseTest, EveryBoxHasItsLabel) {
    frmData dialog;
    EXPECT_EQ(
        forms::testing::MissingLabels(
            dialog, {"Go To Customer #", "Customer Number", "Customer Name", "City", "State",
                     "Factor Code", "Discount", "Standard ", "Lumora Hinge ", "Tvn Pv / Hng"}),
        std::vector<std::string>{});
    EXPECT_LT(dialog.Factor(1).TabIndex(), dialog.Factor(0).TabIndex());
    EXPECT_LT(dialog.Factor(0).TabIndex(), dialog.Factor(2).TabIndex());
    frmHeader header;
    EXPECT_EQ(forms::testing::MissingLabels(
                  header, {"Customer Number", "Customer Name", "City", "State", "Date Entered",
                           "Part Number", "Order Number", "Build Date", "Ship Date", "Ship Via",
                           "Comments", "Lead Time"}),
              std::vector<std::string>{});
}

TEST_F(CustomerDatabaseTest, DiscountBoxesAndFactorCodes) {
    // A discount equal to the standard gets no group: 0.5, 0.5, 0.45 gives B500S450. With both
    // others blank the standard stands alone as B500, but one blank beside a filled one, or a
    // blank standard, gives an empty code.
    struct Case {
        const char *standard, *hinge, *tevana, *code;
    } cases[] = {
        {"0.5", "0.5", "0.45", "B500S450"},
        {"0.5", "0.45", "0.45", "B500C450S450"},
        {"0.5", "", "", "B500"},
        {"0.5", "0.45", "", ""},
        {"", "0.45", "0.45", ""},
        {"0.5", "0.5", "0.5", "B500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildFactorCodeOf(c.standard, c.hinge, c.tevana), c.code)
            << c.standard << "/" << c.hinge << "/" << c.tevana;
    std::optional<FactorBoxes> b = SplitFactorBoxes("B500");
    ASSERT_TRUE(b);
    // The reverse of leaving out an equal discount: with no C group the hinge box takes the
    // standard 0.5.
    EXPECT_DOUBLE_EQ(b->hinge, 0.5);
    EXPECT_FALSE(SplitFactorBoxes(""));
    // No B group: the dealer's standard factor, as the order header takes it.
    modINI::WriteSetting("CUSTOMER", "StdFactor", "0.6", modINI::SettingsFile());
    b = SplitFactorBoxes("C450");
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->standard, 0.6);
    EXPECT_DOUBLE_EQ(b->hinge, 0.45);
    Header h;
    h.FactorCode = "C450";
    // The header works out the same code by its own method. Both must fall back to StdFactor, or
    // an order would be priced differently from what the customer dialog shows.
    h.FCode();
    EXPECT_DOUBLE_EQ(h.HvnFactor, 0.6);
}

TEST_F(CustomerDatabaseTest, TheHeaderFillsACustomerByNameOrNumber) {
    // Inserted before Load, so that BETA is among the names the dialog offers.
    Customer().Execute(
        "INSERT INTO CustomerData1 VALUES ('BETA', '300', 'B450C500', 'RENO', 'NV')");
    frmHeader dialog;
    dialog.Load();
    dialog.cmbName.UserPick(dialog.cmbName.FindEntry("BETA"));
    EXPECT_EQ(dialog.cmbNumber.Text(), "300");
    EXPECT_EQ(dialog.Label8.Caption(), "B450C500");
    // The C500 group, read as 0.5, has reached the header and not just the caption.
    EXPECT_DOUBLE_EQ(dialog.header.LmFactor, 0.5);
    dialog.cmbName.UserText("BETAX");  // retyped: no factor any more
    EXPECT_EQ(dialog.Label8.Caption(), "no factor");
    EXPECT_EQ(dialog.header.FactorCode, "");
    // The Default button names another customer: the picked one's code goes too.
    dialog.cmbName.UserPick(dialog.cmbName.FindEntry("BETA"));
    ASSERT_EQ(dialog.header.FactorCode, "B450C500");
    dialog.Command1.UserClick();
    EXPECT_EQ(dialog.Label8.Caption(), "no factor");
    EXPECT_EQ(dialog.header.FactorCode, "");
    EXPECT_EQ(dialog.header.CustomerName, dialog.cmbName.Text());

    // A number two customers share asks which one.
    frmHeader other;
    other.Load();
    // Typed while the numbers are still 100 and 200. The update below makes them ACME100 and
    // ACME200, so ACME then fits two customers.
    other.cmbNumber.UserText("ACME");
    // Runs when a form is shown modally and stands in for the person choosing. The reference cast
    // throws if the form is not the customer chooser.
    host.onModal = [](forms::Form& f) {
        auto& choose = dynamic_cast<frmCustomer&>(f);
        EXPECT_EQ(choose.cmbCustomer.ListCount(), 2);
        choose.cmbCustomer.UserPick(0);
    };
    Customer().Execute(
        "UPDATE CustomerData1 SET [Customer#] = 'ACME' || [Customer#] "
        "WHERE CustomerName = 'ACME GLASS'");
    // The dialog was loaded before the numbers changed, so it has to read the customers again
    // before the search.
    other.ReadCustomers();
    other.FindCustomerByNumber();
    EXPECT_EQ(other.cmbName.Text(), "ACME GLASS");
    EXPECT_EQ(other.txCity.Text(), "TULSA");
}

}  // namespace
}  // namespace suite
