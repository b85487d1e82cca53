// A program's start form on the delivered data: the dealer's settings of
// the program's section, the form loaded and shown, and every form closed
// at the end.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "heavyglass/common/testing/program_run.h"

namespace heavyglass::testing {

template <class StartForm>
class StartFormTest : public ::testing::Test {
  protected:
    explicit StartFormTest(const Program& program,
                           ProgramRun::Fill fill = ProgramRun::Fill::FromTemplate)
        : run(program, fill) {}
    ~StartFormTest() override { run.CloseForms(); }
    void Set(const std::string& key, const std::string& value) { run.Setting(key, value); }
    StartForm& Door() { return run.ShowForm<StartForm>(); }

    ProgramRun run;
    forms::testing::TestHost& host = run.host;
};

}  // namespace heavyglass::testing
