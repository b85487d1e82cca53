// Swingara's production limits of the glass. The limit checks give one
// error line each (empty when the glass is within them) and set the unit's
// entry error flag where they fail.
#pragma once

#include <string>

#include "heavyglass/common/glass/glass_limits.h"

namespace heavyglass::modSwingara {

// Width and height of a lite in decimal inches as text against the door
// glass's limit; an empty size is an entry error without a line.
std::string CheckGlassMaxWidth(const std::string& width, const std::string& glass);
std::string CheckGlassMaxHeight(const std::string& height, const std::string& glass);
using glass::CheckGlassWeight;
using glass::CheckMinPolishWidth;
std::string CheckHalfInchPanelGlass();

}  // namespace heavyglass::modSwingara
