// The font-metric files compiled into the pdf library (the text of
// data/files/Fonts/*.afm): the writer's metrics when no metrics folder is
// found. Used by myPDF only.
#pragma once

#include <string_view>
#include <vector>

namespace pdf {

struct BuiltinMetricFile {
    std::string_view name;  // the file name without ".afm", e.g. "Helvetica-Bold"
    std::string_view text;  // the whole file
};

// Sorted by name, as a folder of the files lists them.
const std::vector<BuiltinMetricFile>& BuiltinMetricFiles();

}  // namespace pdf
