// The door unit and results halves: see unit.h.
#include "main/forms/blocks/unit.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"

namespace hubara::blocks {

// The blocks add their controls as they are built, in the order the struct declares them. Moving a
// member in the header therefore moves its controls on the form.
DoorUnit::DoorUnit(ProductForm& f)
    : header(f),
      stock(f),
      door(f),
      quantity(f),
      doorGlass(f),
      doorGlassSize(f),
      finish(f),
      style(f),
      handle(f),
      coating(f) {}

// The "0" stands until a display pass writes the computed opening.
OpeningLabels::OpeningLabels(ProductForm& f, forms::Control* in)
    : lblOpen(
          f.Add<forms::Label>(std::string(names::lblOpen), {.in = in, .caption = "Total Opening"})),
      OPEN1(f.Add<forms::Label>(std::string(names::OPEN1),
                                {.in = in, .caption = "0", .sameRow = true})) {}

forms::CheckBox& Check(ProductForm& f, std::string_view name, const std::string& caption,
                       forms::Control* in) {
    return f.Add<forms::CheckBox>(std::string(name), {.in = in, .caption = caption});
}

OneInline::OneInline(ProductForm& f)
    : panel(f, 1, 1),
      glass(f),
      lblPlm1(f, names::lblPlm1, "Plumb"),
      opening(f),
      hinge(f),
      side(f) {}

// The threshold is built without its with116 argument, so these doors get no "KVJ 116" choice.
StandardDoorOptions::StandardDoorOptions(ProductForm& f)
    : threshold(f),
      optHH(Check(f, names::optHH, "Heavy Header")),
      NOTCHED(Check(f, names::NOTCHED, "N&otched Panel")),
      ckButtGlz(Check(f, names::ckButtGlz, "Butt Gla&zed")),
      steam(f),
      transom(f) {}

// The extras flag reaches only the menus; when false, menus.mnuHardware is null.
UnitResults::UnitResults(ProductForm& f, bool extras)
    : findings(f), plan(f), price(f), buttons(f), menus(f, extras) {}

}  // namespace hubara::blocks
