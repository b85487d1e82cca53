#include "platform/forms/testing/form_checks.h"

#include <algorithm>

#include "platform/forms/controls.h"

namespace forms::testing {

std::vector<std::string> MissingLabels(const Form& form,
                                       std::initializer_list<std::string_view> wanted) {
    std::vector<std::string> missing;
    for (std::string_view caption : wanted) {
        const auto& all = form.Controls();
        const bool shown = std::any_of(all.begin(), all.end(), [&](const Control* c) {
            const auto* label = dynamic_cast<const Label*>(c);
            return label && label->Caption() == caption;
        });
        if (!shown) missing.emplace_back(caption);
    }
    return missing;
}

}  // namespace forms::testing
