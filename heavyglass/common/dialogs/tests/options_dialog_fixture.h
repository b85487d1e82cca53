// The options dialog over the dialog tests' product form, shown modal as
// the product form shows it, under a program's profile and settings.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "heavyglass/common/dialogs/door_deducts.h"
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
    // The deducts menu clicked: whether it opened the door deducts dialog,
    // which takes that work and then OK.
    bool DeductsOpened(frmOptions& d, const std::function<void(frmDeducts&)>& work = {}) {
        bool opened = false;
        run.host.onModal = [&](forms::Form& f) {
            auto* deducts = dynamic_cast<frmDeducts*>(&f);
            if (!deducts) return;
            opened = true;
            if (work) work(*deducts);
            deducts->cmdClose.UserClick();
        };
        d.mnuDeducts.UserClick();
        run.host.onModal = {};
        return opened;
    }
    std::unique_ptr<frmOptions> dialog;
};

}  // namespace heavyglass::testing
