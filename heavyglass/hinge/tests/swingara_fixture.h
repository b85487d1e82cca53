// A Swingara run for tests on the delivered data, with the open product form.
// Swingara's profile, without its start: the steps the start installs and
// the dialogs they serve are opened on the program as it is built by
// apps/swingara/tests/menu_walk_test.cpp and the scenarios.
#pragma once

#include <gtest/gtest.h>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/tests/plain_door.h"
#include "platform/ini/ini.h"

namespace heavyglass::testing {

class SwingaraTest : public ::testing::Test {
  protected:
    ~SwingaraTest() override { run.CloseForms(); }
    // The product form, loaded and shown.
    frmSwingara& Form() {
        if (auto* f = dynamic_cast<frmSwingara*>(ActiveForm())) return *f;
        auto& f = static_cast<frmSwingara&>(host.Adopt(std::make_unique<frmSwingara>()));
        f.Show();
        return f;
    }
    // A 30 x 72 hinged door of the delivered catalogue, correct in every
    // entry, on the product form.
    frmSwingara& PlainDoor() {
        frmSwingara& f = Form();
        EnterPlainDoor(f);
        return f;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }

    ProgramRun run{kSwingara, ProgramRun::Fill::FromTemplate};
    sys::testing::TempProgramFolder& home = run.home;
    forms::testing::TestHost& host = run.host;
};

}  // namespace heavyglass::testing
