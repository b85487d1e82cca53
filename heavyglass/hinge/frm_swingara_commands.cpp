// frmSwingara's commands: the price view, the cut sheet with its quote
// questions, the quote file menu, the date stamp, Start Over and the stock
// door help; and the acceptance of the size entries.
#include <cmath>

#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/customer_settings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/glass_limits.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "heavyglass/hinge/unit_file.h"
#include "platform/basic/dates.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"

namespace heavyglass {

namespace {
using SharedControls::AcceptSixteenth;
using SharedVariables::Unit;
double Inches(const forms::TextBox& box) { return modSwingara::ToNumber(box.Text()); }
}  // namespace

void frmSwingara::WireCommands() {
    Command2.Click = [this] { mnuParts_Click(); };
    mnuParts.Click = [this] { mnuParts_Click(); };
    mnuGlass.Click = [this] { mnuGlass_Click(); };
    cmdViewCutSheet.Click = [this] { cmdViewCutSheet_Click(); };
    cmdLevel.Click = [this] { cmdLevel_Click(); };
    cmdDateStamp.Click = [this] {
        CoverText.SetText(CoverText.Text() + " Quoted by " + Start().UserName + " on " +
                          basic::FormatDate(basic::Today(), "mm/dd/yy"));
    };
    cmdStartOver.Click = [this] { Unload(); };
    mnuHeader.Click = [this] {
        ConfirmOptions();
        display();
        SharedControls::EditOrderHeader();
    };
    mnuExport.Click = [] {
        UnitState& u = Unit();
        const std::string path = basic::Trim(
            modSwingara::AskSaveFileName(kSwingara.ExportTitle, kSwingara.ExportFilter, "*.xml"));
        if (path.empty()) return;
        u.UnitFilePath = path;
        modSwingara::SaveUnit("");
        u.UnitFilePath.clear();
    };
    mnuNew.Click = [this] {
        UnitState& u = Unit();
        u.CurrentQuote.clear();
        u.UnitFilePath.clear();
        u.PendingImport.clear();
        mnuSave.SetEnabled(false);
        mnuNew.SetEnabled(false);
    };
    mnuHelp.Click = [this] {
        const bool hide = cmbSG.Visible();
        mnuHelp.SetCaption(hide ? "StockDoorHelp" : "HideDoorHelp");
        for (forms::Control* c :
             {static_cast<forms::Control*>(&cmbSG), static_cast<forms::Control*>(&lblSG),
              static_cast<forms::Control*>(&ckVGuseSD)})
            c->SetVisible(!hide);
        lblNote.SetVisible(hide);
    };
    // Sizes are accepted as sixteenths when the entry is left.
    txtDoorWidth.LostFocus = [this] {
        if (!AcceptSixteenth(txtDoorWidth, "Width Not a valid 16th", "0")) return;
        txtTotal.SetText(basic::Str(modSwingara::DoorAndInlinesWidth()));
        display();
    };
    txtTotal.LostFocus = [this] {
        if (AcceptSixteenth(txtTotal, "Width Not a valid 16th", txtDoorWidth.Text())) display();
    };
    for (forms::TextBox* box : {&txtDrHeight, &txtUnitHeight})
        box->GotFocus = [this, box, before = box->GotFocus] {
            if (before) before();
            box->SetSelStart(0);
            box->SetSelLength(static_cast<long>(box->Text().size()));
            unitHeightBefore_ = txtUnitHeight.Text();
        };
    txtDrHeight.Change = [this] {
        if (!modSwingara::HasPanels()) txtUnitHeight.SetText(txtDrHeight.Text());
    };
    txtDrHeight.LostFocus = [this] {
        if (!AcceptSixteenth(txtDrHeight, "Height Not a valid 16th", "0")) return;
        lblNote.SetCaption("");
        txtDrHeight2.SetText(basic::Str(Inches(txtDrHeight) + Unit().drLevVal));
        editedHeight_ = true;
        ApplyUnitHeightChange();
        display();
    };
    txtUnitHeight.LostFocus = [this] {
        if (!AcceptSixteenth(txtUnitHeight, "Height Not a valid 16th", "0")) return;
        lblNote.SetCaption("");
        ApplyUnitHeightChange();
        display();
    };
}

void frmSwingara::ApplyUnitHeightChange() {
    UnitState& u = Unit();
    if (editedHeight_ && Inches(txtUnitHeight) < Inches(txtDrHeight))
        txtUnitHeight.SetText(txtDrHeight.Text());
    else if (!editedHeight_ && Inches(txtUnitHeight) < Inches(txtDrHeight2))
        txtUnitHeight.SetText(txtDrHeight2.Text());
    editedHeight_ = false;
    const double change = Inches(txtUnitHeight) - modSwingara::ToNumber(unitHeightBefore_);
    if (change == 0) return;
    // A panel taller than its glass allows refuses the new height.
    for (int j = 0; j <= kLastPanelSlot; ++j)
        for (double h : {u.LeftSlots[j].HeightR, u.RightSlots[j].HeightL}) {
            if (h == 0) continue;
            const std::string refused =
                modSwingara::CheckGlassMaxHeight(basic::Str(h + change), cmbDrGlass.Text());
            if (refused.empty()) continue;
            forms::MsgBox(refused, forms::vbOKOnly);
            txtUnitHeight.SetText(unitHeightBefore_);
            return;
        }
    txtUnitHeight2.SetText(basic::Str(Inches(txtUnitHeight2) + change));
    ShiftPanelHeights(change, change);
    unitHeightBefore_ = txtUnitHeight.Text();
}

bool frmSwingara::UnitTallerThanDoor() const { return Inches(txtUnitHeight) > Inches(txtDrHeight); }

void frmSwingara::ShiftPanelHeights(double left, double right) {
    UnitState& u = Unit();
    for (auto [side, change] : {std::pair{&u.LeftSlots, left}, {&u.RightSlots, right}})
        for (int j = 0; j <= kLastPanelSlot; ++j) {
            (*side)[j].HeightL += change;
            (*side)[j].HeightR += change;
        }
}

void frmSwingara::cmdLevel_Click() {
    UnitState& u = Unit();
    auto reference = [this] {
        return UnitTallerThanDoor() ? std::pair{&txtUnitHeight, &txtUnitHeight2}
                                    : std::pair{&txtDrHeight, &txtDrHeight2};
    };
    const auto [left, right] = reference();
    const std::string leftBefore = left->Text(), rightBefore = right->Text();
    const bool taller = UnitTallerThanDoor();
    frmLevelDetail dialog;
    dialog.Load();
    dialog.AppliesTo = taller ? "Unit Height" : "Door Height";
    dialog.cmbDoorHt.SetText(u.drLevSide == "Left" ? "Right" : "Left");
    if (u.drLevSide == "Right") dialog.ForHeight = leftBefore;
    if (u.drLevSide == "Left") dialog.ForHeight = rightBefore;
    dialog.cmbLevelSide.SetText(u.drLevSide);
    dialog.cmbLevelMovement.SetText(u.drLevMove);
    dialog.txtLevelValue.SetText(basic::Str(std::abs(u.drLevVal)));
    dialog.cmbHeadMovement.SetText(u.drHeadMove);
    dialog.txtHeadValue.SetText(basic::Str(std::abs(u.drHeadVal)));
    dialog.Show(forms::vbModal);
    if (dialog.confirmed) {
        // The door edge takes the soffit's change too when it reaches the soffit.
        const double doorHead = taller ? 0 : 1;
        if (dialog.mSide == "Right") {
            u.drLevVal = dialog.LevelValue;
            u.drHeadVal = dialog.HeadValue;
            txtDrHeight2.SetText(
                basic::Str(Inches(txtDrHeight) + u.drLevVal + doorHead * u.drHeadVal));
            txtUnitHeight2.SetText(basic::Str(Inches(txtUnitHeight) + u.drLevVal + u.drHeadVal));
        } else {
            u.drLevVal = -dialog.LevelValue;
            u.drHeadVal = -dialog.HeadValue;
            txtDrHeight.SetText(
                basic::Str(Inches(txtDrHeight2) - u.drLevVal - doorHead * u.drHeadVal));
            txtUnitHeight.SetText(basic::Str(Inches(txtUnitHeight2) - u.drLevVal - u.drHeadVal));
        }
    }
    const auto [newLeft, newRight] = reference();
    if (newLeft->Text() != leftBefore || newRight->Text() != rightBefore)
        ShiftPanelHeights(Inches(*newLeft) - modSwingara::ToNumber(leftBefore),
                          Inches(*newRight) - modSwingara::ToNumber(rightBefore));
    display();
}

// Whether the pricing and the cut sheet may go on: the form recomputed,
// then the blocking check; the options and customer glass asked for when
// the unit has none yet.
bool frmSwingara::ReadyToPrice() {
    if (CheckErrors()) return false;
    ConfirmOptions();
    if (Unit().DoorGlass.Description.empty()) SharedVariables::SelectCustomerGlass();
    display();
    return true;
}

void frmSwingara::mnuParts_Click() {
    Form_Activate();
    if (!ReadyToPrice()) return;
    if (const forms::FormRegistry* r = forms::Registry(); r && r->Has("frmPartsShow"))
        forms::OpenForm("frmPartsShow", forms::vbModal);
}

void frmSwingara::cmdViewCutSheet_Click() {
    UnitState& u = Unit();
    Form_Activate();
    if (u.partsLocked)
        forms::MsgBox("Parts Locked flag is ON. \r\n" + u.LockReason,
                      forms::vbOKOnly + forms::vbExclamation);
    if (!ReadyToPrice()) return;
    std::string none;
    AskSaveQuote(none);
    DisplayCutsheet();
}

void frmSwingara::AskSaveQuote(std::string& useNumber) {
    UnitState& u = Unit();
    ConfirmOptions();
    if (!useNumber.empty()) {
        modSwingara::SaveUnit(useNumber);
        u.CutSheetQuote = u.CurrentQuote = useNumber;
        return;
    }
    if (mnuSave.Enabled()) {
        // The quote held since the load: a file name is never a quote number.
        const std::string title = "Quote: " + u.CurrentQuote;
        if (forms::MsgBox("Save changes to this quote?", forms::vbYesNo, title) == forms::vbYes) {
            u.CutSheetQuote = u.CurrentQuote;
            return;
        }
        if (forms::MsgBox("Save as a new quote?", forms::vbYesNo, title) != forms::vbYes) return;
    } else {
        if (!u.CurrentQuote.empty() || !u.UnitFilePath.empty()) {
            u.CutSheetQuote = u.CurrentQuote;
            return;
        }
        if (forms::MsgBox("Save to database?", forms::vbYesNo) != forms::vbYes) {
            u.CutSheetQuote.clear();
            return;
        }
    }
    u.CutSheetQuote = UnitDBase::SaveQuote("");
    u.CurrentQuote = u.CutSheetQuote;
}

}  // namespace heavyglass
