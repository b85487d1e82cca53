// frmSwingara's commands: the price view, the cut sheet with its quote
// questions, the quote file menu, the date stamp, Start Over and the stock
// door help; and the acceptance of the size entries.
#include <cmath>

#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/profile/program.h"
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

void frmSwingara::cmdLevel_Click() { AdjustLevelDetail(); }

}  // namespace heavyglass
