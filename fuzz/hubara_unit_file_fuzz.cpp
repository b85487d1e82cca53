// A unit data file of Hubara from a dealer or another program: restored into
// a configuration form with every block the reader writes to, in a program
// folder of the fuzz process, never a dealer's.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/dealer.h"
#include "fuzz/program_folder.h"
#include "main/forms/testing/test_product_form.h"
#include "main/library/price_display.h"
#include "main/library/unit_file.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/forms/host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::StartRun(data, size, "unit.xml");
    static fuzz::Dealer dealer;
    forms::ScopedHost scope(dealer);
    hubara::testing::TestFormBlocks blocks;
    blocks.inlines = 2;
    blocks.returns = 2;
    blocks.post = blocks.slopes = blocks.wallPlumb = blocks.stepbox = blocks.tjambs = true;
    blocks.towelBarLabels = 2;
    blocks.no116 = true;
    hubara::testing::TestProductForm form("Fhd035f", blocks);
    hubara::Unit() = hubara::UnitState{};
    hubara::Unit().ActiveForm = &form;
    hubara::UnitDBase::Reader().FillDoorGlassList = [] {};
    hubara::SharedControls::SetPanelCounter(hubara::SharedControls::PanelsOfUnit);
    basic::IgnoringErrors<basic::RuntimeError>([&path] { hubara::UnitDBase::ReadUnitXml(path); });
    hubara::Unit() = hubara::UnitState{};
    return 0;
}
