// The dealer's customer database: table CustomerData1 and the dialog
// frmData ("Customer Database") that lists, finds, adds, edits and deletes
// customers and turns the three discount boxes into a factor code. Class
// data opens it; Hubara's main menu and the order header of every program
// use it.
#pragma once

#include <string>

#include "platform/db/grid.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace suite {

class data {
  public:
    // Shows frmData modally on the customer database of the program folder.
    void Init(const std::string& programFolder);
};

class frmData : public forms::Form {
  public:
    frmData();

    // -1 idle, 0 adding, 1 editing, 2 deleting.
    int mode = -1;
    db::Grid customers;

    void Form_Load() override;

    void loadCustomers();
    void selectCustomer(const std::string& number);
    void SelectItem(int item);
    void ResetFields();
    // Fills the boxes the save needs; RuntimeError 100 with the first
    // missing item's message.
    void CheckData();
    void AddToDatabase();
    void EditRecord();
    void DeleteFromDatabase();
    void SortCustomerList(int column);
    void ShowFactorBoxes(const std::string& code);
    void BuildFactorCode();

    forms::Menu& mnuFile = AddMenu("mnuFile", "&File");
    forms::Menu& mnuExit = AddMenu("mnuExit", "E&xit", &mnuFile);
    forms::Menu& mnuAddCustomer = AddMenu("mnuAddCustomer", "&Add Customer");
    forms::ListView& lv = Add<forms::ListView>("lv", {.width = 8100});
    forms::Label& lblStart =
        Add<forms::Label>("lblStart", {.caption = "Go To Customer #", .width = 1400});
    forms::TextBox& tStart = Add<forms::TextBox>("tStart", {.sameRow = true, .width = 1200});
    forms::Label& lblNumber =
        Add<forms::Label>("lblNumber", {.caption = "Customer Number", .width = 1400});
    forms::TextBox& txtNumber = Add<forms::TextBox>("txtNumber", {.sameRow = true, .width = 1200});
    forms::Label& lblName =
        Add<forms::Label>("lblName", {.caption = "Customer Name", .sameRow = true, .width = 1300});
    forms::TextBox& txtName = Add<forms::TextBox>("txtName", {.sameRow = true, .width = 3000});
    forms::Label& lblCity = Add<forms::Label>("lblCity", {.caption = "City", .width = 1400});
    forms::TextBox& txtCity = Add<forms::TextBox>("txtCity", {.sameRow = true, .width = 2400});
    forms::Label& lblState =
        Add<forms::Label>("lblState", {.caption = "State", .sameRow = true, .width = 500});
    forms::TextBox& txtState = Add<forms::TextBox>("txtState", {.sameRow = true, .width = 500});
    forms::Label& lblFactorCode = Add<forms::Label>(
        "lblFactorCode", {.caption = "Factor Code", .sameRow = true, .width = 1000});
    forms::TextBox& txtFactor = Add<forms::TextBox>("txtFactor", {.sameRow = true, .width = 1200});
    forms::Label& lblDiscount = Add<forms::Label>("lblDiscount", {.caption = "Discount"});
    forms::ControlArray<forms::TextBox>& Factor = AddDiscountBoxes();
    forms::CommandButton& cmdSave = Add<forms::CommandButton>("cmdSave", {.caption = "&Save"});
    forms::CommandButton& cmdCancel =
        Add<forms::CommandButton>("cmdCancel", {.caption = "Ca&ncel", .sameRow = true});
    forms::CommandButton& cmdDelete =
        Add<forms::CommandButton>("cmdDelete", {.caption = "&Delete", .sameRow = true});
    forms::CommandButton& cmdClose =
        Add<forms::CommandButton>("cmdClose", {.caption = "&Close", .sameRow = true});

  private:
    // Factor(1) standard, Factor(0) hinge, Factor(2) Tevana, each behind its
    // label, in this tab order.
    forms::ControlArray<forms::TextBox>& AddDiscountBoxes();
    void EnableEdits(bool all);
    void Wire();
    void WireChecks();
    void Save();
    void Cancel();
    void AddCustomer();
    void DeleteChosen();
    // Discount box entry on leaving box `i`; false when refused.
    bool TakeDiscount(int i);
    bool TakeFactorCode();
};

}  // namespace suite
