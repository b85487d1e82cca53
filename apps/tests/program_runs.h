// For the tests that run several programs one after another in-process: a
// dealer's steps that save a priced unit as a new quote in Hubara and in
// Swingara, and what one run leaves held in the test's process (its
// running-copy lock, its databases, its unit and start state), let go so
// that the next run starts as a fresh program does.
#pragma once

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_state.h"
#include "main/shell/splash.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"

namespace apps_testing {

// A door with an inline panel on Fhd035f, priced and saved with its cut
// sheet; the form is closed after.
inline constexpr const char* kHubaraSavesAQuote =
    "click Command1\nopen Fhd035f\nanswer \"Enter Level Opening\" -> 50\n"
    "type txtDoorWidth 30\ntype cmbUnitHeight 70.9375\nclick optFramed\n"
    "pick cmbColors Silver\npick DrGlass1 Clear\npick DrBead 1/4\nfocus PnGlass1\n"
    "pick PnGlass1 Clear\nclick Price\nanswer \"Save to Quote database?\" -> Yes\n"
    "answer \"Enter Contact Name\" -> Dana\nclick Command1\nclose\nclose Fhd035f\n";

// A hinged door from the start form, saved as its cut sheet is viewed.
inline constexpr const char* kSwingaraSavesAQuote =
    "pick cmbColor Chrome\npick cmbDrGlass Clear\ntype txtDoorWidth 30\ntype txtDrHeight 78\n"
    "type txtUnitHeight 78\nclick cmdContinue\npick cmbHingeType \"H10  Beveled-Heavy Duty\"\n"
    "click options\nclick cmdContinue\nanswer \"Save to database?\" -> Yes\n"
    "answer \"Enter Contact\" -> Dana\nclick cmdViewCutSheet\nclick Close\n";

inline void EndHubara() {
    hubara::ReleaseRunningCopy();
    hubara::UnitState& u = hubara::Unit();
    if (u.StockConnection.IsOpen()) hubara::UnitDBase::CloseStockDb(u);
    u.ActiveForm = nullptr;
}

inline void EndHeavyGlass() {
    heavyglass::SharedControls::ReleaseRunningCopy();
    heavyglass::SharedControls::ForgetCustomerDb();
    heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
    heavyglass::Start() = heavyglass::StartState{};
}

}  // namespace apps_testing
