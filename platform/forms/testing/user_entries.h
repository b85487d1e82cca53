// What a person does on a form, by control name, as the script host does it:
// for benchmarks and tests that drive a program without a scenario file.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace forms::testing {

inline Control& Named(Form& f, const char* name, int index = -1) {
    Control* c = f.Find(name, index);
    if (!c) throw std::runtime_error(f.Name() + " has no " + name);
    return *c;
}

// Focus in, the text, then the focus out to `leaveTo` (a control of the
// form; none: Tab, as the script host's `type` does).
inline void Type(Form& f, const char* name, const std::string& text,
                 const char* leaveTo = nullptr) {
    Control& box = Named(f, name);
    f.MoveFocus(&box);
    if (auto* t = dynamic_cast<TextBox*>(&box)) t->UserText(text);
    if (auto* c = dynamic_cast<ComboBox*>(&box)) c->UserText(text);
    if (!leaveTo)
        f.PressKey(&box, vbKeyTab);
    else if (Control* next = f.Find(leaveTo))
        f.MoveFocus(next);
}

inline void Pick(Form& f, const char* name, const std::string& entry, int index = -1) {
    auto& list = dynamic_cast<ComboBox&>(Named(f, name, index));
    f.MoveFocus(&list);
    const int i = list.FindEntry(entry);
    if (i < 0) throw std::runtime_error(std::string(name) + " has no entry " + entry);
    list.UserPick(i);
}

inline void Click(Form& f, const char* name, int index = -1) { Named(f, name, index).UserClick(); }

}  // namespace forms::testing
