/*
 * Carries what the dealer entered on an open start form into a product form's controls, looked up
 * by name. TakeStartEntries has the glass, finish and heights copied first, then writes the door
 * width; with no start form open it sets just the hinge side.
 */
#include "heavyglass/common/form/start_entries.h"

#include "platform/basic/error.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

namespace heavyglass {

forms::Form* OpenStartForm() {
    for (forms::Form* f : forms::host().OpenForms())
        if (f->Name() == "StartDoor" && !f->IsUnloaded()) return f;
    return nullptr;
}

void CopyStartGlassAndHeights(forms::Form& start, forms::Form& product) {
    auto copy = [&](const char* from, std::initializer_list<const char*> to) {
        basic::IgnoringErrors([&] {
            const std::string text = start.Text(from);
            for (const char* name : to)
                if (forms::Control* c = product.Find(name)) c->Set("Text", text);
        });
    };
    copy("cmbDrGlass", {"cmbDrGlass"});
    // The finish goes over by list position, not by text, so both forms must list their finishes
    // in the same order.
    basic::IgnoringErrors([&] {
        const int i = start.Get<forms::ComboBox>("cmbColor").ListIndex();
        if (auto* color = product.Find<forms::ComboBox>("cmbColor")) color->SetListIndex(i);
    });
    // A start height of 76 fills both product boxes, so the two edges begin equal.
    copy("txtDrHeight", {"txtDrHeight", "txtDrHeight2"});
    copy("txtUnitHeight", {"txtUnitHeight", "txtUnitHeight2"});
}

void TakeStartEntries(forms::Form& product) {
    if (forms::Form* start = OpenStartForm()) {
        CopyStartGlassAndHeights(*start, product);
        basic::IgnoringErrors([&] {
            const std::string width = start->Text("txtDoorWidth");
            for (const char* name : {"txtDoorWidth", "txtTotal"})
                if (forms::Control* c = product.Find(name)) c->Set("Text", width);
        });
    }
    if (auto* left = product.Find<forms::OptionButton>("OptHngLeft")) left->SetValue(true);
}

}  // namespace heavyglass
