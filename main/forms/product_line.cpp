// Rules keyed on a form's name: see product_line.h.
#include "main/forms/product_line.h"

namespace hubara {

std::string ProductLineOf(std::string_view formName) { return std::string(formName.substr(0, 3)); }

bool IsHingedForm(std::string_view formName) { return formName.substr(0, 3) == "Fhd"; }

// The test is case-sensitive and looks at the last letter only: "Fhd042h" passes, "Fhd042f" does
// not.
bool IsHybridDoorForm(std::string_view formName) {
    return IsHingedForm(formName) && !formName.empty() && formName.back() == 'h';
}

bool IsPanelOnlyForm(std::string_view formName) { return formName.substr(0, 5) == "Fhd00"; }

// Compares the three characters after the prefix, so "Fhd250f" gives "250" and matches, while
// "Fhd254f" does not.
bool IsNotchedPanelForm(std::string_view formName) {
    if (!IsHingedForm(formName)) return false;
    const std::string digits = LayoutDigitsOf(formName);
    for (const char* d : {"248", "250", "251", "252", "253", "255", "256", "257"})
        if (digits == d) return true;
    return false;
}

bool ShowsHingeFactor(std::string_view formName) { return formName.substr(0, 1) == "F"; }

std::string LayoutDigitsOf(std::string_view formName) {
    // The size test is needed because substr throws when its start lies past the end. A short name
    // such as "Fhd01" yields "01".
    return formName.size() > 3 ? std::string(formName.substr(3, 3)) : std::string();
}

bool IsBypassLayout060(std::string_view formName) {
    return formName.size() >= 6 && formName.substr(2, 4) == "b060";
}

bool HasTwoDoorLites(std::string_view formName) {
    const std::string line = ProductLineOf(formName);
    for (const char* bypass : {"Lqb", "Oxb", "Lmb", "Hvb", "Tvb"})
        if (line == bypass) return true;
    return formName == "Fhd011Ff";
}

std::string StockLineOf(std::string_view formName) {
    // The hybrid test must come first, since "Fhd042h" would otherwise be reported as "Fhd".
    return IsHybridDoorForm(formName) ? std::string("Hyb") : ProductLineOf(formName);
}

}  // namespace hubara
