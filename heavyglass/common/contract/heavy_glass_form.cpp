#include "heavyglass/common/contract/heavy_glass_form.h"

#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace heavyglass {

namespace {
HeavyGlassForm*& Reference() {
    static HeavyGlassForm* form = nullptr;
    return form;
}
}  // namespace

HeavyGlassForm* ActiveForm() { return Reference(); }
void SetActiveForm(HeavyGlassForm* form) { Reference() = form; }
forms::Form* ActiveWindow() { return Reference() ? &Reference()->Window() : nullptr; }

std::string FormValue(const char* name) {
    forms::Form* form = ActiveWindow();
    forms::Control* c = form ? form->Find(name) : nullptr;
    return c ? c->Get(c->DefaultProperty()).value_or("") : "";
}

bool FormTicked(const char* name) {
    forms::Form* form = ActiveWindow();
    if (auto* menu = form ? form->Find<forms::Menu>(name) : nullptr) return menu->Checked();
    const std::string v = FormValue(name);
    return v == "1" || basic::EqualsNoCase(v, "True");
}

}  // namespace heavyglass
