#include "heavyglass/pivot/turnara_program.h"

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/form/product_state.h"
#include "heavyglass/common/parts/frm_parts_show.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/notch_pictures.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivot/frm_turnara.h"
#include "heavyglass/pivot/start_door.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

forms::ProgramSpec TurnaraProgram() {
    static forms::FormRegistry registry;
    if (!registry.Has("StartDoor")) {
        registry.Add<TurnaraStartDoor>("StartDoor");
        registry.Add<frmTurnara>("frmTurnara");
        registry.Add<HeavyGlassDefaults>("frmDefault");
        registry.Add<frmPartsShow>("frmPartsShow");
    }
    // The door tabs show the hinge-notch template the pivot door has no notch of.
    NotchPictureStep() = [](forms::PictureBox& box) { SharedVariables::DrawDoorNotch(box); };
    forms::ProgramSpec spec = ProgramSpecOf(kTurnara);
    spec.forms = &registry;
    auto shared = spec.printState;
    spec.printState = [shared](std::string_view field) -> std::optional<std::string> {
        const UnitState& u = SharedVariables::Unit();
        if (field == "ColorCode") return std::to_string(u.ColorCode);
        if (field == "DoorStyleIndex") return std::to_string(u.DoorStyleIndex);
        if (field == "StockLiteIndex") return std::to_string(u.StockLiteIndex);
        if (field == "drTopGap") return basic::Str(u.drTopGap);
        if (field == "AtTop") return std::to_string(u.AtTop);
        if (field == "ClampEdge") return basic::Str(u.ClampEdge);
        if (auto text = ProductStateField(field)) return text;
        return shared(field);
    };
    return spec;
}

}  // namespace heavyglass
