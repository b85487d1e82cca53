// The customer glass a unit is priced with: the glass-price chooser of the
// dealer's price files, shown with the 3/8 and 1/2 frames, its chosen row
// turned into the record the lites' rates read.
#pragma once

#include <optional>
#include <string>

#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::glass {

// Shows the chooser with the instruction ("Select Unit Glass", "Select
// Door Glass", "Select Panel Glass"); the chosen glass, none when nothing
// was chosen. A price that is no number reads 0.
std::optional<CustomerGlassRecord> ChooseCustomerGlass(const std::string& info);

}  // namespace heavyglass::glass
