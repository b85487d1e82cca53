// What the benchmarks of this folder that drive Hubara as a dealer share:
// the entries a dealer makes on a form (by control name, as the script host
// makes them) and the start to the main menu on a program folder of the
// benchmark's own.
#pragma once

#include <stdexcept>
#include <string>

#include "main/shell/hubara_program.h"
#include "main/shell/splash.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"

namespace bench {

inline forms::Control& Named(forms::Form& f, const char* name, int index = -1) {
    forms::Control* c = f.Find(name, index);
    if (!c) throw std::runtime_error(f.Name() + " has no " + name);
    return *c;
}

// As a dealer types: focus in, the text, focus out to the Price button.
inline void Type(forms::Form& f, const char* name, const std::string& text) {
    forms::Control& box = Named(f, name);
    f.MoveFocus(&box);
    if (auto* t = dynamic_cast<forms::TextBox*>(&box)) t->UserText(text);
    if (auto* c = dynamic_cast<forms::ComboBox*>(&box)) c->UserText(text);
    if (forms::Control* price = f.Find("Price")) f.MoveFocus(price);
}

inline void Pick(forms::Form& f, const char* name, const std::string& entry) {
    auto& list = dynamic_cast<forms::ComboBox&>(Named(f, name));
    f.MoveFocus(&list);
    const int i = list.FindEntry(entry);
    if (i < 0) throw std::runtime_error(std::string(name) + " has no entry " + entry);
    list.UserPick(i);
}

inline void Click(forms::Form& f, const char* name, int index = -1) {
    Named(f, name, index).UserClick();
}

// Hubara started on `home` (no update site to wait for) under the host in
// use, Continue clicked on the start form: the main menu.
inline forms::Form& StartToMainMenu(const hubara::testing::ProgramFolderFixture& home) {
    home.Set("General", "AutoUpdate", "False");
    home.Set("General", "UpdateSite", "127.0.0.1:1");
    forms::SetRegistry(&hubara::Forms());
    hubara::Start();
    auto* splash = dynamic_cast<hubara::frmSplash1*>(forms::host().ActiveForm());
    if (!splash) throw std::runtime_error("no start form");
    splash->Command1.UserClick();
    forms::Form* menu = forms::host().ActiveForm();
    if (!menu) throw std::runtime_error("no main menu");
    return *menu;
}

}  // namespace bench
