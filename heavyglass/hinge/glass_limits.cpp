#include "heavyglass/hinge/glass_limits.h"

#include "heavyglass/common/glass/glass_limits.h"

namespace heavyglass::modSwingara {

std::string CheckGlassMaxWidth(const std::string& width, const std::string& glass) {
    return glass::CheckGlassDimension(width, glass, true);
}

std::string CheckGlassMaxHeight(const std::string& height, const std::string& glass) {
    return glass::CheckGlassDimension(height, glass, false);
}

}  // namespace heavyglass::modSwingara
