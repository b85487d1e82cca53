// Checks over a whole form that tests of dialogs share: which of the
// captions a person reads beside the boxes no label of the form shows.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form.h"

namespace forms::testing {

// The captions of `wanted` that no label of the form carries, in order.
std::vector<std::string> MissingLabels(const Form& form,
                                       std::initializer_list<std::string_view> wanted);

}  // namespace forms::testing
