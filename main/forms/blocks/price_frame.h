// The price frame of a configuration form: the frame Frame8 ("Suggested List
// Price" / "Call for Quote") around the factor, list, net and base-price
// labels, the in-house breakdown box `frame`, the Price button and the two
// print buttons, with exactly the names the price display writes.
#pragma once

#include "platform/forms/controls.h"

namespace hubara {
class ProductForm;
}

namespace hubara::blocks {

struct PriceFrame {
    explicit PriceFrame(ProductForm& form, forms::Control* in = nullptr);
    forms::Frame& Frame8;
    forms::Label& Factor;
    forms::Label& lList;
    forms::Label& Dis;
    forms::Label& lBPrice;
    forms::RichTextBox& frame;
    forms::CommandButton& Price;
    forms::CommandButton& Command1;
    forms::CommandButton& Command4;
};

}  // namespace hubara::blocks
