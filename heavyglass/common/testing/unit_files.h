// Unit files for the unit-file tests: elements saved as a file of a type,
// a few named texts as elements, and what the file check says of a file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "heavyglass/common/state/unit_file.h"
#include "platform/basic/error.h"

namespace heavyglass::testing {

// The elements written to a unit file of that type at the path; the path.
inline std::string SaveUnitFile(const std::string& path, const std::string& fileType,
                                const ElementList& elements = {}) {
    UnitWriter writer(fileType);
    writer.Write(elements);
    EXPECT_TRUE(writer.Save(path)) << path;
    return path;
}

// Elements that write these texts under these names.
inline ElementList TextElements(const std::vector<std::pair<std::string, std::string>>& values) {
    ElementList elements;
    for (const auto& [name, text] : values)
        elements.push_back({name, [text] { return text; }, nullptr});
    return elements;
}

// What CheckUnitFile says of the file as one of that type; empty when it takes it.
inline std::string UnitFileRefusal(const std::string& path, const std::string& fileType) {
    try {
        CheckUnitFile(path, fileType);
        return {};
    } catch (const basic::RuntimeError& e) {
        return e.Description();
    }
}

}  // namespace heavyglass::testing
