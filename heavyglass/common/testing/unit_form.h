// The controls every heavy-glass unit file reads and writes, for a
// product's unit-file form: finish, glass and unit height, the panel slot
// lists with their post captions, the wall plumbs, the cover text and the
// thru-glass clamps menu. A product's form adds its own.
#pragma once

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/product_form.h"
#include "platform/forms/controls.h"

namespace heavyglass::testing {

struct UnitFormBase : ProductForm {
    explicit UnitFormBase(const char* gtgCaption)
        : mnuIncludeGTG(AddMenu("mnuIncludeGTG", gtgCaption)) {
        for (int i = 0; i <= kLastKindSlot; ++i)
            for (const char* list : {"cmbLeftOfDoor", "cmbRightOfDoor"})
                Add<forms::ComboBox>(list, {.index = i});
        for (int i = 0; i <= kLastPanelSlot; ++i)
            for (const char* post : {"PostLeftOfDoor", "PostRightOfDoor"})
                Add<forms::Label>(post, {.index = i});
    }
    forms::ComboBox& Slot(bool left, int i) {
        return Get<forms::ComboBox>(left ? "cmbLeftOfDoor" : "cmbRightOfDoor", i);
    }

    forms::ComboBox& cmbColor = Add<forms::ComboBox>("cmbColor");
    forms::ComboBox& cmbDrGlass = Add<forms::ComboBox>("cmbDrGlass");
    forms::TextBox& txtUnitHeight = Add<forms::TextBox>("txtUnitHeight");
    forms::ComboBox& cmbLeftWallPlumb = Add<forms::ComboBox>("cmbLeftWallPlumb");
    forms::ComboBox& cmbRightWallPlumb = Add<forms::ComboBox>("cmbRightWallPlumb");
    forms::TextBox& CoverText = Add<forms::TextBox>("CoverText");
    forms::Menu& mnuIncludeGTG;
};

}  // namespace heavyglass::testing
