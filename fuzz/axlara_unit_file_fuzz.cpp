// A pivot-hinge unit data file from a dealer or another program: checked,
// then loaded into Axlara's product form.
#include <cstddef>
#include <cstdint>

#include "fuzz/product_unit_file.h"
#include "heavyglass/pivothinge/unit_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadProductUnitFile(data, size, heavyglass::kAxlara, heavyglass::modAxlara::Importing());
    return 0;
}
