// Checks over a whole form that tests of dialogs share: which of the
// captions a person reads beside the boxes no label of the form shows, and
// whether the form as it shows fits a laptop's screen.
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

// What keeps the shown form's controls from reading whole, one line a
// fault: two shown controls of one container over each other, or one of
// the form's own running past its inside. Lines and shapes are drawn over
// controls by design; the pages of a stack lie on each other and show one
// at a time.
std::vector<std::string> PlaceFaults(const Form& form);
// The same, and an inside (menu bar included) larger than the room a
// window has on a 1366 x 768 laptop.
std::vector<std::string> ScreenFaults(const Form& form);

}  // namespace forms::testing
