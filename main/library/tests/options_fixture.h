// Fixture of the set-up and option tests: a settings file of its own, the
// script host answering message boxes (from code, or from a scenario run
// over a registry of test forms), and test forms whose load runs a family's
// set-up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "main/forms/testing/program_state.h"
#include "main/forms/testing/test_product_form.h"
#include "main/library/form_setup.h"
#include "main/library/price_display.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/forms/program.h"
#include "platform/forms/script_host.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::testing {

// The entries of a list, in order.
inline std::vector<std::string> Items(const forms::ComboBox& c) {
    std::vector<std::string> items;
    for (int i = 0; i < c.ListCount(); ++i) items.push_back(c.List(i));
    return items;
}

// A test form whose load runs `setUp` (InitHingeForm by default).
class SetUpTestForm : public TestProductForm {
  public:
    explicit SetUpTestForm(std::string name = "Fhd035f", TestFormBlocks which = {},
                           std::function<void()> setUp = SharedControls::InitHingeForm)
        : TestProductForm(std::move(name), which), setUp_(std::move(setUp)) {}

  protected:
    void SetUpForm() override {
        if (setUp_) setUp_();
    }

  private:
    std::function<void()> setUp_;
};

class OptionsTest : public ::testing::Test {
  protected:
    OptionsTest() : host_(out_) {}
    void SetUp() override {
        hubara::testing::ResetProgramState();
        Unit().SettingsPath = folder_ / "Quorvex.ini";
        Unit().FinishIndex = -1;
        Unit().ThresholdKind = 5;
        SharedControls::SetPanelCounter(SharedControls::PanelsOfUnit);
    }
    void TearDown() override { hubara::testing::ResetProgramState(); }

    void Set(const char* section, const char* key, const std::string& value) {
        modINI::WriteSetting(section, key, value, Unit().SettingsPath);
    }
    // Loads a form as the main menu would open it (made active, set up).
    template <class F>
    void Open(F& form) {
        form.Load();
    }
    // Runs a scenario over a registry holding the form `name`; the exit code,
    // with the printed lines in out_ and the error in err_.
    int Run(const std::string& name, std::function<std::unique_ptr<forms::Form>()> factory,
            const std::string& scenario) {
        registry_.Add(name, std::move(factory));
        forms::ProgramSpec spec{.name = "Quorvex",
                                .forms = &registry_,
                                .start = {},
                                .printState = {},
                                .writeSetting = {},
                                .command = {},
                                .summary = {},
                                .arguments = {}};
        std::istringstream in(scenario);
        return host_.Run(in, "options.scenario", spec, {}, err_);
    }

    sys::testing::TempFolder folder_;
    std::ostringstream out_, err_;
    forms::ScriptHost host_;
    forms::ScopedHost scoped_{host_};
    forms::FormRegistry registry_;
};

}  // namespace hubara::testing
