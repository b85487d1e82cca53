// A heavy-glass program run for tests of every heavy-glass folder: a fresh
// program folder (empty, or filled from the delivered data), the start
// values of the run for one program's profile, a new unit, and the test
// host that answers its boxes. Everything goes back when it ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"
#include "platform/ini/ini.h"
#include "platform/print/printer.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass::testing {

class ProgramRun {
  public:
    using Fill = sys::testing::TempProgramFolder::Fill;
    explicit ProgramRun(const Program& program = kSwingara, Fill fill = Fill::Empty) : home(fill) {
        for (const char* folder : {"Settings", "Quotes", "CutSheets"})
            if (!home.Exists(folder)) home.MakeFolder(folder);
        SharedVariables::Unit() = UnitState{};
        AutoFittings() = AutoFittingLists{};
        StartState& s = Start();
        s = StartState{};
        s.Program = &program;
        s.UserName = "dealer";
        s.ProgramFolder = home.path();
        s.SettingsPath = home / "Settings/Quorvex.ini";
    }
    ~ProgramRun() {
        Start() = StartState{};
        SharedControls::ForgetCustomerDb();
        // No later test's sheet is printed into this folder once it is gone.
        print::CurrentPrinter().Configure({});
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // A dealer's setting in the program's own section.
    void Setting(const std::string& key, const std::string& value) const {
        modINI::WriteSetting(Start().Program->Section, key, value, Start().SettingsPath);
    }
    // A new form of that type, the host's to unload, shown.
    template <class F>
    F& ShowForm() {
        auto& form = static_cast<F&>(host.Adopt(std::make_unique<F>()));
        form.Show();
        return form;
    }
    // Every open form unloaded and gone, and no product form active.
    void CloseForms() {
        for (forms::Form* f : std::vector<forms::Form*>(host.OpenForms())) f->Unload();
        host.CollectUnloaded();
        SetActiveForm(nullptr);
    }

    sys::testing::TempProgramFolder home;
    forms::testing::TestHost host;
    forms::ScopedHost scoped{host};
};

}  // namespace heavyglass::testing
