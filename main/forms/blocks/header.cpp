// The shared frame blocks: see header.h.
#include "main/forms/blocks/header.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"

namespace hubara::blocks {

using forms::CommandButton;
using forms::Label;
using std::string;

namespace {

// Adds two labels on one row and returns only the second, the one that will show the value. The
// caption label's name is built from its text, so "Ship" gives lblHdrShip and each caption must
// differ.
Label& HeaderLabel(ProductForm& f, std::string_view name, const string& caption,
                   forms::Control* in) {
    f.Add<Label>("lblHdr" + caption, {.in = in, .caption = caption});
    return f.Add<Label>(string(name), {.in = in, .sameRow = true, .width = 2400});
}

}  // namespace

// Members are built in the order the struct declares them, whatever the order of this list, so the
// rows come out as Name, Order, Ship, Due.
OrderHeader::OrderHeader(ProductForm& f, forms::Control* in)
    : Label21(HeaderLabel(f, names::Label21, "Name", in)),
      Label22(HeaderLabel(f, names::Label22, "Order", in)),
      Label23(HeaderLabel(f, names::Label23, "Ship", in)),
      Label24(HeaderLabel(f, names::Label24, "Due", in)) {}

// Label8 must be added first, because the button's sameRow puts it beside the control before it.
StockStatus::StockStatus(ProductForm& f, forms::Control* in)
    : Label8(f.Add<Label>(string(names::Label8), {.in = in, .caption = "Door"})),
      Command2(f.Add<CommandButton>(string(names::Command2),
                                    {.in = in, .caption = "Find a Stock Door", .sameRow = true})) {}

FormButtons::FormButtons(ProductForm& f, forms::Control* in)
    : Command3(f.Add<CommandButton>(string(names::Command3), {.in = in, .caption = "&Discount"})),
      Command6(
          f.Add<CommandButton>(string(names::Command6),
                               {.in = in, .caption = "Change Configuration", .sameRow = true})) {}

// mnuFile has to be declared before mnuSave and mnuExit, which take its address as their parent.
// With extras false mnuHardware is null, so test it before use.
FormMenus::FormMenus(ProductForm& f, bool extras)
    : mnuFile(f.AddMenu(string(names::mnuFile), "&File")),
      mnuSave(f.AddMenu(string(names::mnuSave), "&Save", &mnuFile)),
      mnuExit(f.AddMenu(string(names::mnuExit), "E&xit", &mnuFile)),
      mnuHeader(f.AddMenu(string(names::mnuHeader), "&Header")),
      reset(f.AddMenu(string(names::reset), "&Reset")),
      mnuHardware(extras ? &f.AddMenu(string(names::mnuHardware), "Extras") : nullptr) {}

}  // namespace hubara::blocks
