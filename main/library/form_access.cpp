// Late-bound writes to the active form: see form_access.h.
#include "main/library/form_access.h"

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace hubara::SharedControls::detail {

namespace {

// The property is found by its name at run time, so one helper serves labels, frames and text
// boxes alike.
void SetProperty(std::string_view control, std::string_view property, const std::string& v) {
    if (auto* c = FindControl<forms::Control>(control)) c->Set(property, v);
}

}  // namespace

std::string ControlCaption(std::string_view control) {
    // A missing control and an empty caption both come back as an empty string, so callers cannot
    // tell them apart.
    return ControlProperty(control, "Caption").value_or(std::string());
}

void SetControlCaption(std::string_view control, const std::string& caption) {
    SetProperty(control, "Caption", caption);
}

void SetControlText(std::string_view control, const std::string& text) {
    SetProperty(control, "Text", text);
}

void SetControlVisible(std::string_view control, bool visible) {
    if (auto* c = FindControl<forms::Control>(control)) c->SetVisible(visible);
}

bool IsTicked(std::string_view control) {
    auto* box = FindControl<forms::CheckBox>(control);
    // Only the ticked state counts; a greyed box reads as not ticked.
    return box && box->Value() == forms::vbChecked;
}

}  // namespace hubara::SharedControls::detail
