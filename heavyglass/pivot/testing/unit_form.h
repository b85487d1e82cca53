// A form with the controls Turnara's unit file reads and writes, for the
// unit-file tests and the fuzz target of the file reader. It stands in for
// the program's own form on purpose: the file's elements go to and come
// from these controls alone, where the real form's load and activation
// would recompute the unit (and ask for options and layouts) between the
// reading and the check. The program itself opens its saved quotes in the
// french_header and wall_block_stock scenarios of apps/turnara/tests.
#pragma once

#include <optional>

#include "heavyglass/common/testing/unit_form.h"
#include "heavyglass/pivot/finishes.h"
#include "heavyglass/pivot/mod_turnara.h"
#include "platform/forms/controls.h"

namespace heavyglass::testing {

struct TurnaraUnitForm : UnitFormBase {
    TurnaraUnitForm() : UnitFormBase("Include GTG Clamps") {
        for (const char* style : modTurnara::kDoorStyles) DoorStyle.AddItem(style);
        for (const char* name : modTurnara::kColorNames) cmbColor.AddItem(name);
        for (const char* glass : {"KD", "Clear", "Rain"}) cmbDrGlass.AddItem(glass);
        for (forms::ComboBox* c : {&DoorStyle, &cmbColor, &cmbDrGlass})
            c->SetStyle(forms::ComboStyle::DropdownList);
    }
    std::optional<double> D1() const override { return d1; }
    std::optional<double> D2() const override { return d2; }
    void SetD1(double v) override { d1 = v; }
    void SetD2(double v) override { d2 = v; }

    forms::ComboBox& DoorStyle = Add<forms::ComboBox>("DoorStyle");
    forms::TextBox& txtColor = Add<forms::TextBox>("txtColor");
    forms::TextBox& txtDoorWidth = Add<forms::TextBox>("txtDoorWidth");
    forms::TextBox& txtTotal = Add<forms::TextBox>("txtTotal");
    forms::TextBox& txtDrHeight = Add<forms::TextBox>("txtDrHeight");
    forms::TextBox& txtDrHeight2 = Add<forms::TextBox>("txtDrHeight2");
    forms::TextBox& txtUnitHeight2 = Add<forms::TextBox>("txtUnitHeight2");
    forms::OptionButton& OptHngLeft = Add<forms::OptionButton>("OptHngLeft");
    forms::OptionButton& OptHngRight = Add<forms::OptionButton>("OptHngRight");
    forms::OptionButton& optFrench = Add<forms::OptionButton>("optFrench");
    forms::CheckBox& ckGlassKD = Add<forms::CheckBox>("ckGlassKD");
    forms::CheckBox& optNoDoor = Add<forms::CheckBox>("optNoDoor");
    double d1 = 0, d2 = 0;
};

}  // namespace heavyglass::testing
