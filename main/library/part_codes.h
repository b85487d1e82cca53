// The maker's catalogue numbers the cut sheets, hardware lines and factory
// records print, read by role (and variant) from table PartCodes of the
// stock database. The finish character, where a part takes one, is the
// caller's to append.
#pragma once

#include <string>
#include <string_view>

namespace hubara::SharedControls {

// The part of a role; empty when the stock database is not open or has no
// such row (the line is then written without a part number).
std::string PartCode(std::string_view role, std::string_view variant = {});

}  // namespace hubara::SharedControls
