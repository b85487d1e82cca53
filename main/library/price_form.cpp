// Late-bound access to the active form: see price_form.h.
#include "main/library/price_form.h"

#include "main/state/shared_variables.h"

namespace hubara::SharedControls::detail {

// The pointer is read from the unit state on each call; fetch it again after the active form may
// have changed.
forms::Form* ActiveForm() { return Unit().ActiveForm; }

std::string ActiveFormName() {
    forms::Form* form = ActiveForm();
    return form ? form->Name() : std::string();
}

std::optional<std::string> ControlProperty(std::string_view control, std::string_view property) {
    forms::Form* form = ActiveForm();
    if (!form) return std::nullopt;
    forms::Control* c = form->Find(control);
    if (!c) return std::nullopt;
    return c->Get(property);
}

std::string ControlText(std::string_view control) {
    // A missing control and a blank one both read as empty here; callers that must tell them apart
    // use ControlProperty.
    return ControlProperty(control, "Text").value_or(std::string());
}

}  // namespace hubara::SharedControls::detail
