// A form with the controls Fixara's unit file reads and writes, for the
// unit-file tests and the fuzz target of the file reader. It stands in for
// the program's own form on purpose: the file's elements go to and come
// from these controls alone, where the real form's load and activation
// would recompute the unit (and ask for options and layouts) between the
// reading and the check. The program itself opens its saved quotes in the
// header, open_end and reopen scenarios of apps/fixara/tests.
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
