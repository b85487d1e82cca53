/*
 * Keeps the one pointer to the open product form and looks up that form's controls by name afresh
 * on each call. The pointer is not owned, so it must be cleared or replaced before the form is
 * destroyed, or the next look-up goes through a dangling pointer.
 */
#include "heavyglass/common/contract/heavy_glass_form.h"

#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/ini/ini.h"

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

void HeavyGlassForm::display() {
    modINI::ReadScope settings;
    DisplayUnit();
}

namespace {

std::string DefaultValue(const forms::Control* c) {
    return c ? c->Get(c->DefaultProperty()).value_or("") : "";
}

forms::Control* ActiveControl(const char* name) {
    forms::Form* form = ActiveWindow();
    return form ? form->Find(name) : nullptr;
}

}  // namespace

std::string FormValue(const char* name) { return DefaultValue(ActiveControl(name)); }

bool FormTicked(const char* name) {
    // One look-up by name: the recompute asks for many ticks.
    forms::Control* c = ActiveControl(name);
    // A null control fails this cast too and then reads as empty text, so it counts as not ticked.
    if (auto* menu = dynamic_cast<forms::Menu*>(c)) return menu->Checked();
    const std::string v = DefaultValue(c);
    return v == "1" || basic::EqualsNoCase(v, "True");
}

}  // namespace heavyglass
