// Texts a person enters on a form, by control name and in order: into a
// text box, or into a list as typed.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace heavyglass::testing {

inline void SetTexts(forms::Form& f,
                     std::initializer_list<std::pair<const char*, std::string>> texts) {
    for (const auto& [name, text] : texts) {
        if (auto* box = f.Find<forms::TextBox>(name))
            box->SetText(text);
        else if (auto* list = f.Find<forms::ComboBox>(name))
            list->SetText(text);
        else
            ADD_FAILURE() << "no box " << name;
    }
}

}  // namespace heavyglass::testing
