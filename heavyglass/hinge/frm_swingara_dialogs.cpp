// The dialogs frmSwingara opens modally: panel entry for a slot.
#include "heavyglass/common/dialogs/panel_entry.h"
#include "heavyglass/hinge/frm_swingara.h"

namespace heavyglass {

void frmSwingara::OpenPanelEntry(bool left) {
    frmPanelEntry dialog(left ? kLeftPanelEntry : kRightPanelEntry);
    dialog.Show(forms::vbModal);
}

}  // namespace heavyglass
