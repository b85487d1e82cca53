/*
 * Shows the modal update dialog between closing and reopening the stock database. Without a
 * registered frmUpdate it only tells the user so and returns before anything is closed.
 */
#include "main/library/web_update.h"

#include "main/library/price_tables.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/basic/error.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"

namespace hubara::SharedControls {

void RunWebUpdate() {
    const forms::FormRegistry* registry = forms::Registry();
    if (!registry || !registry->Has("frmUpdate")) {
        forms::MsgBox("The web update is not available in this version yet.", forms::vbInformation,
                      "Web Update");
        return;
    }
    UnitState& u = Unit();
    // Closed while the dialog runs, so its in-use test sees only others.
    basic::IgnoringErrors([&] { UnitDBase::CloseStockDb(u); });
    forms::OpenForm("frmUpdate", forms::vbModal);
    // A modal OpenForm returns once the dialog has closed, so this opens the database as the
    // update left it.
    UnitDBase::OpenStockDb(u, UnitDBase::DatabasePassword(u.ProgramFolder), u.ProgramFolder);
    LoadPriceTables();
}

}  // namespace hubara::SharedControls
