// A pivot-door unit data file from a dealer or another program: checked,
// then its values read into a form with Turnara's unit controls.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivot/testing/unit_form.h"
#include "heavyglass/pivot/unit_file.h"
#include "platform/basic/error.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path =
        "/tmp/pivot_unit_file_fuzz_" + std::to_string(getpid()) + ".xml";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    forms::testing::TestHost host;
    host.AnswerOthers(std::string("OK"));
    forms::ScopedHost scoped{host};
    heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
    heavyglass::testing::TurnaraUnitForm form;
    basic::IgnoringErrors<basic::RuntimeError>(
        [] { heavyglass::CheckUnitFile(path, heavyglass::modTurnara::kFileType); });
    basic::IgnoringErrors<basic::RuntimeError>([&form] {
        const heavyglass::UnitReader file(path);
        heavyglass::modTurnara::LoadUnitValues(file, form, form, {});
    });
    return 0;
}
