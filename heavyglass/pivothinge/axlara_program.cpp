#include "heavyglass/pivothinge/axlara_program.h"

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/form/product_state.h"
#include "heavyglass/common/form/start.h"
#include "heavyglass/common/parts/frm_parts_show.h"
#include "heavyglass/common/state/notch_pictures.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivothinge/frm_axlara.h"
#include "heavyglass/pivothinge/start_door.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

forms::ProgramSpec AxlaraProgram() {
    static forms::FormRegistry registry;
    if (!registry.Has("StartDoor")) {
        registry.Add<AxlaraStartDoor>("StartDoor");
        registry.Add<frmAxlara>("frmAxlara");
        registry.Add<HeavyGlassDefaults>("frmDefault");
        registry.Add<frmPartsShow>("frmPartsShow");
    }
    // The deducts dialogs show the top pivot's notch at the hinge distance.
    NotchPictureStep() = [](forms::PictureBox& box) {
        SharedVariables::DrawNotchPictureTop(box, SharedVariables::Unit().HngEdge);
    };
    forms::ProgramSpec spec = ProgramSpecOf(kAxlara);
    spec.forms = &registry;
    auto shared = spec.printState;
    spec.printState = [shared](std::string_view field) -> std::optional<std::string> {
        const UnitState& u = SharedVariables::Unit();
        if (field == "DoorStyle") return std::to_string(u.DoorStyleIndex);
        if (field == "TransomHeight") return basic::Str(u.TransomHeight);
        if (field == "StartStockDoor") return std::to_string(u.StartStockDoor);
        if (field == "drDeduct") return basic::Str(u.drDeduct);
        if (field == "drTopGap") return basic::Str(u.drTopGap);
        if (field == "HngType") return std::to_string(u.HngType);
        if (field == "HngEdge") return basic::Str(u.HngEdge);
        if (auto text = ProductStateField(field)) return text;
        return shared(field);
    };
    return spec;
}

}  // namespace heavyglass
