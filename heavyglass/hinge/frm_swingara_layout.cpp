// frmSwingara's layout pass: the line of glass walked from the door outward
// on each side, filling the automatic clamp and towel-bar lists and the 3-D
// scene with the door leaves, the transom and the panels and their hinges,
// handles, clamps, towel bars and robe hooks.
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "platform/forms/controls.h"

namespace heavyglass {

namespace {

using scene::PlanElement;
using SharedVariables::Unit;

}  // namespace

// Clears the scene and the warnings first, so a repeated pass replaces the earlier result instead
// of adding to it. The scene's rules and unit are set before setPanels puts elements in.
void frmSwingara::LayoutPass() {
    scene::PlanModel& m = scene::Scene();
    scene::ClearScene(m);
    m.Rules = scene::kHingedScene;
    m.Unit = SceneUnitOf(optNoDoor.Value() == forms::vbChecked);
    AutoFittings().Warnings.clear();
    setPanels();
}

void frmSwingara::setPanels() {
    AddDoorElements();
    AddTransomElement();
    LayOutSidesUnderTransom([this](PlanElement& e, bool left, int j) {
        const bool hingedHere =
            optFrench.Value() || (left ? OptHngLeft.Value() : OptHngRight.Value());
        // Only slot 0 touches the door, so only that panel can carry its hinges. A left panel
        // meets the door with its right edge, side 2, and a right panel with its left edge, side
        // 1.
        if (j == 0 && hingedHere) AddHingesToScene(e, left ? 2 : 1);
    });
}

void frmSwingara::AddDoorElements() {
    AddDoorLeaves(modSwingara::HasTransom() ? 0 : Unit().drHeadVal,
                  [this](PlanElement& e, int side) { AddHingesToScene(e, side); });
}

// Places the hinges on one edge of a door leaf or of the panel beside it. Position 4 measures up
// from the bottom and 3 down from the top. With a door of 72, a unit of 84 and an edge of 8, the
// door's upper hinge sits at 72 - 8 = 64 and the panel's at 8 + 12 = 20 from the top, the same
// level.
void frmSwingara::AddHingesToScene(PlanElement& e, int side) const {
    const UnitState& u = Unit();
    if (optNoDoor.Value() == forms::vbChecked || u.HngType == -1) return;
    const double edge = u.HngEdge;
    const double hd = modSwingara::ToNumber(txtDrHeight.Text());
    const double hu = modSwingara::ToNumber(txtUnitHeight.Text());
    const bool door = scene::IsDoorName(e.Kind);
    const bool buttress = modSwingara::IsButtress(e.Kind), notch = modSwingara::IsNotched(e.Kind);
    if (door)
        scene::AddHinge(e, side, 4, e.Height - edge);
    else if (e.SecondHeight - 5 > hu - hd + edge)
        scene::AddHinge(e, side, 3, edge + (hu - hd));
    // On a raised buttress without a notch the distance starts at its own bottom: rise 4 and edge
    // 8 give 4. A buttress rising to within 2 of the edge distance, here 6 or more, gets no lower
    // hinge.
    const double b = e.Rise1;
    if (b == 0)
        scene::AddHinge(e, side, 4, edge);
    else if (b < edge - 2 && buttress && !notch)
        scene::AddHinge(e, side, 4, edge - b);
    else if ((edge - 2 > b && buttress && notch) || (b > 0 && !buttress))
        scene::AddHinge(e, side, 4, edge);
    if (modSwingara::HingeCount() != 3) return;
    if (door) {
        const PanelSlot& beside = Unit().Slots(side == 1)[0];
        // The middle hinge needs glass beside it. A buttress that ends below the door's middle
        // leaves the leaf without one, and a taller one takes it 6 below its top.
        if (!modSwingara::IsButtress(beside.Kind))
            scene::AddHinge(e, side, 4, hd / 2);
        else if (beside.ButtressHeight >= hd / 2)
            scene::AddHinge(e, side, 4, beside.ButtressHeight - 6);
    } else if (!buttress) {
        // Measured from the top to meet the door's middle: with height 84 and door 72 it is 12 +
        // 36 = 48 down, which is 36 up.
        scene::AddHinge(e, side, 3, e.Height - hd + hd / 2);
    }
}

}  // namespace heavyglass
