// A unit data file from a dealer or another program, as a start form's
// import takes it: checked against the program's file type, then loaded
// into its product form. The forms a load leaves go with the run.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/dealer.h"
#include "heavyglass/common/form/start_form.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

namespace fuzz {

inline void LoadProductUnitFile(const uint8_t* data, size_t size,
                                const heavyglass::Program& program,
                                const heavyglass::UnitImport& import) {
    const std::string path = "/tmp/" + std::string(program.Word) + "_unit_file_fuzz_" +
                             std::to_string(getpid()) + ".xml";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    heavyglass::Start().Program = &program;
    {
        Dealer dealer;
        forms::ScopedHost scope(dealer);
        heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
        basic::IgnoringErrors<basic::RuntimeError>(
            [&] { heavyglass::CheckUnitFile(path, program.FileType); });
        basic::IgnoringErrors<basic::RuntimeError>(
            [&] { heavyglass::LoadUnitXml(import, path); });
        for (forms::Form* f : std::vector<forms::Form*>(dealer.OpenForms()))
            basic::IgnoringErrors<basic::RuntimeError>([f] { f->Unload(); });
        heavyglass::SetActiveForm(nullptr);
    }
    heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
}

}  // namespace fuzz
