// The finding boxes of a configuration form: the warning box txtWarn and the
// error box txtError (multi-line, hidden until they hold a finding) in the
// frame "Warnings && Errors".
#pragma once

#include "platform/forms/controls.h"

namespace hubara {
class ProductForm;
}

namespace hubara::blocks {

struct FindingBoxes {
    explicit FindingBoxes(ProductForm& form, forms::Control* in = nullptr);
    forms::Frame& Frame;
    forms::TextBox& txtWarn;
    forms::TextBox& txtError;
};

}  // namespace hubara::blocks
