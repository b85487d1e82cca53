// The unit's fields a product program's scenarios print (print-state): the
// quote bookkeeping, finish, stock lite, the layout pass's fitting lists,
// the scene's outlines, the edge choices, the options, the first slots,
// the manual fittings, the customer, the parts list and the price lines.
// Each program's runner adds its own few fields in front of these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace heavyglass {

// The field's text, nothing for a field this list does not know.
std::optional<std::string> ProductStateField(std::string_view field);

}  // namespace heavyglass
