// A form with the controls Fixara's unit file reads and writes, for the
// unit-file tests and the fuzz target of the file reader.
#pragma once

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/product_form.h"
#include "heavyglass/panel/mod_panel_only.h"
#include "platform/forms/controls.h"

namespace heavyglass::testing {

struct PanelUnitForm : ProductForm {
    PanelUnitForm() {
        for (const char* name : modPanelOnly::kFinishNames) cmbColor.AddItem(name);
        for (int i = 0; i <= kLastKindSlot; ++i)
            for (const char* list : {"cmbLeftOfDoor", "cmbRightOfDoor"})
                Add<forms::ComboBox>(list, {.index = i});
        for (int i = 0; i <= kLastPanelSlot; ++i)
            for (const char* post : {"PostLeftOfDoor", "PostRightOfDoor"})
                Add<forms::Label>(post, {.index = i});
    }
    forms::ComboBox& cmbColor = Add<forms::ComboBox>("cmbColor");
    forms::ComboBox& cmbDrGlass = Add<forms::ComboBox>("cmbDrGlass");
    forms::TextBox& txtUnitHeight = Add<forms::TextBox>("txtUnitHeight");
    forms::ComboBox& cmbLeftWallPlumb = Add<forms::ComboBox>("cmbLeftWallPlumb");
    forms::ComboBox& cmbRightWallPlumb = Add<forms::ComboBox>("cmbRightWallPlumb");
    forms::TextBox& CoverText = Add<forms::TextBox>("CoverText");
    forms::Menu& mnuIncludeGTG = AddMenu("mnuIncludeGTG", "Include GTG Thru Glass Clamps");
    forms::ComboBox& Slot(bool left, int i) {
        return Get<forms::ComboBox>(left ? "cmbLeftOfDoor" : "cmbRightOfDoor", i);
    }
};

}  // namespace heavyglass::testing
