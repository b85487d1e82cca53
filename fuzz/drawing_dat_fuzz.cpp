// Drawing.dat, the layout sketches a program folder holds: the sketch named
// by the input's first line, and a delivered key, put into a cut sheet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz/dealer.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/layout_drawings.h"
#include "main/state/shared_variables.h"
#include "platform/sys/testing/temp_folder.h"

namespace {

// The program folder, gone as the fuzzer ends.
const sys::testing::TempFolder& Folder() {
    static const sys::testing::TempFolder folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QUORVEX_HOME", Folder().path().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty file is told to the dealer, who answers OK.
    static fuzz::Dealer dealer;
    forms::ScopedHost scope(dealer);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(Folder().path() + "Drawing.dat", std::ios::binary | std::ios::trunc) << text;
    hubara::UnitState& u = hubara::Unit();
    u = hubara::UnitState{};
    u.DoorWidth = 28.5;
    u.Inline1 = 30.25;
    u.UnitHeight = 74.875;
    hubara::SharedControls::CutSheetText().clear();
    hubara::SharedControls::FormatLayoutDimensions();
    hubara::SharedControls::AddLayoutDrawing(text.substr(0, text.find_first_of("\r\n,")));
    hubara::SharedControls::AddLayoutDrawing("D007L");
    return 0;
}
