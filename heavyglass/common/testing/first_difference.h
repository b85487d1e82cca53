// Where two unit files part, for a short failure message.
#pragma once

#include <string>

namespace heavyglass::testing {

// Empty when the texts are the same; else some 100 characters of each from
// a little before the first character they differ in.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return "";
    const size_t from = i > 40 ? i - 40 : 0;
    return a.substr(from, 100) + "\n  vs\n" + b.substr(from, 100);
}

}  // namespace heavyglass::testing
