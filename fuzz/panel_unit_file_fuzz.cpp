// A fixed-panel unit data file from a dealer or another program: checked,
// then its values read into a form with Fixara's unit controls.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/program_folder.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/panel/testing/unit_form.h"
#include "heavyglass/panel/unit_file.h"
#include "platform/basic/error.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::StartRun(data, size, "unit.xml");
    forms::testing::TestHost host;
    host.AnswerOthers(std::string("OK"));
    forms::ScopedHost scoped{host};
    heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
    heavyglass::testing::PanelUnitForm form;
    basic::IgnoringErrors<basic::RuntimeError>(
        [&path] { heavyglass::CheckUnitFile(path, heavyglass::modPanelOnly::kFileType); });
    basic::IgnoringErrors<basic::RuntimeError>([&path, &form] {
        const heavyglass::UnitReader file(path);
        heavyglass::modPanelOnly::LoadUnitValues(file, form, {});
    });
    return 0;
}
