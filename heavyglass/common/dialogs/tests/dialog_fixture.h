// A product form with the controls the shared dialogs read, under a
// program's profile, and the way a person types into a box.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/product_form.h"
#include "heavyglass/common/testing/program_run.h"

namespace heavyglass::testing {

// Gives the shared dialogs a product form to read, with door controls registered by name and given
// starting values. DoorLineForm adds the panels and notches of a door line on top of it.
// DialogTest starts a program, holds such a form beside it and offers the steps a person takes,
// Type and Pick, with Shown for the messages raised. Its destructor unloads the other forms while
// the product form still stands, so derived fixtures need only undo the hooks they set themselves.
class DialogProductForm : public ProductForm {
  public:
    // The reference members further down are bound by their initializers before this body runs, so
    // the lists and options can be filled here. Clear, at index 1, is the chosen glass.
    DialogProductForm() : ProductForm("frmProduct") {
        cmbDrGlass.AddItem("KD");
        cmbDrGlass.AddItem("Clear");
        cmbDrGlass.SetListIndex(1);
        for (const char* name : {names::PostLeftOfDoor, names::PostRightOfDoor})
            AddArray<forms::Label>(name, {0, 1, 2, 3, 4});
        // The combo boxes run one index further than the labels, to 5 instead of 4.
        for (const char* name : {names::cmbLeftOfDoor, names::cmbRightOfDoor})
            AddArray<forms::ComboBox>(name, {0, 1, 2, 3, 4, 5});
        OptHandleRight.SetValue(true);
        OptHngLeft.SetValue(true);
    }
    // Counts the request instead of drawing.
    void DisplayUnit() override { ++displays; }
    int displays = 0;

    // Door and total width both start at 30, and the door and unit heights at 80, so by the
    // numbers the door takes up the whole unit.
    forms::TextBox& txtDoorWidth = Add<forms::TextBox>(names::txtDoorWidth, {.caption = "30"});
    forms::TextBox& txtTotal = Add<forms::TextBox>(names::txtTotal, {.caption = "30"});
    forms::TextBox& txtDrHeight = Add<forms::TextBox>(names::txtDrHeight, {.caption = "80"});
    forms::TextBox& txtUnitHeight = Add<forms::TextBox>(names::txtUnitHeight, {.caption = "80"});
    forms::TextBox& txtUnitHeight2 = Add<forms::TextBox>(names::txtUnitHeight2, {.caption = "80"});
    forms::ComboBox& cmbDrGlass = Add<forms::ComboBox>(names::cmbDrGlass);
    forms::ComboBox& cmbColor = Add<forms::ComboBox>(names::cmbColor);
    forms::OptionButton& OptHandleRight = Add<forms::OptionButton>(names::OptHandleRight);
    forms::OptionButton& OptHngLeft = Add<forms::OptionButton>("OptHngLeft");
    forms::OptionButton& OptHngRight = Add<forms::OptionButton>("OptHngRight");
    forms::OptionButton& optFrench = Add<forms::OptionButton>(names::optFrench);
};

// Glidara's door line: the fixed panel beside the door and the extra panel
// beside the strike, with the notches the product form keeps.
class DoorLineForm : public DialogProductForm {
  public:
    std::optional<double> myFixed() const override { return 30; }
    // Handed out by value from the members below, so a test sets fixed or extra and the next call
    // returns the change.
    std::optional<PanelNotch> FixedNotch() const override { return fixed; }
    std::optional<PanelNotch> ExtraNotch() const override { return extra; }
    PanelNotch fixed, extra;
    forms::TextBox& txtPanel = Add<forms::TextBox>(names::txtPanel, {.caption = "5"});
    forms::OptionButton& OptHandleLeft = Add<forms::OptionButton>(names::OptHandleLeft);
};

class DialogTest : public ::testing::Test {
  protected:
    explicit DialogTest(const Program& program = kSwingara) : run(program) {}
    ~DialogTest() override {
        // Walks a copy of the list, because unloading a form can change the one the host keeps.
        // The product form is left out, as it is a member and goes after this body.
        for (forms::Form* f : std::vector<forms::Form*>(run.host.OpenForms()))
            if (f != &product) f->Unload();
        run.host.CollectUnloaded();
    }
    static UnitState& Unit() { return SharedVariables::Unit(); }
    // Focus in, the text, focus on to the next control.
    static void Type(forms::TextBox& box, const std::string& text) {
        // The entry takes effect when the focus leaves, so the last step asks the box's own form
        // for the next control in tab order.
        box.SetFocus();
        box.UserText(text);
        forms::Form& f = box.Parent();
        f.MoveFocus(f.NextInTabOrder(&box));
    }
    static void Pick(forms::ComboBox& list, const std::string& text) {
        const int i = list.FindEntry(text);
        // A failed ASSERT leaves this helper and not the calling test: the failure is recorded,
        // nothing is picked and the test runs on.
        ASSERT_GE(i, 0) << text;
        list.UserPick(i);
    }
    // Gathers the texts of the whole run in the order raised. A test interested in one step
    // compares the count before and after it.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& box : run.host.Boxes()) texts.push_back(box.text);
        return texts;
    }

    // Declared before the product form, so the program is running when the form is built and is
    // still there when it is destroyed.
    ProgramRun run;
    DialogProductForm product;
};

}  // namespace heavyglass::testing
