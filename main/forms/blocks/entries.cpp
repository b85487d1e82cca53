// The entry blocks: see entries.h.
#include "main/forms/blocks/entries.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"

namespace hubara::blocks {

using forms::Label;
using forms::TextBox;
using std::string;

namespace {

// A caption label (by default lbl<name>) followed by an entry box on its row.
TextBox& LabelledEntry(ProductForm& f, std::string_view name, const string& caption,
                       forms::Control* in, std::string_view label = {}) {
    // The caption must be added first, since the entry box joins the row it opened. Without a
    // label name, txtReturn1 gets the caption label lbltxtReturn1.
    f.Add<Label>(label.empty() ? "lbl" + string(name) : string(label),
                 {.in = in, .caption = caption});
    return f.Add<TextBox>(string(name), {.in = in, .sameRow = true});
}

// firstBare matters for number 1 alone: "txtInline" with 1 stays bare, "txtReturn" with 1 becomes
// txtReturn1, and 2 is appended in either case.
string Numbered(std::string_view base, int n, bool firstBare) {
    return (n == 1 && firstBare) ? string(base) : string(base) + std::to_string(n);
}

}  // namespace

// A reference member has to be bound in the initializer list, so a lambda called on the spot adds
// the caption before the combo box. Its stated return type keeps the reference; a deduced one
// would be a value.
DoorEntries::DoorEntries(ProductForm& f, forms::Control* in)
    : txtDoorWidth(LabelledEntry(f, names::txtDoorWidth, "Door Width", in)),
      cmbUnitHeight([&]() -> forms::ComboBox& {
          f.Add<Label>("lblUnitHeight", {.in = in, .caption = "Unit Height"});
          return f.Add<forms::ComboBox>(string(names::cmbUnitHeight), {.in = in, .sameRow = true});
      }()) {}

PanelGlassLabels::PanelGlassLabels(ProductForm& f, int glass, forms::Control* in)
    : Width(f.Add<Label>(names::PanelGlassWidth(glass), {.in = in, .caption = "0"})),
      Height(f.Add<Label>(names::PanelGlassHeight(glass),
                          {.in = in, .caption = "0", .sameRow = true})) {}

// The entry's number and the glass number are independent: inline 2 may show the size of glass 3.
// Entry is declared before Glass, so its row is added above the size labels.
InlinePanel::InlinePanel(ProductForm& f, int inlineNo, int glass, forms::Control* in)
    : Entry(LabelledEntry(f, Numbered("txtInline", inlineNo, true), "Inline", in)),
      Glass(f, glass, in) {}

ReturnPanel::ReturnPanel(ProductForm& f, int returnNo, int glass, forms::Control* in,
                         std::string_view label)
    : Entry(LabelledEntry(f, Numbered("txtReturn", returnNo, false), "Return", in, label)),
      Glass(f, glass, in) {}

RiseEntry::RiseEntry(ProductForm& f, int riseNo, forms::Control* in)
    : Entry(LabelledEntry(f, Numbered("txtRise", riseNo, true), "Rise", in)) {}

// Same pattern as cmbUnitHeight: caption first, then the combo box on its row.
QuantityBox::QuantityBox(ProductForm& f, forms::Control* in)
    : cmbQty([&]() -> forms::ComboBox& {
          f.Add<Label>("lblQty", {.in = in, .caption = "Qty"});
          return f.Add<forms::ComboBox>(string(names::cmbQty), {.in = in, .sameRow = true});
      }()) {}

}  // namespace hubara::blocks
