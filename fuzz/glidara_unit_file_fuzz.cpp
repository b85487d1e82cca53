// A roller-door unit data file from a dealer or another program: checked,
// then loaded into Glidara's product form.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/dealer.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/roller/unit_file.h"
#include "platform/basic/error.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path =
        "/tmp/glidara_unit_file_fuzz_" + std::to_string(getpid()) + ".xml";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    heavyglass::Start().Program = &heavyglass::kGlidara;
    {
        // The form a load leaves loaded goes with this run's host.
        fuzz::Dealer dealer;
        forms::ScopedHost scope(dealer);
        heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
        namespace glidara = heavyglass::modDereVevo;
        basic::IgnoringErrors<basic::RuntimeError>(
            [] { heavyglass::CheckUnitFile(path, glidara::kFileType); });
        basic::IgnoringErrors<basic::RuntimeError>(
            [] { heavyglass::LoadUnitXml(glidara::Importing(), path); });
        for (forms::Form* f : std::vector<forms::Form*>(dealer.OpenForms()))
            basic::IgnoringErrors<basic::RuntimeError>([f] { f->Unload(); });
        heavyglass::SetActiveForm(nullptr);
    }
    heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
    return 0;
}
