// Test support of the shell's tests that walk Hubara's registry: every
// configuration form opened in turn as the main menu opens it, on a fresh
// unit state and a host that answers every box OK, then unloaded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "main/forms/product_line.h"
#include "main/shell/config_menu.h"
#include "main/shell/hubara_program.h"
#include "main/state/shared_variables.h"
#include "platform/forms/program.h"
#include "platform/forms/testing/test_host.h"

namespace hubara::testing {

// Hands each opened form to `visit`; returns how many opened.
inline int ForEachConfigurationForm(
    const std::function<void(const std::string&, forms::Form&)>& visit) {
    InstallProgramSteps();
    const forms::FormRegistry& registry = Forms();
    int opened = 0;
    for (const std::string& name : registry.Names()) {
        if (!IsConfigurationForm(name)) continue;
        SCOPED_TRACE(name);
        Unit() = UnitState{};
        forms::testing::TestHost host;
        host.AnswerOthers(forms::vbOK);
        forms::ScopedHost scope(host);
        forms::SetRegistry(&registry);
        forms::Form* form = forms::OpenForm(name);
        EXPECT_NE(form, nullptr);
        if (form) {
            ++opened;
            visit(name, *form);
            form->Unload();
            EXPECT_EQ(Unit().ActiveForm, nullptr);
        }
        forms::SetRegistry(nullptr);
    }
    return opened;
}

}  // namespace hubara::testing
