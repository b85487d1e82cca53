// frmTurnara's layout pass: the door leaves on their pivots (a wall-block
// door with its block), then each side's panels from the door outward with
// the automatic and manual clamps and towel bars, into the 3-D scene.
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivot/frm_turnara.h"
#include "heavyglass/pivot/mod_turnara.h"
#include "heavyglass/pivot/scene_labels.h"
#include "platform/forms/controls.h"

namespace heavyglass {

void frmTurnara::LayoutPass() {
    scene::PlanModel& m = scene::Scene();
    scene::ClearScene(m);
    const UnitState& u = SharedVariables::Unit();
    const bool noDoor = optNoDoor.Value() == forms::vbChecked;
    m.Rules = kTurnaraScene;
    m.Unit = SceneUnitOf(noDoor);
    AutoFittings().Warnings.clear();
    // The door stands in the line also without its glass; it has no pivots then.
    AddDoorLeaves(u.drHeadVal, [noDoor, &u](scene::PlanElement& e, int side) {
        if (noDoor) return;
        scene::AddHinge(e, side, 3, 0);
        scene::AddHinge(e, side, 4, 0);
        if (u.DoorStyleIndex == modTurnara::kCurbToWallBlock) scene::AddDoorFitting(e, side);
    });
    LayOutSides();
}

}  // namespace heavyglass
