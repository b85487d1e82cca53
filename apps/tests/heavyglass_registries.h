// The five heavy-glass programs' form registries, each visited with the
// start state its program sets before it opens a form, for the tests that
// open every form of every program.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/swingara_program.h"
#include "heavyglass/panel/fixara_program.h"
#include "heavyglass/pivot/turnara_program.h"
#include "heavyglass/pivothinge/axlara_program.h"
#include "heavyglass/roller/glidara_program.h"

namespace apps_testing {

// Calls visit(program, spec) for each program, its program folder and
// settings file those given; the start state is cleared afterwards.
template <class Visit>
void ForEachHeavyGlassProgram(const std::string& folder, const std::string& settings,
                              Visit&& visit) {
    const std::pair<const heavyglass::Program*, forms::ProgramSpec> programs[] = {
        {&heavyglass::kGlidara, heavyglass::GlidaraProgram()},
        {&heavyglass::kSwingara, heavyglass::SwingaraProgram()},
        {&heavyglass::kAxlara, heavyglass::AxlaraProgram()},
        {&heavyglass::kTurnara, heavyglass::TurnaraProgram()},
        {&heavyglass::kFixara, heavyglass::FixaraProgram()},
    };
    for (const auto& [program, spec] : programs) {
        SCOPED_TRACE(program->Binary);
        heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
        heavyglass::Start() = heavyglass::StartState{};
        heavyglass::Start().Program = program;
        heavyglass::Start().ProgramFolder = folder;
        heavyglass::Start().SettingsPath = settings;
        visit(*program, spec);
    }
    heavyglass::Start() = heavyglass::StartState{};
}

}  // namespace apps_testing
