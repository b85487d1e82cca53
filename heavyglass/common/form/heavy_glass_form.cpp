#include "heavyglass/common/form/heavy_glass_form.h"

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

}  // namespace heavyglass
