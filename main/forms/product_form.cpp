// The product-form contract's life cycle: see product_form.h.
#include "main/forms/product_form.h"

#include "main/library/form_setup.h"
#include "main/state/shared_variables.h"

namespace hubara {

ProductForm::ProductForm(std::string name, std::string caption)
    : Form(std::move(name), std::move(caption)) {}

ProductForm::~ProductForm() {
    // A form freed while still active must not be reached through the state.
    if (Unit().ActiveForm == this) Unit().ActiveForm = nullptr;
}

void ProductForm::Form_Load() {
    Unit().ActiveForm = this;
    SetUpForm();
    SetDefaults();
    if (Unit().QuotePending) SharedVariables::LoadHeaderFromQuote();
    Display();
}

void ProductForm::Form_Activate() {
    SharedControls::InitFormHeader();
    Display();
}

void ProductForm::Form_Unload(bool& /*cancel*/) {
    SharedVariables::ResetUnit();
    if (Unit().ActiveForm == this) Unit().ActiveForm = nullptr;
}

ProductForm* CurrentProductForm() { return dynamic_cast<ProductForm*>(Unit().ActiveForm); }

forms::Control* CurrentControl(std::string_view name, int index) {
    forms::Form* form = Unit().ActiveForm;
    return form ? form->Find(name, index) : nullptr;
}

}  // namespace hubara
