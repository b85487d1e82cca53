// A roller-door unit data file from a dealer or another program: checked,
// then loaded into Glidara's product form.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/dealer.h"
#include "fuzz/program_folder.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/roller/unit_file.h"
#include "platform/basic/error.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::StartRun(data, size, "unit.xml");
    heavyglass::Start().Program = &heavyglass::kGlidara;
    {
        // The form a load leaves loaded goes with this run's host.
        fuzz::Dealer dealer;
        forms::ScopedHost scope(dealer);
        heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
        namespace glidara = heavyglass::modDereVevo;
        basic::IgnoringErrors<basic::RuntimeError>(
            [&path] { heavyglass::CheckUnitFile(path, glidara::kFileType); });
        basic::IgnoringErrors<basic::RuntimeError>(
            [&path] { heavyglass::LoadUnitXml(glidara::Importing(), path); });
        for (forms::Form* f : std::vector<forms::Form*>(dealer.OpenForms()))
            basic::IgnoringErrors<basic::RuntimeError>([f] { f->Unload(); });
        heavyglass::SetActiveForm(nullptr);
    }
    heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
    return 0;
}
