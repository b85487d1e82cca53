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
#include "platform/forms/testing/user_entries.h"

namespace bench {

using forms::testing::Click;
using forms::testing::Named;
using forms::testing::Pick;

// As a dealer types: focus in, the text, focus out to the Price button.
inline void Type(forms::Form& f, const char* name, const std::string& text) {
    forms::testing::Type(f, name, text, "Price");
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
