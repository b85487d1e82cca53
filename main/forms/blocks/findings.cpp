// The finding boxes block: see findings.h.
#include "main/forms/blocks/findings.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"

namespace hubara::blocks {

using std::string;

// Members are initialized in declaration order, so Frame is bound before the two boxes take its
// address as their container; keep it declared first.
FindingBoxes::FindingBoxes(ProductForm& f, forms::Control* in)
    : Frame(f.Add<forms::Frame>("fraFindings", {.in = in, .caption = "Warnings && Errors"})),
      txtWarn(f.Add<forms::TextBox>(string(names::txtWarn),
                                    {.in = &Frame, .width = 4200, .height = 900})),
      txtError(f.Add<forms::TextBox>(string(names::txtError),
                                     {.in = &Frame, .width = 4200, .height = 900})) {
    // Both boxes are set up for output: locked against typing and invisible from the start.
    for (forms::TextBox* box : {&txtWarn, &txtError}) {
        box->SetMultiLine(true);
        box->SetLocked(true);
        box->SetVisible(false);
    }
}

}  // namespace hubara::blocks
