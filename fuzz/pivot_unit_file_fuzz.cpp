// A pivot-door unit data file from a dealer or another program: checked,
// then its values read into a form with Turnara's unit controls.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/program_folder.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivot/testing/unit_form.h"
#include "heavyglass/pivot/unit_file.h"
#include "platform/basic/error.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::StartRun(data, size, "unit.xml");
    forms::testing::TestHost host;
    host.AnswerOthers(std::string("OK"));
    forms::ScopedHost scoped{host};
    heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
    heavyglass::testing::TurnaraUnitForm form;
    basic::IgnoringErrors<basic::RuntimeError>(
        [&path] { heavyglass::CheckUnitFile(path, heavyglass::modTurnara::kFileType); });
    basic::IgnoringErrors<basic::RuntimeError>([&path, &form] {
        const heavyglass::UnitReader file(path);
        heavyglass::modTurnara::LoadUnitValues(file, form, form, {});
    });
    return 0;
}
