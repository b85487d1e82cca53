// The options dialog over the dialog tests' product form, shown modal as
// the product form shows it, under a program's profile and settings.
#pragma once

#include <memory>
#include <string>

#include "heavyglass/common/dialogs/options.h"
#include "heavyglass/common/dialogs/tests/dialog_fixture.h"

namespace heavyglass::testing {

class OptionsDialogTest : public DialogTest {
  protected:
    explicit OptionsDialogTest(const Program& program = kSwingara) : DialogTest(program) {
        run.host.AnswerOthers(std::string("OK"));
    }
    frmOptions& Open() {
        dialog = std::make_unique<frmOptions>();
        dialog->Show(forms::vbModal);
        return *dialog;
    }
    void Setting(const std::string& key, const std::string& value) const {
        run.Setting(key, value);
    }
    std::unique_ptr<frmOptions> dialog;
};

}  // namespace heavyglass::testing
