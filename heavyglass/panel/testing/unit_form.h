// A form with the controls Fixara's unit file reads and writes, for the
// unit-file tests and the fuzz target of the file reader.
#pragma once

#include "heavyglass/common/testing/unit_form.h"
#include "heavyglass/panel/mod_panel_only.h"

namespace heavyglass::testing {

struct PanelUnitForm : UnitFormBase {
    PanelUnitForm() : UnitFormBase("Include GTG Thru Glass Clamps") {
        for (const char* name : modPanelOnly::kFinishNames) cmbColor.AddItem(name);
    }
};

}  // namespace heavyglass::testing
