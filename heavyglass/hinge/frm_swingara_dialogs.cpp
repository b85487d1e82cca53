// The dialogs frmSwingara opens modally: panel entry for a slot, the
// options of the unit, the clamps, towel bars and robe hooks of its panels.
#include "heavyglass/common/dialogs/clamps.h"
#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/options.h"
#include "heavyglass/common/dialogs/panel_entry.h"
#include "heavyglass/common/dialogs/robe_hooks.h"
#include "heavyglass/common/dialogs/towel_bars.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/glass_limits.h"
#include "heavyglass/hinge/mod_swingara.h"

namespace heavyglass {

using SharedVariables::Unit;

void frmSwingara::WireDialogs() {
    mnuOptions.Click = [this] { mnuOptions_Click(); };
    // Changed defaults take effect on the unit on the counter through its
    // hinge choice.
    mnuDiscount.Click = [this] {
        ShowDefaultsDialog();
        cmbHingeType_Click();
    };
    mnuAddClamp.Click = [] {
        frmClamps dialog;
        dialog.Show(forms::vbModal);
    };
    mnuAddTbar.Click = [] {
        frmTbars dialog;
        dialog.Show(forms::vbModal);
    };
    mnuRobeHook.Click = [] {
        frmRobeHook dialog;
        dialog.Show(forms::vbModal);
    };
}

void frmSwingara::OpenPanelEntry(bool left) {
    frmPanelEntry dialog(left ? kLeftPanelEntry : kRightPanelEntry);
    dialog.Show(forms::vbModal);
}

void frmSwingara::mnuOptions_Click() {
    {
        frmOptions dialog;
        dialog.Show(forms::vbModal);
    }
    optBtm_Click(Unit().AtBtm);
    optWall_Click(Unit().AtWall);
    modSwingara::CheckSettingBlockDeducts();
    modSwingara::CheckWallDeducts();
}

void frmSwingara::ConfirmOptions() {
    if (Unit().OptionsConfirmed) return;
    frmOptions dialog;
    dialog.Show(forms::vbModal);
}

std::string frmSwingara::CoatingOrderCode() const { return modSwingara::CoatingOrderCode(); }
bool frmSwingara::IsStandardNotch(bool quiet) { return modSwingara::IsStandardNotch(quiet); }
bool frmSwingara::CheckStandardDeducts() { return modSwingara::CheckDoorDeducts(); }
bool frmSwingara::CheckSettingBlockDeducts() { return modSwingara::CheckSettingBlockDeducts(); }

}  // namespace heavyglass
