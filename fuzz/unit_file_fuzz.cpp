// A heavy-glass unit data file from a dealer or another program: checked,
// then loaded into Swingara's product form.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/dealer.h"
#include "fuzz/program_folder.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/unit_file.h"
#include "platform/basic/error.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::StartRun(data, size, "unit.xml");
    {
        // A host of this run only: the product form a load leaves loaded but
        // unshown goes with it, so no run starts from another run's form.
        fuzz::Dealer dealer;
        forms::ScopedHost scope(dealer);
        heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
        basic::IgnoringErrors<basic::RuntimeError>(
            [&path] { heavyglass::CheckUnitFile(path, heavyglass::modSwingara::kFileType); });
        basic::IgnoringErrors<basic::RuntimeError>(
            [&path] { heavyglass::modSwingara::LoadUnitXml(path); });
        for (forms::Form* f : std::vector<forms::Form*>(dealer.OpenForms()))
            basic::IgnoringErrors<basic::RuntimeError>([f] { f->Unload(); });
        heavyglass::SetActiveForm(nullptr);
    }
    heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
    return 0;
}
