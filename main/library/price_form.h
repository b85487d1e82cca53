// Late-bound reads of the active configuration form: texts and properties
// of controls by name, where a control the form lacks reads as empty. The
// library's price lookup and price display read through it, and
// form_access.h adds the writes its sizing, checking and stock steps make.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/form.h"

namespace hubara::SharedControls::detail {

// The active configuration form, or null.
forms::Form* ActiveForm();
// The name of the active form, empty when none.
std::string ActiveFormName();

// A property of a control of the active form; nothing when there is no
// form, no such control or no such property.
std::optional<std::string> ControlProperty(std::string_view control, std::string_view property);
// The text of an entry box or combo box (empty when missing).
std::string ControlText(std::string_view control);
// A control of the active form of kind T, or null.
template <class T>
T* FindControl(std::string_view control);

template <class T>
T* FindControl(std::string_view control) {
    forms::Form* form = ActiveForm();
    return form ? form->Find<T>(control) : nullptr;
}

}  // namespace hubara::SharedControls::detail
