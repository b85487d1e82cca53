// Entry blocks of a configuration form: the door width and unit height, an
// inline, return or rise entry with the size labels of the panel glass it
// makes, and the quantity box. The leaf form wires each entry's check, since
// which check and which unit-state field it feeds is the form's own.
#pragma once

#include <string_view>

#include "platform/forms/controls.h"

namespace hubara {
class ProductForm;
}

namespace hubara::blocks {

// txtDoorWidth and cmbUnitHeight, each with its caption label.
struct DoorEntries {
    explicit DoorEntries(ProductForm& form, forms::Control* in = nullptr);
    forms::TextBox& txtDoorWidth;
    forms::ComboBox& cmbUnitHeight;
};

// Panel glass size labels PG<n>W and PG<n>H ("0" until sized).
struct PanelGlassLabels {
    PanelGlassLabels(ProductForm& form, int glass, forms::Control* in = nullptr);
    forms::Label& Width;
    forms::Label& Height;
};

// Inline panel n (1: txtInline, 2..4: txtInline2..4) whose glass is
// panel glass `glass`.
struct InlinePanel {
    InlinePanel(ProductForm& form, int inlineNo, int glass, forms::Control* in = nullptr);
    forms::TextBox& Entry;
    PanelGlassLabels Glass;
};

// Return panel n (txtReturn1, txtReturn2) whose glass is panel glass `glass`;
// its caption label is lbl<entry> unless `label` names it.
struct ReturnPanel {
    ReturnPanel(ProductForm& form, int returnNo, int glass, forms::Control* in = nullptr,
                std::string_view label = {});
    forms::TextBox& Entry;
    PanelGlassLabels Glass;
};

// Buttress rise n (txtRise, txtRise2).
struct RiseEntry {
    RiseEntry(ProductForm& form, int riseNo, forms::Control* in = nullptr);
    forms::TextBox& Entry;
};

// cmbQty, the number of units.
struct QuantityBox {
    explicit QuantityBox(ProductForm& form, forms::Control* in = nullptr);
    forms::ComboBox& cmbQty;
};

}  // namespace hubara::blocks
