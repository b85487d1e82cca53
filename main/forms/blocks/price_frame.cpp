// The price frame block: see price_frame.h.
#include "main/forms/blocks/price_frame.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/price_display.h"

namespace hubara::blocks {

using forms::CommandButton;
using forms::Label;
using std::string;

// Frame8 must stay the first member, because each of the other controls takes its address as
// parent. The declaration order also sets the rows: the four labels share one, the breakdown box
// follows, then the three buttons.
PriceFrame::PriceFrame(ProductForm& f, forms::Control* in)
    : Frame8(f.Add<forms::Frame>(string(names::Frame8),
                                 {.in = in, .caption = "Suggested List Price"})),
      Factor(f.Add<Label>(string(names::Factor), {.in = &Frame8})),
      lList(f.Add<Label>(string(names::lList), {.in = &Frame8, .sameRow = true})),
      Dis(f.Add<Label>(string(names::Dis), {.in = &Frame8, .sameRow = true})),
      lBPrice(f.Add<Label>(string(names::lBPrice), {.in = &Frame8, .sameRow = true})),
      frame(f.Add<forms::RichTextBox>(string(names::frame),
                                      {.in = &Frame8, .width = 3600, .height = 1200})),
      Price(f.Add<CommandButton>(string(names::Price), {.in = &Frame8, .caption = "&Price"})),
      Command1(
          f.Add<CommandButton>(string(names::Command1),
                               {.in = &Frame8, .caption = "Print &Cut Sheet", .sameRow = true})),
      Command4(f.Add<CommandButton>(string(names::Command4),
                                    {.in = &Frame8, .caption = "Print &Quote", .sameRow = true})) {
    // Lets the breakdown run over several lines in the box.
    frame.SetMultiLine(true);
    // The handler keeps a reference to the form, so the form must live as long as the button. The
    // block does no pricing itself; the form supplies the run.
    Price.Click = [&f] { f.Price_Click(); };
    // A shown price disappears when the focus leaves the button.
    Price.LostFocus = SharedControls::ClearPriceDisplay;
}

}  // namespace hubara::blocks
