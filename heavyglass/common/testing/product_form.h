// A product form for tests of the shared modules: a form that answers the
// HeavyGlassForm contract with nothing and is the active form while it
// lives. A test adds the few controls the code under test reads.
#pragma once

#include <string>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "platform/forms/form.h"

namespace heavyglass::testing {

class ProductForm : public forms::Form, public HeavyGlassForm {
  public:
    explicit ProductForm(std::string name = "frmProduct") : Form(std::move(name)) {
        SetActiveForm(this);
    }
    ~ProductForm() override {
        if (ActiveForm() == this) SetActiveForm(nullptr);
    }
    forms::Form& Window() override { return *this; }
    void DisplayUnit() override {}
    void AskSaveQuote(std::string&) override {}
    void DisplayCutsheet() override {}
};

}  // namespace heavyglass::testing
