// The web update's entry point of module SharedControls, called by start-up,
// the main menu's "Web Update" item and the price-table date check: the
// update dialog frmUpdate (main/shell) runs while the stock database is
// closed, and the tables are reloaded after it.
#pragma once

namespace hubara::SharedControls {

// Closes the stock database, shows frmUpdate modally, opens the database
// again and reloads the tables.
void RunWebUpdate();

}  // namespace hubara::SharedControls
