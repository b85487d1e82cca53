// Turnara's checks of its parts and towel bars (the rows of frmTurnara's
// live checks call them): parts without a price, and hardware the maker
// does not offer in the unit's finish or glass; each hand-placed towel bar
// against its panel and the door handle. They report and change nothing.
#pragma once

#include <string>
#include <vector>

namespace heavyglass::modTurnara {

// `finish` names the unit's finish in the lines; `gtg`: the unit has
// glass-to-glass clamps (the menu's or a manual one).
std::vector<std::string> PartAvailabilityLines(const std::string& finish, bool gtg);
// The towel bars that are not deleted, each named by its panel.
std::vector<std::string> TowelBarLines(const std::string& finish);

}  // namespace heavyglass::modTurnara
