// frmAxlara's layout pass: the hinged door's, with pivots in place of
// hinges and none on the panels beside the door.
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivothinge/frm_axlara.h"
#include "heavyglass/pivothinge/mod_axlara.h"
#include "heavyglass/pivothinge/scene_rules.h"
#include "platform/forms/controls.h"

namespace heavyglass {

void frmAxlara::LayoutPass() {
    scene::PlanModel& m = scene::Scene();
    scene::ClearScene(m);
    m.Rules = kAxlaraScene;
    m.Unit = SceneUnitOf(optNoDoor.Value() == forms::vbChecked);
    AutoFittings().Warnings.clear();
    setPanels();
}

void frmAxlara::setPanels() {
    const UnitState& u = SharedVariables::Unit();
    AddDoorLeaves(modAxlara::HasTransom() ? 0 : u.drHeadVal,
                  [this](scene::PlanElement& e, int side) { AddPivotsToScene(e, side); });
    // The top pivots seat in the transom over their doors; without a door
    // there is nothing to seat.
    AddTransomElement([this](scene::PlanElement& t) {
        if (optNoDoor.Value() == forms::vbChecked) return;
        if (optFrench.Value()) {
            scene::AddHinge(t, 1, 4, 0);
            scene::AddHinge(t, 2, 4, 0);
        } else {
            scene::AddHinge(t, HingeSideNumber(), 4, 0);
        }
    });
    LayOutSidesUnderTransom();
}

void frmAxlara::AddPivotsToScene(scene::PlanElement& e, int side) const {
    const UnitState& u = SharedVariables::Unit();
    if (optNoDoor.Value() == forms::vbChecked || u.HngType == -1) return;
    scene::AddHinge(e, side, 3, 0);
    scene::AddHinge(e, side, 4, 0);
    if (u.DoorStyleIndex == CurbToWallBlock) scene::AddDoorFitting(e, side);
}

}  // namespace heavyglass
