// A unit data file from a dealer or another program, as a start form's
// import takes it: checked against the program's file type, then loaded
// into its product form in the fuzz process's program folder. The forms a
// load leaves go with the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/dealer.h"
#include "fuzz/program_folder.h"
#include "heavyglass/common/form/start_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

namespace fuzz {

inline void LoadProductUnitFile(const uint8_t* data, size_t size,
                                const heavyglass::Program& program,
                                const heavyglass::UnitImport& import) {
    const std::string path = StartRun(data, size, "unit.xml");
    heavyglass::Start().Program = &program;
    {
        Dealer dealer;
        forms::ScopedHost scope(dealer);
        heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
        basic::IgnoringErrors<basic::RuntimeError>(
            [&] { heavyglass::CheckUnitFile(path, program.FileType); });
        basic::IgnoringErrors<basic::RuntimeError>([&] { heavyglass::LoadUnitXml(import, path); });
        for (forms::Form* f : std::vector<forms::Form*>(dealer.OpenForms()))
            basic::IgnoringErrors<basic::RuntimeError>([f] { f->Unload(); });
        heavyglass::SetActiveForm(nullptr);
    }
    heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
}

}  // namespace fuzz
