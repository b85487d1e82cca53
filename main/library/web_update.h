// The web update's entry point of module SharedControls, called by start-up,
// the main menu's "Web Update" item and the price-table date check. Until
// the update dialog is part of Hubara it only tells the user so.
#pragma once

namespace hubara::SharedControls {

// Runs the web update (the update dialog between closing and reopening the
// stock database).
void RunWebUpdate();

}  // namespace hubara::SharedControls
