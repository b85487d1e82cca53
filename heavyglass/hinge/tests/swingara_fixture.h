// A Swingara run for tests: a fresh program folder from the delivered data,
// the start values of the run, the test host and the open product form.
#pragma once

#include <gtest/gtest.h>

#include "heavyglass/common/form/heavy_glass_form.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"
#include "platform/ini/ini.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass::testing {

class SwingaraTest : public ::testing::Test {
  protected:
    SwingaraTest() {
        home.MakeFolder("Quotes");
        SharedVariables::Unit() = UnitState{};
        StartState& s = Start();
        s = StartState{};
        s.Program = &kSwingara;
        s.UserName = "dealer";
        s.ProgramFolder = home.path() + "/";
        s.SettingsPath = home / "Settings/Quorvex.ini";
    }
    ~SwingaraTest() override {
        for (forms::Form* f : std::vector<forms::Form*>(host.OpenForms())) f->Unload();
        host.CollectUnloaded();
        SetActiveForm(nullptr);
        Start() = StartState{};
    }
    // The product form, loaded and shown.
    frmSwingara& Form() {
        if (auto* f = dynamic_cast<frmSwingara*>(ActiveForm())) return *f;
        auto& f = static_cast<frmSwingara&>(host.Adopt(std::make_unique<frmSwingara>()));
        f.Show();
        return f;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }

    sys::testing::TempProgramFolder home{sys::testing::TempProgramFolder::Fill::FromTemplate};
    forms::testing::TestHost host;
    forms::ScopedHost scoped{host};
};

}  // namespace heavyglass::testing
