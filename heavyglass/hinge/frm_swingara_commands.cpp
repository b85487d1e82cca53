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
}  // namespace

void frmSwingara::WireCommands() {
    cmdLevel.Click = [this] { cmdLevel_Click(); };
    // Sizes are accepted as sixteenths when the entry is left.
    txtDoorWidth.LostFocus = [this] {
        if (!AcceptSixteenth(txtDoorWidth, "Width Not a valid 16th", "0")) return;
        txtTotal.SetText(basic::Str(modSwingara::DoorAndInlinesWidth()));
        display();
    };
    txtTotal.LostFocus = [this] {
        if (AcceptSixteenth(txtTotal, "Width Not a valid 16th", txtDoorWidth.Text())) display();
    };
}

bool frmSwingara::UnitTallerThanDoor() const {
    return Inches(&txtUnitHeight) > Inches(&txtDrHeight);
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
                basic::Str(Inches(&txtDrHeight) + u.drLevVal + doorHead * u.drHeadVal));
            txtUnitHeight2.SetText(basic::Str(Inches(&txtUnitHeight) + u.drLevVal + u.drHeadVal));
        } else {
            u.drLevVal = -dialog.LevelValue;
            u.drHeadVal = -dialog.HeadValue;
            txtDrHeight.SetText(
                basic::Str(Inches(&txtDrHeight2) - u.drLevVal - doorHead * u.drHeadVal));
            txtUnitHeight.SetText(basic::Str(Inches(&txtUnitHeight2) - u.drLevVal - u.drHeadVal));
        }
    }
    const auto [newLeft, newRight] = reference();
    if (newLeft->Text() != leftBefore || newRight->Text() != rightBefore)
        ShiftPanelHeights(Inches(newLeft) - modSwingara::ToNumber(leftBefore),
                          Inches(newRight) - modSwingara::ToNumber(rightBefore));
    display();
}

}  // namespace heavyglass
