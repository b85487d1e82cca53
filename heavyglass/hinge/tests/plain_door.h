// The door most of Swingara's tests and benchmarks start from.
#pragma once

#include "heavyglass/hinge/frm_swingara.h"

namespace heavyglass::testing {

// A 30 x 72 hinged door of the delivered catalogue, correct in every entry.
inline void EnterPlainDoor(frmSwingara& f) {
    f.glassFrame.cmbColor.SetListIndex(0);
    f.glassFrame.cmbDrGlass.SetText("Clear");
    f.cmbHingeType.SetListIndex(0);
    f.OptHngLeft.SetValue(true);
    f.txtDoorWidth.SetText("30");
    f.txtDrHeight.SetText("72");
    f.txtUnitHeight.SetText("72");
    f.txtTotal.SetText("30");
}

}  // namespace heavyglass::testing
