// What frmSwingara adds to the frame's dialogs and edge choices: the deduct
// checks after the options, the sleeve over at the wall, and the product's
// standard tests the shared dialogs run.
#include "heavyglass/common/form/edge_choices.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/glass_limits.h"
#include "heavyglass/hinge/mod_swingara.h"

namespace heavyglass {

using SharedVariables::Unit;

void frmSwingara::AfterOptions() {
    modSwingara::CheckSettingBlockDeducts();
    modSwingara::CheckWallDeducts();
}

void frmSwingara::EdgeChoiceTaken(FrameEdge edge, int choice) {
    if (edge == kWallEdge && choice == kEdgeClips) wallOpt = 3;
    if (edge == kTopEdge) Unit().SleeveOverAtWall = choice == kSleeveOver;
}

std::string frmSwingara::CoatingOrderCode() const { return modSwingara::CoatingOrderCode(); }
bool frmSwingara::IsStandardNotch(bool quiet) { return modSwingara::IsStandardNotch(quiet); }
bool frmSwingara::CheckStandardDeducts() { return modSwingara::CheckDoorDeducts(); }
bool frmSwingara::CheckSettingBlockDeducts() { return modSwingara::CheckSettingBlockDeducts(); }

}  // namespace heavyglass
