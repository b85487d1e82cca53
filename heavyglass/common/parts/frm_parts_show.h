// The parts view frmPartsShow ("Parts Detail"): the unit's parts list with
// prices, the glass prices per lite and the price lines. A dealer changes a
// part's quantity and comment by double-clicking its row, and locks the list
// so that no recompute rebuilds it. The product forms open it modally from
// their price menu; what differs per program (the glass surcharge, glass
// hidden while the customer supplies it) is the running program's profile.
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace heavyglass {

// The running rail's three cut-instruction lines in a message box.
void ShowRailCutInstructions();
// The button that shows them, with its tip, beside the control added last;
// null on a program without a rail.
forms::CommandButton* AddRailButton(forms::Form& form);

class frmPartsShow : public forms::Form {
  public:
    frmPartsShow();

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // Fills both lists and every label from the parts list, the glass price
    // table and the price lines.
    void FillPartsList();
    // Asks the reason while the lock flag is set; the list stays locked only
    // with a reason.
    void AskLockReason();
    void cmdLock_Click();
    // Changes the quantity and comment of the chosen row.
    void plv_DblClick();

    // A row was changed since the view opened.
    bool Edited() const { return edited_; }

    forms::ListView& plv = Add<forms::ListView>("plv", {.width = 10500, .height = 3600});
    forms::Label& Label4 = Add<forms::Label>(
        "Label4",
        {.caption = "Double click a part in the list to change required quantity", .width = 6000});
    forms::CommandButton& cmdLock = Add<forms::CommandButton>(
        "cmdLock", {.caption = "Lock Parts List", .sameRow = true, .width = 2000});
    forms::CommandButton* Command1 = AddRailButton(*this);
    forms::ListView& glv = Add<forms::ListView>("glv", {.width = 10500, .height = 1500});
    forms::Label& Label1 = Add<forms::Label>("Label1", {.caption = "Parts total", .width = 1300});
    forms::Label& lblParts = Add<forms::Label>("lblParts", {.sameRow = true, .width = 1500});
    forms::Label& lblTotal = Add<forms::Label>("lblTotal", {.sameRow = true, .width = 4000});
    forms::Label& Label5 = Add<forms::Label>("Label5", {.caption = "Glass total", .width = 1300});
    forms::Label& lblGlass = Add<forms::Label>("lblGlass", {.sameRow = true, .width = 1500});
    forms::Label& lblLabor = Add<forms::Label>("lblLabor", {.sameRow = true, .width = 4000});
    forms::Label& lblCustGlass =
        Add<forms::Label>("lblCustGlass", {.caption = "Customer Supplied Glass", .width = 2800});
    forms::Label& lblPaint = Add<forms::Label>("lblPaint", {.sameRow = true, .width = 4000});
    forms::Label& lblPellor = Add<forms::Label>("lblPellor", {.width = 4000});
    forms::Label& lblNet = Add<forms::Label>("lblNet", {.sameRow = true, .width = 4000});
    forms::StatusBar& sb1 = Add<forms::StatusBar>("sb1", {.width = 10500});

  private:
    void FillGlass();
    // The parts list rebuilt by the open product form's rules (a locked
    // list keeps its rows; only its prices are worked out again).
    static void Rebuild();

    bool edited_ = false;
};

}  // namespace heavyglass
